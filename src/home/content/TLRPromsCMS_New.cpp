#include "src/home/content/TLRPromsCMS_New.h"

#include "src/home/content/TLMPromsCMS.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <algorithm>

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

void TLRPromsCMS_New::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    const auto& reply = idHandleredResult;
    if (!reply.is_object())
        return;
    auto success = reply.find("isSuccess");
    if (success == reply.end() || *success != "Y")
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
