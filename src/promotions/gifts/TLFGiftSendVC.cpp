/*
 * Shows the sent gifts as a paged table with a live countdown for those awaiting payment, and
 * leads from a row to the cashier, tracking or the order detail. Each loaded page stamps its
 * number on its gifts and gives the timer its server time, so a gift's remaining time is worked
 * out from the page it came with. Ticks update the visible rows in place. A pull down, or the
 * shared isNeedRefreshSendGiftList flag seen when the view appears, starts again from page 1, and
 * only the newest request may change the list.
 */
#include "src/promotions/gifts/TLFGiftSendVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/list/TLFOrderInfoView.h"
#include "src/orders/list/TLFOrderListMiddleView.h"
#include "src/orders/list/TLFOrderListTopView.h"
#include "src/orders/list/TLOrderBottomMenu.h"
#include "src/orders/list/TLOrderTimeLab.h"
#include "src/payment/TLFCashierVC.h"
#include "src/payment/TLMCashierModel.h"
#include "src/promotions/gifts/GiftListSupport.h"
#include "src/promotions/gifts/TLDSLWDingDanXiangQing.h"
#include "src/promotions/gifts/TLFGiftSendModel.h"
#include "src/promotions/gifts/TLFGiftSendReq.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFGiftSendCell)
TULO_REGISTER_CLASS(TLFGiftSendVC, TULO_PROPERTY(intPageNum), TULO_PROPERTY(prop27))

namespace {

constexpr const char* sendCellIdentifier = "strSCLiWuCell";
// The bands are stacked: header 0 to 45, goods 45 to 135, amount 135 to 185, buttons 185 to 240.
// The row heights further down repeat these sums as plain numbers.
constexpr double sentHeaderHeight = 45;
constexpr double sentGoodsHeight = 90;
constexpr double sentAmountHeight = 50;
constexpr double sentButtonsHeight = 55;

bool sentIsYes(const std::string& flag) { return flag == "Y"; }

// Sets both the visibility of the button band and the row height. Only the pay and tracking flags
// count; isShowCancelOrderButton has no part in it.
bool sentHasButtons(const TLFGiftSendModel& gift)
{
    return sentIsYes(gift.isShowPayButton) || sentIsYes(gift.isShowShipHistoryButton);
}

}

// MARK: - Row

void TLFGiftSendCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = ControlStyle::screenWidth();
    auto& host = *contentView();
    auto top = std::make_shared<TLFOrderListTopView>();
    top->initWithFrame(CGRectMake(0, 0, width, sentHeaderHeight));
    host.addSubview(top);
    // The content view owns this view and the cell refers to it weakly, hence the lock() calls
    // when a gift is set. The bottom menu is used directly.
    topView = top;
    auto middle = std::make_shared<TLFOrderListMiddleView>();
    middle->initWithFrame(CGRectMake(0, sentHeaderHeight, width, sentGoodsHeight));
    host.addSubview(middle);
    middleView = middle;
    auto info = std::make_shared<TLFOrderInfoView>();
    info->initWithFrame(CGRectMake(0, sentHeaderHeight + sentGoodsHeight, width, sentAmountHeight));
    host.addSubview(info);
    infoView = info;
    bottomMenu = std::make_shared<TLOrderBottomMenu>();
    bottomMenu->initWithFrame(
        CGRectMake(0, sentHeaderHeight + sentGoodsHeight + sentAmountHeight, width, sentButtonsHeight));
    bottomMenu->setBackgroundColor(UIColor::clearColor());
    host.addSubview(bottomMenu);
    auto separator = std::make_shared<UIImageView>();
    separator->initWithImage(UIImage::imageNamed("line"));
    host.addSubview(separator);
    line = separator;
}

void TLFGiftSendCell::layoutSubviews()
{
    SBTableViewCell::layoutSubviews();
    // The row is 185 or 240 points tall, so the line goes to y 184 or 239.
    if (auto separator = line.lock())
        separator->setFrame(CGRectMake(0, frame().size.height - 1, ControlStyle::screenWidth(), 1));
}

void TLFGiftSendCell::setModelSendGift(const Ref<TLFGiftSendModel>& gift)
{
    modelSendGift = gift;
    if (auto top = topView.lock())
        top->setModelSendGift(gift);
    if (auto middle = middleView.lock())
        middle->setModelSendGift(gift);
    if (auto info = infoView.lock())
        info->setModelSendGift(gift);
    // The null check must precede sentHasButtons. Setting the hidden state both ways clears what a
    // reused cell showed for its previous gift.
    bool isShown = gift && sentHasButtons(*gift);
    bottomMenu->setHidden(!isShown);
    if (isShown)
        bottomMenu->setModelSendGift(gift);
}

