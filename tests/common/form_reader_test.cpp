#include <gtest/gtest.h>

#include "fake_platform.h"
#include "test_form.h"

using namespace ui;

namespace {

constexpr std::string_view goodDescription = R"(object Form1: TTestForm
  // every kind of value the format has
  Caption = 'It''s'
  ClientWidth = 200
  ClientHeight = $64
  Color = 13489874
  Font.Height = -12
  Font.Name = 'ＭＳ Ｐゴシック'
  Font.Style = [fsBold, fsItalic]
  BorderIcons = [biSystemMenu]
  HorzScrollBar.Visible = False
  OnCreate = FormCreate
  object Panel1: TPanel
    Left = -5
    Top = 7
    Width = 50
    Height = 20
    Caption = 'A'#66'C'#12354
    Color = clGray
    ParentBackground = False
    OnMouseDown = PanelMouseDown
  end
  object List1: TCheckListBox
    Left = 1
    Items.Strings = (
      'AAA'
      'B''B')
  end
end
)";

TEST(FormReader, BuildsTheComponentsWithEverySetting)
{
    TComponent owner(nullptr);
    auto* form = new TTestForm(&owner, goodDescription);
    form->AfterConstruction();

    EXPECT_EQ(form->Caption, std::string("It's"));
    EXPECT_EQ(form->ClientWidth, 200);
    EXPECT_EQ(form->ClientHeight, 100);
    EXPECT_EQ(form->Color, 13489874);
    EXPECT_EQ(form->Font->Name, std::string("ＭＳ Ｐゴシック"));
    EXPECT_EQ(form->Font->Style, (TFontStyles{fsBold, fsItalic}));
    EXPECT_EQ(form->BorderIcons, TBorderIcons{biSystemMenu});
    EXPECT_EQ(form->creations, 1);

    ASSERT_NE(form->Panel1, nullptr);
    EXPECT_EQ(form->Panel1->GetParent(), form);
    EXPECT_EQ(fakeWindowOf(*form->Panel1).place, (WindowBounds{-5, 7, 50, 20}));
    EXPECT_EQ(fakeWindowOf(*form->Panel1).parent, &fakeWindowOf(*form));
    EXPECT_EQ(form->Panel1->Caption, std::string("ABCあ"));
    EXPECT_EQ(form->Panel1->Color, clGray);
    EXPECT_EQ(form->Panel1->Font->Height, -12);  // taken over from the form
    ASSERT_TRUE(form->Panel1->OnMouseDown);
    form->Panel1->OnMouseDown(form->Panel1, mbLeft, {}, 0, 0);
    EXPECT_EQ(form->presses, 1);

    ASSERT_NE(form->List1, nullptr);
    EXPECT_EQ(form->List1->Items->Lines(), (std::vector<std::string>{"AAA", "B'B"}));
    EXPECT_EQ(fakeWindowOf(*form->List1).items, (std::vector<std::string>{"AAA", "B'B"}));
    EXPECT_EQ(form->ComponentCount(), 2);
}

std::string formWith(const std::string& body)
{
    return "object Form1: TTestForm\n" + body + "end\n";
}

// depth objects inside one another, each on its own line, inside the form.
std::string nested(int depth)
{
    std::string body;
    for (int level = 0; level < depth; ++level)
        body += "object P" + std::to_string(level) + ": TPanel\n";
    for (int level = 0; level < depth; ++level)
        body += "end\n";
    return formWith(body);
}

TEST(FormReader, ReadsObjectsNestedAsDeepAsTheBound)
{
    TComponent owner(nullptr);
    auto* form = new TTestForm(&owner, nested(99));
    EXPECT_EQ(form->ComponentCount(), 99);
}

TEST(FormReader, SkipsALeadingByteOrderMark)
{
    TComponent owner(nullptr);
    auto* form = new TTestForm(&owner, "\xEF\xBB\xBF" + formWith("  object Panel1: TPanel\n  end\n"));
    EXPECT_NE(form->Panel1, nullptr);
}

