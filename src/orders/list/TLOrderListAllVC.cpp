/*
 * Runs the older order list page: it asks for orders a page at a time by status, collects them in
 * one array and shows them in a table under a fraud note. Every load goes through
 * req_AllOrderList_URLWithType, which keeps one current request; on success the timer, the array,
 * the table and the note or empty view are updated in that order. The timer's ticks rewrite the
 * countdown of visible rows, using the page number stamped on each order. Taps in cells return
 * through blocks that hold this page weakly.
 */
#include "src/orders/list/TLOrderListAllVC.h"

#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/list/TLBaoGuoView.h"
#include "src/orders/list/TLDSHViewCell.h"
#include "src/orders/list/TLDZFCell.h"
#include "src/orders/list/TLOrderAllRequest.h"
#include "src/orders/list/TLOrderBottomMenu.h"
#include "src/orders/list/TLOrderTimeLab.h"
#include "src/shell/TLComUtilVCJump.h"
#include "src/ui/base/RefreshTableView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLBView.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <cstdlib>

// The methods registered here can be called by name. Cancelling the login does nothing and leaves
// the page as it is, and the list refresh called with a first argument that holds no JSON is
// ignored.
TULO_REGISTER_CLASS(TLOrderListAllVC, TULO_PROPERTY(isWaitPay), TULO_PROPERTY(xdkOrderType),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss",
        [](TLOrderListAllVC& self, const Values&) {
            self.tldOp_loginSuccessAndWillDismiss();
            return Value();
        }),
    TULO_METHOD("tldOp_noLoginAndCancel", [](TLOrderListAllVC&, const Values&) { return Value(); }),
    TULO_METHOD("refreshOrderList",
        [](TLOrderListAllVC& self, const Values&) {
            self.req_AllOrderList_URLWithType(self.type, true);
            return Value();
        }),
    TULO_METHOD(
        TLDingDanXiangQingVCDelegate::shuaXinLieBiaoSelector, [](TLOrderListAllVC& self, const Values& arguments) {
            if (auto* operation = arguments.empty() ? nullptr : arguments[0].json())
                self.shuaXinLieBiao(*operation);
            return Value();
        }))

namespace {

constexpr const char* olderListServerTimeFormat = "yyyy-MM-dd HH:mm:ss";
constexpr const char* olderListNote
    = "谨防网络及客服诈骗！途洛在线不会以订单异常、系统维护等情况为由，要求您进行退款操作";
// The countdown shows only in the last two hours; "00:00:00" means the time is up.
constexpr const char* olderListLastTwoHours = "02:00:00";
constexpr const char* olderListTimeUp = "00:00:00";
constexpr double olderListNoteSeconds = 0.35;
constexpr double olderListBarHeight = 64;

// The chooser's rows from 1 and the status each asks for.
struct OlderListFilter {
    const char* title;
    std::uint64_t status;
};
// A row's number equals its status except for row 4, which asks for 7. viewWillAppear and
// ChooseStatuesViewDidChooseIndex write out this exception themselves, so a change to the rows has
// to be made there too.
constexpr OlderListFilter olderListFilters[]
    = { { "全部订单", 1 }, { "待支付", 2 }, { "待收货", 3 }, { "待评价", 7 }, { "已完成", 5 } };

double olderListScreenHeight() { return UIScreen::mainScreen()->bounds().size.height; }

CGRect olderListTableFrame()
{
    return CGRectMake(0, olderListBarHeight, ControlStyle::screenWidth(), olderListScreenHeight() - olderListBarHeight);
}

bool olderListFlag(const std::string& flag) { return flag == "Y"; }

}

// The timer and the request are shared objects that can outlive the page, so both are stopped
// here.
TLOrderListAllVC::~TLOrderListAllVC()
{
    if (timer)
        timer->stopTimer();
    if (orderAllListReq)
        orderAllListReq->cancelRequest();
}

void TLOrderListAllVC::viewDidLoad()
{
    isSupportShouShiBack = false;
    TLFAutoLoginBaseVC::viewDidLoad();
    initNavView();
    initVariable();
    pageIndex = 1;
    type = 1;
    lastType = 1;
    // Without a login nothing is requested yet; the first load is then started by one of the two
    // login callbacks, with the filter set above.
    if (checkIsLogined())
        req_AllOrderList_URLWithType(1, true);
    TLMyTuloBCL::sendMaiMaOrderQueryTwoWithProp27(Json(prop27), Json("全部订单"), Json("实物订单"));
}

