/*
 * Turns CSS text into optional-valued styles and resolves them for an element. ofPage gathers the
 * text of a page's style elements and hands it to parse, which strips comments, reads each block
 * through declarations and leaves the rules sorted from weakest to strongest. styleOf then walks
 * them in that order and lays each match over the last with merged, so the sort is what makes the
 * stronger rule win. Several helpers return string_views into the caller's text, which must
 * outlive them.
 */
#include "platform/web/WebPageStyle.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

std::string_view styleTrimmed(std::string_view text)
{
    auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Works byte by byte, so the length never changes; ofPage and declarations rely on that to use an
// offset found in the lowered copy on the original text.
std::string styleLowercased(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return std::tolower(c); });
    return result;
}

// Keeps empty pieces, so the result has at least one entry: ".btn" split at "." gives "" and
// "btn", and that empty first piece is how parse sees a selector without an element.
std::vector<std::string_view> styleSplit(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        auto end = text.find(separator, start);
        parts.push_back(styleTrimmed(text.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

std::vector<std::string_view> styleWords(std::string_view text)
{
    std::vector<std::string_view> words;
    size_t start = 0;
    while (start < text.size()) {
        while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
            ++start;
        auto end = start;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])))
            ++end;
        if (end > start)
            words.push_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

std::optional<double> styleNumber(std::string_view text)
{
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A length in px (or a bare number); no other unit is drawn.
std::optional<double> styleLength(std::string_view text)
{
    // The unit is cut off before the number is read: "12px" and "12" both give 12, while "50%",
    // "2em" and "-3px" give nothing.
    auto value = styleLowercased(styleTrimmed(text));
    if (value.ends_with("px"))
        value.resize(value.size() - 2);
    auto number = styleNumber(value);
    if (!number || *number < 0)
        return std::nullopt;
    return number;
}

// The box shorthand's one to four lengths: top, right, bottom, left as CSS reads them.
std::optional<WebPageStyle::Edges> styleEdges(std::string_view text)
{
    std::vector<double> lengths;
    // One unreadable word drops the whole shorthand, so "0 auto" sets no edge.
    for (auto word : styleWords(text)) {
        auto length = styleLength(word);
        if (!length)
            return std::nullopt;
        lengths.push_back(*length);
    }
    if (lengths.empty() || lengths.size() > 4)
        return std::nullopt;
    // A missing right copies the top, a missing bottom the top and a missing left the right: "10px
    // 20px" gives top 10, right 20, bottom 10, left 20, and "1 2 3" gives left 2.
    auto at = [&](size_t index, size_t fallback) { return lengths[index < lengths.size() ? index : fallback]; };
    double top = lengths[0], right = at(1, 0), bottom = at(2, 0), left = at(3, lengths.size() > 1 ? 1 : 0);
    return WebPageStyle::Edges { top, right, bottom, left };
}

void styleSetEdge(WebPageStyle::Edges& edges, std::string_view side, double length)
{
    if (side == "top")
        edges.top = length;
    else if (side == "right")
        edges.right = length;
    else if (side == "bottom")
        edges.bottom = length;
    else if (side == "left")
        edges.left = length;
}

std::optional<double> styleHexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return std::nullopt;
}

std::string styleWithoutComments(std::string_view css)
{
    std::string text;
    for (size_t cursor = 0; cursor < css.size();) {
        auto open = css.find("/*", cursor);
        text += css.substr(cursor, open == std::string_view::npos ? open : open - cursor);
        if (open == std::string_view::npos)
            break;
        // The search starts after both opening characters, so that their star cannot serve as the
        // start of the closing mark. A comment left open drops the rest of the text.
        auto close = css.find("*/", open + 2);
        cursor = close == std::string_view::npos ? css.size() : close + 2;
    }
    return text;
}

}

