/*
 * Requests a content page and either builds a page model from the reply or recognises the reply as
 * a repeat of the one already shown. The raw text is tried first: when it matches shownReplyText
 * but for the server time and the rush-buy countdowns, parsing is skipped and a small envelope
 * stands in for the reply. Otherwise the text is parsed and handleReqSuccResult compares the
 * parsed reply with shownReply before it maps a new page. In both cases a repeat leaves its
 * changed countdowns in rushBuyCountdownsOfRepeat, and setRepeat can write such changes into a
 * reply. shownReply and shownReplyText must therefore describe the same reply.
 */
#include "src/home/content/TLRPromsCMS_New.h"

#include "src/home/content/TLMPromsCMS.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>

TULO_REGISTER_CLASS(TLRPromsCMS_New)

std::string TLRPromsCMS_New::contentServiceBase() { return TLComUtilReqURL::getDefaultCMSUrl() + "/mobile"; }

// requestPath is virtual, so TLRPagePromsCMS_New changes the path and shares the rest.
std::string TLRPromsCMS_New::getStrRequestURL() { return contentServiceBase() + requestPath(); }

Json TLRPromsCMS_New::getDicParam()
{
    Json parameters = Json::object();
    if (strKeyProms)
        parameters["keyProms"] = *strKeyProms;
    // Written after keyProms, so an extra parameter of that name replaces it.
    if (dicExtendParams.is_object()) {
        for (auto& [key, value] : dicExtendParams.items())
            parameters[key] = value;
    }
    return parameters;
}

// Drops null floors and floors whose main version is not the one in the table. The result tells
// whether a floor with tagged goods was seen, noted before the version test, so a floor that is
// then dropped still counts.
bool TLRPromsCMS_New::filterTempletList(TLMPromsCMS& page, const Json& versionTable)
{
    bool didTagTemplateAppear = false;
    std::erase_if(page.templetList, [&](const Ref<TLMPromsCMSTempletItem>& floor) {
        if (!floor)
            return true;
        if (floor->tagGoodsListTemplet)
            didTagTemplateAppear = true;
        // Stays empty when the table has no text for the floor's kind; a number in the table
        // counts as no entry. The comparison below is for equal text, so a newer version is
        // dropped just like an older one.
        std::string supported;
        if (versionTable.is_object()) {
            auto entry = versionTable.find(floor->templetCode);
            if (entry != versionTable.end() && entry->is_string())
                supported = entry->get<std::string>();
        }
        return TLBExtension::tlMainVersionCheck(floor->templetVerson) != supported;
    });
    return didTagTemplateAppear;
}

