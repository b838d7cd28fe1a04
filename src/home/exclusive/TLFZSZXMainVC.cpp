/*
 * Loads one content page and shows each of its floors as a table section with a single row.
 * Opening the screen builds the bar and table and sends the page request; its answer fills the
 * floor list, the tag names, the module ids and the first tag's goods, then reloads the table. A
 * floor's templetCode decides its cell, its row height and its header, so those methods must agree
 * on the same codes. Choosing a tag by tap or pull-up stores its index and reloads the tag row,
 * and building that row shows the goods stored for the index or requests them.
 */
#include "src/home/exclusive/TLFZSZXMainVC.h"

#include "src/home/content/TLMBigSmallTemplet.h"
#include "src/home/content/TLMFloorPhotoTemplet.h"
#include "src/home/content/TLMGoodsCarouselTemplet.h"
#include "src/home/content/TLMGoodsListItem.h"
#include "src/home/content/TLMImgListItem.h"
#include "src/home/content/TLMPromsCMS.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/content/TLMTagGoodsListItem.h"
#include "src/home/content/TLMTagGoodsListTemplet.h"
#include "src/home/content/TLRPagePromsCMS.h"
#include "src/home/content/TLRPromsCMS_New.h"
#include "src/home/exclusive/TLFZSZXGoodsFloors.h"
#include "src/home/exclusive/TLFZSZXPictureFloors.h"
#include "src/home/floors/TLFBigSmallTempletView.h"
#include "src/home/floors/TLFFloorPhotoTempletView.h"

#include "src/analytics/tables/TLFZSZXBCL.h"
#include "src/foundation/TLBTool.h"
#include "src/network/TLCNetworkManager.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFZSZXMainVC)

namespace {

// The sum of the two heights below, 20 + 44; the table starts under it.
constexpr double exclusiveBarHeight = 64; // Points.
constexpr double exclusiveStatusBarHeight = 20;
constexpr double exclusiveNavigationHeight = 44;
// The line ends flush with the header's lower edge: 42 + 3 = 45, the value of tagHeaderHeight.
constexpr double exclusiveTagLineY = 42;
constexpr double exclusiveTagLineHeight = 3;
// Height over width: a screen 320 points wide gives a banner row of 105 points. The banner cell
// sizes its view with the same share, so both must change together.
constexpr double exclusiveBannerShare = 105.0 / 320;
constexpr const char* exclusiveTagCellIdentifier = "TLFZSZXTagCell";

CGSize exclusiveScreenSize() { return UIScreen::mainScreen()->bounds().size; }

Ref<UIColor> exclusiveRed() { return UIColor::colorWithRed(239 / 255.0, 48 / 255.0, 48 / 255.0, 1); }

// The items of a picture floor in the order its cell shows them; a picture the list lacks is an empty slot.
template <class Item> Ref<Item> slotAt(const std::vector<Ref<Item>>& items, size_t index)
{
    // Null instead of a shorter list keeps later pictures in their slots.
    return index < items.size() ? items[index] : nullptr;
}

// The result's order is the slot order of the cell, used for the addresses as well as for finding
// the tapped item. With imgNum 3, seqType 2 and a single small picture it is small 0, null, big 0,
// so the big picture keeps slot 2.
std::vector<Ref<TLMImgListItem>> bigSmallArrangement(const TLMBigSmallTemplet& templet)
{
    const auto& big = templet.bigImgList;
    const auto& small = templet.smallImgList;
    const auto& img = templet.imgList;
    if (templet.imgNum == 3 && templet.seqType == 1)
        return { slotAt(big, 0), slotAt(small, 0), slotAt(small, 1) };
    if (templet.imgNum == 3 && templet.seqType == 2)
        return { slotAt(small, 0), slotAt(small, 1), slotAt(big, 0) };
    if (templet.imgNum == 4 && templet.seqType == 1)
        return { slotAt(big, 0), slotAt(img, 0), slotAt(small, 0), slotAt(small, 1) };
    if (templet.imgNum == 4 && templet.seqType == 2)
        return { slotAt(img, 0), slotAt(small, 0), slotAt(small, 1), slotAt(big, 0) };
    // An arrangement not listed above has no items. For an imgNum of 3 or 4 the cell still builds
    // its picture view, and its tap handler ignores slots beyond the empty list.
    return {};
}

// The length follows imgRowNum, not the number of pictures received: imgRowNum 2 with one picture
// gives that picture and a null slot.
std::vector<Ref<TLMImgListItem>> floorPhotoArrangement(const TLMFloorPhotoTemplet& templet)
{
    auto count = templet.imgRowNum;
    // Other counts also get a row height of zero, so the empty list leaves no blank band.
    if (count != 1 && count != 2)
        return {};
    std::vector<Ref<TLMImgListItem>> items;
    for (size_t index = 0; index < static_cast<size_t>(count); ++index)
        items.push_back(slotAt(templet.imgList, index));
    return items;
}

bool isNetworkReachable() { return TLCNetworkManager::shareManager()->isConneted(); }

}

