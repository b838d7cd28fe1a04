/*
 * Runs one tab of the order list, or the completed or cancelled orders as a screen of their own:
 * it loads pages, turns orders into table sections and keeps the payment countdowns going. A
 * request raises intCurrentPage before it is sent; a good reply appends to maryOrderList and
 * maryTableCellRelation, and a failure takes the page number back. A section is one key of
 * maryTableCellRelation, which points by index into maryOrderList, so the two lists must be
 * changed together and before the table is told. The filters and realGoodType have to be set
 * before the view loads, because viewDidLoad picks the layout and sends the first request.
 */
#include "src/orders/list/TLFOrderListCommonVC.h"

#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/orders/list/OrderListByName.h"
#include "src/orders/list/TLFOrderListMenuCell.h"
#include "src/orders/list/TLFOrderListPrudctCell.h"
#include "src/orders/list/TLFOrderListRealGoodVC.h"
#include "src/shell/TLFSchemeModel.h"
#include "src/shell/TLFSchemeVC.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTableViewCell.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// Accepts a JSON boolean or a non-zero number; a missing argument or another type counts as false.
bool orderTabFlag(const Values& arguments)
{
    auto* flag = arguments.empty() ? nullptr : arguments[0].json();
    return flag && ((flag->is_boolean() && flag->get<bool>()) || (flag->is_number() && flag->get<double>() != 0));
}

long long orderTabNumber(const Values& arguments)
{
    auto* number = arguments.empty() ? nullptr : arguments[0].json();
    return number ? JsonNumber::integerOr<long long>(*number, 0) : 0;
}

// Gives an empty reference for a missing argument or an object of another class, so a call by name
// can also clear the link.
template <typename Screen> WeakRef<Screen> orderTabScreen(const Values& arguments)
{
    if (arguments.empty() || !arguments[0].isObject())
        return {};
    return std::dynamic_pointer_cast<Screen>(arguments[0].object());
}

}

// Lets other screens set up and refresh this one by name alone. The setters for type and status
// just store the value; it takes effect with the next request.
TULO_REGISTER_CLASS(TLFOrderListCommonVC, TULO_PROPERTY(intOrderType), TULO_PROPERTY(intOrderStatus),
    TULO_PROPERTY(realGoodType), TULO_PROPERTY(intCurrentPage), TULO_PROPERTY(prop27),
    TULO_METHOD("setIsClosedNoteView:",
        [](TLFOrderListCommonVC& self, const Values& arguments) {
            self.setIsClosedNoteView(orderTabFlag(arguments));
            return Value();
        }),
    TULO_METHOD("setIntOrderType:",
        [](TLFOrderListCommonVC& self, const Values& arguments) {
            self.intOrderType = orderTabNumber(arguments);
            return Value();
        }),
    TULO_METHOD("setIntOrderStatus:",
        [](TLFOrderListCommonVC& self, const Values& arguments) {
            self.intOrderStatus = orderTabNumber(arguments);
            return Value();
        }),
    TULO_METHOD("setRealGoodType:",
        [](TLFOrderListCommonVC& self, const Values& arguments) {
            self.realGoodType = orderTabNumber(arguments);
            return Value();
        }),
    TULO_METHOD("setViewsActualVC:",
        [](TLFOrderListCommonVC& self, const Values& arguments) {
            self.viewsActualVC = orderTabScreen<SBViewController>(arguments);
            return Value();
        }),
    TULO_METHOD("setVcRealGood:",
        [](TLFOrderListCommonVC& self, const Values& arguments) {
            self.vcRealGood = orderTabScreen<TLFOrderListRealGoodVC>(arguments);
            return Value();
        }),
    TULO_METHOD("setCategaryBarManagerVC:",
        [](TLFOrderListCommonVC& self, const Values& arguments) {
            self.categaryBarManagerVC = orderTabScreen<TLFOrderListRealGoodVC>(arguments);
            return Value();
        }),
    TULO_METHOD("refreshOrderList",
        [](TLFOrderListCommonVC& self, const Values&) {
            self.refreshOrderList();
            return Value();
        }),
    TULO_METHOD("reloadOrderList", [](TLFOrderListCommonVC& self, const Values&) {
        self.reloadOrderList();
        return Value();
    }))

