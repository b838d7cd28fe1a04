/*
 * Shows one gift order and lets the user pay for it, send it on or cancel it. viewDidLoad asks for
 * the order; the reply goes into modelOrderDetail_, from which the table, the bottom bar and the
 * cancel button are drawn. isSplit picks the layout: "N" gives product rows, shipping news and
 * payment, "Y" gives parcel rows and sharing. The section numbers are worked out separately for
 * row counts, heights and cells, which must agree. Paying, cancelling and a lost cancel answer
 * lead to a fresh read or mark the list of sent gifts for one.
 */
#include "src/promotions/gifts/TLDSLWDingDanXiangQing.h"

#include "src/ShareModule/TLShareHelper.h"
#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLSC_MaiMa.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TelephoneURL.h"
#include "src/orders/TLDDXQ_DingDanGenZongRequest.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_JBXX_OrderHistoriesModel.h"
#include "src/orders/detail/TLFDingDanXiangQingVC.h"
#include "src/payment/TLFCashierVC.h"
#include "src/payment/TLMCashierModel.h"
#include "src/promotions/gifts/GiftViews.h"
#include "src/promotions/gifts/TLDDXQLiWuDingDanXiangQingRequest.h"
#include "src/promotions/gifts/TLSLWOrderDetailModel.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <utility>

TULO_REGISTER_CLASS(TLDSLWDingDanXiangQing, TULO_PROPERTY(strOrderId), TULO_PROPERTY(strShippingGroupId),
    TULO_PROPERTY(strDuration), TULO_PROPERTY(strLiWu), TULO_PROPERTY(prop27))

namespace {

constexpr const char* detailPlainCellIdentifier = "TLDSLWDingDanXiangQing_Cell";
constexpr const char* detailCountdownCellIdentifier = "TLDSLWDingDanXiangQingShengYuTime_Cell";
constexpr double detailCountdownHeight = 33; // Points: the countdown's panel and its row.
constexpr double detailTableTop = 64;
constexpr double detailBottomBarHeight = 52;
// Five sections come before the parcels and three after them. With two parcels there are ten: 0 to
// 4 fixed, 5 and 6 the parcels, then 7 the phone, 8 the payment and 9 the order's figures.
constexpr long detailFixedSections = 8;

double detailWidth() { return ControlStyle::screenWidth(); }

bool detailIsYes(const std::string& flag) { return flag == "Y"; }

// Two digits up to 9, else the number as it is ("100" hours stays "100").
std::string detailFigure(long long value)
{
    auto text = std::to_string(value);
    // Meant for values from 0 up: a negative one would come out as "0-5". showFigures calls it for
    // positive times alone.
    return value <= 9 ? "0" + text : text;
}

}

// The run loop holds the repeating timer, so it would outlive the screen until its next tick; this
// ends it at once.
TLDSLWDingDanXiangQing::~TLDSLWDingDanXiangQing() { stopTimer(); }

void TLDSLWDingDanXiangQing::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto protectedSelf = self<TLDSLWDingDanXiangQing>();
    view()->setBackgroundColor(ControlStyle::listBackground());
    createNavBarViewWithTitle("订单详情");
    createNavLeftBtnWithItem(std::string(), { protectedSelf, &TLDSLWDingDanXiangQing::btnClickBack });
    // The button is made empty and hidden. drawTable gives it its title and action once an order
    // that may be cancelled has arrived.
    createNavRightBtnWithItem(std::string(), TLBControlAction());
    if (superNavBarView && superNavBarView->btnRight())
        superNavBarView->btnRight()->setHidden(true);
    req_mobileCheckoutDetail_URL();
    TLBUITools::showBottomView(false);
}

void TLDSLWDingDanXiangQing::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    // Reads and clears the flag in one step, so one trip to the cashier causes one reload. The
    // first showing needs none, as viewDidLoad has already sent the request.
    if (!std::exchange(_shouldReloadOnShow, false))
        return;
    // The payment may have paid the gift: its pay and cancel buttons go until the store's state of it is shown again.
    if (imgvGJ_)
        imgvGJ_->setHidden(true);
    if (auto cancel = superNavBarView ? superNavBarView->btnRight() : nullptr) {
        cancel->setHidden(true);
        cancel->removeTarget(this, UIControlEvents::TouchUpInside);
    }
    // A good reply undoes the hiding: drawDiBuGongJuLanView puts a new bar in place of the hidden
    // one, and drawTable shows the cancel button again if the order still allows it.
    req_mobileCheckoutDetail_URL();
}

void TLDSLWDingDanXiangQing::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLDSLWDingDanXiangQing::pushScreen(const Ref<UIViewController>& screen)
{
    if (!screen)
        return;
    if (auto navigation = navigationController())
        navigation->pushViewController(screen, true);
}

// MARK: - Requests

