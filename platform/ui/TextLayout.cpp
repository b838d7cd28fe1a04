/*
 * Turns attributed text into positioned lines of glyphs, with wrapping, alignment and truncation.
 * A Typesetter first cuts the text into clusters, marks where lines may break and groups the
 * clusters into paragraphs; its run method then wraps these into drafts, drops the lines beyond
 * the limits, shortens the last one kept and places the rest. Drafts refer to clusters by index,
 * while the finished lines and glyphs carry ranges in UTF-16 units of the source text. TextLayout
 * does all this in its constructors and afterwards only answers questions from the stored lines.
 */
#include "platform/ui/TextLayout.h"

#include "platform/ui/TextLayoutRunDelegate.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace {

// Widths and heights are sums of doubles. This slack keeps a line that fits exactly from being
// wrapped or dropped over a rounding error.
constexpr double tolerance = 1e-9;
constexpr char32_t ellipsisCharacter = 0x2026;
// Stands in a draft's items where a cluster index would; no real index reaches this value. Code
// that reads items must test for it before indexing _clusters.
constexpr size_t ellipsisItem = std::numeric_limits<size_t>::max();

// One unit that lines never split: a character with its combining marks, joined emoji, a flag, "\r\n".
struct Cluster {
    // Location and length count UTF-16 units of the whole text, so neighbouring clusters meet
    // without gaps.
    size_t location { 0 };
    size_t length { 0 };
    double advance { 0 };
    Ref<UIFont> font;
    bool isSpace { false };
    bool isNewline { false };
    // A line may start here: the Unicode line breaking rules, as ICU reads them for Chinese text, allow a break
    // before the cluster (between two ideographs, after a space, not before "，" or "）", not inside "￥1,299.00").
    bool breaksBefore { false };
    // A letter of an alphabet: wrapping by characters may part two of them.
    bool isLetter { false };
    // The cluster ends in a zero width joiner (U+200D), so the next character is drawn into it and
    // belongs to it.
    bool joinsNext { false };
    // Holds for a regional indicator that has no partner yet. The second one completes the flag
    // and clears this, so four in a row make two flags.
    bool isLoneRegionalIndicator { false };
    // A run delegate's box: points above and below the baseline.
    std::optional<std::pair<double, double>> delegateBox;
};

// A stretch of clusters up to a line break. When hasLineBreak is set, the cluster at index end is
// that break; the style may be null.
struct Paragraph {
    size_t begin { 0 };
    size_t end { 0 }; // Clusters [begin, end) without the line break.
    bool hasLineBreak { false };
    Ref<UIFont> emptyFont; // The font of an empty paragraph's line.
    Ref<NSParagraphStyle> style;
    NSLineBreakMode lineBreakMode { NSLineBreakMode::ByWordWrapping };
    bool isSingleLine { false }; // A truncating mode from the text's own paragraph style.
};

// A line before it is placed. The clusters [begin, end) are the text it stands for, while items
// are what it shows; the two differ once truncate has put an ellipsis in.
struct Draft {
    size_t paragraph { 0 };
    size_t begin { 0 };
    size_t end { 0 };
    bool isFirstOfParagraph { false };
    bool isLastOfParagraph { false };
    // Clusters shown, in order; ellipsisItem for the ellipsis.
    std::vector<size_t> items;
    bool isTruncated { false };
    // The text hidden behind the ellipsis, as UTF-16 offsets and not as cluster indexes like begin
    // and end.
    size_t ellipsisFrom { 0 };
    size_t ellipsisTo { 0 };
    Ref<UIFont> ellipsisFont;
};

bool isLineBreak(char32_t c) { return c == '\n' || c == '\r' || c == 0x2028 || c == 0x2029; }

bool isRegionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

bool isLetter(char32_t c)
{
    // Takes ICU's alphabetic line breaking class, which leaves out digits, punctuation and
    // ideographs, so wrapping by characters does not part a number.
    return u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_LINE_BREAK) == U_LB_ALPHABETIC;
}

bool isTruncating(NSLineBreakMode mode)
{
    return mode == NSLineBreakMode::ByTruncatingHead || mode == NSLineBreakMode::ByTruncatingTail
        || mode == NSLineBreakMode::ByTruncatingMiddle;
}

