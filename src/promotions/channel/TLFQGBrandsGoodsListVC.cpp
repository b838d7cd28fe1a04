/*
 * Loads the content page of one brand sale and shows its floors as table sections. loadRequest
 * puts a reply block on the shared view model, and reqFinished stores the floors and goods,
 * creates or reloads the table and updates the footer. The table callbacks then sort each section
 * by its floor's template code and row number to choose heights, header and cells. Pulling down,
 * the app becoming active and the end of the countdown all go back through loadRequest, while
 * scrolling near the end asks the view model for more. The table and its footer don't exist until
 * the first successful reply.
 */
#include "src/promotions/channel/TLFQGBrandsGoodsListVC.h"

#include "src/home/content/TLMGoodsListItem.h"
#include "src/home/content/TLMGoodsTemplet.h"
#include "src/home/content/TLMPromsCMS.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/promotions/channel/TLFQGHeaderView.h"
#include "src/promotions/channel/TLFQGLoadMoreView.h"
#include "src/promotions/channel/TLFQGSYBaseCell.h"
#include "src/promotions/channel/TLFQGSYJump.h"
#include "src/promotions/channel/TLFQGSYViewModel.h"

#include "src/analytics/tables/TLFQGSYBCL.h"
#include "src/network/TLCNetworkManager.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLFQGBrandsGoodsListVC, TULO_PROPERTY(strKey), TULO_PROPERTY(brandsType), TULO_PROPERTY(startDate),
    TULO_PROPERTY(endDate), TULO_PROPERTY(promMsg))

namespace {

double goodsScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }
double goodsScreenHeight() { return UIScreen::mainScreen()->bounds().size.height; }

}

TLFQGBrandsGoodsListVC::~TLFQGBrandsGoodsListVC()
{
    NSNotificationCenter::defaultCenter().removeObserver(this);
    // The shared data object outlives the screen: its reply must not reach a closed list.
    if (viewModel)
        viewModel->blockReqPageCMSFinished = nullptr;
}

// timeState is worked out here from brandsType, so brandsType has to be set first. A later change
// to it would not reach the header, the cells or the jump, which all read timeState.
void TLFQGBrandsGoodsListVC::initVariable()
{
    page = 1;
    arraySingleGoodsList.clear();
    timeState = brandsType == 1 ? TLFQGSYViewModel::timeStateRunning : TLFQGSYViewModel::timeStateComing;
}

void TLFQGBrandsGoodsListVC::viewDidLoad()
{
    TLFQGSYBaseVC::viewDidLoad();
    loadRequest();
    // The notification block holds the screen weakly. A strong hold would keep a closed screen
    // alive, and the destructor that removes the observer would never run.
    WeakRef<TLFQGBrandsGoodsListVC> weakSelf = self<TLFQGBrandsGoodsListVC>();
    NSNotificationCenter::defaultCenter().addObserver(
        self<TLFQGBrandsGoodsListVC>(), "applicationDidBecomeActive", nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->handleNotifyActive();
        });
}

void TLFQGBrandsGoodsListVC::viewDidAppear(bool animated)
{
    TLFQGSYBaseVC::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
    showTabBar(false);
}

void TLFQGBrandsGoodsListVC::handleNotifyActive() { loadRequest(); }

// Each call takes a new generation number and gives it to its reply block. If the app becomes
// active while load 1 is pending, load 2 raises _generation to 2, and the block made for load 1
// sees 1 and returns without touching the list. Loading further goods does not come through here,
// so the block and the number from the last full load stay in force.
void TLFQGBrandsGoodsListVC::loadRequest()
{
    viewModel = TLFQGSYViewModel::shareInstance();
    auto generation = ++_generation;
    WeakRef<TLFQGBrandsGoodsListVC> weakSelf = self<TLFQGBrandsGoodsListVC>();
    viewModel->blockReqPageCMSFinished = [weakSelf, generation](const Ref<TLMPromsCMS>& result, bool) {
        auto strongSelf = weakSelf.lock();
        if (strongSelf && strongSelf->_generation == generation)
            strongSelf->reqFinished(result);
    };
    viewModel->reqGoodsListWithIndex(pageIndex, strKey);
}

