// What a screen reader is told of a move, learnt from the keys the thread takes off its queue
// and the places the control's window reports, in the order the real loops give them.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "fake_platform.h"
#include "ui/panel.h"

using namespace ui;

namespace {

// One message the move loop takes, with the key for keyboard messages. An empty movesTo means the
// window stays where it is at this step.
struct LoopStep {
    winapi::UINT message;
    winapi::WPARAM key = 0;
    std::optional<std::pair<int, int>> movesTo = std::nullopt;  // where the loop then moves the window
};

// A script for the loop and the exact news expected from it, in order.
struct NarrationCase {
    const char* label;
    std::vector<LoopStep> loop;
    std::vector<std::string> told;
};

// GoogleTest finds this by its name and argument types, and prints the label in place of the
// struct's bytes.
void PrintTo(const NarrationCase& c, std::ostream* out)
{
    *out << c.label;
}

constexpr winapi::UINT keyDown = winapi::WM_KEYDOWN;
constexpr winapi::UINT keyUp = winapi::WM_KEYUP;
constexpr winapi::UINT mouseMove = winapi::WM_MOUSEMOVE;

// Runs loop as the window system's move loop of control, which starts at 33, 34.
void runLoop(TControl& control, const std::vector<LoopStep>& loop)
{
    // The lambda holds references to this function's arguments, so the hook is emptied again
    // before the function returns.
    fakeMoveLoop() = [&control, &loop] {
        for (const LoopStep& step : loop) {
            // The message is taken before the window moves, so a move can be put down to the key
            // that came just before it.
            fakeTakeMessage({nullptr, step.message, step.key, 0, 0, {}});
            if (step.movesTo) {
                // The fake window's place is brought up to date before the control is told of it,
                // so both agree while WindowMoved runs.
                fakeWindowOf(control).place.left = step.movesTo->first;
                fakeWindowOf(control).place.top = step.movesTo->second;
                control.WindowMoved(step.movesTo->first, step.movesTo->second);
            }
        }
    };
    // The starting place is set before the news is cleared, so whatever placing the control may
    // tell is not counted as part of the move.
    control.Left = 33;
    control.Top = 34;
    fakeNews().clear();
    control.Perform(winapi::WM_SYSCOMMAND, winapi::SC_MOVE | winapi::HTCAPTION, 0);
    fakeMoveLoop() = nullptr;
}

// Gives the texts alone; the window each was sent to is checked separately by the test that needs
// it.
std::vector<std::string> told()
{
    std::vector<std::string> news;
    for (const FakeNews& told : fakeNews())
        news.push_back(told.news);
    return news;
}

class Narration : public testing::TestWithParam<NarrationCase> {};

TEST_P(Narration, Tells)
{
    // The panel has no owner to free it, so the test does so at the end, after the news has been
    // compared with its window.
    auto* panel = new TPanel(nullptr);
    panel->SetName("Panel1");
    runLoop(*panel, GetParam().loop);
    EXPECT_EQ(told(), GetParam().told);
    for (const FakeNews& news : fakeNews())
        EXPECT_EQ(news.window, &fakeWindowOf(*panel));
    TComponent::Free(panel);
}

// In "arrows" the right key takes the window from 33 to 41, which is told as "at 41, 34"; the
// key's release moves nothing and tells nothing; Return ends the move at the last place, 41, 42.
// Steps made by the mouse are not told one by one, and Escape gives "put back" in place of a last
// "at".
INSTANTIATE_TEST_SUITE_P(Move, Narration, testing::Values(
    NarrationCase{"arrows", {{keyDown, winapi::VK_RIGHT, {{41, 34}}}, {keyUp, winapi::VK_RIGHT},
                             {keyDown, winapi::VK_DOWN, {{41, 42}}}, {keyDown, winapi::VK_RETURN}},
                  {"Panel1 picked up", "at 41, 34", "at 41, 42", "Panel1 dropped at 41, 42"}},
    // Under Wine the loop moves the window only once it takes the pointer's move after the key.
    NarrationCase{"step_after_key", {{keyDown, winapi::VK_LEFT}, {keyUp, winapi::VK_LEFT},
                                     {mouseMove, 0, {{25, 34}}}, {winapi::WM_LBUTTONUP}},
                  {"Panel1 picked up", "at 25, 34", "Panel1 dropped at 25, 34"}},
    NarrationCase{"mouse", {{mouseMove, 0, {{40, 40}}}, {mouseMove, 0, {{50, 52}}}, {winapi::WM_LBUTTONUP}},
                  {"Panel1 picked up", "Panel1 dropped at 50, 52"}},
    NarrationCase{"escape", {{keyDown, winapi::VK_UP, {{33, 26}}}, {keyDown, winapi::VK_ESCAPE, {{33, 34}}}},
                  {"Panel1 picked up", "at 33, 26", "Panel1 put back at 33, 34"}},
    // At the edge an arrow moves nothing; the pointer's later moves are no step of it.
    NarrationCase{"edge", {{keyDown, winapi::VK_LEFT}, {keyDown, winapi::VK_RETURN}, {mouseMove, 0, {{60, 34}}}},
                  {"Panel1 picked up", "Panel1 dropped at 60, 34"}}),
    [](const testing::TestParamInfo<NarrationCase>& info) { return std::string(info.param.label); });

TEST(MoveNarration, AControlGoneDuringItsMoveIsToldNoMore)
{
    auto* panel = new TPanel(nullptr);
    panel->SetName("Panel1");
    // The loop frees the panel, so Perform comes back to a control that no longer exists. No drop
    // may be told, and the test has nothing left to free.
    fakeMoveLoop() = [panel] { TComponent::Free(panel); };
    fakeNews().clear();
    panel->Perform(winapi::WM_SYSCOMMAND, winapi::SC_MOVE, 0);
    fakeMoveLoop() = nullptr;
    EXPECT_EQ(told(), std::vector<std::string>{"Panel1 picked up"});
}

TEST(MoveNarration, AMoveAskedForDuringAMoveIsNotToldAgain)
{
    auto* panel = new TPanel(nullptr);
    panel->SetName("Panel1");
    auto* other = new TPanel(nullptr);
    other->SetName("Panel2");
    // An empty loop puts the panel at 33, 34, which is the place the drop further down must name.
    runLoop(*panel, {});
    fakeMoveLoop() = [other] {
        fakeMoveLoop() = nullptr;
        other->Perform(winapi::WM_SYSCOMMAND, winapi::SC_MOVE, 0);
    };
    fakeNews().clear();
    panel->Perform(winapi::WM_SYSCOMMAND, winapi::SC_MOVE, 0);
    EXPECT_EQ(told(), (std::vector<std::string>{"Panel1 picked up", "Panel1 dropped at 33, 34"}));
    TComponent::Free(other);
    TComponent::Free(panel);
}

TEST(MoveNarration, TheChartIsCalledByItsTitle)
{
    auto* chart = new chart::TChart(nullptr);
    chart->SetName("Chart1");
    chart->Title->Text->Clear();
    chart->Title->Text->Add("棒グラフの例");
    runLoop(*chart, {});
    EXPECT_EQ(told().front(), "棒グラフの例 picked up");
    // With no title lines left the chart goes by its component name. The second run clears the
    // news first, so front() is again the pick-up.
    chart->Title->Text->Clear();
    runLoop(*chart, {});
    EXPECT_EQ(told().front(), "Chart1 picked up");
    TComponent::Free(chart);
}

}  // namespace