namespace {

constexpr const char* orderListServerTimeFormat = "yyyy-MM-dd HH:mm:ss";
constexpr const char* orderListDefaultProp27 = "我的途洛:首页:已登录";
// Used to measure the height of the note view before a tip has arrived; it is not the text shown.
constexpr const char* orderListNoteSample
    = "请谨防网络及客服诈骗！途洛在线不会以订单异常、系统维护等情况为由，要求您进行退款操作";
constexpr double orderListSectionGap = 10;
constexpr double orderListHeaderRowHeight = 40;
constexpr double orderListBackToTopSide = 40;

struct OrderTabNames {
    const char* segment;
    const char* list;
};

// Indexed by realGoodType, so the rows must keep the order of its values and there must be one for
// each value up to cancelledOrders.
constexpr OrderTabNames orderTabNames[] = {
    { "实物订单", "全部" },
    { "实物订单", "待支付" },
    { "实物订单", "待收货" },
    { "实物订单", "待评价" },
    { "其他订单", "已完成订单" },
    { "其他订单", "已取消订单" },
};

}

// The countdown is started by a reply with orders and must not tick on after the screen is gone.
TLFOrderListCommonVC::~TLFOrderListCommonVC()
{
    if (timerPay)
        timerPay->stopTimer();
}

// These two kinds bring their own title bar and back button; the others sit inside a container
// that has them.
bool TLFOrderListCommonVC::isOwnScreen() const
{
    return realGoodType == completedOrders || realGoodType == cancelledOrders;
}

// On a screen 667 points high, an own screen's table starts at 64 and is 603 high, while a tab's
// table starts at 0 and is 558 high.
CGRect TLFOrderListCommonVC::tableFrame() const
{
    if (isOwnScreen())
        return CGRectMake(0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64);
    return CGRectMake(0, 0, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 109);
}

void TLFOrderListCommonVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto protectedSelf = self<TLFOrderListCommonVC>();
    intCurrentPage = 0;
    maryOrderList.clear();
    maryTableCellRelation.clear();
    if (isOwnScreen()) {
        // An own screen navigates through itself. A tab is given the screen to navigate through
        // from outside, as it may have no navigation controller of its own.
        viewsActualVC = protectedSelf;
        createNavBarViewWithTitle(realGoodType == completedOrders ? "已完成订单" : "已取消订单");
        createNavLeftBtnWithItem(std::string(), { protectedSelf, &TLFOrderListCommonVC::btnClickBack });
    }

    auto width = ControlStyle::screenWidth();
    auto textHeight = TLBUITools::getTextFrameWithText(
        orderListNoteSample, UIFont::systemFontOfSize(12), CGSizeMake(width - 60, 100), NSLineBreakMode::ByWordWrapping)
                          .height;
    noteView = std::make_shared<TLFNoteView>();
    // The height follows the sample text, with the measured part capped at 100 points and 10
    // added.
    noteView->initWithFrame(CGRectMake(0, 0, width, std::min(textHeight, 100.0) + 10), std::nullopt,
        std::static_pointer_cast<TLDNoteViewDelegate>(protectedSelf));
    // Stands in for the note when there is none. A grouped table adds its own gap above the first
    // section when the header has no height, so this one is almost but not quite zero.
    noteEmptyView = TLBView::getWithFrame(CGRectMake(0, 0, width, 0.00001));

    sbTableView = TLBTableView::getWithFrame(tableFrame(), protectedSelf, UITableViewStyle::Grouped);
    sbTableView->setFuncIsPullDownValid(true, true);
    sbTableView->setTableHeaderView(noteEmptyView);
    view()->addSubview(sbTableView);

    auto table = tableFrame();
    // A tab's view can reach below its table, so there the button is placed from the table's
    // height. It is 40 points wide and sits 52 in from the edge, which leaves a margin of 12.
    auto top = isOwnScreen() ? view()->frame().size.height : table.size.height;
    btnBackToTop = TLBButton::getWithFrame(
        CGRectMake(view()->frame().size.width - 52, top - 52, orderListBackToTopSide, orderListBackToTopSide),
        { protectedSelf, &TLFOrderListCommonVC::btnClickedBackToTop });
    btnBackToTop->setImage(UIImage::imageNamed("btn_UpToTop"), UIControlState::Normal);
    btnBackToTop->layer()->cornerRadius = 5;
    btnBackToTop->setHidden(true);
    view()->addSubview(btnBackToTop);

    // Comes after the table is built, because the first page shows its progress over it.
    req_URL_Orderlist();

    // A value outside the table of names falls back to the first row.
    auto index = realGoodType >= 0 && realGoodType <= cancelledOrders ? static_cast<size_t>(realGoodType) : 0;
    strSegementName = orderTabNames[index].segment;
    strOrderListName = orderTabNames[index].list;
    if (auto container = vcRealGood.lock())
        container->setRealGoodType(realGoodType);
    // A source set by the opener is kept; the default just fills a gap.
    if (prop27.empty())
        prop27 = orderListDefaultProp27;
    strPageName = "我的途洛:全部订单:" + strSegementName + ":" + strOrderListName;
    TLMyTuloBCL::sendMaiMaStateOrderWithProp27(prop27, strSegementName, strOrderListName);
}

void TLFOrderListCommonVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFOrderListCommonVC::btnClickBack(UIControl&)
{
    if (!isOwnScreen())
        return;
    if (auto navigation = actualNavigation())
        navigation->popViewControllerAnimated(true);
}

// Null when the actual screen is gone or is not in a navigation stack; pushScreen and btnClickBack
// then do nothing.
Ref<UINavigationController> TLFOrderListCommonVC::actualNavigation() const
{
    auto actual = viewsActualVC.lock();
    return actual ? actual->navigationController() : nullptr;
}

void TLFOrderListCommonVC::pushScreen(const Ref<UIViewController>& screen)
{
    if (!screen)
        return;
    if (auto navigation = actualNavigation())
        navigation->pushViewController(screen, true);
}

void TLFOrderListCommonVC::openLink(const std::string& link, bool withProp27)
{
    auto scheme = std::make_shared<TLFSchemeModel>();
    scheme->strURL = link;
    if (withProp27)
        scheme->strProp27 = strPageName;
    std::make_shared<TLFSchemeVC>()->initSchemeVC(actualNavigation(), scheme, Json());
}

// Jumps to the top at once, whereas reloadOrderList goes through scrollToTop, which also halts a
// scroll in progress. Both set the page to 0 because the request adds one and so asks for page 1.
void TLFOrderListCommonVC::refreshOrderList()
{
    intCurrentPage = 0;
    req_URL_Orderlist();
    if (sbTableView)
        sbTableView->setContentOffset(CGPointMake(0, 0), false);
}

void TLFOrderListCommonVC::reloadOrderList()
{
    intCurrentPage = 0;
    req_URL_Orderlist();
    scrollToTop(0.00001);
}

// The flag outlives the current page, so tips in later replies stay hidden as well. Passing false
// does not bring the note back by itself; the next reply with orders and a tip does.
void TLFOrderListCommonVC::setIsClosedNoteView(bool closed)
{
    isClosedNoteView = closed;
    if (closed)
        hideNoteView();
}

// The index goes to the container as its realGoodType; the value of this list stays as it is.
void TLFOrderListCommonVC::categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar&, long index)
{
    auto protectedSelf = self<TLFOrderListCommonVC>();
    reloadOrderList();
    if (auto container = vcRealGood.lock())
        container->setRealGoodType(index);
}

void TLFOrderListCommonVC::didBeginLoadData(PullRefreshView& view)
{
    if (view.pullType() == PullRefreshView::pullDown) {
        intCurrentPage = 0;
        req_URL_Orderlist();
    } else if (view.pullType() == PullRefreshView::pullUp) {
        // While a request holds the guard, the pull ends without a new one. Otherwise, with page 2
        // still loading, the next call would cancel it and ask for page 3, and the orders of page
        // 2 would be skipped.
        if (view.finishIfHeld(_pageGuard))
            return;
        req_URL_Orderlist();
    }
}

