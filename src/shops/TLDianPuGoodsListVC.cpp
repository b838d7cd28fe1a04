/*
 * Shows a shop's goods page by page under a sort bar, with a switch between rows and a grid and a
 * category panel that the content slides away from. The sort bar, the category panel and scrolling
 * past the end change the stored query or page and go through loadDataWithSortBy; the outcome
 * arrives in requestFinish or requestError, which clear isLoading and refresh the table.
 * goodsArray has two shapes, single goods for rows and arrays of one or two for the grid, and the
 * selected state of listBtn and gridBtn tells which it holds, so array and buttons must change
 * together. initWithMerchantId has to run before viewDidLoad, which builds the views and requests
 * the first page from the stored values.
 */
#include "src/shops/TLDianPuGoodsListVC.h"

#include "src/analytics/tables/TLDianPuBCL.h"
#include "src/catalog/goodslist/TLGoodListCell.h"
#include "src/network/SBRequest.h"
#include "src/network/ServiceHosts.h"
#include "src/product/TLFPTGoodsDetailController.h"
#include "src/shops/ShopValues.h"
#include "src/shops/TLNotResultView.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLDianPuGoodsListVC, TULO_PROPERTY(NavTitle), TULO_PROPERTY(bclTypeName), TULO_PROPERTY(shopName),
    TULO_PROPERTY(categoryArray),
    TULO_METHOD("initWithMerchantId:categoryId:sort:keyWord:promoType:",
        [](TLDianPuGoodsListVC& self, const Values& arguments) {
            // Arguments are taken by position, so these indexes must keep the order of the parts
            // in the registered method name.
            self.initWithMerchantId(ShopValues::textArgument(arguments, 0), ShopValues::textArgument(arguments, 1),
                saturatingCast<std::int32_t>(ShopValues::integerArgument(arguments, 2)),
                ShopValues::textArgument(arguments, 3), ShopValues::integerArgument(arguments, 4));
            return Value(self.self<TLDianPuGoodsListVC>());
        }))

namespace {

// With one identifier for both layouts, a dequeued cell could be of the other class; the cast in
// tableViewCellForRowAtIndexPath would then give null and the reuse would be lost.
constexpr const char* listIdentifier = "DianPuListCell";
constexpr const char* gridIdentifier = "DianPuListCell2";
constexpr double panelSlideSeconds = 0.25;
constexpr double switchBarHeight = 40; // Points.

// Gives the sort's label for the search report. Codes 1 and 2 share one label, and 3 falls to the
// default together with unknown codes.
std::string sortName(std::int32_t sort)
{
    switch (sort) {
    case 5:
        return "新品";
    case 1:
    case 2:
        return "价格";
    case 4:
        return "评价";
    default:
        return "销量";
    }
}

}

TLDianPuGoodsListVC::~TLDianPuGoodsListVC()
{
    if (reqKeywordSearch)
        reqKeywordSearch->cancelRequest();
}

// Stores the query and sends nothing. categoryId and keyWord are optionals that hold a value from
// here on, even an empty one, so the request then carries both keys.
void TLDianPuGoodsListVC::initWithMerchantId(const std::string& merchant, const std::string& category,
    std::int32_t sortCode, const std::string& word, std::int64_t promotion)
{
    merchantId = merchant;
    categoryId = category;
    sort = sortCode;
    keyWord = word;
    promoType = promotion;
    curPage = 1;
}

void TLDianPuGoodsListVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initNecessaryViews();
    // The views must exist by now, because the reply updates the table and the no-result view.
    loadDataWithSortBy(sort, false, curPage, pageSize);
}

void TLDianPuGoodsListVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLDianPuGoodsListVC::initNecessaryViews()
{
    goodsArray = Json::array();
    double width = ShopValues::screenWidth();
    double height = ShopValues::screenHeight();
    view()->setBackgroundColor(UIColor::whiteColor());
    categoryView = std::make_shared<UIView>();
    categoryView->initWithFrame(view()->bounds());
    categoryView->setBackgroundColor(UIColor::whiteColor());
    // Covered by the content while the panel is closed; shown only while it is uncovered.
    categoryView->setHidden(true);
    view()->addSubview(categoryView);
    contentView = std::make_shared<UIView>();
    contentView->initWithFrame(view()->bounds());
    contentView->setBackgroundColor(UIColor::whiteColor());
    view()->addSubview(contentView);

    createNavBarViewWithTitle(NavTitle);
    // The closures are kept by controls inside this controller's own views; a strong reference in
    // them would form a cycle and the controller would never be freed.
    WeakRef<TLDianPuGoodsListVC> weakSelf = self<TLDianPuGoodsListVC>();
    createNavLeftBtnWithItem(std::string(), TLBControlAction([weakSelf](UIControl& sender) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->btnClickBack(sender);
    }));
    createNavRightBtnWithItem(std::string("分类"), TLBControlAction([weakSelf](UIControl& sender) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->showSort(sender);
    }));
    // The panel lies behind the content, which slides away from it; the bar stays on top.
    contentView->addSubview(superNavBarView);

    clView = std::make_shared<TLDPCategoryListView>();
    // The panel sits at the right edge with the same width by which open() moves the content to
    // the left, so the slide uncovers exactly the panel.
    clView->initWithFrame(
        CGRectMake(width - TLDPCategoryListView::panelWidth, 0, TLDPCategoryListView::panelWidth, height));
    clView->delegate = std::static_pointer_cast<TLDPCategoryListViewDelegate>(self<TLDianPuGoodsListVC>());
    clView->setCategoryArray(categoryArray);
    categoryView->addSubview(clView);

    sortView = std::make_shared<TLDianPuSortView>();
    // The sort bar covers 64 to 108 and the table takes the rest from there: on a screen 568
    // points high the table gets 460.
    sortView->initWithFrame(CGRectMake(0, 64, width, 44), sort);
    sortView->delegate = std::static_pointer_cast<TLDianPuSortViewDelegate>(self<TLDianPuGoodsListVC>());
    contentView->addSubview(sortView);

    tableView = std::make_shared<UITableView>();
    tableView->initWithFrame(CGRectMake(0, 108, width, height - 108), UITableViewStyle::Plain);
    tableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLDianPuGoodsListVC>()));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLDianPuGoodsListVC>()));
    tableView->setContentInset(UIEdgeInsets {});
    contentView->addSubview(tableView);

    auto switchBar = std::make_shared<UIView>();
    // Placed above the table's first row, at -40 to 0, so it stays out of sight until
    // scrollViewDidScroll sets a top inset of the same height.
    switchBar->initWithFrame(CGRectMake(0, -switchBarHeight, width, switchBarHeight));
    switchBar->setBackgroundColor(UIColor::clearColor());
    // The tag is what changeListModelClick reads: 1 means the grid, anything else the list.
    auto makeSwitch = [&](long tag, double x, const char* image) {
        auto button = TLBButton::getWithFrame(CGRectMake(x, 0, 41, 41),
            TLBControlAction {
                std::static_pointer_cast<NSObject>(self<TLDianPuGoodsListVC>()), [weakSelf](UIControl& sender) {
                    if (auto strongSelf = weakSelf.lock())
                        strongSelf->changeListModelClick(sender);
                } });
        button->tag = tag;
        button->setImageEdgeInsets(UIEdgeInsets { 8, 8, 8, 8 });
        button->exclusiveTouch = true;
        button->setImage(UIImage::imageNamed(image), UIControlState::Normal);
        button->setImage(UIImage::imageNamed(std::string(image) + "_hov"), UIControlState::Selected);
        switchBar->addSubview(button);
        return button;
    };
    // Positions scale from a width of 320: there the buttons start at 97 and 181, on a width of
    // 375 at about 113.7 and 212.1.
    listBtn = makeSwitch(0, width * 97 / 320, "tubiao1");
    gridBtn = makeSwitch(1, width * 181 / 320, "tubiao2");
    // One button has to be selected before the first reply, since requestFinish shapes the goods
    // by it.
    listBtn->setSelected(true);
    tableView->addSubview(switchBar);

    maskControl = std::make_shared<UIControl>();
    maskControl->initWithFrame(contentView->bounds());
    maskControl->setBackgroundColor(UIColor::clearColor());
    maskControl->addTarget(self<TLDianPuGoodsListVC>(), &TLDianPuGoodsListVC::showSort, UIControlEvents::TouchUpInside);
    // While the panel is closed the mask lets touches through to the table beneath it; open()
    // turns it on so that a tap on the moved content closes the panel.
    maskControl->userInteractionEnabled = false;
    contentView->addSubview(maskControl);

    notResultView = std::make_shared<TLNotResultView>();
    notResultView->initWithFrame(CGRectMake(0, 109, width, height - 109));
    notResultView->setHidden(true);
    contentView->addSubview(notResultView);

    superHUD = MBProgressHUD::showHUDAddedTo(contentView, true);
}

