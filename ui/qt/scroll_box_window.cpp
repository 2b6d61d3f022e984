/*
 * Gives a scroll box its window, a QScrollArea with a sunken frame that makeScrollBoxWindow hands
 * out as a plain ControlWindow.
 */
#include <QScrollArea>

#include "background.h"
#include "platform.h"
#include "ui/qt/accessibility.h"
#include "ui/qt/control_widget.h"
#include "ui/qt/conversions.h"
#include "ui/qt/window.h"

namespace ui {
namespace {

class ScrollBoxWindow final : public QtWindow<ControlWindow> {
public:
    explicit ScrollBoxWindow(TControl& scrollBox) : QtWindow(new ControlWidget<QScrollArea>(scrollBox))
    {
        auto* area = widgetAs<QScrollArea>();
        area->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        // Qt's accessibility bridge has no scroll-pane role; a pane is the nearest it offers.
        describeAccessibleAs(*area, QAccessible::Pane);
    }

    void paintBackground(TColor color) override
    {
        // A scroll area shows its contents on a viewport, which is a widget of its own, so the
        // colour goes into that widget's palette and not the area's.
        setPaletteBackground(*widgetAs<QScrollArea>()->viewport(), QPalette::Window, qtColor(color), true);
    }
};

}  // namespace

std::unique_ptr<ControlWindow> makeScrollBoxWindow(TControl& scrollBox, ControlWindow*)
{
    return std::make_unique<ScrollBoxWindow>(scrollBox);
}

}  // namespace ui
