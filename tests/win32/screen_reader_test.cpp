// The program as a screen reader in its process sees it: each control's object reached through
// AccessibleObjectFromWindow, and the alerts of a move caught by an in-context WinEvent hook,
// with real input from SendInput.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "real_form.h"
#include "typed_input.h"
#include "ui/application.h"
#include "ui/win32/windows_api.h"

#include <oleacc.h>

namespace {

// An object the test holds one reference of.
template <class Interface>
class Held {
public:
    // An empty Held is filled through put(), and a Held given a pointer takes over that reference
    // without adding one.
    Held() = default;
    explicit Held(Interface* object) : object_(object) {}
    ~Held()
    {
        // A call that failed leaves the pointer null, so there may be nothing to release.
        if (object_ != nullptr)
            object_->Release();
    }
    // A copy would release the same reference a second time, so copying is ruled out.
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

    Interface* operator->() const { return object_; }
    Interface& operator*() const { return *object_; }
    // For out parameters: the callee writes the pointer straight in and nothing held before is
    // released, so call it on an empty Held only.
    Interface** put() { return &object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    Interface* object_ = nullptr;
};

// Accessibility calls name the part they ask about by a VT_I4 number: CHILDID_SELF, which is 0,
// for the object itself, and 1 upward for its children.
VARIANT child(long number)
{
    VARIANT id;
    id.vt = VT_I4;
    id.lVal = number;
    return id;
}

// A text the object gives, or "(none)" where it gives none.
std::wstring text(HRESULT (STDMETHODCALLTYPE IAccessible::*question)(VARIANT, BSTR*), IAccessible& object, long part)
{
    BSTR answer = nullptr;
    // A success code such as S_FALSE may come with no string, so the pointer is checked as well as
    // the result.
    if (FAILED((object.*question)(child(part), &answer)) || answer == nullptr)
        return L"(none)";
    // A BSTR carries its own length, so the copy does not depend on a terminator.
    std::wstring shown(answer, SysStringLen(answer));
    // The caller owns the string it was given; it is freed once it has been copied.
    SysFreeString(answer);
    return shown;
}

std::wstring name(IAccessible& object, long part = CHILDID_SELF)
{
    return text(&IAccessible::get_accName, object, part);
}

// A role or state as a number, or -1 where the call fails or answers with another type. Starting
// from VT_EMPTY makes an answer that was never filled in come out as -1 too.
long number(HRESULT (STDMETHODCALLTYPE IAccessible::*question)(VARIANT, VARIANT*), IAccessible& object, long part)
{
    VARIANT answer;
    answer.vt = VT_EMPTY;
    return SUCCEEDED((object.*question)(child(part), &answer)) && answer.vt == VT_I4 ? answer.lVal : -1;
}

long role(IAccessible& object, long part = CHILDID_SELF)
{
    return number(&IAccessible::get_accRole, object, part);
}

long state(IAccessible& object, long part)
{
    return number(&IAccessible::get_accState, object, part);
}

HWND windowOf(const ui::TControl& control)
{
    return reinterpret_cast<HWND>(control.Handle());
}

// What an event's object answered at the moment of the event. The answers are copied because the
// object goes on changing: a move's next step gives it other news.
struct Heard {
    HWND window;
    long role;
    std::wstring name;
    std::wstring description;
};

// Globals, because a WinEvent callback is given no pointer of the caller's. SetUp empties both, so
// that no test sees the events of the one before.
std::vector<Heard> alerts;
std::vector<std::pair<DWORD, Heard>> changes;

// What a screen reader does with an event: asks for its object, from inside the process.
Heard objectOf(HWND window, LONG objectId, LONG childId)
{
    Held<IAccessible> object;
    VARIANT part;
    // The system returns an object together with the child number to ask it about: an event of a
    // chart's bar may come back as the chart and that bar's number. Every question below therefore
    // passes part on.
    if (FAILED(AccessibleObjectFromEvent(window, objectId, childId, object.put(), &part)) || !object)
        return {window, -1, L"(no object)", {}};
    return {window, role(*object, part.lVal), name(*object, part.lVal),
            text(&IAccessible::get_accDescription, *object, part.lVal)};
}

// Serves both hooks and sorts by event. The second hook covers a whole range of events from any
// window of the process, so changes holds more than a test wants and has to be filtered.
void CALLBACK heard(HWINEVENTHOOK, DWORD event, HWND window, LONG objectId, LONG childId, DWORD, DWORD)
{
    if (event == EVENT_SYSTEM_ALERT)
        alerts.push_back(objectOf(window, objectId, childId));
    else
        changes.emplace_back(event, objectOf(window, objectId, childId));
}

// Absolute mouse input is measured from 0 to 65535 across the whole virtual desktop, not in
// pixels.
INPUT mouse(DWORD flags, POINT at = {})
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    // The virtual desktop may start left of 0. With left -1920 and a width of 3840, x 0 becomes
    // 1920 * 65535 / 3839, rounded to 32776; the last column, x 1919, becomes exactly 65535, which
    // is why the width is reduced by one.
    input.mi.dx = MulDiv(at.x - left, 65535, GetSystemMetrics(SM_CXVIRTUALSCREEN) - 1);
    input.mi.dy = MulDiv(at.y - top, 65535, GetSystemMetrics(SM_CYVIRTUALSCREEN) - 1);
    return input;
}

// The wording a step or a drop has for a place, for tests that cannot know the coordinates
// beforehand.
std::wstring placeNews(long left, long top)
{
    return L"at " + std::to_wstring(left) + L", " + std::to_wstring(top);
}

// Shows the real form in front and listens to its events while a test runs. Tests get at a
// control's object through objectOf and at the news through alerts and changes.
class ScreenReader : public testing::Test {
protected:
    void SetUp() override
    {
        ui::Application->Initialize();
        // The chart tests below expect these four heights as the values of A to D.
        real.useHeights({37, 33, 28, 28});
        real.form->Show();
        // Injected input goes to whatever window is in front, so the form's top-level window must
        // be there before a test types or drags.
        showInFront(GetAncestor(windowOf(*real.form->Panel1), GA_ROOT));
        // In context, the callback runs inside the call that raises the event, so the object is
        // questioned while it still has that state. Such a hook needs a module handle; the process
        // id keeps other programs' events out, and thread 0 takes in all threads of this one.
        alertHook = SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT, GetModuleHandleW(nullptr), heard,
                                    GetCurrentProcessId(), 0, WINEVENT_INCONTEXT);
        // The range runs from reorder to value change and takes in the name and description
        // changes between them.
        changeHook = SetWinEventHook(EVENT_OBJECT_REORDER, EVENT_OBJECT_VALUECHANGE, GetModuleHandleW(nullptr),
                                     heard, GetCurrentProcessId(), 0, WINEVENT_INCONTEXT);
        // Emptied after the hooks are set, so events from setting up do not count.
        alerts.clear();
        changes.clear();
    }
    void TearDown() override
    {
        // The hooks go before the form does, as real is destroyed only after TearDown; its closing
        // events are not recorded.
        UnhookWinEvent(alertHook);
        UnhookWinEvent(changeHook);
    }