// The callbacks hold the screen weakly, so a running request does not delay this destructor;
// whatever is still under way is called off here.
TLFZSZXMainVC::~TLFZSZXMainVC()
{
    if (reqZhangShang)
        reqZhangShang->cancelRequest();
    if (reqPageN)
        reqPageN->cancelRequest();
}

// The views come before the request, because its answer reloads the table and skips that step when
// there is none.
void TLFZSZXMainVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initVariable();
    initViews();
    req_URL_promscms();
}

void TLFZSZXMainVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFZSZXMainVC::initVariable() { intIndexClicked = 0; }

void TLFZSZXMainVC::initViews()
{
    view()->setBackgroundColor(UIColor::whiteColor());
    initNavView();
    initMainViews();
}

void TLFZSZXMainVC::initNavView()
{
    createNavBarViewWithTitle(std::string("掌上专享"));
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFZSZXMainVC>(), &TLFZSZXMainVC::btnClickBack });
}

void TLFZSZXMainVC::initMainViews()
{
    // The table takes what the bar leaves: on a screen 568 points high it starts at 64 and is 504
    // high.
    auto screen = exclusiveScreenSize();
    createTableViewWithFrame(
        CGRect { 0, exclusiveBarHeight, screen.width, screen.height - exclusiveBarHeight }, UITableViewStyle::Plain);
    createUpToTopButtonAddTarget(TLBControlAction { self<TLFZSZXMainVC>(), &TLFZSZXMainVC::goToTopOnClick }, view());
    // The button starts out transparent. The end of a drag shows it once the page has loaded, and
    // reaching the top hides it again.
    superUpToTopBtn->setAlpha(0);
}

void TLFZSZXMainVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFZSZXMainVC::goToTopOnClick(UIControl&)
{
    // Until the page arrives there are no floors and so no first row to scroll to.
    if (sbTableView && sbTableView->numberOfRowsInSection(0) > 0)
        sbTableView->scrollToRowAtIndexPath(NSIndexPath(0, 0), UITableViewScrollPosition::Top, true);
}

// Requests.

std::optional<std::string> TLFZSZXMainVC::cityDivisionCode()
{
    // The stored value is untyped JSON, so each level is checked before it is read. A missing key,
    // a code that is a number instead of a string, and an empty string all count as an unknown
    // city.
    auto area = TLBTool::getNSUserDefaultsValueForKey("areaInfo");
    if (!area.is_object() || area.empty())
        return std::nullopt;
    auto city = area.find("cityDict");
    if (city == area.end() || !city->is_object())
        return std::nullopt;
    auto code = city->find("divisionCode");
    if (code == city->end() || !code->is_string() || code->get<std::string>().empty())
        return std::nullopt;
    return code->get<std::string>();
}