void TLOrderListAllVC::initVariable()
{
    arrSkuIds.clear();
    isNoteViewClosed = false;
}

// Reads xdkOrderType and isWaitPay, so both must be set before the view loads. A page that waits
// for payment gets no filter button, because its requests ask for status 2 whatever the filter is.
void TLOrderListAllVC::initNavView()
{
    auto protectedSelf = self<TLOrderListAllVC>();
    createNavBarViewWithTitle(xdkOrderType == prepaidCardOrderType ? "星点卡订单" : "实物订单");
    createNavLeftBtnWithItem(std::string(), { protectedSelf, &TLOrderListAllVC::btnClickBack });
    if (!isWaitPay)
        createNavRightBtnWithItem(std::string("筛选"), { protectedSelf, &TLOrderListAllVC::chooseBtnClick });
}

void TLOrderListAllVC::viewWillAppear(bool animated)
{
    TLBUITools::showBottomView(false);
    TLFAutoLoginBaseVC::viewWillAppear(animated);
    // Turns the status back into the chooser's row: 7 is row 4, and the other statuses are their
    // own row.
    if (auto chooser = chooseView.lock())
        chooser->setRow(type == 7 ? 4 : type);
}

void TLOrderListAllVC::viewWillDisappear(bool animated)
{
    if (auto chooser = chooseView.lock())
        chooser->chooseFirstRow();
    TLFAutoLoginBaseVC::viewWillDisappear(animated);
}

void TLOrderListAllVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLOrderListAllVC::autoLoginSuccessed() { req_AllOrderList_URLWithType(type, true); }

void TLOrderListAllVC::tldOp_loginSuccessAndWillDismiss() { req_AllOrderList_URLWithType(type, true); }

// Asks for one page of orders. With isBack true it starts again at page 1 and the reply replaces
// the list; otherwise it asks for pageIndex and the reply is appended. pageIndex moves on only
// after a success, so a further page that failed is asked for again under the same number.
void TLOrderListAllVC::req_AllOrderList_URLWithType(std::uint64_t filter, bool isBack)
{
    auto protectedSelf = self<TLOrderListAllVC>();
    if (isBack)
        pageIndex = 1;
    // On a page that waits for payment the status is 2 and the filter is ignored. Any order type
    // other than the prepaid card one is sent as 1.
    Json params { { "currentPage", pageIndex }, { "pageSize", pageSize }, { "orderStatus", isWaitPay ? 2 : filter },
        { "duration", 1 }, { "orderType", xdkOrderType == prepaidCardOrderType ? prepaidCardOrderType : 1 } };
    // Only the newest request counts. An earlier one is cancelled and dropped, so that two replies
    // cannot both change the list.
    if (orderAllListReq) {
        orderAllListReq->cancelRequest();
        orderAllListReq = nullptr;
    }
    auto request = std::make_shared<TLOrderAllRequest>();
    // Stored before the blocks are set, since they compare themselves with this member to tell
    // whether they are still current.
    orderAllListReq = request;
    request->holdUntilEnded(_pageGuard);
    // Only the first page shows the loading sign over the whole view; further pages have the
    // pull-up view at the end of the table.
    if (pageIndex == 1)
        request->setNetHUDShowView(view());
    request->setReqParams(params);
    request->setReqUrl(TLOrderAllRequest::orderListURL());
    WeakRef<TLOrderListAllVC> weakSelf = protectedSelf;
    // Weak, because the blocks belong to the request, and a strong reference in them would keep it
    // alive through itself.
    WeakRef<TLOrderAllRequest> weakRequest = request;
    request->reqSuccess(
        [weakSelf, weakRequest, isBack](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            auto sent = weakRequest.lock();
            // Drops a reply that has been overtaken. If the filter changes from 2 to 3 while the
            // first reply is on its way, that reply no longer matches the member and the list
            // stays untouched.
            if (strongSelf && sent && strongSelf->orderAllListReq == sent)
                strongSelf->reqSucc_URL_AllOrderListWithReq(*sent, isBack);
        },
        [weakSelf, weakRequest, isBack](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->orderAllListReq == weakRequest.lock())
                strongSelf->reqFail_URL_AllOrderListWithReq(isBack);
        },
        [](TLBaseDataRequest&) {});
}

