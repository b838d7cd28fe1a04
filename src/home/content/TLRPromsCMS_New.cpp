#include "src/home/content/TLRPromsCMS_New.h"

#include "src/home/content/TLMPromsCMS.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <initializer_list>

TULO_REGISTER_CLASS(TLRPromsCMS_New)

std::string TLRPromsCMS_New::contentServiceBase() { return TLComUtilReqURL::getDefaultCMSUrl() + "/mobile"; }

std::string TLRPromsCMS_New::getStrRequestURL() { return contentServiceBase() + requestPath(); }

Json TLRPromsCMS_New::getDicParam()
{
    Json parameters = Json::object();
    if (strKeyProms)
        parameters["keyProms"] = *strKeyProms;
    if (dicExtendParams.is_object()) {
        for (auto& [key, value] : dicExtendParams.items())
            parameters[key] = value;
    }
    return parameters;
}

bool TLRPromsCMS_New::filterTempletList(TLMPromsCMS& page, const Json& versionTable)
{
    bool didTagTemplateAppear = false;
    std::erase_if(page.templetList, [&](const Ref<TLMPromsCMSTempletItem>& floor) {
        if (!floor)
            return true;
        if (floor->tagGoodsListTemplet)
            didTagTemplateAppear = true;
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

bool TLRPromsCMS_New::isRepeatOfReply(const Json& reply, const Json& shown)
{
    if (!reply.is_object() || !shown.is_object())
        return false;
    constexpr const char* serverTimeKey = "serverTime";
    auto count = [&](const Json& page) { return page.size() - (page.contains(serverTimeKey) ? 1 : 0); };
    if (count(reply) != count(shown))
        return false;
    for (auto entry = reply.begin(); entry != reply.end(); ++entry) {
        if (entry.key() == serverTimeKey)
            continue;
        auto other = shown.find(entry.key());
        if (other == shown.end() || *other != *entry)
            return false;
    }
    return true;
}

std::optional<std::string> TLRPromsCMS_New::serverTimeOfRepeat(
    std::string_view text, std::string_view shownText, const Json& shown)
{
    // Without a backslash every quote bounds a text, so the one `"serverTime":"` is the page's own key and the
    // texts that are the same around its value parse the same.
    constexpr std::string_view key = "\"serverTime\"";
    constexpr std::string_view valueOpening = ":\"";
    if (shownText.find('\\') != std::string_view::npos)
        return std::nullopt;
    auto searcher = std::boyer_moore_horspool_searcher(key.begin(), key.end());
    auto found = std::search(shownText.begin(), shownText.end(), searcher);
    if (found == shownText.end() || std::search(found + 1, shownText.end(), searcher) != shownText.end())
        return std::nullopt;
    auto valueStart = static_cast<size_t>(found - shownText.begin()) + key.size();
    if (shownText.substr(valueStart, valueOpening.size()) != valueOpening)
        return std::nullopt;
    valueStart += valueOpening.size();
    auto valueEnd = shownText.find('"', valueStart);
    if (valueEnd == std::string_view::npos)
        return std::nullopt;
    auto shownTime = shown.find("serverTime");
    if (shownTime == shown.end() || !shownTime->is_string()
        || shownTime->get_ref<const std::string&>() != shownText.substr(valueStart, valueEnd - valueStart))
        return std::nullopt;
    auto prefix = shownText.substr(0, valueStart);
    auto suffix = shownText.substr(valueEnd);
    if (text.size() < prefix.size() + suffix.size() || !text.starts_with(prefix) || !text.ends_with(suffix))
        return std::nullopt;
    auto time = text.substr(valueStart, text.size() - prefix.size() - suffix.size());
    bool isPlainText = std::none_of(time.begin(), time.end(), [](char character) {
        return character == '"' || character == '\\' || static_cast<unsigned char>(character) < 0x20;
    });
    return isPlainText ? std::optional<std::string>(time) : std::nullopt;
}

std::optional<Json> TLRPromsCMS_New::tlDataJSONSerializationToObject(std::string_view data)
{
    if (shownReply && shownReplyText) {
        if (auto time = serverTimeOfRepeat(data, *shownReplyText, *shownReply)) {
            // Only what the reply's checks read, rather than a copy of the whole page.
            Json envelope = Json::object();
            for (const char* key : { "isSuccess", "isSessionExpired", "failReason" }) {
                if (auto found = shownReply->find(key); found != shownReply->end())
                    envelope[key] = *found;
            }
            envelope["serverTime"] = std::move(*time);
            isRepeatOfShownReply = true;
            isEnvelopeOfRepeat = true;
            return envelope;
        }
    }
    return SBRequest::tlDataJSONSerializationToObject(data);
}

void TLRPromsCMS_New::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    const auto& reply = idHandleredResult;
    if (!reply.is_object())
        return;
    auto success = reply.find("isSuccess");
    if (success == reply.end() || *success != "Y")
        return;
    if (isRepeatOfShownReply)
        return;
    if (shownReply && isRepeatOfReply(reply, *shownReply)) {
        isRepeatOfShownReply = true;
        return;
    }
    modelCMS = pageOfReply(reply, dicVersionControl, didTagTemplateAppear);
}

Ref<TLMPromsCMS> TLRPromsCMS_New::pageOfReply(const Json& reply, const Json& versionTable, bool& didTagTemplateAppear)
{
    auto page = std::make_shared<TLMPromsCMS>();
    page->toSelf(reply);
    for (auto& floor : page->templetList) {
        if (floor)
            floor->serverTime = page->serverTime;
    }
    if (filterTempletList(*page, versionTable))
        didTagTemplateAppear = true;
    return page;
}
