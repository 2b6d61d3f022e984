// Drives the running program with random mouse and keyboard input from a fixed seed, through
// xdotool on a real X server, and checks after every step that the window's pixels show each
// control where that input should have put it. Ends with a close request in the middle of a move.
// Usage: monkey <window> <xprobe> <seed> <steps>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <exception>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "command.h"
#include "form_model.h"
#include "placement_check.h"
#include "window_pixels.h"

namespace {

using namespace std::chrono_literals;

// The sanitizer build draws slowly; a frame that is still wrong after this is wrong.
constexpr auto settleTime = 5s;
// Moves that leave the window go at most this far past it.
constexpr int beyondWindow = 80;
// Counts notes rather than steps, since one step can write two, such as a pointer move and a key.
constexpr std::size_t loggedSteps = 25;

std::string text(QPoint point)
{
    return "(" + std::to_string(point.x()) + "," + std::to_string(point.y()) + ")";
}

// Each step sends input through xdotool, tells the model what that input should do, and then waits
// for the pixels to agree. The model, pointer_ and held_ must follow every event sent, or later
// steps are judged against a wrong expectation.
class Monkey {
public:
    Monkey(xcb_window_t window, std::string xprobe, unsigned seed)
        : window_(std::to_string(window)), xprobe_(std::move(xprobe)), random_(seed), pixels_(window)
    {
    }

    void run(int steps)
    {
        // Has to come first: check_ is empty until then, and the model needs the window's real
        // size.
        takeFirstFrame();
        for (int step = 0; step < steps; ++step) {
            model_.moving() ? movingStep() : idleStep();
            expectModel(step);
        }
        closeWhileMoving();
    }

private:
    // Both ends are included, and low must not be above high.
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }

    void takeFirstFrame()
    {
        // Parks the pointer away from the form, using (1000,700) when the window itself sits in
        // the screen's corner.
        const QPoint corner = pixels_.origin() == QPoint(0, 0) ? QPoint(1000, 700) : QPoint(0, 0);
        xdotool({"mousemove", std::to_string(corner.x()), std::to_string(corner.y())});
        pointer_ = corner - pixels_.origin();
        // The first frame is the one that stops changing.
        QImage frame = pixels_.grab();
        // Three equal grabs in a row, 100 ms apart, count as settled; a change starts the count
        // again.
        for (int same = 0; same < 3;) {
            std::this_thread::sleep_for(100ms);
            QImage next = pixels_.grab();
            same = next == frame ? same + 1 : 0;
            frame = std::move(next);
        }
        model_.setClientSize(frame.size());
        // The looks are cut from this frame at the model's places, so no control may have moved
        // yet.
        check_.emplace(frame, model_);
    }

    void idleStep()
    {
        // A move can end by key or left release while other buttons are still down. They are let
        // go one per step before any new input, so that each press starts from a clean state.
        if (!held_.empty())
            return release(*held_.begin());
        // The limits are cumulative percentages: 40 press a control, 10 click, 10 turn the wheel,
        // 20 move the pointer, 8 send a key, 6 resize and 6 move the window.
        const int pick = uniform(0, 99);
        if (pick < 40)
            pressOnControl();
        else if (pick < 50)
            clickAnywhere();
        else if (pick < 60)
            wheel();
        else if (pick < 80)
            movePointer(randomPoint(0.25));
        else if (pick < 88)
            key(chance(0.5) ? "Escape" : "Return");
        else if (pick < 94)
            resizeWindow();
        else
            moveWindow();
    }

    void movingStep()
    {
        // Left release, Escape and Return end the move and together take 28 of 100 picks; the
        // other choices leave it running.
        const int pick = uniform(0, 99);
        if (pick < 50)
            movePointer(randomPoint(0.2));
        else if (pick < 60)
            pressAnother();
        else if (pick < 68)
            releaseAnotherOrMove();
        else if (pick < 80)
            releaseLeft();
        else if (pick < 88)
            escape();
        else if (pick < 96)
            enter();
        else
            wheel();
    }

    // A point in the window, or past its edges now and then, always on the screen.
    QPoint randomPoint(double outside)
    {
        const QSize client = model_.clientSize();
        const int margin = chance(outside) ? beyondWindow : 0;
        const QPoint origin = pixels_.origin();
        const QSize screen = pixels_.screenSize();
        // For a client width of 334 and a margin of 80, x is drawn from -80 to 413. With the
        // window at screen x 50, anything below -50 becomes -50, the screen's left edge.
        const int x = std::clamp(uniform(-margin, client.width() - 1 + margin), -origin.x(), screen.width() - 1 - origin.x());
        const int y = std::clamp(uniform(-margin, client.height() - 1 + margin), -origin.y(), screen.height() - 1 - origin.y());
        return {x, y};
    }