void TLOrderListAllVC::reqSucc_URL_AllOrderListWithReq(TLOrderAllRequest& request, bool isRepeat)
{
    auto protectedSelf = self<TLOrderListAllVC>();
    // Start times and orders are cleared together: each order refers to its page's start time by
    // number, so neither may outlast the other.
    if (isRepeat) {
        if (timer)
            timer->removeAllBeginTimes();
        models.clear();
    }
    auto& handled = request.idHandleredResult;
    auto reply = handled.is_object() && handled.contains("handleredResult") ? handled["handleredResult"] : Json();
    auto replyDuration = handled.is_object() && handled.contains("duration") ? handled["duration"] : Json();
    // The duration may come as a number or as text: 3 and "3" both give 3, and anything else gives
    // 0. Values too large for 32 bits are clamped.
    if (replyDuration.is_number())
        duration = JsonNumber::integerOr<std::int32_t>(replyDuration, 0);
    else if (replyDuration.is_string())
        duration = saturatingCast<std::int32_t>(std::strtol(replyDuration.get<std::string>().c_str(), nullptr, 10));
    else
        duration = 0;
    // The orders must be stamped before pageIndex moves on: those of the first page get 1, and
    // pageIndex then becomes 2 for the next load.
    for (auto& order : request.models)
        order->intPage = pageIndex;
    ++pageIndex;
    if (!timer) {
        timer = std::make_shared<TLCTimer>();
        timer->delegate = std::static_pointer_cast<TLDTimerDelegate>(protectedSelf);
    }
    std::string serverTime;
    if (reply.is_object() && reply.contains("serverTime") && reply["serverTime"].is_string())
        serverTime = reply["serverTime"].get<std::string>();
    // Called once for each loaded page, with an empty text if the reply names no time, so that the
    // start times keep pace with the page numbers on the orders.
    timer->addBeginTime(serverTime, olderListServerTimeFormat);
    if (!timer->isStart())
        timer->startTimer();
    models.insert(models.end(), request.models.begin(), request.models.end());
    // Must come before the note and the pull-up view are handled: the first call creates the
    // table, which showNoteView resizes and whose pull-up view is used below.
    updateTableView();
    // Looks at the whole list and not at this reply, so an empty further page leaves the earlier
    // orders on screen.
    if (!models.empty()) {
        hiddenWarningView();
        showNoteView();
    } else {
        showEmptyView();
    }
    if (tabView && tabView->pullUpView) {
        // A further page with no orders ends the list, whatever the count says.
        bool isEmptyFurtherPage = !isRepeat && request.models.empty();
        // With 20 of 25 orders loaded the list offers more; at 25 of 25 it ends.
        tabView->pullUpView->setHasMore(
            !isEmptyFurtherPage && static_cast<std::int64_t>(models.size()) < request.totalRecords);
        tabView->pullUpView->didLoadFinish();
    }
}

// The pull-up view is released first, or it would go on waiting. Orders already shown stay; only
// an empty page gets the no-network view, whose button loads page 1 with the filter that is
// current when it is tapped.
void TLOrderListAllVC::reqFail_URL_AllOrderListWithReq(bool)
{
    auto protectedSelf = self<TLOrderListAllVC>();
    if (tabView && tabView->pullUpView)
        tabView->pullUpView->didLoadFinish();
    if (!models.empty())
        return;
    WeakRef<TLOrderListAllVC> weakSelf = protectedSelf;
    showNoNetOnSelfWithFrame(olderListTableFrame(), [weakSelf](long) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->req_AllOrderList_URLWithType(strongSelf->type, true);
    });
}

void TLOrderListAllVC::updateTableView()
{
    auto protectedSelf = self<TLOrderListAllVC>();
    // The table is made on the first successful load and kept; later calls only reload it. That is
    // why other methods check tabView before using it.
    if (!tabView) {
        view()->setBackgroundColor(ControlStyle::lightGrey());
        tabView = std::make_shared<RefreshTableView>();
        tabView->initWithFrame(olderListTableFrame(), UITableViewStyle::Plain, false, true);
        tabView->separatorStyle = UITableViewCellSeparatorStyle::None;
        tabView->setBackgroundColor(UIColor::clearColor());
        tabView->backgroundView = nullptr;
        tabView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(protectedSelf));
        tabView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(protectedSelf));
        view()->addSubview(tabView);
        if (viewNote)
            view()->bringSubviewToFront(viewNote);
    }
    // Fewer orders than one full page means there is nothing further to pull for.
    if (tabView->pullUpView)
        tabView->pullUpView->setHidden(models.size() < static_cast<std::size_t>(pageSize));
    tabView->reloadData();
}

