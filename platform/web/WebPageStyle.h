#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The little of CSS that the headless web view draws: what a plain page of text, lists, links and buttons needs.
//
// Rules come from the page's <style> elements. A selector is one simple selector: an element ("p"), a class
// (".btn") or both ("a.btn"), in comma lists; any other selector (descendants, ids, pseudo-classes, attributes)
// and every @-rule are skipped. Properties: color, background-color (and a background that is a colour alone),
// font-size and font-weight, text-align, border-radius, and margin and padding (the shorthands of one to four
// lengths and their -top/-right/-bottom/-left longhands), in px or unitless. Later and more specific rules win,
// as in a browser; color and font-size are inherited from the body, nothing else is. Values it cannot read are
// skipped, so a richer stylesheet degrades to what it can draw.
namespace WebPageStyle {

struct Colour {
    double red { 0 };
    double green { 0 };
    double blue { 0 };
    double alpha { 1 };

    bool operator==(const Colour&) const = default;
};

struct Edges {
    std::optional<double> top;
    std::optional<double> right;
    std::optional<double> bottom;
    std::optional<double> left;

    bool operator==(const Edges&) const = default;
};

enum class Alignment { Left, Center, Right };

// The style of one thing the page shows; unset values are the web view's own.
struct Style {
    std::optional<Colour> colour;
    std::optional<Colour> background;
    std::optional<double> fontSize;
    std::optional<bool> bold;
    std::optional<Alignment> alignment;
    std::optional<double> cornerRadius;
    Edges margin;
    Edges padding;

    bool operator==(const Style&) const = default;
};

class StyleSheet {
public:
    static StyleSheet parse(std::string_view css);
    // The page's stylesheet: the text of all its <style> elements in order.
    static StyleSheet ofPage(const std::string& html);

    bool empty() const { return _rules.empty(); }
    // The style of an element with its class attribute (space-separated names).
    Style styleOf(std::string_view element, std::string_view classes) const;

private:
    struct Rule {
        std::string element; // Empty: any.
        std::vector<std::string> classes;
        int specificity { 0 };
        size_t order { 0 };
        Style style;
    };
    std::vector<Rule> _rules;
};

// The declarations of a style attribute or a rule's body, as one style.
Style declarations(std::string_view text);
// `over`'s set values on top of `under`'s.
Style merged(Style under, const Style& over);
std::optional<Colour> colourOf(std::string_view value);

}
