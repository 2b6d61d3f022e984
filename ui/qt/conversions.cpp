#include "ui/qt/conversions.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>

#include "ui/qt/font_stand_ins.h"
#include "ui/plain_color.h"

namespace ui {
namespace {

// The whole top byte must be set, since isSystemColor compares against the full mask: 0xFF000005
// is system colour 5 and resolves to Base, while 0x80000005 is read as a plain red of 5.
constexpr std::uint32_t systemColorFlag = 0xFF000000u;

QPalette::ColorRole roleOfSystemColor(std::uint32_t index)
{
    switch (index) {
    case 5: return QPalette::Base;        // window background
    case 8: return QPalette::WindowText;  // window text
    case 15: return QPalette::Button;     // button face
    case 18: return QPalette::ButtonText;
    default: return QPalette::Window;
    }
}

bool isSystemColor(TColor color)
{
    return (static_cast<std::uint32_t>(color) & systemColorFlag) == systemColorFlag;
}

// A family with stand-ins is asked for by them alone, so that no lookup searches for it.
QStringList familiesFor(const std::string& name)
{
    registerFontStandIns();
    const QString family = QString::fromStdString(name);
    const QStringList standIns = QFont::substitutes(family);
    return standIns.isEmpty() ? QStringList{family} : standIns;
}

}  // namespace

QColor qtColor(TColor color)
{
    const auto bits = static_cast<std::uint32_t>(color);
    if (isSystemColor(color))
        return QApplication::palette().color(roleOfSystemColor(bits & 0xFFu));
    // Red is the lowest byte: 0x00563412 gives red 0x12, green 0x34 and blue 0x56.
    return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                  static_cast<int>((bits >> 16) & 0xFFu));
}

TColor plainColor(TColor color)
{
    // A system colour is fixed here to what the palette holds now; the result does not follow a
    // later palette change.
    const QColor shown = qtColor(color);
    return static_cast<TColor>(shown.red() | shown.green() << 8 | shown.blue() << 16);
}

std::optional<Qt::CursorShape> qtCursorShape(TCursor cursor)
{
    static const std::vector<std::pair<TCursor, Qt::CursorShape>> shapes{
        {crNone, Qt::BlankCursor},        {crArrow, Qt::ArrowCursor},         {crCross, Qt::CrossCursor},
        {crIBeam, Qt::IBeamCursor},       {crSizeNESW, Qt::SizeBDiagCursor}, {crSizeNS, Qt::SizeVerCursor},
        {crSizeNWSE, Qt::SizeFDiagCursor}, {crSizeWE, Qt::SizeHorCursor},    {crUpArrow, Qt::UpArrowCursor},
        {crHourGlass, Qt::WaitCursor},    {crNo, Qt::ForbiddenCursor},       {crHandPoint, Qt::PointingHandCursor},
        {crSizeAll, Qt::SizeAllCursor},
    };
    // The default has no row in the table, so it must return before the search, which ends in a
    // throw.
    if (cursor == crDefault)
        return std::nullopt;
    for (const auto& [value, shape] : shapes) {
        if (value == cursor)
            return shape;
    }
    throw std::invalid_argument("no pointer shape has the number " + std::to_string(cursor));
}

QFont qtFont(const TFont& font)
{
    QFont result;
    result.setFamilies(familiesFor(font.GetName()));
    // A negative height is the em size; a positive one includes the internal leading, which
    // these fonts make about a sixth of the cell.
    const int height = font.GetHeight();
    // Multiplying first keeps the integer division from giving 0: height 12 becomes 60 / 6 = 10,
    // and -12 becomes 12. Height 0 is raised to 1 because Qt rejects a pixel size that is not
    // positive.
    result.setPixelSize(std::max(1, height < 0 ? -height : height * 5 / 6));
    const TFontStyles style = font.GetStyle();
    result.setBold(style.contains(fsBold));
    result.setItalic(style.contains(fsItalic));
    result.setUnderline(style.contains(fsUnderline));
    result.setStrikeOut(style.contains(fsStrikeOut));
    return result;
}

}  // namespace ui
