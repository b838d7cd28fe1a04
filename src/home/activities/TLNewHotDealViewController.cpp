/*
 * Shows a paged list of goods in two layouts, two small tiles or one big card to a row, and opens
 * the goods page on a tap. Each load sets pageIndex and isLoading, goes out through send and comes
 * back through take, which updates dataArray and showIndicator and then reloads the table. The row
 * count, the row heights and the cells are all worked out from these four and isSmallMode, so they
 * must be up to date before a reload. The next page is fetched when the loading row after the last
 * goods is about to appear.
 */
#include "src/home/activities/TLNewHotDealViewController.h"

#include "src/foundation/ReplyList.h"
#include "src/foundation/TLComUtil.h"
#include "src/network/Reachability.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIActivityIndicatorView.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLNewHotDealViewController, TULO_PROPERTY(prop27))

namespace {

constexpr const char* hotDealsBecameActive = "applicationDidBecomeActive";
// viewWithTag searches the whole subtree, so these must differ from the tags used inside the tiles
// (100 to 108) and cards (200 to 209), and from 0, the default tag.
constexpr long smallLeftTag = -1;
constexpr long smallRightTag = -2;
constexpr long bigCardTag = -3;

}

// The pending request is cancelled because its reply would have no page left to go to.
TLNewHotDealViewController::~TLNewHotDealViewController()
{
    NSNotificationCenter::defaultCenter().removeObserver(this);
    if (reqNewHotPromotions)
        reqNewHotPromotions->cancelRequest();
}

void TLNewHotDealViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto protectedSelf = self<TLNewHotDealViewController>();
    isSmallMode = true;
    createNavBarViewWithTitle(std::string("热门促销"));
    createBackBtnAddTarget({ protectedSelf, &TLNewHotDealViewController::btnClickBack });
    // The first image matches isSmallMode being true; rightBtnClick picks the same one when it
    // returns to small tiles.
    createNavRightBtnWithItem(
        UIImage::imageNamed("nav_btn_datu"), { protectedSelf, &TLNewHotDealViewController::rightBtnClick });
    auto reachability = Reachability::reachabilityForInternetConnection();
    // A missing reachability object counts as being online, so the request is tried. Offline
    // nothing is sent and no table is made, which is why updateTable checks for one.
    if (!reachability || reachability->currentReachabilityStatus() != TLNetworkStatus::NotReachable)
        requestData();
    else
        showWarningViewWithImg(
            UIImage::imageNamed("icon_wuwangluo"), std::nullopt, std::string("网络被拐跑啦！"), {}, nullptr);
    // The notification centre keeps the block; a strong reference in it could keep the page alive,
    // and the destructor that removes the observer would not run.
    WeakRef<TLNewHotDealViewController> weakSelf = protectedSelf;
    NSNotificationCenter::defaultCenter().addObserver(
        protectedSelf, hotDealsBecameActive, nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->handleNotify();
        });
}

void TLNewHotDealViewController::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false, true);
}

void TLNewHotDealViewController::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLNewHotDealViewController::requestData()
{
    isLoading = true;
    pageIndex = 1;
    send(Load::First);
}

// Used to renew goods already on screen: they stay visible until a non-empty first page replaces
// them in take.
void TLNewHotDealViewController::updateData()
{
    isLoading = true;
    pageIndex = 1;
    send(Load::Refresh);
}

// Raises the page number before sending; take lowers it again if the load fails. The table is not
// reloaded here, so the loading row stays on screen meanwhile.
void TLNewHotDealViewController::requestMoreData()
{
    isLoading = true;
    pageIndex += 1;
    send(Load::More);
}

