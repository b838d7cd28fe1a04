/*
 * Keeps a text as UTF-16 units beside a list of runs, each a length and its attributes; the
 * lengths add up to the text's length, and a run's position is found by summing those before it.
 * Ranges from callers are cut to the text by clamp before they are used. Edits of characters go
 * through replace and edits of attributes through changeAttributes; both build a new run list and
 * join neighbours with equal attributes. Equality and the runs' compactness rest on that joining,
 * which in turn rests on sameAttributeValue.
 */
#include "platform/ui/NSAttributedString.h"

#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(NSAttributedString)
TULO_REGISTER_CLASS(NSMutableAttributedString)

namespace {

// Walks both maps in step, which relies on equal sets of names being listed in the same order.
bool sameAttributes(const NSAttributes& a, const NSAttributes& b)
{
    if (a.size() != b.size())
        return false;
    for (auto itA = a.begin(), itB = b.begin(); itA != a.end(); ++itA, ++itB) {
        if (itA->first != itB->first || !sameAttributeValue(itA->second, itB->second))
            return false;
    }
    return true;
}

// The pointer leads into the map itself, so it holds only while that map is unchanged; nullptr
// means the name is absent.
const Value* findAttribute(const NSAttributes& attributes, const std::string& name)
{
    auto found = attributes.find(name);
    return found == attributes.end() ? nullptr : &found->second;
}

// An absent attribute equals only another absent one, so a stretch without the name counts as a
// stretch of its own.
bool sameOptionalValue(const Value* a, const Value* b)
{
    if (!a || !b)
        return !a && !b;
    return sameAttributeValue(*a, *b);
}

}

// Decides which runs may be joined. Values of different kinds are unequal; JSON is compared by
// content; colours, fonts and paragraph styles by isEqual. Any other two objects are equal only
// when they are the same object, so look-alikes keep their runs apart.
bool sameAttributeValue(const Value& a, const Value& b)
{
    if (a.isNothing() || b.isNothing())
        return a.isNothing() && b.isNothing();
    if (a.isNullMarker() || b.isNullMarker())
        return a.isNullMarker() && b.isNullMarker();
    if (a.isJson() && b.isJson())
        return *a.json() == *b.json();
    if (a.isObject() && b.isObject()) {
        auto objectA = a.object();
        auto objectB = b.object();
        if (objectA == objectB)
            return true;
        // Two null objects were equal above, so here at most one is null.
        if (!objectA || !objectB)
            return false;
        if (auto colorA = dynamicCast<UIColor>(objectA)) {
            auto colorB = dynamicCast<UIColor>(objectB);
            return colorB && colorA->isEqual(*colorB);
        }
        if (auto fontA = dynamicCast<UIFont>(objectA)) {
            auto fontB = dynamicCast<UIFont>(objectB);
            return fontB && fontA->isEqual(*fontB);
        }
        if (auto styleA = dynamicCast<NSParagraphStyle>(objectA)) {
            auto styleB = dynamicCast<NSParagraphStyle>(objectB);
            return styleB && styleA->isEqual(*styleB);
        }
        return false;
    }
    return false;
}

NSAttributedString::NSAttributedString(const std::string& string, const NSAttributes& attributes)
    : _text(Text::toUtf16(string))
{
    // An empty text gets no run, so its attributes are dropped and no run of length 0 enters the
    // list.
    if (!_text.empty())
        _runs.push_back({ _text.size(), attributes });
}

Ref<NSAttributedString> NSAttributedString::create(const std::string& string, const NSAttributes& attributes)
{
    return std::make_shared<NSAttributedString>(string, attributes);
}

Ref<NSMutableAttributedString> NSAttributedString::mutableCopy() const
{
    auto copy = std::make_shared<NSMutableAttributedString>();
    copy->_text = _text;
    copy->_runs = _runs;
    return copy;
}

std::string NSAttributedString::string() const { return Text::fromUtf16(_text); }