void TLFQGBrandsGoodsListVC::reqFinished(const Ref<TLMPromsCMS>& result)
{
    // Keeps the screen alive until the method ends, whoever called it, since the calls below run
    // code that might drop the last other reference.
    auto protectedSelf = self<TLFQGBrandsGoodsListVC>();
    if (!result) {
        reqFailed();
        // The footer is made together with the table, so it is still null if the very first load
        // fails.
        if (viewFooter)
            viewFooter->loadDataSucessed(false);
    } else {
        hiddenWarningView();
        arrayTempletList = result->templetList;
        for (auto& floor : arrayTempletList) {
            if (!floor || floor->templetCode != "productTemplet")
                continue;
            arraySingleGoodsList.clear();
            if (floor->goodsTemplet)
                arraySingleGoodsList = floor->goodsTemplet->goodsList;
        }
        // Has to run before page is raised below, so the first successful reply is tracked as page
        // 1.
        TLFQGSYBCL::trackStateQGBrandsBCL(Json(promMsg), static_cast<long>(page));
        // Must come before the footer is used: on the first success this call creates it. On later
        // ones it only reloads the table with the lists stored above.
        initTableView();
        viewFooter->setHasMore(result->haveMorePage);
        viewFooter->loadDataSucessed(true);
        isLoading_ = false;
        ++page;
    }
    // Reached after success and failure alike, so the table learns in both cases that the load is
    // over.
    if (sbTableView)
        sbTableView->didLoadFinish();
}

void TLFQGBrandsGoodsListVC::reqFailed()
{
    // Only a failure on page 1 puts up the notice, whose reload action is loadRequest. On later
    // pages the goods already shown stay visible and the footer alone reports the failure.
    if (page != 1)
        return;
    showNoNetOnSelfWithReload(&TLFQGBrandsGoodsListVC::loadRequest);
}

void TLFQGBrandsGoodsListVC::initTableView()
{
    // Later calls only reload, which keeps the same table and footer objects. The cells' login
    // callback relies on this to refresh its rows.
    if (sbTableView) {
        sbTableView->reloadData();
        return;
    }
    // The table starts 64 points from the top and gives up the same amount of height, so its lower
    // edge meets the bottom of the screen.
    createTableViewWithFrame(
        CGRectMake(0, 64, goodsScreenWidth(), goodsScreenHeight() - 64), UITableViewStyle::Plain, true, false, false);
    sbTableView->allowsSelection = true;
    viewFooter = std::make_shared<TLFQGLoadMoreView>();
    viewFooter->initWithFrame(CGRectMake(0, 0, goodsScreenWidth(), 84));
    sbTableView->setTableFooterView(viewFooter);
}

// Going back to page 1 makes a failed refresh show the no-network notice again and restarts the
// tracked page number. Pulls of another type are ignored.
void TLFQGBrandsGoodsListVC::didBeginLoadData(PullRefreshView& pull)
{
    if (pull.pullType() != 0)
        return;
    page = 1;
    loadRequest();
}

// Gives null for a section out of range, and an entry in the list can itself be null, so callers
// test the result before using it.
Ref<TLMPromsCMSTempletItem> TLFQGBrandsGoodsListVC::floorAt(long section) const
{
    if (section < 0 || section >= static_cast<long>(arrayTempletList.size()))
        return nullptr;
    return arrayTempletList[static_cast<size_t>(section)];
}

// The template code alone is not enough: the floor must also have goods data with exactly one
// product per row. Other product floors get no header, and their rows get no goods.
bool TLFQGBrandsGoodsListVC::isSingleGoodsFloor(long section) const
{
    auto floor = floorAt(section);
    return floor && floor->templetCode == "productTemplet" && floor->goodsTemplet
        && floor->goodsTemplet->prodRowNum == 1;
}

// Goods data is optional for a picture floor, but one whose data says one product per row is not
// treated as a picture.
bool TLFQGBrandsGoodsListVC::isPictureFloor(long section) const
{
    auto floor = floorAt(section);
    return floor && floor->templetCode == "floorPhotoTemplet"
        && !(floor->goodsTemplet && floor->goodsTemplet->prodRowNum == 1);
}

// Null means the row has no goods: its floor is of another kind or the row lies past the end of
// the list. Drawing and tapping both ask here, so a tap opens the same goods that the row was
// given.
Ref<TLMGoodsListItem> TLFQGBrandsGoodsListVC::goodsAt(const NSIndexPath& indexPath) const
{
    if (!isSingleGoodsFloor(indexPath.section()) || indexPath.row() >= static_cast<long>(arraySingleGoodsList.size()))
        return nullptr;
    return arraySingleGoodsList[static_cast<size_t>(indexPath.row())];
}

std::optional<long> TLFQGBrandsGoodsListVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(arrayTempletList.size());
}

long TLFQGBrandsGoodsListVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    if (section == 0 && arrayTempletList.size() >= 2)
        return 1;
    return static_cast<long>(arraySingleGoodsList.size());
}

std::optional<CGFloat> TLFQGBrandsGoodsListVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    // Pictures keep a 320 to 90 shape, which gives about 105 points on a 375-point screen. All
    // other rows are 120 points high at any width.
    return isPictureFloor(indexPath.section()) ? goodsScreenWidth() * 90 / 320 : 120.0;
}

std::optional<CGFloat> TLFQGBrandsGoodsListVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // Other floors get a height too small to see, matching the null header view returned for them.
    return isSingleGoodsFloor(section) ? TLFQGHeaderView::height : 0.00001;
}