// Asks for the page after intCurrentPage, replacing a request still under way. To start over, set
// intCurrentPage to 0 first.
void TLFOrderListCommonVC::req_URL_Orderlist()
{
    hiddenWarningView();
    if (reqOrderList)
        reqOrderList->cancelRequest();
    ++intCurrentPage;
    auto request = std::make_shared<TLROrderList>();
    // Stored before sending, as the callbacks compare themselves with it to tell whether they are
    // still the current request.
    reqOrderList = request;
    request->holdUntilEnded(_pageGuard);
    if (intCurrentPage == 1) {
        // A fresh list may have more pages again, even if the previous one had reached its end.
        request->setNetHUDShowView(sbTableView);
        if (sbTableView && sbTableView->pullUpView)
            sbTableView->pullUpView->setHasMore(true);
    }
    request->currentPage = intCurrentPage;
    request->orderType = intOrderType;
    request->orderStatus = intOrderStatus;
    // The screen owns the request and the request keeps these callbacks, so strong captures would
    // hold both in a cycle.
    WeakRef<TLFOrderListCommonVC> weakSelf = self<TLFOrderListCommonVC>();
    WeakRef<TLROrderList> weakRequest = request;
    request->reqSuccess(
        [weakSelf, weakRequest](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            auto sent = weakRequest.lock();
            // A request that a newer page replaced reports nothing.
            if (strongSelf && sent && strongSelf->reqOrderList == sent)
                strongSelf->reqSucc_URL_Orderlist(*sent);
        },
        [weakSelf, weakRequest](TLBaseDataRequest&, long long) {
            // The same check as for success: a late failure of a replaced request must not lower
            // the page number that now belongs to its successor.
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->reqOrderList == weakRequest.lock())
                strongSelf->reqFail_URL_Orderlist();
        },
        [weakSelf, weakRequest](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->reqOrderList == weakRequest.lock())
                strongSelf->reqFail_URL_Orderlist();
        });
}

// The keys are numbered from 0 within the given orders and are shifted to their place in the whole
// list. With 10 orders already shown, the first order of the next page moves from 0 to 10.
std::vector<Ref<TLMOrderListTableKey>> TLFOrderListCommonVC::createTableCellRelation(
    const std::vector<Ref<TLMOrderListMain>>& orders, std::size_t startIndex)
{
    auto keys = TLMOrderListTableKey::blocksForOrders(orders);
    for (auto& key : keys)
        key->intOrderIndex += static_cast<long long>(startIndex);
    return keys;
}

// Adds a page to the list, or replaces the list when it is page 1, and then updates the countdown,
// the empty view and the table in that order.
void TLFOrderListCommonVC::reqSucc_URL_Orderlist(TLROrderList& request)
{
    auto protectedSelf = self<TLFOrderListCommonVC>();
    hiddenWarningView();
    auto pageCount = request.modelPageInfo ? request.modelPageInfo->pagecount : 0;
    // Without page information the count is 0, so no further page is offered; the same holds on
    // page 3 of 3.
    if (sbTableView && sbTableView->pullUpView)
        sbTableView->pullUpView->setHasMore(intCurrentPage < pageCount);
    if (intCurrentPage == 1) {
        maryOrderList.clear();
        maryTableCellRelation.clear();
    }
    // Taken after the clearing and before the new keys go in, so it is the index of the first
    // section to insert.
    auto shownSections = maryTableCellRelation.size();
    if (request.maryOrderList && !request.maryOrderList->empty()) {
        showNoteView(request.fraudPreventionTip);
        strNoteUrl = request.fraudPreventionLink.value_or("");
        auto& orders = *request.maryOrderList;
        // Each order remembers its page, from which reqFail_URL_Orderlist restores the page number
        // after a failed refresh.
        for (auto& order : orders)
            order->intPage = intCurrentPage;
        // The current size is the start index, so the keys have to be made before the orders are
        // appended.
        auto keys = createTableCellRelation(orders, maryOrderList.size());
        maryOrderList.insert(maryOrderList.end(), orders.begin(), orders.end());
        maryTableCellRelation.insert(maryTableCellRelation.end(), keys.begin(), keys.end());
    }
    if (!maryTableCellRelation.empty()) {
        if (!timerPay) {
            timerPay = std::make_shared<TLCTimer>();
            timerPay->delegate = std::static_pointer_cast<TLDTimerDelegate>(protectedSelf);
        }
        // Begin times pile up with the pages, and a list that starts over must drop those of the
        // old one.
        if (intCurrentPage == 1)
            timerPay->removeAllBeginTimes();
        std::string serverTime;
        auto& reply = request.idHandleredResult;
        if (reply.is_object() && reply.contains("serverTime") && reply["serverTime"].is_string())
            serverTime = reply["serverTime"].get<std::string>();
        // Added even when the reply has no server time, then as an empty text, so that each page
        // handled here adds one entry.
        timerPay->addBeginTime(serverTime, orderListServerTimeFormat);
        if (!timerPay->isStart())
            timerPay->startTimer();
    } else {
        showEmptyView();
    }
    if (sbTableView) {
        // A later page adds its sections under the shown ones, which keep their rows: the cost of a page does
        // not grow with the orders above it.
        if (intCurrentPage > 1 && shownSections > 0 && maryTableCellRelation.size() > shownSections) {
            // With 12 sections shown and 20 keys now, sections 12 to 19 are inserted. The table
            // checks its new section count against the data source, so the keys must already be in
            // the list.
            std::vector<long> added;
            for (auto section = shownSections; section < maryTableCellRelation.size(); ++section)
                added.push_back(static_cast<long>(section));
            sbTableView->insertSections(added, UITableViewRowAnimation::None);
        } else {
            // Page 1 replaces everything, and a later page that brought no sections has nothing to
            // insert.
            sbTableView->reloadData();
        }
        sbTableView->didLoadFinish();
    }
}