// With a text of 5 units, {3, 10} becomes {3, 2} and {9, 1} becomes {5, 0}. The length is compared
// with what is left after the location, not added to it, because a huge length could wrap around.
// After this, NSMaxRange of the result is at most the text's length.
NSRange NSAttributedString::clamp(NSRange range, const char* operation) const
{
    size_t length = _text.size();
    NSRange result = range;
    if (result.location > length)
        result = { length, 0 };
    else if (result.length > length - result.location)
        result.length = length - result.location;
    if (result != range)
        Log::warning(std::string("NSAttributedString: ") + operation + " with a range past the end; clamped");
    return result;
}

// The effective range is the whole run holding the index. An index at or past the end gives no
// attributes and the range {index, 0}.
NSAttributes NSAttributedString::attributesAtIndex(size_t index, NSRange* effectiveRange) const
{
    size_t start = 0;
    for (auto& run : _runs) {
        if (index < start + run.length) {
            if (effectiveRange)
                *effectiveRange = { start, run.length };
            return run.attributes;
        }
        start += run.length;
    }
    if (effectiveRange)
        *effectiveRange = { index, 0 };
    return {};
}

// Unlike attributesAtIndex, the effective range reaches across runs as long as this one attribute
// stays the same. With runs of 3, 2 and 4 units, where the first two share a font but differ in
// colour, asking for the font at index 4 gives {0, 5}.
Value NSAttributedString::attributeAtIndex(const std::string& name, size_t index, NSRange* effectiveRange) const
{
    size_t start = 0;
    for (size_t i = 0; i < _runs.size(); ++i) {
        if (index >= start + _runs[i].length) {
            start += _runs[i].length;
            continue;
        }
        const Value* value = findAttribute(_runs[i].attributes, name);
        if (effectiveRange) {
            size_t first = i;
            size_t rangeStart = start;
            // The value may be nullptr here; neighbours that lack the attribute too are then
            // joined in the same way.
            while (first > 0 && sameOptionalValue(findAttribute(_runs[first - 1].attributes, name), value)) {
                --first;
                rangeStart -= _runs[first].length;
            }
            size_t rangeEnd = start + _runs[i].length;
            for (size_t next = i + 1;
                 next < _runs.size() && sameOptionalValue(findAttribute(_runs[next].attributes, name), value); ++next)
                rangeEnd += _runs[next].length;
            *effectiveRange = { rangeStart, rangeEnd - rangeStart };
        }
        return value ? *value : Value();
    }
    if (effectiveRange)
        *effectiveRange = { index, 0 };
    return {};
}

// The block is also called for stretches without the attribute, with an empty Value.
void NSAttributedString::enumerateAttribute(const std::string& name, NSRange range,
    const std::function<void(const Value& value, NSRange range, bool* stop)>& block) const
{
    range = clamp(range, "enumerateAttribute");
    size_t end = NSMaxRange(range);
    size_t index = range.location;
    while (index < end) {
        NSRange effective;
        Value value = attributeAtIndex(name, index, &effective);
        // The effective range may start before the index and end past the asked range, so it is
        // cut at both sides. For {2, 5} in 10 units of one value, the effective range is {0, 10}
        // and the block gets {2, 5}. The index lies inside the text here, so each round moves
        // forward.
        size_t segmentEnd = std::min(end, NSMaxRange(effective));
        bool stop = false;
        block(value, { index, segmentEnd - index }, &stop);
        if (stop)
            return;
        index = segmentEnd;
    }
}

// The block must not edit this string: the loop walks the run list in place and hands out
// references into it.
void NSAttributedString::enumerateAttributes(
    NSRange range, const std::function<void(const NSAttributes& attributes, NSRange range, bool* stop)>& block) const
{
    range = clamp(range, "enumerateAttributes");
    size_t end = NSMaxRange(range);
    size_t start = 0;
    for (auto& run : _runs) {
        size_t runEnd = start + run.length;
        // The part of the run inside the range; a run wholly before it gives from >= to and is
        // skipped.
        size_t from = std::max(start, range.location);
        size_t to = std::min(runEnd, end);
        if (from < to) {
            bool stop = false;
            block(run.attributes, { from, to - from }, &stop);
            if (stop)
                return;
        }
        start = runEnd;
        if (start >= end)
            return;
    }
}