void TLFZSZXMainVC::req_URL_promscms()
{
    // Moving out of the member empties it before the cancel, so the old request is no longer the
    // current one while it is being called off.
    if (auto pending = std::move(reqZhangShang))
        pending->cancelRequest();
    auto request = std::make_shared<TLRPromsCMS_New>();
    request->strKeyProms = std::string(pageKey);
    auto city = cityDivisionCode();
    // Without a known city the parameters are an empty object, with no cityId key at all.
    request->dicExtendParams = city ? Json { { "cityId", *city } } : Json::object();
    // The keys are the five floor codes that cellForFloor can draw; a code added there belongs
    // here too.
    request->dicVersionControl = Json { { "focusPhotoListTemplet", "1" }, { "goodsCarouselTemplet", "1" },
        { "floorPhotoTemplet", "1" }, { "bigSmallTemplet", "1" }, { "tagGoodsListTemplet", "1" } };
    request->setHttpReqType(0);
    reqZhangShang = request;
    tuloShowHUD(true);
    // The screen holds the request and the request is handed these callbacks, so a strong capture
    // could keep the two alive through each other.
    WeakRef<TLFZSZXMainVC> weakSelf = self<TLFZSZXMainVC>();
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest& finished, long long) {
            auto strongSelf = weakSelf.lock();
            // The callback receives the base type; an object of another class gives null here and
            // is ignored.
            auto* page = dynamic_cast<TLRPromsCMS_New*>(&finished);
            if (strongSelf && page)
                strongSelf->reqSucc_URL_promscms(*page);
        },
        [weakSelf](TLBaseDataRequest&, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail_URL_promscms();
        },
        [](TLBaseDataRequest&) {});
}

void TLFZSZXMainVC::reqSucc_URL_promscms(TLRPromsCMS_New& request)
{
    aryTemps = request.modelCMS ? request.modelCMS->templetList : std::vector<Ref<TLMPromsCMSTempletItem>> {};
    // Names, module ids and stored goods are all looked up by tag position, so they are emptied
    // together. Goods left from an earlier page would otherwise appear under a new tag with the
    // same index.
    maryTagNames.clear();
    maryModuleId.clear();
    mdicTags.clear();
    for (auto& floor : aryTemps) {
        if (!floor || floor->templetCode != "tagGoodsListTemplet")
            continue;
        // Both branches end in a temporary vector, which the const reference keeps alive for the
        // rest of this pass.
        const auto& tags = floor->tagGoodsListTemplet ? floor->tagGoodsListTemplet->tagGoodsList
                                                      : std::vector<Ref<TLMTagGoodsListItem>> {};
        // A first tag without goods stores nothing: it then shows none and is never fetched.
        if (!tags.empty() && tags[0] && !tags[0]->goodsList.empty())
            insertArray(tags[0]->goodsList, mdicTags, 0);
        // Later tag requests need this id along with the module id of the chosen tag.
        strTagTempletId = floor->templetId;
        for (auto& tag : tags) {
            // A null tag still adds an empty name and an empty id, so that both lists keep the
            // same length and positions.
            maryTagNames.push_back(tag ? tag->tagName : std::string());
            maryModuleId.push_back(tag ? tag->moduleId : std::string());
        }
    }
    // A pull-up chooses the next tag, so pulling is set up when the page reports a tag floor. The
    // index -1 matches no tag and gives the texts for moving on.
    if (request.didTagTemplateAppear && sbTableView) {
        sbTableView->setFuncIsPullDownValid(false, true);
        setPullUpTextsForTag(-1);
    }
    tuloShowHUD(false);
    isLoadingSucc = true;
    // The reload comes after the lists are filled, since the table's methods read aryTemps,
    // maryTagNames and mdicTags.
    if (sbTableView)
        sbTableView->reloadData();
    TLFZSZXBCL::zszxStateBCLWithProp27(Json(prop27));
    // The parameter refers to the object this member holds, so the member lets go of it at the
    // very end.
    reqZhangShang.reset();
}

