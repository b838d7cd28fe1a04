#pragma once

#include "src/foundation/SBModel.h"
#include "src/network/SBRequest.h"

#include "platform/core/Json.h"

#include <optional>
#include <string>
#include <vector>

// One delivered order item that still waits for the member's review; the review form's input too.
class TLMAppraise : public SBModel {
    TULO_OBJECT(TLMAppraise, SBModel)
public:
    std::string goodsNo;
    std::string skuID;
    std::string skuName;
    std::string productImgURL;
    std::string orderID;
    std::string shippingID;
    std::string userReviewId;
    std::string isBbc; // "Y": sold by a marketplace shop, whose three scores the form asks for.
    std::string index;
    std::string finishTime;
    Json bbcShopInfo; // Kept as received.
};

// Taps on an item card: the card itself and its review button.
class TLDAppraiseDelegate {
public:
    virtual ~TLDAppraiseDelegate() = default;
    virtual void btnClickedDetail(const Ref<TLMAppraise>& item) = 0;
    virtual void btnClickedGotoAppraise(const Ref<TLMAppraise>& item) = 0;
};

// The review form tells its list that the item's review was accepted.
class TLDAppraiseSuccess {
public:
    virtual ~TLDAppraiseSuccess() = default;
    virtual void appraiseSuccess(const Ref<TLMAppraise>& item) = 0;
};

// The whole list of items awaiting review (not paged) with the anti-fraud notice that goes above it.
class TLRAppraise : public SBRequest {
    TULO_OBJECT(TLRAppraise, SBRequest)
public:
    static constexpr const char* path = "/profile/unEvaluationPartsList.jsp";

    std::string getStrRequestURL() override;
    void handleReqSuccResult() override;

    std::vector<Ref<TLMAppraise>> maryGoodList;
    // The reply's values; unset when missing or not text.
    std::optional<std::string> fraudPreventionTip;
    std::optional<std::string> fraudPreventionLink;
};
