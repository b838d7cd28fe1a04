/*
 * Shows the crowdfunding home as one grouped table fed by two requests in sequence. The
 * advertising request fills the first section; its success starts the project request, which
 * appends one section per project. Both write maryList_, and the table methods read it back
 * through rowModel, whose enumPageType picks the cell class and the height. Taps leave for the
 * project detail, a web page or the search results, and a pull down repeats the chain from the
 * advertising on.
 */
#include "src/finance/crowdfunding/TLFZCHomePage20150820VC.h"

#include "src/analytics/tables/TLZCMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/crowdfunding/TLFZCHPAdRequest.h"
#include "src/finance/crowdfunding/TLFZCHomePageAdItemModel.h"
#include "src/finance/crowdfunding/TLFZCHomePageBaseCell.h"
#include "src/finance/crowdfunding/TLFZCHomePageKuaiJieCell.h"
#include "src/finance/crowdfunding/TLFZCSearchResaultRequest.h"
#include "src/finance/crowdfunding/TLZCHPPageListModel.h"
#include "src/finance/crowdfunding/TLZCHPPageModel.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCommonSearchBar.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITextField.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFZCHomePage20150820VC)

namespace {

// Indexed by enumPageType, so the order is binding; 2 is the activity row that TLFZCHPAdRequest
// builds. The name is also the reuse identifier, which keeps the kinds from sharing cells. A new
// kind needs an entry here, a wider range in getTableView and a height case.
const char* const rowClasses[]
    = { "TLFZCHomePageShouJiaoCell", "TLFZCHomePageKuaiJieCell", "TLFZCHomePageActiveCell", "TLZCNewHomePageCell" };

long long rowTypeOf(const Ref<NSObject>& model)
{
    // A null model or one of another base gives -1, for which getTableView returns no cell and the
    // height method 0.
    auto row = std::dynamic_pointer_cast<TLFZCHomePageBaseModel>(model);
    return row ? row->enumPageType : -1;
}

}

TLFZCHomePage20150820VC::~TLFZCHomePage20150820VC()
{
    // The requests may still be running when the screen goes. Their callbacks hold it weakly, so a
    // late answer finds no screen and does nothing.
    NSNotificationCenter::defaultCenter().removeObserver(this);
    if (reqZCHpAdReq)
        reqZCHpAdReq->cancelRequest();
    if (reqZCHPInfo)
        reqZCHPInfo->cancelRequest();
}

void TLFZCHomePage20150820VC::viewDidLoad()
{
    TLFJRHomeBaseVC::viewDidLoad();
    // A strong capture would let the registered block keep the screen alive, and the destructor
    // that removes the observer would not run.
    WeakRef<TLFZCHomePage20150820VC> weakSelf = self<TLFZCHomePage20150820VC>();
    NSNotificationCenter::defaultCenter().addObserver(
        self<TLFZCHomePage20150820VC>(), TLZCProjectFollowersChanged, nullptr, [weakSelf](const NSNotification& note) {
            auto screen = weakSelf.lock();
            if (!screen)
                return;
            // The cards are the same objects the sections hold, so a follower count changed in
            // them shows after a reload. The advertising section contributes a null card.
            std::vector<Ref<TLZCHPPageListModel>> cards;
            for (const auto& section : screen->maryList_)
                cards.push_back(section.project);
            if (takeProjectFollowers(cards, note.userInfo) && screen->sbTableView)
                screen->sbTableView->reloadData();
        });
    // Loading starts here and not in viewWillAppear, so coming back from a pushed screen keeps the
    // list as it was.
    req_URL_HomePageAd(0);
}

