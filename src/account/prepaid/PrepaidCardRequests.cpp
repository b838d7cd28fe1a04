/*
 * Gives each prepaid-card request its address through one shared helper, and reshapes the reply of
 * the paged card list. That list is the only request here with its own reply handling.
 */
#include "src/account/prepaid/PrepaidCardRequests.h"

#include "src/account/prepaid/TLMXDKItemModel.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

// Registers the class and defines its address method in one step; the class must already be
// declared with that override.
#define TL_PREPAID_PATH(ClassName, path)                                                                               \
    TULO_REGISTER_CLASS(ClassName)                                                                                     \
    std::string ClassName::getStrRequestURL() { return PrepaidCardRequests::mobileURL(path); }

TL_PREPAID_PATH(TLFQueryPrepaidCardList, "/order/checkoutV2/queryPrepaidCardList.jsp")
TL_PREPAID_PATH(TLFUsePrePaidCardRequest, "/order/checkoutV2/usePrePaidCard.jsp")
TL_PREPAID_PATH(TLFXDKProgressRequest, "/profile/memberNewRequire/getEcardProgressBar.jsp")
TL_PREPAID_PATH(TLFXDKPhoneCaptchaRequest, "/profile/memberNewRequire/getEcardPhoneCheckResult.jsp")
TL_PREPAID_PATH(TLFXDKAndPassRequest, "/profile/memberNewRequire/getEcardList.jsp")
TL_PREPAID_PATH(TLFXDKBindRequest, "/profile/memberNewRequire/bindEcard.jsp")
TL_PREPAID_PATH(TLRXDKAvaliableReq, "/profile/memberNewRequire/getPrepaidCardList.jsp")

#undef TL_PREPAID_PATH

namespace PrepaidCardRequests {

std::string mobileURL(const std::string& path) { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

}

void TLRXDKAvaliableReq::handleReqSuccResult()
{
    // A reply that is no object leaves both the models and the result as they were.
    if (!idHandleredResult.is_object())
        return;
    // Emptied first, so handling another reply does not append to the earlier cards.
    models.clear();
    auto cards = idHandleredResult.value("prepaidCardList", Json());
    if (cards.is_array()) {
        for (const auto& card : cards) {
            auto model = std::make_shared<TLMXDKItemModel>();
            model->toSelf(card);
            models.push_back(model);
        }
    }
    // The whole reply moves under "handleredResult", so readers find its fields one level deeper.
    // A total absent from the reply becomes null.
    Json reply = idHandleredResult;
    idHandleredResult = Json { { "totalCount", reply.value("totalCount", Json()) },
        { "totalPage", reply.value("totalPage", Json()) }, { "handleredResult", reply } };
}
