/*
 * Runs the two-pane category screen: first-level categories on the left, the chosen one's sections
 * of tiles on the right. The first-level reply builds both tables and asks for the sections of row
 * 0; a later choice on the left shows sections kept in that category's model or requests them.
 * nowSelectIndexPath says which category is chosen, modelNow supplies its name and banner, and
 * marySecond_ is what the right table draws, so these change before a reload. The first category
 * can be headed by a section of recently used tiles, refreshed when the screen appears again. Tile
 * taps end in a goods list, a web page or a toast.
 */
#include "src/catalog/category/TLFenLeiVC.h"

#include "src/analytics/tables/TLWebBCLParams1503.h"
#include "src/analytics/tables/TL_FL_BCL.h"
#include "src/catalog/category/CategoryTileLayout.h"
#include "src/catalog/category/TL_FLCunChu.h"
#include "src/catalog/category/TL_FLErJIModel.h"
#include "src/catalog/category/TL_FLFirstCell.h"
#include "src/catalog/category/TL_FLSanJIModel.h"
#include "src/catalog/category/TL_FLYIJiModel.h"
#include "src/catalog/category/TL_FLYiJiRequest.h"
#include "src/catalog/search/TLSearchModuleVC.h"
#include "src/catalog/search/TLYuYinRecognizeVC.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/network/RequestFailure.h"
#include "src/shell/TLFSchemeModel.h"
#include "src/shell/TLFSchemeVC.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// Gives an empty string for a missing argument or one that is not JSON text, so the registered
// methods below can be called with too few arguments.
std::string fenLeiTextArgument(const Values& arguments, size_t index)
{
    if (index >= arguments.size())
        return {};
    auto json = arguments[index].jsonOr(Json());
    return json.is_string() ? json.get<std::string>() : std::string();
}

}

// Makes the search callbacks and changeValue reachable by selector name. The category id of a
// finished search is not forwarded: std::nullopt goes in its place, and searchModuleFinish ignores
// that parameter anyway.
TULO_REGISTER_CLASS(TLFenLeiVC,
    TULO_METHOD("searchModuleFinish:keyword:withCatId:",
        [](TLFenLeiVC& self, const Values& arguments) {
            self.searchModuleFinish(
                arguments.empty() ? nullptr : arguments[0].object(), fenLeiTextArgument(arguments, 1), std::nullopt);
            return Value();
        }),
    TULO_METHOD("searchModuleCancel:",
        [](TLFenLeiVC& self, const Values& arguments) {
            self.searchModuleCancel(arguments.empty() ? nullptr : arguments[0].object());
            return Value();
        }),
    TULO_METHOD("changeValue:", [](TLFenLeiVC& self, const Values& arguments) {
        self.changeValue(fenLeiTextArgument(arguments, 0));
        return Value();
    }))

namespace {

// Serves both as the title recentSection writes and as the test by which the cell code recognises
// that section.
constexpr const char* fenLeiRecentTitle = "最近使用";
// The value of strChange that makes the next appearance of the screen go untracked.
constexpr const char* fenLeiBackFromListMark = "列表页";
constexpr const char* fenLeiReferrerPrefix = "商品列表:分类浏览:";
constexpr const char* fenLeiFirstCellIdentifier = "FenLeiFirstCell";
constexpr const char* fenLeiGoodsTypeCellIdentifier = "FLSecondShangPinCell";
constexpr const char* fenLeiBrandCellIdentifier = "FLSecondPinPanCell";
constexpr const char* fenLeiNoSectionsToast = "数据加载失败，请重试";
constexpr const char* fenLeiBadTileToast = "数据连接异常，请重试";
constexpr const char* fenLeiOverseasMark = "海外购";
// Seconds.
constexpr float fenLeiToastSeconds = 1;
// Points.
constexpr double fenLeiSectionHeaderHeight = 22;
// The two footer heights are empty room under the last row of each table.
constexpr double fenLeiLeftFooterHeight = 49;
constexpr double fenLeiRightFooterHeight = 57;

// The section layout of goods types; every other value lays its tiles out as brands.
constexpr std::int32_t fenLeiGoodsTypeLayout = 1;

double fenLeiPaneWidth() { return CategoryTileLayout::paneWidth(); }

// The banner's picture height for the pane width.
double fenLeiBannerHeight() { return (fenLeiPaneWidth() - 16) * 70 / 227; }

// Copies the banner fields of a reply's category element. A value that is not an object leaves the
// earlier banner untouched, while an object overwrites all four fields.
void fenLeiTakeBanner(TL_FLYIJiModel& category, const Json& replied)
{
    if (!replied.is_object())
        return;
    category.imageUrl = JsonField::text(replied, "imageUrl");
    category.activityHtmlUrl = JsonField::text(replied, "activityHtmlUrl");
    category.activityTitle = JsonField::text(replied, "activityTitle");
    category.shareDesc = JsonField::text(replied, "shareDesc");
}

// Asks the application delegate by selector, so this code needs no knowledge of its class. The
// result is empty when there is no delegate, it lacks the method, or the answer is not text.
std::string fenLeiLastSelectedTabPageName()
{
    auto delegate = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
    if (!delegate || !delegate->respondsToSelector("getLastSelectedTabPageName"))
        return {};
    auto answer = delegate->performSelector("getLastSelectedTabPageName", {});
    auto* json = answer.json();
    return json && json->is_string() ? json->get<std::string>() : std::string();
}

Ref<UILabel> fenLeiSectionTitle(const CGRect& frame, const std::string& title)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setFont(UIFont::systemFontOfSize(11));
    label->setTextColor(ControlStyle::rgbColor(153, 153, 153));
    label->setBackgroundColor(UIColor::clearColor());
    label->setText(title);
    return label;
}