// Does one layout. It keeps references to the text and the options, so both must outlive it. The
// constructor prepares clusters and paragraphs, and run needs them complete.
class Typesetter {
public:
    Typesetter(const NSAttributedString& text, const TextLayout::Options& options)
        : _text(text)
        , _options(options)
    {
        _defaultFont = options.defaultFont ? options.defaultFont : UIFont::systemFontOfSize(12);
        // A width of zero or less means no limit. Infinity lets the later comparisons work without
        // a special case.
        _availableWidth = options.width > 0 ? options.width : std::numeric_limits<double>::infinity();
        buildClusters();
        // Unwrapped lines never break.
        if (!std::isinf(_availableWidth))
            markBreakOpportunities(_text.utf16());
        // Paragraphs are ranges of cluster indexes, so the clusters must be built by now.
        buildParagraphs();
    }

    void run(std::vector<TextLayout::Line>& lines, CGSize& size, bool& isTruncated);

private:
    void buildClusters();
    void buildParagraphs();
    void markBreakOpportunities(const std::u16string& text);
    void wrap(const Paragraph&, size_t paragraphIndex, std::vector<Draft>& drafts) const;
    void truncate(Draft&, size_t end, NSLineBreakMode, bool moreFollows) const;
    double visibleWidth(const std::vector<size_t>& items, const Draft&) const;
    double indentOf(const Draft&) const;
    double lineHeightOf(const Draft&, double* ascent, double* descent) const;
    std::string textOf(const Draft&) const;

    const NSAttributedString& _text;
    const TextLayout::Options& _options;
    Ref<UIFont> _defaultFont;
    double _availableWidth;
    std::vector<Cluster> _clusters;
    std::vector<Paragraph> _paragraphs;
};

// Walks the text and its attribute runs side by side, one character at a time, and either starts a
// cluster or adds the character to the one before. A cluster keeps the font of the run in which it
// began.
void Typesetter::buildClusters()
{
    const std::u16string& text = _text.utf16();
    auto& runs = _text.runs();
    size_t runIndex = 0;
    // The UTF-16 offset at which the current run ends, raised by each run's length as the walk
    // enters it.
    size_t runEnd = runs.empty() ? 0 : runs[0].length;
    Ref<UIFont> runFont;
    auto fontOfRun = [&]() -> Ref<UIFont> {
        if (runIndex < runs.size()) {
            auto found = runs[runIndex].attributes.find(NSFontAttributeName);
            if (found != runs[runIndex].attributes.end()) {
                if (auto font = found->second.objectAs<UIFont>())
                    return font;
            }
        }
        return _defaultFont;
    };
    runFont = fontOfRun();
    // The run delegate's ascent, descent and width; nothing for ordinary text.
    auto delegateOfRun = [&]() -> std::optional<std::array<double, 3>> {
        if (runIndex >= runs.size())
            return std::nullopt;
        auto found = runs[runIndex].attributes.find(TextLayoutRunDelegateAttributeName);
        const Json* box = found != runs[runIndex].attributes.end() ? found->second.json() : nullptr;
        if (!box || !box->is_object())
            return std::nullopt;
        // A key that is missing or not a number counts as 0, so an incomplete box still lays out.
        auto number = [&](const char* key) {
            auto value = box->find(key);
            return value != box->end() && value->is_number() ? value->get<double>() : 0.0;
        };
        return std::array<double, 3> { number("ascent"), number("descent"), number("width") };
    };
    auto runDelegate = delegateOfRun();

    // A cluster is at least one code unit: the list never grows past this.
    _clusters.reserve(text.size());
    size_t index = 0;
    while (index < text.size()) {
        // A loop and not a single step, so that empty runs are passed over. Text beyond the last
        // run gets the default font and no delegate.
        while (runIndex < runs.size() && index >= runEnd) {
            ++runIndex;
            if (runIndex < runs.size())
                runEnd += runs[runIndex].length;
            runFont = fontOfRun();
            runDelegate = delegateOfRun();
        }
        char32_t c = text[index];
        size_t units = 1;
        if (c >= 0xD800 && c <= 0xDBFF && index + 1 < text.size() && text[index + 1] >= 0xDC00
            && text[index + 1] <= 0xDFFF) {
            // Joins a surrogate pair into its code point: D83D DE00 gives 0x10000 + 0xF400 + 0x200
            // = 0x1F600. A half without its partner stays a character of one unit.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[index + 1] - 0xDC00);
            units = 2;
        }
        // Taking both units at once makes "\r\n" one cluster; as two, it would end two paragraphs
        // and add an empty line.
        if (c == '\r' && index + 1 < text.size() && text[index + 1] == '\n')
            units = 2;
        bool lineBreak = isLineBreak(c);
        // A run delegate's width replaces the character's own. A line break inside such a run
        // stays an ordinary break.
        double advance = runDelegate && !lineBreak ? (*runDelegate)[2] : TextMetrics::advanceOfCharacter(c, *runFont);

        // Nothing attaches to a line break: a combining mark right after one begins its own
        // cluster on the new line.
        Cluster* previous = _clusters.empty() || _clusters.back().isNewline ? nullptr : &_clusters.back();
        // A character joins the cluster before it after a joiner, when it has no width of its own,
        // or as the second half of a flag. Tabs are left out of the width rule, and delegate boxes
        // neither join nor are joined.
        bool attaches = previous && !lineBreak && !runDelegate && !previous->delegateBox
            && (previous->joinsNext || (advance == 0 && c != '\t')
                || (isRegionalIndicator(c) && previous->isLoneRegionalIndicator));
        if (attaches) {
            previous->length += units;
            // A character after a joiner is drawn as part of the same picture and adds no width.
            // The second half of a flag does add its advance.
            if (!previous->joinsNext)
                previous->advance += advance;
            previous->joinsNext = c == 0x200D;
            previous->isLoneRegionalIndicator = false;
        } else {
            Cluster cluster;
            cluster.location = index;
            cluster.length = units;
            cluster.advance = lineBreak ? 0 : advance;
            cluster.font = runFont;
            cluster.isSpace = c == ' ' || c == '\t';
            cluster.isNewline = lineBreak;
            cluster.isLetter = isLetter(c);
            cluster.joinsNext = c == 0x200D;
            cluster.isLoneRegionalIndicator = isRegionalIndicator(c);
            if (runDelegate && !lineBreak)
                cluster.delegateBox = std::make_pair((*runDelegate)[0], (*runDelegate)[1]);
            _clusters.push_back(std::move(cluster));
        }
        index += units;
    }
}