// Every load replaces the one in flight, whose blocks are then never called.
void TLNewHotDealViewController::send(Load load)
{
    if (reqNewHotPromotions)
        reqNewHotPromotions->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    reqNewHotPromotions = request;
    // Further pages get no overlay on the view, since the loading row already has a spinner.
    if (load != Load::More)
        request->setNetHUDShowView(view());
    request->setReqParams(Json { { "currentPage", pageIndex }, { "pageSize", pageSize } });
    request->setReqUrl(TLComUtilReqURL::getDefaultUrl() + listPath);
    WeakRef<TLNewHotDealViewController> weakSelf = self<TLNewHotDealViewController>();
    // The request holds the blocks, so a strong reference to it inside them would form a cycle and
    // neither would be released.
    WeakRef<SBRequest> weakRequest = request;
    auto finish = [weakSelf, weakRequest, load](bool succeeded) {
        auto strongSelf = weakSelf.lock();
        auto sent = weakRequest.lock();
        // A reply counts only if its request is still the current one; a late reply from a
        // replaced load must not change the page number or the goods.
        if (strongSelf && sent && strongSelf->reqNewHotPromotions == sent)
            strongSelf->take(load, succeeded ? sent->idHandleredResult : Json(), succeeded);
    };
    request->reqSuccess([finish](TLBaseDataRequest&, long long) { finish(true); },
        [finish](TLBaseDataRequest&, long long) { finish(false); }, [](TLBaseDataRequest&) {});
}

// The one place where a load ends. A failed load arrives with a null reply, so hasEntries is false
// and the goods shown are kept.
void TLNewHotDealViewController::take(Load load, const Json& reply, bool succeeded)
{
    auto list = JumpSupport::valueFor(reply, "goodsList");
    bool hasEntries = succeeded && reply.is_object() && list.is_array() && !list.empty();
    if (load == Load::More) {
        if (hasEntries) {
            // A full page means there may be another. Were pageSize 20, 40 goods would give two
            // full pages, then an empty third that ends the list in the branch below. The length
            // tested is that of the reply's own list, before objectsOf goes through it.
            showIndicator = list.size() == pageSize;
            for (auto& entry : ReplyList::objectsOf(list))
                dataArray.push_back(entry);
        } else if (succeeded) {
            showIndicator = false;
        } else {
            // The same page is asked for again when the loading row next shows.
            pageIndex -= 1;
        }
    } else if (hasEntries) {
        dataArray = list;
        showIndicator = list.size() == pageSize;
    }
    // Must come before the reload below: the row count and the spinner both read it, and the
    // loading row would be left out while it is true.
    isLoading = false;
    // Only a first load may have to create the table; the others just reload it if it is there.
    if (load == Load::First)
        drawTableView();
    else
        updateTable();
    if (succeeded)
        return;
    // A first page that did not come leaves nothing to show: the failure's view asks for it again. A refresh that
    // failed keeps the goods shown and says so.
    if (load == Load::First)
        showLoadDataFailedOnSelfAndReload(reloadWhileAlive(self<TLNewHotDealViewController>(),
            &TLNewHotDealViewController::requestData));
    else if (load == Load::Refresh)
        showReportedFailureToast();
}

// Runs again when a first load is repeated, so the table is created only once and otherwise just
// reloaded.
void TLNewHotDealViewController::drawTableView()
{
    if (!tView) {
        tView = std::make_shared<UITableView>();
        tView->initWithFrame(
            CGRectMake(0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64), UITableViewStyle::Plain);
        tView->separatorStyle = UITableViewCellSeparatorStyle::None;
        tView->setBackgroundColor(UIColor::clearColor());
        tView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLNewHotDealViewController>()));
        tView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLNewHotDealViewController>()));
        view()->addSubview(tView);
    }
    tView->reloadData();
}

void TLNewHotDealViewController::updateTable()
{
    if (tView)
        tView->reloadData();
}

// Refreshes only when this page is the one in front, a new day has begun and goods are shown. An
// empty page is left alone.
void TLNewHotDealViewController::handleNotify()
{
    if (!isFirstResponderController())
        return;
    if (TLComUtil::isNewDay() && !dataArray.empty())
        updateData();
}

