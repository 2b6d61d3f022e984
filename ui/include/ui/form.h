#pragma once

#include <string>
#include <string_view>

#include "ui/control.h"
#include "ui/form_reader.h"

namespace ui {

// A form's scroll bar. Forms here never scroll, so a scroll bar can only be hidden.
class TControlScrollBar : public TPersistent {
public:
    static const ClassInfo& classInfo();
};

// A top-level window built from a form description.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;
    static const ClassInfo& classInfo();

    const std::string& GetCaption() const { return caption_; }
    void SetCaption(const std::string& value);
    int GetClientWidth() const;
    void SetClientWidth(int value);
    int GetClientHeight() const;
    void SetClientHeight(int value);
    TBorderIcons GetBorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons value);
    TPosition GetPosition() const { return position_; }
    void SetPosition(TPosition value) { position_ = value; }
    // The density the form was designed at and its font's height there; the layout is never
    // scaled, so they are only a record.
    int GetPixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int value) { pixelsPerInch_ = value; }
    int GetTextHeight() const { return textHeight_; }
    void SetTextHeight(int value) { textHeight_ = value; }

    Property<TForm, std::string, &TForm::GetCaption, &TForm::SetCaption> Caption{this};
    Property<TForm, int, &TForm::GetClientWidth, &TForm::SetClientWidth> ClientWidth{this};
    Property<TForm, int, &TForm::GetClientHeight, &TForm::SetClientHeight> ClientHeight{this};
    Property<TForm, TBorderIcons, &TForm::GetBorderIcons, &TForm::SetBorderIcons> BorderIcons{this};
    Property<TForm, TPosition, &TForm::GetPosition, &TForm::SetPosition> Position{this};
    Property<TForm, int, &TForm::GetPixelsPerInch, &TForm::SetPixelsPerInch> PixelsPerInch{this};
    Property<TForm, int, &TForm::GetTextHeight, &TForm::SetTextHeight> TextHeight{this};

    TControlScrollBar* const HorzScrollBar{&horzScrollBar_};
    TControlScrollBar* const VertScrollBar{&vertScrollBar_};

    // Runs once the whole form has been built and read, before it is first shown.
    TNotifyEvent OnCreate;
    // Runs once when the form is destroyed, before any of its components is.
    TNotifyEvent OnDestroy;

    // Shows the form; the first time, it goes where Position says.
    void Show();
    // Hides the form; closing the main form ends the application.
    void Close();

    // Called by whoever made the form once it is fully constructed: runs OnCreate.
    void AfterConstruction();
    void BeforeDestruction() override;

protected:
    std::string CaptionText() const override { return caption_; }
    // Reads the form's description into this form; see readFormDescription.
    void ReadDescription(std::string_view description, const FormBindings& bindings);

private:
    void placeOnFirstShow();
    void closed();
    void showMoveMenu(winapi::HWND focused);

    // The form's top-level window; it lives as long as the form.
    FormWindow& formWindow() const { return windowAs<FormWindow>(); }

    TControlScrollBar horzScrollBar_;
    TControlScrollBar vertScrollBar_;
    std::string caption_;
    TBorderIcons borderIcons_{biSystemMenu, biMinimize, biMaximize};
    TPosition position_ = poDefault;
    int pixelsPerInch_ = 96;
    int textHeight_ = 13;
    bool created_ = false;
    bool destroyed_ = false;
    bool shown_ = false;
};

}  // namespace ui