// isLoadingSucc is not set here, so after a failed first load dragging does not bring up the
// button to the top.
void TLFZSZXMainVC::reqFail_URL_promscms()
{
    tuloShowHUD(false);
    showWarningViewWithImg(
        UIImage::imageNamed("icon_wuwangluo"), std::nullopt, std::string(failureMessage), {}, nullptr);
}

// The two ids tell the service which goods are wanted; the index is not sent and serves to file
// the answer.
void TLFZSZXMainVC::req_URL_pagePromscmsWithTempletId(
    const std::string& templetId, const std::string& moduleId, long long index)
{
    // One tag request runs at a time: asking for another tag's goods calls off the one before.
    if (auto pending = std::move(reqPageN))
        pending->cancelRequest();
    auto request = std::make_shared<TLRPagePromsCMS>();
    request->strKeyProms = std::string(pageKey);
    request->strPageSize = std::string(tagPageSize);
    request->strTempletId = templetId;
    request->strModuleId = moduleId;
    if (auto city = cityDivisionCode())
        request->strCityId = *city;
    reqPageN = request;
    // The guard is held until this request has ended, and didBeginLoadData refuses to move on
    // meanwhile. A tap on the bar does not check it: a tapped tag that is not stored yet replaces
    // this request, while a stored one lets it run on.
    request->holdUntilEnded(_tagPageGuard);
    tuloShowHUD(true);
    WeakRef<TLFZSZXMainVC> weakSelf = self<TLFZSZXMainVC>();
    request->reqSuccess(
        [weakSelf, index](TLBaseDataRequest& finished, long long) {
            auto strongSelf = weakSelf.lock();
            auto* page = dynamic_cast<TLRPagePromsCMS*>(&finished);
            if (!strongSelf || !page)
                return;
            // Filed under the tag it was asked for: the user may have moved on meanwhile.
            insertArray(page->maryGoodsListTagN, strongSelf->mdicTags, index);
            // The reload builds the tag row again, and updateTagCell now finds an entry for this
            // index. An empty answer is an entry too, so it is shown as no goods and not requested
            // over and over.
            if (strongSelf->sbTableView
                && strongSelf->cintCategorySection < strongSelf->sbTableView->numberOfSections())
                strongSelf->sbTableView->reloadSections(
                    { strongSelf->cintCategorySection }, UITableViewRowAnimation::None);
            // The bar follows the selected tag, not the index of the answer; the two differ when
            // the user has gone to a stored tag in the meantime.
            if (strongSelf->categaryBar)
                strongSelf->categaryBar->automaticScrollDivider(static_cast<long>(strongSelf->intIndexClicked));
            strongSelf->tuloShowHUD(false);
        },
        [weakSelf](TLBaseDataRequest&, long long) {
            // The goods shown stay, told that the tag's did not come; choosing the tag or pulling asks again.
            if (auto strongSelf = weakSelf.lock()) {
                strongSelf->tuloShowHUD(false);
                strongSelf->showReportedFailureToast();
            }
        },
        [](TLBaseDataRequest&) {});
}

// Tags.

void TLFZSZXMainVC::insertArray(const std::vector<Ref<TLMGoodsListItem>>& list,
    std::map<std::string, std::vector<Ref<TLMGoodsListItem>>>& dictionary, long long index)
{
    // The key is the index as decimal text, such as "3" for the fourth tag; a list already stored
    // there is replaced.
    dictionary[std::to_string(index)] = list;
}

std::optional<std::vector<Ref<TLMGoodsListItem>>> TLFZSZXMainVC::getArrayFromMutableDictionary(
    const std::map<std::string, std::vector<Ref<TLMGoodsListItem>>>& dictionary, long long index)
{
    // A missing entry and an empty list are different answers: updateTagCell requests goods for
    // the first and shows the second as it is.
    auto found = dictionary.find(std::to_string(index));
    if (found == dictionary.end())
        return std::nullopt;
    return found->second;
}

