/*
 * Requests the items awaiting review and turns the reply into TLMAppraise objects. The base class
 * handles the reply first, then handleReqSuccResult reads idHandleredResult and fills each item by
 * the property names registered here. Earlier results are cleared before the reply is checked, so
 * an unusable reply leaves an empty list and unset notices.
 */
#include "src/product/TLMAppraise.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMAppraise, TULO_PROPERTY(goodsNo), TULO_PROPERTY(skuID), TULO_PROPERTY(skuName),
    TULO_PROPERTY(productImgURL), TULO_PROPERTY(orderID), TULO_PROPERTY(shippingID), TULO_PROPERTY(userReviewId),
    TULO_PROPERTY(isBbc), TULO_PROPERTY(index), TULO_PROPERTY(finishTime))

TULO_REGISTER_CLASS(TLRAppraise)

namespace {

std::optional<std::string> replyText(const Json& reply, const char* key)
{
    // The type is checked before the conversion, because get<std::string>() throws on a number or
    // null.
    auto found = reply.find(key);
    if (found == reply.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

}

std::string TLRAppraise::getStrRequestURL() { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

void TLRAppraise::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    maryGoodList.clear();
    fraudPreventionTip.reset();
    fraudPreventionLink.reset();
    auto& reply = idHandleredResult;
    if (!reply.is_object())
        return;
    fraudPreventionTip = replyText(reply, "fraudPreventionTip");
    fraudPreventionLink = replyText(reply, "fraudPreventionLink");
    auto goods = reply.find("goodsList");
    // A missing list ends the work here, but the two notice texts already read are kept.
    if (goods == reply.end() || !goods->is_array())
        return;
    for (auto& element : *goods) {
        // Elements that are not filled dictionaries are skipped, so the list can be shorter than
        // the one received.
        if (!element.is_object() || element.empty())
            continue;
        auto item = std::make_shared<TLMAppraise>();
        item->toSelf(element);
        // bbcShopInfo is not among the registered properties, so it is copied by hand.
        if (auto shop = element.find("bbcShopInfo"); shop != element.end())
            item->bbcShopInfo = *shop;
        maryGoodList.push_back(item);
    }
}