void TLOrderListAllVC::showNoteView()
{
    if (isNoteViewClosed)
        return;
    auto protectedSelf = self<TLOrderListAllVC>();
    double width = ControlStyle::screenWidth();
    auto font = UIFont::systemFontOfSize(12);
    // The 60 points taken off the width are 30 for the icon at the left and 30 for the close
    // button at the right.
    double height = OrderDetailLayout::measure(olderListNote, font, width - 60, 100).height;
    // The note is built once and then reused, since it can be hidden for an empty list and shown
    // again after the next load that has orders.
    if (!viewNote) {
        viewNote = TLBView::getWithFrame(CGRectMake(0, olderListBarHeight, width, height + 10));
        viewNote->setBackgroundColor(ControlStyle::rgbColor(255, 247, 210));
        auto icon = std::make_shared<UIImageView>();
        icon->initWithFrame(CGRectMake(6, (height + 10 - 17) / 2, 17, 17));
        icon->setImage(UIImage::imageNamed("MT_common_icon_tixing"));
        viewNote->addSubview(icon);
        auto text = TLBLabel::getWithFrame(CGRectMake(30, 5, width - 60, height));
        text->setText(olderListNote);
        text->setFont(font);
        text->setTextColor(ControlStyle::rgbColor(255, 128, 0));
        text->numberOfLines = 2;
        viewNote->addSubview(text);
        auto close = std::make_shared<UIButton>();
        close->initWithFrame(CGRectMake(width - 30, 0, 30, height + 10));
        close->setImage(UIImage::imageNamed("MT_common_icon_guanbi"), UIControlState::Normal);
        close->addTarget(protectedSelf, &TLOrderListAllVC::btnNoteClose, UIControlEvents::TouchUpInside);
        viewNote->addSubview(close);
        view()->addSubview(viewNote);
    }
    viewNote->setHidden(false);
    view()->bringSubviewToFront(viewNote);
    // Moves the table to the note's lower edge: with a text 30 high the note spans 64 to 104, and
    // the table starts at 30 + 74 = 104.
    if (tabView)
        tabView->setFrame(
            CGRectMake(0, height + 74, width, olderListScreenHeight() - olderListBarHeight - height - 20));
}

// Hides the note and lets the table slide back to the full area below the bar. It leaves
// isNoteViewClosed alone, so the note can return unless btnNoteClose has set that flag.
void TLOrderListAllVC::hideNoteView()
{
    WeakRef<RefreshTableView> table = tabView;
    UIView::animateWithDuration(olderListNoteSeconds, [table] {
        if (auto strong = table.lock())
            strong->setFrame(olderListTableFrame());
    });
    if (viewNote)
        viewNote->setHidden(true);
}

void TLOrderListAllVC::btnNoteClose(UIControl&)
{
    if (!viewNote || isNoteViewClosed)
        return;
    // Records that the user closed the note. showNoteView checks this first, so later loads on
    // this page do not bring it back.
    isNoteViewClosed = true;
    hideNoteView();
}

void TLOrderListAllVC::showEmptyView()
{
    auto protectedSelf = self<TLOrderListAllVC>();
    auto image = UIImage::imageNamed("MT_Empty_dingdan");
    // A filtered or prepaid card list gets a plain message. The unfiltered list of ordinary orders
    // gets two buttons, where index 0 opens the cart and the other one the home page.
    if (type != 1 || xdkOrderType == prepaidCardOrderType) {
        showEmptyViewWithImg(image, std::string("您还没有相关订单"));
    } else {
        WeakRef<TLOrderListAllVC> weakSelf = protectedSelf;
        showWarningViewWithImg(image, std::string("啊哦！空空如也~"), std::string("您还没有购买商品哦"),
            { "我的购物车", "先逛逛" }, [weakSelf](long index) {
                auto strongSelf = weakSelf.lock();
                if (!strongSelf)
                    return;
                if (index == 0)
                    strongSelf->gouWuCheBtnClick();
                else
                    strongSelf->homeBtnClick();
            });
    }
    if (superViewWarning)
        superViewWarning->setWarningViewType(1);
    if (viewNote && !isNoteViewClosed)
        hideNoteView();
}