void TLDSLWDingDanXiangQing::req_mobileCheckoutDetail_URL()
{
    // The earlier request is dropped first, so that its late reply cannot replace the newer order.
    if (requestGiftOrderDetailInfo_)
        requestGiftOrderDetailInfo_->cancelRequest();
    auto request = std::make_shared<TLDDXQLiWuDingDanXiangQingRequest>();
    requestGiftOrderDetailInfo_ = request;
    Json params { { "orderId", strOrderId } };
    // Sent only when the opener supplied one; an empty value is left out of the request.
    if (!strDuration.empty())
        params["duration"] = strDuration;
    // The screen keeps the request and the request keeps these blocks, so they hold the screen
    // weakly. A reply that comes after the screen is gone is ignored.
    WeakRef<TLDSLWDingDanXiangQing> weakSelf = self<TLDSLWDingDanXiangQing>();
    request->reqWithViewParamsUrl(
        view(), params, std::string(),
        [weakSelf](TLBaseDataRequest& sent) {
            auto strongSelf = weakSelf.lock();
            auto* detail = dynamic_cast<TLDDXQLiWuDingDanXiangQingRequest*>(&sent);
            if (!strongSelf || !detail)
                return;
            // Taken over even if null; the drawing methods below test for it. It must be set
            // before requestGiftOrderDetailInfoSuccess, which draws from it.
            strongSelf->modelOrderDetail_ = detail->modelLiWuOrderDetail;
            auto state = strongSelf->appCountSendState();
            std::make_shared<TLSC_MaiMa>()->sendState(state, 2);
            strongSelf->requestGiftOrderDetailInfoSuccess();
        },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->requestGiftOrderDetailInfoFail();
        });
}

void TLDSLWDingDanXiangQing::requestGiftOrderDetailInfoFail()
{
    // An order shown stays, told that it was not read again; with none, the failure's view asks for it again.
    if (modelOrderDetail_) {
        showReportedFailureToast();
        return;
    }
    showLoadDataFailedOnSelfAndReload(
        reloadWhileAlive(self<TLDSLWDingDanXiangQing>(), &TLDSLWDingDanXiangQing::req_mobileCheckoutDetail_URL));
}

void TLDSLWDingDanXiangQing::requestGiftOrderDetailInfoSuccess()
{
    // The table comes first because the shipping request's reply reloads rows of it. An order that
    // is split has no single shipment to report here, so the news is asked for with "N" only.
    drawTable();
    drawDiBuGongJuLanView();
    if (modelOrderDetail_ && modelOrderDetail_->isSplit == "N")
        req_mainOrderViewShipping_URL();
}

void TLDSLWDingDanXiangQing::req_mainOrderViewShipping_URL()
{
    // The news belongs to one shipping group of one order; lacking either id, the rows for it keep
    // a height of 0.
    if (strShippingGroupId.empty() || strOrderId.empty())
        return;
    if (requestDingDanGenZong_)
        requestDingDanGenZong_->cancelRequest();
    auto request = std::make_shared<TLDDXQ_DingDanGenZongRequest>();
    requestDingDanGenZong_ = request;
    // The news is an extra: it loads without a toast, without a view to cover and with an empty
    // failure block, so the order stays usable when it cannot be had.
    request->setIsNotShowToastView(true);
    WeakRef<TLDSLWDingDanXiangQing> weakSelf = self<TLDSLWDingDanXiangQing>();
    request->reqWithViewParamsUrl(
        nullptr, Json { { "orderId", strOrderId }, { "shippingGroupId", strShippingGroupId } }, std::string(),
        [weakSelf](TLBaseDataRequest& sent) {
            auto strongSelf = weakSelf.lock();
            auto* news = dynamic_cast<TLDDXQ_DingDanGenZongRequest*>(&sent);
            if (!strongSelf || !news)
                return;
            strongSelf->modelOrderHistories_ = news->modelOrderHistories;
            auto& model = strongSelf->modelOrderHistories_;
            // The last entry of the history is taken as the latest. An empty history or a null
            // last entry leaves the shown rows as they are.
            if (!model || model->orderHistories.empty() || !model->orderHistories.back())
                return;
            auto& latest = *model->orderHistories.back();
            strongSelf->strOrderHistoryInfo_ = latest.orderHistoryInfo;
            strongSelf->strOrderHistoryTime_ = latest.orderHistoryTime;
            auto table = strongSelf->tabvSLWDDXQ_;
            if (!table)
                return;
            // Just the rows that got a text are reloaded; their heights depend on these strings
            // and grow from 0. Row 2 is left out, so the countdown keeps the labels its timer
            // writes to.
            std::vector<NSIndexPath> rows;
            if (!strongSelf->strOrderHistoryInfo_.empty())
                rows.push_back(NSIndexPath::indexPathForRow(0, 1));
            if (!strongSelf->strOrderHistoryTime_.empty())
                rows.push_back(NSIndexPath::indexPathForRow(1, 1));
            if (!rows.empty())
                table->reloadRowsAtIndexPaths(rows, UITableViewRowAnimation::None);
        },
        [](TLBaseDataRequest&) {});
}

