/*
 * Shows the reservation goods under a header row and drives the model and the clock behind them.
 * Loads go through load() and end in requestFinishWithLoadType or requestError; the clock reports
 * back through startchangewithtime, which moves a goods record to its next state, and
 * didupdataTimer, which redraws the visible countdowns. Table rows count from 1 for goods, since
 * row 0 is the header, while the model's lists and the clock count from 0. A tap that needs a
 * login is remembered in isloginselfview and carried on after the reload that follows the login.
 */
#include "src/promotions/flashsale/TLYuYueVC.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/network/RequestFailure.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/promotions/activity/TLRushBuyGoodsEntry.h"
#include "src/promotions/activity/TLTimeCountDown.h"
#include "src/promotions/flashsale/TLYuYueGuiZeViewController.h"
#include "src/promotions/flashsale/TLYuYueModde.h"
#include "src/shell/TLAppGlobals.h"
#include "src/shell/TLComUtilVCJump.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/base/TLToast.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/ui/UIActivityIndicatorView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

// The login-success hook does nothing on purpose of order: viewWillAppear notices the new login
// and starts the reload.
TULO_REGISTER_CLASS(TLYuYueVC, TULO_PROPERTY(evar27), TULO_PROPERTY(prop27),
    TULO_METHOD("tldOp_noLoginAndCancel",
        [](TLYuYueVC& screen, const Values&) {
            screen.tldOp_noLoginAndCancel();
            return Value();
        }),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss", [](TLYuYueVC&, const Values&) { return Value(); }))

namespace {

constexpr const char* becameActiveNotification = "applicationDidBecomeActive";

// A missing user object counts as logged out.
bool yuyueIsLoggedIn()
{
    auto user = TLFBaseUserInfo::shared();
    return user && user->isLogined;
}

}

TLYuYueVC::~TLYuYueVC()
{
    NSNotificationCenter::defaultCenter().removeObserver(this);
    if (yuyuetimer)
        yuyuetimer->stop();
}

void TLYuYueVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // The views come first because the answer to the load started in initmode touches the table
    // and the refresh header.
    appeartime = 0;
    initNecessaryViews();
    initmode();
}

void TLYuYueVC::initmode()
{
    yuyuemodel = std::make_shared<TLYuYueModde>();
    yuyuetimer = std::make_shared<TLYuYueTimer>();
    yuyuetimer->delegate = self<TLYuYueVC>();
    // The model holds the clock weakly and the screen owns both. The link has to be there before
    // the first load, or the merged goods would get no countdowns.
    yuyuemodel->yuyuetimer = yuyuetimer;
    yuyuemodel->islogin = yuyueIsLoggedIn();
    load(TLYuYueModde::firstLoad, true);
    // The closure holds the screen weakly, so the registration does not keep it alive; the
    // destructor removes the observer.
    WeakRef<TLYuYueVC> weakSelf = self<TLYuYueVC>();
    NSNotificationCenter::defaultCenter().addObserver(
        self(), becameActiveNotification, nullptr, [weakSelf](const NSNotification&) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->yuyuetimer)
                strongSelf->yuyuetimer->dealWithDataSubFromBackGround(static_cast<long long>(gBackgroundSeconds));
        });
}

void TLYuYueVC::initNecessaryViews()
{
    auto bounds = view()->bounds();
    auto table = TLBTableView::getWithFrame(bounds, self(), UITableViewStyle::Plain);
    table->setBackgroundColor(UIColor::whiteColor());
    table->separatorStyle = UITableViewCellSeparatorStyle::None;
    tableview = table;
    view()->addSubview(table);
    refreshHeader = std::make_shared<PullDownRefreshHeaderView>();
    // Placed 80 points above the first row, so it shows when the list is pulled down.
    refreshHeader->initWithFrame(CGRectMake(0, -80, ControlStyle::screenWidth(), 80));
    refreshHeader->setBackgroundColor(UIColor::whiteColor());
    refreshHeader->delegate = self<TLYuYueVC>();
    table->addSubview(refreshHeader);
    refreshHeader->refreshLastUpdatedDate();
    createBackBtnAddTarget(TLBControlAction { self<TLYuYueVC>(), &TLYuYueVC::BtnClick });
    // BtnClick serves this button and the rules button and tells them apart by tag.
    if (superBackBtn)
        superBackBtn->tag = backButtonTag;
}

void TLYuYueVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
    // The first appearance only raises the counter, as viewDidLoad has already started a load. On
    // later ones a login made in the meantime reloads the rows, because their state codes depend
    // on the user.
    if (appeartime++ == 0 || !yuyuemodel)
        return;
    if (!yuyuemodel->islogin && yuyueIsLoggedIn()) {
        yuyuemodel->islogin = true;
        load(TLYuYueModde::afterLogin, true);
    }
}

void TLYuYueVC::load(std::int64_t loadType, bool withIndicator)
{
    if (!yuyuemodel)
        return;
    // The one model object serves all load types, and mergeReply goes by its loadType. The running
    // request is therefore cancelled before the type changes; otherwise a late refresh answer
    // could be appended as a next page.
    yuyuemodel->cancelRequest();
    yuyuemodel->loadType = loadType;
    WeakRef<TLYuYueVC> weakSelf = self<TLYuYueVC>();
    // The closures carry their own loadType, so the end handlers go by the load that was started,
    // not by the model's present value.
    yuyuemodel->reqWithView(
        withIndicator ? view() : nullptr,
        [weakSelf, loadType](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->requestFinishWithLoadType(loadType);
        },
        [weakSelf, loadType](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->requestError(loadType);
        });
}

void TLYuYueVC::requestData()
{
    // Both end handlers look at this flag to close the pulled-down header. The page counter is
    // left alone until an answer has really replaced the list.
    isRefresh = true;
    load(TLYuYueModde::refresh, true);
}

void TLYuYueVC::requestMoreData()
{
    donemoreData();
    auto page = std::atoll(yuyuemodel->floorcount.c_str());
    // getDicParam sends floorcount, so it is raised before the load: "1" becomes "2", and
    // requestError takes it back if the page does not arrive. The footer shows the progress, hence
    // no indicator.
    yuyuemodel->floorcount = std::to_string(page + 1);
    load(TLYuYueModde::nextPage, false);
}

void TLYuYueVC::donemoreData()
{
    auto footer = std::make_shared<UITableViewCell>();
    footer->initWithStyle(UITableViewCellStyle::Default, "loadingmoreview");
    footer->setBounds(CGRectMake(0, 0, 320, 40));
    footer->setBackgroundColor(UIColor::clearColor());
    auto spinner = std::make_shared<UIActivityIndicatorView>();
    spinner->initWithActivityIndicatorStyle(UIActivityIndicatorViewStyle::Gray);
    spinner->setFrame(CGRectMake(100, 13, 20, 20));
    spinner->tag = loadingIndicatorTag;
    // scrollViewDidScroll sets isLoadTData before it asks for the page; in the other order the
    // spinner would stand still.
    if (isLoadTData)
        spinner->startAnimating();
    footer->addSubview(spinner);
    auto text = std::make_shared<UILabel>();
    text->initWithFrame(CGRectMake(0, 0, 320, 40));
    text->setText("加载中");
    text->setTextAlignment(NSTextAlignment::Center);
    text->setFont(UIFont::systemFontOfSize(15));
    text->setTextColor(ControlStyle::rgbColor(153, 153, 153));
    footer->addSubview(text);
    tableview->setTableFooterView(footer);
}

