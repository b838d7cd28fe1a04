#pragma once

#include "src/foundation/SBModel.h"
#include "src/network/SBRequest.h"

#include "platform/core/Json.h"

#include <optional>
#include <string>

class UIAlertViewDelegate;

// One discount voucher (星酷券) of a voucher activity, from an element of "discountTicketList"; the banner and page
// of the activity are copied in from "activityInfo".
class TLZheKouQuanListModel : public SBModel {
    TULO_OBJECT(TLZheKouQuanListModel, SBModel)
public:
    std::string amount;
    std::string saleAmount;
    std::string salePoint;
    std::string skuID;
    std::string goodsNo;
    std::string solutionID;
    std::string activityImgUrl;
    std::string activityHtmlUrl;
    std::string activityDesc;
    std::string displayName;

    // "￥50" for a face value of 50.8: the whole yuan only.
    std::string priceText() const;
    // "9元购买" for a price of 9.9.
    std::string buyText() const;
    std::string jiFenText() const;
};

// The vouchers of an activity ({"activityId", "activityType"}).
class TLZheKouQuanListRequest : public SBRequest {
    TULO_OBJECT(TLZheKouQuanListRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
};
// Buys a voucher ({"skuID", "goodsNo", "solutionID"}): an unpaid voucher order.
class TLZKQListBuyRequest : public SBRequest {
    TULO_OBJECT(TLZKQListBuyRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
};
// Exchanges points for a voucher ({"productId", "skuId"}).
class TLZKQListDuiHuanRequest : public SBRequest {
    TULO_OBJECT(TLZKQListDuiHuanRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
};

namespace ZheKouQuanSupport {

// The failure codes of a purchase or an exchange.
inline constexpr const char* noBoundPhone = "201";
inline constexpr const char* unpaidOrder = "202";

// The paths (under the mobile API base) of the order read, the cancel check, the cancellation and the payment
// promotions.
inline constexpr const char* orderDetailPath = "/order/details/mainOrder.jsp";
inline constexpr const char* checkCancelPath = "/order/orderprocessing/checkCancelAble.jsp";
inline constexpr const char* cancelPath = "/order/orderprocessing/cancelOrder.jsp";
inline constexpr const char* payPromosPath = "/pay/payPromos.jsp";

// The whole-number value of a text as the store writes amounts ("50.8" is 50); 0 for an empty or other text.
long long integerValue(const std::string& text);
// The vouchers of a list reply, each with the activity's banner and page when the reply names them.
std::vector<Ref<TLZheKouQuanListModel>> vouchersOfReply(const Json& reply);
// The summary the voucher payment screen reads ("orderId", "payAmount", "paymentMethodDesc", "subPayType"), built
// from this purchase reply alone: a reply without "paymentMethods" pays by balance, as an unrecognised method
// does. Nothing for a reply that names no order.
std::optional<Json> purchaseSummary(const Json& reply);
// The "failReason" of a reply when it is a text; "" otherwise.
std::string failReason(const Json& reply);
// An alert without a title (the platform's alerts read an empty title as "提示", so it is built directly): "确定"
// alone, or "取消" and the action with the delegate told of the choice.
void showUntitledAlert(
    const std::string& message, const WeakRef<UIAlertViewDelegate>& delegate, long tag, const std::string& action);
// The voucher rules page on the store's mobile web site, the scheme id escaped as a query value.
std::string rulesAddress(const std::string& webHost, const std::string& solutionID);
// Where the vouchers of the scheme may be used, on the store's mobile web site; the id escaped as a query value.
std::string usageRangeAddress(const std::string& webHost, const std::string& solutionID);

}
