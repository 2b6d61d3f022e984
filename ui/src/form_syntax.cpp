/*
 * Reads the text of a form description into a tree of objects, properties and values, without
 * knowing any class or property. The Lexer cuts the text into tokens and tracks line and column;
 * the Parser holds one token at a time and goes down through objects by recursion. The first
 * mistake ends the reading with a FormDescriptionError at its position. Tokens mostly point into
 * the text, which must stay in place until the parsing is done.
 */
#include "form_syntax.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <tuple>

#include "ui/form_description_error.h"
#include "ui/number_text.h"

namespace ui {

FormDescriptionError::FormDescriptionError(SourcePosition at, const std::string& problem)
    : std::runtime_error("line " + std::to_string(at.line) + ", column " + std::to_string(at.column) + ": " + problem),
      at_(at),
      problem_(problem)
{
}

namespace {

// The default kind is End, so the lexer can return an untouched token at the end of the text.
// integer and real are filled for their own kinds and stay 0 otherwise.
struct Token {
    enum class Kind { Identifier, Integer, Float, String, Symbol, End };
    Kind kind = Kind::End;
    // An identifier, symbol or number as written, in the description's own text, which outlives
    // every token; only a string's contents, with its quotes and codes resolved, need a copy.
    std::string_view text;
    std::string contents;
    std::int64_t integer = 0;
    double real = 0.0;
    SourcePosition at;
};

std::string describe(const Token& token)
{
    switch (token.kind) {
    case Token::Kind::Identifier: return "the name '" + std::string(token.text) + "'";
    case Token::Kind::Integer:
    case Token::Kind::Float: return "the number " + std::string(token.text);
    case Token::Kind::String: return "the string '" + token.contents + "'";
    case Token::Kind::Symbol: return "'" + std::string(token.text) + "'";
    case Token::Kind::End: return "the end of the description";
    }
    return {};
}

// Names are ASCII whatever the locale, which the toolkit sets from the environment: in a
// single-byte locale the C library would take bytes of UTF-8 text for letters.
bool isIdentifierStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool isIdentifierPart(char c)
{
    return isIdentifierStart(c) || (c >= '0' && c <= '9');
}

// Expects a code up to 0x10FFFF that is no surrogate, which readCharacterCode ensures. The first
// byte tells the length, and each later one carries six bits: 233 (0xE9) becomes 0xC3 0xA9.
void appendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        // 0x20AC, for example, becomes 0xE2 0x82 0xAC.
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// offset_ counts bytes and position_ counts lines and characters; both advance in take() alone, so
// they cannot drift apart.
class Lexer {
public:
    explicit Lexer(std::string_view text) : text_(text) {}

    Token next()
    {
        skipSpaceAndComments();
        Token token;
        // Taken after the skipping, so that errors point at the token and not at the space before
        // it.
        token.at = position_;
        // Further calls at the end keep giving an End token.
        if (atEnd())
            return token;
        const char c = peek();
        if (isIdentifierStart(c)) {
            token.kind = Token::Kind::Identifier;
            const std::size_t start = offset_;
            while (!atEnd() && isIdentifierPart(peek()))
                take();
            token.text = text_.substr(start, offset_ - start);
        } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '$') {
            // A sign is not part of the number: it comes as a symbol of its own, and the parser
            // applies it.
            readNumber(token);
        } else if (c == '\'' || c == '#') {
            readString(token);
        } else if (std::string_view("=:.,[]()-+").find(c) != std::string_view::npos) {
            token.kind = Token::Kind::Symbol;
            token.text = text_.substr(offset_, 1);
            take();
        } else {
            throw FormDescriptionError(token.at, "unexpected character " + quoted(c));
        }
        return token;
    }

private:
    bool atEnd() const { return offset_ >= text_.size(); }
    char peek(std::size_t ahead = 0) const
    {
        // Past the end this gives a zero character, so callers may compare the result with a
        // character without testing for the end first.
        return offset_ + ahead < text_.size() ? text_[offset_ + ahead] : '\0';
    }

