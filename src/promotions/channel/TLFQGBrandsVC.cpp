/*
 * Runs the two-tab brand sales screen: the column builds both list controllers up front, and each
 * list sends its first request when its view loads. Data flows from requestBrandsList through
 * reqBrandsList into aryBrandsList, which the table methods and the timer tick read by row index,
 * so a change to that list must be followed by a table reload. The page counter steers the flow:
 * at 1 a reply replaces the list, above 1 it appends, and the counter moves on after a successful
 * reply but not after a failed one. Rows hand their taps to TLFQGSYJump with the column as root
 * controller.
 */
#include "src/promotions/channel/TLFQGBrandsVC.h"

#include "src/promotions/channel/TLFFourBrandsView.h"
#include "src/promotions/channel/TLFQGLoadMoreView.h"
#include "src/promotions/channel/TLFQGSYJump.h"
#include "src/promotions/channel/TLMBrandItem.h"
#include "src/promotions/channel/TLMBrandsList.h"

#include "src/analytics/tables/TLFQGSYBCL.h"
#include "src/network/SBRequest.h"
#include "src/network/TLCNetworkManager.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITabBarController.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

TULO_REGISTER_CLASS(TLFQGBrandsVC)
TULO_REGISTER_CLASS(TLFQGBrandsListVC, TULO_PROPERTY(brandsType))
TULO_REGISTER_CLASS(TLFQGBrandsCell, TULO_CLASS_METHOD("getSizeWithModel:", [](const Values& arguments) -> Value {
    // A call without arguments is measured like a null model, which gives the lower of the two row
    // heights.
    return TLFQGSYBaseCell::sizeValue(
        TLFQGBrandsCell::getSizeWithModel(arguments.empty() ? nullptr : arguments[0].object()));
}))

namespace {

double brandsScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }
double brandsScreenHeight() { return UIScreen::mainScreen()->bounds().size.height; }
constexpr const char* brandsDateFormat = "yyyy-MM-dd HH:mm:ss";

}

// MARK: - The column

void TLFQGBrandsVC::viewDidLoad()
{
    TLFQGSYBaseVC::viewDidLoad();
    initMainView();
}

void TLFQGBrandsVC::initMainView()
{
    scrollBar = TLCategaryScrollBar::categaryScrollBar();
    scrollBar->categaryBarTitle({ "疯抢ING", "下期品牌预告" }, false);
    view()->addSubview(scrollBar);
    listVC = std::make_shared<TLFQGBrandsListVC>();
    // The type has to be set before the list's view loads, because viewDidLoad there sends it as
    // brandStatus straight away. The order 1 then 2 matches the two titles above and the array
    // given to setMaryVC below.
    listVC->brandsType = 1;
    // The list keeps this as a weak reference; a strong one would form a cycle with listVC and
    // keep both controllers alive.
    listVC->rootVC = self<TLFQGBrandsVC>();
    yuGaoListVC = std::make_shared<TLFQGBrandsListVC>();
    yuGaoListVC->brandsType = 2;
    yuGaoListVC->rootVC = self<TLFQGBrandsVC>();
    addChildViewController(listVC);
    addChildViewController(yuGaoListVC);
    scrollBar->setMaryVC({ listVC, yuGaoListVC });
}

void TLFQGBrandsVC::btnClickBack(UIControl&)
{
    // The pop goes to the navigation controller that holds the whole tab bar controller, so it
    // leaves the channel and not just this tab. Without a tab bar or navigation controller the tap
    // does nothing.
    auto channel = tabBarController();
    if (auto navigation = channel ? channel->navigationController() : nullptr)
        navigation->popToRootViewControllerAnimated(true);
}

// MARK: - A tab of brand sales

TLFQGBrandsListVC::~TLFQGBrandsListVC()
{
    // Both objects are held by shared references, so dropping ours need not end them; they are
    // told to stop explicitly.
    if (timer)
        timer->stopTimer();
    if (reqBrandsList_)
        reqBrandsList_->cancelRequest();
}

void TLFQGBrandsListVC::initVariable()
{
    // Page numbers start at 1, the value reqBrandsList and requestFailed test to recognise a first
    // page.
    page = 1;
    aryBrandsList.clear();
}

void TLFQGBrandsListVC::viewDidLoad()
{
    TLFQGSYBaseVC::viewDidLoad();
    requestBrandsList(brandsType);
}

