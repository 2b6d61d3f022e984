/*
 * Holds a font's settings and reports changes through a single callback, OnChange. The inline
 * setters all go through update, which stores a differing value and then runs the callback. The
 * Property members turn an assignment such as Font->Height = -13 into a call of the matching
 * setter. Each holds a pointer to its font and cannot be copied, so a TFont cannot be copied
 * either.
 */
#pragma once

#include <functional>
#include <string>

#include "ui/object.h"
#include "ui/property.h"
#include "ui/types.h"

namespace ui {

struct ClassInfo;

class TFont : public TPersistent {
public:
    static const ClassInfo& classInfo();

    TFontCharset GetCharset() const { return charset_; }
    void SetCharset(TFontCharset value) { update(charset_, value); }
    TColor GetColor() const { return color_; }
    void SetColor(TColor value) { update(color_, value); }
    // Negative: the em height in pixels; positive: the cell height, leading included. Either
    // way at most maxHeight; further out throws std::invalid_argument.
    static constexpr int maxHeight = 16384;
    int GetHeight() const { return height_; }
    void SetHeight(int value);
    const std::string& GetName() const { return name_; }
    void SetName(const std::string& value) { update(name_, value); }
    // Points at the design density of 96 pixels an inch.
    int GetSize() const;
    void SetSize(int points);
    TFontStyles GetStyle() const { return style_; }
    void SetStyle(TFontStyles value) { update(style_, value); }

    Property<TFont, TFontCharset, &TFont::GetCharset, &TFont::SetCharset> Charset{this};
    Property<TFont, TColor, &TFont::GetColor, &TFont::SetColor> Color{this};
    Property<TFont, int, &TFont::GetHeight, &TFont::SetHeight> Height{this};
    Property<TFont, std::string, &TFont::GetName, &TFont::SetName> Name{this};
    Property<TFont, int, &TFont::GetSize, &TFont::SetSize> Size{this};
    Property<TFont, TFontStyles, &TFont::GetStyle, &TFont::SetStyle> Style{this};

    void Assign(const TFont& other);
    std::function<void()> OnChange;

private:
    template <class T>
    void update(T& field, const T& value)
    {
        // Setting the value already held ends here, so a callback that sets it again does not
        // recurse.
        if (field == value)
            return;
        field = value;
        // The field is stored first, so the callback reads the new value. Calling an empty
        // std::function would throw, hence the test.
        if (OnChange)
            OnChange();
    }

    TFontCharset charset_ = DEFAULT_CHARSET;
    TColor color_ = clWindowText;
    int height_ = -11;
    std::string name_ = "Tahoma";
    TFontStyles style_;
};

}  // namespace ui