// Works on tagCell, so cellForFloor must set that member before calling. It either hands over
// stored goods or starts a request whose answer reloads the section and leads back here.
void TLFZSZXMainVC::updateTagCell()
{
    auto list = getArrayFromMutableDictionary(mdicTags, intIndexClicked);
    // Tag 0 is shown even with nothing stored, as an empty list, because its goods come with the
    // page. Any other tag without an entry goes on to the request below, and the cell's goods are
    // left alone until the answer.
    if (intIndexClicked == 0 || list) {
        if (tagCell)
            tagCell->setAryTag(list.value_or(std::vector<Ref<TLMGoodsListItem>> {}));
        if (categaryBar)
            categaryBar->automaticScrollDivider(static_cast<long>(intIndexClicked));
        return;
    }
    // A tag without a module id has nothing to fetch.
    if (intIndexClicked < 0 || intIndexClicked >= static_cast<long long>(maryModuleId.size()))
        return;
    req_URL_pagePromscmsWithTempletId(
        strTagTempletId, maryModuleId[static_cast<size_t>(intIndexClicked)], intIndexClicked);
}

// A row with few goods is stretched to fill the screen below the bar and the tag header, which
// leaves room to scroll the floor to the top. A tag whose goods are not stored yet counts as
// having none and gets this height too.
double TLFZSZXMainVC::tagRowHeight()
{
    auto stored = getArrayFromMutableDictionary(mdicTags, intIndexClicked);
    auto count = stored ? static_cast<double>(stored->size()) : 0;
    auto height = exclusiveScreenSize().height;
    // The number of goods from which the row follows its content. On a 480-point screen two goods
    // give 480 - 44 - 20 - 45 = 371 points, while three give 3 * 124 = 372.
    double threshold = height == 480 ? 3 : height >= 736 ? 5 : 4;
    if (count < threshold)
        return height - exclusiveNavigationHeight - exclusiveStatusBarHeight - tagHeaderHeight;
    return count * TLFZSZXTagCell::rowHeight;
}

void TLFZSZXMainVC::setPullUpTextsForTag(long long index)
{
    if (!sbTableView)
        return;
    // With three tags index 2 is the last, as 2 + 1 = 3, and index 1 is not. The test for a
    // negative index matters with no tags, where -1 + 1 would equal the size of 0.
    bool isLast = index >= 0 && index + 1 == static_cast<long long>(maryTagNames.size());
    sbTableView->setPullUpKeyWord(isLast ? "继续上拉回到顶部" : "继续上拉跳转到下一场次");
    sbTableView->setUperleaseKeyWord(isLast ? "已经到达最后场次" : "释放切换到下一场次");
}

void TLFZSZXMainVC::categaryBarOptionalDelegateWithBtnIndex(TLCategaryBar& bar, long index)
{
    if (!isNetworkReachable())
        return;
    // Keeps the bar that reported the tap, so that later changes of tag move its divider.
    categaryBar = bar.self<TLCategaryBar>();
    selectTag(index);
}

void TLFZSZXMainVC::selectTag(long long index)
{
    if (!isNetworkReachable())
        return;
    // Set before the reload below, since the tag row's content and its height are both looked up
    // by this index.
    intIndexClicked = index;
    setPullUpTextsForTag(index);
    auto name = index >= 0 && index < static_cast<long long>(maryTagNames.size())
        ? maryTagNames[static_cast<size_t>(index)]
        : std::string();
    // Tracking counts tags from one: index 0 is reported as "1". An index outside the list is
    // reported with an empty name.
    TLFZSZXBCL::zszxActionBCLwithTemplateName(Json(name), Json(std::to_string(index + 1)));
    // The section is recorded when the tag cell is built; the check skips the reload while the
    // table has no such section.
    if (sbTableView && cintCategorySection < sbTableView->numberOfSections()) {
        NSIndexPath row(cintCategorySection, 0);
        // Reloading the row is what fetches or shows the goods, by way of cellForFloor and
        // updateTagCell. It precedes the scroll because the new tag's row can have another height.
        sbTableView->reloadRowsAtIndexPaths({ row }, UITableViewRowAnimation::None);
        sbTableView->scrollToRowAtIndexPath(row, UITableViewScrollPosition::Top, false);
    }
    // Runs after a tap as well as after a pull-up, so both ways of choosing a tag leave the table
    // ready for the next pull.
    endLoadingLater();
}