// MARK: - List

TLFGiftSendVC::~TLFGiftSendVC()
{
    // Ends the ticks along with the controller that handles them.
    if (timer)
        timer->stopTimer();
}

void TLFGiftSendVC::viewDidLoad()
{
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    // The table and the page number must be ready before the first request, which reads
    // intPageNum.
    initViews();
    initVariable();
    req_URL_sendGiftOrderList();
}

void TLFGiftSendVC::initViews()
{
    // A pull down asks for the gifts again from the first page: a gift the store paid back or a friend claimed since
    // reads so.
    createTableViewWithFrame(GiftListSupport::listFrame(), UITableViewStyle::Grouped, true, true, false);
}

void TLFGiftSendVC::initVariable()
{
    intPageNum = 1;
    // The first load covers any pending refresh. Left set, the flag would make viewWillAppear,
    // which follows viewDidLoad, cancel that load and start another.
    TLFUserInfo::shared()->isNeedRefreshSendGiftList = false;
}

void TLFGiftSendVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false, true);
    auto user = TLFUserInfo::shared();
    if (!user->isNeedRefreshSendGiftList)
        return;
    // Lowered before loading, so one raised flag causes one reload.
    user->isNeedRefreshSendGiftList = false;
    intPageNum = 1;
    // The gifts shown may have changed (paid, cancelled): none of them takes a tap until the list is back.
    modelsSendGifts.clear();
    if (sbTableView)
        sbTableView->reloadData();
    req_URL_sendGiftOrderList();
}

void TLFGiftSendVC::req_URL_sendGiftOrderList()
{
    // One slot serves all pages, so a refresh cancels a later page still loading, and the other
    // way round.
    if (reqSendGift)
        reqSendGift->cancelRequest();
    auto request = std::make_shared<TLFGiftSendReq>();
    reqSendGift = request;
    if (intPageNum == 1)
        request->setNetHUDShowView(view());
    request->setReqUrl(JumpSupport::mobileAPIBase() + TLFGiftSendReq::path);
    request->setReqParams(Json { { "currentPage", intPageNum }, { "pageSize", pageSize } });
    // Weak captures, because the controller holds the request and the request holds these blocks.
    WeakRef<TLFGiftSendVC> weakSelf = self<TLFGiftSendVC>();
    WeakRef<TLFGiftSendReq> weakRequest = request;
    request->reqSuccess(
        [weakSelf, weakRequest](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            auto sent = weakRequest.lock();
            // A page that a newer request replaced reports nothing.
            if (strongSelf && sent && strongSelf->reqSendGift == sent)
                strongSelf->reqSucc_URl_sendGiftOrderList(*sent);
        },
        [weakSelf, weakRequest](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->reqSendGift == weakRequest.lock())
                strongSelf->reqFail_URl_sendGiftOrderList();
        },
        [](TLBaseDataRequest&) {});
}

void TLFGiftSendVC::reqSucc_URl_sendGiftOrderList(TLFGiftSendReq& request)
{
    auto protectedSelf = self<TLFGiftSendVC>();
    hiddenWarningView();
    if (sbTableView)
        sbTableView->didLoadFinish();
    auto& gifts = request.gifts;
    // Must run before intPageNum moves on: remainingTime hands this number to the timer to find
    // the page's server time. Gifts of the second page carry 2.
    for (auto& gift : gifts)
        gift->intPageIndex = intPageNum;
    // The first page replaces what was shown.
    if (intPageNum == 1)
        modelsSendGifts.clear();
    // The refresh has succeeded, so there is no earlier page number to go back to.
    intPageBeforeRefresh = 0;
    modelsSendGifts.insert(modelsSendGifts.end(), gifts.begin(), gifts.end());
    // The old start times belong to replaced gifts. Removing them before the new one is added
    // keeps the timer's entries in step with the page numbers.
    if (intPageNum == 1 && timer)
        timer->removeAllBeginTimes();
    ++intPageNum;
    if (!modelsSendGifts.empty()) {
        if (viewEmpty)
            viewEmpty->removeFromSuperview();
        // The timer is made with the first page that leaves gifts to show, before the table
        // reloads, so the rows find it when they ask for their time.
        if (!timer) {
            timer = std::make_shared<TLCTimer>();
            timer->delegate = std::static_pointer_cast<TLDTimerDelegate>(protectedSelf);
        }
        // Called for each page even when the reply has no server time; an empty text is then
        // passed.
        timer->addBeginTime(request.serverTime.value_or(std::string()), serverTimeFormat);
        // Later pages join the running timer instead of starting it again.
        if (!timer->isStart())
            timer->startTimer();
    } else {
        showEmptyView();
    }
    // 10 gifts mean another page may follow, 9 or fewer end the paging.
    if (sbTableView && sbTableView->pullUpView)
        sbTableView->pullUpView->setHasMore(static_cast<long>(gifts.size()) > pageSize - 1);
    if (sbTableView)
        sbTableView->reloadData();
    TLMyTuloBCL::sendMaiMaGiftWithProp27(prop27, "我送出的礼物");
}