// Rounds up to whole rows of three tiles: 7 tiles give (7 + 2) / 3 = 3 rows, 6 give 2, and an
// empty section gives 0.
long fenLeiRowsFor(const TL_FLErJIModel& section) { return static_cast<long>((section.goodsTypeList.size() + 2) / 3); }

}

// The request callbacks hold this screen only weakly, so a reply still under way does not keep it
// alive. Cancelling here stops work whose result has nobody left to use it.
TLFenLeiVC::~TLFenLeiVC()
{
    if (reqYiJi)
        reqYiJi->cancelRequest();
    if (reqErJiSanJi)
        reqErJiSanJi->cancelRequest();
}

void TLFenLeiVC::viewDidLoad()
{
    // Set ahead of the base viewDidLoad so that the value is already in place while that runs.
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    initVariable();
    initNavView();
    reqFenLeiYIjiURL();
}

// Runs before the first request because the reply handlers read the selection and isInsert. Row 0
// counts as selected even while maryFirst_ is empty, which is why selectedCategory checks the
// range.
void TLFenLeiVC::initVariable()
{
    maryFirst_.clear();
    marySecond_.clear();
    isInsert = false;
    isReturn = false;
    nowSelectIndexPath = NSIndexPath::indexPathForRow(0, 0);
}

// Stacks three views in the navigation bar, and their order matters: the search bar is only a
// picture of a field, a clear button over it opens the search screen, and the microphone lies on
// top of that button.
void TLFenLeiVC::initNavView()
{
    view()->setBackgroundColor(UIColor::whiteColor());
    createNavBarViewWithTitle(std::string());
    double width = ControlStyle::screenWidth();
    auto weakThis = self<TLFenLeiVC>();
    searchView = std::make_shared<TLCommonSearchBar>();
    searchView->initWithFrame(CGRectMake(10, 25, width - 20, TLCommonSearchBar::barHeight),
        std::static_pointer_cast<TLCommonSearchBarDelegate>(weakThis));
    searchView->userInteractionEnabled = false;
    searchView->searchTextField->setPlaceholder("快速查找商品");
    superNavBarView->addSubview(searchView);

    CGRect barFrame = searchView->frame();
    btnSearch = TLBButton::getWithFrame(barFrame, TLBControlAction { weakThis, &TLFenLeiVC::showSearchView });
    btnSearch->setBackgroundColor(UIColor::clearColor());
    // The bar takes no touches; the clear button over it reads as the bar.
    btnSearch->accessibilityLabel = "快速查找商品";
    superNavBarView->addSubview(btnSearch);

    // Occupies the right end of the bar: on a 320-point screen the bar runs from 10 to 310 and
    // this button from 279 to 310. It is added after btnSearch so that it gets the touches there;
    // while it is hidden, they fall through to the search button.
    btnMicrophone
        = TLBButton::getWithFrame(CGRectMake(barFrame.origin.x + barFrame.size.width - 31, barFrame.origin.y, 31, 31),
            TLBControlAction { weakThis, &TLFenLeiVC::micBtnClick });
    btnMicrophone->setImage(UIImage::imageNamed("Microphone"), UIControlState::Normal);
    btnMicrophone->accessibilityLabel = "语音搜索";
    btnMicrophone->setHidden(!TLBAppInfo::shared()->isSupportedVoiceSearch());
    superNavBarView->addSubview(btnMicrophone);
}

// Builds both tables once, on the first usable first-level reply. Until then tabvFirst and
// tabvSecond are null, so code that may run earlier has to check them. This object serves both
// tables, and the table methods tell them apart by comparing addresses with tabvFirst.
void TLFenLeiVC::initTabView()
{
    if (tabvFirst)
        return;
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    auto target = self<TLFenLeiVC>();

    tabvFirst = TLBTableView::getWithFrame(CGRectMake(0, 64, width / 4, height - 64), target, UITableViewStyle::Plain);
    tabvFirst->setBackgroundColor(UIColor::whiteColor());
    auto leftFooter = std::make_shared<UIView>();
    leftFooter->initWithFrame(CGRectMake(0, 0, width / 4, fenLeiLeftFooterHeight));
    leftFooter->setBackgroundColor(UIColor::clearColor());
    tabvFirst->setTableFooterView(leftFooter);
    view()->addSubview(tabvFirst);

    // The grouped style lets section headers scroll away with their rows instead of sticking to
    // the top, which suits a first header that may hold a tall banner.
    tabvSecond = TLBTableView::getWithFrame(
        CGRectMake(width / 4, 64, fenLeiPaneWidth(), height - 64), target, UITableViewStyle::Grouped);
    tabvSecond->setBackgroundColor(UIColor::whiteColor());
    auto rightFooter = std::make_shared<UIView>();
    rightFooter->initWithFrame(CGRectMake(0, 0, fenLeiPaneWidth(), fenLeiRightFooterHeight));
    rightFooter->setBackgroundColor(UIColor::clearColor());
    tabvSecond->setTableFooterView(rightFooter);
    view()->addSubview(tabvSecond);

    monitorNetworkbegin();
}

