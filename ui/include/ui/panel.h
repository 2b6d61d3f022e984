#pragma once

#include <string>

#include "ui/control.h"

namespace ui {

// A raised panel with a centred caption.
class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* AOwner);
    static const ClassInfo& classInfo();

    const std::string& GetCaption() const { return caption_; }
    void SetCaption(const std::string& value);
    // True: the parent's background shows through; False: the panel paints its own Color.
    bool GetParentBackground() const { return parentBackground_; }
    void SetParentBackground(bool value);

    Property<TPanel, std::string, &TPanel::GetCaption, &TPanel::SetCaption> Caption{this};
    Property<TPanel, bool, &TPanel::GetParentBackground, &TPanel::SetParentBackground> ParentBackground{this};

protected:
    std::string CaptionText() const override { return caption_; }
    // The caption lies on the panel's own colour, or on its parent's where that shows through.
    std::optional<TColor> TextBackground() const override;

private:
    std::string caption_;
    bool parentBackground_ = true;
};

}  // namespace ui
