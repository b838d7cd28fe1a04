/*
 * Shows the coupon wallet and keeps a list, a page number and a loaded flag for each of its three
 * tabs. intCouponStatus is the selected tab and also the status sent to the server, so it and that
 * tab's page number must be right before req_URL_Coupon runs. One request object serves all the
 * tabs: a new load cancels the one before, and the reply goes to the tab it was asked for. Success
 * merges the page into the tab's list and rebuilds the parts around it; failure either steps the
 * page back or empties the tab and offers a retry.
 */
#include "src/account/coupons/TLFMTCouponVC.h"

#include "src/account/coupons/CouponSupport.h"
#include "src/account/coupons/TLFActivateTicketVC.h"
#include "src/account/coupons/TLFMTCouponCell.h"
#include "src/account/coupons/TLFMTCouponModel.h"
#include "src/account/coupons/TLFMTCouponRequest.h"
#include "src/catalog/goodslist/TLGLParameterModel.h"
#include "src/catalog/goodslist/TLGoodListVC.h"
#include "src/hybrid/web/TLWebViewController.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLBView.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

// A cancelled login is answered with an empty Value and starts no request, while a successful one
// loads the coupons and the counts.
TULO_REGISTER_CLASS(TLFMTCouponVC, TULO_PROPERTY(enumJumpToTypeCoupon),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss",
        [](TLFMTCouponVC& self, const Values&) {
            self.tldOp_loginSuccessAndWillDismiss();
            return Value();
        }),
    TULO_METHOD("tldOp_noLoginAndCancel", [](TLFMTCouponVC&, const Values&) { return Value(); }),
    TULO_METHOD("activateTicketSuccessed", [](TLFMTCouponVC& self, const Values&) {
        self.activateTicketSuccessed();
        return Value();
    }))

using CouponSupport::grey;