void TLFZSZXMainVC::endLoadingLater()
{
    // The end holds the screen until it has run.
    auto protectedSelf = self<TLFZSZXMainVC>();
    DispatchQueue::main()->after(pullUpEndDelay, [protectedSelf] {
        auto& table = protectedSelf->sbTableView;
        if (!table)
            return;
        // The tag switch has already moved the list, so the pull-up is ended as a finished load: it settles back
        // and takes the next pull wherever the list now stands.
        if (table->pullUpView)
            table->pullUpView->didLoadFinishWithReqState(0);
        table->didLoadFinish();
    });
}

void TLFZSZXMainVC::didBeginLoadData(PullRefreshView& view)
{
    // Other kinds of pull have no meaning on this screen and are left alone.
    if (view.pullType() != PullRefreshView::pullUp)
        return;
    // Moving on while a tag's goods are on their way would call them off, leaving that tag empty.
    if (!isNetworkReachable() || _tagPageGuard.isHeld()) {
        // The pull has already begun its loading state, so it must be ended even though no tag is
        // changed.
        endLoadingLater();
        return;
    }
    auto count = static_cast<long long>(maryTagNames.size());
    // With three tags, a pull on index 1 selects 2, and a pull on 2 selects 2 again. The repeated
    // selection scrolls the tag row back to the top, as the pull-up text for the last tag
    // announces.
    selectTag(intIndexClicked + 1 < count ? intIndexClicked + 1 : intIndexClicked);
}

// The table.

std::optional<long> TLFZSZXMainVC::numberOfSectionsInTableView(UITableView&)
{
    // Null floors are counted too, so that a section number is also the index into aryTemps.
    return static_cast<long>(aryTemps.size());
}

long TLFZSZXMainVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

Ref<UITableViewCell> TLFZSZXMainVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto section = indexPath.section();
    Ref<UITableViewCell> cell;
    // A null floor is not passed on and ends up as the empty row below, as does a code that
    // cellForFloor does not know.
    if (section >= 0 && section < static_cast<long>(aryTemps.size()) && aryTemps[section])
        cell = cellForFloor(*aryTemps[section], table, section);
    if (!cell) {
        // A floor this screen cannot draw: an empty row.
        auto empty = std::make_shared<SBTableViewCell>();
        empty->initWithStyle(UITableViewCellStyle::Default, std::string());
        empty->setIsShowDivider(false);
        cell = empty;
    }
    // The tag cell keeps the gray style that cellForFloor gave it; other floors show no selection,
    // as their pictures and goods handle taps themselves.
    if (cell != tagCell)
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
    return cell;
}

