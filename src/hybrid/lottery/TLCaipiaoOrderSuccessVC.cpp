#include "src/hybrid/lottery/TLCaipiaoOrderSuccessVC.h"

#include "src/analytics/tables/TLCaiPiaoBCL1503.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBTool.h"
#include "src/hybrid/lottery/LotteryPageSupport.h"
#include "src/hybrid/lottery/TLCaipiaoVC.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/payment/TLPayNotConfirmedAlert.h"
#include "src/payment/TLPaymentManage.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>

TULO_REGISTER_CLASS(TLCaipiaoOrderSuccessVC, TULO_PROPERTY(payFinished), TULO_PROPERTY(payTypeIndex),
    TULO_PROPERTY(where), TULO_PROPERTY(dataDict),
    TULO_METHOD("payResult:", [](TLCaipiaoOrderSuccessVC& self, const Values& arguments) {
        self.payResult(arguments.empty() ? Json() : arguments[0].jsonOr(Json()));
        return Value();
    }))

namespace {

constexpr double orderPageBarHeight = 64; // Points.
constexpr const char* orderPayChannelIds[] = { "1", "5", "3", "4" };

Ref<UIColor> orderPageColor(double red, double green, double blue)
{
    return UIColor::colorWithRed(red / 255.0, green / 255.0, blue / 255.0, 1);
}

Decimal orderPageAmount(const Json& order, const char* key)
{
    auto value = Decimal::fromString(JsonField::text(order, key));
    return value.isNaN() ? Decimal::zero() : value;
}

std::string orderPageYuan(const Decimal& amount)
{
    auto text = amount.roundedToScale(2, RoundingMode::Plain).toString();
    auto point = text.find('.');
    if (point == std::string::npos)
        return "¥" + text + ".00";
    text.append(2 - std::min<size_t>(2, text.size() - point - 1), '0');
    return "¥" + text;
}

}

TLCaipiaoOrderSuccessVC::~TLCaipiaoOrderSuccessVC()
{
    if (_payStateRequest)
        _payStateRequest->cancelRequest();
}

void TLCaipiaoOrderSuccessVC::initWithWhere(int mode) { where = mode; }

std::string TLCaipiaoOrderSuccessVC::yuanText(const std::string& amount)
{
    auto value = Decimal::fromString(amount);
    return orderPageYuan(value.isNaN() ? Decimal::zero() : value);
}

void TLCaipiaoOrderSuccessVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isPaymentResult = true;
    isSupportShouShiBack = false;
    sendOrderSuccessBCL();
    payTypeList = { "支付宝钱包支付", "微信支付", "银联在线支付", "百度钱包" };
    buildNavigationBar();
    auto screen = UIScreen::mainScreen()->bounds().size;
    tView = std::make_shared<UITableView>();
    tView->initWithFrame(CGRect { { 0, orderPageBarHeight }, { screen.width, screen.height - orderPageBarHeight } },
        UITableViewStyle::Grouped);
    tView->setBackgroundColor(UIColor::clearColor());
    tView->backgroundView = nullptr;
    auto protectedSelf = self<TLCaipiaoOrderSuccessVC>();
    tView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(protectedSelf));
    tView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(protectedSelf));
    view()->addSubview(tView);
    buildFooter();
}

void TLCaipiaoOrderSuccessVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLCaipiaoOrderSuccessVC::buildNavigationBar()
{
    auto protectedSelf = self<TLCaipiaoOrderSuccessVC>();
    switch (where) {
    case 0:
        createNavBarViewWithTitle("确认付款");
        createNavRightBtnWithItem(
            std::string("取消"), LotteryPageSupport::action(protectedSelf, &TLCaipiaoOrderSuccessVC::gotoCiaopaio));
        break;
    case 1:
        createNavBarViewWithTitle("继续支付");
        createNavLeftBtnWithItem(
            std::string(), LotteryPageSupport::action(protectedSelf, &TLCaipiaoOrderSuccessVC::btnClickBack));
        break;
    default:
        payFinished = true;
        createNavBarViewWithTitle("订单支付成功");
        createNavLeftBtnWithItem(
            std::string(), LotteryPageSupport::action(protectedSelf, &TLCaipiaoOrderSuccessVC::btnClickBack));
        break;
    }
}