// Creates the red marker beside the chosen category. It is a subview of the left table, so it
// scrolls with the rows and needs initTabView to have run. It starts at row 0 and
// tableViewDidSelectRowAtIndexPath moves it.
void TLFenLeiVC::drawLine()
{
    if (labLine)
        return;
    labLine = std::make_shared<UILabel>();
    labLine->initWithFrame(CGRectMake(0, 0, 3, firstLevelRowHeight));
    labLine->setBackgroundColor(ControlStyle::rgbColor(239, 48, 48));
    tabvFirst->addSubview(labLine);
}

// Requests the first-level categories, replacing a request still under way. A failure and a reply
// without categories both end in the no-network view, whose reload action calls this method again.
void TLFenLeiVC::reqFenLeiYIjiURL()
{
    if (reqYiJi) {
        reqYiJi->cancelRequest();
        reqYiJi.reset();
    }
    reqYiJi = std::make_shared<TL_FLYiJiRequest>();
    WeakRef<TLFenLeiVC> weakSelf = self<TLFenLeiVC>();
    auto showNoNetwork = [weakSelf](TLBaseDataRequest&) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        strongSelf->showNoNetOnSelfWithReload(&TLFenLeiVC::reqFenLeiYIjiURL);
    };
    reqYiJi->reqWithView(
        view(),
        [weakSelf, showNoNetwork](TLBaseDataRequest& sent) {
            auto strongSelf = weakSelf.lock();
            auto* request = dynamic_cast<TL_FLYiJiRequest*>(&sent);
            if (!strongSelf || !request)
                return;
            // An empty list must not get past this point, since firstLevelArrived uses
            // maryFirst_.front() unchecked.
            if (request->maryData.empty()) {
                // A success that names no category came from the store: it could not be used.
                RequestFailure::Reporting reporting(RequestFailure::unreadable());
                showNoNetwork(sent);
            } else
                strongSelf->firstLevelArrived(*request);
        },
        showNoNetwork);
}

// Takes over the categories and brings up the screen. The tables come first, then the marker that
// lives in the left one, then the reload. On the first arrival modelNow is still null, so the
// sections are fetched from the network rather than taken from a model.
void TLFenLeiVC::firstLevelArrived(TL_FLYiJiRequest& request)
{
    auto protectedSelf = self<TLFenLeiVC>();
    maryFirst_ = request.maryData;
    initTabView();
    drawLine();
    tabvFirst->reloadData();
    // Selecting a row from code does not call the delegate's selection method in UIKit, hence the
    // explicit request for the first category's sections below.
    tabvFirst->selectRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0), true, UITableViewScrollPosition::Top);
    reqFenLeiErJiSanJiURLWithCatalogID(maryFirst_.front()->goodsTypeId);
    prop27 = fenLeiLastSelectedTabPageName();
    TL_FL_BCL::trackStateWithYiJiName(maryFirst_.front()->goodsTypeName, prop27 == "主页", prop27);
}

// Returns null when the selected row lies outside the list, as it does before any category has
// arrived. Reply handlers compare the returned pointer with the category they asked for, so
// identity counts here, not an equal name or id.
Ref<TL_FLYIJiModel> TLFenLeiVC::selectedCategory() const
{
    auto row = nowSelectIndexPath.row();
    if (row < 0 || static_cast<size_t>(row) >= maryFirst_.size())
        return nullptr;
    return maryFirst_[static_cast<size_t>(row)];
}

// Builds a fresh section from the stored recent tiles, or returns null when nothing is stored. It
// takes the goods type layout, so its tiles are drawn and opened like other goods types.
Ref<TL_FLErJIModel> TLFenLeiVC::recentSection() const
{
    auto recent = std::make_shared<TL_FLCunChu>()->getModelArray();
    if (recent.empty())
        return nullptr;
    auto section = std::make_shared<TL_FLErJIModel>();
    section->goodsTypeName = fenLeiRecentTitle;
    section->brandCategorys = fenLeiGoodsTypeLayout;
    section->goodsTypeList = std::move(recent);
    return section;
}

// Puts the recent section at the front. isInsert records that the first category's list already
// has one, so [A, B] becomes [recent, A, B] once and later calls only swap the front element. Call
// it for the first category's list alone: with isInsert set, the front of another list would be a
// real section and would be lost. With nothing stored, the list stays as it is.
void TLFenLeiVC::placeRecentSection(std::vector<Ref<TL_FLErJIModel>>& sections)
{
    auto recent = recentSection();
    if (!recent)
        return;
    if (isInsert && !sections.empty()) {
        sections.front() = recent;
    } else {
        sections.insert(sections.begin(), recent);
        isInsert = true;
    }
}

void TLFenLeiVC::scrollPaneToTop()
{
    if (tabvSecond)
        tabvSecond->setContentOffset(CGPointMake(0, 0), false);
}