void TLFGiftSendVC::reqFail_URl_sendGiftOrderList()
{
    auto protectedSelf = self<TLFGiftSendVC>();
    if (sbTableView)
        sbTableView->didLoadFinish();
    // Undoes a failed pull down. With three pages loaded intPageNum is 4; the pull saves 4 and
    // sets 1, and the failure puts 4 back. Without this the next pull up would ask for page 1 and
    // replace the whole list.
    if (intPageBeforeRefresh > 0) {
        intPageNum = intPageBeforeRefresh;
        intPageBeforeRefresh = 0;
    }
    // Gifts already shown stay. The no-network view is for an empty list only, and its reload uses
    // the current page number.
    if (!modelsSendGifts.empty() || !sbTableView)
        return;
    showNoNetOnSelfWithFrame(
        sbTableView->bounds(), reloadWhileAlive(self<TLFGiftSendVC>(), &TLFGiftSendVC::req_URL_sendGiftOrderList));
}

void TLFGiftSendVC::didBeginLoadData(PullRefreshView& view)
{
    if (view.pullType() == PullRefreshView::pullDown) {
        // Saved only once: a second pull down while the first is loading would otherwise overwrite
        // the real number with 1.
        if (intPageBeforeRefresh == 0)
            intPageBeforeRefresh = intPageNum;
        intPageNum = 1;
        req_URL_sendGiftOrderList();
    } else if (view.pullType() == PullRefreshView::pullUp) {
        req_URL_sendGiftOrderList();
    }
}

void TLFGiftSendVC::showEmptyView()
{
    if (!viewEmpty)
        viewEmpty = GiftListSupport::emptyView("wdlw_liwu", "侬晓得伐~感情是需要经营哒！", *this);
    view()->addSubview(viewEmpty);
}

void TLFGiftSendVC::btnClickSend(UIControl&) { GiftListSupport::openGiftClasses(*this); }

std::string TLFGiftSendVC::remainingTime(const TLFGiftSendModel& gift)
{
    // Without a timer there is no server time to count from, so the time reads as run out.
    if (!timer)
        return "00:00:00";
    // payExpiryTime is the number of seconds left at the page's server time, not at this moment;
    // the timer takes off what has passed since, using the page number to choose the start.
    auto seconds = static_cast<double>(OrderDetailLayout::longLongValue(gift.payExpiryTime));
    return timer->timeHas(seconds, static_cast<long>(gift.intPageIndex));
}

void TLFGiftSendVC::showTheTimeWithstrTime(const std::string& time, const TLFGiftSendModel& gift, TLFGiftSendCell& cell)
{
    auto& menu = *cell.bottomMenu;
    auto pay = menu.btnPay.lock();
    // This compares texts, which matches the order of times only while both are zero-padded to the
    // same width, as "00:59:59" comes before "01:00:00".
    bool isShown = time < countdownLimit && sentIsYes(gift.isShowPayExpiryTime);
    // Time has run out: the countdown goes and the pay button is dimmed and stops taking taps.
    // Gifts without the expiry flag skip this branch even at "00:00:00" and keep a fully opaque
    // button.
    if (isShown && time == "00:00:00") {
        menu.showCountdown(false);
        if (pay) {
            pay->userInteractionEnabled = false;
            pay->setAlpha(0.2);
        }
        return;
    }
    menu.showCountdown(isShown);
    if (pay)
        pay->setAlpha(1);
}

