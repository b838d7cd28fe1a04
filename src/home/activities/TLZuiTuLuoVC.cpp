/*
 * Shows a paged goods list under a banner, with a countdown on rush buys, a buy-now button and a
 * favourite heart on the other goods. A list request fills dataArray, which is copied to the
 * timer; the timer calls back to refresh visible times and to remove goods that have run out, by
 * an index shared between both lists. Section 0 holds the banner, section 1 an optional service
 * row, and section 2 the goods, where row 2i+1 shows dataArray[i]. Buying and favourites run
 * through their own requests, and their answers look the goods up again because the list may have
 * changed meanwhile.
 */
#include "src/home/activities/TLZuiTuLuoVC.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/analytics/tables/TLHomeBCL150106.h"
#include "src/foundation/ReplyList.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/home/activities/TLTimeLabel.h"
#include "src/home/activities/TLzuiTuLuoExplainVC.h"
#include "src/home/activities/TLzuiTuLuoFuWuView.h"
#include "src/home/activities/TLzuiTuLuoImageViewCell.h"
#include "src/home/activities/TLzuiTuLuoPuTongCell.h"
#include "src/hybrid/packages/TLFHybridAppURL.h"
#include "src/network/LatestRequest.h"
#include "src/network/RequestFailure.h"
#include "src/network/SBRequest.h"
#include "src/shell/JumpSupport.h"
#include "src/shell/TLAppGlobals.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLHeartFavoriteView.h"

#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

// These strings are the names under which the properties and the login callback can be reached at
// run time. Renaming the C++ member alone does not change them.
TULO_REGISTER_CLASS(TLZuiTuLuoVC, TULO_PROPERTY(isShowFuWuShuoMing), TULO_PROPERTY(isZuiTuLuo), TULO_PROPERTY(bigTitle),
    TULO_PROPERTY(smallTitle), TULO_PROPERTY(prop27),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss", [](TLZuiTuLuoVC& self, const Values&) {
        self.tldOp_loginSuccessAndWillDismiss();
        return Value();
    }))

namespace {

constexpr const char* zuiTuLuoBecameActive = "applicationDidBecomeActive";

// A missing key or a value of another type becomes an empty array, so callers can use empty() and
// size() without checking the type first.
Json zuiTuLuoList(const Json& reply, const char* key)
{
    auto value = JumpSupport::valueFor(reply, key);
    return value.is_array() ? value : Json::array();
}

// An absent or null value goes out as the empty string.
Json zuiTuLuoParam(const Json& goods, const char* key)
{
    auto value = JumpSupport::valueFor(goods, key);
    return value.is_null() ? Json("") : value;
}

}

TLZuiTuLuoVC::~TLZuiTuLuoVC()
{
    // The run loop, not this page, keeps the timer going, so it is stopped explicitly. The list
    // and buy requests may still be running as well and are cancelled, whichever of the four
    // exist.
    if (timer)
        timer->stop();
    NSNotificationCenter::defaultCenter().removeObserver(this);
    for (auto* request : { &reqZuiTuLuo, &reqToBuy, &reqAddCollection, &reqDeleteCollection }) {
        if (*request)
            (*request)->cancelRequest();
    }
}

std::string TLZuiTuLuoVC::listURL() { return TLFHybridAppURL::getProductionHybridApp() + listPath; }

void TLZuiTuLuoVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto protectedSelf = self<TLZuiTuLuoVC>();
    isFullScreenFat = true;
    isLoadMoreFinished = false;
    dataArray = Json::array();
    // The notification centre keeps the block until the observer is removed, which happens in the
    // destructor. A strong capture would stop the destructor from ever being reached.
    WeakRef<TLZuiTuLuoVC> weakSelf = protectedSelf;
    NSNotificationCenter::defaultCenter().addObserver(
        self<NSObject>(), zuiTuLuoBecameActive, nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->handleNotify();
        });
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    tableView = std::make_shared<UITableView>();
    tableView->initWithFrame(CGRectMake(0, 0, width, height), UITableViewStyle::Plain);
    tableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    tableView->setBackgroundColor(UIColor::whiteColor());
    tableView->showsVerticalScrollIndicator = false;
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(protectedSelf));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(protectedSelf));
    view()->addSubview(tableView);
    rHeaderView = std::make_shared<PullDownRefreshHeaderView>();
    // The header sits just above the content, from -80 to 0, so it comes into view when the table
    // is pulled down.
    rHeaderView->initWithFrame(CGRectMake(0, -80, width, 80));
    rHeaderView->delegate = std::static_pointer_cast<PullDownRefreshHeaderDelegate>(protectedSelf);
    tableView->addSubview(rHeaderView);
    rHeaderView->refreshLastUpdatedDate();
    createUpToTopButtonAddTarget({ protectedSelf, &TLZuiTuLuoVC::backTopButtonPressed }, view());
    notNetView = std::make_shared<TLHomeNotNetView>();
    // The failure panel is a subview of the table placed below the banner row, so the banner stays
    // visible and the panel scrolls with the content.
    notNetView->initWithFrame(CGRectMake(0, TLzuiTuLuoImageViewCell::rowHeight(), width, height - 64 - 49));
    notNetView->delegate = std::static_pointer_cast<TLHomeNotNetViewDelegate>(protectedSelf);
    notNetView->setHidden(true);
    tableView->addSubview(notNetView);
    createBackBtnAddTarget({ protectedSelf, &TLZuiTuLuoVC::btnClickBack });
    // The request goes out after the table, the refresh header and the failure panel exist,
    // because the answer handlers use them without a null check.
    page = 1;
    req_BestTuloActivityGoods_URL();
    // isLoading is set by the request just started, so the bottom row stays blank during the first
    // load instead of claiming that there are no goods.
    tableView->reloadData();
}

void TLZuiTuLuoVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLZuiTuLuoVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// The page's toasts stand on its own window for one second.
void TLZuiTuLuoVC::showToast(const std::string& text)
{
    // A page that is not in a window has none to offer; the toast then goes on the page's own
    // view.
    auto window = view()->window();
    TLBUITools::showToastWithView(window ? std::static_pointer_cast<UIView>(window) : view(), text, 1.0f);
}

// The goods list.
void TLZuiTuLuoVC::req_BestTuloActivityGoods_URL()
{
    isLoading = true;
    isLoadMoreFinished = false;
    if (reqZuiTuLuo)
        reqZuiTuLuo->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    reqZuiTuLuo = request;
    request->setIsNotShowToastView(true);
    request->setReqUrl(listURL());
    request->setReqParams({ { "isReturnDirections", 1 }, { "currentPage", page }, { "pageSize", pageSize } });
    WeakRef<TLZuiTuLuoVC> weakSelf = self<TLZuiTuLuoVC>();
    // The request holds its own handlers, so a strong reference to it in them would form a cycle
    // and keep it alive.
    WeakRef<SBRequest> weakRequest = request;
    auto finish = [weakSelf, weakRequest](bool succeeded) {
        auto strongSelf = weakSelf.lock();
        // Comparing with reqZuiTuLuo drops an answer whose request has been replaced since;
        // otherwise an old page could be added to a newer list.
        auto sent = weakRequest.lock();
        if (!strongSelf || !sent || strongSelf->reqZuiTuLuo != sent)
            return;
        if (succeeded)
            strongSelf->reqSucc_URL_BestTuloActivityGoods(sent->idHandleredResult);
        else
            strongSelf->reqFail_URL_BestTuloActivityGoods(sent->idHandleredResult);
    };
    request->reqSuccess([finish](TLBaseDataRequest&, long long) { finish(true); },
        [finish](TLBaseDataRequest&, long long) { finish(false); }, [](TLBaseDataRequest&) {});
}

void TLZuiTuLuoVC::pageEnded()
{
    // The flag falls before the header is told, so that a header asking
    // refreshHeaderDataSourceIsLoading from this call gets the new state.
    isLoading = false;
    rHeaderView->refreshScrollViewDataSourceDidFinishedLoading(*tableView);
}

// Takes in one page of goods. Page 1 replaces the list and later pages are appended. The whole
// reply is kept in dataDict too, so the banner and the service row follow the newest answer.
void TLZuiTuLuoVC::reqSucc_URL_BestTuloActivityGoods(const Json& reply)
{
    // Also needed as a shared pointer further down, where the page becomes the timer's delegate.
    auto protectedSelf = self<TLZuiTuLuoVC>();
    pageEnded();
    notNetView->setHidden(true);
    dataDict = reply.is_object() ? reply : Json::object();
    if (page == 1)
        dataArray = Json::array();
    auto goods = zuiTuLuoList(reply, "bestTuloGoodsList");
    if (!goods.empty()) {
        for (auto& each : ReplyList::objectsOf(goods))
            dataArray.push_back(each);
        if (!timer) {
            timer = std::make_shared<TLTimer>();
            timer->delegate = std::static_pointer_cast<GroupStateChangedDelegate>(protectedSelf);
        }
        // The timer works on its own copy of the whole list in the same order, so index i means
        // the same goods on both sides. Any change to the order or length of one list has to be
        // made to the other.
        timer->dataArray = dataArray;
        // Does nothing when the timer is already ticking, so it may be called after each page.
        timer->start();
        // Ten goods or more in the reply offer a further page; nine or fewer end the list.
        showIndicator = goods.size() > 9;
        isLoadMoreFinished = true;
        tableView->reloadData();
        ZuiTuLuoBCL();
        return;
    }
    showToast("暂无相关商品");
    // After an empty further page the earlier goods are still listed, so this turns false and the
    // bottom row reads "无更多商品". With no goods at all the bottom row shows its own text whatever
    // this flag says.
    showIndicator = dataArray.empty();
    tableView->reloadData();
}

