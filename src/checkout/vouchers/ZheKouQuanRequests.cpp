/*
 * Supplies the voucher screens with request addresses, models read from replies, and the shared
 * alert and web addresses. A list reply passes through vouchersOfReply, which fills one model per
 * element and then lays the activity's values over it; a purchase reply passes through
 * purchaseSummary, which reduces it to what the payment screen needs. The functions keep no state,
 * and the reply readers answer unusable input with an empty result instead of throwing.
 */
#include "src/checkout/vouchers/ZheKouQuanRequests.h"

#include "src/checkout/fillorder/CheckoutRequests.h"
#include "src/foundation/ReplyId.h"
#include "src/shell/JumpSupport.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIAlertView.h"

#include <nlohmann/json.hpp>

#include <cctype>

TULO_REGISTER_CLASS(TLZheKouQuanListModel, TULO_PROPERTY(amount), TULO_PROPERTY(saleAmount), TULO_PROPERTY(salePoint),
    TULO_PROPERTY(skuID), TULO_PROPERTY(goodsNo), TULO_PROPERTY(solutionID), TULO_PROPERTY(activityImgUrl),
    TULO_PROPERTY(activityHtmlUrl), TULO_PROPERTY(activityDesc), TULO_PROPERTY(displayName))

#define TL_VOUCHER_PATH(ClassName, path)                                                                               \
    TULO_REGISTER_CLASS(ClassName)                                                                                     \
    std::string ClassName::getStrRequestURL() { return CheckoutRequests::mobileURL(path); }

TL_VOUCHER_PATH(TLZheKouQuanListRequest, "/promotion/discountticket/discountTicket.jsp")
TL_VOUCHER_PATH(TLZKQListBuyRequest, "/discountTicket/cart/discountTicketPurchase.jsp")
TL_VOUCHER_PATH(TLZKQListDuiHuanRequest, "/profile/point/pointConvertDiscountCoupon.jsp")

#undef TL_VOUCHER_PATH

std::string TLZheKouQuanListModel::priceText() const
{
    // The fraction is cut off, not rounded, and an empty amount reads "￥0".
    return "￥" + std::to_string(ZheKouQuanSupport::integerValue(amount));
}

std::string TLZheKouQuanListModel::buyText() const
{
    return std::to_string(ZheKouQuanSupport::integerValue(saleAmount)) + "元购买";
}

// The points are shown as received, without passing through integerValue.
std::string TLZheKouQuanListModel::jiFenText() const { return salePoint + "积分兑换"; }

namespace {

std::string voucherQueryValue(const std::string& text)
{
    // The characters left as they are can stand in a query unescaped; others, such as "&" or "=",
    // would otherwise end or split the value. "a b&c" becomes "a%20b%26c".
    return Text::percentEscape(text, Text::AllowedCharacters::alphanumerics().adding("-._~"));
}

}

