/*
 * Compares an unpaid order's earlier and present price and leads to the confirmation either
 * directly or by way of a reorder. checkOrder sends the price request, and its reply stays in
 * checkMDict because the alert's handler later needs both prices for the reorder. A running
 * request sits in its own member, and its callbacks act only while the answering request is still
 * the one held there. Both ways end in gotoPay, which reads orderID, so a reorder has to store the
 * new number before it.
 */
#include "src/airtickets/orders/TLFJPOrderWillPayCheck.h"

#include "src/account/TLFUserInfo.h"
#include "src/airtickets/api/TLFJPPublicUnit.h"
#include "src/airtickets/booking/TLFJPReorderRequset.h"
#include "src/airtickets/orders/TLFJPOrderPayCheckRequest.h"
#include "src/foundation/ReplyId.h"
#include "src/network/RequestFailure.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJPOrderWillPayCheck)

namespace {

constexpr long priceChangeAlertTag = 1;

// Text is parsed as it stands, a number by way of its textual description, and other kinds such as
// null count as 0. "1234.50" and 1234.5 therefore give equal amounts, where comparing the JSON
// values themselves would report a change.
Decimal priceOf(const Json& price)
{
    auto text = price.is_string() ? price.get<std::string>()
        : price.is_number()       ? JsonDescription::describe(price)
                                  : std::string("0");
    auto amount = Decimal::fromString(text.empty() ? "0" : text);
    // Text that does not parse as an amount also becomes 0, so isSamePrice compares two real
    // numbers.
    return amount.isNaN() ? Decimal::fromString("0") : amount;
}

}

TLFJPOrderWillPayCheck::~TLFJPOrderWillPayCheck() { cancelRequest(); }

// Has to run before checkOrder, since the price request takes its order number from orderID.
void TLFJPOrderWillPayCheck::initWithCurrentVC(const Ref<SBViewController>& screen, const Json& orderInfo)
{
    currentVC = screen;
    oldOrderInfo = orderInfo;
    orderID = JsonField::textOrNumber(orderInfo, "orderId");
}

bool TLFJPOrderWillPayCheck::isSamePrice(const Json& before, const Json& now)
{
    return priceOf(before).compare(priceOf(now)) == 0;
}

void TLFJPOrderWillPayCheck::checkOrder() { req_orders_valid_URL(); }

// Clearing the members matters as much as cancelling: an answer that still arrives no longer
// matches the held pointer and its callback returns without effect.
void TLFJPOrderWillPayCheck::cancelRequest()
{
    if (_checkRequest)
        _checkRequest->cancelRequest();
    if (_reorderRequest)
        _reorderRequest->cancelRequest();
    _checkRequest = nullptr;
    _reorderRequest = nullptr;
}

void TLFJPOrderWillPayCheck::req_orders_valid_URL()
{
    auto screen = currentVC.lock();
    if (_checkRequest)
        _checkRequest->cancelRequest();
    _checkRequest = std::make_shared<TLFJPOrderPayCheckRequest>();
    _checkRequest->tuloOrderId = orderID;
    // The callbacks hold this object weakly. It owns the request, so a strong reference inside the
    // request's callbacks could keep both alive.
    auto weakSelf = this->weakSelf<TLFJPOrderWillPayCheck>();
    // The local reference keeps the request alive through the call even if a callback clears the
    // member before the call returns.
    auto request = _checkRequest;
    request->reqVirtualWithView(
        screen ? screen->view() : nullptr, 0,
        [weakSelf](TLBaseDataRequest& answered) {
            // Two cases end here: the object is gone, or a later checkOrder or cancelRequest has
            // replaced or cleared the request that answered.
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &answered != strongSelf->_checkRequest.get())
                return;
            strongSelf->_checkRequest = nullptr;
            strongSelf->checkMDict = TLFJPPublicUnit::dataOfReply(answered.idHandleredResult);
            const auto& prices = strongSelf->checkMDict;
            // Calling value() on JSON that is not an object throws, hence the test. A missing
            // price stays null and is compared as 0.
            auto before = prices.is_object() ? prices.value("ddyj", Json()) : Json();
            auto now = prices.is_object() ? prices.value("ddxj", Json()) : Json();
            if (isSamePrice(before, now)) {
                strongSelf->gotoPay();
                return;
            }
            // The alert's answer comes back to this object as its delegate, and the tag tells
            // alertViewClickedButtonAtIndex which question was answered.
            if (auto screen = strongSelf->currentVC.lock())
                screen->showAlertWithTitle("提示", "价格有变化，是否自动生成新订单",
                    std::static_pointer_cast<UIAlertViewDelegate>(strongSelf), priceChangeAlertTag, std::string("取消"),
                    std::string("确定"));
        },
        [weakSelf](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &answered != strongSelf->_checkRequest.get())
                return;
            strongSelf->_checkRequest = nullptr;
            if (auto screen = strongSelf->currentVC.lock())
                screen->showAlertWithMessage("订单信息异常");
        });
}

