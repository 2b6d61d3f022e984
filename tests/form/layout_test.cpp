/*
 * Compares the freshly shown form with its design: the window's title, size, buttons, colour and
 * font, then the controls' places, captions and looks. Nothing is clicked or typed, so the values
 * are those the form has once the fixture has shown it. The panel's and scroll box's colours are
 * read from grabbed images, which prove what is painted and not just what is set.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QListWidget>
#include <QStyle>

#include "form_fixture.h"
#include "ui/qt/conversions.h"
#include "ui/qt/window.h"

namespace {

TEST(Layout, WindowIsTheDesignedOne)
{
    FormFixture fixture;
    QWidget* window = fixture.window();
    EXPECT_EQ(window->windowTitle(), "Form1");
    EXPECT_EQ(window->size(), QSize(334, 374));
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(210, 214, 205));
    // QFontInfo tells the font really in use, so this fails if IPAPGothic is missing and another
    // is substituted.
    EXPECT_EQ(QFontInfo(window->font()).family(), "IPAPGothic");
    EXPECT_EQ(window->font().pixelSize(), 12);
}

TEST(Layout, ControlsStandAtTheirDesignedPlacesInTabOrder)
{
    FormFixture fixture;
    // x, y, width and height, in the order of controls(): Panel1 first, Chart1 last.
    const std::vector<QRect> designed{{33, 34, 161, 63}, {118, 6, 75, 25}, {35, 6, 75, 25},
                                      {34, 99, 158, 75}, {34, 178, 73, 41}, {33, 223, 251, 145}};
    const auto controls = fixture.controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        EXPECT_EQ(ui::widgetOf(*controls[i].second)->geometry(), designed[i]) << controls[i].first;
        EXPECT_EQ(controls[i].second->TabOrder, static_cast<int>(i)) << controls[i].first;
        // A widget's geometry is relative to its parent, so the places above are in the form's
        // coordinates only for its direct children.
        EXPECT_EQ(ui::widgetOf(*controls[i].second)->parentWidget(), fixture.window()) << controls[i].first;
    }
}

TEST(Layout, ControlsLookAsDesigned)
{
    FormFixture fixture;
    TForm1& form = *fixture.form;
    const QImage panel = ui::widgetOf(*form.Panel1)->grab().toImage();
    EXPECT_EQ(panel.pixelColor(10, panel.height() / 2), QColor(128, 128, 128));
    EXPECT_EQ(form.Panel1->Caption, std::string("Panel1"));
    EXPECT_EQ(form.Button1->Caption, std::string("Button1"));
    EXPECT_EQ(form.BitBtn1->Caption, std::string("BitBtn1"));
    const QImage scrollBox = ui::widgetOf(*form.ScrollBox1)->grab().toImage();
    EXPECT_EQ(scrollBox.pixelColor(scrollBox.rect().center()), QColor(255, 255, 255));
    const auto* list = static_cast<QListWidget*>(ui::widgetOf(*form.CheckListBox1));
    // Asserted, since item(row) gives null past the end and the loop would dereference it.
    ASSERT_EQ(list->count(), 3);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(list->item(row)->text(), QStringList({"AAA", "BBB", "CCC"})[row]);
        EXPECT_EQ(list->item(row)->checkState(), Qt::Unchecked);
        EXPECT_EQ(list->visualItemRect(list->item(row)).height(), 12);
    }
    EXPECT_LE(list->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, list), 12);  // boxes fit their rows
}

}  // namespace
