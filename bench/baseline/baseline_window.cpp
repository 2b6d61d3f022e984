/*
 * Assembles a window from stock Qt widgets at fixed pixel places and makes each of them draggable.
 * The helpers create and style one control each; the constructor sets the window's colour and
 * font, then passes every control through place, which positions it and hands it to a shared
 * DragMover.
 */
#include "baseline_window.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>

#include "bar_chart_widget.h"
#include "drag_mover.h"

namespace {

constexpr QColor formColour{210, 214, 205};

void fill(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    // Which role paints the background depends on the widget's class, so both get the colour.
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QWidget* panel(QWidget* parent)
{
    auto* frame = new QLabel("Panel1", parent);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setAlignment(Qt::AlignCenter);
    fill(frame, QColor(128, 128, 128));
    return frame;
}

QWidget* scrollBox(QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    fill(area, Qt::white);
    // The viewport is a widget of its own covering the inside of the area, so it is filled
    // separately.
    fill(area->viewport(), Qt::white);
    return area;
}

QWidget* checkList(QWidget* parent)
{
    auto* list = new QListWidget(parent);
    for (const char* text : {"AAA", "BBB", "CCC"}) {
        auto* item = new QListWidgetItem(text, list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        // Three rows of 12 pixels take 36 of the 41 pixels the list is high.
        item->setSizeHint(QSize(0, 12));
    }
    return list;
}

}  // namespace

BaselineWindow::BaselineWindow()
{
    setWindowTitle("Form1");
    resize(334, 374);
    fill(this, formColour);
    QFont font("IPAPGothic");
    font.setPixelSize(12);
    setFont(font);

    // Being a child of the window, the mover is deleted with it.
    auto* mover = new DragMover(this);
    const auto place = [&](QWidget* control, QRect where) {
        control->setGeometry(where);
        // The mover looks up inner widgets at this moment, so a control has to be complete when it
        // is placed.
        mover->add(control);
    };
    place(panel(this), {33, 34, 161, 63});
    place(new QPushButton("Button1", this), {118, 6, 75, 25});
    place(new QPushButton("BitBtn1", this), {35, 6, 75, 25});
    place(scrollBox(this), {34, 99, 158, 75});
    place(checkList(this), {34, 178, 73, 41});
    place(new BarChartWidget(this), {33, 223, 251, 145});
}