void TLFQGBrandsListVC::viewDidAppear(bool animated)
{
    TLFQGSYBaseVC::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
    showTabBar(true);
}

void TLFQGBrandsListVC::viewDidDisappear(bool animated)
{
    TLFQGSYBaseVC::viewDidDisappear(animated);
    showTabBar(false);
}

// Requests the current page for the given type. Callers that want a fresh list set page to 1
// first; the scroll and pull-up paths leave it at the value the last success moved it to.
void TLFQGBrandsListVC::requestBrandsList(long long type)
{
    // Kept so that retry, refresh and load-more ask for the same type again.
    brandsType = type;
    if (reqBrandsList_)
        reqBrandsList_->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    reqBrandsList_ = request;
    Json params { { "pageNo", page }, { "pageSize", 10 }, { "brandStatus", type } };
    auto url = TLComUtilReqURL::getDefaultCMSUrl() + "/mobile" + brandListPath;
    WeakRef<TLFQGBrandsListVC> weakSelf = self<TLFQGBrandsListVC>();
    // The callbacks hold the request weakly, since a request that owned a callback owning the
    // request would never be freed. Comparing it with reqBrandsList_ drops a late reply from a
    // request that has since been replaced, which would otherwise mix two types or pages in one
    // list.
    WeakRef<SBRequest> weakRequest = request;
    request->reqWithViewParamsUrl(
        view(), params, url,
        [weakSelf, weakRequest](TLBaseDataRequest& finished) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->reqBrandsList_ == weakRequest.lock())
                strongSelf->reqBrandsList(&finished, true);
        },
        [weakSelf, weakRequest](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->reqBrandsList_ == weakRequest.lock())
                strongSelf->requestFailed();
        });
}

// Builds the table on the first successful reply and just reloads it afterwards. Until then
// sbTableView and viewFooter may be null, which is why other methods check them.
void TLFQGBrandsListVC::makeTable()
{
    if (sbTableView) {
        sbTableView->reloadData();
        return;
    }
    createTableViewWithFrame(CGRectMake(0, 0, brandsScreenWidth(), brandsScreenHeight() - 64 - 45),
        UITableViewStyle::Plain, true, false, false);
    sbTableView->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    sbTableView->allowsSelection = true;
    viewFooter = std::make_shared<TLFQGLoadMoreView>();
    viewFooter->initWithFrame(CGRectMake(0, 0, brandsScreenWidth(), 79));
    sbTableView->setTableFooterView(viewFooter);
}

void TLFQGBrandsListVC::reqBrandsList(TLBaseDataRequest* request, bool isSuccess)
{
    // Keeps the controller alive to the end of the method, even if a call made here releases the
    // last outside reference.
    auto protectedSelf = self<TLFQGBrandsListVC>();
    if (isSuccess && request) {
        auto reply = request->idHandleredResult;
        auto list = std::make_shared<TLMBrandsList>();
        list->toSelf(reply);
        if (page == 1)
            aryBrandsList.clear();
        // Null entries are left out, so code that indexes aryBrandsList can dereference what it
        // finds.
        for (auto& brand : list->brandList)
            if (brand)
                aryBrandsList.push_back(brand);
        hiddenWarningView();
        makeTable();
        if (!aryBrandsList.empty()) {
            std::string serverTime;
            // A missing or non-string server time stays empty, and addTimerWithServerTime then
            // starts from the device clock.
            if (reply.is_object() && reply.contains("serverTime") && reply["serverTime"].is_string())
                serverTime = reply["serverTime"].get<std::string>();
            addTimerWithServerTime(serverTime);
        } else {
            showEmptyViewOnSelf();
        }
        // Must run before the increment, as page is still the number of the page just received.
        // With totalPage 3, page 1 gives 1 < 3 and more to load; page 3 gives 3 < 3, false, and
        // the footer shows its end text.
        viewFooter->setHasMore(page < list->totalPage);
        ++page;
        isLoading_ = false;
    }
    if (sbTableView)
        sbTableView->didLoadFinish();
    // Comes after setHasMore on purpose: once nothing more can be loaded this call does nothing,
    // so the end text stays.
    if (viewFooter)
        viewFooter->loadDataSucessed(isSuccess);
}