void TLFZCHomePage20150820VC::viewWillAppear(bool animated)
{
    TLFJRHomeBaseVC::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFZCHomePage20150820VC::viewDidAppear(bool animated)
{
    TLFJRHomeBaseVC::viewDidAppear(animated);
    showTabBar(false);
}

void TLFZCHomePage20150820VC::initVariable()
{
    maryList_.clear();
    // 0 stands for the first load, 1 for a pull down. reqFail_URL_HomeAd reads it to decide
    // whether to offer a reload.
    enumReqType_ = 0;
}

void TLFZCHomePage20150820VC::initNavView()
{
    auto width = ControlStyle::screenWidth();
    auto target = self<TLFZCHomePage20150820VC>();
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { target, &TLFZCHomePage20150820VC::btnClickBack });
    createNavRightBtnWithItem(SBNavItem(UIImage::imageNamed("ZC_Crowdfunding_Btn_Notice")),
        TLBControlAction { target, &TLFZCHomePage20150820VC::btnClickGongGao });
    if (superNavBarView)
        if (auto right = superNavBarView->btnRight()) {
            auto frame = right->frame();
            right->setFrame(CGRect { width - 44, frame.origin.y, 44, frame.size.height });
            // The button is created from a picture alone, so this is the text VoiceOver has to
            // read.
            right->accessibilityLabel = "公告";
        }

    searchBar = std::make_shared<TLCommonSearchBar>();
    searchBar->initWithFrame(CGRect { 44, 25, width - 88, 40 }, nullptr);
    searchBar->userInteractionEnabled = false;
    searchBar->setAlpha(0.9);
    searchBar->searchTextField->setPlaceholder("请输入关键字");
    searchBar->searchTextField->setTextColor(UIColor::blackColor());
    createNavBarViewWithTitle(std::static_pointer_cast<UIView>(searchBar));
    // Set again after the bar has gone to the navigation view, and 4 points narrower than before.
    // At 320 points it runs from 44 to 272, clear of the right button, which begins at 276.
    // btnSearch below copies this frame, so this line must come first.
    searchBar->setFrame(CGRect { 44, 25, width - 44 - 48, 40 });

    // The box takes no typing here: a clear button over it opens the keyword search.
    btnSearch = TLBButton::getWithFrame(
        searchBar->frame(), TLBControlAction { target, &TLFZCHomePage20150820VC::showSearchView });
    btnSearch->setBackgroundColor(UIColor::clearColor());
    btnSearch->accessibilityLabel = "请输入关键字";
    view()->addSubview(btnSearch);
}

void TLFZCHomePage20150820VC::btnClickBack(UIControl&) { popToLastVC(""); }

// MARK: - Loading

void TLFZCHomePage20150820VC::req_URL_HomePageAd(long loadingType)
{
    if (!reqZCHpAdReq)
        reqZCHpAdReq = std::make_shared<TLFZCHPAdRequest>();
    reqZCHpAdReq->setIntReqTag(101);
    reqZCHpAdReq->setReqMode(1);
    reqZCHpAdReq->setNetHUDShowView(SBViewController::getRequestLoadingV(loadingType, view()));
    // The screen holds the request that is given these callbacks; a strong capture could form a
    // cycle that keeps both alive.
    WeakRef<TLFZCHomePage20150820VC> weakSelf = self<TLFZCHomePage20150820VC>();
    auto failed = [weakSelf](TLBaseDataRequest&, long long) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->reqFail_URL_HomeAd();
    };
    // The second and third callbacks end in the same method, so the pull is finished in the same
    // way however the request fails.
    reqZCHpAdReq->reqSuccess(
        [weakSelf](TLBaseDataRequest&, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqSucc_URL_HomeAd();
        },
        failed,
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail_URL_HomeAd();
        });
}

void TLFZCHomePage20150820VC::reqSucc_URL_HomeAd()
{
    auto reply = reqZCHpAdReq ? reqZCHpAdReq->model : nullptr;
    // A reply that arrived but is not marked "Y" counts as a failure. The check stands before the
    // clearing, so the sections on display survive it.
    if (!reply || reply->isSuccess != "Y") {
        reqFail_URL_HomeAd();
        return;
    }
    maryList_.clear();
    // Without advertising no section is added, so the projects may begin at section 0. The header
    // methods allow for that case.
    if (!reply->advertList.empty())
        maryList_.push_back(Section { reply->advertList, nullptr });
    createTableView();
    sbTableView->reloadData();
    // Asked for only now, because the project handler appends to maryList_: the list must already
    // be cleared and the advertising in front.
    req_URL_HomePageList();
}

void TLFZCHomePage20150820VC::reqFail_URL_HomeAd()
{
    // Only before the first pull down is the reload view offered. After a pull, the rows already
    // shown stay and just the pull is ended.
    if (enumReqType_ == 0)
        showNoNetOnSelfWithReload(&TLFZCHomePage20150820VC::req_URL_HomePageAd, 0);
    didLoadFinishTableView();
}