    char take()
    {
        // Has no bounds check: the caller must know that a character is left.
        const char c = text_[offset_++];
        if (c == '\n') {
            ++position_.line;
            position_.column = 1;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++position_.column;  // columns count characters, not the bytes of their UTF-8 form
        }
        return c;
    }

    static std::string quoted(char c)
    {
        // The cast matters for bytes above 127: as a negative char they are not valid input for
        // isprint, and the code below would come out negative.
        if (std::isprint(static_cast<unsigned char>(c)))
            return std::string("'") + c + "'";
        return "with code " + std::to_string(static_cast<unsigned char>(c));
    }

    void skipSpaceAndComments()
    {
        while (!atEnd()) {
            if (std::isspace(static_cast<unsigned char>(peek()))) {
                take();
            } else if (peek() == '/' && peek(1) == '/') {
                // Stops in front of the line break, which the next round skips as space.
                while (!atEnd() && peek() != '\n')
                    take();
            } else {
                return;
            }
        }
    }

    // Accepts 12, 1.5, 2e3 and $FF. A point or an exponent makes it a Float, so 2e3 is not an
    // Integer although its value is whole.
    void readNumber(Token& token)
    {
        const std::size_t start = offset_;
        // Gives the text taken up to the moment of the call, for the token as well as for the
        // messages.
        const auto written = [&] { return text_.substr(start, offset_ - start); };
        const auto isDecimal = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
        const bool hex = peek() == '$';
        if (hex)
            take();
        const auto isDigit = [hex, isDecimal](char c) {
            return hex ? std::isxdigit(static_cast<unsigned char>(c)) != 0 : isDecimal(c);
        };
        while (!atEnd() && isDigit(peek()))
            take();
        bool fraction = false;
        // The point belongs to the number if a digit follows. Otherwise it is left standing, and
        // the test further down refuses "1.".
        if (!hex && peek() == '.' && isDecimal(peek(1))) {
            fraction = true;
            take();
            while (!atEnd() && isDecimal(peek()))
                take();
        }
        // For a hexadecimal number, E is a digit and has been taken already.
        if (!hex && (peek() == 'e' || peek() == 'E')) {
            fraction = true;
            take();
            if (peek() == '+' || peek() == '-')
                take();
            if (!isDecimal(peek()))
                throw FormDescriptionError(token.at, "bad number '" + std::string(written()) +
                                                         "': expected digits of the exponent");
            while (!atEnd() && isDecimal(peek()))
                take();
        }
        // A number must not run into a letter, a digit or a point, as in 12px or 1.2.3, and a lone
        // $ has no digits.
        if (isIdentifierPart(peek()) || peek() == '.' || (hex && offset_ - start == 1)) {
            // The rest is taken so that the message shows the whole word, 12px and not 12.
            while (!atEnd() && (isIdentifierPart(peek()) || peek() == '.'))
                take();
            throw FormDescriptionError(token.at, "bad number '" + std::string(written()) + "'");
        }
        token.text = written();
        const char* const end = token.text.data() + token.text.size();
        if (fraction) {
            // Not strtod: the toolkit sets the C library's locale from the environment, and under a
            // locale with a decimal comma strtod would stop at the point.
            token.kind = Token::Kind::Float;
            // Needs the qualifier, because this method has the same name and hides the function.
            const std::optional<double> real = ui::readNumber(token.text);
            if (!real)
                throw FormDescriptionError(token.at, "the number " + std::string(token.text) +
                                                         " is out of the range of a floating-point number");
            token.real = *real;
            return;
        }
        token.kind = Token::Kind::Integer;
        // from_chars does not know the $ and would stop at it.
        const char* const digits = token.text.data() + (hex ? 1 : 0);
        const auto [stop, error] = std::from_chars(digits, end, token.integer, hex ? 16 : 10);
        // The value has to fit a signed 64-bit integer, so $FFFFFFFFFFFFFFFF is refused.
        if (error != std::errc() || stop != end)
            throw FormDescriptionError(token.at, "the number " + std::string(token.text) + " is too large");
    }

    void readString(Token& token)
    {
        token.kind = Token::Kind::String;
        // Parts that touch form one string: 'a'#13#10'b' is a, carriage return, line feed, b. A
        // space between them would end the token.
        while (peek() == '\'' || peek() == '#') {
            if (peek() == '#')
                readCharacterCode(token.contents);
            else
                readQuoted(token.contents, token.at);
        }
    }