// Shows the sections of the selected category, from its model if they are there and otherwise from
// the network. Callers set modelNow and nowSelectIndexPath beforehand, because both decide the
// branch; catalogID matters only for the network request.
void TLFenLeiVC::reqFenLeiErJiSanJiURLWithCatalogID(const std::string& catalogID)
{
    auto row = nowSelectIndexPath.row();
    if (modelNow && !modelNow->maryData.empty() && row != 0) {
        marySecond_ = modelNow->maryData;
        if (auto category = selectedCategory())
            category->maryData = marySecond_;
        scrollPaneToTop();
        tabvSecond->reloadData();
        return;
    }
    // The first category is rebuilt even when its sections are at hand, because a tile may have
    // been recorded since. The merged list goes back into the model, keeping it in step with
    // isInsert. After a return to the screen the scroll position is kept; a fresh choice starts at
    // the top.
    if (modelNow && !modelNow->maryData.empty() && row == 0) {
        marySecond_ = modelNow->maryData;
        placeRecentSection(marySecond_);
        maryFirst_.front()->maryData = marySecond_;
        if (isReturn)
            isReturn = false;
        else
            scrollPaneToTop();
        tabvSecond->reloadData();
        return;
    }

    // Choosing another category while a request is running gives up the older one, so only the
    // latest choice is waited for.
    if (reqErJiSanJi) {
        reqErJiSanJi->cancelRequest();
        reqErJiSanJi.reset();
    }
    reqErJiSanJi = std::make_shared<TL_FLErJiSanJiRequest>();
    reqErJiSanJi->catalogID = catalogID;
    // While the no-network view is attached and visible, the request is told not to show its toast
    // as well.
    if (auto banner = monitorNetworkNoNetView(false); banner && banner->superview() && !banner->isHidden())
        reqErJiSanJi->setIsNotShowToastView(true);
    // The reply belongs to the category shown when it was asked for, whatever is shown when it comes.
    auto category = selectedCategory();
    WeakRef<TLFenLeiVC> weakSelf = self<TLFenLeiVC>();
    reqErJiSanJi->reqWithView(
        view(),
        [weakSelf, category](TLBaseDataRequest& sent) {
            auto strongSelf = weakSelf.lock();
            auto* request = dynamic_cast<TL_FLErJiSanJiRequest*>(&sent);
            if (strongSelf && request)
                strongSelf->secondLevelArrived(*request, category);
        },
        [weakSelf, category](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->secondLevelFailed(category);
        });
}

// Stores a second-level reply and, if its category is still selected, shows it. The category is
// the one captured when the request was sent, so a late reply cannot land under another category's
// name.
void TLFenLeiVC::secondLevelArrived(TL_FLErJiSanJiRequest& request, const Ref<TL_FLYIJiModel>& category)
{
    auto protectedSelf = self<TLFenLeiVC>();
    // Points into the request's own JSON and is valid only as long as that stays unchanged. It
    // remains null unless firstLevelCategories is a non-empty array. The is_object test stands
    // before the iterator is compared or read, since find on any other JSON type yields nothing
    // usable.
    const Json* firstElement = nullptr;
    if (auto categories = request.idHandleredResult.find("firstLevelCategories"); request.idHandleredResult.is_object()
        && categories != request.idHandleredResult.end() && categories->is_array() && !categories->empty())
        firstElement = &categories->front();

    // Suppose row 2 is tapped and then row 4 before the reply for row 2 is in: that reply is not
    // shown, but its sections are kept so that row 2 can later open without a request.
    bool isShown = category && category == selectedCategory();
    if (!isShown) {
        // Another category is shown now: the sections are kept for their own category only. A first category
        // already headed by the recent section is left as it is.
        bool keepsRecentSection = category && !maryFirst_.empty() && category == maryFirst_.front() && isInsert;
        // Overwriting the first category here would drop its recent section while isInsert stayed
        // true, and the next placeRecentSection would then replace a real section at the front.
        if (category && firstElement && !request.maryData.empty() && !keepsRecentSection) {
            category->maryData = request.maryData;
            fenLeiTakeBanner(*category, *firstElement);
        }
        return;
    }

    // The recent section goes in before the list is copied to the category, so that the stored
    // list and isInsert agree.
    marySecond_ = request.maryData;
    if (!marySecond_.empty() && !isInsert && nowSelectIndexPath.row() == 0)
        placeRecentSection(marySecond_);
    // Without a category element the sections are still drawn, but they are not stored in the
    // model and modelNow is not updated.
    if (firstElement) {
        category->maryData = marySecond_;
        fenLeiTakeBanner(*category, *firstElement);
        modelNow = category;
    }
    // The reload comes after modelNow and the banner fields are set, because the first section's
    // header reads them for its height and picture.
    scrollPaneToTop();
    tabvSecond->reloadData();
    if (marySecond_.empty())
        TLBUITools::showToastWithView(view(), std::string(fenLeiNoSectionsToast), fenLeiToastSeconds);
}

// Empties the pane after a failed request for the selected category. Clearing modelNow also
// empties the name used in tracking and makes the next request go to the network.
void TLFenLeiVC::secondLevelFailed(const Ref<TL_FLYIJiModel>& category)
{
    // A failure for a category no longer shown leaves the pane alone; that category is asked for again when shown.
    if (!category || category != selectedCategory())
        return;
    marySecond_.clear();
    modelNow.reset();
    if (tabvSecond)
        tabvSecond->reloadData();
}