void TLCaipiaoOrderSuccessVC::buildFooter()
{
    auto screenWidth = UIScreen::mainScreen()->bounds().size.width;
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRect { { 0, 0 }, { screenWidth, 80 } });
    footer->setBackgroundColor(UIColor::clearColor());
    auto protectedSelf = self<TLCaipiaoOrderSuccessVC>();
    if (_isConfirmingPayment || (!_closedWords.empty() && !payFinished)) {
        // While the store is asked, nothing pays the bet a second time; nothing pays one the store refused.
    } else if (!payFinished) {
        footer->addSubview(TLBButton::getTypeB20WithFrame(CGRect { { 67, 10 }, { screenWidth - 134, 42 } },
            LotteryPageSupport::action(protectedSelf, &TLCaipiaoOrderSuccessVC::toPayBtnClick), "去支付"));
    } else {
        superNavBarView->setIdNavTitle("订单支付成功");
        title = "订单支付成功";
        if (auto left = superNavBarView->btnLeft())
            left->setHidden(true);
        if (auto right = superNavBarView->btnRight())
            right->setHidden(true);
        double width = (screenWidth - 20) / 3;
        footer->addSubview(TLBButton::getTypeB40WithFrame(CGRect { { 5, 10 }, { width, 42 } },
            LotteryPageSupport::action(protectedSelf, &TLCaipiaoOrderSuccessVC::gotoCiaopaio), "继续投注"));
        footer->addSubview(TLBButton::getTypeB40WithFrame(CGRect { { width + 10, 10 }, { width, 42 } },
            LotteryPageSupport::action(protectedSelf, &TLCaipiaoOrderSuccessVC::myOrderBtnClick), "查看订单"));
        footer->addSubview(TLBButton::getTypeB40WithFrame(CGRect { { 2 * width + 15, 10 }, { width, 42 } },
            LotteryPageSupport::action(protectedSelf, &TLCaipiaoOrderSuccessVC::guangBtnClick), "再逛逛"));
    }
    tView->setTableFooterView(footer);
}

std::vector<std::string> TLCaipiaoOrderSuccessVC::summaryLines() const
{
    std::vector<std::string> lines {
        "订单编号 : " + JsonField::text(dataDict, "orderId"),
        "彩种 : " + LotteryPageSupport::decoded(JsonField::text(dataDict, "lotteryType")),
        "注数 : " + JsonField::text(dataDict, "num"),
        "倍数 : " + JsonField::text(dataDict, "times"),
        "支付方式 : " + LotteryPageSupport::decoded(JsonField::text(dataDict, "payType"))
            + (payFinished && !_paidBy.empty() ? "(" + _paidBy + ")" : std::string()),
    };
    auto pay = orderPageAmount(dataDict, "pay");
    auto paid = orderPageAmount(dataDict, "paied");
    if (payFinished) {
        lines.push_back("已付金额 : " + orderPageYuan(pay + paid));
    } else {
        if (!paid.isZero())
            lines.push_back("余额已付 : " + orderPageYuan(paid));
        // Nothing is due on a bet the store closed; its words say what became of it and of what was paid.
        if (_closedWords.empty())
            lines.push_back("应付金额 : " + orderPageYuan(pay));
    }
    return lines;
}

long TLCaipiaoOrderSuccessVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    if (section == 0)
        return 1;
    if (!_closedWords.empty() && !payFinished)
        return 0;
    return payFinished ? 1 : static_cast<long>(payTypeList.size());
}