namespace WebPageStyle {

// Reads hex, rgb and rgba forms and three names, with channels scaled to between 0 and 1. Other
// text gives nothing, and declarations then keeps the value it had.
std::optional<Colour> colourOf(std::string_view value)
{
    auto text = styleLowercased(styleTrimmed(value));
    if (text.starts_with("#") && (text.size() == 4 || text.size() == 7)) {
        std::vector<double> digits;
        for (char c : text.substr(1)) {
            auto digit = styleHexDigit(c);
            if (!digit)
                return std::nullopt;
            digits.push_back(*digit);
        }
        // A short digit stands for itself doubled, and d * 16 + d is d * 17: "#f80" gives 255, 136
        // and 0 out of 255, the same as "#ff8800".
        if (digits.size() == 3)
            return Colour { digits[0] * 17 / 255, digits[1] * 17 / 255, digits[2] * 17 / 255, 1 };
        return Colour { (digits[0] * 16 + digits[1]) / 255, (digits[2] * 16 + digits[3]) / 255,
            (digits[4] * 16 + digits[5]) / 255, 1 };
    }
    if ((text.starts_with("rgb(") || text.starts_with("rgba(")) && text.ends_with(")")) {
        auto inside = std::string_view(text).substr(text.find('(') + 1);
        inside.remove_suffix(1);
        auto parts = styleSplit(inside, ',');
        if (parts.size() != 3 && parts.size() != 4)
            return std::nullopt;
        std::vector<double> numbers;
        for (auto part : parts) {
            auto number = styleNumber(part);
            if (!number)
                return std::nullopt;
            numbers.push_back(*number);
        }
        auto byte = [](double v) { return std::clamp(v, 0.0, 255.0) / 255; };
        return Colour { byte(numbers[0]), byte(numbers[1]), byte(numbers[2]),
            numbers.size() == 4 ? std::clamp(numbers[3], 0.0, 1.0) : 1.0 };
    }
    if (text == "white")
        return Colour { 1, 1, 1, 1 };
    if (text == "black")
        return Colour { 0, 0, 0, 1 };
    if (text == "transparent")
        return Colour { 0, 0, 0, 0 };
    return std::nullopt;
}

// Declarations apply in order, so a later one replaces an earlier one, but only if its value can
// be read: "color: black; color: inherit" stays black.
Style declarations(std::string_view text)
{
    Style style;
    for (auto declaration : styleSplit(text, ';')) {
        auto colon = declaration.find(':');
        if (colon == std::string_view::npos)
            continue;
        auto name = styleLowercased(styleTrimmed(declaration.substr(0, colon)));
        auto value = styleTrimmed(declaration.substr(colon + 1));
        // The mark is removed so that the value in front of it can be read; it gives the
        // declaration no extra weight.
        if (auto important = styleLowercased(value).find("!important"); important != std::string::npos)
            value = styleTrimmed(value.substr(0, important));
        if (name == "color") {
            if (auto colour = colourOf(value))
                style.colour = colour;
        } else if (name == "background-color" || name == "background") {
            if (auto colour = colourOf(value))
                style.background = colour;
        } else if (name == "font-size") {
            if (auto length = styleLength(value))
                style.fontSize = length;
        } else if (name == "font-weight") {
            auto weight = styleLowercased(value);
            auto number = styleNumber(weight);
            // Bold starts at 600, so "700" sets true and "500" sets false. The false matters, as
            // it can undo the bold of a weaker rule; a word not listed here leaves the value as it
            // was.
            if (weight == "bold" || weight == "bolder" || (number && *number >= 600))
                style.bold = true;
            else if (weight == "normal" || weight == "lighter" || number)
                style.bold = false;
        } else if (name == "text-align") {
            auto alignment = styleLowercased(value);
            if (alignment == "left" || alignment == "start")
                style.alignment = Alignment::Left;
            else if (alignment == "center")
                style.alignment = Alignment::Center;
            else if (alignment == "right" || alignment == "end")
                style.alignment = Alignment::Right;
        } else if (name == "border-radius") {
            if (auto length = styleLength(value))
                style.cornerRadius = length;
        } else if (name == "margin" || name == "padding") {
            // The shorthand replaces all four edges and a longhand only one, so order counts:
            // "margin: 10px; margin-top: 4px" ends with a top of 4, the reverse order with 10.
            if (auto edges = styleEdges(value))
                (name == "margin" ? style.margin : style.padding) = *edges;
        } else if (name.starts_with("margin-") || name.starts_with("padding-")) {
            auto dash = name.find('-');
            if (auto length = styleLength(value))
                styleSetEdge(name.starts_with("margin") ? style.margin : style.padding, name.substr(dash + 1), *length);
        }
    }
    return style;
}

Style merged(Style under, const Style& over)
{
    // Tests whether a value is set, not what it is, so a bold of false or a length of 0 still
    // overrides what lies underneath.
    auto take = [](auto& into, const auto& from) {
        if (from)
            into = from;
    };
    take(under.colour, over.colour);
    take(under.background, over.background);
    take(under.fontSize, over.fontSize);
    take(under.bold, over.bold);
    take(under.alignment, over.alignment);
    take(under.cornerRadius, over.cornerRadius);
    for (auto [into, from] : { std::pair { &under.margin, &over.margin }, std::pair { &under.padding, &over.padding } }) {
        take(into->top, from->top);
        take(into->right, from->right);
        take(into->bottom, from->bottom);
        take(into->left, from->left);
    }
    return under;
}

StyleSheet StyleSheet::parse(std::string_view css)
{
    StyleSheet sheet;
    // Comments go first, so that braces inside them are not counted. The result is a local copy
    // that the views below point into.
    auto text = styleWithoutComments(css);
    size_t order = 0;
    for (size_t cursor = 0; cursor < text.size();) {
        auto open = text.find('{', cursor);
        if (open == std::string::npos)
            break;
        auto prelude = styleTrimmed(std::string_view(text).substr(cursor, open - cursor));
        // The rule's block, nested blocks (an @media's rules) skipped whole.
        size_t depth = 1, close = open + 1;
        // The depth starts at 1 for the brace at open and reaches 0 at its partner. The loop's
        // last step leaves close one past that partner, which is why the body's length is close -
        // open less two.
        for (; close < text.size() && depth > 0; ++close)
            depth += text[close] == '{' ? 1 : text[close] == '}' ? -1 : 0;
        auto body = std::string_view(text).substr(open + 1, close - open - 2);
        cursor = close;
        if (prelude.starts_with("@"))
            continue;
        auto style = declarations(body);
        for (auto selector : styleSplit(prelude, ',')) {
            auto name = styleLowercased(selector);
            if (name.empty() || name.find_first_of(" >+~:#[*") != std::string::npos)
                continue;
            Rule rule;
            auto parts = styleSplit(name, '.');
            rule.element = std::string(parts[0]);
            bool readable = true;
            for (size_t index = 1; index < parts.size(); ++index) {
                readable = readable && !parts[index].empty();
                rule.classes.emplace_back(parts[index]);
            }
            if (!readable)
                continue;
            // Ten for each class and one for an element name: "p" is 1, ".btn" is 10, "a.btn" is
            // 11 and "a.btn.big" is 21.
            rule.specificity = static_cast<int>(rule.classes.size()) * 10 + (rule.element.empty() ? 0 : 1);
            rule.order = order++;
            rule.style = style;
            sheet._rules.push_back(std::move(rule));
        }
    }
    // The stable sort keeps rules of equal specificity in sheet order, so the later of them is
    // merged last and wins.
    std::stable_sort(sheet._rules.begin(), sheet._rules.end(),
        [](const Rule& a, const Rule& b) { return a.specificity < b.specificity; });
    return sheet;
}

StyleSheet StyleSheet::ofPage(const std::string& html)
{
    auto lowered = styleLowercased(html);
    std::string css;
    for (auto open = lowered.find("<style"); open != std::string::npos; open = lowered.find("<style", open + 1)) {
        auto start = lowered.find('>', open);
        if (start == std::string::npos)
            break;
        auto close = lowered.find("</style", start);
        css += html.substr(start + 1, close == std::string::npos ? std::string::npos : close - start - 1);
        // The line break keeps the end of one style element from running into the start of the
        // next.
        css += '\n';
        if (close == std::string::npos)
            break;
        open = close;
    }
    return parse(css);
}

Style StyleSheet::styleOf(std::string_view element, std::string_view classes) const
{
    Style style;
    if (_rules.empty())
        return style;
    // Selectors are read in lower case, so names are matched so.
    auto loweredClasses = styleLowercased(classes);
    // The names are views into loweredClasses, which is why that string is kept in a variable and
    // not passed as a temporary.
    auto names = styleWords(loweredClasses);
    auto name = styleLowercased(element);
    for (auto& rule : _rules) {
        if (!rule.element.empty() && rule.element != name)
            continue;
        // True for a rule without classes, so "p" matches whatever the class attribute says;
        // "a.btn.big" needs both names, in either order.
        bool hasAll = std::all_of(rule.classes.begin(), rule.classes.end(),
            [&](const std::string& wanted) { return std::find(names.begin(), names.end(), wanted) != names.end(); });
        if (hasAll)
            style = merged(style, rule.style);
    }
    return style;
}

}
