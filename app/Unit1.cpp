/*
 * Builds the form from a textual description, fills its bar chart with random values and lets the
 * user drag a pressed control with the system's own move loop. The constructor binds fields and
 * handlers, so FormCreate can use Chart1 and Series1 straight away. A press stores its control in
 * DragControl and starts the move; GetMsgProc reads the same variable to restore the cursor when
 * the left button's release is retrieved. The hook lives from FormCreate to FormDestroy.
 */
#include "Unit1.h"

#include <string_view>

#include "ui/random.h"
#include "winapi/capture.h"
#include "winapi/hooks.h"
#include "winapi/thread.h"

using namespace chart;
using namespace ui;
using namespace winapi;

extern const std::string_view Unit1_form;

TForm1* Form1 = nullptr;
HHOOK MsgHook = nullptr;
TControl* DragControl = nullptr;

TForm1::TForm1(TComponent* Owner) : TForm1(Owner, Unit1_form) {}

TForm1::TForm1(TComponent* Owner, std::string_view description) : TForm(Owner)
{
    ReadDescription(description, {
        "TForm1",
        {
            field("BitBtn1", BitBtn1),
            field("Button1", Button1),
            field("Panel1", Panel1),
            field("ScrollBox1", ScrollBox1),
            field("CheckListBox1", CheckListBox1),
            field("Chart1", Chart1),
            field("Series1", Series1),
        },
        {
            handler("FormCreate", this, &TForm1::FormCreate),
            handler("FormDestroy", this, &TForm1::FormDestroy),
            handler("Panel1MouseDown", this, &TForm1::Panel1MouseDown),
        },
    });
}

void TForm1::FormCreate(TObject*)
{
    Series1->Clear();
    Randomize();
    Chart1->Title->Text->Clear();
    Chart1->Title->Text->Add("棒グラフの例");
    // Colours are stored as 0x00BBGGRR: red 0x66, green 0xA4 and blue 0x5B, which is RGB 102, 164,
    // 91.
    Series1->SeriesColor = 0x005BA466;
    for (const char* label : {"A", "B", "C", "D"}) {
        // Random(50) yields 0 to 49, so each bar stays below the fixed axis maximum of 50.
        const int n = Random(50);
        Series1->Add(n, label, clUseSeriesColor);
    }
    Chart1->LeftAxis->Automatic = false;
    Chart1->LeftAxis->Maximum = 50.0;
    Chart1->LeftAxis->Increment = 10.0;
    Chart1->LeftAxis->TickLength = 0;
    Chart1->LeftAxis->MinorTickCount = 1;
    Chart1->LeftAxis->MinorTickLength = -5;
    Chart1->BottomAxis->Grid->Visible = false;
    Chart1->BottomAxis->Ticks->Visible = false;
    Chart1->BottomAxis->MinorTicks->Visible = false;

    // A thread hook whose procedure lies in the same process takes a null module.
    MsgHook = SetWindowsHookExW(WH_GETMESSAGE, GetMsgProc, nullptr, GetCurrentThreadId());
}

void TForm1::FormDestroy(TObject*)
{
    UnhookWindowsHookEx(MsgHook);
}

void TForm1::Panel1MouseDown(TObject* Sender, TMouseButton, TShiftState, int, int)
{
    // The press has captured the mouse; the capture has to go before the move loop can take over
    // the pointer.
    ReleaseCapture();
    DragControl = static_cast<TControl*>(Sender);
    DragControl->Cursor = crSizeAll;
    // The low bits from HTCAPTION make this a move by mouse from the current pointer, where plain
    // SC_MOVE would start a keyboard move.
    DragControl->Perform(WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
}

LRESULT GetMsgProc(int code, WPARAM wParam, LPARAM lParam)
{
    // A negative code must be passed on without looking at the message.
    if (code < 0)
        return CallNextHookEx(MsgHook, code, wParam, lParam);
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    // PM_REMOVE skips messages that are only peeked at, which would be seen again on removal.
    if (code == HC_ACTION && msg->message == WM_LBUTTONUP && wParam == PM_REMOVE && DragControl != nullptr)
        DragControl->Cursor = crDefault;
    return CallNextHookEx(MsgHook, code, wParam, lParam);
}