void Typesetter::markBreakOpportunities(const std::u16string& text)
{
    // One iterator per thread: making one loads and compiles its rules.
    thread_local std::unique_ptr<icu::BreakIterator> lineBreaks = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createLineInstance(icu::Locale::getChinese(), status));
        // On failure the pointer stays null for this thread and no breaks are marked; wrap then
        // cuts lines where they are full.
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    if (!lineBreaks || text.empty())
        return;
    // The iterator reads the text where it lies, for this call only.
    const icu::UnicodeString view(false, text.data(), static_cast<int32_t>(text.size()));
    lineBreaks->setText(view);
    size_t next = 0;
    // The first call to next gives a boundary after offset 0, so the first cluster is not marked.
    // The boundary at the end of the text matches no cluster.
    for (int32_t boundary = lineBreaks->next(); boundary != icu::BreakIterator::DONE; boundary = lineBreaks->next()) {
        auto location = static_cast<size_t>(boundary);
        // Boundaries and clusters both come in rising order, so one pass over the clusters serves
        // them all.
        while (next < _clusters.size() && _clusters[next].location < location)
            ++next;
        // A boundary inside a cluster (a character and its marks) is none.
        if (next < _clusters.size() && _clusters[next].location == location)
            _clusters[next].breaksBefore = true;
    }
    // The iterator lives on in its thread, so it is turned away from this text, which may be gone
    // before the next layout.
    lineBreaks->setText(icu::UnicodeString());
}

