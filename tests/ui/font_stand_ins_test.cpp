/*
 * Checks which Japanese fonts are reported as missing and which ones a form's font resolves to.
 * The notice cases pass missingFontsNotice a lookup over each row's own list, so they come out the
 * same whatever the machine has installed. The last test asks Qt's real font database through
 * qtFont and therefore needs IPAPMincho to be present.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <QFont>
#include <QFontInfo>

#include "ui/qt/font_stand_ins.h"
#include "ui/qt/conversions.h"

namespace {

struct Installed {
    const char* what;
    QStringList families;
    // An empty list ends the test early, so notNamed counts only in rows that name something here.
    std::vector<std::string> named;      // in the notice; empty: no notice
    std::vector<std::string> notNamed;
};

class MissingFontsNotice : public testing::TestWithParam<Installed> {};

TEST_P(MissingFontsNotice, NamesTheFontsAndPackagesOfEachFamilyWithoutAStandIn)
{
    const Installed& row = GetParam();
    const auto notice = ui::missingFontsNotice([&](const QString& family) { return row.families.contains(family); });
    if (row.named.empty()) {
        EXPECT_EQ(notice, std::nullopt);
        return;
    }
    // The lines below dereference the notice, so the test must stop here if there is none.
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->find('\n'), std::string::npos);
    for (const std::string& text : row.named)
        EXPECT_NE(notice->find(text), std::string::npos) << text << " missing from: " << *notice;
    for (const std::string& text : row.notNamed)
        EXPECT_EQ(notice->find(text), std::string::npos) << text << " in: " << *notice;
    // Each package once, though it brings several of the fonts.
    const std::string noto = "fonts-noto-cjk";
    // The first and last finds meet only when the name occurs once; with no occurrence both are
    // npos and also agree.
    EXPECT_EQ(notice->find(noto), notice->rfind(noto));
}

// Either set of fonts alone gives no notice. With only the gothic pair, the notice asks for the
// mincho fonts and leaves out the gothic package.
INSTANTIATE_TEST_SUITE_P(
    Fonts, MissingFontsNotice,
    testing::Values(
        Installed{"all", {"IPAPGothic", "IPAGothic", "IPAPMincho", "IPAMincho", "Noto Sans CJK JP"}, {}, {}},
        Installed{"only IPA", {"IPAPGothic", "IPAGothic", "IPAPMincho", "IPAMincho"}, {}, {}},
        Installed{"only Noto",
                  {"Noto Sans CJK JP", "Noto Sans Mono CJK JP", "Noto Serif CJK JP"}, {}, {}},
        Installed{"none",
                  {"DejaVu Sans"},
                  {"IPAPGothic", "IPAGothic", "IPAPMincho", "IPAMincho", "Noto Sans CJK JP", "Noto Serif CJK JP",
                   "fonts-ipafont-gothic", "fonts-ipafont-mincho", "fonts-noto-cjk", "sudo apt install"},
                  {}},
        Installed{"gothic only",
                  {"IPAPGothic", "IPAGothic"},
                  {"IPAPMincho", "IPAMincho", "fonts-ipafont-mincho", "fonts-noto-cjk"},
                  {"IPAPGothic", "fonts-ipafont-gothic"}}),
    [](const auto& info) {
        // GoogleTest allows no spaces in a case name, so "only IPA" becomes only_IPA.
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// The installed fonts of this machine: the form's names resolve to their stand-ins alone.
TEST(FontStandIns, AFormsJapaneseFamilyIsAskedForByItsInstalledStandInsOnly)
{
    ui::TFont font;
    font.Name = "ＭＳ Ｐ明朝";
    const QFont qt = ui::qtFont(font);
    // Qt keeps substitutions in lower case and matches families regardless of case.
    EXPECT_FALSE(qt.families().contains("ＭＳ Ｐ明朝", Qt::CaseInsensitive));
    EXPECT_EQ(qt.families().value(0).compare("IPAPMincho", Qt::CaseInsensitive), 0) << qt.families().join(", ").toStdString();
    EXPECT_EQ(QFontInfo(qt).family(), "IPAPMincho");
    font.Name = "DejaVu Sans";
    EXPECT_EQ(ui::qtFont(font).families(), QStringList{"DejaVu Sans"});
}

}  // namespace