void TLFQGBrandsListVC::requestFailed()
{
    // Ends the loading state of table and footer without touching the list or the page number, so
    // the next attempt asks for the same page.
    reqBrandsList(nullptr, false);
    if (page != 1)
        return;
    if (sbTableView) {
        // The countdown has no rows left to update; addTimerWithServerTime starts the timer again
        // after the next successful load.
        if (timer)
            timer->stopTimer();
        aryBrandsList.clear();
        if (viewFooter)
            viewFooter->labTitle()->setText("");
        sbTableView->reloadData();
    }
    WeakRef<TLFQGBrandsListVC> weakSelf = self<TLFQGBrandsListVC>();
    // The retry goes through a weak reference, so the warning view does not keep the controller
    // alive.
    showNoNetOnSelfWithRrefresh([weakSelf](long) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->requestBrandsList(strongSelf->brandsType);
    });
}

void TLFQGBrandsListVC::addTimerWithServerTime(const std::string& serverTime)
{
    if (!timer) {
        timer = std::make_shared<TLCTimer>();
        timer->delegate = std::static_pointer_cast<TLDTimerDelegate>(self<TLFQGBrandsListVC>());
    }
    // Leaves a single start time in the timer, so the first entry of elapsedSeconds in
    // tldOpDelayTime belongs to the newest reply.
    timer->removeAllBeginTimes();
    NSDateFormatter formatter;
    formatter.setDateFormat(brandsDateFormat);
    auto now = NSDate::date();
    auto begin = serverTime.empty() ? formatter.stringFromDate(now) : serverTime;
    // Seconds already gone at the start, by the device clock: a server time of 10:00:00 read at
    // 10:00:05 gives 5. A text the formatter cannot read leaves 0.
    double passed = 0;
    if (auto beginDate = formatter.dateFromString(begin))
        passed = now.timeIntervalSince1970() - beginDate->timeIntervalSince1970();
    timer->addBeginTime(begin, brandsDateFormat, passed);
    if (!timer->isStart())
        timer->startTimer();
}

void TLFQGBrandsListVC::tldOpDelayTime(const std::vector<double>& elapsedSeconds)
{
    if (elapsedSeconds.empty() || !sbTableView)
        return;
    auto elapsed = static_cast<long long>(elapsedSeconds[0]);
    // Just the rows on screen are refreshed; a row that scrolls in later is brought up to date by
    // the next tick.
    for (auto& cell : sbTableView->visibleCells()) {
        auto row = std::dynamic_pointer_cast<TLFQGBrandsCell>(cell);
        auto path = row ? sbTableView->indexPathForCell(*row) : std::nullopt;
        if (!path || path->row() >= static_cast<long>(aryBrandsList.size()))
            continue;
        auto& brand = aryBrandsList[static_cast<size_t>(path->row())];
        // The model keeps the remaining seconds as it received them, and each tick subtracts the
        // total elapsed time rather than one second. "3600" after 75 seconds shows 3525, and a
        // missed tick causes no drift. Text that is not a number counts as 0.
        row->brandsView->refreshTimeWithDelayEndTime(
            saturatingSubtract(std::atoll(brand->remainingTime.c_str()), elapsed));
    }
}

void TLFQGBrandsListVC::categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar&, long index)
{
    // Reset before the request, since requestBrandsList reads page when it builds its parameters.
    page = 1;
    requestBrandsList(index == 0 ? 1 : 2);
    TLFQGSYBCL::qiangGouSYTrackStateBCLWithPageType(1, Json(), Json(), Json("首页"));
}

void TLFQGBrandsListVC::didBeginLoadData(PullRefreshView& pull)
{
    // Type 0 starts over at page 1, while the old rows stay until the reply replaces them; type 1
    // asks for the next page.
    if (pull.pullType() == 0) {
        page = 1;
        requestBrandsList(brandsType);
    } else if (pull.pullType() == 1) {
        requestBrandsList(brandsType);
    }
}

long TLFQGBrandsListVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(aryBrandsList.size());
}

std::optional<CGFloat> TLFQGBrandsListVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // A row beyond the list keeps the null model and so gets the lower height instead of reading
    // past the end.
    Ref<TLMBrandItem> brand;
    if (indexPath.row() < static_cast<long>(aryBrandsList.size()))
        brand = aryBrandsList[static_cast<size_t>(indexPath.row())];
    return TLFQGBrandsCell::getSizeWithModel(brand).height;
}