    // Finds a point where this control alone holds the pointer, so the press can't land on an
    // overlapping one. The outermost pixels are left out: Button1 at (118,6), 75 by 25, gives x
    // 119 to 191 and y 7 to 29. A control that is covered or outside the form may yield nothing
    // after 50 tries.
    std::optional<QPoint> pointOn(std::size_t control)
    {
        const QRect place = model_.controls()[control].place.adjusted(1, 1, -1, -1);
        for (int attempt = 0; attempt < 50; ++attempt) {
            const QPoint point(uniform(place.left(), place.right()), uniform(place.top(), place.bottom()));
            if (model_.controlAt(point) == control)
                return point;
        }
        return std::nullopt;
    }

    // Each modifier is drawn on its own, so about half the presses (0.8 cubed) have none.
    std::vector<std::string> randomModifiers()
    {
        std::vector<std::string> modifiers;
        for (const char* name : {"shift", "ctrl", "alt"})
            if (chance(0.2))
                modifiers.emplace_back(name);
        return modifiers;
    }

    void pressOnControl()
    {
        const auto control = static_cast<std::size_t>(uniform(0, static_cast<int>(model_.controls().size()) - 1));
        const std::optional<QPoint> point = pointOn(control);
        if (!point)
            return movePointer(randomPoint(0));
        const int button = uniform(1, 3);
        const std::vector<std::string> modifiers = randomModifiers();
        // Move, modifiers and press go in one xdotool call, and the modifiers are released right
        // after the press, so none stays down for later input.
        std::vector<std::string> command = mouseMoveTo(*point);
        for (const std::string& modifier : modifiers)
            command.insert(command.end(), {"keydown", modifier});
        command.insert(command.end(), {"mousedown", std::to_string(button)});
        for (const std::string& modifier : modifiers)
            command.insert(command.end(), {"keyup", modifier});
        std::string said = "press " + std::to_string(button);
        for (const std::string& modifier : modifiers)
            said += "+" + modifier;
        note(said + " at " + text(*point) + " on " + model_.controls()[control].name);
        xdotool(command);
        pointer_ = *point;
        held_.insert(button);
        // Starts a move for certain: no move is running here, and pointOn returned a point that
        // exactly one control holds.
        model_.press(*point);
    }

    // Buttons that start no move (the back and forward buttons, or any press on the form itself)
    // are clicked, so that no button stays down outside a move.
    void clickAnywhere()
    {
        const QPoint point = randomPoint(0);
        const std::vector<int> buttons{1, 2, 3, 8, 9};
        const int button = buttons[static_cast<std::size_t>(uniform(0, static_cast<int>(buttons.size()) - 1))];
        // Buttons 1 to 3 would start a move on a control, so there the pointer only goes to the
        // point. controlsAt is asked instead of controlAt because a spot where controls overlap
        // counts too.
        if (button <= 3 && !model_.controlsAt(point).empty())
            return movePointer(point);
        note("click " + std::to_string(button) + " at " + text(point));
        std::vector<std::string> command = mouseMoveTo(point);
        command.insert(command.end(), {"click", std::to_string(button)});
        xdotool(command);
        pointer_ = point;
    }

    // X reports the wheel as buttons 4 and 5. The model isn't told, so controls are expected to
    // stay put, during a move as well.
    void wheel()
    {
        const std::string button = chance(0.5) ? "4" : "5";
        note("wheel " + button);
        xdotool({"click", button});
    }

    void movePointer(QPoint point)
    {
        note("move to " + text(point));
        xdotool(mouseMoveTo(point));
        pointer_ = point;
        // Does nothing in the model unless a move is running, so idle steps can use this too.
        model_.pointerAt(point);
    }

    // Presses at most one more button, and sometimes none. The model isn't told, so the move must
    // go on as before.
    void pressAnother()
    {
        for (const int button : {1, 2, 3, 8, 9})
            if (!held_.contains(button) && chance(0.4)) {
                note("press " + std::to_string(button) + " during the move");
                xdotool({"mousedown", std::to_string(button)});
                held_.insert(button);
                return;
            }
    }

    void releaseAnotherOrMove()
    {
        for (const int button : held_)
            if (button != 1)
                return release(button);
        movePointer(randomPoint(0.2));
    }

    void release(int button)
    {
        note("release " + std::to_string(button));
        xdotool({"mouseup", std::to_string(button)});
        held_.erase(button);
        // Only the left button's release ends a move. One started with button 3 goes on after
        // button 3 is up, until a left release or a key ends it.
        if (button == 1)
            model_.keep();
    }

    void releaseLeft()
    {
        // A move started with another button may not have the left one down, so it is pressed
        // first to have a release to send.
        if (!held_.contains(1)) {
            note("press 1 during the move");
            xdotool({"mousedown", "1"});
            held_.insert(1);
        }
        release(1);
    }

    // Keys go to the window under the pointer, so the pointer is brought back inside first.
    void escape()
    {
        bringPointerInside();
        key("Escape");
        model_.restore();
    }

    void enter()
    {
        bringPointerInside();
        key("Return");
        model_.keep();
    }

    void bringPointerInside()
    {
        // A margin of zero makes the new point fall within the client area.
        if (!QRect(QPoint(0, 0), model_.clientSize()).contains(pointer_))
            movePointer(randomPoint(0));
    }