void TLZuiTuLuoVC::reqFail_URL_BestTuloActivityGoods(const Json& reply)
{
    // Set before the reload below, so that the bottom row goes back from loading to a tap for
    // another try.
    isLoadMoreFinished = true;
    pageEnded();
    // Takes back the step made when the page was asked for: if page 3 fails, `page` returns to 2
    // and the next try asks for 3 again. Page 1 stays 1.
    if (page > 1)
        --page;
    auto failure = RequestFailure::ofAnswer(reply);
    showToast(failure.message());
    // The panel covers the goods area, so it appears just when there are no goods to show. After a
    // failed refresh the old goods stay in place and the toast alone reports it.
    if (dataArray.empty()) {
        notNetView->setHidden(false);
        notNetView->showFailure(failure);
        if (notNetView->fuTishiLable)
            notNetView->fuTishiLable->setText("");
    }
    tableView->reloadData();
}

void TLZuiTuLuoVC::loadMore()
{
    // The row may still offer a tap while a page (or a pull-down's first page) is on its way: asking now would
    // call that page off.
    if (isLoading)
        return;
    page += 1;
    req_BestTuloActivityGoods_URL();
}

void TLZuiTuLuoVC::refreshHeaderDidTriggerRefresh(PullDownRefreshHeaderView&)
{
    // The goods on screen are kept until the answer arrives; reqSucc_URL_BestTuloActivityGoods
    // clears them when it sees page 1.
    page = 1;
    req_BestTuloActivityGoods_URL();
}

std::optional<bool> TLZuiTuLuoVC::refreshHeaderDataSourceIsLoading(PullDownRefreshHeaderView&) { return isLoading; }

std::optional<NSDate> TLZuiTuLuoVC::refreshHeaderDataSourceLastUpdated(PullDownRefreshHeaderView&)
{
    return NSDate::date();
}

void TLZuiTuLuoVC::homeNotNetViewRefresh(TLHomeNotNetView&)
{
    page = 1;
    req_BestTuloActivityGoods_URL();
}

// Buy now.
bool TLZuiTuLuoVC::isRushBuy(const Json& goods) const
{
    auto type = JumpSupport::valueFor(goods, "goodType");
    return (type.is_number() && type.get<double>() == 1) || JsonField::textOrNumber(goods, "goodType") == "1";
}

// Finds the first goods whose values agree under each given key, compared as text. The index holds
// until the list next changes, so code that waited for an answer has to ask again instead of
// keeping an old one.
std::optional<size_t> TLZuiTuLuoVC::indexOfGoods(const Json& goods, std::initializer_list<const char*> keys) const
{
    for (size_t index = 0; index < dataArray.size(); ++index) {
        bool same = true;
        for (auto* key : keys)
            same = same && JsonField::textOrNumber(dataArray[index], key) == JsonField::textOrNumber(goods, key);
        if (same)
            return index;
    }
    return std::nullopt;
}

void TLZuiTuLuoVC::zuiTuLuoQiangGouButtonPressed(TLzuiTuLuoQiangGouCell& cell)
{
    auto path = tableView->indexPathForCell(cell);
    // A cell that is no longer in the table has no path. A held guard means that an earlier buy is
    // still on its way, and this tap is ignored.
    if (!path || buyGuard.isHeld())
        return;
    selectedRow = path->row();
    // Goods rows are odd, so the whole-number division gives the goods: row 5 is index 2.
    auto index = static_cast<size_t>(selectedRow / 2);
    if (index >= dataArray.size())
        return;
    // A copy, so the choice outlasts changes to the list during login or the request. The later
    // steps use it to check whether the goods are still there.
    selectedGoods = dataArray[index];
    if (TLFBaseUserInfo::shared()->isLogined) {
        reqCardSingleAddWithBussinessType(3);
        return;
    }
    // Remembers that login was asked for by a buy, so tldOp_loginSuccessAndWillDismiss can carry
    // on with it.
    isClickQiangGou = true;
    TLFLoginTool::toLoginVCWithCurrentVC(self<NSObject>(), self<NSObject>(), Json(), [] {});
}