// Takes back the page number that the request had raised, then either keeps the shown orders with
// a toast or, with nothing to show, offers a retry.
void TLFOrderListCommonVC::reqFail_URL_Orderlist()
{
    auto protectedSelf = self<TLFOrderListCommonVC>();
    hiddenWarningView();
    if (intCurrentPage > 0)
        --intCurrentPage;
    // A refresh or a next page that failed keeps the orders shown and says so; the pages they came in stay the
    // pages asked from next.
    if (!maryOrderList.empty() && maryOrderList.back()) {
        // A refresh goes from 0 to 1 and back to 0 here. If the last order shown came from page 3,
        // the number returns to 3 and the next pull asks for page 4.
        if (intCurrentPage == 0)
            intCurrentPage = maryOrderList.back()->intPage;
        showReportedFailureToast();
        if (sbTableView)
            sbTableView->didLoadFinish();
        return;
    }
    if (intCurrentPage == 0) {
        maryOrderList.clear();
        maryTableCellRelation.clear();
        if (sbTableView)
            sbTableView->reloadData();
        hideNoteView();
        WeakRef<TLFOrderListCommonVC> weakSelf = protectedSelf;
        // The retry holds the screen weakly, since the view that keeps the block is shown by the
        // screen itself.
        showNoNetOnSelfWithFrame(tableFrame(), [weakSelf](long) {
            if (auto strongSelf = weakSelf.lock()) {
                strongSelf->intCurrentPage = 0;
                strongSelf->req_URL_Orderlist();
            }
        });
    }
    // Also needed on failure, to end the pull that started the load.
    if (sbTableView)
        sbTableView->didLoadFinish();
}

// Runs for every page with orders, so the latest reply decides: without a tip, or once the note
// was closed, the thin placeholder replaces it.
void TLFOrderListCommonVC::showNoteView(const std::optional<std::string>& tip)
{
    if (!sbTableView || !noteView)
        return;
    if (tip && !tip->empty() && !isClosedNoteView) {
        noteView->setStrNote(*tip);
        sbTableView->setTableHeaderView(noteView);
    } else {
        sbTableView->setTableHeaderView(noteEmptyView);
    }
}

void TLFOrderListCommonVC::hideNoteView()
{
    // The flag can be set before the view is loaded, when there is no table to change yet.
    if (isViewLoaded() && sbTableView)
        sbTableView->setTableHeaderView(noteEmptyView);
}

void TLFOrderListCommonVC::didClickedNoteView(TLFNoteView&)
{
    if (!strNoteUrl.empty())
        openLink(strNoteUrl, false);
}

void TLFOrderListCommonVC::didClickedClose(TLFNoteView&)
{
    auto protectedSelf = self<TLFOrderListCommonVC>();
    sendActionTracking("重要提示浮层关闭按钮");
    // With a container, the closing is left to it and the flag is not set here; a list without one
    // closes its own note.
    if (auto container = vcRealGood.lock()) {
        container->noteViewIsClosed();
        return;
    }
    setIsClosedNoteView(true);
}