// Splits the clusters at line breaks, leaving the break itself outside the paragraph. "a\n\nb"
// gives [0, 1), [2, 2) and [3, 4). Empty text gives no paragraph and so no line.
void Typesetter::buildParagraphs()
{
    auto paragraphAt = [&](size_t begin, size_t end, bool hasLineBreak) {
        Paragraph paragraph;
        paragraph.begin = begin;
        paragraph.end = end;
        paragraph.hasLineBreak = hasLineBreak;
        // In an empty paragraph begin is the index of its line break, so the font and the style
        // are read from the break.
        size_t firstCluster = begin < _clusters.size() ? begin : end;
        size_t location = firstCluster < _clusters.size() ? _clusters[firstCluster].location : 0;
        paragraph.emptyFont = firstCluster < _clusters.size() ? _clusters[firstCluster].font : _defaultFont;
        // The style at the paragraph's first character counts for all of it.
        paragraph.style = _text.attributeAtIndex(NSParagraphStyleAttributeName, location).objectAs<NSParagraphStyle>();
        paragraph.lineBreakMode = _options.lineBreakMode;
        if (paragraph.style && !_options.overrideLineBreakMode) {
            // The paragraph's own mode wins over the option unless the options override it. In
            // that case isSingleLine stays false and the text wraps.
            paragraph.lineBreakMode = paragraph.style->lineBreakMode;
            // The typesetter sets a paragraph with a truncating mode of its own on one line, as the
            // platform's does; a label's own mode truncates only its last line.
            paragraph.isSingleLine = isTruncating(paragraph.lineBreakMode);
        }
        _paragraphs.push_back(std::move(paragraph));
    };
    size_t begin = 0;
    for (size_t i = 0; i < _clusters.size(); ++i) {
        if (_clusters[i].isNewline) {
            paragraphAt(begin, i, true);
            begin = i + 1;
        }
    }
    // A final line break ends the last paragraph; it does not start an empty one.
    if (begin < _clusters.size())
        paragraphAt(begin, _clusters.size(), false);
}

double Typesetter::indentOf(const Draft& draft) const
{
    auto& style = _paragraphs[draft.paragraph].style;
    if (!style)
        return 0;
    return draft.isFirstOfParagraph ? style->firstLineHeadIndent : style->headIndent;
}

// Fills lines greedily: each takes clusters until the next visible one would not fit, then ends at
// the last place that allowed a break. Every paragraph gives at least one draft, even an empty
// one.
void Typesetter::wrap(const Paragraph& paragraph, size_t paragraphIndex, std::vector<Draft>& drafts) const
{
    auto addDraft = [&](size_t begin, size_t end, bool first) {
        Draft draft;
        draft.paragraph = paragraphIndex;
        draft.begin = begin;
        draft.end = end;
        draft.isFirstOfParagraph = first;
        draft.items.reserve(end - begin);
        for (size_t i = begin; i < end; ++i)
            draft.items.push_back(i);
        drafts.push_back(std::move(draft));
    };
    double firstIndent = paragraph.style ? paragraph.style->firstLineHeadIndent : 0;
    double restIndent = paragraph.style ? paragraph.style->headIndent : 0;

    if (paragraph.begin == paragraph.end || paragraph.isSingleLine || std::isinf(_availableWidth)) {
        addDraft(paragraph.begin, paragraph.end, true);
        if (paragraph.isSingleLine) {
            auto& draft = drafts.back();
            // Spaces at the end are left out of this width, so they alone do not bring an
            // ellipsis. Without a width limit the test cannot succeed.
            if (visibleWidth(draft.items, draft) > _availableWidth - firstIndent + tolerance)
                truncate(draft, paragraph.end, paragraph.lineBreakMode, false);
        }
        drafts.back().isLastOfParagraph = true;
        return;
    }

    bool breaksAnywhere = paragraph.lineBreakMode == NSLineBreakMode::ByCharWrapping;
    size_t start = paragraph.begin;
    bool first = true;
    while (start < paragraph.end) {
        double available = _availableWidth - (first ? firstIndent : restIndent);
        double width = 0;
        // A value equal to start means that no break has been found on this line yet.
        size_t lastBreak = start;
        size_t end = paragraph.end;
        for (size_t i = start; i < paragraph.end; ++i) {
            auto& cluster = _clusters[i];
            if (cluster.isSpace) {
                // Spaces hang at the end of a line: they never push it over.
                width += cluster.advance;
                continue;
            }
            // Wrapping by characters also parts the letters of a word, but never a number, a price or a mark from
            // what it belongs to: a line that starts with "，" or ".00" reads as broken whatever the mode.
            bool partsLetters = breaksAnywhere && i > start && cluster.isLetter && _clusters[i - 1].isLetter;
            // Noted before the width test, so a cluster that does not fit can itself open the next
            // line. With 30 points and clusters of 10, "ab cd" breaks before "c" and the first
            // line keeps its space.
            if (i > start && (cluster.breaksBefore || partsLetters))
                lastBreak = i;
            // The first cluster of a line is taken even when it is too wide; otherwise the line
            // would be empty and the loop would not move on.
            if (i > start && width + cluster.advance > available + tolerance) {
                // With no break that fits, the line breaks where it is full.
                end = lastBreak > start ? lastBreak : i;
                break;
            }
            width += cluster.advance;
        }
        addDraft(start, end, first);
        start = end;
        first = false;
    }
    drafts.back().isLastOfParagraph = true;
}