void TLDSLWDingDanXiangQing::req_cancelOrder_URL()
{
    // One cancel at a time: the guard is taken here and given back when the request ends. It is
    // tested again although quXiaoDingDan has looked at it, because time passes while the dialog
    // is open.
    if (!cancelGuard_.take())
        return;
    auto request = std::make_shared<TLDDXQcancelOrderRequest>();
    requestCancelOrder_ = request;
    request->releaseWhenEnded(cancelGuard_);
    WeakRef<TLDSLWDingDanXiangQing> weakSelf = self<TLDSLWDingDanXiangQing>();
    request->reqWithViewParamsUrl(
        view(), Json { { "orderId", strOrderId } }, std::string(),
        [weakSelf](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // Remembered outside the screen, so that opening the same order again still finds it;
            // customAlertViewClickedButtonAtIndex compares against it. There is one key, hence a
            // later cancelled order replaces the earlier one.
            TLBTool::setNSUserDefaultsValue(Json(strongSelf->strOrderId), cancelledOrderKey);
            TLFUserInfo::shared()->isNeedRefreshSendGiftList = true;
            if (auto navigation = strongSelf->navigationController())
                navigation->popViewControllerAnimated(true);
        },
        // A cancel whose answer was lost may have been carried out: the order is read again and shown as the store
        // holds it, and the list of gifts reads it again too.
        readAgainWhenLost(self<TLDSLWDingDanXiangQing>(), &TLDSLWDingDanXiangQing::readAgainAfterLostCancel));
}

void TLDSLWDingDanXiangQing::readAgainAfterLostCancel()
{
    TLFUserInfo::shared()->isNeedRefreshSendGiftList = true;
    req_mobileCheckoutDetail_URL();
}

Json TLDSLWDingDanXiangQing::appCountSendState() const
{
    // strLiWu becomes the third part of the page name, which is sent twice, as pageName and as
    // prop3.
    auto name = "我的途洛:我的礼物:" + strLiWu + ":订单详情页";
    return Json { { "pageName", name }, { "channel", "我的途洛" }, { "prop1", "我的途洛:我的礼物" },
        { "prop2", "我的途洛:我的礼物" }, { "prop3", name }, { "prop4", "我的礼物页面" },
        { "prop6", strLiWu + ":订单详情页" }, { "prop27", prop27 } };
}

// MARK: - Drawing

void TLDSLWDingDanXiangQing::drawTable()
{
    auto protectedSelf = self<TLDSLWDingDanXiangQing>();
    if (auto cancel = superNavBarView ? superNavBarView->btnRight() : nullptr) {
        // An order read again after it was cancelled offers no cancel any more.
        bool canCancel = modelOrderDetail_ && detailIsYes(modelOrderDetail_->isShowCancelOrderButton);
        cancel->setHidden(!canCancel);
        if (canCancel) {
            cancel->setTitle("取消订单", UIControlState::Normal);
            // Drawing happens again after each reload. Removing the target before adding it leaves
            // one registration, so one tap opens one dialog.
            cancel->removeTarget(protectedSelf.get(), UIControlEvents::TouchUpInside);
            cancel->addTarget(protectedSelf, &TLDSLWDingDanXiangQing::quXiaoDingDan, UIControlEvents::TouchUpInside);
        }
    }
    // The table is made on the first reply; later replies reload it. It ends 51 points above the
    // bottom of the screen, so the 52-point bar covers its last point.
    if (!tabvSLWDDXQ_) {
        auto table = std::make_shared<UITableView>();
        table->initWithFrame(
            CGRectMake(0, detailTableTop, detailWidth(), ControlStyle::screenHeight() - detailTableTop - 51),
            UITableViewStyle::Plain);
        table->setBackgroundColor(ControlStyle::listBackground());
        table->showsVerticalScrollIndicator = false;
        // Rows are not selectable; taps reach the screen through the delegates that the cells get.
        table->allowsSelection = false;
        table->separatorColor = UIColor::clearColor();
        table->setDataSource(std::static_pointer_cast<UITableViewDataSource>(protectedSelf));
        table->setDelegate(std::static_pointer_cast<UITableViewDelegate>(protectedSelf));
        view()->addSubview(table);
        tabvSLWDDXQ_ = table;
    }
    tabvSLWDDXQ_->reloadData();
}

