#include "src/checkout/vouchers/TLZKQOrderSuccessVC.h"

#include "src/checkout/fillorder/CheckoutRequests.h"
#include "src/checkout/vouchers/TLMainOrderModel.h"
#include "src/checkout/vouchers/ZheKouQuanRequests.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/network/LatestRequest.h"
#include "src/network/SBRequest.h"
#include "src/payment/TLPayNotConfirmedAlert.h"
#include "src/payment/TLPayOrderSuccessVC.h"
#include "src/payment/TLPaymentManage.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLZKQOrderSuccessVC, TULO_PROPERTY(title), TULO_PROPERTY(dataDict), TULO_PROPERTY(shouldPopToRoot),
    TULO_PROPERTY(payTypeIndex), TULO_METHOD("payResult:", [](TLZKQOrderSuccessVC& self, const Values& arguments) {
        self.payResult(arguments.empty() ? Json() : arguments[0].jsonOr(Json()));
        return Value();
    }))

namespace {

struct VoucherPayChannel {
    const char* name;
    const char* payId;
    // The pay id whose promotion the row shows; 0 for none.
    long long promotionPayId;
};
constexpr VoucherPayChannel voucherPayChannels[] = {
    { "支付宝", "1", 1 },
    { "银联手机支付", "3", 3 },
    { "微信支付", "5", 5 },
    { "百度钱包", "4", 4 },
    { "壹钱包", "6", 0 },
};

// The store's word for an order it cancelled, its time to pay having run out.
constexpr const char* closedMessage = "订单已取消";

constexpr double payMessageX = 55; // Points.
constexpr double payMessageWidth = 235; // Points.
constexpr double payMessageTop = 13; // Points.

Ref<UIColor> payDarkGrey() { return ControlStyle::rgbColor(51, 51, 51); }
Ref<UIColor> payRed() { return ControlStyle::rgbColor(239, 48, 48); }

long long promotionPayIdOf(const Json& promotion)
{
    auto value = JumpSupport::valueFor(promotion, "payId");
    if (value.is_number_integer())
        return JsonNumber::integerOr(value, 0LL);
    return ZheKouQuanSupport::integerValue(JsonField::textOrNumber(promotion, "payId"));
}

}

TLZKQOrderSuccessVC::~TLZKQOrderSuccessVC()
{
    for (auto* request : { &requestPayPromos, &requestOrderState })
        if (*request)
            (*request)->cancelRequest();
}

void TLZKQOrderSuccessVC::viewDidLoad()
{
    isCashier = true;
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    isOnlinePay = JsonField::textOrNumber(dataDict, "paymentMethodDesc").find("在线支付") != std::string::npos;
    payTypeList.clear();
    if (isOnlinePay)
        for (const auto& channel : voucherPayChannels)
            payTypeList.emplace_back(channel.name);
    auto protectedSelf = self<TLZKQOrderSuccessVC>();
    createNavBarViewWithTitle(title);
    createNavLeftBtnWithItem(std::string(), { protectedSelf, &TLZKQOrderSuccessVC::btnClickBack });
    createNavRightBtnWithItem(std::string("去支付"), { protectedSelf, &TLZKQOrderSuccessVC::toPayBtnClick });
    if (auto right = superNavBarView->btnRight())
        right->setHidden(!isOnlinePay);

    auto width = ControlStyle::screenWidth();
    tView = std::make_shared<UITableView>();
    tView->initWithFrame(CGRectMake(0, 64, width, ControlStyle::screenHeight() - 64), UITableViewStyle::Grouped);
    tView->setBackgroundColor(UIColor::clearColor());
    tView->backgroundView = nullptr;
    tView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(protectedSelf));
    tView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(protectedSelf));
    tView->setTableFooterView(makeFooter());
    view()->addSubview(tView);
    requestPromotions();
}

Ref<UIView> TLZKQOrderSuccessVC::makeFooter()
{
    auto protectedSelf = self<TLZKQOrderSuccessVC>();
    auto width = ControlStyle::screenWidth();
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRectMake(0, 0, width, 80));
    footer->setBackgroundColor(UIColor::clearColor());
    if (isOnlinePay && !isClosed) {
        footer->addSubview(TLBButton::getTypeB20WithFrame(CGRectMake((width - 166) / 2, 10, 166, 42),
            { protectedSelf, &TLZKQOrderSuccessVC::toPayBtnClick }, "去支付"));
    } else {
        double x = (width - 210) / 3;
        footer->addSubview(TLBButton::getTypeB40WithFrame(
            CGRectMake(x, 10, 105, 42), { protectedSelf, &TLZKQOrderSuccessVC::guangBtnClick }, "再逛逛"));
        footer->addSubview(TLBButton::getTypeB40WithFrame(CGRectMake(width - x - 105, 10, 105, 42),
            { protectedSelf, &TLZKQOrderSuccessVC::myOrderBtnClick }, "我的订单"));
    }
    return footer;
}

void TLZKQOrderSuccessVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLZKQOrderSuccessVC::requestPromotions()
{
    Ref<SBRequest> request = std::make_shared<SBRequest>();
    auto current = keepAsLatestRequest(self<TLZKQOrderSuccessVC>(), &TLZKQOrderSuccessVC::requestPayPromos, request);
    request->reqWithViewParamsUrl(
        view(), Json::object(), CheckoutRequests::mobileURL(ZheKouQuanSupport::payPromosPath),
        [current](TLBaseDataRequest& sent) {
            auto screen = current();
            auto list = JumpSupport::valueFor(sent.idHandleredResult, "activityList");
            if (!screen || !list.is_array())
                return;
            screen->payActivityList = list;
            screen->tView->reloadData();
        },
        [current](TLBaseDataRequest&) { current(); });
}

long TLZKQOrderSuccessVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    return section == 0 ? 1 : static_cast<long>(payTypeList.size());
}

std::optional<CGFloat> TLZKQOrderSuccessVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    return indexPath.section() == 0 ? 140.0 : 45.0;
}

std::optional<CGFloat> TLZKQOrderSuccessVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    return section == 0 ? 34.0 : 58.0;
}

std::optional<std::string> TLZKQOrderSuccessVC::tableViewTitleForHeaderInSection(UITableView&, long section)
{
    if (section == 1 && isOnlinePay && !isClosed)
        return std::string("选择支付方式");
    return std::nullopt;
}

std::optional<bool> TLZKQOrderSuccessVC::tableViewShouldHighlightRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    return indexPath.section() != 0;
}

std::string TLZKQOrderSuccessVC::message() const
{
    if (isClosed)
        return closedWords.empty() ? std::string(closedMessage) : closedWords;
    if (!isOnlinePay)
        return "您的订单已提交，我们会尽快安排发货";
    if (!isFixedtimeOrder)
        return "您的订单已提交，我们将在您支付成功后立即发货。未及时支付的订单可在 我的途洛->待支付订单中支付";
    if (isDatedPay)
        return "您的订单未在约定时间支付，不能在指定时间送达。";
    return "您的订单号订单已提交，为确保订单在您选择的送货时间内送达，请在" + setPayTime + "前付款";
}

std::vector<std::string> TLZKQOrderSuccessVC::summaryLines() const
{
    auto method = JsonField::textOrNumber(dataDict, "paymentMethodDesc");
    if (dataDict.is_object() && dataDict.contains("virtualAccount") && method != "余额支付")
        method += "、余额支付";
    // Nothing is due on an order the store closed.
    if (isClosed)
        return { "您的订单号 : " + JsonField::textOrNumber(dataDict, "orderId"), "支付方式 : " + method };
    return { "您的订单号 : " + JsonField::textOrNumber(dataDict, "orderId"),
        "应付金额 : ￥" + TLBMoneyCompute::twoPlacesOrUnknown(JsonField::textOrNumber(dataDict, "payAmount")),
        "支付方式 : " + method };
}

std::string TLZKQOrderSuccessVC::promotionText(long row) const
{
    if (row < 0 || row >= static_cast<long>(std::size(voucherPayChannels))
        || voucherPayChannels[row].promotionPayId == 0)
        return {};
    std::string text;
    for (const auto& promotion : payActivityList)
        if (promotionPayIdOf(promotion) == voucherPayChannels[row].promotionPayId)
            text = JsonField::textOrNumber(promotion, "description");
    return text;
}

