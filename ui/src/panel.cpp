#include "ui/panel.h"

#include <QFrame>
#include <QPainter>

#include "ui/accessibility.h"
#include "ui/control_widget.h"
#include "ui/property_kinds.h"
#include "ui/qt_conversions.h"

namespace ui {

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

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner, new PanelFrame(*this))
{
    frame_ = static_cast<PanelFrame*>(Widget());
    describeAccessibleAs(*frame_, QAccessible::Pane);
}

void TPanel::SetCaption(const std::string& value)
{
    caption_ = value;
    frame_->setCaption(QString::fromStdString(value));
    ShowAccessibleName();
}

void TPanel::SetParentBackground(bool value)
{
    parentBackground_ = value;
    ShowColor(qtColor(GetColor()));
}

void TPanel::ShowColor(const QColor& color)
{
    QPalette palette = frame_->palette();
    palette.setColor(QPalette::Window, color);
    frame_->setPalette(palette);
    frame_->setAutoFillBackground(!parentBackground_);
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