namespace {

struct CouponTab {
    const char* title;
    const char* countKey;
    const char* emptyText;
};

// Indexed by tab, so the order must stay that of the statuses 0, 1 and 2. The titles repeat those
// of maryTitles, which the bar shows until the counts arrive.
constexpr CouponTab couponTabs[TLFMTCouponVC::tabCount] = {
    { "未使用", "couponNotUsedNum", "暂无可用优惠券" },
    { "已使用", "couponAlreadyUsedNum", "暂无已使用优惠券" },
    { "已过期", "couponExpireNum", "暂无已过期优惠券" },
};

// The count title: the reply's value as it came below 100, "99+" from 100 on.
std::string couponTabTitle(const CouponTab& tab, const Json& reply)
{
    // For the first tab a count of 7 gives "未使用(7)", 99 still gives "未使用(99)", and 100 or 250
    // gives "未使用(99+)".
    auto value = JsonField::plainDescription(reply, tab.countKey);
    if (CouponSupport::integerValue(value) >= 100)
        return std::string(tab.title) + "(99+)";
    return std::string(tab.title) + "(" + value + ")";
}

Ref<UIButton> couponLinkButton(const CGRect& frame, const std::string& title, const char* image)
{
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    button->setFrame(frame);
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(grey(102), UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    button->setImage(UIImage::imageNamed(image), UIControlState::Normal);
    button->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
    return button;
}

Ref<UIImageView> couponArrow(const CGRect& frame)
{
    auto arrow = std::make_shared<UIImageView>();
    arrow->initWithFrame(frame);
    arrow->setImage(UIImage::imageNamed("icon_jiantou_xiao"));
    return arrow;
}

}

// Stops whatever is still running when the screen goes away; either request may be null if it was
// never started.
TLFMTCouponVC::~TLFMTCouponVC()
{
    if (reqCoupon)
        reqCoupon->cancelRequest();
    if (reqCouponCount)
        reqCouponCount->cancelRequest();
}

// The order matters: initVariable supplies the titles the bar is built with, and it resets
// intCouponStatus to 0, so running it after initMainViews would undo the tab chosen by
// JumpToSpecifyThePage.
void TLFMTCouponVC::viewDidLoad()
{
    TLFAutoLoginBaseVC::viewDidLoad();
    initVariable();
    initNavView();
    initMainViews();
    // Without a login nothing is requested here; autoLoginSuccessed or
    // tldOp_loginSuccessAndWillDismiss makes the same two requests later.
    if (checkIsLogined()) {
        req_URL_Coupon();
        req_URL_CouponCount();
    }
}

void TLFMTCouponVC::viewDidAppear(bool animated)
{
    TLFAutoLoginBaseVC::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
    // Set when the member left for the coupon centre, where the available list may have grown, so
    // that list starts over from page 1. The flag stays set until a page has loaded, because
    // reqSucc_URL_Coupon still needs it to scroll to the top.
    if (isCenter) {
        intCPNot = 1;
        req_URL_Coupon();
        req_URL_CouponCount();
    }
}

void TLFMTCouponVC::initVariable()
{
    maryCouponNotUsed.clear();
    maryCouponAlreadyUsed.clear();
    maryCouponHasExpired.clear();
    intCPNot = intCPAlr = intCPExp = 1;
    intCouponStatus = 0;
    isLoadNotUsed = isLoadAlreadyUsed = isLoadHasExpired = false;
    isCenter = false;
    maryTitles = { "未使用", "已使用", "已过期" };
}

void TLFMTCouponVC::initNavView()
{
    createNavBarViewWithTitle("我的优惠券");
    createNavLeftBtnWithItem(std::string(), { self<TLFMTCouponVC>(), &TLFMTCouponVC::btnClickBack });
    createNavRightBtnWithItem(std::string("使用规则"), { self<TLFMTCouponVC>(), &TLFMTCouponVC::btnClickUse });
}

// The height the bar leaves for a page, or 0 while there is no bar; initMainViews therefore sets
// the bar up before it sizes the tables.
double TLFMTCouponVC::pageHeight() const { return categaryBar ? categaryBar->fltControllerH : 0; }

void TLFMTCouponVC::initMainViews()
{
    categaryBar = TLCategaryScrollBar::categaryScrollBar();
    categaryBar->initWithFrame(CGRectMake(0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64));
    categaryBar->setDelegate(std::static_pointer_cast<TLCategaryScrollBarDelegate>(self<TLFMTCouponVC>()));
    categaryBar->categaryBarTitle(maryTitles, false);
    view()->addSubview(categaryBar);
    std::vector<Ref<UIView>> pages;
    for (long tab = 0; tab < tabCount; ++tab) {
        auto table = TLBTableView::getWithFrame(
            CGRectMake(0, 0, ControlStyle::screenWidth(), pageHeight()), self<TLFMTCouponVC>());
        // The table callbacks get their tab back as tag - 1, so tag 1 is tab 0 and tag 3 is tab 2.
        table->tag = tab + 1;
        table->setFuncIsPullDownValid(true, true);
        table->setRowHeight(TLFMTCouponCell::rowHeight);
        table->setBackgroundColor(UIColor::clearColor());
        if (tab == 0)
            table->setUploadNoMoreKeyWord("");
        tables[static_cast<size_t>(tab)] = table;
        pages.push_back(table);
    }
    categaryBar->setMaryView(pages);
    // Comes last because it scrolls the bar, which needs its pages by then.
    JumpToSpecifyThePage(enumJumpToTypeCoupon);
}

// Only 1 (used) and 2 (expired) move the screen; 0 and any other value keep the first tab. Setting
// intCouponStatus as well makes the first load in viewDidLoad fetch the tab jumped to, so type 2
// starts with the expired coupons.
void TLFMTCouponVC::JumpToSpecifyThePage(long type)
{
    if (type != 1 && type != 2)
        return;
    intCouponStatus = type;
    categaryBar->automaticScroll(type, false);
}

// Returns the member itself, not a copy, so callers clear and append through it. An index other
// than 1 or 2 means the available list; pageOf and loadedFlagOf choose in the same way.
std::vector<Ref<TLFMTCouponListModel>>& TLFMTCouponVC::listOf(long tab)
{
    return tab == 1 ? maryCouponAlreadyUsed : tab == 2 ? maryCouponHasExpired : maryCouponNotUsed;
}

int& TLFMTCouponVC::pageOf(long tab) { return tab == 1 ? intCPAlr : tab == 2 ? intCPExp : intCPNot; }

bool& TLFMTCouponVC::loadedFlagOf(long tab)
{
    return tab == 1 ? isLoadAlreadyUsed : tab == 2 ? isLoadHasExpired : isLoadNotUsed;
}

// Unlike the three accessors above, an index outside 0 to 2 gives null here, and the reply
// handlers return early on it.
Ref<TLBTableView> TLFMTCouponVC::tableOf(long tab) const
{
    return tab >= 0 && tab < tabCount ? tables[static_cast<size_t>(tab)] : nullptr;
}

// Loading.

void TLFMTCouponVC::req_URL_Coupon()
{
    // The object is created once and reused, so the previous load has to be cancelled before its
    // status and page are overwritten. Leaving a tab for one not yet loaded thus drops the load
    // still running for the first.
    if (!reqCoupon)
        reqCoupon = std::make_shared<TLFMTCouponRequest>();
    reqCoupon->cancelRequest();
    // Copied into the callbacks, since intCouponStatus may have moved to another tab by the time
    // the reply arrives.
    long tab = intCouponStatus;
    reqCoupon->intStatus = static_cast<int>(tab);
    reqCoupon->intCurrentPage = pageOf(tab);
    // Only a first page shows the indicator. The screen tells a failure itself, once: the network view for a first
    // page, a toast for a next one.
    reqCoupon->setNetHUDShowView(reqCoupon->intCurrentPage == 1 ? view() : nullptr);
    reqCoupon->setIsNotShowToastView(true);
    // A signed GET: the parameters travel as the query's "body".
    reqCoupon->setHttpReqType(2);
    // The screen owns the request and the request keeps the callbacks, so a strong reference in
    // them would form a cycle; with a weak one, a late reply finds no screen and does nothing.
    WeakRef<TLFMTCouponVC> weakSelf = self<TLFMTCouponVC>();
    // didBeginLoadData asks this guard before it raises the page number.
    reqCoupon->holdUntilEnded(_pageGuard);
    reqCoupon->reqSuccess(
        [weakSelf, tab](TLBaseDataRequest& request, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqSucc_URL_Coupon(tab, static_cast<TLFMTCouponRequest&>(request));
        },
        [weakSelf, tab](TLBaseDataRequest&, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail_URL_Coupon(tab);
        },
        [](TLBaseDataRequest&) {});
}

void TLFMTCouponVC::reqSucc_URL_Coupon(long tab, TLFMTCouponRequest& request)
{
    auto table = tableOf(tab);
    if (!table)
        return;
    // The activation row is built on the first success and kept for later pages. It is built again
    // after showNoDataView or a failed first page has taken it away.
    if (tab == 0 && !table->tableHeaderView())
        initHeaderViewWithTablView(table);
    int page = pageOf(tab);
    auto& list = listOf(tab);
    // Page 1 replaces the list and later pages are appended: with 10 coupons held, page 2 brings
    // the list to at most 20.
    if (page == 1)
        list.clear();
    if (request.modelCoupon) {
        for (auto& coupon : request.modelCoupon->couponTicketList) {
            // Null entries are dropped here, so the code that reads a coupon from the list, such
            // as the tap handler, needs no null check.
            if (coupon)
                list.push_back(coupon);
        }
    }
    // The available tab has its own empty view with two buttons; the other tabs share a plain
    // warning with their own text. In both cases the view appears only for an empty first page and
    // is removed otherwise.
    if (tab == 0) {
        if (page == 1 && list.empty())
            showNoDataView();
        else
            hideNoDataView();
    } else {
        initEmptyViewWithArray(list, table, couponTabs[tab].emptyText, page);
    }
    // Set for an empty result too, so returning to the tab redraws it without asking the server
    // again.
    loadedFlagOf(tab) = true;
    int totalPage = request.modelCoupon ? request.modelCoupon->totalPage : 0;
    // With totalPage 3, page 2 still has more and page 3 has not. A success without a model counts
    // as 0 pages and ends the paging.
    bool hasMore = page < totalPage;
    // The link to the coupon centre belongs under the last coupon, so it is taken off while more
    // pages remain. An empty list gets no footer, since its empty view already has a button to the
    // centre.
    if (tab == 0) {
        if (hasMore)
            table->setTableFooterView(nullptr);
        else if (!list.empty())
            initFooterViewWithTablView(table);
    }
    if (table->pullUpView)
        table->pullUpView->setHasMore(hasMore);
    table->didLoadFinish();
    table->reloadData();
    // First load after a visit to the coupon centre: the available list goes back to its top, and
    // the flag is cleared so that later loads leave the scroll position alone.
    if (isCenter) {
        if (!maryCouponNotUsed.empty())
            tableOf(0)->setContentOffset(CGPointMake(0, 0), true);
        isCenter = false;
    }
}

void TLFMTCouponVC::reqFail_URL_Coupon(long tab)
{
    auto table = tableOf(tab);
    if (!table)
        return;
    table->didLoadFinish();
    int& page = pageOf(tab);
    // If page 3 fails, the number returns to 2 and the next pull-up raises it to 3 again. The
    // coupons already listed stay.
    if (page > 1) {
        // The next pull-up asks for the same page again.
        --page;
        showReportedFailureToast();
        return;
    }
    // A failed first page leaves nothing worth showing, so the list and the first tab's header and
    // footer go before the network view covers the table.
    listOf(tab).clear();
    if (tab == 0) {
        table->setTableHeaderView(nullptr);
        table->setTableFooterView(nullptr);
    }
    // With the flag down, selecting this tab again sends a new request instead of redrawing an
    // empty list.
    loadedFlagOf(tab) = false;
    table->reloadData();
    WeakRef<TLFMTCouponVC> weakSelf = self<TLFMTCouponVC>();
    showNoNetWithTitle(std::nullopt, std::nullopt, table, [weakSelf, tab](long) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        // Another tab may be selected when the retry is tapped; req_URL_Coupon loads whichever tab
        // intCouponStatus names, so the failed one is put back first.
        strongSelf->intCouponStatus = tab;
        strongSelf->req_URL_Coupon();
    });
}