    // The control's object, as a client gets it; false where there is none.
    static bool objectOf(const ui::TControl& control, Held<IAccessible>& object)
    {
        // OBJID_CLIENT is a negative number, while the parameter is an unsigned DWORD, hence the
        // cast.
        return SUCCEEDED(AccessibleObjectFromWindow(windowOf(control), static_cast<DWORD>(OBJID_CLIENT),
                                                    __uuidof(IAccessible), reinterpret_cast<void**>(object.put()))) &&
               object;
    }

    std::vector<std::wstring> alertNames() const
    {
        std::vector<std::wstring> names;
        for (const Heard& alert : alerts)
            names.push_back(alert.name);
        return names;
    }

    // Each alert is an alert of the moved control's window.
    void expectAlertsOf(const ui::TControl& control) const
    {
        // With no alerts this checks nothing, so tests compare alertNames() as well.
        for (const Heard& alert : alerts) {
            // The narrowed name serves only as the failure message.
            EXPECT_EQ(alert.window, windowOf(control)) << std::string(alert.name.begin(), alert.name.end());
            EXPECT_EQ(alert.role, ROLE_SYSTEM_ALERT);
        }
    }

    RealForm real;
    HWINEVENTHOOK alertHook = nullptr;
    HWINEVENTHOOK changeHook = nullptr;
};