// Runs after the model has merged the answer, so the lists read here are already the new ones. It
// closes the footer and the header, redraws the table, and then carries on a tap that was
// interrupted by the login.
void TLYuYueVC::requestFinishWithLoadType(std::int64_t loadType)
{
    tableview->scrollEnabled = true;
    WeakRef<TLYuYueVC> weakSelf = self<TLYuYueVC>();
    if (isLoadTData) {
        isLoadTData = false;
        DispatchQueue::main()->async([weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->tableview->setTableFooterView(nullptr);
        });
    }
    if (isRefresh) {
        isRefresh = false;
        refreshHeader->refreshScrollViewDataSourceDidFinishedLoading(*tableview);
    }
    tableview->reloadData();
    if (!yuyuemodel->tablearray.empty()) {
        if (auto warning = view()->viewWithTag(noNetViewTag))
            warning->removeFromSuperview();
        tableview->scrollEnabled = true;
    }
    auto selected = yuyuemodel->selectindex.row();
    // `selected` is a table row, so row 3 reads state index 2. The reload has worked the codes out
    // again for the logged-in user: a tap on code 3 made while logged out may now find 3
    // (reserved, goes into the cart), 5 (not reserved) or 4 (bought). Codes 1 to 5 clear
    // isloginselfview, so that a later reload does not repeat the action.
    if (loadType == TLYuYueModde::afterLogin && yuyuemodel->isloginselfview
        && selected <= static_cast<long>(yuyuemodel->tablestatue.size())) {
        // Capturing `this` is enough here because the lambda is called only within this method.
        // The delayed step below outlives the call and takes the weak reference instead.
        auto toast = [this](const char* text) {
            auto note = std::make_shared<TLToast>();
            note->initWithView(view()->window() ? std::static_pointer_cast<UIView>(view()->window()) : view(), text, 1);
            note->show();
        };
        switch (stateAt(selected - 1)) {
        case 1:
            DispatchQueue::main()->after(0.6, [weakSelf] {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->changes();
            });
            yuyuemodel->isloginselfview = false;
            break;
        case 5:
            toast("您没有预约过此商品，不能购买");
            yuyuemodel->isloginselfview = false;
            break;
        case 2:
            toast("您已预约过该商品，请不要重复预约！");
            yuyuemodel->isloginselfview = false;
            break;
        case 3:
            yuyuemodel->isloginselfview = false;
            addToCart();
            break;
        case 4:
            yuyuemodel->isloginselfview = false;
            toast("您已购买过该商品，请不要重复购买！");
            break;
        default:
            break;
        }
    }
    // Only a refresh that replaced the list starts the pages again: one without goods kept the pages loaded.
    if (loadType == TLYuYueModde::refresh && yuyuemodel->lastReplyReplacedList)
        yuyuemodel->floorcount = "1";
}

// Undoes what the failed load had prepared: the remembered tap, the raised page number, the header
// and the footer. With goods on the screen a toast is enough; with an empty list a warning view
// with a retry covers the area under the header row.
void TLYuYueVC::requestError(std::int64_t loadType)
{
    yuyuemodel->isloginselfview = false;
    if (loadType == TLYuYueModde::nextPage) {
        auto page = std::atoll(yuyuemodel->floorcount.c_str());
        // Gives the page number back, so the next scroll asks for the same page: "3" becomes "2"
        // and is raised to "3" again. It does not fall below 1.
        yuyuemodel->floorcount = std::to_string(std::max(1LL, page - 1));
    }
    WeakRef<TLYuYueVC> weakSelf = self<TLYuYueVC>();
    if (isRefresh) {
        isRefresh = false;
        refreshHeader->refreshScrollViewDataSourceDidFinishedLoading(*tableview);
    }
    if (isLoadTData) {
        DispatchQueue::main()->async([weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->tableview->setTableFooterView(nullptr);
        });
        // The flag stays set for one more second. While it is set scrollViewDidScroll asks for no
        // page, so a list resting at its end does not repeat the failed request at once.
        DispatchQueue::main()->after(1, [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->isLoadTData = false;
        });
    }
    if (!yuyuemodel->tablearray.empty()) {
        showToastWithMessage(RequestFailure::beingReported().message());
        return;
    }
    // A retry that fails again finds the earlier warning still in place and must not stack a
    // second one on it.
    if (view()->viewWithTag(noNetViewTag))
        return;
    auto warning = std::make_shared<TLHomeNotNetView>();
    warning->initWithFrame(
        CGRectMake(0, headerRowHeight, ControlStyle::screenWidth(), ControlStyle::screenHeight() - headerRowHeight));
    warning->tag = noNetViewTag;
    warning->delegate = self<TLYuYueVC>();
    view()->addSubview(warning);
    // requestFinishWithLoadType turns scrolling on again.
    tableview->scrollEnabled = false;
}

// firstLoad appends to the list instead of replacing it. That brings no duplicates here, because
// the warning is put up only while the list is empty.
void TLYuYueVC::homeNotNetViewRefresh(TLHomeNotNetView&) { load(TLYuYueModde::firstLoad, true); }