// Tracks the appearance before refreshing the recent section. On a first appearance with no
// categories yet both steps do nothing of note, and firstLevelArrived does the tracking instead.
void TLFenLeiVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(true);
    BCLWithViewWillAppear();
    shuaXinZuiJinShiYongWithViewWillAppear();
}

// Sends the page view unless strChange carries the goods list mark. The mark is cleared once it
// has been honoured, so it suppresses a single appearance.
void TLFenLeiVC::BCLWithViewWillAppear()
{
    if (!maryFirst_.empty() && strChange != fenLeiBackFromListMark) {
        prop27 = fenLeiLastSelectedTabPageName();
        TL_FL_BCL::trackStateWithYiJiName(shownCategoryName(), prop27 == "主页", prop27);
    } else {
        strChange.clear();
    }
}

// Only the first category holds recent tiles, so other selections need no refresh. isReturn asks
// for the scroll position to be kept. If the first category has no stored sections, this call
// requests them, which also retries after an earlier failure.
void TLFenLeiVC::shuaXinZuiJinShiYongWithViewWillAppear()
{
    if (maryFirst_.empty() || nowSelectIndexPath.row() != 0)
        return;
    isReturn = true;
    reqFenLeiErJiSanJiURLWithCatalogID(maryFirst_.front()->goodsTypeId);
}

// Empty while modelNow is null, that is before the first sections arrive or after a failure.
std::string TLFenLeiVC::shownCategoryName() const { return modelNow ? modelNow->goodsTypeName : std::string(); }

// For a category named 手机 this gives 商品列表:分类浏览:手机; with no category it ends at the colon.
std::string TLFenLeiVC::tabReferrer() const { return std::string(fenLeiReferrerPrefix) + shownCategoryName(); }

void TLFenLeiVC::showSearchView(UIControl&)
{
    auto search = std::make_shared<TLSearchModuleVC>();
    search->initWithFromTableBar(false);
    search->delegate = self<TLFenLeiVC>();
    if (auto navigation = navigationController())
        navigation->pushViewController(search, false);
}

// Replaces the search screen with a goods list for the keyword. The navigation controller is
// looked up through the search screen first, with this screen's own as a fallback, and without
// either nothing happens.
void TLFenLeiVC::searchModuleFinish(
    const Ref<NSObject>& search, const std::string& keyword, const std::optional<std::string>&)
{
    auto protectedSelf = self<TLFenLeiVC>();
    auto searchScreen = std::dynamic_pointer_cast<UIViewController>(search);
    auto navigation = searchScreen ? searchScreen->navigationController() : nullptr;
    if (!navigation)
        navigation = navigationController();
    if (!navigation)
        return;
    // The controller was fetched before this pop because a popped screen no longer has one.
    // Popping without animation and then pushing leaves this screen, not the search, directly
    // under the list.
    navigation->popViewControllerAnimated(false);
    auto list = std::make_shared<TLGoodListVC>();
    list->initWithCatId(std::nullopt, keyword, true);
    navigation->pushViewController(list, true);
}

void TLFenLeiVC::searchModuleCancel(const Ref<NSObject>& search)
{
    auto searchScreen = std::dynamic_pointer_cast<UIViewController>(search);
    auto navigation = searchScreen ? searchScreen->navigationController() : nullptr;
    if (!navigation)
        navigation = navigationController();
    if (navigation)
        navigation->popViewControllerAnimated(false);
}

// Opens voice search with the current category as referrer. The tap is tracked even when there is
// no navigation controller to push on.
void TLFenLeiVC::micBtnClick(UIControl&)
{
    auto voice = std::make_shared<TLYuYinRecognizeVC>();
    voice->prop27 = tabReferrer();
    voice->Frome = 1;
    TL_FL_BCL::yuYinShouSuoActionBCLWithYiJiName(shownCategoryName());
    if (auto navigation = navigationController())
        navigation->pushViewController(voice, false);
}

// Reads modelNow at the time of the tap, not when the header was built. A banner without an
// address does nothing, because openPage ignores an empty one.
void TLFenLeiVC::butHeadClicked(UIControl&)
{
    if (!modelNow)
        return;
    openPage(modelNow->activityHtmlUrl, modelNow->activityTitle,
        TLWebBCLParams1503::getCuXiaoListBCL(modelNow->activityTitle, "", tabReferrer()), modelNow->shareDesc);
}

// Hands a web address to the scheme screen. The share text is set only when there is one, leaving
// the model's own default otherwise.
void TLFenLeiVC::openPage(
    const std::string& url, const std::string& title, const Json& tracking, const std::string& shareDesc)
{
    if (url.empty())
        return;
    auto scheme = std::make_shared<TLFSchemeModel>();
    scheme->strURL = url;
    scheme->strTitle = title;
    scheme->dicWebBCL = tracking;
    if (!shareDesc.empty())
        scheme->strShareDesc = shareDesc;
    std::make_shared<TLFSchemeVC>()->initSchemeVC(self(), scheme, Json());
}