namespace {

constexpr const char* promsServerTimeKey = "serverTime";
constexpr const char* promsFloorsKey = "templetList";
constexpr const char* promsRushBuyKey = "rushBuyTemplet";
constexpr const char* promsCountdownKey = "delayTime";

// Fractional numbers do not count, since promsIntegerAt could not read them back whole.
bool promsIsCountdown(const Json& value) { return value.is_number_integer() || value.is_string(); }

// The countdown of a rush-buy floor of the shown reply that a repeat may change; nothing for any other floor.
const Json* promsCountdownOfFloor(const Json& floor)
{
    // The pointer returned below points into the floor given, so it is good only while that floor
    // lives and is unchanged.
    if (!floor.is_object())
        return nullptr;
    auto code = floor.find("templetCode");
    auto rushBuy = floor.find(promsRushBuyKey);
    if (code == floor.end() || !code->is_string() || code->get_ref<const std::string&>() != promsRushBuyKey
        || rushBuy == floor.end() || !rushBuy->is_object())
        return nullptr;
    auto countdown = rushBuy->find(promsCountdownKey);
    return countdown != rushBuy->end() && promsIsCountdown(*countdown) ? &*countdown : nullptr;
}

// Whether two objects have the same members but for `skipped`, which both have.
bool promsEqualBut(const Json& object, const Json& shown, std::string_view skipped)
{
    // Equal sizes, with each key of one found in the other, mean the same set of keys, so one pass
    // is enough and member order does not matter.
    if (!object.is_object() || !shown.is_object() || object.size() != shown.size())
        return false;
    bool didSkip = false;
    for (auto member = object.begin(); member != object.end(); ++member) {
        auto other = shown.find(member.key());
        if (other == shown.end())
            return false;
        if (member.key() == skipped)
            didSkip = true;
        else if (*other != *member)
            return false;
    }
    return didSkip;
}

// The integer a JSON text starts with, as the parser makes it, and its length; nothing when it starts with none.
std::optional<std::pair<Json, size_t>> promsIntegerAt(std::string_view text)
{
    // Position of the first digit. For "-12," it is 1 and the scan stops at 3, giving -12 with
    // length 3.
    size_t digits = text.starts_with('-') ? 1 : 0;
    size_t end = digits;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    // Refuses a lone minus sign and leading zeros such as "007", which JSON does not allow; a
    // single "0" passes.
    if (end == digits || (text[digits] == '0' && end > digits + 1))
        return std::nullopt;
    auto number = text.substr(0, end);
    // Numbers without a sign are read as unsigned, which covers values above the signed range. One
    // too large even for that makes from_chars fail and yields nothing.
    if (digits == 0) {
        unsigned long long value = 0;
        auto [rest, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        return error == std::errc() ? std::optional(std::pair(Json(value), end)) : std::nullopt;
    }
    long long value = 0;
    auto [rest, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    return error == std::errc() ? std::optional(std::pair(Json(value), end)) : std::nullopt;
}

// A value of the shown text that a repeat may change: where its text stands, whether it is a quoted text, and
// which floor's countdown it is (none for the server time).
struct PromsSpan {
    // Offsets into the shown text with end exclusive; for a quoted text both quotes lie inside the
    // span.
    size_t start;
    size_t end;
    bool isText;
    std::optional<size_t> floor;
};

// The spans of the top-level "serverTime" and of each rush-buy floor's countdown in the shown text, in their order,
// each checked against the shown reply; nothing when the time is missing, no text, or either occurs twice. The text
// holds no backslash, so every quote bounds a text and keys are read as they stand.
std::optional<std::vector<PromsSpan>> promsSpansOfShownText(std::string_view text, const Json& shown)
{
    // One open object or array: the last key read in an object, or the position of the current
    // element in an array.
    struct Level {
        bool isObject;
        std::string_view key;
        size_t index;
    };
    // Only the first four levels hold values that may change: /serverTime and /templetList/N/rushBuyTemplet/delayTime.
    constexpr size_t followedLevels = 4;
    std::array<Level, followedLevels> path {};
    // Number of open containers; the innermost one is path[depth - 1], so each access is guarded
    // by depth being 1 to 4.
    size_t depth = 0;
    bool isAtKey = false;
    const Json* floors = nullptr;
    if (auto found = shown.find(promsFloorsKey); found != shown.end() && found->is_array())
        floors = &*found;
    std::vector<PromsSpan> spans;
    bool didFindTime = false;
    int floorLists = 0;
    // Answers false when the value makes the text unusable for a repeat.
    auto value = [&](size_t start, size_t end, bool isText) {
        // The time must be a text, occur once and equal the parsed one; otherwise the spans could
        // not be relied on to match the shown reply.
        if (depth == 1 && path[0].isObject && path[0].key == promsServerTimeKey) {
            auto time = shown.find(promsServerTimeKey);
            if (didFindTime || !isText || time == shown.end() || !time->is_string()
                || time->get_ref<const std::string&>() != text.substr(start + 1, end - start - 2))
                return false;
            didFindTime = true;
            spans.push_back({ start, end, true, std::nullopt });
            return true;
        }
        // At depth 4 the path must read object, array, object, object with the expected keys.
        // Other values get no span, so a repeat has to carry them unchanged.
        if (depth != followedLevels || !floors || !path[0].isObject || path[0].key != promsFloorsKey || path[1].isObject
            || !path[2].isObject || path[2].key != promsRushBuyKey || !path[3].isObject
            || path[3].key != promsCountdownKey || path[1].index >= floors->size())
            return true;
        auto floor = path[1].index;
        const Json* countdown = promsCountdownOfFloor((*floors)[floor]);
        if (!countdown)
            return true;
        // Spans are added in text order and a floor's text is contiguous, so looking at the last
        // span finds a second countdown of the same floor.
        if (!spans.empty() && spans.back().floor == floor)
            return false;
        auto token = text.substr(start, end - start);
        // The number's length must equal the token's, so digits followed by something else do not
        // pass.
        bool isSame = isText
            ? countdown->is_string() && countdown->get_ref<const std::string&>() == token.substr(1, token.size() - 2)
            : !countdown->is_string() && promsIntegerAt(token) == std::pair(*countdown, token.size());
        if (!isSame)
            return false;
        spans.push_back({ start, end, isText, floor });
        return true;
    };
    for (size_t at = 0; at < text.size();) {
        char character = text[at];
        switch (character) {
        case '{':
        case '[':
            // A second floor list is not the one parsed: its countdowns would be set on the other's floors.
            if (depth == 1 && path[0].key == promsFloorsKey && floorLists++ > 0)
                return std::nullopt;
            // Deeper levels are counted but not recorded, which keeps path within its four
            // entries.
            if (depth < followedLevels)
                path[depth] = { character == '{', {}, 0 };
            ++depth;
            isAtKey = character == '{';
            ++at;
            break;
        case '}':
        case ']':
            if (depth == 0)
                return std::nullopt;
            --depth;
            isAtKey = false;
            ++at;
            break;
        case ',':
            // In an object the next text is a key again; in an array the next element begins, so
            // after two commas index is 2.
            if (depth > 0 && depth <= followedLevels) {
                if (path[depth - 1].isObject)
                    isAtKey = true;
                else
                    ++path[depth - 1].index;
            }
            ++at;
            break;
        case ':':
            isAtKey = false;
            ++at;
            break;
        case ' ':
        case '\t':
        case '\n':
        case '\r':
            ++at;
            break;
        case '"': {
            auto close = text.find('"', at + 1);
            if (close == std::string_view::npos)
                return std::nullopt;
            // Below the fourth level texts are stepped over whole, so brackets and commas inside
            // them are not taken for structure.
            if (depth > 0 && depth <= followedLevels) {
                if (isAtKey)
                    path[depth - 1].key = text.substr(at + 1, close - at - 1);
                else if (!value(at, close + 1, true))
                    return std::nullopt;
            }
            at = close + 1;
            break;
        }
        default: {
            // Takes a number, true, false or null up to the next separator, or to the end of the
            // text. Each separator has its own case above, so the end lies past the start and the
            // loop moves on.
            auto end = std::min(text.find_first_of(",]} \t\n\r", at), text.size());
            if (depth > 0 && depth <= followedLevels && !value(at, end, false))
                return std::nullopt;
            at = end;
        }
        }
    }
    if (!didFindTime)
        return std::nullopt;
    return spans;
}

}

// Compares two parsed replies and returns the countdown of each rush-buy floor, or nothing when
// something besides these and the server time differs. An empty list is still a repeat: it means
// the page has no countdown that may change.
std::optional<TLRPromsCMS_New::RushBuyCountdowns> TLRPromsCMS_New::countdownsOfRepeat(
    const Json& reply, const Json& shown)
{
    if (!reply.is_object() || !shown.is_object())
        return std::nullopt;
    // The server time is left out of the count, so it may differ or be present in just one of the
    // two.
    auto count = [&](const Json& page) { return page.size() - (page.contains(promsServerTimeKey) ? 1 : 0); };
    if (count(reply) != count(shown))
        return std::nullopt;
    RushBuyCountdowns countdowns;
    for (auto entry = reply.begin(); entry != reply.end(); ++entry) {
        if (entry.key() == promsServerTimeKey)
            continue;
        auto other = shown.find(entry.key());
        if (other == shown.end())
            return std::nullopt;
        if (entry.key() != promsFloorsKey || !entry->is_array() || !other->is_array()) {
            if (*other != *entry)
                return std::nullopt;
            continue;
        }
        if (entry->size() != other->size())
            return std::nullopt;
        // Floors are compared by position, so the same floors in another order are not a repeat.
        for (size_t index = 0; index < entry->size(); ++index) {
            const auto& floor = (*entry)[index];
            const auto& shownFloor = (*other)[index];
            if (!promsCountdownOfFloor(shownFloor)) {
                if (floor != shownFloor)
                    return std::nullopt;
                continue;
            }
            // The floor as shown but for its countdown, which is still a countdown.
            if (!promsEqualBut(floor, shownFloor, promsRushBuyKey))
                return std::nullopt;
            // promsEqualBut has shown that this member exists; reading a missing key from a const
            // Json is not allowed, so the check must come first. The same holds for the countdown
            // below.
            const auto& rushBuy = floor[promsRushBuyKey];
            if (!promsEqualBut(rushBuy, shownFloor[promsRushBuyKey], promsCountdownKey)
                || !promsIsCountdown(rushBuy[promsCountdownKey]))
                return std::nullopt;
            // Recorded even when the value did not change.
            countdowns.emplace_back(index, rushBuy[promsCountdownKey]);
        }
    }
    return countdowns;
}

// Walks both texts side by side: between spans they must match byte for byte, and at each span the
// new value is read from text. Nothing returned just means that the caller parses the reply in
// full, so differences in spacing or member order cost time but not correctness.
std::optional<TLRPromsCMS_New::TextRepeat> TLRPromsCMS_New::repeatOfText(
    std::string_view text, std::string_view shownText, const Json& shown)
{
    if (shownText.find('\\') != std::string_view::npos)
        return std::nullopt;
    auto spans = promsSpansOfShownText(shownText, shown);
    if (!spans)
        return std::nullopt;
    TextRepeat repeat;
    // Two offsets are needed because a value may change its length: when 100 becomes 99, shownAt
    // moves by 3 and at by 2.
    size_t shownAt = 0;
    size_t at = 0;
    for (const auto& span : *spans) {
        auto same = shownText.substr(shownAt, span.start - shownAt);
        // A text that ends too early gives a shorter piece here and fails the comparison.
        if (text.substr(at, same.size()) != same)
            return std::nullopt;
        at += same.size();
        Json changed;
        // A countdown has to keep its kind here, quoted or bare; a change of kind is left to
        // countdownsOfRepeat, which accepts both.
        if (span.isText) {
            auto close = text.find('"', at + 1);
            if (at >= text.size() || text[at] != '"' || close == std::string_view::npos)
                return std::nullopt;
            auto inner = text.substr(at + 1, close - at - 1);
            // A backslash would need decoding, and raw control characters are not valid in a JSON
            // text, so both are left to the full parser.
            bool isPlainText = std::none_of(inner.begin(), inner.end(),
                [](char character) { return character == '\\' || static_cast<unsigned char>(character) < 0x20; });
            if (!isPlainText)
                return std::nullopt;
            if (!span.floor)
                repeat.serverTime = inner;
            else
                changed = std::string(inner);
            at = close + 1;
        } else {
            // The shown number ended before a separator, so the new one ends where its digits do.
            auto number = promsIntegerAt(text.substr(at));
            // For a new value of 12.5 this reads 12 and stops; the next comparison then meets ".5"
            // where the shown text has a separator, and refuses.
            if (!number)
                return std::nullopt;
            changed = std::move(number->first);
            at += number->second;
        }
        if (span.floor)
            repeat.countdowns.emplace_back(*span.floor, std::move(changed));
        shownAt = span.end;
    }
    // The rest after the last span must match as well, including its length.
    if (text.substr(at) != shownText.substr(shownAt))
        return std::nullopt;
    return repeat;
}

// Writes a repeat's server time and countdowns into a reply kept by the caller, leaving everything
// else as it is. The time is added if the reply had none.
void TLRPromsCMS_New::setRepeat(Json& reply, Json serverTime, const RushBuyCountdowns& countdowns)
{
    if (!reply.is_object())
        return;
    reply[promsServerTimeKey] = std::move(serverTime);
    auto floors = reply.find(promsFloorsKey);
    if (floors == reply.end() || !floors->is_array())
        return;
    for (const auto& [index, countdown] : countdowns) {
        // Index and floor are checked again, so a countdown that does not fit this reply is
        // skipped and the nested access below cannot create new members.
        if (index < floors->size() && promsCountdownOfFloor((*floors)[index]))
            (*floors)[index][promsRushBuyKey][promsCountdownKey] = countdown;
    }
}

std::optional<Json> TLRPromsCMS_New::tlDataJSONSerializationToObject(std::string_view data)
{
    // Both forms of the shown reply are needed: the text to compare with and the parsed one to
    // check the spans against.
    if (shownReply && shownReplyText) {
        if (auto repeat = repeatOfText(data, *shownReplyText, *shownReply)) {
            // Only what the reply's checks read, rather than a copy of the whole page.
            Json envelope = Json::object();
            for (const char* key : { "isSuccess", "isSessionExpired", "failReason" }) {
                if (auto found = shownReply->find(key); found != shownReply->end())
                    envelope[key] = *found;
            }
            envelope[promsServerTimeKey] = std::move(repeat->serverTime);
            rushBuyCountdownsOfRepeat = std::move(repeat->countdowns);
            isRepeatOfShownReply = true;
            // The parsed match in handleReqSuccResult does not set this flag, because there the
            // whole reply was parsed.
            isEnvelopeOfRepeat = true;
            return envelope;
        }
    }
    return SBRequest::tlDataJSONSerializationToObject(data);
}

// Without a "Y" in "isSuccess" the method returns early and leaves modelCMS and the repeat fields
// untouched.
void TLRPromsCMS_New::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    const auto& reply = idHandleredResult;
    if (!reply.is_object())
        return;
    auto success = reply.find("isSuccess");
    if (success == reply.end() || *success != "Y")
        return;
    // Set when the text already matched. The envelope holds no floors, so going on would map it
    // into a page without content.
    if (isRepeatOfShownReply)
        return;
    if (shownReply) {
        if (auto countdowns = countdownsOfRepeat(reply, *shownReply)) {
            rushBuyCountdownsOfRepeat = std::move(*countdowns);
            isRepeatOfShownReply = true;
            return;
        }
    }
    modelCMS = pageOfReply(reply, versionControl(), didTagTemplateAppear);
}

// Maps the reply into a new page, copies the page's server time onto its floors and then filters
// them by version. didTagTemplateAppear is raised but not cleared here, so a true from an earlier
// reply stays.
Ref<TLMPromsCMS> TLRPromsCMS_New::pageOfReply(const Json& reply, const Json& versionTable, bool& didTagTemplateAppear)
{
    auto page = std::make_shared<TLMPromsCMS>();
    page->toSelf(reply);
    // The mapped list may hold null floors at this point; the filter below removes them.
    for (auto& floor : page->templetList) {
        if (floor)
            floor->serverTime = page->serverTime;
    }
    if (filterTempletList(*page, versionTable))
        didTagTemplateAppear = true;
    return page;
}