// Adds up the items but leaves out the spaces at the end: advances 10, 4, 10, 4, 4 with the last
// two spaces give 24. With an ellipsis among the items, the draft's ellipsisFont must be set.
double Typesetter::visibleWidth(const std::vector<size_t>& items, const Draft& draft) const
{
    double width = 0;
    double trailingSpaces = 0;
    for (size_t item : items) {
        if (item == ellipsisItem) {
            width += TextMetrics::advanceOfCharacter(ellipsisCharacter, *draft.ellipsisFont);
            trailingSpaces = 0;
            continue;
        }
        auto& cluster = _clusters[item];
        width += cluster.advance;
        trailingSpaces = cluster.isSpace ? trailingSpaces + cluster.advance : 0;
    }
    return width - trailingSpaces;
}

// Rebuilds the line from its first cluster up to end, which may take in text that had been wrapped
// onto later lines, and shows as much as fits beside an ellipsis. With moreFollows the ellipsis
// appears even if the whole line fits, because further paragraphs are hidden.
void Typesetter::truncate(Draft& draft, size_t end, NSLineBreakMode mode, bool moreFollows) const
{
    size_t begin = draft.begin;
    double available = _availableWidth - indentOf(draft);
    std::vector<size_t> all;
    all.reserve(end > begin ? end - begin : 0);
    for (size_t i = begin; i < end; ++i)
        all.push_back(i);
    // Used only for measuring, so that draft keeps the font of the last candidate that fitted.
    Draft probe = draft;
    probe.ellipsisFont = begin < end ? _clusters[std::min(end, _clusters.size()) - 1].font : _defaultFont;
    if (!moreFollows && visibleWidth(all, probe) <= available + tolerance) {
        draft.items = all;
        draft.end = end;
        return;
    }
    // Head and middle truncation need the whole text of the line; when text follows the line they cut its
    // end like tail truncation.
    if (moreFollows)
        mode = NSLineBreakMode::ByTruncatingTail;

    auto trimTrailingSpaces = [&](std::vector<size_t>& items) {
        while (!items.empty() && items.back() != ellipsisItem && _clusters[items.back()].isSpace)
            items.pop_back();
    };
    auto trimLeadingSpaces = [&](std::vector<size_t>& items) {
        while (!items.empty() && items.front() != ellipsisItem && _clusters[items.front()].isSpace)
            items.erase(items.begin());
    };
    size_t textEnd = _text.length();
    auto locationOf = [&](size_t clusterIndex) {
        return clusterIndex < _clusters.size() ? _clusters[clusterIndex].location : textEnd;
    };

    // The ellipsis alone is the smallest answer; it is accepted without a width test, so a very
    // narrow line still shows it.
    std::vector<size_t> best { ellipsisItem };
    size_t cutFrom = begin;
    size_t cutTo = end;
    size_t count = all.size();
    // Shows one more cluster each time until the line is too wide, keeping the last that fitted.
    // With 50 points, clusters of 10 and an ellipsis of 10, four clusters make 50 and stay; five
    // make 60 and end the search.
    for (size_t shown = 0; shown <= count; ++shown) {
        std::vector<size_t> candidate;
        size_t prefix = 0;
        size_t suffix = 0;
        if (mode == NSLineBreakMode::ByTruncatingHead)
            suffix = shown;
        else if (mode == NSLineBreakMode::ByTruncatingMiddle) {
            // The odd cluster goes to the front: five shown are three before the ellipsis and two
            // after it.
            prefix = (shown + 1) / 2;
            suffix = shown / 2;
        } else
            prefix = shown;
        std::vector<size_t> head(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(prefix));
        std::vector<size_t> tail(all.end() - static_cast<std::ptrdiff_t>(suffix), all.end());
        // Spaces that would touch the ellipsis are removed on both sides before measuring, which
        // can make room for another cluster.
        trimTrailingSpaces(head);
        trimLeadingSpaces(tail);
        candidate = head;
        candidate.push_back(ellipsisItem);
        candidate.insert(candidate.end(), tail.begin(), tail.end());
        // The ellipsis takes the font of the last cluster before it, or that of the line's first
        // cluster when nothing stands before it.
        probe.ellipsisFont = prefix ? _clusters[all[prefix - 1]].font
                                    : (begin < _clusters.size() ? _clusters[begin].font : _defaultFont);
        if (shown > 0 && visibleWidth(candidate, probe) > available + tolerance)
            break;
        best = candidate;
        draft.ellipsisFont = probe.ellipsisFont;
        cutFrom = begin + prefix;
        cutTo = end - suffix;
        if (shown == count)
            break;
    }
    draft.items = best;
    draft.isTruncated = true;
    draft.end = end;
    draft.ellipsisFrom = locationOf(cutFrom);
    // When later paragraphs are hidden as well, the ellipsis stands for everything up to the end
    // of the text.
    draft.ellipsisTo = moreFollows ? textEnd : locationOf(cutTo);
    // With nothing shown after the ellipsis, its range ends with the last cluster, so the
    // paragraph's line break stays outside.
    if (!moreFollows && cutTo == end)
        draft.ellipsisTo = end > begin ? _clusters[end - 1].location + _clusters[end - 1].length : draft.ellipsisFrom;
}