void TLOrderListAllVC::gouWuCheBtnClick()
{
    VCJump::toGouWuCheVCWithType(0, Value(Json { { "prop27", "实物订单" } }), Value());
}

void TLOrderListAllVC::homeBtnClick() { VCJump::toHomeVCWithType(0, Value(), Value()); }

void TLOrderListAllVC::chooseBtnClick(UIControl&)
{
    auto chooser = std::make_shared<TLChooseStatuesVIew>();
    chooser->initWithFrame(UIScreen::mainScreen()->bounds());
    std::vector<std::string> titles;
    for (auto& filter : olderListFilters)
        titles.push_back(filter.title);
    chooser->setArrDataSource(titles);
    chooser->delegate = std::static_pointer_cast<TLChooseViewDelegate>(self<TLOrderListAllVC>());
    // The member is weak, so once the chooser has been released the other methods find nothing to
    // lock and skip it.
    chooseView = chooser;
    chooser->show();
}

void TLOrderListAllVC::ChooseStatuesViewDidChooseIndex(long index)
{
    auto protectedSelf = self<TLOrderListAllVC>();
    lastType = type;
    // Row 4 asks for status 7 and the other rows for their own number. Choosing a row always
    // reloads from page 1, even when the filter stays the same.
    type = index == 4 ? 7 : static_cast<std::uint64_t>(index);
    if (auto chooser = chooseView.lock())
        chooser->dismiss();
    req_AllOrderList_URLWithType(type, true);
}

void TLOrderListAllVC::didBeginLoadData(PullRefreshView& view)
{
    if (view.pullType() != 1)
        return;
    if (view.finishIfHeld(_pageGuard))
        return;
    req_AllOrderList_URLWithType(type, false);
    lastType = type;
}

// Takes the first text that is not empty: deposit, then balance, then full payment. A deposit time
// of "0" still wins over a balance time of "600", because only emptiness is tested.
std::string TLOrderListAllVC::getStrTimeWithModel(const TLOrderListBaseModel& order)
{
    if (!order.payDepositRemainTime.empty())
        return order.payDepositRemainTime;
    if (!order.payBalanceRemainTime.empty())
        return order.payBalanceRemainTime;
    return order.payRemainTime;
}

// Combines the order's remaining seconds with its page number, so the time passed is counted from
// that page's load. Text that is not a number counts as 0 seconds. Before the first load a
// temporary timer does the formatting.
std::string TLOrderListAllVC::countdownText(const TLOrderListBaseModel& order)
{
    double rest = std::strtod(getStrTimeWithModel(order).c_str(), nullptr);
    if (!timer)
        return TLCTimer().timeHas(rest, static_cast<long>(order.intPage));
    return timer->timeHas(rest, static_cast<long>(order.intPage));
}

void TLOrderListAllVC::showTheTimeWithstrTime(
    const std::string& time, const TLOrderListBaseModel& order, TLDZFCell& cell)
{
    auto& menu = *cell.menu;
    auto pay = menu.btnPay.lock();
    // Comparing texts works only because the time has two digits in each part, so alphabetical
    // order is time order: "01:59:59" is below "02:00:00" and shows, while "02:00:00" itself does
    // not. A format with one-digit hours would break this.
    if (time < olderListLastTwoHours && olderListFlag(order.isShowPayExpiryTime)) {
        menu.showCountdown(true);
        if (pay)
            pay->setAlpha(1);
        // When the time is up the pay button stays in its place, but is dimmed and takes no more
        // taps.
        if (time == olderListTimeUp) {
            menu.showCountdown(false);
            if (pay) {
                pay->userInteractionEnabled = false;
                pay->setAlpha(0.2);
            }
        }
        return;
    }
    menu.showCountdown(false);
    if (pay)
        pay->setAlpha(1);
}