// Finds the tile behind a button, or null when the section or position does not exist. It returns
// a shared reference so that the tile outlives a replaced list.
Ref<TL_FLSanJIModel> TLFenLeiVC::tileAt(const NSIndexPath& indexPath, long tag) const
{
    auto section = indexPath.section();
    if (section < 0 || static_cast<size_t>(section) >= marySecond_.size() || !marySecond_[static_cast<size_t>(section)])
        return nullptr;
    const auto& tiles = marySecond_[static_cast<size_t>(section)]->goodsTypeList;
    // Tags count from 1 within a row of three: row 2 with tag 3 gives 3 * 2 + 3 - 1 = 8, the ninth
    // tile. Changing the tags in the cells means changing this too.
    auto index = 3 * indexPath.row() + tag - 1;
    if (index < 0 || static_cast<size_t>(index) >= tiles.size())
        return nullptr;
    return tiles[static_cast<size_t>(index)];
}

// Pushes a goods list for an id, a name or both, with this screen as its delegate. An unset
// isOverseas picks the shorter initializer, so the list decides that itself, which differs from
// passing false. Tracking that is not an object becomes an empty one.
void TLFenLeiVC::openGoodList(const std::optional<std::string>& catId, const std::optional<std::string>& keyWord,
    bool fromSearch, std::optional<bool> isOverseas, const Json& tracking)
{
    auto list = std::make_shared<TLGoodListVC>();
    if (isOverseas)
        list->initWithCatId(catId, keyWord, fromSearch, *isOverseas);
    else
        list->initWithCatId(catId, keyWord, fromSearch);
    list->delegate = self<TLFenLeiVC>();
    list->prop27 = tabReferrer();
    list->mdicFenLeiBCL = tracking.is_object() ? tracking : Json::object();
    if (auto navigation = navigationController())
        navigation->pushViewController(list, true);
}

// Shared by both tile kinds: it looks up the tile and passes it to the given method. Touches are
// off while that runs and come back on whether or not a tile was found. The view is kept in a
// local so that the same one is switched back.
void TLFenLeiVC::handleTileTap(
    const NSIndexPath& indexPath, long tag, void (TLFenLeiVC::*open)(const NSIndexPath&, const TL_FLSanJIModel&))
{
    auto protectedSelf = self<TLFenLeiVC>();
    auto screenView = view();
    screenView->userInteractionEnabled = false;
    // Held: recording and opening must not depend on the pane's list, which a reply may replace meanwhile.
    if (auto tile = tileAt(indexPath, tag))
        (this->*open)(indexPath, *tile);
    screenView->userInteractionEnabled = true;
}

void TLFenLeiVC::shangPinJumpGoodListWithButton(TLBButton& button, const NSIndexPath& indexPath)
{
    handleTileTap(indexPath, button.tag, &TLFenLeiVC::openGoodsType);
}

void TLFenLeiVC::pinPanJumpGoodListWithButton(TLBButton& button, const NSIndexPath& indexPath)
{
    handleTileTap(indexPath, button.tag, &TLFenLeiVC::openBrand);
}

// Opens a goods type by the first thing it offers: a page address in its id, then a plain id, then
// its name; with none of these it shows a toast.
void TLFenLeiVC::openGoodsType(const NSIndexPath& indexPath, const TL_FLSanJIModel& goodsType)
{
    // Despite the field's name, the code Y means here that the tile is recorded as recently used.
    // It turns up in the recent section at the next refresh.
    if (goodsType.categoryHiddenCode == "Y")
        std::make_shared<TL_FLCunChu>()->setModelWithFenLeiSanJIModel(goodsType);
    // The index needs no check of its own because tileAt has just found a tile in this section.
    const auto& section = marySecond_[static_cast<size_t>(indexPath.section())];
    auto tracking = TL_FL_BCL::trackStateBCLLeiBiaoYeShangPinWithYiJiName(
        shownCategoryName(), section->goodsTypeName, goodsType.goodsTypeName);
    bool isOverseas = goodsType.isOverseas == fenLeiOverseasMark;
    // Tests the prefix only, so both http and https addresses open as pages. They carry no title,
    // tracking data or share text.
    if (goodsType.goodsTypeId.rfind("http", 0) == 0)
        openPage(goodsType.goodsTypeId, std::string(), Json(), std::string());
    else if (!goodsType.goodsTypeId.empty())
        openGoodList(goodsType.goodsTypeId, std::nullopt, false, isOverseas, tracking);
    else if (!goodsType.goodsTypeName.empty())
        openGoodList(std::nullopt, goodsType.goodsTypeName, false, isOverseas, tracking);
    else
        TLBUITools::showToastWithView(view(), std::string(fenLeiBadTileToast), fenLeiToastSeconds);
}

// Opens a brand by id and name together, by name alone or by id alone. The first two count as
// searches; an id alone opens as a category and leaves the overseas setting unset.
void TLFenLeiVC::openBrand(const NSIndexPath&, const TL_FLSanJIModel& brand)
{
    // Brands are never recorded among the recent categories.
    auto tracking = TL_FL_BCL::trackStateBCLLeiBiaoYePinPanWithYiJiName(shownCategoryName(), brand.goodsTypeName);
    bool isOverseas = brand.isOverseas == fenLeiOverseasMark;
    bool hasId = !brand.goodsTypeId.empty();
    bool hasName = !brand.goodsTypeName.empty();
    if (hasId && hasName)
        openGoodList(brand.goodsTypeId, brand.goodsTypeName, true, isOverseas, tracking);
    else if (hasName)
        openGoodList(std::nullopt, brand.goodsTypeName, true, isOverseas, tracking);
    else if (hasId)
        openGoodList(brand.goodsTypeId, std::nullopt, false, std::nullopt, tracking);
    else
        TLBUITools::showToastWithView(view(), std::string(fenLeiBadTileToast), fenLeiToastSeconds);
}