void TLDSLWDingDanXiangQing::drawDiBuGongJuLanView()
{
    auto protectedSelf = self<TLDSLWDingDanXiangQing>();
    // The bar is built anew for each reply, since its content depends on the order; the old one
    // has to go or the two would lie on top of each other.
    if (imgvGJ_)
        imgvGJ_->removeFromSuperview();
    double w = detailWidth();
    auto bar = std::make_shared<UIImageView>();
    bar->initWithFrame(CGRectMake(0, ControlStyle::screenHeight() - detailBottomBarHeight, w, detailBottomBarHeight));
    if (auto picture = UIImage::imageNamed("goodsDetail_bottom"))
        bar->setImage(picture->stretchableImageWithLeftCapWidth(5, 0));
    bar->setBackgroundColor(UIColor::clearColor());
    bar->userInteractionEnabled = true;
    view()->addSubview(bar);
    imgvGJ_ = bar;
    // Without an order the bar stays as a bare background. The same holds for an isSplit that is
    // neither "N" nor "Y".
    if (!modelOrderDetail_)
        return;
    auto& order = *modelOrderDetail_;
    auto box = std::make_shared<UIView>();
    box->initWithFrame(CGRectZero);
    box->layer()->cornerRadius = 5;
    box->layer()->borderWidth = 1;
    box->layer()->borderColor = ControlStyle::rgbColor(199, 0, 0);
    box->setBackgroundColor(ControlStyle::rgbColor(199, 0, 0));
    // The box only shows; its button, on which it lies, takes the tap.
    box->userInteractionEnabled = false;
    auto title = GiftViews::label(CGRectZero, std::string(), UIColor::whiteColor(), 15);
    title->setTextAlignment(NSTextAlignment::Center);
    box->addSubview(title);
    if (order.isSplit == "N") {
        auto button = TLBButton::getWithFrame(CGRectZero, { protectedSelf, &TLDSLWDingDanXiangQing::liJiZhiFu });
        // Without the "Y" the box, title and button keep their empty frames, so there is nothing
        // to tap, while the amount is still shown.
        if (detailIsYes(order.isShowPayButton)) {
            box->setFrame(CGRectMake(w - 100, 10, 90, 35));
            title->setFrame(CGRectMake(0, 0, 90, 35));
            title->setText("立即支付");
            button->setFrame(box->frame());
        }
        bar->addSubview(button);
        // The box was first placed in the bar's coordinates to give the button its frame. It now
        // becomes the button's child and must start at the button's own origin, or it would be
        // shifted twice.
        box->setFrame(button->bounds());
        button->addSubview(box);
        bar->addSubview(GiftViews::label(CGRectMake(14, 19, 70, 14), "应付金额: ", ControlStyle::darkGrey(), 14));
        // On a width of 320 the amount spans 84 to 210, which ends 10 points before the pay button
        // at 220.
        bar->addSubview(
            GiftViews::label(CGRectMake(84, 19, w - 194, 14), "￥" + order.needPayAmount, UIColor::redColor(), 14));
    } else if (order.isSplit == "Y") {
        box->setFrame(CGRectMake(w - 114, 10, 104, 35));
        title->setFrame(CGRectMake(0, 0, 104, 35));
        title->setText("送给好友");
        auto button
            = TLBButton::getWithFrame(box->frame(), { protectedSelf, &TLDSLWDingDanXiangQing::jiXuSongChuLiWu });
        bar->addSubview(button);
        box->setFrame(button->bounds());
        button->addSubview(box);
        // On a width of 320 the note spans 14 to 196 and the button starts at 206.
        auto note = GiftViews::label(
            CGRectMake(14, 20, w - 138, 12), "24小时未被领取，将会被退款", ControlStyle::placeholderGrey(), 12);
        note->setTextAlignment(NSTextAlignment::Right);
        bar->addSubview(note);
    }
}

// MARK: - Countdown

void TLDSLWDingDanXiangQing::drawTimerView(UIView& panel)
{
    auto caption = GiftViews::label(CGRectMake(14, 11, 65, 13), "剩余时间: ", ControlStyle::darkGrey(), 13);
    panel.addSubview(caption);
    // The members follow the row drawn last: each new countdown row puts its labels here, and the
    // timer then writes to those.
    WeakRef<UILabel>* figures[] = { &labHour_, &labMinute_, &labSecond_ };
    for (int index = 0; index < 3; ++index) {
        auto square = std::make_shared<UIView>();
        // The squares start at 79, 109 and 139 and are 20 wide; the 10-point gaps at 99 and 129
        // take the colons.
        square->initWithFrame(CGRectMake(79 + 30 * index, 8, 20, 20));
        square->setBackgroundColor(ControlStyle::darkGrey());
        square->layer()->cornerRadius = 2;
        square->layer()->borderWidth = 1;
        square->layer()->borderColor = ControlStyle::darkGrey();
        auto label = GiftViews::label(CGRectMake(0, 0, 20, 20), std::string(), UIColor::whiteColor(), 12);
        label->setTextAlignment(NSTextAlignment::Center);
        square->addSubview(label);
        panel.addSubview(square);
        *figures[index] = label;
        if (index < 2) {
            auto colon
                = GiftViews::label(CGRectMake(99 + 30 * index, 10, 10, 15), ":", ControlStyle::darkGrey(), 10, true);
            colon->setTextAlignment(NSTextAlignment::Center);
            panel.addSubview(colon);
        }
    }
    // The row is built again whenever the table asks for it. A timer that is still running goes on
    // with its own start time and just finds the new labels.
    if (timerShengYu_.lock() || !modelOrderDetail_)
        return;
    llTime_ = OrderDetailLayout::longLongValue(modelOrderDetail_->remainingPayTime);
    _countdownSeconds = llTime_;
    // The start time and the seconds left at that moment belong together: updateTimes works out
    // each figure from the pair and does not count ticks, so a late or skipped tick causes no
    // drift.
    _countdownStart = Clock::now();
    WeakRef<TLDSLWDingDanXiangQing> weakSelf = self<TLDSLWDingDanXiangQing>();
    // The timer holds the screen weakly, and the time left comes from the clock, so time in the background counts.
    auto timer = NSTimer::timerWithTimeInterval(1.0, true, [weakSelf](NSTimer& fired) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->updateTimes();
        else
            fired.invalidate();
    });
    // The common modes include the one used while the user scrolls; in the default mode alone the
    // countdown would stand still during a drag.
    NSRunLoop::mainRunLoop().addTimer(timer, RunLoopMode::Common);
    // The run loop owns the timer. The weak member is enough to stop it and to tell whether one is
    // running.
    timerShengYu_ = timer;
}

