/*
 * Asks the store whether a gift order is paid and builds the result page from the answer. Loading
 * the view sends the request, so the order number has to be set before that. A reply with failCode
 * E002 leads to an alert that can send the request again; any other reply fills the public strings
 * and lays out the amount, the pay app and the share button. A failed request offers a reload
 * through the same method. The share button later reads the stored strings, and closing the page
 * opens the account page that the alert's second choice also opens.
 */
#include "src/payment/TLSYTSongLiWuPaySucVC.h"

#include "src/ShareModule/TLShareHelper.h"
#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TLSYTOrderScuBCL1505.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/payment/CashierCellSupport.h"
#include "src/payment/TLPayNotConfirmedAlert.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

#include <vector>

TULO_REGISTER_CLASS(
    TLSYTSongLiWuPaySucVC, TULO_METHOD("initWithOrderId:", [](TLSYTSongLiWuPaySucVC& self, const Values& arguments) {
        // A missing argument, or one that is not a string, ends as an empty order number, which
        // initWithOrderId ignores; the page is still returned.
        auto orderId = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
        self.initWithOrderId(orderId.is_string() ? orderId.get<std::string>() : std::string());
        return Value(self.self());
    }))

using namespace CashierCellSupport;

namespace {

// The gift kind of the pay-success tracking.
constexpr long giftPaySuccessOrderType = 4;

}

void TLSYTSongLiWuPaySucVC::initWithOrderId(const std::string& orderId)
{
    if (!orderId.empty())
        _orderId = orderId;
}

void TLSYTSongLiWuPaySucVC::viewDidLoad()
{
    // Both flags are set ahead of the base class's viewDidLoad, so they already hold while it
    // runs.
    isPaymentResult = true;
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    view()->setBackgroundColor(rgb(245, 245, 245));
    // "支付成功" only once the store has confirmed the gift's payment.
    createNavBarViewWithTitle(std::string());
    createNavRightBtnWithItem(
        std::string("关闭"), { self<TLSYTSongLiWuPaySucVC>(), &TLSYTSongLiWuPaySucVC::closeBtnClick });
    req_giftOrderPaySucess_URL();
}

void TLSYTSongLiWuPaySucVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLSYTSongLiWuPaySucVC::req_giftOrderPaySucess_URL()
{
    // The first load, the reload after a failure and the alert's retry all come through here, so a
    // request still held from an earlier round is cancelled before the new one takes its place.
    if (_reqGift)
        _reqGift->cancelRequest();
    _reqGift = std::make_shared<SBRequest>();
    // The page owns the request and the request owns these callbacks, so they hold the page
    // weakly: a strong reference would form a cycle, and a reply that comes after the page is gone
    // does nothing.
    std::weak_ptr<TLSYTSongLiWuPaySucVC> weakSelf = self<TLSYTSongLiWuPaySucVC>();
    _reqGift->reqWithViewParamsUrl(
        view(), Json { { "pentityId", _orderId } },
        TLComUtilReqURL::getDefaultUrl() + "/mobile/profile/sendgift/giftOrderPaySucess.jsp",
        [weakSelf](TLBaseDataRequest& done) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqSucc_URL_GiftOrderPaySucess(done.idHandleredResult);
        },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail_URL_giftOrderPaySucess();
        });
}

void TLSYTSongLiWuPaySucVC::reqSucc_URL_GiftOrderPaySucess(const Json& reply)
{
    // "E002": the store holds no payment of the gift, whatever the pay app said.
    if (JsonField::text(reply, "failCode") == "E002") {
        // Leaves before any string is stored, so a reply without a confirmed payment changes
        // neither the share content nor the layout, and no pay success is tracked for it.
        showPaymentNotConfirmed();
        return;
    }
    // This reply may answer a retry, so the alert and the warning view of an earlier round are
    // cleared before the title changes.
    TLPayNotConfirmedAlert::dismissShown();
    hiddenWarningView();
    createNavBarViewWithTitle("支付成功");
    // The strings are stored before initMainViews runs because it prints strPayAmount; the other
    // three are read when the share button is tapped.
    strSendGiftUrl = JsonField::text(reply, "sendGiftUrl");
    strMemo = JsonField::text(reply, "memo");
    strGreetingWords = JsonField::text(reply, "greetingWords");
    strPayAmount = JsonField::textOrNumber(reply, "payAmount");
    initMainViews();
    TLSYTOrderScuBCL1505::orderPaySuccessOrderType(giftPaySuccessOrderType, Json(prop27));
}

void TLSYTSongLiWuPaySucVC::showPaymentNotConfirmed()
{
    hiddenWarningView();
    createNavBarViewWithTitle(TLPayNotConfirmedAlert::title);
    // The alert can outlast the page, so both choices look the page up again and do nothing once
    // it is gone.
    WeakRef<TLSYTSongLiWuPaySucVC> weakSelf = self<TLSYTSongLiWuPaySucVC>();
    // The sent gifts list the gift in the store's state, 待支付 while its payment is not there.
    TLPayNotConfirmedAlert::showWith(
        [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->req_giftOrderPaySucess_URL();
        },
        [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                pushToMyTulo(501, strongSelf->prop27, "SYTSongLiWuPaySuc");
        });
}