void TLFZCHomePage20150820VC::req_URL_HomePageList()
{
    if (!reqZCHPInfo) {
        reqZCHPInfo = std::make_shared<TLFZCSearchResaultRequest>();
        // With the request's own toast off, reqFail_URL_HomePageList shows resDesc itself.
        reqZCHPInfo->setIsNotShowToastView(true);
        reqZCHPInfo->intPageIndex = 1;
        reqZCHPInfo->strTypeFlag = "Y";
        reqZCHPInfo->strAdviseFlag = "010";
        reqZCHPInfo->setIntReqTag(50);
    }
    // The request object is reused, so the page is put back to 1 on each load. The home shows this
    // one page; the footer button leads on to the search results.
    reqZCHPInfo->intPageIndex = 1;
    reqZCHPInfo->setReqMode(1);
    reqZCHPInfo->setNetHUDShowView(nullptr);
    WeakRef<TLFZCHomePage20150820VC> weakSelf = self<TLFZCHomePage20150820VC>();
    reqZCHPInfo->reqSuccess(
        [weakSelf](TLBaseDataRequest&, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqSucc_URL_HomePageList();
        },
        [weakSelf](TLBaseDataRequest&, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail_URL_HomePageList();
        },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail_URL_HomePageList();
        });
}

void TLFZCHomePage20150820VC::reqSucc_URL_HomePageList()
{
    auto page = reqZCHPInfo ? reqZCHPInfo->modelDate : nullptr;
    // A reply without projects is no error: the advertising stays on show, and the footer that
    // leads to more products is taken away.
    if (!page || page->packageList.empty()) {
        if (sbTableView)
            sbTableView->setTableFooterView(nullptr);
        didLoadFinishTableView();
        return;
    }
    // Each project becomes a section of its own, which lets the header heights put gaps between
    // the cards. Nulls are left out because tableViewDidSelectRowAtIndexPath dereferences project
    // without a test.
    for (auto& project : page->packageList)
        if (project)
            maryList_.push_back(Section { {}, project });
    createTableView();
    sbTableView->reloadData();
    createUpToTopButton();
    // Hidden again after each load, with its top 100 points above the view's lower edge.
    if (superUpToTopBtn) {
        superUpToTopBtn->setHidden(true);
        auto frame = superUpToTopBtn->frame();
        frame.origin.y = view()->frame().size.height - 100;
        superUpToTopBtn->setFrame(frame);
    }
    createTabFootView();
    didLoadFinishTableView();
}

void TLFZCHomePage20150820VC::reqFail_URL_HomePageList()
{
    if (sbTableView)
        sbTableView->setTableFooterView(nullptr);
    didLoadFinishTableView();
    if (reqZCHPInfo && !reqZCHPInfo->resDesc.empty())
        showToastWithMessage(reqZCHPInfo->resDesc);
}

void TLFZCHomePage20150820VC::didBeginLoadData(PullRefreshView&)
{
    // Set before the request starts, since its failure handler reads the value.
    enumReqType_ = 1;
    req_URL_HomePageAd(3);
}

// MARK: - Views

void TLFZCHomePage20150820VC::createTableView()
{
    // Both success handlers call this; the first call makes the table and later ones keep it.
    if (sbTableView)
        return;
    auto width = ControlStyle::screenWidth();
    // Grouped style lets the section headers scroll away with their rows instead of sticking to
    // the top.
    auto table = TLBTableView::getWithFrame(
        CGRect { 0, 64, width, ControlStyle::screenHeight() - 64 }, self<NSObject>(), UITableViewStyle::Grouped);
    table->setFuncIsPullDownValid(true, false);
    sbTableView = table;
    view()->addSubview(table);
}

void TLFZCHomePage20150820VC::createTabFootView()
{
    if (!sbTableView)
        return;
    auto width = sbTableView->frame().size.width;
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRect { 0, 0, width, 44 });
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    button->initWithFrame(CGRect { 0, 0, width, 44 });
    button->setTitle("点击查看更多产品", UIControlState::Normal);
    button->setTitleColor(UIColor::colorWithRed(0.2, 0.2, 0.2, 1), UIControlState::Normal);
    button->addTarget(
        self<TLFZCHomePage20150820VC>(), &TLFZCHomePage20150820VC::btnLoadMoreClick, UIControlEvents::TouchUpInside);
    footer->addSubview(button);
    sbTableView->setTableFooterView(footer);
}

Ref<TLFZCHomePageBaseCell> TLFZCHomePage20150820VC::getTableView(
    UITableView& tableView, const NSIndexPath&, long long rowType)
{
    // Keeps the index within rowClasses, which has the entries 0 to 3.
    if (rowType < 0 || rowType > 3)
        return nullptr;
    auto identifier = rowClasses[rowType];
    auto cell
        = std::dynamic_pointer_cast<TLFZCHomePageBaseCell>(tableView.dequeueReusableCellWithIdentifier(identifier));
    if (!cell)
        cell = TLFZCHomePageBaseCell::getCellWithStyle(
            UITableViewCellStyle::Default, identifier, self<UIViewController>());
    // Done for reused cells as well as new ones, so both look the same.
    if (cell) {
        cell->setIsDivider(false);
        cell->style = 1;
    }
    return cell;
}