// Takes the largest line height, ascent and descent among the items, so mixed fonts share one
// line. The style's limits change only the height returned, not the ascent or descent.
double Typesetter::lineHeightOf(const Draft& draft, double* ascent, double* descent) const
{
    double height = 0;
    double up = 0;
    double down = 0;
    auto account = [&](const UIFont& font) {
        height = std::max(height, font.lineHeight());
        up = std::max(up, font.ascender());
        // A descender lies below the baseline as a negative number; it is negated so that down is
        // a distance.
        down = std::max(down, -font.descender());
    };
    for (size_t item : draft.items) {
        account(item == ellipsisItem ? *draft.ellipsisFont : *_clusters[item].font);
        if (item != ellipsisItem && _clusters[item].delegateBox) {
            auto [boxAscent, boxDescent] = *_clusters[item].delegateBox;
            up = std::max(up, boxAscent);
            down = std::max(down, boxDescent);
            height = std::max(height, up + down);
        }
    }
    // A line without items still needs a height, or an empty paragraph would take no room.
    if (draft.items.empty())
        account(*_paragraphs[draft.paragraph].emptyFont);
    if (auto& style = _paragraphs[draft.paragraph].style) {
        if (style->minimumLineHeight > 0)
            height = std::max(height, style->minimumLineHeight);
        // Applied after the minimum, so the maximum wins when the two conflict.
        if (style->maximumLineHeight > 0)
            height = std::min(height, style->maximumLineHeight);
    }
    *ascent = up;
    *descent = down;
    return height;
}

std::string Typesetter::textOf(const Draft& draft) const
{
    // The line's trailing spaces are not shown.
    auto& items = draft.items;
    // Only the string loses these spaces. The line's glyphs keep them, so a point can still be
    // matched to one.
    size_t count = items.size();
    while (count > 0 && items[count - 1] != ellipsisItem && _clusters[items[count - 1]].isSpace)
        --count;
    const std::u16string& text = _text.utf16();
    size_t units = 0;
    for (size_t i = 0; i < count; ++i)
        units += items[i] == ellipsisItem ? 1 : _clusters[items[i]].length;
    std::u16string shown;
    shown.reserve(units);
    for (size_t i = 0; i < count; ++i) {
        if (items[i] == ellipsisItem)
            shown += u'\u2026';
        else
            shown.append(text, _clusters[items[i]].location, _clusters[items[i]].length);
    }
    return Text::fromUtf16(shown);
}