std::optional<std::string> TLCaipiaoOrderSuccessVC::tableViewTitleForHeaderInSection(UITableView&, long section)
{
    if (section == 1 && !payFinished && _closedWords.empty())
        return std::string("选择支付方式");
    return std::nullopt;
}

std::optional<CGFloat> TLCaipiaoOrderSuccessVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& path)
{
    if (path.section() == 0)
        return summaryRowHeight();
    return payFinished ? 0 : 40;
}

std::optional<CGFloat> TLCaipiaoOrderSuccessVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    if (section == 0)
        return 34;
    return payFinished || !_closedWords.empty() ? 10 : 58;
}

Ref<UITableViewCell> TLCaipiaoOrderSuccessVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& path)
{
    if (path.section() == 0)
        return summaryCell();
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "");
    if (payFinished)
        return cell;
    cell->selectionStyle = UITableViewCellSelectionStyle::Gray;
    cell->imageView()->setImage(UIImage::imageNamed(path.row() == payTypeIndex ? "red_round" : "white_round"));
    auto label = cell->textLabel();
    label->setText(path.row() < static_cast<long>(payTypeList.size()) ? payTypeList[path.row()] : std::string());
    label->setFont(UIFont::boldSystemFontOfSize(14));
    label->setTextColor(orderPageColor(51, 51, 51));
    return cell;
}

std::string TLCaipiaoOrderSuccessVC::summaryHeading() const
{
    return payFinished ? "订单支付成功" : _isConfirmingPayment ? TLPayNotConfirmedAlert::title : _closedWords;
}

double TLCaipiaoOrderSuccessVC::summaryLinesTop() const
{
    double width = std::floor(UIScreen::mainScreen()->bounds().size.width - 85);
    auto heading = summaryHeading();
    double headingHeight
        = heading.empty() ? 0 : TLBExtension::tlHeightWithFont(heading, UIFont::boldSystemFontOfSize(14), width);
    return std::floor(headingHeight + 5 + std::floor(headingHeight + 15));
}

double TLCaipiaoOrderSuccessVC::summaryRowHeight() const
{
    // Each line 17 points high, 22 apart, and 10 below the last.
    auto count = static_cast<double>(summaryLines().size());
    return std::max(summaryHeight, summaryLinesTop() + count * 22 - 5 + 10);
}

Ref<UITableViewCell> TLCaipiaoOrderSuccessVC::summaryCell()
{
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "");
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    auto content = cell->contentView();
    double width = std::floor(UIScreen::mainScreen()->bounds().size.width - 85);
    if (payFinished) {
        auto image = std::make_shared<UIImageView>();
        image->initWithFrame(CGRect { { 10, 10 }, { 35, 35 } });
        image->setImage(UIImage::imageNamed("order_success"));
        content->addSubview(image);
    } else if (!_closedWords.empty()) {
        // A cancelled order's cross at its own size, in the middle of the tick's place.
        auto image = std::make_shared<UIImageView>();
        image->initWithFrame(CGRect { { 16.5, 16.5 }, { 22, 22 } });
        image->setImage(UIImage::imageNamed("icon_dingdan_wancheng"));
        content->addSubview(image);
    }
    auto headingFont = UIFont::boldSystemFontOfSize(14);
    auto heading = summaryHeading();
    double headingHeight = heading.empty() ? 0 : TLBExtension::tlHeightWithFont(heading, headingFont, width);
    auto headingLabel = TLBLabel::getWithFrame(
        CGRect { { 55, 10 }, { width, headingHeight } }, heading, orderPageColor(255, 102, 0), headingFont);
    headingLabel->numberOfLines = 0;
    content->addSubview(headingLabel);
    double sublineY = std::floor(headingHeight + 15);
    auto sublineFont = UIFont::boldSystemFontOfSize(12);
    auto subline = TLBLabel::getWithFrame(CGRect { { 55, sublineY }, { width, sublineFont->lineHeight() } },
        payFinished ? "正在为您出票,恭喜您早日中大奖~" : "", orderPageColor(153, 153, 153), sublineFont);
    content->addSubview(subline);
    double y = summaryLinesTop();
    auto lineFont = UIFont::boldSystemFontOfSize(14);
    for (const auto& line : summaryLines()) {
        auto label
            = TLBLabel::getWithFrame(CGRect { { 55, y }, { width, 17 } }, line, orderPageColor(51, 51, 51), lineFont);
        if (auto amount = line.find("¥"); amount != std::string::npos) {
            auto start = Text::utf16Length(std::string_view(line).substr(0, amount));
            label->setTextColor(orderPageColor(239, 48, 48), lineFont,
                NSRange { start, Text::utf16Length(std::string_view(line).substr(amount)) });
        }
        content->addSubview(label);
        y += 22;
    }
    return cell;
}