    void readQuoted(std::string& out, SourcePosition start)
    {
        take();
        for (;;) {
            // The error points at the start of the whole string, since the place where the line
            // ends says little about the missing quote.
            if (atEnd() || peek() == '\n')
                throw FormDescriptionError(start, "unterminated string: expected a closing quote on the same line");
            const char c = take();
            if (c != '\'') {
                // Copied byte by byte, so UTF-8 text passes through unchanged.
                out += c;
            } else if (peek() == '\'') {
                // Two quotes in a row stand for one in the text: 'it''s' gives it's.
                out += take();
            } else {
                return;
            }
        }
    }

    void readCharacterCode(std::string& out)
    {
        // Remembered before the # is taken, so that an error points at this code and not at the
        // start of the string.
        const SourcePosition at = position_;
        take();
        std::string digits;
        while (!atEnd() && std::isdigit(static_cast<unsigned char>(peek())))
            digits += take();
        std::uint32_t code = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
        // Catches a # without digits, a number too large for 32 bits, one beyond Unicode's range,
        // and the surrogates, which have no UTF-8 form.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || code > 0x10FFFF ||
            (code >= 0xD800 && code <= 0xDFFF))
            throw FormDescriptionError(at, "bad character code '#" + digits + "': expected a number up to 1114111");
        appendUtf8(out, code);
    }

    std::string_view text_;
    std::size_t offset_ = 0;
    SourcePosition position_;
};

// Reading, checking and building all recurse into nested objects; a bound keeps a hostile
// description from running the stack out. Real forms nest a few levels.
constexpr int maximumNesting = 100;

class Parser {
public:
    // The first token is read here, as the methods below expect current_ to be the next one not
    // yet used.
    explicit Parser(std::string_view text) : lexer_(text) { advance(); }

    ObjectDescription document()
    {
        ObjectDescription root = object();
        // A description is one object; anything but space and comments after its end is an error.
        if (current_.kind != Token::Kind::End)
            fail("expected the end of the description after the last 'end'");
        return root;
    }

private:
    void advance() { current_ = lexer_.next(); }

    // Does not return, so value() can end with a call of it.
    [[noreturn]] void fail(std::string_view expectation) const
    {
        throw FormDescriptionError(current_.at, std::string(expectation) + ", found " + describe(current_));
    }

    bool isSymbol(std::string_view symbol) const
    {
        return current_.kind == Token::Kind::Symbol && current_.text == symbol;
    }

    bool isWord(std::string_view word) const
    {
        return current_.kind == Token::Kind::Identifier && current_.text == word;
    }

    // The texts of expectations are views, and messages are put together only on failure: every
    // token passes through here, and most of the texts are too long for a string's own buffer.
    void expectSymbol(std::string_view symbol, std::string_view where)
    {
        if (!isSymbol(symbol))
            fail("expected '" + std::string(symbol) + "' " + std::string(where));
        advance();
    }

    std::pair<std::string, SourcePosition> identifier(std::string_view what)
    {
        if (current_.kind != Token::Kind::Identifier)
            fail("expected " + std::string(what));
        // Copied before advance() replaces the current token.
        auto result = std::make_pair(std::string(current_.text), current_.at);
        advance();
        return result;
    }

    ObjectDescription object(int depth = 1)
    {
        if (!isWord("object"))
            fail("expected 'object'");
        // The outermost object has depth 1, so 100 levels are accepted and the 101st is refused
        // before anything of it is read.
        if (depth > maximumNesting)
            fail("objects nested more than " + std::to_string(maximumNesting) + " deep: expected 'end'");
        // Kept for the message about a missing 'end', which is noticed at the end of the text, far
        // from where the object began.
        const SourcePosition start = current_.at;
        advance();
        ObjectDescription description;
        std::tie(description.name, description.at) = identifier("the object's name after 'object'");
        expectSymbol(":", "after the object's name");
        std::tie(description.className, description.classAt) = identifier("the object's class name after ':'");
        // Properties and nested objects may come in any order, but go into separate lists, so
        // their order relative to each other is not kept. The words end and object are tested
        // first, because property() would take them for names.
        for (;;) {
            if (isWord("end")) {
                advance();
                return description;
            }
            if (current_.kind == Token::Kind::End) {
                fail("unterminated object '" + description.name + "' begun at line " + std::to_string(start.line) +
                     ": expected 'end'");
            }
            if (isWord("object"))
                description.children.push_back(object(depth + 1));
            else
                description.properties.push_back(property());
        }
    }

