/*
 * Turns the toolkit's text, colours, cursors and fonts into the values Win32 calls take. Only the
 * font conversion keeps changing state: a static map that gives requests with equal attributes and
 * density the same handle. Callers borrow fonts and cursors and must not delete them. System
 * colours are looked up at each call, so a result kept by a caller does not follow a later change
 * of the system's colours.
 */
#include "ui/win32/conversions.h"

#include <cwchar>
#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "ui/plain_color.h"

namespace ui {
namespace {

constexpr std::uint32_t systemColorFlag = 0xFF000000u;

}  // namespace

std::wstring wideText(std::string_view utf8)
{
    // MultiByteToWideChar fails on a zero length, so empty text is answered first.
    if (utf8.empty())
        return {};
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
    return wide;
}

// A control's caption and its name are often one text, set twice; reading a window's text costs
// nothing, setting it a round trip to the system.
void setWindowText(HWND window, std::string_view utf8)
{
    if (window == nullptr)
        return;
    const std::wstring text = wideText(utf8);
    // One character more than the text has room for, so that a longer text shown never matches.
    std::wstring shown(text.size() + 2, L'\0');
    // For "OK" the buffer holds four characters, so a window showing "OKAY" yields "OKA": length
    // 3, not 2, and the text is set.
    const int length = GetWindowTextW(window, shown.data(), static_cast<int>(shown.size()));
    if (length != static_cast<int>(text.size()) || shown.compare(0, text.size(), text) != 0)
        SetWindowTextW(window, text.c_str());
}

COLORREF colorRef(TColor color)
{
    const auto bits = static_cast<std::uint32_t>(color);
    // With the whole top byte set, the low byte is a system colour index: 0xFF000005 asks for
    // GetSysColor(5). Otherwise the top byte is dropped, so 0x020000FF gives 0x0000FF.
    if ((bits & systemColorFlag) == systemColorFlag)
        return GetSysColor(static_cast<int>(bits & 0xFFu));
    return bits & 0xFFFFFFu;
}

TColor plainColor(TColor color)
{
    return static_cast<TColor>(colorRef(color));
}

HCURSOR cursorHandle(TCursor cursor)
{
    static const std::pair<TCursor, LPCWSTR> shapes[]{
        {crArrow, IDC_ARROW},       {crCross, IDC_CROSS},     {crIBeam, IDC_IBEAM},     {crSizeNESW, IDC_SIZENESW},
        {crSizeNS, IDC_SIZENS},     {crSizeNWSE, IDC_SIZENWSE}, {crSizeWE, IDC_SIZEWE}, {crUpArrow, IDC_UPARROW},
        {crHourGlass, IDC_WAIT},    {crNo, IDC_NO},           {crHandPoint, IDC_HAND},  {crSizeAll, IDC_SIZEALL},
    };
    // Both give null, so a caller that must tell them apart has to look at the cursor number
    // itself.
    if (cursor == crDefault || cursor == crNone)
        return nullptr;
    for (const auto& [value, shape] : shapes) {
        if (value == cursor)
            return LoadCursorW(nullptr, shape);
    }
    throw std::invalid_argument("no pointer shape has the number " + std::to_string(cursor));
}

HFONT fontHandle(const TFont& font, UINT dpi)
{
    using Key = std::tuple<std::string, int, TFontCharset, unsigned, UINT>;
    static std::map<Key, HFONT> fonts;
    const TFontStyles style = font.GetStyle();
    const unsigned styleBits = (style.contains(fsBold) ? 1u : 0u) | (style.contains(fsItalic) ? 2u : 0u) |
                               (style.contains(fsUnderline) ? 4u : 0u) | (style.contains(fsStrikeOut) ? 8u : 0u);
    const Key key{font.GetName(), font.GetHeight(), font.GetCharset(), styleBits, dpi};
    if (const auto found = fonts.find(key); found != fonts.end())
        return found->second;
    LOGFONTW description{};
    // A height of -12 at 144 dots an inch becomes -12 * 144 / 96 = -18. The sign survives, since
    // GDI reads a negative height as character height and a positive one as cell height.
    description.lfHeight = MulDiv(font.GetHeight(), static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
    description.lfWeight = style.contains(fsBold) ? FW_BOLD : FW_NORMAL;
    description.lfItalic = style.contains(fsItalic);
    description.lfUnderline = style.contains(fsUnderline);
    description.lfStrikeOut = style.contains(fsStrikeOut);
    description.lfCharSet = font.GetCharset();
    description.lfQuality = DEFAULT_QUALITY;
    const std::wstring face = wideText(font.GetName());
    // A longer name is cut to fit; the zeroed description keeps the last place as terminator.
    std::wcsncpy(description.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    HFONT handle = CreateFontIndirectW(&description);
    fonts.emplace(key, handle);
    return handle;
}

}  // namespace ui