// Wraps all paragraphs first, since only the full list of drafts tells whether anything is
// dropped. The line limit is applied before the height limit, then truncation, and only then are
// the lines placed from top to bottom.
void Typesetter::run(std::vector<TextLayout::Line>& lines, CGSize& size, bool& isTruncated)
{
    std::vector<Draft> drafts;
    for (size_t i = 0; i < _paragraphs.size(); ++i)
        wrap(_paragraphs[i], i, drafts);

    size_t kept = drafts.size();
    // Zero or a negative number means no limit on the lines.
    if (_options.numberOfLines > 0)
        kept = std::min(kept, static_cast<size_t>(_options.numberOfLines));

    // Each line's height, ascent and descent, in one block: a screen lays out hundreds of texts.
    std::vector<double> metrics(3 * drafts.size());
    double* heights = metrics.data();
    double* ascents = heights + drafts.size();
    double* descents = ascents + drafts.size();
    for (size_t i = 0; i < kept; ++i)
        heights[i] = lineHeightOf(drafts[i], &ascents[i], &descents[i]);
    // The gap below line i is its style's line spacing, plus the paragraph spacing if it ends its
    // paragraph. It is used both for fitting the height and for placing, which must agree.
    auto spacingAfter = [&](size_t i) {
        auto& style = _paragraphs[drafts[i].paragraph].style;
        if (!style)
            return 0.0;
        return style->lineSpacing + (drafts[i].isLastOfParagraph ? style->paragraphSpacing : 0.0);
    };
    if (_options.height > 0) {
        double bottom = 0;
        for (size_t i = 0; i < kept; ++i) {
            double top = i ? bottom + spacingAfter(i - 1) : 0;
            // At least one line is kept, as a label shows its first line however small it is.
            if (i > 0 && top + heights[i] > _options.height + tolerance) {
                kept = i;
                break;
            }
            bottom = top + heights[i];
        }
    }

    bool dropped = kept < drafts.size();
    if (dropped && kept > 0) {
        auto& last = drafts[kept - 1];
        auto& paragraph = _paragraphs[last.paragraph];
        // Wrapping modes get no ellipsis: their extra lines are simply left out.
        if (isTruncating(paragraph.lineBreakMode)) {
            // Reads the last of all the drafts, so it must come before the resize below removes
            // the dropped ones.
            bool moreFollows = drafts.back().paragraph > last.paragraph;
            truncate(last, paragraph.end, paragraph.lineBreakMode, moreFollows);
            // The shortened line may show clusters in other fonts than before, so its measures are
            // taken again.
            heights[kept - 1] = lineHeightOf(last, &ascents[kept - 1], &descents[kept - 1]);
        }
    }
    drafts.resize(kept);
    isTruncated = dropped;

    // Without a width limit the widest line, indent included, serves as the container in which the
    // others are centred or set right.
    double containerWidth = 0;
    if (_options.width > 0)
        containerWidth = _options.width;
    else {
        for (auto& draft : drafts)
            containerWidth = std::max(containerWidth, indentOf(draft) + visibleWidth(draft.items, draft));
    }

    double top = 0;
    size = CGSizeZero;
    lines.reserve(lines.size() + drafts.size());
    for (size_t i = 0; i < drafts.size(); ++i) {
        auto& draft = drafts[i];
        auto& paragraph = _paragraphs[draft.paragraph];
        if (i > 0)
            top += spacingAfter(i - 1);
        TextLayout::Line line;
        double width = visibleWidth(draft.items, draft);
        double indent = indentOf(draft);
        // A paragraph style decides the alignment where there is one. Values other than Center and
        // Right leave the line at its indent.
        NSTextAlignment alignment = paragraph.style ? paragraph.style->alignment : _options.alignment;
        double x = indent;
        // The free space is what the indent and the text leave over. In a container of 100 with an
        // indent of 10 and a width of 50, a centred line starts at 30 and a right one at 50.
        if (alignment == NSTextAlignment::Center)
            x += (containerWidth - indent - width) / 2;
        else if (alignment == NSTextAlignment::Right)
            x += containerWidth - indent - width;
        line.rect = CGRectMake(x, top, width, heights[i]);
        line.ascent = ascents[i];
        line.descent = descents[i];
        line.baseline = top + heights[i] - descents[i];
        line.isTruncated = draft.isTruncated;
        line.text = textOf(draft);
        isTruncated = isTruncated || draft.isTruncated;

        // Glyph positions start at 0 in each line; the line's own x is held in its rect.
        double glyphX = 0;
        line.glyphs.reserve(draft.items.size());
        for (size_t item : draft.items) {
            TextLayout::Glyph glyph;
            glyph.x = glyphX;
            if (item == ellipsisItem) {
                glyph.isEllipsis = true;
                // The ellipsis carries the range of the hidden text, so a hit on it answers with
                // the first hidden character.
                glyph.range = { draft.ellipsisFrom, draft.ellipsisTo - draft.ellipsisFrom };
                glyph.advance = TextMetrics::advanceOfCharacter(ellipsisCharacter, *draft.ellipsisFont);
            } else {
                glyph.range = { _clusters[item].location, _clusters[item].length };
                glyph.advance = _clusters[item].advance;
            }
            glyphX += glyph.advance;
            line.glyphs.push_back(glyph);
        }

        size_t rangeStart = draft.begin < _clusters.size() ? _clusters[draft.begin].location : _text.length();
        size_t rangeEnd = draft.end > draft.begin ? _clusters[draft.end - 1].location + _clusters[draft.end - 1].length
                                                  : rangeStart;
        // A truncated line also covers what its ellipsis hides. The larger value is kept, as an
        // ellipsis at the head or in the middle ends before the line does.
        if (draft.isTruncated)
            rangeEnd = std::max(rangeEnd, draft.ellipsisTo);
        // The last line of a paragraph takes the line break into its range: "ab\ncd" gives {0, 3}
        // and {3, 2}. When lines were dropped, the last one kept leaves its break out.
        if (draft.isLastOfParagraph && paragraph.hasLineBreak && !(dropped && i + 1 == drafts.size())) {
            auto& lineBreak = _clusters[paragraph.end];
            if (draft.begin == draft.end)
                rangeStart = lineBreak.location;
            rangeEnd = lineBreak.location + lineBreak.length;
        }
        line.range = { rangeStart, rangeEnd - rangeStart };

        size.width = std::max(size.width, indent + width);
        // Set to the bottom of each line in turn, so the gap after the last line is not part of
        // the size.
        size.height = top + heights[i];
        top += heights[i];
        lines.push_back(std::move(line));
    }
}

}

