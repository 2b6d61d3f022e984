/*
 * Implements the panel's window as a QFrame that draws its caption centred inside a thin raised
 * border. QtPanelWindow owns the frame and passes captions and colours on to it; a colour arrives
 * through the base class's setBackground, which calls paintBackground here, and is applied again
 * whenever the frame reports that it has been styled.
 */
#include <QFrame>
#include <QPainter>

#include "background.h"
#include "platform.h"
#include "ui/qt/accessibility.h"
#include "ui/qt/control_widget.h"
#include "ui/qt/conversions.h"
#include "ui/qt/window.h"

namespace ui {
namespace {

// Keeps a reference to the control through ControlWidget, so the control must outlive the widget.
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
        // Only schedules a repaint; the new text appears when paintEvent next runs.
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The frame goes first and the text over it; contentsRect leaves out the border, so the
        // caption is centred within it.
        QFrame::paintEvent(event);
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
    }

private:
    QString caption_;
};

class QtPanelWindow final : public QtWindow<PanelWindow> {
public:
    explicit QtPanelWindow(TControl& panel) : QtWindow(new PanelFrame(panel))
    {
        describeAccessibleAs(*widgetAs<PanelFrame>(), QAccessible::Pane);
    }

    void setCaption(const std::string& caption) override
    {
        if (auto* frame = widgetAs<PanelFrame>())
            frame->setCaption(QString::fromStdString(caption));
    }

    // Takes effect when paintBackground next runs, not at once.
    void setParentBackground(bool shown) override { parentBackground_ = shown; }

    void paintBackground(TColor color) override
    {
        // No null check is needed: setBackground calls this only while the widget exists.
        setPaletteBackground(*widgetAs<PanelFrame>(), QPalette::Window, qtColor(color), !parentBackground_);
    }

private:
    bool parentBackground_ = true;
};

}  // namespace

std::unique_ptr<PanelWindow> makePanelWindow(TControl& panel, ControlWindow*)
{
    return std::make_unique<QtPanelWindow>(panel);
}

}  // namespace ui
