// Run under each style a user may choose (QT_STYLE_OVERRIDE, a platform theme): the colours the
// form description gives win over the style's, and the list's check boxes show against the
// list, as read from the painted form. LIST_BACKGROUND (dark or light) says which the style gives
// the list, so that a dark style that quietly failed to load cannot pass as one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QImage>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>

#include "form_fixture.h"
#include "ui/qt/window.h"

namespace {

// Relative luminance and contrast ratio as accessibility guidelines define them; boundaries of
// controls want at least 3 to 1 against what is next to them, text 4.5 to 1.
double luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor& one, const QColor& other)
{
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

class StyleColours : public testing::Test {
protected:
    void SetUp() override { image = fixture.window()->grab().toImage(); }

    QColor at(const ui::TControl& control, QPoint inside) const
    {
        return image.pixelColor(ui::widgetOf(control)->mapTo(fixture.window(), inside));
    }

    // Where the style puts the check box of the list's row, in the list viewport's coordinates.
    QRect checkBoxOf(QListWidget& list, int row) const
    {
        QStyleOptionViewItem option;
        option.initFrom(&list);
        option.rect = list.visualItemRect(list.item(row));
        option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        option.text = list.item(row)->text();
        return list.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &list);
    }

    FormFixture fixture;
    QImage image;
};

TEST_F(StyleColours, TheDescriptionsColoursWin)
{
    EXPECT_EQ(image.pixelColor(20, 20), QColor(210, 214, 205)) << "the form";
    EXPECT_EQ(at(*fixture.form->Panel1, {12, 12}), QColor(128, 128, 128)) << "Panel1";
    const QWidget* scrollBox = ui::widgetOf(*fixture.form->ScrollBox1);
    EXPECT_EQ(at(*fixture.form->ScrollBox1, scrollBox->rect().center()), QColor(Qt::white)) << "ScrollBox1";
}

// The caption's most strongly inked pixel has the text's colour, whatever the font smooths.
TEST_F(StyleColours, Panel1sCaptionReadsOnItsGrey)
{
    const ui::TControl& panel = *fixture.form->Panel1;
    const QColor grey = at(panel, {12, 12});
    const QRect inside = ui::widgetOf(panel)->contentsRect().adjusted(2, 2, -2, -2);
    double strongest = 1;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            strongest = std::max(strongest, contrast(at(panel, {x, y}), grey));
    }
    EXPECT_GE(strongest, 4.5) << "the caption against " << grey.name().toStdString();
}

TEST_F(StyleColours, CheckBoxesShowAgainstTheList)
{
    auto& list = *static_cast<QListWidget*>(ui::widgetOf(*fixture.form->CheckListBox1));
    QWidget* viewport = list.viewport();
    const QColor background = image.pixelColor(viewport->mapTo(fixture.window(), QPoint(viewport->width() - 3, 2)));
    const bool dark = luminance(background) < 0.2;
    EXPECT_EQ(dark ? "dark" : "light", qEnvironmentVariable("LIST_BACKGROUND", "light"));
    for (int row = 0; row < list.count(); ++row) {
        const QRect box = checkBoxOf(list, row).translated(viewport->mapTo(fixture.window(), QPoint(0, 0)));
        ASSERT_FALSE(box.isEmpty());
        double strongest = 1;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x)
                strongest = std::max(strongest, contrast(image.pixelColor(x, y), background));
        }
        EXPECT_GE(strongest, 3.0) << "the box of row " << row << " against " << background.name().toStdString();
    }
}

}  // namespace
