/*
 * Pairs the spellings of colours, cursors, charsets, font styles, border icons and positions with
 * their constants, one table for each type. A table is built on the first call of its function,
 * and later calls return a reference to that same object, so callers share it.
 */
#include "ui/name_tables.h"

namespace ui {

const NameTable<TColor>& colorNames()
{
    // The language runs this initialisation once, even if several threads make the first call
    // together.
    static const NameTable<TColor> names{
        {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen}, {"clOlive", clOlive},
        {"clNavy", clNavy}, {"clPurple", clPurple}, {"clTeal", clTeal}, {"clGray", clGray},
        {"clSilver", clSilver}, {"clRed", clRed}, {"clLime", clLime}, {"clYellow", clYellow},
        {"clBlue", clBlue}, {"clFuchsia", clFuchsia}, {"clAqua", clAqua}, {"clWhite", clWhite},
        {"clNone", clNone}, {"clWindow", clWindow}, {"clWindowText", clWindowText},
        {"clBtnFace", clBtnFace}, {"clBtnText", clBtnText},
    };
    // The table is static, so the reference stays good after the return, until statics are
    // destroyed at exit.
    return names;
}

const NameTable<TCursor>& cursorNames()
{
    static const NameTable<TCursor> names{
        {"crDefault", crDefault}, {"crNone", crNone}, {"crArrow", crArrow}, {"crCross", crCross},
        {"crIBeam", crIBeam}, {"crSizeNESW", crSizeNESW}, {"crSizeNS", crSizeNS},
        {"crSizeNWSE", crSizeNWSE}, {"crSizeWE", crSizeWE}, {"crUpArrow", crUpArrow},
        {"crHourGlass", crHourGlass}, {"crNo", crNo}, {"crHandPoint", crHandPoint},
        {"crSizeAll", crSizeAll},
    };
    return names;
}

const NameTable<TFontCharset>& charsetNames()
{
    // A charset other than these three has no name here, even if TFontCharset can hold its value.
    static const NameTable<TFontCharset> names{
        {"ANSI_CHARSET", ANSI_CHARSET}, {"DEFAULT_CHARSET", DEFAULT_CHARSET}, {"SHIFTJIS_CHARSET", SHIFTJIS_CHARSET},
    };
    return names;
}

const NameTable<TFontStyle>& fontStyleNames()
{
    // Each entry is a single style; a combination such as bold italic takes two names, not an
    // entry of its own.
    static const NameTable<TFontStyle> names{
        {"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut},
    };
    return names;
}

const NameTable<TBorderIcon>& borderIconNames()
{
    static const NameTable<TBorderIcon> names{
        {"biSystemMenu", biSystemMenu}, {"biMinimize", biMinimize}, {"biMaximize", biMaximize}, {"biHelp", biHelp},
    };
    return names;
}

const NameTable<TPosition>& positionNames()
{
    static const NameTable<TPosition> names{
        {"poDesigned", poDesigned}, {"poDefault", poDefault}, {"poScreenCenter", poScreenCenter},
        {"poMainFormCenter", poMainFormCenter},
    };
    return names;
}

}  // namespace ui