void TLFOrderListCommonVC::showEmptyView()
{
    auto table = tableFrame();
    if (!emptyView) {
        // Created by class name and set up by key. If the class is not registered, a plain view
        // takes its place.
        auto made = std::dynamic_pointer_cast<UIView>(ClassRegistry::shared().create("TLFRecommendView"));
        if (!made)
            made = std::make_shared<UIView>();
        made->initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), table.size.height));
        OrderListByName::set(*made, "strEmptyImageName", Value("MT_Empty_dingdan"));
        OrderListByName::set(*made, "strEmptyTip", Value("您还没有相关订单"));
        OrderListByName::set(*made, "superVC", Value(std::static_pointer_cast<NSObject>(viewsActualVC.lock())));
        OrderListByName::set(*made, "streVar13", Value("ddlb-box209"));
        OrderListByName::set(*made, "strActionName", Value(strPageName));
        OrderListByName::set(*made, "strProp27", Value(strPageName));
        OrderListByName::set(*made, "modelRequestParam",
            Value(Json { { "boxid", "box209" }, { "uni", "box209" }, { "currentpage", "1" } }));
        emptyView = made;
    }
    for (const char* step : { "reloadData", "updateOffsetToZero" }) {
        if (emptyView->respondsToSelector(step))
            ClassRegistry::shared().performOn(*emptyView, step, {});
    }
    showEmptyViewWithCustomView(
        emptyView, CGRectMake(0, table.origin.y, ControlStyle::screenWidth(), table.size.height), view());
}

void TLFOrderListCommonVC::scrollToTop(double seconds)
{
    if (!sbTableView)
        return;
    // Setting the current offset without animation stops a scroll that is still coasting, which
    // would otherwise work against the move to the top.
    sbTableView->setContentOffset(sbTableView->contentOffset(), false);
    WeakRef<TLBTableView> table = sbTableView;
    UIView::animateWithDuration(seconds, [table] {
        if (auto strong = table.lock())
            strong->setContentOffset(CGPointMake(0, 0));
    });
}

void TLFOrderListCommonVC::btnClickedBackToTop(UIControl&) { scrollToTop(0.3); }

void TLFOrderListCommonVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    // The button appears once the list has moved by more than one view height: at 667 points it is
    // hidden at an offset of 667 and shown at 668. The table can scroll before the button exists,
    // hence the null check.
    if (btnBackToTop && &scrollView == sbTableView.get())
        btnBackToTop->setHidden(!(scrollView.contentOffset().y > view()->frame().size.height));
}

// A tick of the countdown updates just the cells on screen; a cell that scrolls in later gets the
// timer when it is filled.
void TLFOrderListCommonVC::tldOpDelayTime(const std::vector<double>&)
{
    if (!sbTableView)
        return;
    for (auto& cell : sbTableView->visibleCells()) {
        if (auto menu = std::dynamic_pointer_cast<TLFOrderListMenuCell>(cell))
            menu->payTimerEvent(timerPay);
    }
}

void TLFOrderListCommonVC::sendActionTracking(const std::string& actionName)
{
    TLMyTuloBCL::sendMaiActionOrderWithProp27(prop27, strSegementName, strOrderListName, actionName);
}

// Null for a key out of range, and also for a parcel key whose parcel the order does not have, so
// callers need not check the parcel separately.
Ref<TLMOrderListMain> TLFOrderListCommonVC::orderOfKey(const Ref<TLMOrderListTableKey>& key) const
{
    if (!key || key->intOrderIndex < 0 || static_cast<size_t>(key->intOrderIndex) >= maryOrderList.size())
        return nullptr;
    auto& order = maryOrderList[static_cast<size_t>(key->intOrderIndex)];
    if (!key->isOrder && !order->shipAt(key->intShipIndex))
        return nullptr;
    return order;
}

// Null for a key that stands for a whole order, which has no single parcel.
Ref<TLMOrderShiped> TLFOrderListCommonVC::shipOfKey(const Ref<TLMOrderListTableKey>& key) const
{
    auto order = orderOfKey(key);
    return order && !key->isOrder ? order->shipAt(key->intShipIndex) : nullptr;
}

std::optional<long> TLFOrderListCommonVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(maryTableCellRelation.size());
}

long TLFOrderListCommonVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    // The table asks every section each time a page is added: the block is read in place, as orderOfKey and
    // shipOfKey find it, without taking a reference on the order or its parcel.
    if (section < 0 || static_cast<size_t>(section) >= maryTableCellRelation.size())
        return 0;
    auto* key = maryTableCellRelation[static_cast<size_t>(section)].get();
    if (!key || key->intOrderIndex < 0 || static_cast<size_t>(key->intOrderIndex) >= maryOrderList.size())
        return 0;
    auto* order = maryOrderList[static_cast<size_t>(key->intOrderIndex)].get();
    if (!order)
        return 0;
    // One row per product plus the header row and the menu row: 3 products give 5 rows, with the
    // header at 0, products at 1 to 3 and the menu at 4. A result of 0 marks a key that leads
    // nowhere.
    if (key->isOrder)
        return static_cast<long>(order->orderProducts.size()) + 2;
    auto ship = key->intShipIndex;
    if (ship < 0 || static_cast<size_t>(ship) >= order->ships.size() || !order->ships[static_cast<size_t>(ship)])
        return 0;
    return static_cast<long>(order->ships[static_cast<size_t>(ship)]->shipProducts.size()) + 2;
}

// Must split the rows in the same way as tableViewCellForRowAtIndexPath, or cells get the height
// of another kind.
std::optional<CGFloat> TLFOrderListCommonVC::tableViewHeightForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    auto rows = tableViewNumberOfRowsInSection(table, indexPath.section());
    if (rows == 0 || indexPath.row() >= rows)
        return 0.0;
    auto& key = maryTableCellRelation[static_cast<size_t>(indexPath.section())];
    auto order = orderOfKey(key);
    if (indexPath.row() == 0)
        return orderListHeaderRowHeight;
    if (indexPath.row() == rows - 1)
        return TLFOrderListMenuCell::menuCellH(key, order);
    // The key is shared by the whole section, so the product's index is written right before the
    // height is asked; row 0 is the header, hence the minus one.
    key->intPrudctIndex = indexPath.row() - 1;
    return TLFOrderListPrudctCell::heightOfCellWithModel(order, key);
}

Ref<UITableViewCell> TLFOrderListCommonVC::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    auto rows = tableViewNumberOfRowsInSection(table, indexPath.section());
    auto delegate = std::static_pointer_cast<TLFOrderListOperationDelegate>(self<TLFOrderListCommonVC>());
    if (rows > 0 && indexPath.row() < rows) {
        auto& key = maryTableCellRelation[static_cast<size_t>(indexPath.section())];
        auto order = orderOfKey(key);
        if (indexPath.row() == 0) {
            auto cell = reusableCell<TLFOrderListHeaderCell>(table, "TLFOrderListHeaderCell");
            cell->setIndexPath(indexPath);
            cell->delegateOperation = delegate;
            cell->setOrderList(order, key);
            return cell;
        }
        if (indexPath.row() == rows - 1) {
            auto cell = reusableCell<TLFOrderListMenuCell>(table, "TLFOrderListMenuCell");
            cell->setIndexPath(indexPath);
            cell->delegateOperation = delegate;
            // The timer exists by now, because a reply creates it before it reloads the table or
            // inserts sections.
            cell->setOrderList(order, key, timerPay);
            return cell;
        }
        auto cell = reusableCell<TLFOrderListPrudctCell>(table, "TLFOrderListPrudctCell");
        cell->setIndexPath(indexPath);
        cell->delegateOperation = delegate;
        cell->setOrderList(order, key);
        return cell;
    }
    // The table needs a cell for any row it asks about, so a row that matches no order gets a
    // blank one, to which the height method gives 0.
    return reusableCell<TLBTableViewCell>(table, "TLBTableViewCell");
}

std::optional<CGFloat> TLFOrderListCommonVC::tableViewHeightForHeaderInSection(UITableView&, long)
{
    return orderListSectionGap;
}

Ref<UIView> TLFOrderListCommonVC::tableViewViewForHeaderInSection(UITableView&, long)
{
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), orderListSectionGap));
    header->setBackgroundColor(UIColor::colorWithRed(0.949, 0.949, 0.949, 1));
    return header;
}