void TLNewHotDealViewController::rightBtnClick(UIControl&)
{
    // With no goods there is nothing to lay out differently, so neither the mode nor the button's
    // image changes.
    if (dataArray.empty())
        return;
    isSmallMode = !isSmallMode;
    if (auto button = superNavBarView ? superNavBarView->btnRight() : nullptr)
        button->setNorImg(UIImage::imageNamed(isSmallMode ? "nav_btn_datu" : "nav_btn_list"));
    // The row count, heights and cell kinds all depend on the mode, so the whole table has to be
    // reloaded.
    updateTable();
}

long TLNewHotDealViewController::itemRows() const
{
    auto count = static_cast<long>(dataArray.size());
    // Rounds up so that an odd last item gets its own row: 5 goods give 3 rows, 4 give 2.
    return isSmallMode ? (count + 1) / 2 : count;
}

// An empty list still has one row, for the message. Otherwise the loading row is added only while
// more may come and no load is running: 5 goods in small mode give 3 rows, or 4 with it.
long TLNewHotDealViewController::tableViewNumberOfRowsInSection(UITableView&, long)
{
    if (dataArray.empty())
        return 1;
    return itemRows() + (showIndicator && !isLoading ? 1 : 0);
}

std::optional<CGFloat> TLNewHotDealViewController::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    // The same tests in the same order as in the cell method below, so a row's height and its cell
    // always agree. Rows from itemRows() on are the loading row.
    if (dataArray.empty() || indexPath.row() >= itemRows())
        return 45.0;
    if (isSmallMode)
        return 226.0;
    // Each height is the card's plus 9 points, 4.5 above and 4.5 below: 296 becomes 305, 278
    // becomes 287, and the small tile's 217 becomes 226.
    return TLNewHotDealItemBigView::isTall(dataArray[static_cast<size_t>(indexPath.row())]) ? 305.0 : 287.0;
}

Ref<UITableViewCell> TLNewHotDealViewController::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    if (dataArray.empty())
        return textRow(table, false);
    if (indexPath.row() >= itemRows())
        return textRow(table, true);
    return isSmallMode ? smallRow(table, indexPath.row()) : bigRow(table, indexPath.row());
}

Ref<UITableViewCell> TLNewHotDealViewController::textRow(UITableView& table, bool loading)
{
    // Separate identifiers keep the spinner out of the message row, as only cells made for loading
    // contain one.
    auto identifier = loading ? "loading" : "cell";
    auto cell = table.dequeueReusableCellWithIdentifier(identifier);
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->setBackgroundColor(UIColor::clearColor());
        auto label = cell->textLabel();
        label->setTextAlignment(NSTextAlignment::Center);
        label->setFont(UIFont::systemFontOfSize(15));
        label->setTextColor(ControlStyle::rgbColor(153, 153, 153));
        if (loading) {
            auto spinner = std::make_shared<UIActivityIndicatorView>();
            spinner->initWithActivityIndicatorStyle(UIActivityIndicatorViewStyle::Gray);
            auto frame = spinner->frame();
            frame.origin = CGPointMake(100, 13);
            spinner->setFrame(frame);
            spinner->tag = spinnerTag;
            cell->contentView()->addSubview(spinner);
        }
    }
    cell->textLabel()->setText(loading ? "加载中" : "暂无商品信息");
    if (auto spinner
        = std::dynamic_pointer_cast<UIActivityIndicatorView>(cell->contentView()->viewWithTag(spinnerTag))) {
        // Set each time, because a reused spinner keeps its last state. The cell is made before
        // tableViewWillDisplayCell starts the load, so isLoading is still false here and the
        // spinner turns while the page is fetched.
        if (showIndicator && !isLoading)
            spinner->startAnimating();
        else
            spinner->stopAnimating();
    }
    return cell;
}