void TLDSLWDingDanXiangQing::stopTimer()
{
    if (auto timer = timerShengYu_.lock())
        timer->invalidate();
    // Cleared at once, because the run loop may let go of the timer later and drawTimerView would
    // take it for a running one.
    timerShengYu_.reset();
}

void TLDSLWDingDanXiangQing::showFigures(long long seconds)
{
    std::string texts[] = { "00", "00", "00" };
    // 3725 seconds give "01", "02" and "05". Zero or less keeps the three "00".
    if (seconds > 0)
        texts[0] = detailFigure(seconds / 3600), texts[1] = detailFigure(seconds % 3600 / 60),
        texts[2] = detailFigure(seconds % 60);
    WeakRef<UILabel>* figures[] = { &labHour_, &labMinute_, &labSecond_ };
    for (int index = 0; index < 3; ++index) {
        if (auto label = figures[index]->lock())
            label->setText(texts[index]);
    }
}

void TLDSLWDingDanXiangQing::updateTimes()
{
    // The figures show the time left as of one second after the row appeared, a second behind the clock.
    auto elapsed = std::max<long long>(1, std::llround(Clock::now() - _countdownStart));
    long long shown = _countdownSeconds > 0 ? _countdownSeconds - (elapsed - 1) : 0;
    if (shown <= 0) {
        stopTimer();
        llTime_ = 0;
        showFigures(0);
        return;
    }
    showFigures(shown);
    // The true time left, one less than the figure shown: 50 when the screen says 51.
    llTime_ = shown - 1;
}

// MARK: - Table

Ref<TLShippingInfoModel> TLDSLWDingDanXiangQing::parcelAt(long index) const
{
    // The sign is tested before the cast to size_t, which would turn -1 into a huge number. An
    // entry itself may be null too, so callers test the result in both cases.
    if (!modelOrderDetail_ || index < 0 || static_cast<size_t>(index) >= modelOrderDetail_->shippingInfoModel.size())
        return nullptr;
    return modelOrderDetail_->shippingInfoModel[static_cast<size_t>(index)];
}

Ref<TLShopInfoModel> TLDSLWDingDanXiangQing::firstShop() const
{
    auto parcel = parcelAt(0);
    return parcel ? parcel->shopInfo : nullptr;
}

std::optional<long> TLDSLWDingDanXiangQing::numberOfSectionsInTableView(UITableView&)
{
    // With no order the eight fixed sections remain, with rows of height 0.
    auto parcels = modelOrderDetail_ ? static_cast<long>(modelOrderDetail_->shippingInfoModel.size()) : 0;
    return parcels + detailFixedSections;
}

long TLDSLWDingDanXiangQing::tableViewNumberOfRowsInSection(UITableView& table, long section)
{
    auto sections = numberOfSectionsInTableView(table).value_or(detailFixedSections);
    long parcels = sections - detailFixedSections;
    if (section == 1)
        return 4;
    if (section >= 5 && section < parcels + 5) {
        auto parcel = parcelAt(section - 5);
        // One row per product, and at least one, so that a parcel without goods still has a row.
        return parcel ? std::max<long>(1, static_cast<long>(parcel->productInfos.size())) : 1;
    }
    return section >= 0 && section < sections ? 1 : 0;
}

double TLDSLWDingDanXiangQing::newsHeight() const
{
    if (strOrderHistoryInfo_.empty())
        return 0;
    // Must use the same width, font size and row limit as the text in statusCell; otherwise the
    // row would be too low or too high for what is drawn in it.
    return GiftViews::trunk(strOrderHistoryInfo_, std::string(), detailWidth() - 39, 13, 2).height;
}