void TLZuiTuLuoVC::tldOp_loginSuccessAndWillDismiss()
{
    // Login is also opened from the heart. favoriteTapped clears the flag first, so that a login
    // from there does not start a buy.
    if (isClickQiangGou)
        reqCardSingleAddWithBussinessType(3);
}

void TLZuiTuLuoVC::reqCardSingleAddWithBussinessType(long type)
{
    // Only while the tapped rush buy is still listed: a reload or a run-out countdown may have removed it.
    if (!selectedGoods.is_object() || !indexOfGoods(selectedGoods, { "salePromoItemId" }) || !buyGuard.take())
        return;
    // A request of its own for each buy, so that only this send's end releases the guard.
    reqToBuy = std::make_shared<SBRequest>();
    auto request = reqToBuy;
    request->releaseWhenEnded(buyGuard);
    // Built now and copied into the block, so the request carries the goods chosen at this moment
    // even if selectedGoods changes before it is sent.
    Json params { { "businessType", type }, { "skuID", zuiTuLuoParam(selectedGoods, "skuID") },
        { "goodsNo", zuiTuLuoParam(selectedGoods, "goodsNo") },
        { "salePromoItem", zuiTuLuoParam(selectedGoods, "salePromoItemId") }, { "buyCount", 1 } };
    WeakRef<TLZuiTuLuoVC> weakSelf = self<TLZuiTuLuoVC>();
    // Sending waits for a later turn of the main queue. The block holds the request strongly until
    // then, but the page weakly, and sends nothing if the page has gone.
    DispatchQueue::main()->async([weakSelf, request, params, type] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        request->setNetHUDShowView(strongSelf->view());
        request->setReqUrl(JumpSupport::mobileAPIBase() + cartPath);
        request->setReqParams(params);
        request->reqSuccess(
            [weakSelf, type](TLBaseDataRequest&, long long) {
                if (auto page = weakSelf.lock())
                    page->pushToTQFillOrderPageWithBussinessType(type);
            },
            [](TLBaseDataRequest&, long long) {}, [](TLBaseDataRequest&) {});
    });
}

void TLZuiTuLuoVC::pushToTQFillOrderPageWithBussinessType(long type)
{
    // Checked again because the countdown or a reload may have removed the goods while the cart
    // request ran; the order page then does not open.
    if (!selectedGoods.is_object() || !indexOfGoods(selectedGoods, { "salePromoItemId" }))
        return;
    auto sku = JsonField::textOrNumber(selectedGoods, "skuID");
    // The tracking price is written from the decimal text, not through a float.
    auto price = TLBMoneyCompute::twoPlacesOrUnknown(JsonField::textOrNumber(selectedGoods, "skuPromoPrice"));
    // The product strings start with a semicolon and their fields are parted by semicolons. SKU
    // 123 gives ";123" in one and ";123;1;" followed by the price in the other, where the 1
    // matches the buyCount sent to the cart.
    JumpSupport::openScreen(navigationController(), "TLFTQFillOrderViewController",
        { { "prop27", Value(referrer) }, { "maryTXDDProducts", Value(Json::array({ ";" + sku + ";1;" + price })) },
            { "mary_Products", Value(Json::array({ ";" + sku })) },
            { "businessType", Value(static_cast<long long>(type)) } });
}

// Favourites.
void TLZuiTuLuoVC::showLoginView()
{
    TLFLoginTool::toLoginVCWithCurrentVC(self<NSObject>(), self<NSObject>(), Json(), [] {});
}

void TLZuiTuLuoVC::favoriteTapped(TLzuiTuLuoPuTongCell& cell)
{
    isClickQiangGou = false;
    if (!TLFBaseUserInfo::shared()->isLogined) {
        showLoginView();
        return;
    }
    auto path = tableView->indexPathForCell(cell);
    // A cell without a path gets the list size as its index, so the one range test below turns
    // away both that case and a row past the end.
    auto index = path ? static_cast<size_t>(path->row() / 2) : dataArray.size();
    if (index >= dataArray.size())
        return;
    auto button = cell.collectButton;
    // The heart changes at once, ahead of the answer. finishCollection later reloads the row from
    // the stored favourite, which undoes the change if the request failed.
    button->setSelected(!button->isSelected());
    auto heart = std::make_shared<TLHeartFavoriteView>();
    auto centre = button->center();
    // The button's centre is in the coordinates of contentView, while the heart is added to the
    // cell itself, so the point has to be converted.
    heart->initWithPoint(cell.contentView()->convertPointToView(centre, cell.self<UIView>()));
    cell.addSubview(heart);
    // Read after the switch above: selected now means that this tap adds the favourite, and
    // unselected that it removes it.
    if (button->isSelected()) {
        heart->favorite();
        post_addUserCollection_URLcell(dataArray[index]);
    } else {
        heart->cancelFavorite();
        post_deleteUserCollection_URLcell(dataArray[index]);
    }
}

