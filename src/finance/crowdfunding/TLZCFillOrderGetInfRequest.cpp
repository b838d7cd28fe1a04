/*
 * Asks for the order information of a project tier and, on success, fills modelOrderXM from the
 * decrypted reply.
 */
#include "src/finance/crowdfunding/TLZCFillOrderGetInfRequest.h"

#include "src/finance/crowdfunding/TLZCOrderModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLZCFillOrderGetInfRequest)

void TLZCFillOrderGetInfRequest::initWithVC(const Ref<UIViewController>&)
{
    modelOrderXM = std::make_shared<TLZCOrderModel>();
}

// The base adds no userNo, because sendsUserNo is false here.
Json TLZCFillOrderGetInfRequest::ownParams() const
{
    // The member is read when the parameters are built, whatever was set before.
    return Json { { "packageNo", packageNo }, { "userNo", currentUserNo() }, { "gradeNo", gradeNo } };
}

void TLZCFillOrderGetInfRequest::handleReqSuccResult()
{
    TLZCBaseRequest::handleReqSuccResult();
    // Covers a request that did not go through initWithVC.
    if (!modelOrderXM)
        modelOrderXM = std::make_shared<TLZCOrderModel>();
    modelOrderXM->toSelf(openedReply());
}