std::optional<CGFloat> TLDSLWDingDanXiangQing::tableViewHeightForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    long parcels = numberOfSectionsInTableView(table).value_or(detailFixedSections) - detailFixedSections;
    long section = indexPath.section();
    // Rows are counted even without an order, so they are given no height here, and the reads
    // below can rely on the record.
    if (!modelOrderDetail_)
        return 0.0;
    auto& order = *modelOrderDetail_;
    if (section == 0)
        return 87.0;
    if (section == 1) {
        switch (indexPath.row()) {
        case 0:
            // A split order has a one-line count of gifts taken; an unsplit one has the news,
            // whose height is 0 until it arrives.
            return order.isSplit == "Y" ? 13.0 : order.isSplit == "N" ? newsHeight() : 0.0;
        case 1:
            return order.isSplit == "N" && !strOrderHistoryTime_.empty() ? 18.0 : 0.0;
        case 2:
            // As tall as the countdown's panel: a lower row would cut its squares under the next row.
            return detailIsYes(order.isShowRemainingPayTime) ? detailCountdownHeight : 0.0;
        default:
            return 25.0;
        }
    }
    if (section == 2)
        return 56.0;
    if (section == 3)
        return 45.0;
    if (section == 4)
        return 22.0;
    if (section >= 5 && section < parcels + 5) {
        // The same three cases as in parcelCell: a product row, a parcel with a receiver (201) and
        // one without (144). A change to one method needs the other changed with it.
        if (order.isSplit == "N")
            return 105.0;
        if (order.isSplit == "Y") {
            auto parcel = parcelAt(section - 5);
            return parcel && !parcel->receiptor.empty() ? 201.0 : 144.0;
        }
        return 0.0;
    }
    // The closing sections move down with the number of parcels: with none they are 5, 6 and 7,
    // with three they are 8, 9 and 10.
    if (section == parcels + 5)
        return 54.0;
    if (section == parcels + 6)
        return 105.0;
    if (section == parcels + 7)
        return 190.0;
    return 0.0;
}

Ref<UITableViewCell> TLDSLWDingDanXiangQing::plainCell(UITableView&, double height, const std::string& identifier)
{
    // Made anew and not taken from the table's reuse, so the white panel is the first subview of
    // the content view. statusCell counts on that when it takes front().
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    auto panel = std::make_shared<UIView>();
    panel->initWithFrame(CGRectMake(0, 0, detailWidth(), height));
    panel->setBackgroundColor(UIColor::whiteColor());
    cell->contentView()->addSubview(panel);
    return cell;
}

Ref<UITableViewCell> TLDSLWDingDanXiangQing::statusCell(UITableView& table, long row, double height)
{
    // The caller must have checked that there is an order; this reads it without a test.
    auto& order = *modelOrderDetail_;
    if (row == 2) {
        auto cell = plainCell(table, detailCountdownHeight, detailCountdownCellIdentifier);
        if (detailIsYes(order.isShowRemainingPayTime))
            drawTimerView(*cell->contentView()->subviews().front());
        return cell;
    }
    auto cell = plainCell(table, height, detailPlainCellIdentifier);
    auto& panel = *cell->contentView()->subviews().front();
    double w = detailWidth();
    // A height above 0 also means that there is something to write:
    // tableViewHeightForRowAtIndexPath gives 0 for a missing text and for an unknown isSplit.
    if (row == 0 && height > 0) {
        std::string text = order.isSplit == "Y"
            ? order.receiptorAmount + "份已领取 " + order.remainAmount + "份未领取"
            : GiftViews::trunk(strOrderHistoryInfo_, std::string(), w - 39, 13, 2).text;
        auto label = GiftViews::label(CGRectMake(14, 0, w - 28, height), text, ControlStyle::darkGrey(), 13);
        label->numberOfLines = 0;
        label->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
        panel.addSubview(label);
    } else if (row == 1 && height > 0) {
        panel.addSubview(
            GiftViews::label(CGRectMake(14, 8, w - 28, 11), strOrderHistoryTime_, ControlStyle::placeholderGrey(), 11));
    }
    return cell;
}