// MARK: - Table

Ref<NSObject> TLFZCHomePage20150820VC::rowModel(const NSIndexPath& indexPath) const
{
    // Indexes are checked against the current list and an outside one gives null, which ends as an
    // empty row of height 0. A project section ignores the row number, having just one row.
    if (indexPath.section() < 0 || indexPath.section() >= static_cast<long>(maryList_.size()))
        return nullptr;
    const auto& section = maryList_[indexPath.section()];
    if (!section.isAds())
        return section.project;
    if (indexPath.row() < 0 || indexPath.row() >= static_cast<long>(section.ads.size()))
        return nullptr;
    return section.ads[indexPath.row()];
}

std::optional<long> TLFZCHomePage20150820VC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(maryList_.size());
}

long TLFZCHomePage20150820VC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    if (section < 0 || section >= static_cast<long>(maryList_.size()))
        return 0;
    const auto& entry = maryList_[section];
    return entry.isAds() ? static_cast<long>(entry.ads.size()) : 1;
}

Ref<UITableViewCell> TLFZCHomePage20150820VC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto model = rowModel(indexPath);
    auto cell = getTableView(tableView, indexPath, rowTypeOf(model));
    if (!cell) {
        // A row of no kind the home knows: an empty row of no height.
        auto empty = std::make_shared<UITableViewCell>();
        empty->initWithStyle(UITableViewCellStyle::Default, "empty");
        return empty;
    }
    cell->setContent(model);
    // The screen holds the table, the table its cells and the cells these blocks, so a strong
    // capture would close a cycle.
    WeakRef<TLFZCHomePage20150820VC> weakSelf = self<TLFZCHomePage20150820VC>();
    cell->blockAd = [weakSelf](const std::string& content, long long type) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->jumpFromAd(content, type);
    };
    cell->blockKuaiJie = [weakSelf](const std::string& content) {
        if (auto strongSelf = weakSelf.lock()) {
            // Kinds 2 and 1 lead to the same enumFromPage; what differs is that a non-empty
            // content goes along as the category.
            if (!content.empty())
                strongSelf->jumpToSearchResaultPage(2, content);
            else
                strongSelf->jumpToSearchResaultPage(1, "");
        }
    };
    return cell;
}

std::optional<CGFloat> TLFZCHomePage20150820VC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    auto width = ControlStyle::screenWidth();
    auto model = rowModel(indexPath);
    switch (rowTypeOf(model)) {
    case 0:
        // Designed as 114 points on a 320-point width and scaled with it: 375 gives about 133.6.
        return width / 320 * 114;
    case 1: {
        auto item = std::dynamic_pointer_cast<TLFZCHomePageAdItemModel>(model);
        // One line of entries takes 41 scaled points plus 28, and 10 are added once. At 320
        // points, four entries give 69 + 10 = 79 and five give 138 + 10 = 148; more than that
        // still get two lines.
        auto unit = width / 320 * 41 + 28;
        auto count = item ? item->advertSubList.size() : 0;
        return (count < 5 ? unit : 2 * unit) + 10;
    }
    case 2:
        return width * 0.55;
    case 3:
        // At 320 points this is 192 + 45 + 63 = 300.
        return width * 0.6 + 45 + 63;
    default:
        return 0;
    }
}

Ref<UIView> TLFZCHomePage20150820VC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    if (section < 0 || section >= static_cast<long>(maryList_.size()))
        return nullptr;
    // True for the project section at 0 or right after the advertising. The test for 0 must come
    // first, or the list would be read at index -1.
    bool isFirstProject = !maryList_[section].isAds() && (section == 0 || maryList_[section - 1].isAds());
    if (!isFirstProject)
        return nullptr;
    auto width = ControlStyle::screenWidth();
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRect { 0, 0, width, 34 });
    header->addSubview(TLBLabel::getWithFrame(CGRect { 15, 0, width, 34 }, "热门推荐",
        UIColor::colorWithRed(0.4, 0.4, 0.4, 1), UIFont::systemFontOfSize(12)));
    return header;
}

std::optional<CGFloat> TLFZCHomePage20150820VC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // In a grouped table a height of 0 can bring back the default header space, so a tiny value
    // stands for no header.
    if (section < 0 || section >= static_cast<long>(maryList_.size()) || maryList_[section].isAds())
        return 0.01;
    // 34 must match the header view built in tableViewViewForHeaderInSection; later projects get a
    // 10-point gap without a view. With advertising at 0 and projects at 1, 2 and 3, the heights
    // are 0.01, 34, 10 and 10.
    return section == 0 || maryList_[section - 1].isAds() ? 34 : 10;
}