void TLSYTSongLiWuPaySucVC::reqFail_URL_giftOrderPaySucess()
{
    // The reload action is the request method itself, so a reload repeats the whole round with the
    // same order number.
    showNoNetOnSelfWithReload(&TLSYTSongLiWuPaySucVC::req_giftOrderPaySucess_URL);
}

void TLSYTSongLiWuPaySucVC::initMainViews()
{
    // A later confirmed reply builds the page anew; without this removal the new container would
    // lie on top of the old one. On the first run the weak reference is empty and nothing is
    // removed.
    if (auto old = contentView())
        old->removeFromSuperview();
    auto width = screenWidth();
    auto container = std::make_shared<UIView>();
    // The amount paid and the pay app that paid, when known: a result that leaves out the money tells less than the
    // order holds.
    std::vector<std::string> paidLines;
    if (!strPayAmount.empty())
        paidLines.push_back("实付金额：¥" + TLBMoneyCompute::twoPlacesOrUnknown(strPayAmount));
    if (!strPaidBy.empty())
        paidLines.push_back("支付方式：在线支付(" + strPaidBy + ")");
    // With both lines known this is 44: the container grows to 294, the share line moves from 156
    // to 200, the button from 185 to 229 and the note from 236 to 280. With neither known it is 0.
    double below = 22.0 * static_cast<double>(paidLines.size()); // Points the lines under them move down.
    // The top edge is a fixed share of the screen height: 174 on a screen 568 points high, 348 on
    // one of 1136.
    container->initWithFrame(CGRectMake(0, screenHeight() * 174 / 568, width, 250 + below));
    container->setBackgroundColor(UIColor::clearColor());
    view()->addSubview(container);
    _contentView = container;

    auto picture = std::make_shared<UIImageView>();
    // Half of the picture's 110 points lie above the container's top edge, so its middle sits on
    // that edge; clipping the container would cut the picture in half.
    picture->initWithFrame(CGRectMake((width - 110) / 2, -55, 110, 110));
    picture->setImage(UIImage::imageNamed("songliwu_pay_suc"));
    container->addSubview(picture);
    auto centred = [&](double y, double height, const std::string& text, double size, const Ref<UIColor>& color) {
        labelIn(*container, CGRectMake(0, y, width, height), text, size, color)
            ->setTextAlignment(NSTextAlignment::Center);
    };
    centred(130, 20, "您已成功购买礼物！", 17, rgb(51, 51, 51));
    // The first line is red only when it is the amount. If just the pay app is known, that line
    // comes first and stays dark. Two lines stand at 156 and 178.
    for (size_t line = 0; line < paidLines.size(); ++line)
        centred(156 + 22.0 * static_cast<double>(line), 15, paidLines[line], 14,
            line == 0 && !strPayAmount.empty() ? rgb(239, 48, 48) : rgb(51, 51, 51));
    centred(156 + below, 15, "快分享到微信让朋友来领取礼物吧", 14, rgb(51, 51, 51));
    // Below the line it follows, centred across the page: it neither covers that line nor reaches the note under it.
    auto share = TLBButton::getWithFrame(CGRectMake((width - 192) / 2, 185 + below, 192, 41),
        TLBControlAction { self<TLSYTSongLiWuPaySucVC>(), &TLSYTSongLiWuPaySucVC::btnGetGiftClick });
    share->setTitle("快喊好友来领取礼物吧", UIControlState::Normal);
    share->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
    share->titleLabel()->setFont(UIFont::systemFontOfSize(16));
    share->setBackgroundColor(rgb(239, 48, 48));
    share->layer()->cornerRadius = 5;
    container->addSubview(share);
    centred(236 + below, 13, "对方收到礼物后，会短信通知您", 13, rgb(153, 153, 153));
}

void TLSYTSongLiWuPaySucVC::btnGetGiftClick(UIControl&)
{
    auto protectedSelf = self<TLSYTSongLiWuPaySucVC>();
    Json body { { "placeHolder", strMemo }, { "shareUrl", strSendGiftUrl }, { "goodName", strGreetingWords },
        { "thumbImgUrlSet", Json::array({ "liwu_share_icon" }) } };
    // Held in a member so that the helper lives on after this method returns; another tap replaces
    // it with a new one.
    _shareHelper = std::make_shared<TLShareHelper>();
    _shareHelper->initWithRootVC(protectedSelf, body);
    _shareHelper->shareEvent(16);
    TLAppCount::sendAction(prop27, Json { { "eVar39", "礼物支付成功页:快喊好友来领礼物吧" } });
}

void TLSYTSongLiWuPaySucVC::closeBtnClick(UIControl&) { pushToMyTulo(501, prop27, "SYTSongLiWuPaySuc"); }