Ref<NSAttributedString> NSAttributedString::attributedSubstringFromRange(NSRange range) const
{
    range = clamp(range, "attributedSubstringFromRange");
    auto result = std::make_shared<NSAttributedString>();
    result->_text = _text.substr(range.location, range.length);
    // The parts cover the clamped range without gaps, so the new runs add up to the new text's
    // length.
    enumerateAttributes(range, [&](const NSAttributes& attributes, NSRange part, bool*) {
        result->_runs.push_back({ part.length, attributes });
    });
    return result;
}

CGRect NSAttributedString::boundingRectWithSize(CGSize size, NSStringDrawingOptions options) const
{
    return TextMetrics::boundingRectWithSize(*this, size, options);
}

CGSize NSAttributedString::size() const
{
    return TextMetrics::boundingRectWithSize(*this, CGSizeZero, NSStringDrawingOptions(0)).size;
}

// Compares run by run, so the same attributes cut at different places would count as different;
// joining equal neighbours on every edit keeps the cuts alike.
bool NSAttributedString::isEqualToAttributedString(const NSAttributedString& other) const
{
    if (_text != other._text || _runs.size() != other._runs.size())
        return false;
    for (size_t i = 0; i < _runs.size(); ++i) {
        if (_runs[i].length != other._runs[i].length || !sameAttributes(_runs[i].attributes, other._runs[i].attributes))
            return false;
    }
    return true;
}

// Expects a clamped range and runs that add up to the text's length. Replacing {3, 4} by 2 units X
// in runs A of 5 and B of 5 keeps 3 of A, adds X, skips the rest of A and the first 2 of B, and
// keeps 3 of B: 8 units, which is 10 - 4 + 2.
void NSAttributedString::replace(NSRange range, const std::u16string& text, const std::vector<Run>& runs)
{
    // The arguments may be this string's own members: work on copies.
    std::u16string newText = text;
    std::vector<Run> newRuns = runs;

    std::vector<Run> result;
    // Drops empty pieces and lengthens the last run when the attributes match, so typing into a
    // run does not split it.
    auto append = [&result](size_t length, const NSAttributes& attributes) {
        if (!length)
            return;
        if (!result.empty() && sameAttributes(result.back().attributes, attributes))
            result.back().length += length;
        else
            result.push_back({ length, attributes });
    };
    size_t start = 0;
    size_t end = NSMaxRange(range);
    bool inserted = false;
    for (auto& run : _runs) {
        size_t runEnd = start + run.length;
        if (start < range.location)
            append(std::min(runEnd, range.location) - start, run.attributes);
        // The first run that reaches the location takes the new runs, after its own head and
        // before its tail. An insertion at 5 between two runs of 5 therefore lands after the first
        // and before the second.
        if (!inserted && runEnd >= range.location) {
            for (auto& newRun : newRuns)
                append(newRun.length, newRun.attributes);
            inserted = true;
        }
        if (runEnd > end)
            append(runEnd - std::max(start, end), run.attributes);
        start = runEnd;
    }
    // Reached only when there were no runs, that is, when the text was empty.
    if (!inserted) {
        for (auto& newRun : newRuns)
            append(newRun.length, newRun.attributes);
    }
    // Text and runs change together, and only after the loop, which still needed the old runs.
    _text.replace(range.location, range.length, newText);
    _runs = std::move(result);
}

// Applies the change to the attributes inside the range, which must already be clamped; the text
// stays as it is.
void NSAttributedString::changeAttributes(NSRange range, const std::function<void(NSAttributes&)>& change)
{
    if (!range.length)
        return;
    std::vector<Run> result;
    auto append = [&result](size_t length, NSAttributes attributes) {
        if (!length)
            return;
        if (!result.empty() && sameAttributes(result.back().attributes, attributes))
            result.back().length += length;
        else
            result.push_back({ length, std::move(attributes) });
    };
    size_t start = 0;
    size_t end = NSMaxRange(range);
    for (auto& run : _runs) {
        size_t runEnd = start + run.length;
        size_t from = std::max(start, range.location);
        size_t to = std::min(runEnd, end);
        if (from >= to) {
            append(run.length, run.attributes);
        } else {
            // Cuts the run into up to three pieces: for a run of 10 and the range {2, 3} they are
            // 2, 3 and 5 units long. Only the middle one gets the change, made on a copy so that
            // the head and tail keep the old attributes; empty pieces are dropped by append.
            append(from - start, run.attributes);
            NSAttributes changed = run.attributes;
            change(changed);
            append(to - from, std::move(changed));
            append(runEnd - to, run.attributes);
        }
        start = runEnd;
    }
    _runs = std::move(result);
}