Ref<UITableViewCell> TLDSLWDingDanXiangQing::parcelCell(UITableView& table, long section, long row, double height)
{
    auto& order = *modelOrderDetail_;
    auto parcel = parcelAt(section - 5);
    auto delegate = std::static_pointer_cast<TLCSLWYiChaiDanListCellDelegate>(self<TLDSLWDingDanXiangQing>());
    if (order.isSplit == "N") {
        auto cell = reusableCell<TLCSLWWeiChaiDanListCell>(table, "TLCSLWWeiChaiDanList_Cell");
        Ref<TLProductInfosModel> product;
        // Stays null for the row of a parcel without goods; the cell is filled with null then.
        if (parcel && row >= 0 && static_cast<size_t>(row) < parcel->productInfos.size())
            product = parcel->productInfos[static_cast<size_t>(row)];
        cell->delegate = delegate;
        // A tap reports a product's index within its parcel, so the parcel's number is needed as
        // well to find it in enterShangPinXiangQing.
        cell->parcelIndex = section - 5;
        cell->weiChaiDanListCell(product, parcel, row, height);
        return cell;
    }
    if (order.isSplit == "Y" && parcel && !parcel->receiptor.empty()) {
        auto cell = reusableCell<TLCSLWYiChaiDanListCell>(table, "TLCSLWYiChaiDanList_Cell");
        cell->delegate = delegate;
        cell->yiChaiDanListCell(parcel, section - 5, row, height);
        return cell;
    }
    if (order.isSplit == "Y") {
        auto cell = reusableCell<TLCSLWYiChaiDanNoUserListCell>(table, "TLCSLWYiChaiDanNoUserList_Cell");
        cell->delegate = delegate;
        cell->yiChaiDanNoUserListCell(parcel, section - 5, row, height);
        return cell;
    }
    return plainCell(table, 0, detailPlainCellIdentifier);
}

Ref<UITableViewCell> TLDSLWDingDanXiangQing::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    long section = indexPath.section();
    long row = indexPath.row();
    // The cell is laid out with the height the table uses for the row, so the two cannot differ.
    double height = tableViewHeightForRowAtIndexPath(table, indexPath).value_or(0);
    if (!modelOrderDetail_)
        return plainCell(table, 0, detailPlainCellIdentifier);
    auto& order = *modelOrderDetail_;
    long parcels = static_cast<long>(order.shippingInfoModel.size());
    // The local variable hides the method of the same name, hence the explicit this->.
    auto self = this->self<TLDSLWDingDanXiangQing>();
    if (section == 0) {
        auto cell = reusableCell<TLCSLWBuZhouTuCell>(table, "TLCSLWBuZhouTu_Cell");
        cell->buZhouTuCell(order.groupnodes, order.orderProcess, height);
        return cell;
    }
    if (section == 1)
        return row == 3 ? plainCell(table, height, detailPlainCellIdentifier) : statusCell(table, row, height);
    if (section == 2) {
        auto cell = reusableCell<TLCSLWZhuangTJinECell>(table, "TLCSLWZhuangTJinE_Cell");
        cell->zhuangTJinECell(
            Json { { "orderstate", order.orderstate }, { "orderAmount", order.orderAmount } }, height);
        return cell;
    }
    if (section == 3) {
        auto shop = firstShop();
        auto cell = reusableCell<TLCSLWDianPuNameCell>(table, "TLCSLWDianPuName_Cell");
        cell->delegate = std::static_pointer_cast<TLCSLWDianPuNameCellDelegate>(self);
        // A missing shop gives empty strings, so the cell finds the same keys in either case.
        cell->dianPuNameCell(Json { { "bbcShopName", shop ? shop->bbcShopName : "" },
                                 { "isTulo", shop ? shop->isTulo : "" }, { "totalAmount", order.totalAmount } },
            height);
        return cell;
    }
    if (section == 4)
        return plainCell(table, height, detailPlainCellIdentifier);
    if (section >= 5 && section < parcels + 5)
        return parcelCell(table, section, row, height);
    if (section == parcels + 5) {
        auto cell = reusableCell<TLCSLWPhoneCell>(table, "TLCSLWPhone_Cell");
        cell->delegate = std::static_pointer_cast<TLCSLWPhoneCellDelegate>(self);
        cell->phoneCell(height);
        return cell;
    }
    if (section == parcels + 6) {
        auto cell = reusableCell<TLCSLWZhiFuFangShiCell>(table, "TLCSLWZhiFuFangShi_Cell");
        cell->zhiFuFangShiCell(order.orderPayType, height);
        return cell;
    }
    if (section == parcels + 7) {
        auto cell = reusableCell<TLCSLWDingDanXXCell>(table, "TLCSLWDingDanXX_Cell");
        cell->dingDanXinXiCell(Json { { "needPayAmount", order.needPayAmount },
                                   { "shippingAmount", order.shippingAmount }, { "orderAmount", order.orderAmount },
                                   { "orderId", order.orderId }, { "submitTime", order.submitTime } },
            height);
        return cell;
    }
    return plainCell(table, 0, detailPlainCellIdentifier);
}

// MARK: - Actions

void TLDSLWDingDanXiangQing::liJiZhiFu(UIControl&)
{
    auto model = TLMCashierModel::cashierModel(strOrderId, TLCashierSourceTypeOrderList, 1, std::nullopt);
    auto cashier = TLFCashierVC::cashierWithModel(model, {}, {}, {});
    cashier->prop27 = prop27;
    // A gift paid here leaves the detail and the sent gifts to show again from the store.
    _shouldReloadOnShow = true;
    TLFUserInfo::shared()->isNeedRefreshSendGiftList = true;
    pushScreen(cashier);
}

