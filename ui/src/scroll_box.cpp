#include "ui/scroll_box.h"

#include <QScrollArea>

#include "background.h"
#include "ui/accessibility.h"
#include "ui/control_widget.h"
#include "ui/class_info.h"

namespace ui {

TScrollBox::TScrollBox(TComponent* AOwner) : TWinControl(AOwner, new ControlWidget<QScrollArea>(*this))
{
    widgetAs<QScrollArea>()->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // Qt's accessibility bridge has no scroll-pane role; a pane is the nearest it offers.
    describeAccessibleAs(*Widget(), QAccessible::Pane);
}

void TScrollBox::ShowColor(const QColor& color)
{
    showBackground(*widgetAs<QScrollArea>()->viewport(), QPalette::Window, color, true);
}

const ClassInfo& TScrollBox::classInfo()
{
    static const ClassInfo info{"TScrollBox", &TWinControl::classInfo(), creatorOf<TScrollBox>(), {}};
    return info;
}

}  // namespace ui