NSMutableAttributedString::NSMutableAttributedString(const std::string& string, const NSAttributes& attributes)
    : NSAttributedString(string, attributes)
{
}

Ref<NSMutableAttributedString> NSMutableAttributedString::create(
    const std::string& string, const NSAttributes& attributes)
{
    return std::make_shared<NSMutableAttributedString>(string, attributes);
}

void NSMutableAttributedString::addAttribute(const std::string& name, const Value& value, NSRange range)
{
    // The platform raises for a nil value; setting nothing is the safe reading of that call.
    if (value.isNothing()) {
        Log::warning("NSMutableAttributedString: addAttribute without a value ignored");
        return;
    }
    changeAttributes(clamp(range, "addAttribute"), [&](NSAttributes& attributes) { attributes[name] = value; });
}

void NSMutableAttributedString::addAttributes(const NSAttributes& added, NSRange range)
{
    // Names already set and not in the added ones keep their values; an entry without a value is
    // passed over while the rest still apply.
    changeAttributes(clamp(range, "addAttributes"), [&](NSAttributes& attributes) {
        for (auto& [name, value] : added) {
            if (!value.isNothing())
                attributes[name] = value;
        }
    });
}

void NSMutableAttributedString::setAttributes(const NSAttributes& attributes, NSRange range)
{
    // The whole set gives way, so names missing from the new attributes are gone from the range.
    changeAttributes(clamp(range, "setAttributes"), [&](NSAttributes& current) { current = attributes; });
}

void NSMutableAttributedString::removeAttribute(const std::string& name, NSRange range)
{
    // Runs that differed only in this attribute become equal and are joined again.
    changeAttributes(clamp(range, "removeAttribute"), [&](NSAttributes& attributes) { attributes.erase(name); });
}

void NSMutableAttributedString::replaceCharactersInRange(NSRange range, const std::string& string)
{
    range = clamp(range, "replaceCharactersInRange");
    // Plain text takes the attributes of the first character it replaces. An insertion takes those
    // of the character before it or, at the very start, those of the first character; in an empty
    // text it has none.
    NSAttributes attributes;
    if (range.length)
        attributes = attributesAtIndex(range.location);
    else if (range.location > 0)
        attributes = attributesAtIndex(range.location - 1);
    else if (!_text.empty())
        attributes = attributesAtIndex(0);
    auto text = Text::toUtf16(string);
    std::vector<Run> runs;
    // An empty string adds no run, which makes the call a plain deletion.
    if (!text.empty())
        runs.push_back({ text.size(), std::move(attributes) });
    replace(range, text, runs);
}

void NSMutableAttributedString::replaceCharactersInRange(NSRange range, const NSAttributedString& string)
{
    // The string may be this very object; replace copies the text and runs before it changes
    // anything.
    replace(clamp(range, "replaceCharactersInRange"), string.utf16(), string.runs());
}

void NSMutableAttributedString::insertAttributedString(const NSAttributedString& string, size_t index)
{
    // An index past the end is clamped to the end, so the string is appended.
    replace(clamp({ index, 0 }, "insertAttributedString"), string.utf16(), string.runs());
}

void NSMutableAttributedString::appendAttributedString(const NSAttributedString& string)
{
    // Needs no clamp: the range is the empty one at the text's end.
    replace({ _text.size(), 0 }, string.utf16(), string.runs());
}

void NSMutableAttributedString::deleteCharactersInRange(NSRange range)
{
    replace(clamp(range, "deleteCharactersInRange"), {}, {});
}

void NSMutableAttributedString::setAttributedString(const NSAttributedString& string)
{
    // Both are copied before either member changes, so a string set to itself stays whole.
    auto text = string.utf16();
    auto runs = string.runs();
    _text = std::move(text);
    _runs = std::move(runs);
}