void TLFJPOrderWillPayCheck::alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex)
{
    // Index 1 is the confirming button, listed second in the alert. Cancelling starts no reorder
    // and opens no confirmation.
    if (alert.tag == priceChangeAlertTag && buttonIndex == 1)
        req_reOrder_URL();
}

// Relies on the checkMDict of the check that raised the alert. Both prices go out as the service
// sent them, not as parsed decimals, and a missing one goes out as null.
void TLFJPOrderWillPayCheck::req_reOrder_URL()
{
    auto screen = currentVC.lock();
    auto user = TLFUserInfo::shared();
    Json params { { "profileID", user ? user->profileID : std::string() }, { "callFrom", 2 },
        { "tuloOrderId", orderID },
        { "orderPrice", checkMDict.is_object() ? checkMDict.value("ddyj", Json()) : Json() },
        { "orderNPrice", checkMDict.is_object() ? checkMDict.value("ddxj", Json()) : Json() } };
    if (_reorderRequest)
        _reorderRequest->cancelRequest();
    _reorderRequest = std::make_shared<TLFJPReorderRequset>();
    auto weakSelf = this->weakSelf<TLFJPOrderWillPayCheck>();
    auto request = _reorderRequest;
    request->reqVirtualWithViewHttpReqTypeParamsUrl(
        screen ? screen->view() : nullptr, 0, TLFJPPublicUnit::getFJPRequestEncryptDict(params, true),
        request->getStrRequestURL(),
        [weakSelf](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &answered != strongSelf->_reorderRequest.get())
                return;
            strongSelf->_reorderRequest = nullptr;
            auto data = TLFJPPublicUnit::dataOfReply(answered.idHandleredResult);
            // A reorder that names no new order failed: the order shown stays, and no confirmation opens for "".
            auto reorderedId = ReplyId::idOf(data, "tuloOrderId");
            if (!reorderedId) {
                if (auto screen = strongSelf->currentVC.lock())
                    screen->showAlertWithMessage("订单验证失败");
                return;
            }
            // The new number is stored before gotoPay, which hands orderID to the confirmation;
            // the other order would open the old order there.
            strongSelf->reOrderMDict = data;
            strongSelf->orderID = *reorderedId;
            strongSelf->gotoPay();
            auto screen = strongSelf->currentVC.lock();
            if (!screen || !screen->respondsToSelector("refreshData"))
                return;
            // The detail screen gets the new number before refreshData, so that its reload can
            // already use it. Other screens that answer refreshData are just told to reload.
            if (screen->isKindOfClass("TLFJPOrderDetailVC"))
                screen->performSelector("setTuloOrderId:", { Value(Json(strongSelf->orderID)) });
            screen->performSelector("refreshData", {});
        },
        [weakSelf](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &answered != strongSelf->_reorderRequest.get())
                return;
            strongSelf->_reorderRequest = nullptr;
            // Here the message is derived from the answer itself, while a failed price check shows
            // a fixed text.
            if (auto screen = strongSelf->currentVC.lock())
                screen->showAlertWithMessage(RequestFailure::ofAnswer(answered.idHandleredResult).message());
        });
}

void TLFJPOrderWillPayCheck::gotoPay()
{
    auto screen = currentVC.lock();
    auto navigation = screen ? screen->navigationController() : nullptr;
    // The screen is created by its registered name, so this file needs no include of it. An
    // unknown name or a class that is no view controller gives null, and nothing is pushed.
    auto confirmation
        = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(confirmationClassName));
    if (!navigation || !confirmation)
        return;
    // Both values are set before the push, so they are in place when the confirmation loads its
    // view. The 0 marks an order that already existed.
    confirmation->performSelector("initWithFromePay:", { Value(Json(0)) });
    confirmation->performSelector("setOrderID:", { Value(Json(orderID)) });
    navigation->pushViewController(confirmation, true);
}