Ref<UITableViewCell> TLZKQOrderSuccessVC::summaryCell()
{
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, std::string());
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    auto content = cell->contentView();
    auto picture = std::make_shared<UIImageView>();
    if (isClosed) {
        // A cancelled order's cross at its own size, in the middle of the tick's place.
        picture->initWithFrame(CGRectMake(16.5, 16.5, 22, 22));
        picture->setImage(UIImage::imageNamed("icon_dingdan_wancheng"));
    } else {
        picture->initWithFrame(CGRectMake(10, 10, 35, 35));
        picture->setImage(UIImage::imageNamed("order_success.png"));
    }
    content->addSubview(picture);

    auto text = message();
    auto messageFont = UIFont::boldSystemFontOfSize(14);
    double height = TLBUITools::getTextFrameWithText(
        text, messageFont, CGSizeMake(payMessageWidth, 1000), NSLineBreakMode::ByCharWrapping)
                        .height;
    auto messageLabel = TLBLabel::getWithFrame(CGRectMake(payMessageX, payMessageTop, payMessageWidth, height), text,
        ControlStyle::rgbColor(255, 102, 0), messageFont);
    messageLabel->numberOfLines = 0;
    messageLabel->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    if (isFixedtimeOrder && isOnlinePay && !isDatedPay && !setPayTime.empty()) {
        auto start = text.find(setPayTime);
        messageLabel->setTextColor(payRed(), messageFont,
            NSRange { Text::utf16Length(std::string_view(text).substr(0, start)), Text::utf16Length(setPayTime) });
    }
    content->addSubview(messageLabel);

    auto lineFont = UIFont::systemFontOfSize(14);
    double y = payMessageTop + height + 5;
    for (const auto& line : summaryLines()) {
        auto label
            = TLBLabel::getWithFrame(CGRectMake(payMessageX, y, payMessageWidth, 15), line, payDarkGrey(), lineFont);
        auto split = line.find(" : ") + 3;
        label->setTextColor(payRed(), lineFont,
            NSRange { Text::utf16Length(std::string_view(line).substr(0, split)),
                Text::utf16Length(std::string_view(line).substr(split)) });
        content->addSubview(label);
        y += 20;
    }
    return cell;
}

Ref<UITableViewCell> TLZKQOrderSuccessVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 0)
        return summaryCell();
    auto row = indexPath.row();
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Subtitle, std::string());
    cell->selectionStyle = UITableViewCellSelectionStyle::Gray;
    cell->imageView()->setImage(UIImage::imageNamed(row == payTypeIndex ? "red_round" : "white_round"));
    auto name = cell->textLabel();
    name->setText(row < static_cast<long>(payTypeList.size()) ? payTypeList[static_cast<size_t>(row)] : std::string());
    name->setFont(UIFont::boldSystemFontOfSize(14));
    name->setTextColor(payDarkGrey());
    auto promotion = cell->detailTextLabel();
    promotion->setText(promotionText(row));
    promotion->setFont(UIFont::systemFontOfSize(12));
    promotion->setTextColor(payRed());
    promotion->numberOfLines = 1;
    return cell;
}

void TLZKQOrderSuccessVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    if (indexPath.section() != 1)
        return;
    tableView.deselectRowAtIndexPath(indexPath, true);
    if (indexPath.row() == payTypeIndex)
        return;
    payTypeIndex = indexPath.row();
    tableView.reloadData();
}

Json TLZKQOrderSuccessVC::payOrder() const
{
    auto row
        = payTypeIndex >= 0 && payTypeIndex < static_cast<long long>(std::size(voucherPayChannels)) ? payTypeIndex : 0;
    return Json { { "payId", voucherPayChannels[row].payId }, { "payType", "1" },
        { "orderId", JsonField::textOrNumber(dataDict, "orderId") } };
}

void TLZKQOrderSuccessVC::toPayBtnClick(UIControl&)
{
    if (isClosed)
        return;
    auto manager = JumpSupport::callDelegate("paymentManage").objectAs<TLPaymentManage>();
    if (!manager)
        return;
    auto protectedSelf = self<TLZKQOrderSuccessVC>();
    // The delegate first: a dispatcher that answers at once must find this screen listening.
    manager->setDelegate(std::static_pointer_cast<TLPayResultDelegate>(protectedSelf));
    ClassRegistry::shared().performOn(
        *manager, "gotoPayWithOrderDict:frome:", { Value(payOrder()), Value(Ref<NSObject>(protectedSelf)) });
}