namespace ZheKouQuanSupport {

// Reads optional white space, one optional sign and then digits up to the first other character: "
// -12.5" gives -12, and "abc" gives 0.
long long integerValue(const std::string& text)
{
    size_t index = 0;
    // The cast is required because isspace and isdigit are undefined for negative values, which
    // the bytes of UTF-8 text can be where char is signed.
    while (index < text.size() && std::isspace(static_cast<unsigned char>(text[index])))
        ++index;
    bool negative = index < text.size() && text[index] == '-';
    if (index < text.size() && (text[index] == '-' || text[index] == '+'))
        ++index;
    long long value = 0;
    for (; index < text.size() && std::isdigit(static_cast<unsigned char>(text[index])); ++index) {
        // Stops before the multiplication could overflow. Further digits are dropped, not counted
        // as zeros: "12345678901234567" gives 123456789012345, since that value is already above
        // the limit when the next digit comes.
        if (value > 100000000000000LL)
            break;
        value = value * 10 + (text[index] - '0');
    }
    return negative ? -value : value;
}

std::vector<Ref<TLZheKouQuanListModel>> vouchersOfReply(const Json& reply)
{
    std::vector<Ref<TLZheKouQuanListModel>> vouchers;
    auto list = JumpSupport::valueFor(reply, "discountTicketList");
    // A missing or malformed list gives no vouchers, the same as an empty one.
    if (!list.is_array())
        return vouchers;
    auto info = JumpSupport::valueFor(reply, "activityInfo");
    for (auto& element : list) {
        auto voucher = std::make_shared<TLZheKouQuanListModel>();
        voucher->toSelf(element);
        if (info.is_object()) {
            // The key is tested first so that an "activityInfo" without it leaves the voucher's
            // own value alone instead of blanking it. This runs after toSelf, so a value that is
            // present wins over the element's.
            if (info.contains("activityImgUrl"))
                voucher->activityImgUrl = JsonField::textOrNumber(info, "activityImgUrl");
            if (info.contains("activityHtmlUrl"))
                voucher->activityHtmlUrl = JsonField::textOrNumber(info, "activityHtmlUrl");
        }
        vouchers.push_back(voucher);
    }
    return vouchers;
}

std::optional<Json> purchaseSummary(const Json& reply)
{
    // The order number is the one required field; the others fall back to a default.
    auto orderId = ReplyId::idOf(reply, "orderId");
    if (!orderId)
        return std::nullopt;
    std::string method;
    std::string subType;
    auto methods = JumpSupport::valueFor(reply, "paymentMethods");
    if (methods.is_array()) {
        // The loop does not stop at a match, so with several recognised entries the last one
        // decides the method. An entry with an unknown mode changes nothing.
        for (auto& entry : methods) {
            auto mode = JsonField::textOrNumber(entry, "payModeID");
            if (mode == "onlinePayment" || mode == "CBCPaymentGroup") {
                method = "在线支付";
            } else if (mode == "cashOnDelivery") {
                // Only this mode reads a sub-mode: "cashOnDelivery" with "POS" gives "货到付款" and
                // "POS", while an unknown sub-mode leaves the text empty.
                method = "货到付款";
                auto sub = JsonField::textOrNumber(entry, "subPayModeID");
                if (sub == "CASH")
                    subType = "现金";
                else if (sub == "POS")
                    subType = "POS";
            } else if (mode == "tuloStore") {
                method = "门店付款";
            }
        }
    }
    if (method.empty())
        method = "余额支付";
    return Json { { "orderId", *orderId }, { "payAmount", JsonField::textOrNumber(reply, "payAmount") },
        { "paymentMethodDesc", method }, { "subPayType", subType } };
}

std::string failReason(const Json& reply)
{
    auto reason = JumpSupport::valueFor(reply, "failReason");
    // The type is tested because get throws on a number or null. Callers take the empty text to
    // mean there is nothing to show.
    return reason.is_string() ? reason.get<std::string>() : std::string();
}

void showUntitledAlert(
    const std::string& message, const WeakRef<UIAlertViewDelegate>& delegate, long tag, const std::string& action)
{
    auto alert = std::make_shared<UIAlertView>();
    // Without an action the delegate is not passed on, so closing such an alert calls nobody back.
    // With one, "取消" is button 0 and the action is button 1, the index the order screen tests for.
    if (action.empty())
        alert->initWithTitle(std::string(), message, {}, std::string("确定"), {});
    else
        alert->initWithTitle(std::string(), message, delegate, std::string("取消"), { action });
    // Set before the alert is shown, since the delegate recognises its alert by the tag.
    alert->tag = tag;
    alert->show();
}

std::string rulesAddress(const std::string& webHost, const std::string& solutionID)
{
    return webHost + "/activityUseDiscount.html?solution_id=" + voucherQueryValue(solutionID);
}

std::string usageRangeAddress(const std::string& webHost, const std::string& solutionID)
{
    // The path brings its own leading slash, so webHost is expected without a trailing one.
    return webHost + "/discount_rule.html?solution_id=" + voucherQueryValue(solutionID);
}

}