// The argument order changes on the way: the sort comes first here, the page first in the request
// method.
void TLDianPuGoodsListVC::loadDataWithSortBy(std::int32_t sortBy, bool isAddMore, std::int32_t page, std::int32_t size)
{
    req_KeywordSearch_URL(page, size, sortBy, isAddMore);
}

void TLDianPuGoodsListVC::req_KeywordSearch_URL(
    std::int64_t page, std::int64_t size, std::int64_t sortBy, bool isAddMore)
{
    // At most one request is current. A new sort or category thus also replaces a further page
    // that is still loading.
    if (reqKeywordSearch) {
        reqKeywordSearch->cancelRequest();
        reqKeywordSearch.reset();
    }
    auto request = std::make_shared<SBRequest>();
    // Only a fresh query gives the request a view for its progress display; further pages load
    // without it.
    if (!isAddMore)
        request->setNetHUDShowView(view());
    // The second page of a category without a promotion sends currentPage 2, pageSize 10, the
    // shop, the sort and catId; a promoType of 0 is left out.
    Json params { { "currentPage", page }, { "pageSize", size }, { "merchantId", merchantId }, { "sortBy", sortBy } };
    if (categoryId)
        params["catId"] = *categoryId;
    if (keyWord)
        params["keyWord"] = *keyWord;
    if (promoType != 0)
        params["promoType"] = promoType;
    request->setReqParams(params);
    request->setReqUrl(
        ServiceHosts::setting("TLComUtil.host.search.production") + "/p/wapSearch?from=searchEngineService");
    // Stored before the callbacks are attached, because they accept a reply only if its request is
    // the one held here.
    reqKeywordSearch = request;
    // This controller owns the request and the request holds the callbacks, so both are captured
    // weakly to avoid a cycle.
    WeakRef<TLDianPuGoodsListVC> weakSelf = self<TLDianPuGoodsListVC>();
    WeakRef<SBRequest> weakRequest = request;
    // A reply of a request that a newer one replaced is dropped.
    auto isCurrent = [weakSelf, weakRequest]() -> Ref<TLDianPuGoodsListVC> {
        auto strongSelf = weakSelf.lock();
        auto sent = weakRequest.lock();
        return strongSelf && sent && strongSelf->reqKeywordSearch == sent ? strongSelf : nullptr;
    };
    request->reqSuccess(
        [isCurrent, isAddMore](TLBaseDataRequest& finished, long long) {
            if (auto strongSelf = isCurrent())
                strongSelf->requestFinish(finished.idHandleredResult, isAddMore);
        },
        [isCurrent, isAddMore](TLBaseDataRequest&, long long) {
            auto strongSelf = isCurrent();
            if (!strongSelf)
                return;
            // The failed page is asked for again by the next scroll past the end.
            if (isAddMore && strongSelf->curPage > 1)
                strongSelf->curPage -= 1;
            // Also clears isLoading, without which the scroll check would not ask again. If page 3
            // fails, curPage is back at 2 here and the next scroll requests 3 once more.
            strongSelf->requestError();
        },
        [](TLBaseDataRequest&) {});
}

