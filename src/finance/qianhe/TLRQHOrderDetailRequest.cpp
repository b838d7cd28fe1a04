/*
 * Requests one order by its id and the member's number, maps the opened reply and measures the
 * texts that may wrap. The heights are stored in the same model, which is published only after the
 * last of them is set.
 */
#include "src/finance/qianhe/TLRQHOrderDetailRequest.h"

#include "src/finance/qianhe/TLMQHOrderDetailModel.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRQHOrderDetailRequest, TULO_PROPERTY(strUserNo), TULO_PROPERTY(strProOrderId))

Json TLRQHOrderDetailRequest::ownParams() const
{
    return Json { { "proOrderId", strProOrderId }, { "userNo", strUserNo } };
}

void TLRQHOrderDetailRequest::handleReqSuccResult()
{
    TLRQHBaseRequest::handleReqSuccResult();
    auto order = std::make_shared<TLMQHOrderDetailModel>();
    order->toSelf(openedReply());
    // Measuring follows toSelf because it reads the mapped texts. The widths are the screen's less
    // a fixed margin: at 320 the address wraps at 290, the goods name at 220 and the others at
    // 230.
    auto width = ControlStyle::screenWidth();
    auto arial13 = UIFont::fontWithName("Arial", 13);
    order->fltAddress = TLBExtension::tlHeightWithFont(order->address, arial13, width - 30);
    order->fltGoodsName = TLBExtension::tlHeightWithFont(order->proNm, UIFont::fontWithName("Arial", 12), width - 100);
    order->fltPackageNm = TLBExtension::tlHeightWithFont(order->packageNm, arial13, width - 90);
    order->fltOrderID = TLBExtension::tlHeightWithFont(order->p2pOrderId, arial13, width - 90);
    order->fltDate = TLBExtension::tlHeightWithFont(order->rateStopTm, arial13, width - 90);
    order->fltHead = TLBExtension::tlHeightWithFont(order->head, arial13, width - 90);
    order->fltQHOrderID = TLBExtension::tlHeightWithFont(order->proOrderId, arial13, width - 90);
    modleOrderDetail = order;
}