void TLOrderListAllVC::tldOpDelayTime(const std::vector<double>&)
{
    if (!tabView)
        return;
    for (auto& indexPath : tabView->indexPathsForVisibleRows()) {
        // Only the single-block cell has this countdown; rows of another cell class give null here
        // and are skipped.
        auto cell = std::dynamic_pointer_cast<TLDZFCell>(tabView->cellForRowAtIndexPath(indexPath));
        auto row = static_cast<std::size_t>(indexPath.row());
        if (!cell || row >= models.size())
            continue;
        auto& order = *models[row];
        auto text = countdownText(order);
        cell->menu->timeLabel->setText(text);
        // Taps are turned on before showTheTimeWithstrTime, which turns them off again if the time
        // is up. In the reverse order an expired order could still be tapped.
        if (auto pay = cell->menu->btnPay.lock())
            pay->userInteractionEnabled = true;
        showTheTimeWithstrTime(text, order, *cell);
    }
}

bool TLOrderListAllVC::isShowTheBtnsMenu(const Ref<TLOrderListBaseModel>& order)
{
    return TLDZFCell::isShowTheBtnsMenu(order);
}

std::string TLOrderListAllVC::getOrderTypeWithOrderNumType(const std::string& type)
{
    return TLDSHViewCell::orderTypeWithStrType(type);
}

long TLOrderListAllVC::tableViewNumberOfRowsInSection(UITableView&, long) { return static_cast<long>(models.size()); }

std::optional<CGFloat> TLOrderListAllVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto row = static_cast<std::size_t>(indexPath.row());
    if (row >= models.size())
        return 0;
    auto& order = models[row];
    // An order with several groups grows by one block pitch for each group. Otherwise a row with
    // the button bar is 58 points taller than one without, so the heights have to change together
    // with the cells' layout.
    auto groups = order->ships.size();
    if (groups >= 2)
        return TLDSHViewCell::blockPitch * static_cast<double>(groups) + 154.5;
    return isShowTheBtnsMenu(order) ? 256.5 : 198.5;
}

Ref<UITableViewCell> TLOrderListAllVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto row = static_cast<std::size_t>(indexPath.row());
    if (row >= models.size())
        return std::make_shared<UITableViewCell>();
    auto order = models[row];
    // Buying again is not offered for prepaid cards. The flags are changed in the model itself,
    // and before the cell reads it, so the order's bar and its groups' bars both leave the button
    // out.
    if (xdkOrderType == prepaidCardOrderType) {
        order->isShowReBuyButton = "N";
        for (auto& ship : order->ships)
            ship->isShowReBuyButton = "N";
    }
    // Any value other than "N" counts as shipped, an empty one included. Only a shipped order with
    // at least two groups gets the cell with one block per group.
    if (order->isShip != "N" && order->ships.size() > 1) {
        auto cell = reusableCell<TLDSHViewCell>(tableView, "quanbu2");
        cell->setModel(order);
        bindPackages(*cell, order);
        return cell;
    }
    // Each cell class has its own reuse name, so a cell taken from the queue is of the class asked
    // for here.
    auto cell = reusableCell<TLDZFCell>(tableView, "quanbu0");
    bool isShipped = order->isShip != "N";
    if (isShipped) {
        cell->setModelChaDan(order);
    } else {
        cell->setModel(order);
        // Writes the time at once, so that a row scrolled into view does not show a reused cell's
        // old time until the next tick.
        auto text = countdownText(*order);
        cell->menu->timeLabel->setText(text);
        showTheTimeWithstrTime(text, *order, *cell);
    }
    // Needed for every row, since a reused cell still carries the blocks of the order it showed
    // before.
    bindCell(*cell, order, isShipped);
    return cell;
}

void TLOrderListAllVC::bindCell(TLDZFCell& cell, const Ref<TLOrderListBaseModel>& order, bool isShipped)
{
    // A shipped order acts through its last group, an unshipped one through its own group id. An order without
    // groups acts with empty ids and no goods.
    auto last = order->ships.empty() ? nullptr : order->ships.back();
    // Orders with several groups are sent to bindPackages, so a shipped order arriving here from
    // the table has at most one group, and first and last are the same.
    auto first = order->ships.empty() ? nullptr : order->ships.front();
    auto shipId = isShipped ? (last ? last->shipId : std::string()) : order->orderShipid;
    std::vector<std::string> skus;
    if (!isShipped) {
        for (auto& product : order->orderProducts)
            skus.push_back(product ? product->skuid : std::string());
    } else if (first) {
        for (auto& product : first->shipProducts)
            skus.push_back(product ? product->skuid : std::string());
    }
    bindBar(*cell.menu, order, shipId, std::move(skus), isShipped && last ? last->activationUrl : std::string());
    cell.deleteBtnClick = deleteBlock(order->orderId, shipId);
}