// Stores the mark that BCLWithViewWillAppear examines at the next appearance.
void TLFenLeiVC::changeValue(const std::string& value) { strChange = value; }

std::optional<long> TLFenLeiVC::numberOfSectionsInTableView(UITableView& tableView)
{
    if (&tableView == tabvFirst.get())
        return 1;
    return static_cast<long>(marySecond_.size());
}

// A null section counts as having no rows, so the cell and height methods, which use the section
// unchecked, are not asked about it.
long TLFenLeiVC::tableViewNumberOfRowsInSection(UITableView& tableView, long section)
{
    if (&tableView == tabvFirst.get())
        return static_cast<long>(maryFirst_.size());
    if (section < 0 || static_cast<size_t>(section) >= marySecond_.size() || !marySecond_[static_cast<size_t>(section)])
        return 0;
    return fenLeiRowsFor(*marySecond_[static_cast<size_t>(section)]);
}

// Fills a category cell for the left table, or a row of up to three tiles for the right one.
// Reused cells still carry their former look, so colours, lines and tiles are set on each pass.
Ref<UITableViewCell> TLFenLeiVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto row = indexPath.row();
    if (&tableView == tabvFirst.get()) {
        auto cell = std::dynamic_pointer_cast<TL_FLFirstCell>(
            tableView.dequeueReusableCellWithIdentifier(fenLeiFirstCellIdentifier));
        if (!cell) {
            cell = std::make_shared<TL_FLFirstCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, fenLeiFirstCellIdentifier);
            cell->selectionStyle = UITableViewCellSelectionStyle::None;
            cell->setBackgroundColor(UIColor::clearColor());
        }
        bool isSelected = row == nowSelectIndexPath.row();
        cell->contentView()->setBackgroundColor(
            isSelected ? UIColor::whiteColor() : ControlStyle::rgbColor(240, 240, 240));
        cell->labText->setTextColor(isSelected ? ControlStyle::rgbColor(239, 48, 48) : ControlStyle::darkGrey());
        if (row >= 0 && static_cast<size_t>(row) < maryFirst_.size())
            cell->labTextUserDataWithStr(maryFirst_[static_cast<size_t>(row)]->goodsTypeName);
        // The line is hidden on the selected row and on the one directly above it: with row 3
        // selected, rows 2 and 3 show none.
        cell->viewLine->setHidden(isSelected || row + 1 == nowSelectIndexPath.row());
        return cell;
    }

    const auto& section = marySecond_.at(static_cast<size_t>(indexPath.section()));
    const auto& tiles = section->goodsTypeList;
    // Positions past the end give null, which marks an empty place: with 7 tiles, row 2 has tile 6
    // and nulls for 7 and 8. The pointers are borrowed from the section.
    auto tileOf = [&](long index) -> const TL_FLSanJIModel* {
        return index < static_cast<long>(tiles.size()) ? tiles[static_cast<size_t>(index)].get() : nullptr;
    };
    const auto* one = tileOf(3 * row);
    const auto* two = tileOf(3 * row + 1);
    const auto* three = tileOf(3 * row + 2);
    // A row always has its first tile; an empty one stands in should the counts ever disagree.
    auto noTile = one ? nullptr : std::make_shared<TL_FLSanJIModel>();
    const auto& first = one ? *one : *noTile;
    if (section->brandCategorys == fenLeiGoodsTypeLayout) {
        auto cell = std::dynamic_pointer_cast<TL_FLSecondSangpinCell>(
            tableView.dequeueReusableCellWithIdentifier(fenLeiGoodsTypeCellIdentifier));
        if (!cell) {
            cell = std::make_shared<TL_FLSecondSangpinCell>();
            cell->initWithStyle(UITableViewCellStyle::Subtitle, fenLeiGoodsTypeCellIdentifier);
        }
        cell->setIsDivider(false);
        cell->setIndexPaths(indexPath);
        cell->delegate = std::static_pointer_cast<FLSecondSangpinCellDelegate>(self<TLFenLeiVC>());
        // The last argument tells the cell whether this is the recent section, judged by its title
        // alone.
        cell->userDataWithTLFenLeiModel(first, two, three, section->goodsTypeName == fenLeiRecentTitle);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<TL_FLSecondPinpanCell>(
        tableView.dequeueReusableCellWithIdentifier(fenLeiBrandCellIdentifier));
    if (!cell) {
        cell = std::make_shared<TL_FLSecondPinpanCell>();
        cell->initWithStyle(UITableViewCellStyle::Subtitle, fenLeiBrandCellIdentifier);
    }
    cell->setIsDivider(false);
    cell->setIndexPaths(indexPath);
    cell->delegate = std::static_pointer_cast<FLSecondPinpanCellDelegate>(self<TLFenLeiVC>());
    cell->userDataWithTLFenLeiModel(first, two, three);
    return cell;
}