std::optional<CGFloat> TLFQGBrandsListVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 10.0; }

Ref<UIView> TLFQGBrandsListVC::tableViewViewForHeaderInSection(UITableView&, long)
{
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, brandsScreenWidth(), 10));
    header->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    return header;
}

Ref<UITableViewCell> TLFQGBrandsListVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLFQGBrandsCell>(
        table.dequeueReusableCellWithIdentifier(TLFQGBrandsCell::reuseIdentifier));
    if (!cell) {
        cell = std::make_shared<TLFQGBrandsCell>();
        // Must precede initWithStyle, which calls initSubviews, where the type is copied into the
        // four-brands view.
        cell->brandsType = brandsType;
        cell->initWithStyle(UITableViewCellStyle::Default, TLFQGBrandsCell::reuseIdentifier);
        cell->rootVC = rootVC.lock();
        auto grey = ControlStyle::rgbColor(242, 242, 242);
        cell->setBackgroundColor(grey);
        cell->contentView()->setBackgroundColor(grey);
    }
    if (indexPath.row() < static_cast<long>(aryBrandsList.size()))
        cell->handleModel(aryBrandsList[static_cast<size_t>(indexPath.row())]);
    return cell;
}

void TLFQGBrandsListVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    double y = scrollView.contentOffset().y;
    // Loads when moving down and within 90 points of the end. With 1000 points of content in a
    // 500-point frame that begins at offset 410. The test y > 0 leaves out the bounce above the
    // top.
    if (y > 0 && y > fltLastOffSetY_ && y >= scrollView.contentSize().height - scrollView.frame().size.height - 90
        && !isLoading_ && viewFooter && viewFooter->hasMore()) {
        auto network = TLCNetworkManager::shareManager();
        if (network && network->isConneted()) {
            // Set before the request, so the scroll events that follow do not start the same page
            // again.
            isLoading_ = true;
            requestBrandsList(brandsType);
            viewFooter->beginLoadData();
        } else {
            isLoading_ = false;
            viewFooter->loadDataSucessed(false);
        }
    }
    fltLastOffSetY_ = y;
}

// Reopens the load-more guard once the list comes to rest, which also allows another try after a
// failed page.
void TLFQGBrandsListVC::scrollViewDidEndDecelerating(UIScrollView&) { isLoading_ = false; }

// MARK: - The row

CGSize TLFQGBrandsCell::getSizeWithModel(const Ref<NSObject>& model)
{
    auto brand = std::dynamic_pointer_cast<TLMBrandItem>(model);
    double width = screenWidth();
    // Heights scale with the screen: at a width of 320 a dynamicFlag of 1 gives 196 and anything
    // else, a null brand included, gives 85.
    double height = brand && brand->dynamicFlag == 1 ? width * 186 / 320 + 10 : width * 75 / 320 + 10;
    return CGSizeMake(width, height);
}

void TLFQGBrandsCell::initSubviews()
{
    brandsView = std::make_shared<TLFFourBrandsView>();
    // The real frame depends on the model and is set in handleModel.
    brandsView->initWithFrame(CGRectZero);
    brandsView->brandsType = brandsType;
    // The cell owns the view and the view owns this block, so a strong capture would be a cycle.
    WeakRef<TLFQGBrandsCell> weakSelf = self<TLFQGBrandsCell>();
    brandsView->blockBrandImgClicked
        = [weakSelf](const Ref<TLMBrandItem>& brand, long index, const std::string& remaining, long clickType) {
              auto strongSelf = weakSelf.lock();
              if (!strongSelf)
                  return;
              TLFQGSYJump::jumpWithModel(
                  Value(brand), index, remaining, strongSelf->rootVC.lock(), clickType, strongSelf->brandsType);
          };
    contentView()->addSubview(brandsView);
}

void TLFQGBrandsCell::handleModel(const Ref<NSObject>& model)
{
    // Uses the same calculation as the table's row height, so view and row always agree.
    brandsView->setFrame(CGRectMake(0, 0, screenWidth(), getSizeWithModel(model).height));
    brandsView->brandsType = brandsType;
    brandsView->setModel(std::dynamic_pointer_cast<TLMBrandItem>(model));
}