void TLZKQOrderSuccessVC::payResult(const Json& result)
{
    if (result.is_null()) {
        showAlertWithMessage("支付出现异常！");
        return;
    }
    if (ZheKouQuanSupport::integerValue(JsonField::textOrNumber(result, "resultId")) != 1)
        return;
    // The payment that answered names its channel: the row chosen since may be another's.
    auto payId = JsonField::textOrNumber(result, "payId");
    _paidName.clear();
    for (const auto& channel : voucherPayChannels)
        if (payId == channel.payId)
            _paidName = channel.name;
    if (_paidName.empty() && payTypeIndex >= 0 && payTypeIndex < static_cast<long long>(payTypeList.size()))
        _paidName = payTypeList[static_cast<size_t>(payTypeIndex)];
    confirmPaid();
}

void TLZKQOrderSuccessVC::confirmPaid()
{
    // The channel's word alone pays nothing: the store must have the order paid.
    Ref<SBRequest> request = std::make_shared<SBRequest>();
    auto current = keepAsLatestRequest(self<TLZKQOrderSuccessVC>(), &TLZKQOrderSuccessVC::requestOrderState, request);
    request->reqWithViewParamsUrl(
        view(), Json { { "orderID", JsonField::textOrNumber(dataDict, "orderId") }, { "isHistory", "N" } },
        CheckoutRequests::mobileURL(ZheKouQuanSupport::orderDetailPath),
        [current](TLBaseDataRequest& sent) {
            auto screen = current();
            if (!screen)
                return;
            auto order = TLMainOrderModel::modelOfReply(sent.idHandleredResult);
            // The store cancelled the order while the pay app was open (its time ran out): nothing is left to pay.
            if (!JumpSupport::valueFor(sent.idHandleredResult, "orderProcess").is_null()
                && ZheKouQuanSupport::integerValue(order->orderProcess) < 0) {
                screen->showClosed();
                return;
            }
            // Only an order past its payment is paid: awaiting payment, cancelled (a negative step), no state or
            // one not known here leaves the claim unconfirmed.
            if (JumpSupport::valueFor(sent.idHandleredResult, "orderProcess").is_null()
                || ZheKouQuanSupport::integerValue(order->orderProcess) <= 1) {
                screen->showPaymentNotConfirmed();
                return;
            }
            screen->showPaySuccess();
        },
        [current](TLBaseDataRequest&) {
            if (auto screen = current())
                screen->showPaymentNotConfirmed();
        });
}

void TLZKQOrderSuccessVC::showPaymentNotConfirmed()
{
    WeakRef<TLZKQOrderSuccessVC> weakSelf = self<TLZKQOrderSuccessVC>();
    TLPayNotConfirmedAlert::showWith([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->confirmPaid();
    });
}

void TLZKQOrderSuccessVC::payRefused(const std::string& words)
{
    if (words.empty())
        return;
    closedWords = words;
    showClosed();
}

void TLZKQOrderSuccessVC::showClosed()
{
    isClosed = true;
    payTypeList.clear();
    if (auto right = superNavBarView->btnRight())
        right->setHidden(true);
    tView->setTableFooterView(makeFooter());
    tView->reloadData();
}

void TLZKQOrderSuccessVC::showPaySuccess()
{
    auto success = std::make_shared<TLPayOrderSuccessVC>();
    success->title = "支付成功";
    success->dataDict = dataDict;
    success->isOnlinePay = isOnlinePay;
    success->payType = _paidName;
    if (auto navigation = navigationController())
        navigation->pushViewController(success, true);
}

void TLZKQOrderSuccessVC::btnClickBack(UIControl&)
{
    auto protectedSelf = self<TLZKQOrderSuccessVC>();
    auto navigation = navigationController();
    if (!navigation)
        return;
    if (shouldPopToRoot)
        navigation->popToRootViewControllerAnimated(true);
    else
        navigation->popViewControllerAnimated(true);
}

void TLZKQOrderSuccessVC::guangBtnClick(UIControl&)
{
    auto protectedSelf = self<TLZKQOrderSuccessVC>();
    JumpSupport::callDelegate("backToFirstNavController");
    TLBUITools::showBottomView(true);
    if (auto navigation = navigationController())
        navigation->popToRootViewControllerAnimated(false);
}

void TLZKQOrderSuccessVC::myOrderBtnClick(UIControl&)
{
    auto protectedSelf = self<TLZKQOrderSuccessVC>();
    JumpSupport::openAccountPage(205, Value());
    TLBUITools::showBottomView(true);
    if (auto navigation = navigationController())
        navigation->popToRootViewControllerAnimated(true);
}
