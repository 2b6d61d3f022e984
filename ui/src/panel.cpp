#include "ui/panel.h"

#include <QFrame>
#include <QPainter>

#include "background.h"
#include "ui/accessibility.h"
#include "ui/control_widget.h"
#include "ui/property_kinds.h"

namespace ui {
namespace {

class PanelFrame final : public ControlWidget<QFrame> {
public:
    explicit PanelFrame(TControl& control) : ControlWidget<QFrame>(control)
    {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
    }

    void setCaption(const QString& caption)
    {
        caption_ = caption;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QFrame::paintEvent(event);
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
    }

private:
    QString caption_;
};

}  // namespace

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner, new PanelFrame(*this))
{
    describeAccessibleAs(*Widget(), QAccessible::Pane);
}

void TPanel::SetCaption(const std::string& value)
{
    caption_ = value;
    widgetAs<PanelFrame>()->setCaption(QString::fromStdString(value));
    ShowAccessibleName();
}

void TPanel::SetParentBackground(bool value)
{
    parentBackground_ = value;
    RefreshColor();
}

void TPanel::ShowColor(const QColor& color)
{
    showBackground(*widgetAs<PanelFrame>(), QPalette::Window, color, !parentBackground_);
}

const ClassInfo& TPanel::classInfo()
{
    static const ClassInfo info{"TPanel", &TWinControl::classInfo(), creatorOf<TPanel>(), {
        stringProperty<TPanel>("Caption", [](TPanel& c, const std::string& v) { c.Caption = v; }),
        boolProperty<TPanel>("ParentBackground", [](TPanel& c, bool v) { c.ParentBackground = v; }),
    }};
    return info;
}

}  // namespace ui