void TLFZCHomePage20150820VC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    // Deselected at once, so the row is not still highlighted when the user comes back.
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto section = indexPath.section();
    // A tap on an advertising row ends here; its cell reports through blockAd or blockKuaiJie
    // instead.
    if (section < 0 || section >= static_cast<long>(maryList_.size()) || maryList_[section].isAds())
        return;
    // The number reported is the section index: the first project counts as 1 below an advertising
    // section and as 0 without one.
    TLZCMaiMa::ZCHomePageActionMaiMa(Json("众筹商品:" + std::to_string(section)));
    pushToSubVC(financeScreen("TLZCXiangQingMainVC",
        { { "strPackageNo", Value(maryList_[section].project->packageNo) }, { "prop27", Value(pageName) } }));
}

void TLFZCHomePage20150820VC::scrollViewDidScroll(UIScrollView& scrollView) { scrollViewDidScrollSupperVC(scrollView); }

void TLFZCHomePage20150820VC::scrollViewWillBeginDragging(UIScrollView& scrollView)
{
    scrollViewWillBeginDraggingSupperVC(scrollView);
}

// MARK: - Jumps

void TLFZCHomePage20150820VC::jumpFromAd(const std::string& content, long long type)
{
    // type says what content means: 0 a package number, 1 a web address, 2 a category number.
    // Other types open nothing.
    switch (type) {
    case 0:
        pushToSubVC(financeScreen(
            "TLZCXiangQingMainVC", { { "strPackageNo", Value(content) }, { "prop27", Value(pageName) } }));
        return;
    case 1: {
        // An address without a scheme is opened over TLS; the page screen's own rules decide what opens.
        auto URL = content;
        // An address that already has a scheme keeps it, plain http included, and an empty one
        // stays empty instead of becoming a bare scheme.
        if (!URL.empty() && !Text::hasPrefix(URL, "http://") && !Text::hasPrefix(URL, "https://"))
            URL = "https://" + URL;
        showTabBar(false);
        // Called through a selector text, so the values must match its five parts in number and
        // order; the empty Value fills the pro27 place.
        TLBCommonTool::sendMessageToPodManager("TLFJRPodManager",
            "pushCuXiaoWebViewControllerFromNav:url:title:pro27:isShowCloseBtn:",
            { Value(self<UIViewController>()), Value(URL), Value("广告"), Value(), Value(true) });
        return;
    }
    case 2:
        jumpToSearchResaultPage(1, content);
        return;
    default:
        return;
    }
}

void TLFZCHomePage20150820VC::jumpToSearchResaultPage(long long kind, const std::string& ID)
{
    std::vector<std::pair<const char*, Value>> keys;
    // Maps kind to the results screen's enumFromPage: 0 gives 0, 1 and 2 give 1, 3 gives 2.
    // Another kind returns without opening a screen.
    switch (kind) {
    case 0:
        keys = { { "enumFromPage", Value(0LL) } };
        break;
    case 1:
    case 2:
        keys = { { "enumFromPage", Value(1LL) } };
        break;
    case 3:
        keys = { { "enumFromPage", Value(2LL) } };
        break;
    default:
        return;
    }
    // The keyword search (kind 0) takes no category even if an ID is passed. For the other kinds
    // an empty ID leaves the key out altogether, rather than sending an empty category.
    if (kind != 0 && !ID.empty())
        keys.push_back({ "strCategoryNo", Value(ID) });
    keys.push_back({ "prop27", Value(pageName) });
    pushToSubVC(financeScreen("TLFZCSearchResaultVC", std::move(keys)));
}

void TLFZCHomePage20150820VC::showSearchView(UIControl&) { jumpToSearchResaultPage(0, ""); }

void TLFZCHomePage20150820VC::btnClickGongGao(UIControl&)
{
    TLZCMaiMa::ZCHomePageActionMaiMa(Json("公告"));
    pushToSubVC(financeScreen("TLFZCNoticeVC", {}));
}

void TLFZCHomePage20150820VC::btnLoadMoreClick(UIControl&)
{
    TLZCMaiMa::ZCHomePageActionMaiMa(Json("查看更多产品"));
    // Kind 3 without an ID opens the results with enumFromPage 2 and no category key.
    jumpToSearchResaultPage(3, "");
}