// Brand rows share one height, while goods type rows are measured from their tiles. The tile
// positions must be worked out as in the cell method, or a row would be measured for other tiles
// than it shows.
std::optional<CGFloat> TLFenLeiVC::tableViewHeightForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    if (&tableView == tabvFirst.get())
        return firstLevelRowHeight;
    const auto& section = marySecond_.at(static_cast<size_t>(indexPath.section()));
    if (section->brandCategorys != fenLeiGoodsTypeLayout)
        return TL_FLSecondPinpanCell::rowHeight();
    const auto& tiles = section->goodsTypeList;
    auto tileOf = [&](long index) -> const TL_FLSanJIModel* {
        return index < static_cast<long>(tiles.size()) ? tiles[static_cast<size_t>(index)].get() : nullptr;
    };
    auto row = indexPath.row();
    return TL_FLSecondSangpinCell::rowHeightWithModel(tileOf(3 * row), tileOf(3 * row + 1), tileOf(3 * row + 2));
}

// The banner condition has to match the one in tableViewViewForHeaderInSection. On a 320-point
// screen the banner is 224 * 70 / 227, about 69.1 points high, and the extra 30 are 8 above it, 10
// between, 10 for the title and 2 below.
std::optional<CGFloat> TLFenLeiVC::tableViewHeightForHeaderInSection(UITableView& tableView, long section)
{
    if (&tableView == tabvFirst.get())
        return 0;
    if (section == 0 && modelNow && !modelNow->imageUrl.empty())
        return fenLeiBannerHeight() + 30;
    return fenLeiSectionHeaderHeight;
}

std::optional<CGFloat> TLFenLeiVC::tableViewHeightForFooterInSection(UITableView& tableView, long)
{
    if (&tableView == tabvFirst.get())
        return 0;
    // A grouped UIKit table may take 0 as a request for its default footer, so a tiny positive
    // height is used to close the gap.
    return 0.01;
}

// Builds a new header on each call: a title, preceded in the first section by the category's
// banner if it has a picture. The left table and sections out of range get none.
Ref<UIView> TLFenLeiVC::tableViewViewForHeaderInSection(UITableView& tableView, long section)
{
    if (&tableView == tabvFirst.get() || section < 0 || static_cast<size_t>(section) >= marySecond_.size())
        return nullptr;
    const auto& title = marySecond_[static_cast<size_t>(section)]->goodsTypeName;
    double tableWidth = tableView.frame().size.width;
    auto header = std::make_shared<UIView>();
    header->setBackgroundColor(UIColor::clearColor());
    if (section == 0 && modelNow && !modelNow->imageUrl.empty()) {
        double bannerHeight = fenLeiBannerHeight();
        header->initWithFrame(CGRectMake(0, 0, tableWidth, bannerHeight + 22));
        auto banner = TLBImageView::getTypeI20WithFrame(CGRectMake(8, 8, fenLeiPaneWidth() - 16, bannerHeight));
        banner->setCommonContentMode(UIViewContentMode::ScaleToFill);
        banner->setImageURL(modelNow->imageUrl);
        banner->addTarget(TLBControlAction { self<TLFenLeiVC>(), &TLFenLeiVC::butHeadClicked });
        header->addSubview(banner);
        header->addSubview(fenLeiSectionTitle(CGRectMake(8, bannerHeight + 18, tableWidth, 10), title));
        return header;
    }
    header->initWithFrame(CGRectMake(0, 0, tableWidth, fenLeiSectionHeaderHeight));
    header->addSubview(fenLeiSectionTitle(CGRectMake(8, 10, tableWidth, 10), title));
    return header;
}

// Switches category on the left. A tap on a row of the right table is merely deselected, since
// tiles are opened through their buttons.
void TLFenLeiVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto protectedSelf = self<TLFenLeiVC>();
    if (&tableView != tabvFirst.get()) {
        tableView.deselectRowAtIndexPath(indexPath, true);
        return;
    }
    auto row = indexPath.row();
    // Choosing the current row again neither reloads nor tracks. For a new row, modelNow and
    // nowSelectIndexPath are set before the request call, which reads both to choose between
    // stored sections and the network.
    if (row != nowSelectIndexPath.row() && row >= 0 && static_cast<size_t>(row) < maryFirst_.size()) {
        modelNow = maryFirst_[static_cast<size_t>(row)];
        nowSelectIndexPath = indexPath;
        reqFenLeiErJiSanJiURLWithCatalogID(modelNow->goodsTypeId);
        TL_FL_BCL::trackStateWithYiJiName(modelNow->goodsTypeName, prop27);
    }
    // Row 3 puts the marker at three times firstLevelRowHeight, measured in the table's content,
    // so it needs no correction for scrolling.
    if (labLine)
        labLine->setFrame(CGRectMake(0, static_cast<double>(row) * firstLevelRowHeight, 3, firstLevelRowHeight));
    tabvFirst->scrollToRowAtIndexPath(indexPath, UITableViewScrollPosition::Top, true);
    // Repaints the old and the new row, whose colours and lines depend on nowSelectIndexPath.
    tabvFirst->reloadData();
}
