#pragma once

#include "src/finance/crowdfunding/TLZCBaseRequest.h"

#include <string>

class TLZCOrderModel;
class UIViewController;

// The fill-order information of a project and tier ("10000005"), filled into modelOrderXM.
class TLZCFillOrderGetInfRequest : public TLZCBaseRequest {
    TULO_OBJECT(TLZCFillOrderGetInfRequest, TLZCBaseRequest)
public:
    // A request with a fresh, empty order model; the screen is not kept.
    void initWithVC(const Ref<UIViewController>& screen);
    void handleReqSuccResult() override;

    std::string packageNo;
    std::string userNo;
    std::string gradeNo;
    Ref<TLZCOrderModel> modelOrderXM;

protected:
    std::string reqType() const override { return "10000005"; }
    Json ownParams() const override;
    bool sendsUserNo() const override { return false; }
};