TEST_F(ScreenReader, EachControlHasItsRoleAndName)
{
    TForm1& form = *real.form;
    // The chart is the one control here whose name is not its component name but its title.
    const struct {
        ui::TControl* control;
        long role;
        const wchar_t* name;
    } expected[]{
        {form.Panel1, ROLE_SYSTEM_PANE, L"Panel1"},
        {form.Button1, ROLE_SYSTEM_PUSHBUTTON, L"Button1"},
        {form.BitBtn1, ROLE_SYSTEM_PUSHBUTTON, L"BitBtn1"},
        {form.ScrollBox1, ROLE_SYSTEM_PANE, L"ScrollBox1"},
        {form.CheckListBox1, ROLE_SYSTEM_LIST, L"CheckListBox1"},
        {form.Chart1, ROLE_SYSTEM_CHART, L"棒グラフの例"},
    };
    for (const auto& control : expected) {
        // One holder per control, released at the end of each round. The ASSERT matters because
        // the lines after it dereference the object.
        Held<IAccessible> object;
        ASSERT_TRUE(objectOf(*control.control, object)) << control.control->GetName();
        EXPECT_EQ(role(*object), control.role) << control.control->GetName();
        EXPECT_EQ(name(*object), control.name) << control.control->GetName();
    }
}

// A button's face shows its caption alone; without one it is still named, as the control.
TEST_F(ScreenReader, AButtonWithoutCaptionIsNamedByItsName)
{
    ui::TButton& button = *real.form->Button1;
    Held<IAccessible> object;
    ASSERT_TRUE(objectOf(button, object));
    // Reads the window's own text, which can differ from the accessible name.
    const auto faceText = [&] {
        wchar_t shown[32]{};
        GetWindowTextW(windowOf(button), shown, 32);
        return std::wstring(shown);
    };
    // The same object is asked before and after each change, so it has to look the name up afresh
    // instead of keeping it.
    button.Caption = "";
    EXPECT_EQ(faceText(), L"");
    EXPECT_EQ(name(*object), L"Button1");
    EXPECT_EQ(role(*object), ROLE_SYSTEM_PUSHBUTTON);
    button.Caption = "OK";
    EXPECT_EQ(faceText(), L"OK");
    EXPECT_EQ(name(*object), L"OK");
}

TEST_F(ScreenReader, TheListIsOfCheckButtonsWithTheirChecks)
{
    Held<IAccessible> list;
    ASSERT_TRUE(objectOf(*real.form->CheckListBox1, list));
    long count = 0;
    list->get_accChildCount(&count);
    // An ASSERT, because the loop indexes a table of three names by this count.
    ASSERT_EQ(count, 3);
    const wchar_t* const items[]{L"AAA", L"BBB", L"CCC"};
    for (long item = 1; item <= count; ++item) {
        // Children are numbered from 1 and the table from 0.
        EXPECT_EQ(name(*list, item), items[item - 1]);
        EXPECT_EQ(role(*list, item), ROLE_SYSTEM_CHECKBUTTON);
        EXPECT_EQ(state(*list, item) & STATE_SYSTEM_CHECKED, 0) << item;
    }
    // Space from the keyboard checks the current item; the default action checks another.
    SetFocus(windowOf(*real.form->CheckListBox1));
    // The key is only queued here, as this thread does both the typing and the pumping; the list
    // gets it once pumpUntil runs.
    sendInput(keys({VK_SPACE}));
    // Gives up after ten seconds, so the result is checked again below.
    pumpUntil([&] { return (state(*list, 1) & STATE_SYSTEM_CHECKED) != 0; });
    EXPECT_NE(state(*list, 1) & STATE_SYSTEM_CHECKED, 0);
    // Child 1 of the object is item 0 of the control; likewise child 3 is item 2 below.
    EXPECT_TRUE(real.form->CheckListBox1->GetChecked(0));
    EXPECT_EQ(text(&IAccessible::get_accDefaultAction, *list, 3), L"Check");
    // No messages are pumped before the next checks: the action must have taken effect when the
    // call returns.
    ASSERT_HRESULT_SUCCEEDED(list->accDoDefaultAction(child(3)));
    EXPECT_NE(state(*list, 3) & STATE_SYSTEM_CHECKED, 0);
    EXPECT_TRUE(real.form->CheckListBox1->GetChecked(2));
    EXPECT_EQ(text(&IAccessible::get_accDefaultAction, *list, 3), L"Uncheck");
    // Neither the key nor the action may touch the item between them.
    EXPECT_EQ(state(*list, 2) & STATE_SYSTEM_CHECKED, 0);
    // A check the program sets is read as well.
    real.form->CheckListBox1->SetChecked(1, true);
    // Child 2 is item 1, the one just set.
    EXPECT_NE(state(*list, 2) & STATE_SYSTEM_CHECKED, 0);
}