    PropertySetting property()
    {
        PropertySetting setting;
        // A plain name gives a path of one entry, Font.Name a path of two; each keeps its position
        // for later errors.
        setting.path.push_back(identifier("a property name, 'object' or 'end'"));
        while (isSymbol(".")) {
            advance();
            setting.path.push_back(identifier("a property name after '.'"));
        }
        if (!isSymbol("="))
            fail("expected '=' after the property name '" + setting.path.back().first + "'");
        advance();
        setting.value = value();
        return setting;
    }

    FormValue value()
    {
        FormValue result;
        result.at = current_.at;
        if (isSymbol("-") || isSymbol("+")) {
            // Read before advance(), which replaces the sign with the number.
            const bool negative = current_.text == "-";
            advance();
            if (current_.kind != Token::Kind::Integer && current_.kind != Token::Kind::Float)
                fail("expected a number after the sign");
            number(result);
            // Both fields are negated without asking for the kind, since the one not in use is 0.
            if (negative) {
                result.integer = -result.integer;
                result.real = -result.real;
            }
            return result;
        }
        switch (current_.kind) {
        case Token::Kind::Integer:
        case Token::Kind::Float:
            number(result);
            return result;
        case Token::Kind::String:
            result.kind = FormValue::Kind::String;
            // The string can be moved out, because advance() replaces the token straight away.
            result.text = std::move(current_.contents);
            advance();
            return result;
        case Token::Kind::Identifier:
            // The words that open and close objects are never values: a missing value is not
            // taken to be one.
            if (isWord("end") || isWord("object"))
                break;
            // True, a colour's name and an event handler's name all come out alike here; what a
            // name means is left to the property that takes it.
            result.kind = FormValue::Kind::Identifier;
            result.text = current_.text;
            advance();
            return result;
        default:
            break;
        }
        if (isSymbol("["))
            return set(result);
        if (isSymbol("("))
            return stringList(result);
        // Symbols that open no value end up here, and so do the words end and object.
        fail("expected a value: a number, a string, a name, a [set] or a (list of strings)");
    }

    void number(FormValue& result)
    {
        result.kind = current_.kind == Token::Kind::Integer ? FormValue::Kind::Integer : FormValue::Kind::Float;
        result.integer = current_.integer;
        result.real = current_.real;
        advance();
    }

    FormValue set(FormValue& result)
    {
        result.kind = FormValue::Kind::Set;
        advance();
        // An empty set is allowed here, before the loop, which demands a name after each comma and
        // so refuses [a,].
        if (isSymbol("]")) {
            advance();
            return result;
        }
        for (;;) {
            result.items.push_back(identifier("a name in the set").first);
            if (isSymbol("]")) {
                advance();
                return result;
            }
            expectSymbol(",", "or ']' after a name in the set");
        }
    }

    FormValue stringList(FormValue& result)
    {
        result.kind = FormValue::Kind::StringList;
        advance();
        // The strings stand side by side without commas: ('a' 'b') has two items, while 'a'#10'b'
        // is one string and so one item.
        while (current_.kind == Token::Kind::String) {
            result.items.push_back(std::move(current_.contents));
            advance();
        }
        expectSymbol(")", "or a string in the list of strings");
        return result;
    }

    Lexer lexer_;
    Token current_;
};

}  // namespace

ObjectDescription parseFormDescription(std::string_view text)
{
    // Editors on Windows often save UTF-8 with a byte order mark, which is no part of the text.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // Removed before the lexer sees it: its first byte would be an unexpected character. Columns
    // thus count from the text proper.
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    return Parser(text).document();
}

}  // namespace ui