// Runs on a request of its own, so loading a page does not cancel the counts. Its failure callback
// is empty: the titles stay as they were and no message appears.
void TLFMTCouponVC::req_URL_CouponCount()
{
    if (!reqCouponCount)
        reqCouponCount = std::make_shared<TLFMTCouponCountRequest>();
    reqCouponCount->cancelRequest();
    reqCouponCount->setIsNotShowToastView(true);
    reqCouponCount->setNetHUDShowView(view());
    reqCouponCount->setHttpReqType(2);
    WeakRef<TLFMTCouponVC> weakSelf = self<TLFMTCouponVC>();
    reqCouponCount->reqSuccess(
        [weakSelf](TLBaseDataRequest& request, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqSucc_URL_CouponCount(request.idHandleredResult);
        },
        [](TLBaseDataRequest&, long long) {}, [](TLBaseDataRequest&) {});
}

void TLFMTCouponVC::reqSucc_URL_CouponCount(const Json& reply)
{
    for (long tab = 0; tab < tabCount; ++tab)
        categaryBar->setCategaryTitle(couponTabTitle(couponTabs[tab], reply), tab);
}

// Events.

void TLFMTCouponVC::autoLoginSuccessed()
{
    req_URL_Coupon();
    req_URL_CouponCount();
}