void TLDSLWDingDanXiangQing::jiXuSongChuLiWu(UIControl&)
{
    if (!modelOrderDetail_)
        return;
    auto protectedSelf = self<TLDSLWDingDanXiangQing>();
    Json body { { "placeHolder", modelOrderDetail_->memo }, { "shareUrl", modelOrderDetail_->sendGiftUrl },
        { "goodName", modelOrderDetail_->greetingWords },
        // The bundle picture by name, which the sharer loads.
        { "thumbImgUrlSet", Json::array({ "liwu_share_icon" }) } };
    // Held in a member because sharing goes on after this method returns; a local helper would be
    // destroyed at its end.
    _shareHelper = std::make_shared<TLShareHelper>();
    _shareHelper->initWithRootVC(protectedSelf, body);
    _shareHelper->shareEvent(16);
}

void TLDSLWDingDanXiangQing::quXiaoDingDan(UIControl&)
{
    // No dialog while a cancel is still under way, since its answer could not start another.
    if (cancelGuard_.isHeld())
        return;
    alertCancel = std::make_shared<TLCusomAlertView>();
    alertCancel->initWithContentView(nullptr, std::string("确认取消订单吗？"), std::nullopt, false,
        std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLDSLWDingDanXiangQing>()), std::string("取消"),
        { "确定" });
    alertCancel->tag = cancelAlertTag;
    alertCancel->show();
}

void TLDSLWDingDanXiangQing::customAlertViewClickedButtonAtIndex(TLCusomAlertView&, long buttonIndex)
{
    // Button 0 is "取消", which closes the dialog and leaves the order alone; "确定" goes on.
    if (buttonIndex == 0)
        return;
    auto stored = TLBTool::getNSUserDefaultsValueForKey(cancelledOrderKey);
    // The type is tested first: nothing stored or a value of another kind is no string, and
    // get<std::string>() would throw on it.
    if (stored.is_string() && stored.get<std::string>() == strOrderId) {
        showAlertWithMessage("已提交过取消申请，5分钟之内请勿重复提交");
        return;
    }
    req_cancelOrder_URL();
}

void TLDSLWDingDanXiangQing::enterShangPinXiangQing(long index, long parcelIndex)
{
    // The product of the tapped parcel; an index outside its goods opens nothing.
    auto parcel = parcelAt(parcelIndex);
    if (!parcel || index < 0 || static_cast<size_t>(index) >= parcel->productInfos.size())
        return;
    auto& product = parcel->productInfos[static_cast<size_t>(index)];
    if (!product)
        return;
    // Both the goods number and the sku are passed, so the page can open on the variant that was
    // ordered. Nothing is pushed when no page could be made.
    if (auto goods = GoodsPage::make({ .goodsNo = product->productID, .skuId = product->skuid }))
        pushScreen(goods);
}

void TLDSLWDingDanXiangQing::enterDingDanGenZong(long index)
{
    auto parcel = parcelAt(index);
    if (!parcel)
        return;
    auto detail = std::make_shared<TLFDingDanXiangQingVC>();
    detail->strOrderId = strOrderId;
    // The parcel's own shipping id is used, not the strShippingGroupId this screen was opened
    // with, as a split order has several parcels.
    detail->strShippingGroupId = parcel->shippingId;
    pushScreen(detail);
}

void TLDSLWDingDanXiangQing::enterDianPu()
{
    auto shop = firstShop();
    // The shop is that of the first parcel; an order without parcels has none and opens nothing.
    if (!shop)
        return;
    auto home = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLDPHomeVC"));
    if (!home)
        return;
    // The merchant id has to be in place before the push, as the screen is created by name without
    // it.
    ClassRegistry::shared().performOn(*home, "initWithMerchantId:", { Value(shop->bbcShopId) });
    pushScreen(home);
}

std::optional<std::string> TLDSLWDingDanXiangQing::phoneURL(const std::string& hotLine)
{
    std::string number;
    for (char character : hotLine) {
        // Keeps digits, plus and minus and drops the rest, since a hot line may contain words or
        // spaces: "Tel: 12-34" becomes "12-34".
        if ((character >= '0' && character <= '9') || character == '+' || character == '-')
            number += character;
    }
    return TelephoneURL::urlWithScheme("telprompt", number);
}

void TLDSLWDingDanXiangQing::phoneKeHu()
{
    auto shop = firstShop();
    if (!shop)
        return;
    auto url = phoneURL(shop->shopHotLine);
    auto application = UIApplication::sharedApplication();
    // A number that gives no address and a device that cannot call end in the same toast. The
    // address is tested first, as it is read right after.
    if (url && application->canOpenURL(*url))
        application->openURL(*url);
    else
        showToastWithMessage(std::string("此设备不支持拨打电话"), 1.5F);
}