// Returns null for a floor it cannot draw, which the caller turns into an empty row. The tag cell
// is reused through the table's queue; the other floors get a new cell on each call, so no content
// of an earlier floor can linger.
Ref<UITableViewCell> TLFZSZXMainVC::cellForFloor(TLMPromsCMSTempletItem& floor, UITableView& table, long section)
{
    const auto& code = floor.templetCode;
    if (code == "focusPhotoListTemplet") {
        auto cell = std::make_shared<TLFZSZXBannerCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, std::string());
        cell->setIsShowDivider(false);
        cell->focusPhotoListTempletView->setMaryFocusPhotoList(floor.focusPhotoListTemplet);
        return cell;
    }
    if (code == "goodsCarouselTemplet") {
        auto cell = std::make_shared<TLFZSZXBaoKuanFengCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, std::string());
        if (auto carousel = cell->baokuanfengView.lock())
            carousel->setMaryGoodsCarouselGoodsList(floor.goodsCarouselTemplet ? floor.goodsCarouselTemplet->goodsList
                                                                               : std::vector<Ref<TLMGoodsListItem>> {});
        return cell;
    }
    if (code == "floorPhotoTemplet") {
        auto items = floor.floorPhotoTemplet ? floorPhotoArrangement(*floor.floorPhotoTemplet)
                                             : std::vector<Ref<TLMImgListItem>> {};
        auto cell = std::make_shared<TLFZSZXZhuTiHuiCell1>();
        // The count passed is the number of slots, null ones included, so a floor for two pictures
        // keeps its layout when one is missing.
        cell->initWithStyle(UITableViewCellStyle::Default, std::string(), static_cast<long long>(items.size()), items);
        return cell;
    }
    if (code == "bigSmallTemplet") {
        if (!floor.bigSmallTemplet)
            return nullptr;
        auto& templet = *floor.bigSmallTemplet;
        auto cell = std::make_shared<TLFZSZXZhuTiHuiCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, std::string(), templet.imgNum, templet.seqType,
            bigSmallArrangement(templet));
        // Inner lines only.
        constexpr long long innerLinesOnly = 2;
        // At most one of the two views exists, depending on imgNum; the weak reference to the
        // other locks to null.
        if (auto three = cell->bigSmallView3.lock())
            three->setEnumBorderDisplayType(innerLinesOnly);
        if (auto four = cell->bigSmallView4.lock())
            four->setEnumBorderDisplayType(innerLinesOnly);
        return cell;
    }
    if (code == "tagGoodsListTemplet") {
        // Remembered for selectTag and for the answer of a tag request, which reload this section
        // later.
        cintCategorySection = static_cast<int>(section);
        tagCell = std::dynamic_pointer_cast<TLFZSZXTagCell>(
            table.dequeueReusableCellWithIdentifier(exclusiveTagCellIdentifier));
        // Null when the queue has no cell to offer or one of another class; a new cell is then
        // built under the same identifier, so that it can be reused.
        if (!tagCell) {
            tagCell = std::make_shared<TLFZSZXTagCell>();
            tagCell->initWithStyle(UITableViewCellStyle::Default, exclusiveTagCellIdentifier);
            tagCell->setBackgroundColor(UIColor::whiteColor());
        }
        tagCell->setIsShowDivider(false);
        tagCell->selectionStyle = UITableViewCellSelectionStyle::Gray;
        // Comes after tagCell is set, as it fills that member. It may also start a request, so
        // drawing this floor can cause network traffic.
        updateTagCell();
        if (auto inner = tagCell->tabvTag.lock())
            inner->reloadData();
        return tagCell;
    }
    return nullptr;
}

std::optional<CGFloat> TLFZSZXMainVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto section = indexPath.section();
    // Matches the empty row that such a section gets: it takes up no height.
    if (section < 0 || section >= static_cast<long>(aryTemps.size()) || !aryTemps[section])
        return 0.0;
    auto& floor = *aryTemps[section];
    auto width = exclusiveScreenSize().width;
    const auto& code = floor.templetCode;
    if (code == "focusPhotoListTemplet")
        return width * exclusiveBannerShare;
    if (code == "goodsCarouselTemplet")
        return TLFZSZXBaoKuanFengCell::getCellHeight();
    if (code == "floorPhotoTemplet") {
        auto rows = floor.floorPhotoTemplet ? floor.floorPhotoTemplet->imgRowNum : 0;
        // For two pictures each takes half the width at a ratio of 160 to 88, so a screen 320
        // points wide gives 88 points. The cell uses the same formula for its view, and the two
        // must stay equal.
        return rows == 1 ? TLFZSZXZhuTiHuiCell1::getCellHeight() : rows == 2 ? width * 0.5 * 88 / 160 : 0.0;
    }
    if (code == "bigSmallTemplet") {
        auto count = floor.bigSmallTemplet ? floor.bigSmallTemplet->imgNum : 0;
        // Three and four are the counts for which the cell builds a view; any other count is given
        // no height.
        return count == 3 || count == 4 ? TLFZSZXZhuTiHuiCell::getCellHeight() : 0.0;
    }
    if (code == "tagGoodsListTemplet")
        return tagRowHeight();
    return 0.0;
}

