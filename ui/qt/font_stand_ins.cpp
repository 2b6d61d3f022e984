/*
 * Maps Japanese font families to installed free fonts and reports the families left without one.
 * One table drives both jobs: registerFontStandIns lists the installed families once, enters those
 * found as Qt substitutions, then passes the same listing to missingFontsNotice as a predicate.
 * The notice function itself asks Qt nothing about fonts, so it works with whatever predicate the
 * caller gives.
 */
#include "ui/qt/font_stand_ins.h"

#include <cstdio>
#include <vector>

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace ui {
namespace {

struct StandIn {
    QString family;
    const char* package;  // the Debian package that brings it
};

struct JapaneseFamily {
    // Each name gets its own substitution entry, so a form may use either.
    std::vector<QString> names;  // as forms write it, and its Latin name
    // In order of preference: registration keeps this order, and Qt tries substitutes from the
    // first on.
    std::vector<StandIn> standIns;
};

// The Japanese font families forms name, and the metric-compatible free fonts that stand in for them.
const std::vector<JapaneseFamily>& japaneseFamilies()
{
    static const std::vector<JapaneseFamily> families{
        {{"ＭＳ Ｐゴシック", "MS PGothic"},
         {{"IPAPGothic", "fonts-ipafont-gothic"}, {"Noto Sans CJK JP", "fonts-noto-cjk"}}},
        {{"ＭＳ ゴシック", "MS Gothic"},
         {{"IPAGothic", "fonts-ipafont-gothic"}, {"Noto Sans Mono CJK JP", "fonts-noto-cjk"}}},
        {{"ＭＳ Ｐ明朝", "MS PMincho"},
         {{"IPAPMincho", "fonts-ipafont-mincho"}, {"Noto Serif CJK JP", "fonts-noto-cjk"}}},
        {{"ＭＳ 明朝", "MS Mincho"},
         {{"IPAMincho", "fonts-ipafont-mincho"}, {"Noto Serif CJK JP", "fonts-noto-cjk"}}},
    };
    return families;
}

// Keeps first-seen order, so a font or package shared by several families is named once in the
// notice.
void addOnce(QStringList& list, const QString& item)
{
    if (!list.contains(item))
        list.append(item);
}

}  // namespace

std::optional<std::string> missingFontsNotice(const std::function<bool(const QString& family)>& installed)
{
    QStringList missing;
    QStringList packages;
    for (const JapaneseFamily& family : japaneseFamilies()) {
        bool covered = false;
        for (const StandIn& standIn : family.standIns)
            covered = covered || installed(standIn.family);
        if (covered)
            continue;
        for (const StandIn& standIn : family.standIns) {
            addOnce(missing, standIn.family);
            addOnce(packages, QString::fromLatin1(standIn.package));
        }
    }
    if (missing.isEmpty())
        return std::nullopt;
    return ("Japanese text shows as boxes: the fonts " + missing.join(", ") +
            " are not installed; install them with: sudo apt install " + packages.join(' '))
        .toStdString();
}

void registerFontStandIns()
{
    // The initializer of a function's static runs once, even with several threads, so later calls
    // cost next to nothing. Fonts installed while the program runs are not picked up. The
    // application object must exist by the first call, as QFontDatabase needs it.
    static const bool registered = [] {
        // One listing of the installed families; asking for each name would resolve it first.
        const QStringList installed = QFontDatabase::families();
        const auto isInstalled = [&](const QString& family) { return installed.contains(family); };
        for (const JapaneseFamily& family : japaneseFamilies()) {
            QStringList present;
            for (const StandIn& standIn : family.standIns) {
                if (isInstalled(standIn.family))
                    present.append(standIn.family);
            }
            // An empty present adds no substitute, which leaves familiesFor to fall back on the
            // name itself.
            for (const QString& name : family.names)
                QFont::insertSubstitutions(name, present);
        }
        if (const auto notice = missingFontsNotice(isInstalled))
            std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()), notice->c_str());
        return true;
    }();
    (void)registered;
}

}  // namespace ui