struct BadDescription {
    const char* what;
    std::string text;
    int line;
    int column;
    const char* message;
};

std::string panelWith(const std::string& line)
{
    return formWith("  object Panel1: TPanel\n    " + line + "\n  end\n");
}

std::string listWith(const std::string& line)
{
    return formWith("  object List1: TCheckListBox\n    " + line + "\n  end\n");
}

class FormReaderErrors : public testing::TestWithParam<BadDescription> {};

TEST_P(FormReaderErrors, NameTheLineTheColumnAndWhatWasExpectedAndBuildNothing)
{
    const BadDescription& bad = GetParam();
    TComponent owner(nullptr);
    const int windowsBefore = liveFakeWindows();
    try {
        new TTestForm(&owner, bad.text);
        FAIL() << "read without an error";
    } catch (const FormDescriptionError& error) {
        EXPECT_EQ(error.line(), bad.line) << error.what();
        EXPECT_EQ(error.column(), bad.column) << error.what();
        EXPECT_NE(std::string(error.what()).find(bad.message), std::string::npos) << error.what();
        EXPECT_EQ(std::string(error.what()).rfind("line " + std::to_string(bad.line) + ", column ", 0), 0u);
    }
    EXPECT_EQ(owner.ComponentCount(), 0);
    EXPECT_EQ(liveFakeWindows(), windowsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormReaderErrors,
    testing::Values(
        BadDescription{"empty", "", 1, 1, "expected 'object', found the end of the description"},
        BadDescription{"unknown class", formWith("  object X1: TNothing\n  end\n"), 2, 14, "unknown class 'TNothing'"},
        BadDescription{"wrong form class", "object Form1: TOther\nend\n", 1, 15, "expected the form's class TTestForm"},
        BadDescription{"field of another class", formWith("  object Panel1: TButton\n  end\n"), 2, 18,
                       "expected the class TPanel of the field 'Panel1'"},
        BadDescription{"two components of one name",
                       formWith("  object X: TPanel\n  end\n  object X: TButton\n  end\n"), 4, 10,
                       "a second component named 'X'"},
        BadDescription{"unknown property", panelWith("Colour = 5"), 3, 5, "TPanel has no property 'Colour'"},
        BadDescription{"unknown nested property", panelWith("Font.Colour = 5"), 3, 10, "TFont has no property 'Colour'"},
        BadDescription{"path through a value", panelWith("Left.X = 5"), 3, 10, "'Left' of TPanel is not an object"},
        BadDescription{"object set as a value", panelWith("Font = 5"), 3, 5, "'Font' of TPanel is an object"},
        BadDescription{"unknown handler", panelWith("OnMouseDown = Nowhere"), 3, 19,
                       "TTestForm has no handler named 'Nowhere'"},
        BadDescription{"handler of another kind", panelWith("OnMouseDown = FormCreate"), 3, 19,
                       "takes other arguments"},
        BadDescription{"string for a number", panelWith("Left = 'ten'"), 3, 12,
                       "expected a whole number, found the string 'ten'"},
        BadDescription{"number out of range", panelWith("Left = 99999999999"), 3, 12, "expected a whole number"},
        BadDescription{"number beyond 64 bits", panelWith("Left = 99999999999999999999"), 3, 12, "too large"},
        BadDescription{"fraction beyond a double", panelWith("Left = 1.5e400"), 3, 12, "1.5e400 is out of the range"},
        BadDescription{"fraction too close to 0", panelWith("Left = 1.5e-400"), 3, 12, "1.5e-400 is out of the range"},
        // The bounds are the platform's, here the fake's.
        BadDescription{"edge beyond a window's reach", panelWith("Top = 2147483647"), 3, 11,
                       "the top edge 2147483647 is outside -100000 to 100000"},
        BadDescription{"negative width", panelWith("Width = -1"), 3, 13, "the width -1 is outside 0 to 100000"},
        BadDescription{"client size beyond a window's", formWith("  ClientHeight = 100001\n"), 2, 18,
                       "the client height 100001 is outside 0 to 100000"},
        BadDescription{"font height INT_MIN", formWith("  Font.Height = -2147483648\n"), 2, 17,
                       "the font height -2147483648 is outside -16384 to 16384"},
        BadDescription{"font height INT_MAX", panelWith("Font.Height = 2147483647"), 3, 19,
                       "the font height 2147483647 is outside -16384 to 16384"},
        BadDescription{"font height 5e8", panelWith("Font.Height = 500000000"), 3, 19, "outside -16384 to 16384"},
        BadDescription{"font size INT_MIN", panelWith("Font.Size = -2147483648"), 3, 17,
                       "the font size -2147483648 is outside -12288 to 12288"},
        BadDescription{"item height INT_MIN", listWith("ItemHeight = -2147483648"), 3, 18,
                       "the item height -2147483648 is outside 1 to 255"},
        BadDescription{"item height 0", listWith("ItemHeight = 0"), 3, 18, "the item height 0 is outside 1 to 255"},
        BadDescription{"item height 256", listWith("ItemHeight = 256"), 3, 18, "outside 1 to 255"},
        BadDescription{"bad number", panelWith("Left = 12ab"), 3, 12, "bad number '12ab'"},
        BadDescription{"bad hexadecimal", panelWith("Left = $"), 3, 12, "bad number '$'"},
        BadDescription{"bad exponent", panelWith("Left = 1e"), 3, 12, "expected digits of the exponent"},
        BadDescription{"sign without number", panelWith("Left = -x"), 3, 13, "expected a number after the sign"},
        BadDescription{"unterminated string", panelWith("Caption = 'abc"), 3, 15, "unterminated string"},
        BadDescription{"bad character code", panelWith("Caption = #55296"), 3, 15, "bad character code '#55296'"},
        BadDescription{"unknown name", panelWith("Color = clPink"), 3, 13, "expected a colour number or one of"},
        BadDescription{"set member unknown", panelWith("Font.Style = [fsHuge]"), 3, 18, "expected a set in brackets"},
        BadDescription{"set without comma", panelWith("Font.Style = [fsBold fsItalic]"), 3, 26,
                       "expected ',' or ']'"},
        BadDescription{"list of non-strings", panelWith("Caption = (1)"), 3, 16, "or a string in the list of strings"},
        BadDescription{"missing equals", panelWith("Left 5"), 3, 10, "expected '=' after the property name 'Left'"},
        BadDescription{"missing value", panelWith("Left ="), 4, 3, "expected a value: a number, a string, a name, a [set] or a (list of strings), found the name 'end'"},
        BadDescription{"symbol for a value", panelWith("Left = :"), 3, 12, "expected a value"},
        BadDescription{"unexpected character", panelWith("Left = @"), 3, 12, "unexpected character '@'"},
        BadDescription{"setting only one way", formWith("  Scaled = True\n"), 2, 12, "expected one of False"},
        BadDescription{"unterminated object", "object Form1: TTestForm\n  object Panel1: TPanel\n  end\n", 4, 1,
                       "unterminated object 'Form1' begun at line 1: expected 'end'"},
        BadDescription{"objects nested too deep", nested(100), 101, 1, "objects nested more than 100 deep"},
        BadDescription{"byte order mark, then an error", "\xEF\xBB\xBFobject Form1: TOther\nend\n", 1, 15,
                       "expected the form's class TTestForm"},
        BadDescription{"byte order mark inside", formWith("\xEF\xBB\xBF"), 2, 1, "unexpected character with code 239"},
        BadDescription{"trailing garbage", formWith("") + "junk", 3, 1, "expected the end of the description"},
        BadDescription{"refused once other parts were built",
                       formWith("  object Panel1: TPanel\n  end\n  object List1: TCheckListBox\n    Cursor = 5\n  end\n"),
                       5, 14, "no pointer shape has the number 5"}),
    [](const testing::TestParamInfo<BadDescription>& info) {
        std::string name;
        for (const char c : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

}  // namespace