void TLZuiTuLuoVC::post_addUserCollection_URLcell(const Json& goods)
{
    sendCollection(&TLZuiTuLuoVC::reqAddCollection, &TLZuiTuLuoVC::reqDeleteCollection, addCollectionPath,
        { { "goodsNo", zuiTuLuoParam(goods, "goodsNo") }, { "skuID", zuiTuLuoParam(goods, "skuID") } }, goods, true);
}

void TLZuiTuLuoVC::post_deleteUserCollection_URLcell(const Json& goods)
{
    // Removal takes a list of goods, so the single pair is wrapped in an array; adding sends the
    // same two fields at the top level.
    Json entry { { "goodsNo", zuiTuLuoParam(goods, "goodsNo") }, { "skuID", zuiTuLuoParam(goods, "skuID") } };
    sendCollection(&TLZuiTuLuoVC::reqDeleteCollection, &TLZuiTuLuoVC::reqAddCollection, deleteCollectionPath,
        { { "delCollectionList", Json::array({ entry }) } }, goods, false);
}

// Shared by adding and removing. `slot` and `opposite` name the two request members, so a new tap
// can replace the request of its own kind and that of the other kind as well.
void TLZuiTuLuoVC::sendCollection(Ref<SBRequest> TLZuiTuLuoVC::*slot, Ref<SBRequest> TLZuiTuLuoVC::*opposite,
    const char* path, const Json& params, const Json& goods, bool isAdd)
{
    auto request = std::make_shared<SBRequest>();
    // The heart shows the newest tap: a late answer of the tap before it, of either kind, counts for nothing.
    auto current = keepAsLatestOfOpposites(self<TLZuiTuLuoVC>(), slot, opposite, request);
    request->setIsNotShowToastView(true);
    request->setReqUrl(JumpSupport::mobileAPIBase() + path);
    request->setReqParams(params);
    WeakRef<SBRequest> weakRequest = request;
    // The goods are captured as a copy, because the list entry they came from may move or vanish
    // before the answer arrives.
    auto finish = [current, weakRequest, goods, isAdd](bool succeeded) {
        auto strongSelf = current();
        auto sent = weakRequest.lock();
        if (strongSelf && sent)
            strongSelf->finishCollection(goods, isAdd, succeeded, sent->idHandleredResult);
    };
    request->reqSuccess([finish](TLBaseDataRequest&, long long) { finish(true); },
        [finish](TLBaseDataRequest&, long long) { finish(false); }, [](TLBaseDataRequest&) {});
}

void TLZuiTuLuoVC::finishCollection(const Json& goods, bool isAdd, bool succeeded, const Json& reply)
{
    // Without a value the stored favourite stays as it is; an empty text clears it and an id sets
    // it.
    std::optional<std::string> favoriteId;
    if (succeeded) {
        favoriteId = isAdd ? JsonField::textOrNumber(reply, "favoriteId") : std::string();
    } else {
        auto code = JumpSupport::valueFor(reply, "failCode");
        bool hasCode = isAdd ? JumpSupport::isNonEmptyText(code) : code.is_string();
        if (hasCode) {
            showToast(JsonField::textOrNumber(reply, "failReason"));
            // E003 on adding and E004 on removing still show the reason, but they update the
            // stored favourite just as a success would. Other codes leave it alone, and the reload
            // then turns the heart back.
            if (isAdd && code == "E003")
                favoriteId = JsonField::textOrNumber(reply, "favoriteId");
            else if (!isAdd && code == "E004")
                favoriteId = std::string();
        } else {
            showToast(RequestFailure::ofAnswer(reply).message());
        }
    }
    // The reply names its goods by number and SKU: the list may have changed while the request ran, and goods
    // that have gone meanwhile are left alone.
    auto index = indexOfGoods(goods, { "goodsNo", "skuID" });
    if (!index)
        return;
    if (favoriteId) {
        auto copy = dataArray[*index];
        copy["favoriteId"] = *favoriteId;
        dataArray[*index] = copy;
    }
    // Reloading the row shows the heart from the stored favourite: kept, set or switched back.
    tableView->reloadRowsAtIndexPaths(
        { NSIndexPath(2, static_cast<long>(*index) * 2 + 1) }, UITableViewRowAnimation::None);
}

