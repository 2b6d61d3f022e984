#include "Unit1.h"

#include <string_view>

#include "winapi/capture.h"
#include "winapi/hooks.h"
#include "winapi/thread.h"

using namespace ui;
using namespace winapi;

extern const std::string_view Unit1_form;

TForm1* Form1 = nullptr;
HHOOK MsgHook = nullptr;
TControl* DragControl = nullptr;

TForm1::TForm1(TComponent* Owner) : TForm(Owner)
{
    ReadDescription(Unit1_form, {
        "TForm1",
        {
            field("BitBtn1", BitBtn1),
            field("Button1", Button1),
            field("Panel1", Panel1),
            field("ScrollBox1", ScrollBox1),
            field("CheckListBox1", CheckListBox1),
            field("Chart1", Chart1),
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
    MsgHook = SetWindowsHookExW(WH_GETMESSAGE, GetMsgProc, nullptr, GetCurrentThreadId());
}

void TForm1::FormDestroy(TObject*)
{
    UnhookWindowsHookEx(MsgHook);
}

void TForm1::Panel1MouseDown(TObject* Sender, TMouseButton, TShiftState, int, int)
{
    ReleaseCapture();
    DragControl = static_cast<TControl*>(Sender);
    DragControl->Cursor = crSizeAll;
    DragControl->Perform(WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
}

LRESULT GetMsgProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code < 0)
        return CallNextHookEx(MsgHook, code, wParam, lParam);
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && msg->message == WM_LBUTTONUP && wParam == PM_REMOVE && DragControl != nullptr)
        DragControl->Cursor = crDefault;
    return CallNextHookEx(MsgHook, code, wParam, lParam);
}