void TLFMTCouponVC::tldOp_loginSuccessAndWillDismiss()
{
    req_URL_Coupon();
    req_URL_CouponCount();
}

void TLFMTCouponVC::activateTicketSuccessed()
{
    // The activation screen is opened from buttons of the available tab, so resetting that tab's
    // page makes the request fetch its first page, where the list is replaced rather than
    // extended.
    intCPNot = 1;
    req_URL_Coupon();
    req_URL_CouponCount();
}

// Pull-up asks for the next page of the selected tab. Pull-down returns to page 1 and refreshes
// the counts as well, as they may have changed with the list.
void TLFMTCouponVC::didBeginLoadData(PullRefreshView& view)
{
    int& page = pageOf(intCouponStatus);
    if (view.pullType() == PullRefreshView::pullUp) {
        // While a page is still on its way the pull is ended without a request. Otherwise a second
        // pull during page 2 would raise the number to 3, cancel page 2 and leave its ten coupons
        // out of the list.
        if (view.finishIfHeld(_pageGuard))
            return;
        ++page;
    } else {
        page = 1;
        req_URL_CouponCount();
    }
    req_URL_Coupon();
}

// A tab is fetched on its first visit and only redrawn afterwards. If its first load was cancelled
// or failed, the flag is still false and the next visit asks again.
void TLFMTCouponVC::categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar&, long index)
{
    if (index < 0 || index >= tabCount)
        return;
    intCouponStatus = index;
    if (loadedFlagOf(index))
        tableOf(index)->reloadData();
    else
        req_URL_Coupon();
}

void TLFMTCouponVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFMTCouponVC::btnClickUse(UIControl&)
{
    auto web = std::make_shared<TLWebViewController>();
    web->initWithURL(TLComUtilReqURL::wapDefaultUrl() + "/my_coupons_help.html", "优惠券使用规则");
    if (auto navigation = navigationController())
        navigation->pushViewController(web, true);
}

void TLFMTCouponVC::btnToCouponClick(UIControl&)
{
    // Tells viewDidAppear, on the way back from the web page, to reload the available coupons.
    isCenter = true;
    auto web = std::make_shared<TLWebViewController>();
    web->initWithURL(TLComUtilReqURL::wapDefaultUrl() + "/coupons_center.html", "领券中心");
    if (auto navigation = navigationController())
        navigation->pushViewController(web, true);
}

void TLFMTCouponVC::btnAddCouponClick(UIControl&)
{
    auto activation = std::make_shared<TLFActivateTicketVC>();
    activation->typeController = 4;
    // Makes this screen the one to be told of an activation, which activateTicketSuccessed answers
    // with a reload.
    activation->delActivate = self<TLFMTCouponVC>();
    activation->prop27 = "我的途洛:优惠券:可用";
    if (auto navigation = navigationController())
        navigation->pushViewController(activation, true);
}

// The table's parts.

void TLFMTCouponVC::initHeaderViewWithTablView(const Ref<TLBTableView>& table)
{
    double width = ControlStyle::screenWidth();
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(10, 0, width - 20, 35));
    auto button = couponLinkButton(CGRectMake(20, 0, width - 20, 35), "激活优惠券", "mytulo_coupon_tianjiayhq");
    button->setTitleEdgeInsets(UIEdgeInsets { 0, 10, 0, 0 });
    button->addTarget(self<TLFMTCouponVC>(), &TLFMTCouponVC::btnAddCouponClick, UIControlEvents::TouchUpInside);
    header->addSubview(button);
    // An arrow 10 high is centred in the row of 35: (35 - 10) / 2 = 12.5.
    header->addSubview(couponArrow(CGRectMake(width - 25, 12.5, 5, 10)));
    table->setTableHeaderView(header);
}

