/*
 * Shows the form and gives tests its controls, their places and ready-made mouse drags. The
 * constructor handles pending events after showing the form, so a test starts with a settled
 * window. Mouse input then goes through `input`, which is bound to that same window.
 */
#pragma once
// The program's real form, shown on the offscreen platform and fed with synthetic input.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QWidget>

#include "real_form.h"
#include "synthetic_input.h"
#include "ui/qt/window.h"

class FormFixture : public RealForm {
public:
    // RealForm is the base, so `form` exists before `input` is built from its window.
    FormFixture() : input(*ui::widgetOf(*form))
    {
        form->Show();
        QCoreApplication::processEvents();
    }

    // In tab order, which the tests' tables of expected positions rely on by index.
    std::vector<std::pair<std::string, ui::TControl*>> controls() const
    {
        return {{"Panel1", form->Panel1},         {"Button1", form->Button1},
                {"BitBtn1", form->BitBtn1},       {"ScrollBox1", form->ScrollBox1},
                {"CheckListBox1", form->CheckListBox1}, {"Chart1", form->Chart1}};
    }

    ui::TControl* control(const std::string& name) const
    {
        for (const auto& [controlName, control] : controls()) {
            if (controlName == name)
                return control;
        }
        // ADD_FAILURE lets the test run on, so callers must check for null.
        ADD_FAILURE() << "no control " << name;
        return nullptr;
    }

    std::vector<QPoint> places() const
    {
        std::vector<QPoint> result;
        for (const auto& [name, control] : controls())
            result.push_back(ui::widgetOf(*control)->pos());
        return result;
    }

    // The middle of a control, in the form's coordinates.
    QPoint middleOf(const ui::TControl& control) const
    {
        const QWidget* widget = ui::widgetOf(control);
        return widget->mapTo(window(), widget->rect().center());
    }

    // Drags with one button from one place of the form to another: press, move, release.
    void drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
    {
        // Queued before the press is sent, so a press that runs its own event loop finds them
        // waiting.
        input.postMouse(QEvent::MouseMove, to, Qt::NoButton, button);
        input.postMouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
        input.sendMouse(QEvent::MouseButtonPress, from, button, button);
        QCoreApplication::processEvents();
    }

    QWidget* window() const { return ui::widgetOf(*form); }

    SyntheticInput input;
};

// Qt sets WA_SetCursor in setCursor and clears it in unsetCursor, so a widget explicitly given an
// arrow does not count as default.
inline bool showsDefaultPointer(const ui::TControl& control)
{
    return !ui::widgetOf(control)->testAttribute(Qt::WA_SetCursor);
}

// Without the attribute, cursor() gives the parent's pointer, so the shape alone would not show
// that this control has its own.
inline bool showsSizeAllPointer(const ui::TControl& control)
{
    return ui::widgetOf(control)->testAttribute(Qt::WA_SetCursor) &&
           ui::widgetOf(control)->cursor().shape() == Qt::SizeAllCursor;
}