std::optional<CGFloat> TLFZSZXMainVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    bool isTagFloor = section >= 0 && section < static_cast<long>(aryTemps.size()) && aryTemps[section]
        && aryTemps[section]->templetCode == "tagGoodsListTemplet";
    // tagRowHeight subtracts the same height, so the header and a stretched row fill the screen
    // together.
    return isTagFloor ? tagHeaderHeight : 0.0;
}

std::optional<CGFloat> TLFZSZXMainVC::tableViewHeightForFooterInSection(UITableView&, long section)
{
    // The gap separates floors, so the last one has none: of five sections, 0 to 3 get 10 points
    // and 4 gets nothing.
    return section + 1 < static_cast<long>(aryTemps.size()) ? sectionGap : 0.0;
}

Ref<UIView> TLFZSZXMainVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    if (section < 0 || section >= static_cast<long>(aryTemps.size()) || !aryTemps[section]
        || aryTemps[section]->templetCode != "tagGoodsListTemplet")
        return nullptr;
    if (maryTagNames.size() >= 2) {
        // The bar is created once and handed out again on each reload, so its selected tag and
        // scroll position are not lost when a tag's goods arrive.
        if (!categaryBar) {
            categaryBar = TLCategaryBar::categaryBarWithArrayTitle(maryTagNames, true);
            categaryBar->delegateCategary = std::static_pointer_cast<TLCategaryBarDelegate>(self<TLFZSZXMainVC>());
        }
        return categaryBar;
    }
    // A single tag leaves nothing to choose, so it gets a plain title with a line instead of the
    // bar; without tags there is no header view.
    if (maryTagNames.size() != 1)
        return nullptr;
    auto width = exclusiveScreenSize().width;
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRect { 0, 0, width, tagHeaderHeight });
    header->setBackgroundColor(UIColor::whiteColor());
    header->addSubview(TLBLabel::getWithFrame(CGRect { 0, 0, width, tagHeaderHeight }, maryTagNames[0], exclusiveRed(),
        UIFont::systemFontOfSize(16), NSTextAlignment::Center));
    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRect { 0, exclusiveTagLineY, width, exclusiveTagLineHeight });
    line->setBackgroundColor(exclusiveRed());
    header->addSubview(line);
    return header;
}

Ref<UIView> TLFZSZXMainVC::tableViewViewForFooterInSection(UITableView&, long section)
{
    // The same test as in the footer height, so a view is made exactly where a gap is reserved.
    if (section + 1 >= static_cast<long>(aryTemps.size()))
        return nullptr;
    auto gap = std::make_shared<UIView>();
    gap->initWithFrame(CGRect { 0, 0, exclusiveScreenSize().width, sectionGap });
    gap->setBackgroundColor(UIColor::clearColor());
    return gap;
}

void TLFZSZXMainVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    // The offset also drops below zero when the list bounces past its top, hence the test for zero
    // or less.
    if (scrollView.contentOffset().y <= 0 && superUpToTopBtn)
        superUpToTopBtn->setAlpha(0);
}

void TLFZSZXMainVC::scrollViewDidEndDragging(UIScrollView&, bool)
{
    // Before the page has loaded there is nothing to scroll back through, so dragging leaves the
    // button hidden.
    if (isLoadingSucc && superUpToTopBtn)
        superUpToTopBtn->setAlpha(1);
}
