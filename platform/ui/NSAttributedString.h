#pragma once

#include "platform/core/NSObject.h"
#include "platform/core/Text.h"
#include "platform/core/Value.h"
#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// Attribute names, with the values they take.
inline constexpr const char* NSFontAttributeName = "NSFont"; // Ref<UIFont>
inline constexpr const char* NSForegroundColorAttributeName = "NSColor"; // Ref<UIColor>
inline constexpr const char* NSBackgroundColorAttributeName = "NSBackgroundColor"; // Ref<UIColor>
inline constexpr const char* NSUnderlineStyleAttributeName = "NSUnderline"; // integer NSUnderlineStyle
inline constexpr const char* NSUnderlineColorAttributeName = "NSUnderlineColor"; // Ref<UIColor>
inline constexpr const char* NSStrikethroughStyleAttributeName = "NSStrikethrough"; // integer NSUnderlineStyle
inline constexpr const char* NSStrikethroughColorAttributeName = "NSStrikethroughColor"; // Ref<UIColor>
inline constexpr const char* NSParagraphStyleAttributeName = "NSParagraphStyle"; // Ref<NSParagraphStyle>
inline constexpr const char* NSLinkAttributeName = "NSLink"; // text

enum NSUnderlineStyle : int {
    NSUnderlineStyleNone = 0,
    NSUnderlineStyleSingle = 1,
    NSUnderlineStyleThick = 2,
    NSUnderlineStyleDouble = 9,
};

using NSAttributes = std::map<std::string, Value>;

enum NSStringDrawingOptions : unsigned {
    NSStringDrawingTruncatesLastVisibleLine = 1 << 5,
    NSStringDrawingUsesLineFragmentOrigin = 1 << 0,
    NSStringDrawingUsesFontLeading = 1 << 1,
};
constexpr NSStringDrawingOptions operator|(NSStringDrawingOptions a, NSStringDrawingOptions b)
{
    return static_cast<NSStringDrawingOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// Text with attributes over ranges counted in UTF-16 units. Ranges past the end are clamped to the text
// (and a warning logged) rather than raising as the platform would.
class NSAttributedString : public NSObject {
    TULO_OBJECT(NSAttributedString, NSObject)
public:
    NSAttributedString() = default;
    explicit NSAttributedString(const std::string& string, const NSAttributes& attributes = {});

    static Ref<NSAttributedString> create(const std::string& string, const NSAttributes& attributes = {});
    Ref<NSMutableAttributedString> mutableCopy() const;

    // UTF-8.
    std::string string() const;
    size_t length() const { return _text.size(); }

    // The attributes at the index, and through effectiveRange (when given) the longest range around the
    // index with the same attributes. Past the end: nothing, and a range of {index, 0}.
    NSAttributes attributesAtIndex(size_t index, NSRange* effectiveRange = nullptr) const;
    // Nothing (Value::isNothing) when the attribute is not set at the index.
    Value attributeAtIndex(const std::string& name, size_t index, NSRange* effectiveRange = nullptr) const;
    // Visits the runs of one attribute within the range, set or not; the block may set *stop.
    void enumerateAttribute(const std::string& name, NSRange range,
        const std::function<void(const Value& value, NSRange range, bool* stop)>& block) const;
    void enumerateAttributes(NSRange range,
        const std::function<void(const NSAttributes& attributes, NSRange range, bool* stop)>& block) const;
    Ref<NSAttributedString> attributedSubstringFromRange(NSRange range) const;

    // The size of the text laid out within the size (TextLayout).
    CGRect boundingRectWithSize(CGSize size, NSStringDrawingOptions options) const;
    CGSize size() const;

    bool isEqualToAttributedString(const NSAttributedString& other) const;

    // For the text machinery: the UTF-16 text and the runs, in order, covering it exactly.
    struct Run {
        size_t length { 0 };
        NSAttributes attributes;
    };
    const std::u16string& utf16() const { return _text; }
    const std::vector<Run>& runs() const { return _runs; }

protected:
    NSRange clamp(NSRange range, const char* operation) const;
    void replace(NSRange range, const std::u16string& text, const std::vector<Run>& runs);
    // Splits the runs at the range's edges and calls `change` on each run inside it; merges equal runs.
    void changeAttributes(NSRange range, const std::function<void(NSAttributes&)>& change);

    std::u16string _text;
    std::vector<Run> _runs;
};

class NSMutableAttributedString final : public NSAttributedString {
    TULO_OBJECT(NSMutableAttributedString, NSAttributedString)
public:
    NSMutableAttributedString() = default;
    explicit NSMutableAttributedString(const std::string& string, const NSAttributes& attributes = {});
    static Ref<NSMutableAttributedString> create(const std::string& string, const NSAttributes& attributes = {});

    void addAttribute(const std::string& name, const Value& value, NSRange range);
    void addAttributes(const NSAttributes& attributes, NSRange range);
    // Replaces every attribute over the range.
    void setAttributes(const NSAttributes& attributes, NSRange range);
    void removeAttribute(const std::string& name, NSRange range);

    // New characters take the attributes of the first replaced character, or of the one before the range
    // when the range is empty.
    void replaceCharactersInRange(NSRange range, const std::string& string);
    void replaceCharactersInRange(NSRange range, const NSAttributedString& string);
    void insertAttributedString(const NSAttributedString& string, size_t index);
    void appendAttributedString(const NSAttributedString& string);
    void deleteCharactersInRange(NSRange range);
    void setAttributedString(const NSAttributedString& string);
};

// Equality of attribute values: the same JSON, the same object, or equal colours, fonts or paragraph styles.
bool sameAttributeValue(const Value& a, const Value& b);