void TLFMTCouponVC::initFooterViewWithTablView(const Ref<TLBTableView>& table)
{
    double width = ControlStyle::screenWidth();
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRectMake(0, 0, width, 55));
    auto button = couponLinkButton(CGRectMake(10, 10, width - 20, 35), "去领券中心看看", "mytulo_coupon_lingquan");
    button->setBackgroundColor(UIColor::whiteColor());
    button->layer()->borderWidth = 0.5;
    button->layer()->borderColor = grey(227);
    button->setTitleEdgeInsets(UIEdgeInsets { 0, 20, 0, 0 });
    button->setImageEdgeInsets(UIEdgeInsets { 0, 10, 0, 0 });
    button->addTarget(self<TLFMTCouponVC>(), &TLFMTCouponVC::btnToCouponClick, UIControlEvents::TouchUpInside);
    footer->addSubview(button);
    // The button starts at 10 and is 35 high, so its arrow sits at 10 + 12.5 = 22.5.
    footer->addSubview(couponArrow(CGRectMake(width - 25, 22.5, 5, 10)));
    table->setTableFooterView(footer);
}

// Covers the available table with a picture, a text and two buttons. The table's header and footer
// go first, because the buttons lead to the same two places, and any earlier empty view is removed
// so that only one is ever attached.
void TLFMTCouponVC::showNoDataView()
{
    auto table = tableOf(0);
    table->setTableHeaderView(nullptr);
    table->setTableFooterView(nullptr);
    hideNoDataView();
    double width = ControlStyle::screenWidth();
    double height = pageHeight();
    auto empty = std::make_shared<TLBView>();
    empty->initWithFrame(CGRectMake(0, 0, width, height));
    empty->setBackgroundColor(grey(242));
    auto image = std::make_shared<UIImageView>();
    image->initWithFrame(CGRectMake((width - 110) / 2, (height - 200) / 2, 110, 110));
    image->setImage(UIImage::imageNamed("mytulo_coupon_youhuiquan"));
    empty->addSubview(image);
    // Each part is placed below the one before: at a page height of 600 the picture starts at 200,
    // the text at 200 + 110 + 9 = 319 and the buttons at 319 + 13 + 15 = 347.
    double textY = (height - 200) / 2 + 110 + 9;
    empty->addSubview(CouponSupport::label(CGRectMake(0, textY, width, 13), "暂无可用优惠券",
        UIFont::systemFontOfSize(13), grey(153), NSTextAlignment::Center));
    double buttonY = textY + 13 + 15;
    // The two buttons of 100 and the gap of 10 between them make the 210 that is centred: on a
    // width of 390 they start at 90 and 200.
    auto activate = TLBButton::getTypeB40WithFrame(CGRectMake((width - 210) / 2, buttonY, 100, 33),
        { self<TLFMTCouponVC>(), &TLFMTCouponVC::btnAddCouponClick }, "激活优惠券");
    empty->addSubview(activate);
    auto centre = TLBButton::getTypeB40WithFrame(CGRectMake((width - 210) / 2 + 110, buttonY, 100, 33),
        { self<TLFMTCouponVC>(), &TLFMTCouponVC::btnToCouponClick }, "去领券中心");
    empty->addSubview(centre);
    table->addSubview(empty);
    viewNoData = empty;
}

void TLFMTCouponVC::hideNoDataView()
{
    if (viewNoData)
        viewNoData->removeFromSuperview();
    viewNoData = nullptr;
}

void TLFMTCouponVC::initEmptyViewWithArray(const std::vector<Ref<TLFMTCouponListModel>>& list,
    const Ref<TLBTableView>& table, const std::string& message, int page)
{
    if (page == 1 && list.empty()) {
        auto warning = std::make_shared<TLCWarningView>();
        warning->initWarningViewWithIcon(
            UIImage::imageNamed("mytulo_coupon_youhuiquan"), std::nullopt, message, table, nullptr);
        warning->setWarningViewType(1);
        warning->setFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), pageHeight()));
        table->addSubview(warning);
        return;
    }
    // Works on a copy of the subviews, since removing a warning changes the table's own list. Any
    // page with coupons, and any page after the first, clears the warnings this way.
    auto subviews = table->subviews();
    for (auto& subview : subviews) {
        if (std::dynamic_pointer_cast<TLCWarningView>(subview))
            subview->removeFromSuperview();
    }
}