TEST_F(ScreenReader, TheChartHasItsDataAndABarForEachPoint)
{
    Held<IAccessible> chart;
    ASSERT_TRUE(objectOf(*real.form->Chart1, chart));
    // The description sums up all points in order, while each bar's name and value give its own.
    EXPECT_EQ(text(&IAccessible::get_accDescription, *chart, CHILDID_SELF), L"A 37, B 33, C 28, D 28");
    long count = 0;
    chart->get_accChildCount(&count);
    ASSERT_EQ(count, 4);
    const wchar_t* const names[]{L"A, 37", L"B, 33", L"C, 28", L"D, 28"};
    const wchar_t* const values[]{L"37", L"33", L"28", L"28"};
    long previousRight = 0;
    for (long bar = 1; bar <= count; ++bar) {
        EXPECT_EQ(name(*chart, bar), names[bar - 1]);
        EXPECT_EQ(text(&IAccessible::get_accValue, *chart, bar), values[bar - 1]);
        EXPECT_EQ(role(*chart, bar), ROLE_SYSTEM_STATICTEXT);
        // The bars stand from left to right, and a client finds each where it is drawn.
        long left = 0, top = 0, width = 0, height = 0;
        ASSERT_HRESULT_SUCCEEDED(chart->accLocation(&left, &top, &width, &height, child(bar)));
        EXPECT_GT(width, 0);
        // Neighbouring bars may touch but not overlap.
        EXPECT_GE(left, previousRight);
        previousRight = left + width;
        VARIANT hit;
        // Location and hit test both use screen coordinates. The point is the middle of the bar's
        // lowest pixel row, top + height - 1, which is within even a low bar.
        ASSERT_HRESULT_SUCCEEDED(chart->accHitTest(left + width / 2, top + height - 1, &hit));
        // A hit on a bar comes back as its child number; an answer of another type becomes -1 and
        // fails.
        EXPECT_EQ(hit.vt == VT_I4 ? hit.lVal : -1, bar);
    }
}

// A chart that changes says what changed, and its object reads the change at once.
TEST_F(ScreenReader, TheChartTellsItsChanges)
{
    const HWND chart = windowOf(*real.form->Chart1);
    // Picks the chart's events of one kind out of changes. The role tells news of the chart itself
    // from news of its points, which share its window.
    const auto told = [chart](DWORD event, long role) {
        std::vector<Heard> heard;
        for (const auto& [what, object] : changes) {
            if (what == event && object.window == chart && object.role == role)
                heard.push_back(object);
        }
        return heard;
    };
    real.form->Chart1->Title->Text->Clear();
    real.form->Chart1->Title->Text->Add("新しい例");
    // Clear and Add are two edits and may each tell a name change, so only the last one's name is
    // compared.
    ASSERT_FALSE(told(EVENT_OBJECT_NAMECHANGE, ROLE_SYSTEM_CHART).empty());
    EXPECT_EQ(told(EVENT_OBJECT_NAMECHANGE, ROLE_SYSTEM_CHART).back().name, L"新しい例");
    // A point put first (the X values are kept in order) moves every other one place on.
    changes.clear();
    // X -1 sorts before the existing points, so Z becomes child 1 and A to D become children 2 to
    // 5.
    real.form->Series1->AddXY(-1, 12, "Z");
    ASSERT_EQ(told(EVENT_OBJECT_DESCRIPTIONCHANGE, ROLE_SYSTEM_CHART).size(), 1u);
    EXPECT_EQ(told(EVENT_OBJECT_DESCRIPTIONCHANGE, ROLE_SYSTEM_CHART)[0].description, L"Z 12, A 37, B 33, C 28, D 28");
    EXPECT_EQ(told(EVENT_OBJECT_REORDER, ROLE_SYSTEM_CHART).size(), 1u);
    std::vector<std::wstring> renamed;
    for (const Heard& point : told(EVENT_OBJECT_NAMECHANGE, ROLE_SYSTEM_STATICTEXT))
        renamed.push_back(point.name);
    // Children 1 to 4 existed before and now answer with other names: 1 was A and is Z, 4 was D
    // and is C. Child 5, now D, is new, so no name change is told for it.
    EXPECT_EQ(renamed, (std::vector<std::wstring>{L"Z, 12", L"A, 37", L"B, 33", L"C, 28"}));
    // The title did not change, so the chart's own name is not told again.
    EXPECT_TRUE(told(EVENT_OBJECT_NAMECHANGE, ROLE_SYSTEM_CHART).empty());
}