Ref<UIView> TLFQGBrandsGoodsListVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    if (!isSingleGoodsFloor(section))
        return nullptr;
    // The header is created once and kept, so the countdown callback is attached a single time. It
    // holds the screen weakly because the screen owns the header.
    if (!headView) {
        headView = std::make_shared<TLFQGHeaderView>();
        headView->initWithFrame(CGRectMake(0, 0, goodsScreenWidth(), TLFQGHeaderView::height));
        WeakRef<TLFQGBrandsGoodsListVC> weakSelf = self<TLFQGBrandsGoodsListVC>();
        headView->blockDelayEndTime = [weakSelf](long long, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->loadRequest();
        };
    }
    // A running sale counts down to its end and a coming one to its start. Any other state leaves
    // the date blank.
    std::string date;
    if (timeState == TLFQGSYViewModel::timeStateRunning)
        date = endDate;
    else if (timeState == TLFQGSYViewModel::timeStateComing)
        date = startDate;
    headView->refreshDataWithTimeState(timeState, date, "");
    return headView;
}

Ref<UITableViewCell> TLFQGBrandsGoodsListVC::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    auto floor = floorAt(indexPath.section());
    // The identifier serves twice: as the reuse key and as the class name from which the registry
    // creates a new cell. A cell class therefore has to be registered under exactly this name, or
    // its rows come out blank.
    auto identifier = TLFQGSYBaseCell::identifierWithModel(floor);
    auto cell = std::dynamic_pointer_cast<TLFQGSYBaseCell>(table.dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = std::dynamic_pointer_cast<TLFQGSYBaseCell>(ClassRegistry::shared().create(identifier));
        if (!cell || identifier == "TLQGSYCollectionListCell") {
            // A floor kind the list has no row for takes its place empty.
            auto blank = std::make_shared<UITableViewCell>();
            blank->initWithStyle(UITableViewCellStyle::Default, "");
            return blank;
        }
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        cell->rootVC = rootVC;
        cell->setIsDivider(true);
        cell->setIsShowDivider(true);
        cell->setIndexPath(indexPath);
        cell->tableViewCell(table, indexPath, false);
        WeakRef<TLFQGBrandsGoodsListVC> weakSelf = self<TLFQGBrandsGoodsListVC>();
        // Held weakly because the table keeps the cell and the screen keeps the table.
        cell->blockLoginSuccess = [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->initTableView();
        };
    }
    // These are set on every pass, not just for new cells, because a reused cell still carries
    // what its last row gave it. They are in place before handleModel is called.
    cell->timeState = timeState;
    cell->pageType = 2;
    cell->promMsg = promMsg;
    // A product row receives its goods and a picture row the whole floor. A cell of any other kind
    // is returned without a model.
    if (auto goods = goodsAt(indexPath))
        cell->handleModel(goods);
    else if (isPictureFloor(indexPath.section()))
        cell->handleModel(floor);
    return cell;
}

void TLFQGBrandsGoodsListVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // The goods the row shows, whichever product floor it stands in.
    auto goods = goodsAt(indexPath);
    if (!goods)
        return;
    // The jump object is shared by the whole app, so its state is written afresh for each tap.
    // Clearing btnTitle keeps a title left by an earlier jump from carrying over into this one.
    auto jump = TLFQGSYJump::shareInstance();
    jump->timeState = timeState;
    jump->pageType = 2;
    jump->btnTitle = std::nullopt;
    TLFQGSYJump::jumpWithModel(Value(goods), rootVC.lock(), 2);
}

void TLFQGBrandsGoodsListVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    double y = scrollView.contentOffset().y;
    // Asks for more only while moving down, within 90 points of the end, with no load marked as
    // running and with the footer expecting more. With content 2000 high in a frame of 504, that
    // starts at an offset of 1406.
    if (y > 0 && y > fltLastOffSetY_ && y >= scrollView.contentSize().height - scrollView.frame().size.height - 90
        && !isLoading_ && viewFooter && viewFooter->hasMore()) {
        auto network = TLCNetworkManager::shareManager();
        if (network && network->isConneted()) {
            // Set before the request, because scroll events keep arriving and the next one would
            // otherwise ask again.
            isLoading_ = true;
            if (viewModel)
                viewModel->loadMoreData();
            viewFooter->beginLoadData();
        } else {
            // Without a connection nothing is requested and the footer shows the failure. The flag
            // stays clear, so scrolling further down tries again.
            isLoading_ = false;
            viewFooter->loadDataSucessed(false);
        }
    }
    // Updated on every event, whether or not a load began, so the next comparison gives the true
    // direction.
    fltLastOffSetY_ = y;
}

// reqFinished clears the flag only on success, so after a failed load the end of a fling is what
// lets scrolling ask for more again.
void TLFQGBrandsGoodsListVC::scrollViewDidEndDecelerating(UIScrollView&) { isLoading_ = false; }