TextLayout::TextLayout(const NSAttributedString& text, const Options& options)
{
    Typesetter typesetter(text, options);
    typesetter.run(_lines, _size, _isTruncated);
}

TextLayout::TextLayout(const std::string& text, const Ref<UIFont>& font, const Options& options)
{
    // The caller's options are const, so a copy takes the font. A font passed here replaces the
    // one in the options; a null one leaves it.
    Options withFont = options;
    if (font)
        withFont.defaultFont = font;
    // Held in a local because the typesetter only refers to it until run is done.
    auto string = NSAttributedString::create(text);
    Typesetter typesetter(*string, withFont);
    typesetter.run(_lines, _size, _isTruncated);
}

// Joins the lines as shown, so wrapped lines are parted by "\n" even where the source has no
// break, and an ellipsis stands for hidden text.
std::string TextLayout::displayedText() const
{
    std::string result;
    for (size_t i = 0; i < _lines.size(); ++i) {
        if (i)
            result += "\n";
        result += _lines[i].text;
    }
    return result;
}

// Finds the character under a point given in the layout's coordinates. The top and left edges
// belong to a line or glyph and the bottom and right ones do not, so a point on a shared edge
// matches one alone. Gaps between lines and points beside the text give NSNotFound.
size_t TextLayout::characterIndexAtPoint(CGPoint point) const
{
    for (auto& line : _lines) {
        if (point.y < line.rect.origin.y || point.y >= line.rect.origin.y + line.rect.size.height)
            continue;
        double x = point.x - line.rect.origin.x;
        for (auto& glyph : line.glyphs) {
            if (x >= glyph.x && x < glyph.x + glyph.advance)
                return glyph.range.location;
        }
        return NSNotFound;
    }
    return NSNotFound;
}

// Gives the place for a cursor, with x counted from the line's start. With glyphs 10 wide, x = 4
// gives the start of the first and x = 6 the start of the second.
size_t TextLayout::stringIndexForPosition(size_t lineIndex, double x) const
{
    if (lineIndex >= _lines.size())
        return NSNotFound;
    auto& line = _lines[lineIndex];
    for (auto& glyph : line.glyphs) {
        if (x < glyph.x + glyph.advance / 2)
            return glyph.range.location;
    }
    // An empty line has no glyph to measure against, so the cursor goes to the start of its range.
    if (line.glyphs.empty())
        return line.range.location;
    auto& last = line.glyphs.back();
    // Right of the last glyph's middle the cursor goes after that glyph but before the line break,
    // so it stays on this line.
    return NSMaxRange(last.range);
}
