// Run with QT_STYLE_OVERRIDE=Windows: the controls' frames are drawn over the style the user
// chose, not over the toolkit's default.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProxyStyle>
#include <QStyle>

namespace {

TEST(Style, FramesDrawnOverTheStyleTheUserChose)
{
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->baseStyle()->name().toLower(), qEnvironmentVariable("QT_STYLE_OVERRIDE").toLower());
}

}  // namespace