void TLCaipiaoOrderSuccessVC::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& path)
{
    if (path.section() != 1)
        return;
    table.deselectRowAtIndexPath(path, true);
    if (payFinished || path.row() == payTypeIndex)
        return;
    payTypeIndex = path.row();
    table.reloadData();
}

Json TLCaipiaoOrderSuccessVC::payOrder() const
{
    auto row = payTypeIndex >= 0 && payTypeIndex < 4 ? payTypeIndex : 0;
    return Json { { "payId", orderPayChannelIds[row] }, { "payType", "4" },
        { "orderId", JsonField::text(dataDict, "orderId") } };
}

void TLCaipiaoOrderSuccessVC::toPayBtnClick(UIControl*)
{
    if (!_closedWords.empty())
        return;
    auto manager = LotteryPageSupport::callAppDelegate("paymentManage", {}).objectAs<TLPaymentManage>();
    if (!manager)
        return;
    auto protectedSelf = self<TLCaipiaoOrderSuccessVC>();
    manager->gotoPayWithOrderDict(payOrder(), protectedSelf);
    manager->setDelegate(std::static_pointer_cast<TLPayResultDelegate>(protectedSelf));
}

void TLCaipiaoOrderSuccessVC::payResult(const Json& result)
{
    if (result.is_null()) {
        showAlertWithMessage("支付出现异常！");
        return;
    }
    if (JsonField::longLongValue(result, "resultId") != 1 || payFinished || _isConfirmingPayment)
        return;
    auto payId = JsonField::textOrNumber(result, "payId");
    for (size_t row = 0; row < payTypeList.size() && row < std::size(orderPayChannelIds); ++row)
        if (payId == orderPayChannelIds[row])
            _paidBy = payTypeList[row];
    confirmPayment();
}

void TLCaipiaoOrderSuccessVC::payRefused(const std::string& words)
{
    if (payFinished || words.empty())
        return;
    _closedWords = words;
    tView->reloadData();
    buildFooter();
}

void TLCaipiaoOrderSuccessVC::confirmPayment()
{
    TLPayNotConfirmedAlert::dismissShown();
    _isConfirmingPayment = true;
    tView->reloadData();
    buildFooter();
    if (_payStateRequest)
        _payStateRequest->cancelRequest();
    _payStateRequest = std::make_shared<SBRequest>();
    _payStateRequest->setIsNotShowToastView(true);
    WeakRef<TLCaipiaoOrderSuccessVC> weakSelf = self<TLCaipiaoOrderSuccessVC>();
    auto request = _payStateRequest;
    request->reqWithViewParamsUrl(
        view(), Json { { "orderId", JsonField::text(dataDict, "orderId") } },
        TLComUtilReqURL::getDefaultUrl() + payStatePath,
        [weakSelf](TLBaseDataRequest& done) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &done != strongSelf->_payStateRequest.get())
                return;
            strongSelf->_payStateRequest = nullptr;
            strongSelf->payStateAnswered(JsonField::text(done.idHandleredResult, "payState"));
        },
        [weakSelf](TLBaseDataRequest& done) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &done != strongSelf->_payStateRequest.get())
                return;
            strongSelf->_payStateRequest = nullptr;
            strongSelf->payStateAnswered(std::string());
        });
}