void TLFGiftSendVC::tldOpDelayTime(const std::vector<double>&)
{
    if (!sbTableView)
        return;
    auto protectedSelf = self<TLFGiftSendVC>();
    // Only visible rows are touched, without a reload. Other rows get their time when their cell
    // is next requested.
    for (auto& indexPath : sbTableView->indexPathsForVisibleRows()) {
        if (indexPath.section() < 0 || static_cast<size_t>(indexPath.section()) >= modelsSendGifts.size())
            break;
        auto cell = dynamicCast<TLFGiftSendCell>(sbTableView->cellForRowAtIndexPath(indexPath));
        if (!cell)
            continue;
        auto& gift = *modelsSendGifts[static_cast<size_t>(indexPath.section())];
        auto time = remainingTime(gift);
        if (cell->bottomMenu->timeLabel)
            cell->bottomMenu->timeLabel->setText(time);
        // Switched on before the call below, which switches it off again for a gift whose time has
        // run out but never on.
        if (auto pay = cell->bottomMenu->btnPay.lock())
            pay->userInteractionEnabled = true;
        showTheTimeWithstrTime(time, gift, *cell);
    }
}

void TLFGiftSendVC::pay(const Ref<TLFGiftSendModel>& gift)
{
    // A gift without an order id has nothing the cashier could pay.
    if (!gift || gift->orderId.empty())
        return;
    auto model = TLMCashierModel::cashierModel(gift->orderId, TLCashierSourceTypeOrderList, 1, std::nullopt);
    auto cashier = TLFCashierVC::cashierWithModel(model, {}, {}, {});
    // The payment may pay the gift: back from it, the list shows the gifts again from the store.
    TLFUserInfo::shared()->isNeedRefreshSendGiftList = true;
    // On return viewWillAppear sees the flag, empties the list and loads page 1, whether or not
    // the gift was paid.
    if (auto navigation = navigationController())
        navigation->pushViewController(cashier, true);
}

std::optional<long> TLFGiftSendVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(modelsSendGifts.size());
}

long TLFGiftSendVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    // One section for each gift, with a single row in it; a section outside the list has none.
    return section >= 0 && static_cast<size_t>(section) < modelsSendGifts.size() ? 1 : 0;
}

std::optional<CGFloat> TLFGiftSendVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto section = indexPath.section();
    if (section < 0 || static_cast<size_t>(section) >= modelsSendGifts.size())
        return 0.0;
    // 185 is 45 + 90 + 50, and the button band adds 55 to make 240.
    return sentHasButtons(*modelsSendGifts[static_cast<size_t>(section)]) ? 240.0 : 185.0;
}

std::optional<CGFloat> TLFGiftSendVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 12.0; }
std::optional<CGFloat> TLFGiftSendVC::tableViewHeightForFooterInSection(UITableView&, long) { return 0.1; }

Ref<UITableViewCell> TLFGiftSendVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = reusableCell<TLFGiftSendCell>(table, sendCellIdentifier);
    auto section = indexPath.section();
    if (section < 0 || static_cast<size_t>(section) >= modelsSendGifts.size())
        return cell;
    auto gift = modelsSendGifts[static_cast<size_t>(section)];
    cell->setModelSendGift(gift);
    // Sets the time at once, so a row scrolled into view does not show its previous gift's
    // countdown until the next tick.
    auto time = remainingTime(*gift);
    if (cell->bottomMenu->timeLabel)
        cell->bottomMenu->timeLabel->setText(time);
    showTheTimeWithstrTime(time, *gift, *cell);
    WeakRef<TLFGiftSendVC> weakSelf = self<TLFGiftSendVC>();
    // Replaced on every use, since a reused cell keeps its earlier blocks. Holding the gift rather
    // than its section makes a tap pay for the gift shown, even after the list has been replaced.
    cell->bottomMenu->payMoneyBlock = [weakSelf, gift] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->pay(gift);
    };
    cell->bottomMenu->orderFollowBlock = [weakSelf, gift] {
        if (auto strongSelf = weakSelf.lock())
            GiftListSupport::openTracking(*strongSelf, gift->orderId, gift->orderShipid);
    };
    return cell;
}

void TLFGiftSendVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto section = indexPath.section();
    if (section < 0 || static_cast<size_t>(section) >= modelsSendGifts.size())
        return;
    auto& gift = *modelsSendGifts[static_cast<size_t>(section)];
    // The detail gets all its values before the push, since showing it can load its view, which
    // may need them.
    auto detail = std::make_shared<TLDSLWDingDanXiangQing>();
    detail->strOrderId = gift.orderId;
    detail->strLiWu = "我送出的礼物";
    detail->prop27 = "我的礼物";
    detail->strShippingGroupId = gift.orderShipid;
    detail->strDuration = gift.duration;
    if (auto navigation = navigationController())
        navigation->pushViewController(detail, true);
}