// The tables.

std::optional<long> TLFMTCouponVC::numberOfSectionsInTableView(UITableView& tableView)
{
    // Each coupon is a section with a single row, so the space between coupons comes from the
    // section headers, and a coupon's index is the section, not the row.
    return static_cast<long>(listOf(tableView.tag - 1).size());
}

long TLFMTCouponVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

Ref<UITableViewCell> TLFMTCouponVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLFMTCouponCell>(
        tableView.dequeueReusableCellWithIdentifier(TLFMTCouponCell::reuseIdentifier));
    if (!cell) {
        cell = std::make_shared<TLFMTCouponCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, TLFMTCouponCell::reuseIdentifier);
    }
    // Each table draws with its own tab's status, also when it is redrawn while another tab is selected.
    long tab = static_cast<long>(tableView.tag - 1);
    auto& list = listOf(tab);
    cell->intCouponStatus = tab;
    auto section = static_cast<size_t>(indexPath.section());
    // The bound check covers a redraw asked for after the list has shrunk; the cell then gets no
    // new coupon.
    if (section < list.size())
        cell->setModel(list[section]);
    return cell;
}

std::optional<CGFloat> TLFMTCouponVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return TLFMTCouponCell::rowHeight;
}

std::optional<CGFloat> TLFMTCouponVC::tableViewHeightForHeaderInSection(UITableView& tableView, long section)
{
    // Leaves a gap of 10 above each coupon, except the first available one, which sits directly
    // under the activation row.
    return tableView.tag == 1 && section == 0 ? 0.001 : 10;
}

std::optional<CGFloat> TLFMTCouponVC::tableViewHeightForFooterInSection(UITableView&, long) { return 0.001; }

void TLFMTCouponVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    // Used and expired coupons do not react to a tap. The rest can therefore read
    // maryCouponNotUsed directly.
    if (tableView.tag != 1)
        return;
    auto section = static_cast<size_t>(indexPath.section());
    if (section >= maryCouponNotUsed.size())
        return;
    auto coupon = maryCouponNotUsed[section];
    auto navigation = navigationController();
    auto& registry = ClassRegistry::shared();
    // The type arrives as text and is turned into a number first; a type without a case here opens
    // nothing.
    switch (CouponSupport::integerValue(coupon->ticketType)) {
    case 0:
        // The cinema and recharge modules are reached through the registry by class and method
        // name, so these strings must match the registered names exactly.
        if (coupon->applySite == "64")
            registry.perform("TLMMovieManager", "pushMovieTabBarVCFromNav:pro27:", { Value(navigation), Value() });
        else
            JumpSupport::push(navigation, JumpSupport::makeScreen("TLFZSZXMainVC"));
        break;
    case 1: {
        // The promotion id travels in the shared parameter model rather than in the list screen,
        // so it is set before that screen is created and pushed.
        TLGLParameterModel::shared()->blueActivityId = coupon->refPromotionId;
        auto list = std::make_shared<TLGoodListVC>();
        list->initWithCatId(std::nullopt, std::nullopt, true);
        list->strDes = coupon->ticketDesc;
        list->isFirstCoupon = true;
        JumpSupport::push(navigation, list);
        break;
    }
    case 2:
        // A shop coupon needs both a merchant id and an open shop; with either lacking, the tap
        // does nothing.
        if (!coupon->id.empty() && coupon->isOn == "Y") {
            if (auto shop = JumpSupport::makeScreen("TLDPHomeVC")) {
                // The shop screen is created by name, so it gets its merchant id through a
                // selector, and that before it is pushed.
                shop->performSelector("initWithMerchantId:", { Value(coupon->id) });
                JumpSupport::push(navigation, shop);
            }
        }
        break;
    case 10:
        registry.perform("TLMMCManager", "pushMobileChargeVCFromNav:pro27:", { Value(navigation), Value() });
        break;
    default:
        break;
    }
}