// Takes a reply into goodsArray: a fresh query replaces the goods, a further page is appended.
void TLDianPuGoodsListVC::requestFinish(const Json& reply, bool isAddMore)
{
    auto goods = reply.is_object() ? ShopValues::array(reply, "goodsList") : Json::array();
    if (isAddMore && goods.empty()) {
        // A further page with nothing readable ends the list: the goods already shown stay, and paging stops here
        // rather than asking for the same page again on every scroll.
        totalPage = curPage;
        // Serves as the common ending here: it clears isLoading, and as long as goods are shown
        // the no-result view stays hidden.
        requestError();
        return;
    }
    if (!reply.is_object()) {
        tableView->reloadData();
        notResultView->setHidden(false);
        goodsArray = Json::array();
        isLoading = false;
        if (superHUD)
            superHUD->hide(true);
        return;
    }
    notResultView->setHidden(true);
    // Limits the paging in scrollViewDidScroll: with a total of 3, pages 2 and 3 are requested and
    // then no more.
    totalPage = JsonField::intValue(reply.value("pageBar", Json::object()), "totalPage");
    isLoading = false;
    if (superHUD)
        superHUD->hide(true);
    if (!goods.empty()) {
        // New goods must take the shape already in goodsArray. Pairs are formed within one page,
        // so a full page of 10 adds 5 complete rows; an odd page size would leave a half-filled
        // row between pages.
        Json rows = isListLayout() ? goods : getGridArray(goods);
        if (!isAddMore)
            goodsArray = rows;
        else
            goodsArray.insert(goodsArray.end(), rows.begin(), rows.end());
    } else {
        // Only a fresh query gets here, as an empty further page has returned above.
        notResultView->setHidden(false);
        goodsArray = Json::array();
    }
    // Has to follow the update of goodsArray, from which the search report tells whether there was
    // a result.
    track();
    tableView->reloadData();
}

// Reports the page just received, as a category view when there is no keyword and as a search
// otherwise. Choosing a category empties keyWord, so its pages count as category views.
void TLDianPuGoodsListVC::track()
{
    Json page = std::to_string(curPage);
    if (keyWord.value_or("").empty()) {
        TLDianPuBCL::shopGoodsCategoryListBCLWithShopName(shopName, merchantId, bclTypeName, page, prop27);
        return;
    }
    TLDianPuBCL::shopGoodsSearchListBCLWithKeyword(
        *keyWord, goodsArray.empty() ? "无结果" : "有结果", page, prop27, sortName(sort));
}

// Leaves goodsArray alone: goods from an earlier reply stay visible after a failure, and the
// no-result view appears only when there are none.
void TLDianPuGoodsListVC::requestError()
{
    isLoading = false;
    if (superHUD)
        superHUD->hide(true);
    tableView->reloadData();
    notResultView->setHidden(!goodsArray.empty());
}