    // Leaves the model alone: escape and enter apply the key's effect themselves, and an idle key
    // should change nothing.
    void key(const std::string& name)
    {
        note("key " + name);
        xdotool({"key", name});
    }

    void resizeWindow()
    {
        // The X server gives no pixels of a window that reaches past the screen.
        const QSize room = pixels_.screenSize() - QSize(pixels_.origin().x(), pixels_.origin().y());
        // On a screen 1280 wide with the window at x 900, the width is drawn from 200 to 380.
        const QSize size(uniform(200, std::min(520, room.width())), uniform(200, std::min(460, room.height())));
        note("resize to " + std::to_string(size.width()) + "x" + std::to_string(size.height()));
        xdotool({"windowsize", window_, std::to_string(size.width()), std::to_string(size.height())});
        // The command's end doesn't prove the window has changed, so the model takes the size only
        // once the server reports it.
        waitFor([&] { return pixels_.size() == size; }, "the window to take its new size");
        model_.setClientSize(size);
    }

    void moveWindow()
    {
        const QSize screen = pixels_.screenSize();
        const QSize client = model_.clientSize();
        // Keeps the whole window on the screen, which grab needs.
        const QPoint place(uniform(0, screen.width() - client.width()), uniform(0, screen.height() - client.height()));
        note("move window to " + text(place));
        xdotool({"windowmove", window_, std::to_string(place.x()), std::to_string(place.y())});
        waitFor([&] { return pixels_.origin() == place; }, "the window to move");
        // The pointer stays put on the screen, so it is somewhere else in the window now.
        pointer_ = QPoint(-1, -1);
    }

    void closeWhileMoving()
    {
        // pressOnControl may find no free point and only move the pointer, so this repeats until a
        // move has started.
        while (!model_.moving()) {
            // Walks a copy, because release erases from held_.
            for (const int button : std::set<int>(held_))
                release(button);
            pressOnControl();
        }
        movePointer(randomPoint(0));
        // The -1 marks this last check in a failure message, apart from the numbered steps.
        expectModel(-1);
        note("close request");
        runCommand({xprobe_, "close", window_});
    }

    // Asks for the window's origin each time: with the window at (50,40), client point (-10,5)
    // becomes screen point (40,45).
    std::vector<std::string> mouseMoveTo(QPoint client)
    {
        const QPoint screen = pixels_.origin() + client;
        return {"mousemove", std::to_string(screen.x()), std::to_string(screen.y())};
    }

    void xdotool(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), "xdotool");
        runCommand(arguments);
    }

    template <class Condition>
    void waitFor(Condition done, const std::string& what)
    {
        const auto deadline = std::chrono::steady_clock::now() + settleTime;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                fail("timed out waiting for " + what);
            std::this_thread::sleep_for(5ms);
        }
    }

    // The program draws some time after the input, so frames are grabbed until one fits. Only a
    // mismatch that outlasts settleTime fails, while an unreadable frame fails at once.
    void expectModel(int step)
    {
        const auto deadline = std::chrono::steady_clock::now() + settleTime;
        for (;;) {
            const QImage frame = pixels_.grab();
            if (frame.isNull())
                fail(pixels_.size().isEmpty() ? "the window is gone" : "cannot read the window's pixels");
            const std::string problem = check_->mismatch(frame, model_);
            if (problem.empty())
                return;
            if (std::chrono::steady_clock::now() > deadline)
                fail("after step " + std::to_string(step) + ": " + problem);
            std::this_thread::sleep_for(5ms);
        }
    }

    [[noreturn]] void fail(const std::string& what)
    {
        std::string steps;
        for (const std::string& line : log_)
            steps += "  " + line + "\n";
        // This is a fresh grab, so the picture may be later than the frame that was judged.
        pixels_.grab().save("monkey-failure.png");
        throw std::runtime_error(what + "\nlast steps:\n" + steps + "(frame saved as monkey-failure.png)");
    }

    void note(std::string line)
    {
        log_.push_back(std::move(line));
        if (log_.size() > loggedSteps)
            log_.pop_front();
    }

    std::string window_;
    std::string xprobe_;
    // The single source of every random choice, so the order of draws matters for repeating a
    // seed.
    std::mt19937 random_;
    WindowPixels pixels_;
    FormModel model_;
    std::optional<PlacementCheck> check_;
    // In client coordinates; (-1,-1) after a window move, which counts as outside.
    QPoint pointer_;
    // Buttons pressed and not yet released, which can outlast the move they began in.
    std::set<int> held_;
    std::deque<std::string> log_;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: monkey <window> <xprobe> <seed> <steps>\n");
        return 2;
    }
    const unsigned seed = static_cast<unsigned>(std::stoul(argv[3]));
    // Printed before anything runs, so the seed is known however the run ends.
    std::printf("monkey: seed %u, %s steps\n", seed, argv[4]);
    try {
        // Base 0 lets the window id be given in decimal or as 0x hexadecimal.
        Monkey(static_cast<xcb_window_t>(std::stoul(argv[1], nullptr, 0)), argv[2], seed).run(std::stoi(argv[4]));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "monkey (seed %u): %s\n", seed, error.what());
        return 1;
    }
    return 0;
}