// A client may keep an object after its window has gone: every question then fails as for a
// gone object. While the window lives, a child the object does not have is an invalid argument.
TEST_F(ScreenReader, AGoneWindowsObjectFails)
{
    TForm1& form = *real.form;
    const struct {
        ui::TControl* control;
        bool hasChildren;
    } kept[]{{form.Panel1, false}, {form.Button1, false}, {form.CheckListBox1, true}, {form.Chart1, true}};
    // The references are held across the destruction of the windows, which is the situation under
    // test.
    Held<IAccessible> objects[std::size(kept)];
    BSTR named = nullptr;
    VARIANT answer;
    for (std::size_t index = 0; index < std::size(kept); ++index) {
        ASSERT_TRUE(objectOf(*kept[index].control, objects[index])) << kept[index].control->GetName();
        if (kept[index].hasChildren) {
            // Asked while the window still lives: 99 is beyond the three items and the four bars.
            EXPECT_EQ(objects[index]->get_accRole(child(99), &answer), E_INVALIDARG) << kept[index].control->GetName();
        }
    }
    // Only the windows are destroyed. The control objects remain, so their names can still label
    // failures below.
    for (const auto& control : kept)
        DestroyWindow(windowOf(*control.control));
    for (std::size_t index = 0; index < std::size(kept); ++index) {
        const std::string shown = kept[index].control->GetName();
        IAccessible& object = *objects[index];
        long count = 0;
        EXPECT_EQ(object.get_accName(child(CHILDID_SELF), &named), E_FAIL) << shown;
        EXPECT_EQ(object.get_accRole(child(CHILDID_SELF), &answer), E_FAIL) << shown;
        // Child 1 is asked even of the panel and the button: a gone window has to be noticed
        // before the child number is judged.
        EXPECT_EQ(object.get_accState(child(1), &answer), E_FAIL) << shown;
        EXPECT_EQ(object.get_accChildCount(&count), E_FAIL) << shown;
    }
}

TEST_F(ScreenReader, AKeyboardMoveTellsEachStepAndTheDrop)
{
    // The panel starts at 33, 34 and each arrow moves it 8 pixels: two to the right give 41 and
    // 49, one down gives 42. Return drops it there.
    moveFromKeyboard(*real.form->Panel1, {VK_RIGHT, VK_RIGHT, VK_DOWN, VK_RETURN});
    // Five alerts are due: the pick-up, three steps and the drop.
    pumpUntil([] { return alerts.size() >= 5; });
    EXPECT_EQ(alertNames(), (std::vector<std::wstring>{L"Panel1 picked up", L"at 41, 34", L"at 49, 34", L"at 49, 42",
                                                       L"Panel1 dropped at 49, 42"}));
    expectAlertsOf(*real.form->Panel1);
}

TEST_F(ScreenReader, EscapeIsToldAsPuttingBack)
{
    // One step left takes the chart from 33 to 25; Escape returns it to 33, and the last alert
    // names that place.
    moveFromKeyboard(*real.form->Chart1, {VK_LEFT, VK_ESCAPE});
    pumpUntil([] { return alerts.size() >= 3; });
    EXPECT_EQ(alertNames(), (std::vector<std::wstring>{L"棒グラフの例 picked up", L"at 25, 223",
                                                       L"棒グラフの例 put back at 33, 223"}));
    expectAlertsOf(*real.form->Chart1);
}

// The pointer's way is not told step by step; the drop is, where the control landed.
TEST_F(ScreenReader, AMouseDragTellsThePickUpAndTheDrop)
{
    ui::TControl& panel = *real.form->Panel1;
    RECT place;
    GetWindowRect(windowOf(panel), &place);
    // A point inside the panel, 20 pixels from its corner, so that the press lands on it.
    const POINT start{place.left + 20, place.top + 20};
    std::vector<INPUT> drag{mouse(MOUSEEVENTF_MOVE, start), mouse(MOUSEEVENTF_LEFTDOWN, start)};
    for (int offset = 10; offset <= 30; offset += 10)
        drag.push_back(mouse(MOUSEEVENTF_MOVE, {start.x + offset, start.y + offset}));
    drag.push_back(mouse(MOUSEEVENTF_LEFTUP, {start.x + 30, start.y + 30}));
    // The input comes from a second thread, since this one must run the messages the drag consists
    // of. The thread gets its own copy of drag.
    std::thread dragging(sendInput, drag);
    pumpUntil([] { return alerts.size() >= 2; });
    // A std::thread that is destroyed without being joined ends the program.
    dragging.join();
    EXPECT_NE(panel.GetLeft(), 33);
    // The list must match whole, so an alert for any of the three moves between would fail it. The
    // place is read from the panel, as the landing point is not fixed here.
    EXPECT_EQ(alertNames(), (std::vector<std::wstring>{L"Panel1 picked up",
                                                       L"Panel1 dropped " + placeNews(panel.GetLeft(), panel.GetTop())}));
    expectAlertsOf(panel);
}

}  // namespace