// Pairs goods for the grid: [a, b, c] becomes [[a, b], [c]]. The input must be flat, since rows
// that are already paired would be nested once more.
Json TLDianPuGoodsListVC::getGridArray(const Json& goods)
{
    Json rows = Json::array();
    if (!goods.is_array())
        return rows;
    for (size_t index = 0; index < goods.size(); index += 2) {
        Json row = Json::array({ goods[index] });
        if (index + 1 < goods.size())
            row.push_back(goods[index + 1]);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Undoes getGridArray: [[a, b], [c]] becomes [a, b, c]. Elements that are not arrays are dropped,
// so a list that is already flat would come out empty.
Json TLDianPuGoodsListVC::getListArray(const Json& rows)
{
    Json goods = Json::array();
    if (!rows.is_array())
        return goods;
    for (const auto& row : rows) {
        if (row.is_array())
            goods.insert(goods.end(), row.begin(), row.end());
    }
    return goods;
}

// Before the buttons exist the layout counts as the list.
bool TLDianPuGoodsListVC::isListLayout() const { return !listBtn || listBtn->isSelected(); }

void TLDianPuGoodsListVC::changeListModelClick(UIControl& sender)
{
    auto table = tableView;
    // Taking the inset back to 0 removes the room for the switch bar, even when the tapped layout
    // is already the current one.
    UIView::animateWithDuration(panelSlideSeconds, [table] { table->setContentInset(UIEdgeInsets {}); });
    if (sender.tag == 1) {
        // Without this check, and its counterpart below, a second tap on the same button would
        // convert goods that already have the wanted shape, nesting the pairs or losing the goods.
        if (gridBtn->isSelected())
            return;
        goodsArray = getGridArray(goodsArray);
        listBtn->setSelected(false);
        gridBtn->setSelected(true);
    } else {
        if (listBtn->isSelected())
            return;
        goodsArray = getListArray(goodsArray);
        listBtn->setSelected(true);
        gridBtn->setSelected(false);
    }
    // Reload only after both the array and the buttons have changed; in between, a cell of one
    // layout would be given data shaped for the other.
    tableView->reloadData();
}

// The sender's class decides: a UIButton opens the panel, while the mask, a plain UIControl,
// closes it.
void TLDianPuGoodsListVC::showSort(UIControl& sender)
{
    if (dynamic_cast<UIButton*>(&sender))
        open();
    else
        close();
}

void TLDianPuGoodsListVC::open()
{
    maskControl->userInteractionEnabled = true;
    // Shown before the slide starts, or the moving content would uncover an empty strip.
    categoryView->setHidden(false);
    auto content = contentView;
    WeakRef<TLDianPuGoodsListVC> weakSelf = self<TLDianPuGoodsListVC>();
    UIView::animateWithDuration(
        panelSlideSeconds,
        [content] {
            CGRect frame = content->frame();
            frame.origin.x = -TLDPCategoryListView::panelWidth;
            content->setFrame(frame);
        },
        [weakSelf](bool) {
            // The controller may be gone when the slide ends, so the completion holds it weakly;
            // the animation itself needs just the content view.
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->superNavBarView)
                if (auto right = strongSelf->superNavBarView->btnRight())
                    right->setSelected(true);
        });
}

void TLDianPuGoodsListVC::close()
{
    maskControl->userInteractionEnabled = false;
    auto content = contentView;
    WeakRef<TLDianPuGoodsListVC> weakSelf = self<TLDianPuGoodsListVC>();
    UIView::animateWithDuration(
        panelSlideSeconds,
        [content] {
            CGRect frame = content->frame();
            frame.origin.x = 0;
            content->setFrame(frame);
        },
        [weakSelf](bool) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // Another open() may have begun before this completion runs. The content then does not
            // stand at 0, and the panel has to stay visible.
            strongSelf->categoryView->setHidden(strongSelf->contentView->frame().origin.x == 0);
            if (strongSelf->superNavBarView)
                if (auto right = strongSelf->superNavBarView->btnRight())
                    right->setSelected(false);
        });
}

void TLDianPuGoodsListVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Starts again at page 1, because pages of the old order cannot be continued in the new one. The
// code is stored for the further pages, which reuse it; category and keyword stay in force.
void TLDianPuGoodsListVC::dianPuSortView(TLDianPuSortView&, std::int32_t code)
{
    curPage = 1;
    sort = code;
    loadDataWithSortBy(sort, false, curPage, pageSize);
}