// Takes an index into the goods, not a table row. It gives 0 for an index outside the list, and
// for text that is not a number; 0 is no state code, so the switches on it fall to their default.
int TLYuYueVC::stateAt(long index) const
{
    if (!yuyuemodel || index < 0 || static_cast<size_t>(index) >= yuyuemodel->tablestatue.size())
        return 0;
    return saturatingCast<int>(std::strtol(yuyuemodel->tablestatue[static_cast<size_t>(index)].c_str(), nullptr, 10));
}

long TLYuYueVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    // The header row is there even without a model, which is the case while initNecessaryViews
    // runs.
    return static_cast<long>(yuyuemodel ? yuyuemodel->tablearray.size() : 0) + 1;
}

std::optional<CGFloat> TLYuYueVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    if (indexPath.row() == 0)
        return headerRowHeight;
    auto index = static_cast<size_t>(indexPath.row() - 1);
    int lines = yuyuemodel && index < yuyuemodel->tablearray.size()
        ? TLYuYueGouMaiCell::promotionLines(yuyuemodel->tablearray[index])
        : 0;
    // The row grows with the number of promotion lines its record has; a row without a record gets
    // the plain height.
    return goodsRowHeight + TLYuYueGouMaiCell::promotionLineHeight * lines;
}

Ref<UITableViewCell> TLYuYueVC::headerCell(UITableView& table)
{
    auto cell = table.dequeueReusableCellWithIdentifier("comCell");
    // The subviews are added only when the cell is created. Adding them to a reused cell would
    // pile up titles and buttons.
    if (cell)
        return cell;
    cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "comCell");
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    auto blue = ControlStyle::rgbColor(167, 200, 242);
    cell->setBackgroundColor(blue);
    cell->contentView()->setBackgroundColor(blue);
    cell->setClipsToBounds(true);
    double width = ControlStyle::screenWidth();
    auto title = std::make_shared<UILabel>();
    title->initWithFrame(CGRectMake((width - 160) / 2, 37, 160, 42));
    title->setText("预约");
    title->setTextColor(UIColor::whiteColor());
    title->setFont(UIFont::systemFontOfSize(42));
    title->setTextAlignment(NSTextAlignment::Center);
    cell->contentView()->addSubview(title);
    auto rules = UIButton::buttonWithType(UIButtonType::Custom);
    // On a screen 320 points wide the button starts at x 278 and ends at 310, and the title above
    // starts at 80.
    rules->setFrame(CGRectMake(width - 26 - 16, 36 - 16, 32, 32));
    rules->setBackgroundImage(UIImage::imageNamed("btn_yuyue_guize"), UIControlState::Normal);
    rules->setTitle("规则", UIControlState::Normal);
    rules->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
    rules->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    rules->tag = rulesButtonTag;
    rules->addTarget(self<TLYuYueVC>(), &TLYuYueVC::BtnClick, UIControlEvents::TouchUpInside);
    cell->contentView()->addSubview(rules);
    return cell;
}

Ref<UITableViewCell> TLYuYueVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    if (indexPath.row() == 0)
        return headerCell(table);
    auto cell = std::dynamic_pointer_cast<TLYuYueGouMaiCell>(table.dequeueReusableCellWithIdentifier("yuyuetopCell"));
    if (!cell) {
        cell = std::make_shared<TLYuYueGouMaiCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "yuyuetopCell");
        cell->delegate = self<TLYuYueVC>();
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->setBackgroundColor(ControlStyle::rgbColor(167, 200, 242));
    }
    // Set on reused cells too, and before the countdown is drawn: refreshcellwithindex and
    // didupdataTimer find the clock's row through it.
    cell->cellindex = indexPath;
    auto row = static_cast<size_t>(indexPath.row());
    // `row` counts from 1, so a size equal to it still holds the record at row - 1.
    if (yuyuemodel->tablearray.size() >= row && yuyuemodel->tablestatue.size() >= row) {
        cell->setcellfordicwithdic(yuyuemodel->tablearray[row - 1]);
        cell->setcolorforandstand(stateAt(indexPath.row() - 1));
        refreshcellwithindex(*cell);
    }
    return cell;
}

void TLYuYueVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto row = indexPath.row();
    if (row == 0 || static_cast<size_t>(row) > yuyuemodel->tablearray.size())
        return;
    const auto& record = yuyuemodel->tablearray[static_cast<size_t>(row - 1)];
    // Notes the login state on leaving. If the user logs in on the pages that follow,
    // viewWillAppear sees the difference and reloads.
    yuyuemodel->islogin = yuyueIsLoggedIn();
    GoodsPage::open(navigationController(),
        { .goodsNo = JsonField::textOrNumberAsJson(record, "goodsNo"),
            .skuId = JsonField::textOrNumberAsJson(record, "skuID"),
            .prop27 = "预约购买" });
}

void TLYuYueVC::BtnClick(UIControl& sender)
{
    auto navigation = navigationController();
    if (!navigation)
        return;
    if (sender.tag == rulesButtonTag) {
        auto rules = std::make_shared<TLYuYueGuiZeViewController>();
        // Handed over before the push, because the rules screen lays its list out once, when it
        // loads.
        rules->guize = yuyuemodel->guize;
        navigation->pushViewController(rules, true);
    } else if (sender.tag == backButtonTag) {
        navigation->popViewControllerAnimated(true);
    }
}

void TLYuYueVC::selectcellwithindex(const NSIndexPath& indexPath, const Ref<NSObject>&)
{
    // Stored before anything else: changes, addToCart and the step after a login all take the
    // goods from selectindex. Only codes 1 and 3 react to the tap. Both need a login, and code 3
    // also stands for a rush-buy seen while logged out.
    yuyuemodel->selectindex = indexPath;
    switch (stateAt(indexPath.row() - 1)) {
    case 1:
        if (yuyueIsLoggedIn())
            changes();
        else
            showLoginViewWithAnimated(true);
        break;
    case 3:
        if (yuyueIsLoggedIn())
            addToCart();
        else
            showLoginViewWithAnimated(true);
        break;
    default:
        break;
    }
}

void TLYuYueVC::changes()
{
    auto index = static_cast<size_t>(yuyuemodel->selectindex.row() - 1);
    // Row 0 is the header, and 0 - 1 would wrap round as an unsigned index, so the row itself is
    // tested as well.
    if (yuyuemodel->selectindex.row() < 1 || index >= yuyuemodel->tablearray.size())
        return;
    const auto& record = yuyuemodel->tablearray[index];
    auto dialog = std::make_shared<CustomAlertView>();
    dialog->initWithdelegate(
        self(), JsonField::textOrNumberAsJson(record, "goodsNo"), JsonField::textOrNumberAsJson(record, "skuID"));
    // Kept so that startchangewithtime can close the dialog when the reservation of these goods
    // runs out while it is open.
    yuyuecustom = dialog;
    dialog->showView();
}

void TLYuYueVC::showLoginViewWithAnimated(bool)
{
    // Marks the tap as waiting. The closure given to the login is empty: the way on leads through
    // viewWillAppear, the afterLogin load and requestFinishWithLoadType.
    yuyuemodel->isloginselfview = true;
    TLFLoginTool::toLoginVCWithCurrentVC(self(), self(), Json(), [] {});
}

// Forgets the waiting tap. Otherwise a login made later for another reason would carry on an
// action the user had given up.
void TLYuYueVC::tldOp_noLoginAndCancel() { yuyuemodel->isloginselfview = false; }

