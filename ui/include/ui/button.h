#pragma once

#include <string>

#include "ui/control.h"

namespace ui {

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);
    static const ClassInfo& classInfo();

    const std::string& GetCaption() const { return caption_; }
    void SetCaption(const std::string& value);
    Property<TButton, std::string, &TButton::GetCaption, &TButton::SetCaption> Caption{this};

protected:
    std::string CaptionText() const override { return caption_; }

private:
    std::string caption_;
};

// A push button that may carry a picture; this one carries none and looks like a TButton.
class TBitBtn : public TButton {
public:
    explicit TBitBtn(TComponent* AOwner);
    static const ClassInfo& classInfo();

    // Every platform part draws controls without flicker on its own, so these only record what
    // the form asked for.
    bool GetDoubleBuffered() const { return doubleBuffered_; }
    void SetDoubleBuffered(bool value) { doubleBuffered_ = value; }
    bool GetParentDoubleBuffered() const { return parentDoubleBuffered_; }
    void SetParentDoubleBuffered(bool value) { parentDoubleBuffered_ = value; }
    Property<TBitBtn, bool, &TBitBtn::GetDoubleBuffered, &TBitBtn::SetDoubleBuffered> DoubleBuffered{this};
    Property<TBitBtn, bool, &TBitBtn::GetParentDoubleBuffered, &TBitBtn::SetParentDoubleBuffered>
        ParentDoubleBuffered{this};

private:
    bool doubleBuffered_ = false;
    bool parentDoubleBuffered_ = true;
};

}  // namespace ui