void TLDianPuGoodsListVC::tldCategoryListView(
    TLDPCategoryListView&, const std::string& goodsTypeId, const std::string& goodsTypeName, const std::string& label)
{
    // Set to an empty text and not to nothing, so the request still carries keyWord. The sort and
    // the promotion remain as they were.
    keyWord = std::string();
    if (superNavBarView)
        superNavBarView->setIdNavTitle(goodsTypeName);
    categoryId = goodsTypeId;
    bclTypeName = label;
    curPage = 1;
    loadDataWithSortBy(sort, false, curPage, pageSize);
    close();
}

// In the grid a row can hold two goods, so the tap is reported by the cell, which knows the one
// meant, and not by the table's row selection.
void TLDianPuGoodsListVC::dpGoodsGridCell(TLDPGoodsGridCell&, const Json& dict) { openGood(dict); }

void TLDianPuGoodsListVC::openGood(const Json& good)
{
    auto product = std::make_shared<TLFPTGoodsDetailController>();
    product->goodsNo = JsonField::text(good, "goodsNo");
    product->skuId = JsonField::text(good, "skuID");
    product->enumPageSource = 1;
    if (auto navigation = navigationController())
        navigation->pushViewController(product, true);
}

void TLDianPuGoodsListVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    // The height and offset tests below are meant for the goods table alone.
    if (&scrollView != tableView.get())
        return;
    CGPoint offset = scrollView.contentOffset();
    if (offset.y + scrollView.frame().size.height > scrollView.contentSize().height && !isLoading
        && curPage < totalPage) {
        // Set before the request, because scrolling goes on calling this method and would
        // otherwise skip through the pages. With 10 rows of 125 points and a table of 460, an
        // offset above 790 on page 1 of 3 requests page 2.
        isLoading = true;
        curPage += 1;
        loadDataWithSortBy(sort, true, curPage, pageSize);
    }
    // Near the top, the inset makes room for the switch bar lying above the first row. It is kept
    // when scrolling on, until changeListModelClick removes it.
    if (offset.y < 20) {
        UIEdgeInsets inset = scrollView.contentInset();
        inset.top = switchBarHeight;
        scrollView.setContentInset(inset);
    }
}

// Counts rows, not goods: 10 goods are 10 rows in the list and 5 in the grid.
long TLDianPuGoodsListVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(goodsArray.size());
}

Ref<UITableViewCell> TLDianPuGoodsListVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path)
{
    const Json& row = goodsArray[static_cast<size_t>(path.row())];
    if (isListLayout()) {
        // The result is null when there is no cell to reuse, and a new one is made. Either way the
        // contents are set afresh below, since a reused cell still carries another row's goods.
        auto cell = std::dynamic_pointer_cast<TLGoodListCell>(table.dequeueReusableCellWithIdentifier(listIdentifier));
        if (!cell) {
            cell = std::make_shared<TLGoodListCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, listIdentifier);
        }
        cell->setIndexPath(path);
        cell->setHiddenMoreBtn(true);
        cell->setGoodsDict(row);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<TLDPGoodsGridCell>(table.dequeueReusableCellWithIdentifier(gridIdentifier));
    if (!cell) {
        cell = std::make_shared<TLDPGoodsGridCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, gridIdentifier);
    }
    cell->delegate = std::static_pointer_cast<TLDPGoodsGridCellDelegate>(self<TLDianPuGoodsListVC>());
    // Here the row is an array of one or two goods, as getGridArray builds it.
    cell->setItems(row);
    return cell;
}

std::optional<CGFloat> TLDianPuGoodsListVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return gridBtn && gridBtn->isSelected() ? 240 : 125;
}

void TLDianPuGoodsListVC::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& path)
{
    if (!isListLayout())
        return;
    table.deselectRowAtIndexPath(path, true);
    // Guards the index, because goodsArray can be replaced by a reply independently of the tap.
    if (path.row() >= 0 && static_cast<size_t>(path.row()) < goodsArray.size())
        openGood(goodsArray[static_cast<size_t>(path.row())]);
}