void TLYuYueVC::addToCart()
{
    auto index = static_cast<size_t>(yuyuemodel->selectindex.row() - 1);
    if (yuyuemodel->selectindex.row() < 1 || index >= yuyuemodel->tablearray.size())
        return;
    const auto& record = yuyuemodel->tablearray[index];
    // One cart request at a time: a new tap cancels the one before it. The member keeps the
    // request alive while it runs.
    if (requestAddCart)
        requestAddCart->cancelRequest();
    requestAddCart = std::make_shared<SBRequest>();
    WeakRef<TLYuYueVC> weakSelf = self<TLYuYueVC>();
    WeakRef<SBRequest> weakRequest = requestAddCart;
    requestAddCart->reqWithViewParamsUrl(
        view(),
        { { "skuID", JsonField::textOrNumberAsJson(record, "skuID") },
            { "goodsNo", JsonField::textOrNumberAsJson(record, "goodsNo") }, { "number", "1" } },
        TLComUtilReqURL::getDefaultUrl() + "/mobile/order/cart/cartAdd.jsp",
        [weakSelf](TLBaseDataRequest& finished) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // A refused goods still answers "isSuccess" "Y": only "isSubmit" "Y" put it into the cart.
            auto& reply = finished.idHandleredResult;
            auto submit = reply.is_object() ? reply.find("isSubmit") : reply.end();
            // The type is tested before the value, so a missing or non-text isSubmit counts as a
            // refusal and its message is shown.
            if (reply.is_object() && submit != reply.end() && submit->is_string() && *submit == "Y") {
                strongSelf->cartAlert = std::make_shared<UIAlertView>();
                strongSelf->cartAlert->initWithTitle(
                    "加入购物车成功！", "", strongSelf->self<TLYuYueVC>(), std::string("知道了"), { "去购物车" });
                strongSelf->cartAlert->show();
                return;
            }
            TLBUITools::showAlertWithTitle("", RequestFailure::ofAnswer(reply).message());
        },
        [weakSelf](TLBaseDataRequest& finished) {
            if (!weakSelf.lock())
                return;
            // A time-out is told as well as a refusal.
            TLBUITools::showAlertWithMessage(
                RequestFailure::ofAnswer(finished.idHandleredResult).message(), {}, std::string("确定"), std::nullopt);
        });
}

void TLYuYueVC::alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex)
{
    // Only the alert kept in cartAlert counts, compared by address. Button 0 is "知道了", which just
    // closes it; button 1 is "去购物车".
    if (&alertView != cartAlert.get() || buttonIndex != 1)
        return;
    auto navigation = navigationController();
    if (!navigation)
        return;
    // Taking the screen off the navigation stack may drop the last other reference to it while
    // this method still runs. It is removed before the cart opens, so going back from the cart
    // does not return here.
    auto protectedSelf = self<TLYuYueVC>();
    auto stack = navigation->viewControllers();
    std::erase(stack, std::static_pointer_cast<UIViewController>(protectedSelf));
    navigation->setViewControllers(stack, false);
    VCJump::toNewGouWuCheVCFromNav(navigation, Value(Json { { "prop27", "预约购买" } }));
}

void TLYuYueVC::didYanzhengSuccess()
{
    auto& states = yuyuemodel->tablestatue;
    auto row = yuyuemodel->selectindex.row();
    if (states.empty() || row < 1 || static_cast<size_t>(row) > states.size())
        return;
    // Shows the goods as reserved without another load; the countdown goes on unchanged.
    states[static_cast<size_t>(row - 1)] = "2";
    WeakRef<TLYuYueVC> weakSelf = self<TLYuYueVC>();
    // Copied, because another row may be selected before the queued block runs.
    auto indexPath = yuyuemodel->selectindex;
    DispatchQueue::main()->async([weakSelf, indexPath] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        if (auto cell
            = std::dynamic_pointer_cast<TLYuYueGouMaiCell>(strongSelf->tableview->cellForRowAtIndexPath(indexPath)))
            cell->setcolorforandstand(2);
    });
}

// Moves a goods record whose countdown ran out to its next state and writes the next countdown
// into the clock. Example: a reserved row (2) with rushBuyDelayEndTime 600 becomes 3 with 600
// seconds left, and once these are gone it becomes 6. Without a rush-buy time the countdown stays
// at 0 and the next tick ends the row. The clock goes on reporting a row at 0, so code 6 returns
// at once.
void TLYuYueVC::startchangewithtime(int row)
{
    auto code = stateAt(row);
    if (row < 0 || static_cast<size_t>(row) >= yuyuemodel->tablestatue.size() || code == 6)
        return;
    auto index = static_cast<size_t>(row);
    if (index >= yuyuetimer->dataArray.size() || index >= yuyuemodel->tablearray.size())
        return;
    const auto& record = yuyuemodel->tablearray[index];
    long long left = yuyuetimer->dataArray[index];
    int next = code;
    switch (code) {
    case 1:
        next = yuyueIsLoggedIn() ? 5 : 3;
        // The record passed on holds just the rush-buy time. With the full record countdownOf
        // would pick the reservation's time again, as the stored record still has its old value.
        left = TLYuYueModde::countdownOf(
            Json { { "rushBuyDelayEndTime", record.value("rushBuyDelayEndTime", Json(0)) } });
        break;
    case 2:
        next = 3;
        left = TLYuYueModde::countdownOf(
            Json { { "rushBuyDelayEndTime", record.value("rushBuyDelayEndTime", Json(0)) } });
        break;
    case 3:
    case 4:
    case 5:
        // After a return from the background the clock may report a row a second time with seconds
        // left. The state then stays and only the cell is redrawn.
        if (left <= 0)
            next = 6;
        break;
    default:
        break;
    }
    // The dialog belongs to the selected goods, and their reservation is over.
    if (row == yuyuemodel->selectindex.row() - 1 && next != 1 && yuyuecustom)
        yuyuecustom->dismissMyAlertView();
    yuyuemodel->tablestatue[index] = std::to_string(next);
    // Written before the cell is refreshed, since refreshcellwithindex reads the time from the
    // clock. A row that is off the screen has no cell here and takes the new state when its cell
    // is next filled.
    yuyuetimer->dataArray[index] = left;
    if (auto cell = std::dynamic_pointer_cast<TLYuYueGouMaiCell>(
            tableview->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row + 1, 0)))) {
        refreshcellwithindex(*cell);
        cell->setcolorforandstand(next);
    }
}