void TLCaipiaoOrderSuccessVC::payStateAnswered(const std::string& payState)
{
    _isConfirmingPayment = false;
    if (payState == "paid") {
        showPaid();
        return;
    }
    // Unpaid, lapsed, unknown or unanswered: the bet stays to pay, and the person may ask the store again.
    tView->reloadData();
    buildFooter();
    WeakRef<TLCaipiaoOrderSuccessVC> weakSelf = self<TLCaipiaoOrderSuccessVC>();
    TLPayNotConfirmedAlert::showWith([weakSelf] {
        if (auto strongSelf = weakSelf.lock(); strongSelf && !strongSelf->payFinished)
            strongSelf->confirmPayment();
    });
}

void TLCaipiaoOrderSuccessVC::showPaid()
{
    payFinished = true;
    tView->reloadData();
    buildFooter();
    sendPaySuccessBCL();
    leaveThePaidBet();
}

void TLCaipiaoOrderSuccessVC::leaveThePaidBet()
{
    auto navigation = navigationController();
    if (!navigation)
        return;
    for (const auto& screen : navigation->viewControllers())
        if (auto lottery = std::dynamic_pointer_cast<TLCaipiaoVC>(screen))
            lottery->gotoXuanhao();
}

void TLCaipiaoOrderSuccessVC::sendOrderSuccessBCL()
{
    orderSuccessBCL = TLCaiPiaoBCL1503::sendOrderSuccessBCL(dataDict, prop27);
    if (orderSuccessBCL)
        prop27 = orderSuccessBCL->pageName;
}

void TLCaipiaoOrderSuccessVC::sendPaySuccessBCL()
{
    paySuccessBCL = TLCaiPiaoBCL1503::sendPaySuccessBCL(
        LotteryPageSupport::decoded(JsonField::text(dataDict, "lotteryType")), prop27);
}

void TLCaipiaoOrderSuccessVC::gotoCiaopaio(UIControl*)
{
    auto protectedSelf = self<TLCaipiaoOrderSuccessVC>();
    auto navigation = navigationController();
    if (!navigation)
        return;
    auto stack = navigation->viewControllers();
    for (const auto& screen : stack) {
        if (auto lottery = std::dynamic_pointer_cast<TLCaipiaoVC>(screen)) {
            lottery->prop27 = paySuccessBCL ? paySuccessBCL->pageName : std::string();
            lottery->gotoXuanhao();
        }
    }
    navigation->popViewControllerAnimated(true);
}

void TLCaipiaoOrderSuccessVC::myOrderBtnClick(UIControl*)
{
    auto returnURL = JsonField::text(dataDict, "ReturnURL");
    if (returnURL.empty())
        return;
    auto protectedSelf = self<TLCaipiaoOrderSuccessVC>();
    TLBTool::setNSUserDefaultsValue(returnURL, "CaiPiaoReturnURL");
    if (auto parameter = ClassRegistry::shared().create("TLMJumpToMyTuloParam")) {
        ClassRegistry::shared().performOn(*parameter, "setJumpToMyTuloVCType:", { Value(504LL) });
        ClassRegistry::shared().perform("TLFJumpToMyTulo", "pushToMyTulosVC:", { Value(parameter) });
    }
    TLBUITools::showBottomView(true);
    if (auto navigation = navigationController())
        navigation->popToRootViewControllerAnimated(true);
}

void TLCaipiaoOrderSuccessVC::guangBtnClick(UIControl*)
{
    auto protectedSelf = self<TLCaipiaoOrderSuccessVC>();
    LotteryPageSupport::callAppDelegate("backToFirstNavController", {});
    TLBUITools::showBottomView(true);
    if (auto navigation = navigationController())
        navigation->popToRootViewControllerAnimated(false);
}

void TLCaipiaoOrderSuccessVC::btnClickBack(UIControl*)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