Ref<UITableViewCell> TLNewHotDealViewController::smallRow(UITableView& table, long row)
{
    auto cell = table.dequeueReusableCellWithIdentifier("smallCell");
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "smallCell");
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->setBackgroundColor(UIColor::clearColor());
    }
    auto content = cell->contentView();
    auto delegate = std::static_pointer_cast<TLHotDealGoodsGridItemViewDelegate>(self<TLNewHotDealViewController>());
    // Fills one half of the row. A reused cell may already hold a tile: it gets the new entry, or
    // is removed if there is none. With 5 goods, row 2 asks for items 4 and 5; item 5 does not
    // exist, so the right tile goes.
    auto place = [&](size_t index, long tag, double x) {
        auto tile = std::dynamic_pointer_cast<TLNewHotDealItemView>(content->viewWithTag(tag));
        if (index >= dataArray.size()) {
            if (tile)
                tile->removeFromSuperview();
            return;
        }
        if (tile) {
            tile->dataDict = dataArray[index];
            // Setting dataDict alone changes nothing on screen. A new tile needs no such call,
            // since building it ends in updateView.
            tile->updateView();
            return;
        }
        tile = std::make_shared<TLNewHotDealItemView>();
        tile->initWithFrameProductInfo(CGRectMake(x, 4.5, 146, 217), dataArray[index]);
        tile->tag = tag;
        tile->delegate = delegate;
        content->addSubview(tile);
    };
    auto first = static_cast<size_t>(row) * 2;
    place(first, smallLeftTag, 10);
    // Leaves the right tile, 146 wide, the same 10-point margin as the left one: at a screen width
    // of 320 it runs from 164 to 310.
    place(first + 1, smallRightTag, ControlStyle::screenWidth() - 156);
    return cell;
}

Ref<UITableViewCell> TLNewHotDealViewController::bigRow(UITableView& table, long row)
{
    auto cell = table.dequeueReusableCellWithIdentifier("bigCell");
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "bigCell");
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->setBackgroundColor(UIColor::clearColor());
    }
    auto& entry = dataArray[static_cast<size_t>(row)];
    auto frame
        = CGRectMake(9, 4.5, ControlStyle::screenWidth() - 18, TLNewHotDealItemBigView::isTall(entry) ? 296 : 278);
    auto card = std::dynamic_pointer_cast<TLNewHotDealItemBigView>(cell->contentView()->viewWithTag(bigCardTag));
    if (card) {
        // A reused card may come from an entry of the other height, so its frame is set again
        // along with the data. updateView sizes only the background inside it.
        card->setFrame(frame);
        card->dataDict = entry;
        card->updateView();
    } else {
        card = std::make_shared<TLNewHotDealItemBigView>();
        card->initWithFrameProductInfo(frame, entry);
        card->tag = bigCardTag;
        card->delegate = std::static_pointer_cast<TLNewHotDealItemBigViewDelegate>(self<TLNewHotDealViewController>());
        cell->contentView()->addSubview(card);
    }
    return cell;
}

void TLNewHotDealViewController::tableViewWillDisplayCell(UITableView&, UITableViewCell&, const NSIndexPath& indexPath)
{
    // Fires only for the loading row. Once requestMoreData has set isLoading, showing the row
    // again cannot send a second request for the same page.
    if (!dataArray.empty() && indexPath.row() == itemRows() && showIndicator && !isLoading)
        requestMoreData();
}

void TLNewHotDealViewController::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    // Taps on goods arrive through the tiles' and cards' delegates; here the row is only freed
    // from its selected state.
    tableView.deselectRowAtIndexPath(indexPath, true);
}

void TLNewHotDealViewController::openGoods(const Json& entry)
{
    GoodsPage::open(navigationController(),
        { .goodsNo = JsonField::textOrNumber(entry, "goodsNo"),
            .skuId = JsonField::textOrNumber(entry, "skuID"),
            .prop27 = "热门促销" });
}

// The entry is taken from the tile itself, so it is the one shown at the moment of the tap, even
// after the cell has been reused.
void TLNewHotDealViewController::itemChooseForView(TLNewHotDealItemView& item) { openGoods(item.dataDict); }

void TLNewHotDealViewController::itemChooseForBigView0(TLNewHotDealItemBigView& item) { openGoods(item.dataDict); }