void TLYuYueVC::didupdataTimer()
{
    for (auto& cell : tableview->visibleCells()) {
        // The cast leaves out the header, which is a plain cell without a countdown.
        auto row = std::dynamic_pointer_cast<TLYuYueGouMaiCell>(cell);
        if (row && row->cellindex && row->cellindex->row() > 0)
            refreshcellwithindex(*row);
    }
}

void TLYuYueVC::refreshcellwithindex(TLYuYueGouMaiCell& cell)
{
    if (!cell.cellindex)
        return;
    auto text = yuyuetimer->getUpdateTimeWithRow(static_cast<int>(cell.cellindex->row() - 1));
    int parts[4] = { 0, 0, 0, 0 };
    size_t start = 0;
    // Splits the clock's text at the colons: "1:2:3:4" gives 1 day, 2 hours, 3 minutes and 4
    // seconds. Parts that are not there stay 0.
    for (int& part : parts) {
        auto colon = text.find(':', start);
        part = std::atoi(text.substr(start, colon == std::string::npos ? std::string::npos : colon - start).c_str());
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    cell.yuyuetimer->setstarttimewithtime(parts[0], parts[1], parts[2], parts[3]);
}

void TLYuYueVC::refreshHeaderDidTriggerRefresh(PullDownRefreshHeaderView&) { requestData(); }

std::optional<NSDate> TLYuYueVC::refreshHeaderDataSourceLastUpdated(PullDownRefreshHeaderView&)
{
    return NSDate::date();
}

void TLYuYueVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    refreshHeader->refreshScrollViewDidScroll(scrollView);
    auto bounds = scrollView.bounds();
    double bottom = bounds.origin.y + bounds.size.height;
    double height = scrollView.contentSize().height;
    // Asks for the next page near the end of the list. With a content height of 2000 the lower
    // edge must lie between 1990 and 2030, the list must have been scrolled down, and fewer goods
    // than totalcount must be loaded. isLoadTData keeps the many scroll events in that range from
    // asking again.
    if (!isLoadTData && bottom > height - 10 && bottom < height + 30 && bounds.origin.y > 0
        && static_cast<long long>(yuyuemodel->tablearray.size()) < yuyuemodel->totalcount) {
        isLoadTData = true;
        requestMoreData();
    }
    // The back arrow stays on the page as it scrolls: hidden once the list moved down, and at its top and its end,
    // it left the page no way out a person could see.
    showBackButton(true);
}

void TLYuYueVC::showBackButton(bool shown)
{
    auto button = superBackBtn;
    // Called on each scroll event, so it returns when the button is already in the wanted state
    // instead of starting another animation.
    if (!button || button->isHidden() == !shown)
        return;
    UIView::animateWithDuration(0.5, [button, shown] { button->setHidden(!shown); });
}

void TLYuYueVC::scrollViewDidEndDragging(UIScrollView& scrollView, bool)
{
    // The header learns of the release here; when it triggers a refresh, it calls back into
    // refreshHeaderDidTriggerRefresh.
    refreshHeader->refreshScrollViewDidEndDragging(scrollView);
}