void TLOrderListAllVC::bindPackages(TLDSHViewCell& cell, const Ref<TLOrderListBaseModel>& order)
{
    WeakRef<TLOrderListAllVC> weakSelf = self<TLOrderListAllVC>();
    WeakRef<TLOrderListBaseModel> weakOrder = order;
    for (std::size_t index = 0; index < cell.marrBaoGuo.size(); ++index) {
        auto& block = cell.marrBaoGuo[index];
        // A block beyond the order's groups is bound with empty ids, so it cannot go on acting for
        // the group it showed earlier.
        auto ship = index < order->ships.size() ? order->ships[index] : nullptr;
        auto shipId = ship ? ship->shipId : std::string();
        std::vector<std::string> skus;
        if (ship) {
            for (auto& product : ship->shipProducts)
                skus.push_back(product ? product->skuid : std::string());
        }
        bindBar(*block->bottomView, order, shipId, std::move(skus), ship ? ship->activationUrl : std::string());
        block->goodsDeleteBlock = deleteBlock(order->orderId, shipId);
        // The group id is copied while the order is held weakly, so the tap does nothing once the
        // list has dropped that order.
        block->goodsDetialBlock = [weakSelf, weakOrder, shipId] {
            auto strongSelf = weakSelf.lock();
            auto strongOrder = weakOrder.lock();
            if (strongSelf && strongOrder)
                strongSelf->openOrderDetail(strongOrder, shipId);
        };
    }
}

// The returned block copies both ids and, when tapped, stores them in the page before calling
// cellDidClickDeleteBtn, which takes no arguments. The page is held weakly because its own table's
// cells keep the block.
std::function<void()> TLOrderListAllVC::deleteBlock(const std::string& orderId, const std::string& shipId)
{
    WeakRef<TLOrderListAllVC> weakSelf = self<TLOrderListAllVC>();
    return [weakSelf, orderId, shipId] {
        if (auto strongSelf = weakSelf.lock()) {
            strongSelf->deleteID = orderId;
            strongSelf->deleteShippingId = shipId;
            strongSelf->cellDidClickDeleteBtn();
        }
    };
}

// Replaces the six blocks an order in this list can use and leaves restoring and deleting in the
// bar unbound. Ids are copied, but the order is weak: after a reload drops it, paying and buying
// again do nothing, while following and confirming still work from their ids.
void TLOrderListAllVC::bindBar(TLOrderBottomMenu& menu, const Ref<TLOrderListBaseModel>& order,
    const std::string& shipId, std::vector<std::string> skus, const std::string& activation)
{
    WeakRef<TLOrderListAllVC> weakSelf = self<TLOrderListAllVC>();
    WeakRef<TLOrderListBaseModel> weakOrder = order;
    auto orderId = order->orderId;
    menu.orderFollowBlock = [weakSelf, orderId, shipId] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->orderFollowWithOrderId(orderId, shipId);
    };
    menu.payMoneyBlock = [weakSelf, weakOrder] {
        auto strongSelf = weakSelf.lock();
        auto strongOrder = weakOrder.lock();
        if (strongSelf && strongOrder)
            strongSelf->gotoPayMoney(strongOrder);
    };
    menu.buyAgainBlock = [weakSelf, weakOrder, orderId, shipId, skus = std::move(skus)] {
        auto strongSelf = weakSelf.lock();
        auto strongOrder = weakOrder.lock();
        if (!strongSelf || !strongOrder)
            return;
        // The ids of this cell's goods go into the page first, because buyGoodsAgainWithOrderId is
        // not given them.
        strongSelf->arrSkuIds = skus;
        strongSelf->buyGoodsAgainWithOrderId(orderId, shipId, strongOrder);
    };
    menu.pingJiaBlock = [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->openReviewPage();
    };
    menu.shouHuoBlock = [weakSelf, orderId, shipId] {
        if (auto strongSelf = weakSelf.lock()) {
            // showConfirmReceipt takes no arguments, so the order and group it is about must be
            // stored before the call.
            strongSelf->strConfirmReceiptID = orderId;
            strongSelf->strConfirmReceiptShippingId = shipId;
            strongSelf->showConfirmReceipt();
        }
    };
    // The address is fixed when the bar is bound, and it is empty for an unshipped order or one
    // without groups.
    menu.activeBlock = [weakSelf, activation] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->openActivation(activation);
    };
}
