#pragma once

#include <string_view>

#include "chart/chart.h"
#include "ui/button.h"
#include "ui/check_list_box.h"
#include "ui/form.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"
#include "winapi/types.h"

class TForm1 : public ui::TForm {
public:
    ui::TBitBtn* BitBtn1 = nullptr;
    ui::TButton* Button1 = nullptr;
    ui::TPanel* Panel1 = nullptr;
    ui::TScrollBox* ScrollBox1 = nullptr;
    ui::TCheckListBox* CheckListBox1 = nullptr;
    chart::TChart* Chart1 = nullptr;
    chart::TBarSeries* Series1 = nullptr;

    void FormCreate(ui::TObject* Sender);
    void FormDestroy(ui::TObject* Sender);
    void Panel1MouseDown(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);

    explicit TForm1(ui::TComponent* Owner);
    // Reads description in place of the form's own, bound to the same fields and handlers.
    TForm1(ui::TComponent* Owner, std::string_view description);
};

extern TForm1* Form1;

// The message hook of the form's thread, and the control most recently pressed.
extern winapi::HHOOK MsgHook;
extern ui::TControl* DragControl;

winapi::LRESULT GetMsgProc(int code, winapi::WPARAM wParam, winapi::LPARAM lParam);