// Countdown.
void TLZuiTuLuoVC::didupdataTimer()
{
    for (auto& path : tableView->indexPathsForVisibleRows()) {
        // Even rows of section 2 are gaps or the bottom row. Ordinary goods pass this test but
        // fail the cast below.
        if (path.section() != 2 || path.row() % 2 == 0)
            continue;
        auto cell = std::dynamic_pointer_cast<TLzuiTuLuoQiangGouCell>(tableView->cellForRowAtIndexPath(path));
        if (cell)
            cell->timeLabel->setText(timer->getUpdateTimeWithRow(static_cast<int>(path.row() / 2)));
    }
}

// The timer has already removed the goods from its copy when it calls this, so the same index is
// removed here and the lists stay aligned, even when several goods leave in one tick.
void TLZuiTuLuoVC::didGroupStateChangedRowNum(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= dataArray.size())
        return;
    // The list shrinks before the table drops its rows, because the table compares its new row
    // count with the deletions when the updates end. In section 2 each removal takes 2n+1 rows
    // down to 2n-1.
    dataArray.erase(static_cast<size_t>(index));
    tableView->beginUpdates();
    tableView->deleteRowsAtIndexPaths(
        { NSIndexPath(2, index * 2 + 1), NSIndexPath(2, index * 2) }, UITableViewRowAnimation::Fade);
    tableView->endUpdates();
}

void TLZuiTuLuoVC::handleNotify()
{
    // Takes the time spent in the background off the rush buys in one step. Those removed by it
    // come back through didGroupStateChangedRowNum; the visible times change with the next tick.
    if (timer)
        timer->dealWithDataSubFromBackGround(static_cast<long>(gBackgroundSeconds));
}

void TLZuiTuLuoVC::backTopButtonPressed(UIControl&) { tableView->setContentOffset(CGPointMake(0, 0), true); }

void TLZuiTuLuoVC::ZuiTuLuoBCL()
{
    TLHomeBCL150106::bestTuloBCLWithPage(Json(std::to_string(page)), true, Json("主页"));
}

// The table.
bool TLZuiTuLuoVC::showsServiceRow() const
{
    return !dataArray.empty() && !zuiTuLuoList(dataDict, "directionsList").empty() && isShowFuWuShuoMing;
}

std::optional<long> TLZuiTuLuoVC::numberOfSectionsInTableView(UITableView&) { return 3; }

long TLZuiTuLuoVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    if (section == 0)
        return 1;
    if (section == 1)
        return showsServiceRow() ? 1 : 0;
    // Each goods entry has a gap row above it, and one bottom row closes the section. Three goods
    // give seven rows: gaps 0, 2 and 4, goods 1, 3 and 5, and the bottom row 6. An empty list
    // leaves just the bottom row, as row 0.
    return static_cast<long>(dataArray.size()) * 2 + 1;
}

std::optional<CGFloat> TLZuiTuLuoVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 0)
        return TLzuiTuLuoImageViewCell::rowHeight();
    if (indexPath.section() == 1)
        return TLzuiTuLuoFuWuCell::height;
    long row = indexPath.row();
    long goodsCount = static_cast<long>(dataArray.size());
    // This test has to come before the one for even rows, because the bottom row is even as well
    // and would otherwise be sized as a gap.
    if (row == goodsCount * 2)
        return 45.0;
    if (row % 2 == 0) {
        // The same condition as showsServiceRow without its check for goods: a gap row exists only
        // when there are goods.
        bool directions = !zuiTuLuoList(dataDict, "directionsList").empty() && isShowFuWuShuoMing;
        // Without a service row the first gap closes to 0, so the goods follow the banner
        // directly. The other gaps keep their 13 points.
        return row == 0 && !directions ? 0.0 : 13.0;
    }
    return isRushBuy(dataArray[static_cast<size_t>(row / 2)]) ? TLzuiTuLuoQiangGouCell::height
                                                              : TLzuiTuLuoPuTongCell::height;
}

// Fills the banner in one of two ways. With isZuiTuLuo set, a bundled picture stands in when there
// is no address or loading fails. Otherwise the titles are set, and their panel is hidden if there
// is no banner address.
void TLZuiTuLuoVC::fillBanner(TLzuiTuLuoImageViewCell& cell)
{
    auto banner = JumpSupport::nonEmptyText(JumpSupport::valueFor(dataDict, "activityExtendAttr"), "bananerImgUrl");
    if (isZuiTuLuo) {
        cell.backGroundImage->setHidden(true);
        // Missing base info counts as not being an iPad.
        bool isPad = TLBAppInfo::shared()->baseInfo && TLBAppInfo::shared()->baseInfo->isPad;
        auto picture = UIImage::imageNamed(isPad ? "banner_zuituluo@3x" : "banner_zuituluo");
        if (banner) {
            cell.zuiTuLuoImage->setErrorImage(picture);
            cell.zuiTuLuoImage->setImageURL(*banner);
        } else {
            cell.zuiTuLuoImage->setImage(picture);
        }
        return;
    }
    cell.bigTitle->setText(bigTitle);
    cell.smallTitle->setText(smallTitle);
    if (!banner) {
        cell.backGroundImage->setHidden(true);
        return;
    }
    WeakRef<TLzuiTuLuoImageViewCell> weakCell = cell.self<TLzuiTuLuoImageViewCell>();
    // Used for both outcomes, so the panel is uncovered once loading has ended, whether the
    // picture came or not. The cell is held weakly because it may be gone by then.
    auto showPanel = [weakCell] {
        if (auto strongCell = weakCell.lock())
            strongCell->backGroundImage->setHidden(false);
    };
    cell.zuiTuLuoImage->setImageURL(
        *banner, [showPanel](const Ref<UIImage>&) { showPanel(); }, [showPanel](const Error&) { showPanel(); });
}

Ref<UITableViewCell> TLZuiTuLuoVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto protectedSelf = self<TLZuiTuLuoVC>();
    if (indexPath.section() == 0) {
        auto cell = std::dynamic_pointer_cast<TLzuiTuLuoImageViewCell>(
            tableView.dequeueReusableCellWithIdentifier("imageCell"));
        if (!cell) {
            cell = std::make_shared<TLzuiTuLuoImageViewCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "imageCell");
        }
        fillBanner(*cell);
        return cell;
    }
    if (indexPath.section() == 1) {
        auto cell
            = std::dynamic_pointer_cast<TLzuiTuLuoFuWuCell>(tableView.dequeueReusableCellWithIdentifier("fuWuCell"));
        if (!cell) {
            cell = std::make_shared<TLzuiTuLuoFuWuCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "fuWuCell");
        }
        cell->setDataWithArray(zuiTuLuoList(dataDict, "directionsList"));
        return cell;
    }
    long row = indexPath.row();
    long goodsCount = static_cast<long>(dataArray.size());
    // Tested first, because this row is even like the gaps and has no goods behind it.
    if (row == goodsCount * 2) {
        auto cell
            = std::dynamic_pointer_cast<TLLoadMoreCell>(tableView.dequeueReusableCellWithIdentifier("loadMoreCell"));
        if (!cell) {
            cell = std::make_shared<TLLoadMoreCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "loadMoreCell");
            cell->delegate = std::static_pointer_cast<LoadMoreCellDelegate>(protectedSelf);
        }
        // An empty list comes before the indicator test, so showIndicator has no effect here. The
        // row is blank while a request runs and says that there are no goods afterwards.
        if (dataArray.empty()) {
            cell->setCellState(TLLoadMoreCell::stateNone);
            cell->textLabel()->setText(isLoading ? std::string() : std::string("暂无商品数据"));
        } else if (showIndicator) {
            // isLoadMoreFinished is false from the moment a page is asked for, so a row built
            // during that time shows loading instead of offering a tap.
            cell->setCellState(isLoadMoreFinished ? TLLoadMoreCell::stateTapToLoad : TLLoadMoreCell::stateLoading);
        } else {
            cell->setCellState(TLLoadMoreCell::stateNoMore);
            cell->textLabel()->setText("无更多商品");
        }
        return cell;
    }
    if (row % 2 == 0) {
        auto cell = tableView.dequeueReusableCellWithIdentifier("kongbaiCell");
        if (!cell) {
            cell = std::make_shared<UITableViewCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "kongbaiCell");
            cell->selectionStyle = UITableViewCellSelectionStyle::None;
            cell->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
        }
        return cell;
    }
    auto index = static_cast<size_t>(row / 2);
    auto& goods = dataArray[index];
    if (isRushBuy(goods)) {
        auto cell = std::dynamic_pointer_cast<TLzuiTuLuoQiangGouCell>(
            tableView.dequeueReusableCellWithIdentifier("qiangGouCell"));
        if (!cell) {
            cell = std::make_shared<TLzuiTuLuoQiangGouCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "qiangGouCell");
        }
        cell->mDelegate = std::static_pointer_cast<zuiTuLuoQiangGouDelegate>(protectedSelf);
        // Sets the current time while the row is built, so goods scrolled into view need not wait
        // for the next tick.
        if (timer)
            cell->timeLabel->setText(timer->getUpdateTimeWithRow(static_cast<int>(index)));
        cell->setdataWithDict(goods);
        return cell;
    }
    auto cell
        = std::dynamic_pointer_cast<TLzuiTuLuoPuTongCell>(tableView.dequeueReusableCellWithIdentifier("puTongCell"));
    if (!cell) {
        cell = std::make_shared<TLzuiTuLuoPuTongCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "puTongCell");
        WeakRef<TLZuiTuLuoVC> weakSelf = protectedSelf;
        WeakRef<TLzuiTuLuoPuTongCell> weakCell = cell;
        // Set once, when the cell is made, and kept as the cell is reused for other goods. It
        // therefore passes the cell and no index; favoriteTapped asks the table which row the cell
        // has at the time of the tap. Both references are weak because the cell owns this closure
        // and would otherwise keep itself alive.
        cell->favorite = [weakSelf, weakCell] {
            auto strongSelf = weakSelf.lock();
            auto strongCell = weakCell.lock();
            if (strongSelf && strongCell)
                strongSelf->favoriteTapped(*strongCell);
        };
    }
    cell->setdataWithDict(goods);
    return cell;
}

void TLZuiTuLuoVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto protectedSelf = self<TLZuiTuLuoVC>();
    tableView.deselectRowAtIndexPath(indexPath, true);
    if (indexPath.section() == 0) {
        auto direction
            = JumpSupport::nonEmptyText(JumpSupport::valueFor(dataDict, "activityExtendAttr"), "bannerDirection");
        // Without a text to explain, a tap on the banner does nothing.
        if (!direction)
            return;
        auto explanation = std::make_shared<TLzuiTuLuoExplainVC>();
        explanation->textString = *direction;
        explanation->titleString = "最途洛 最劲爆";
        if (auto navigation = navigationController())
            navigation->pushViewController(explanation, true);
        return;
    }
    // Gaps and the bottom row are even, so this leaves the goods rows alone to go on.
    if (indexPath.section() != 2 || indexPath.row() % 2 == 0)
        return;
    auto index = static_cast<size_t>(indexPath.row() / 2);
    if (index >= dataArray.size())
        return;
    auto goods = dataArray[index];
    // The position is reported counting from one: index 2 goes out as "3".
    TLHomeBCL150106::bestTuloActionBCLWithPage(Json("p" + std::to_string(page)), Json(std::to_string(index + 1)));
    // A rush buy is opened by its promotion item, other goods by goods number and SKU. The screens
    // are named by text, as are the properties handed to them.
    if (isRushBuy(goods)) {
        JumpSupport::openScreen(navigationController(), "TLFQGDetailVC",
            { { "strRushBuyId", Value(JsonField::textOrNumber(goods, "salePromoItemId")) },
                { "prop27", Value(referrer) } });
    } else {
        JumpSupport::openScreen(navigationController(), "TLFPTGoodsDetailController",
            { { "goodsNo", Value(JsonField::textOrNumber(goods, "goodsNo")) },
                { "skuId", Value(JsonField::textOrNumber(goods, "skuID")) }, { "prop27", Value(referrer) },
                { "prop16", Value("最途洛") } });
    }
}

void TLZuiTuLuoVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    rHeaderView->refreshScrollViewDidScroll(scrollView);
    if (superUpToTopBtn)
        superUpToTopBtn->setHidden(scrollView.contentOffset().y < 1.5 * scrollView.frame().size.height);
}

void TLZuiTuLuoVC::scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate)
{
    rHeaderView->refreshScrollViewDidEndDragging(scrollView);
    // A drag that stops dead is not followed by a deceleration callback, so the check for the end
    // of the list is made here. Otherwise it waits until the table has come to rest.
    if (!willDecelerate)
        scrollViewDidEndDecelerating(scrollView);
}

void TLZuiTuLuoVC::scrollViewDidEndDecelerating(UIScrollView& scrollView)
{
    // Content 2000 high in a frame of 600 reaches its end at an offset of 1400. Content shorter
    // than the frame is at its end from the start.
    bool atEnd = scrollView.contentSize().height <= scrollView.contentOffset().y + scrollView.frame().size.height;
    // The three flags keep a further page from being asked for while one is loading, before the
    // last one has been settled, or after the list has ended.
    if (atEnd && !isLoading && isLoadMoreFinished && showIndicator) {
        page += 1;
        req_BestTuloActivityGoods_URL();
        isLoadMoreFinished = false;
    }
}
