/*
 * Loads the content page and the product list with two reusable requests and turns their answers
 * into sections of one table. Both sends enter the same dispatch group, and the end-of-load work
 * waits in that group's notify, so each callback must store its result or raise intFailCount
 * before it leaves. intCurrentPage is set before a product send and taken back if the send fails.
 * Sections 0 to 2 stay in place even when a floor has no content, so product i is always section i
 * + 3. The table callbacks rely on that mapping for cells, headers, heights and taps.
 */
#include "src/finance/qianhe/TLFQHHomeVC.h"

#include "src/analytics/tables/TLMQHMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLCJRHeadView.h"
#include "src/finance/centre/TLMJinRongFManager.h"
#include "src/finance/qianhe/TLCQHCell.h"
#include "src/finance/qianhe/TLCQHFloorCell.h"
#include "src/finance/qianhe/TLCQHLoopV.h"
#include "src/finance/qianhe/TLCQHRuleCell.h"
#include "src/finance/qianhe/TLFQHDetailVC.h"
#include "src/finance/qianhe/TLMBigSmallImg.h"
#include "src/finance/qianhe/TLMCMSImgInf.h"
#include "src/finance/qianhe/TLMFloorImg.h"
#include "src/finance/qianhe/TLMQHGoodInf.h"
#include "src/finance/qianhe/TLMQHHomeAD.h"
#include "src/finance/qianhe/TLMQHHomeList.h"
#include "src/finance/qianhe/TLMTempletInf.h"
#include "src/finance/qianhe/TLRQHHomeAD.h"
#include "src/finance/qianhe/TLRQHHomeList.h"
#include "src/network/RequestFailure.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFQHHomeVC)

namespace {

constexpr double qianHeSectionHeaderHeight = 50;
constexpr double qianHeSectionFooterHeight = 10;

std::optional<std::string> qianHeResDesc(const TLBaseDataRequest& request)
{
    return financeResDesc(request.idHandleredResult);
}

}

TLFQHHomeVC::~TLFQHHomeVC()
{
    // Sends still on their way end with their screen: nothing answers them any more.
    if (reqQHAD)
        reqQHAD->cancelRequest();
    if (reqQHList)
        reqQHList->cancelRequest();
}

void TLFQHHomeVC::initVariable()
{
    intCurrentPage = 1;
    maryQHList.clear();
}

void TLFQHHomeVC::initNavView()
{
    auto target = self<TLFQHHomeVC>();
    createNavBarViewWithTitle("千合");
    createNavLeftBtnWithItem(SBNavItem(std::string()), TLBControlAction { target, &TLFQHHomeVC::btnClickBack });
    createNavRightBtnWithItem(
        SBNavItem(std::string("玩法解读")), TLBControlAction { target, &TLFQHHomeVC::btnJumpTuPlayRule });
}

void TLFQHHomeVC::initMainViews()
{
    // On a screen 667 points high the table starts at 64 and is 554 high, which leaves 49 points
    // below it.
    auto width = ControlStyle::screenWidth();
    auto height = ControlStyle::screenHeight();
    createTableViewWithFrame(CGRect { 0, 64, width, height - 64 - 49 }, UITableViewStyle::Grouped, true, true, false);
    // Hidden until there is something to show: a product answer reveals the table, or else the end
    // of a load that did not fail twice on first entry.
    sbTableView->setHidden(true);
    // reqSucc_URL_QHAD uses viewLoop without a null check, so it has to exist before the first
    // load is sent.
    viewLoop = std::make_shared<TLCQHLoopV>();
    viewLoop->initWithQHHome(self<SBViewController>());
    createUpToTopButton();
    if (superUpToTopBtn) {
        superUpToTopBtn->setHidden(true);
        auto frame = superUpToTopBtn->frame();
        frame.origin.y = view()->frame().size.height - 100;
        superUpToTopBtn->setFrame(frame);
    }
}

void TLFQHHomeVC::viewDidLoad()
{
    TLFJRHomeBaseVC::viewDidLoad();
    getNewQHHomeInf(true);
}

void TLFQHHomeVC::viewDidAppear(bool animated)
{
    TLFJRHomeBaseVC::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFQHHomeVC::btnClickBack(UIControl&) { popToLastVC(""); }

// MARK: - Loading

std::function<void()> TLFQHHomeVC::enterGroup()
{
    // The group is made on the first send and then kept, so any notify on groupQHInf has to come
    // after a request method has run.
    if (!groupQHInf)
        groupQHInf = std::make_shared<DispatchGroup>();
    auto group = groupQHInf;
    group->enter();
    // The flag is shared because std::function copies its target: the success, failure, cancel and
    // session blocks and the stored _leave member all hold copies, and a second leave would
    // unbalance the group. The block also holds the group itself, so it still works once the
    // screen is gone.
    auto hasLeft = std::make_shared<bool>(false);
    return [group, hasLeft] {
        if (*hasLeft)
            return;
        *hasLeft = true;
        group->leave();
    };
}

void TLFQHHomeVC::getNewQHHomeInf(bool first)
{
    // Counts the failures of this load only. Both sends must have entered the group before notify
    // is called below, because notify on an empty group fires at once.
    intFailCount = 0;
    req_URL_QHAD();
    req_URL_QHList(first);
    WeakRef<TLFQHHomeVC> weakSelf = self<TLFQHHomeVC>();
    groupQHInf->notify(DispatchQueue::main(), [weakSelf, first] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        strongSelf->didLoadFinishTableView();
        // Both requests have to fail before the no-network view replaces the page, and only on a
        // first load. With one failure the count is 1 and the table is shown with whatever did
        // arrive.
        if (first && strongSelf->intFailCount >= 2) {
            strongSelf->showNoNetOnSelfWithReload(&TLFQHHomeVC::getNewQHHomeInf, true);
            return;
        }
        if (strongSelf->sbTableView && strongSelf->sbTableView->isHidden())
            strongSelf->sbTableView->setHidden(false);
    });
}

void TLFQHHomeVC::req_URL_QHAD()
{
    if (!reqQHAD) {
        reqQHAD = std::make_shared<TLRQHHomeAD>();
        reqQHAD->setIsNotShowToastView(true);
    }
    // A newer load replaces the send still on its way, which then counts as ended.
    if (_leaveAD) {
        reqQHAD->cancelRequest();
        _leaveAD();
    }
    // Entered before the send, so that even an immediate answer finds the group holding this
    // request.
    auto leave = enterGroup();
    _leaveAD = leave;
    // The request belongs to the screen and keeps these blocks, so a strong reference here would
    // be a cycle that keeps both alive.
    WeakRef<TLFQHHomeVC> weakSelf = self<TLFQHHomeVC>();
    auto failed = [weakSelf, leave] {
        if (auto strongSelf = weakSelf.lock())
            ++strongSelf->intFailCount;
        // Left even if the screen is gone, and only after the count is raised, since the last
        // leave lets the notify block read intFailCount.
        leave();
    };
    reqQHAD->setBlockHuiHuaGuoQi(failed);
    reqQHAD->reqSuccess(
        [weakSelf, leave](TLBaseDataRequest&, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqSucc_URL_QHAD();
            leave();
        },
        [failed](TLBaseDataRequest&, long long) { failed(); }, [failed](TLBaseDataRequest&) { failed(); });
}

void TLFQHHomeVC::req_URL_QHList(bool showIndicator)
{
    if (!reqQHList) {
        reqQHList = std::make_shared<TLRQHHomeList>();
        reqQHList->setReqMode(1);
        reqQHList->setHttpReqType(0);
        reqQHList->setIsNotShowToastView(true);
    }
    if (_leaveList) {
        reqQHList->cancelRequest();
        _leaveList();
    }
    // Set again on each send because the request object is reused: without the null, the indicator
    // view of the first load would still be attached on later pages.
    reqQHList->setNetHUDShowView(showIndicator ? view() : nullptr);
    // Read after the cancel above, since a send that ends without a page moves intCurrentPage
    // back.
    reqQHList->intStartIndex = intCurrentPage;
    reqQHList->holdUntilEnded(_pageGuard);
    // Cancelling and leaving for the old send comes before this enter, so _leaveList always
    // belongs to the newest send.
    auto leave = enterGroup();
    _leaveList = leave;
    WeakRef<TLFQHHomeVC> weakSelf = self<TLFQHHomeVC>();
    // An expired session or a cancel brings no page: the page steps back as for a failure, without words.
    auto ended = [weakSelf, leave](const std::optional<std::string>& resDesc) {
        if (auto strongSelf = weakSelf.lock()) {
            strongSelf->reqFail_URL_QHList(resDesc);
            ++strongSelf->intFailCount;
        }
        leave();
    };
    // An expired session passes no text, so reqFail_URL_QHList has no service words to show; only
    // the failure block below hands over the reply's description.
    reqQHList->setBlockHuiHuaGuoQi([ended] { ended(std::nullopt); });
    reqQHList->reqSuccess(
        [weakSelf, leave](TLBaseDataRequest&, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqSucc_URL_QHList();
            leave();
        },
        [ended](TLBaseDataRequest& request, long long) { ended(qianHeResDesc(request)); },
        [ended](TLBaseDataRequest&) { ended(std::nullopt); });
}

void TLFQHHomeVC::reqSucc_URL_QHAD()
{
    auto page = reqQHAD ? reqQHAD->modQHAD : nullptr;
    // Everything from the previous content page is dropped first, so a floor or focus picture
    // missing from the new answer disappears from the screen. An answer without a page clears them
    // all.
    maryFocusImgs.clear();
    modBigSmallImgInf = nullptr;
    modFloorImgInf = nullptr;
    modTempJP = nullptr;
    modTempHot = nullptr;
    // Templets are matched by code, not by position; unknown codes are passed over, and if a code
    // occurs twice the later one wins. For the two floors the templet is kept next to its content
    // because floorHeader takes the title and subtitle from it.
    for (const auto& templet : page ? page->templetList : std::vector<Ref<TLMTempletInf>> {}) {
        if (!templet)
            continue;
        if (templet->templetCode == "bigSmallTemplet") {
            modBigSmallImgInf = templet->bigSmallTemplet;
            modTempJP = templet;
        } else if (templet->templetCode == "floorPhotoTemplet") {
            modFloorImgInf = templet->floorPhotoTemplet;
            modTempHot = templet;
        } else if (templet->templetCode == "focusPhotoListTemplet") {
            maryFocusImgs = templet->focusPhotoListTemplet;
        }
    }
    if (sbTableView)
        sbTableView->reloadData();
    if (!maryFocusImgs.empty())
        viewLoop->setAryLoopInf(maryFocusImgs);
    else
        viewLoop->setAryLoopInf({});
}

void TLFQHHomeVC::reqSucc_URL_QHList()
{
    auto page = reqQHList ? reqQHList->modQHList : nullptr;
    // Products are shown as soon as they arrive, without waiting for the content page to end.
    if (sbTableView && sbTableView->isHidden())
        sbTableView->setHidden(false);
    // Page 1 replaces the list and later pages append to it. The old products stay until the new
    // page 1 is here, so a refresh does not blank the table while it waits.
    if (intCurrentPage == 1)
        maryQHList.clear();
    if (page)
        for (const auto& product : page->proList)
            if (product)
                maryQHList.push_back(product);
    if (!sbTableView)
        return;
    sbTableView->reloadData();
    // With 3 pages in total, pages 1 and 2 leave more to pull and page 3 does not. An answer
    // without a page also ends the pulling.
    if (sbTableView->pullUpView)
        sbTableView->pullUpView->setHasMore(page && intCurrentPage < page->totalPageCount);
}

void TLFQHHomeVC::reqFail_URL_QHList(const std::optional<std::string>& resDesc)
{
    // Undoes the step made by the pull-up: if page 4 fails, the number returns to 3 and the next
    // pull asks for 4 again. The floor of 1 covers a failed first page and a refresh that cancels
    // a page still coming, where 1 - 1 would give 0.
    intCurrentPage = std::max(1L, intCurrentPage - 1);
    if (intCurrentPage > 1 && resDesc)
        showToastWithMessage(resDesc);
    else if (RequestFailure::beingReported().kind == RequestFailure::Kind::Network)
        // Products that got nothing back are told (a refusal's words keep to the pages past the first); what is
        // shown stays, and a pull asks again.
        showReportedFailureToast();
}

void TLFQHHomeVC::didBeginLoadData(PullRefreshView& pull)
{
    // Type 0 starts again from page 1 and reloads the content page too. It does not look at the
    // page guard, because the new load replaces a product send still on its way.
    if (pull.pullType() == 0) {
        intCurrentPage = 1;
        getNewQHHomeInf(false);
        return;
    }
    if (pull.finishIfHeld(_pageGuard))
        return;
    // Raised before the send, which takes its page from this number; reqFail_URL_QHList lowers it
    // again if no page comes.
    ++intCurrentPage;
    req_URL_QHList(false);
    WeakRef<TLFQHHomeVC> weakSelf = self<TLFQHHomeVC>();
    // The group is shared with the content request, so if that one is still on its way the pull
    // view finishes only when both have ended.
    groupQHInf->notify(DispatchQueue::main(), [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->didLoadFinishTableView();
    });
}

void TLFQHHomeVC::btnJumpTuPlayRule(UIControl&) { openPlayRule(); }

void TLFQHHomeVC::openPlayRule()
{
    TLMJinRongFManager::pushCommonWebView(self<UIViewController>(),
        Json(TLComUtilReqURL::wapDefaultUrl() + "/qianhe-jiedu.html"), Json("玩法解读"), pageName);
    TLMQHMaiMa::actionQianHePlayJieDuPageName(Json(pageName));
}

// MARK: - Table

bool TLFQHHomeVC::hasFloor(long section) const
{
    // A floor without content keeps its section but has no row, header or footer, which lets the
    // product sections start at a fixed number.
    return section == 1 ? modBigSmallImgInf != nullptr : section == 2 ? modFloorImgInf != nullptr : false;
}

std::optional<long> TLFQHHomeVC::numberOfSectionsInTableView(UITableView&)
{
    // Each product is a section of its own with one row, so ten products make 13 sections,
    // numbered 0 to 12.
    return fixedSections + static_cast<long>(maryQHList.size());
}

long TLFQHHomeVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    if (section == 1 || section == 2)
        return hasFloor(section) ? 1 : 0;
    return 1;
}

Ref<UITableViewCell> TLFQHHomeVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto section = indexPath.section();
    if (section == 0) {
        static const std::string identifier = "TLCQHPlayRuleCell";
        auto cell = tableView.dequeueReusableCellWithIdentifier(identifier);
        if (!cell) {
            auto rule = std::make_shared<TLCQHPlayRuleCell>();
            rule->initWithStyle(UITableViewCellStyle::Default, identifier);
            cell = rule;
        }
        return cell;
    }
    if (section == 1 || section == 2) {
        // The two floors reuse cells under separate identifiers, so a cell filled with one kind of
        // floor content is never handed back for the other.
        const std::string identifier = section == 1 ? "TLCQHFloorCellJP" : "TLCQHFloorCellHot";
        auto cell = std::dynamic_pointer_cast<TLCQHFloorCell>(tableView.dequeueReusableCellWithIdentifier(identifier));
        if (!cell) {
            cell = std::make_shared<TLCQHFloorCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, identifier, self<NSObject>());
        }
        // Set on every pass, not just on creation, since a dequeued cell comes with its earlier
        // contents.
        cell->strPageName = pageName;
        cell->strFloorActionName = "千合首页";
        if (section == 1) {
            cell->strTempletName = "精品推荐";
            cell->setModBigSmallInf(modBigSmallImgInf);
        } else {
            cell->strTempletName = "热门兑换";
            cell->setModFloorImg(modFloorImgInf);
        }
        return cell;
    }
    static const std::string identifier = "TLCQHCell";
    auto cell = std::dynamic_pointer_cast<TLCQHCell>(tableView.dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = std::make_shared<TLCQHCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    }
    // Section 3 is product 0. A section past the end of the list gives the cell a null model
    // instead of reading outside the vector.
    auto index = static_cast<size_t>(section - fixedSections);
    cell->setModQHInf(index < maryQHList.size() ? maryQHList[index] : nullptr);
    cell->setIndexPath(indexPath);
    return cell;
}

std::optional<CGFloat> TLFQHHomeVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    switch (indexPath.section()) {
    case 0:
        return 80;
    case 1:
        // Asked only for rows that exist, so the floor content is present here: a floor without it
        // reports no rows.
        return TLCQHFloorCell::getCellHeightWith(modBigSmallImgInf);
    case 2:
        return TLCQHFloorCell::getCellHeightWith(modFloorImgInf);
    default:
        return 130;
    }
}

Ref<UIView> TLFQHHomeVC::floorHeader(
    const Ref<NSObject>& floor, const Ref<TLMTempletInf>& templet, const char* title) const
{
    // The section title falls back to the given default when there is no templet or its
    // displayName is empty; the subtitle is then empty or whatever the templet holds.
    if (!floor)
        return nullptr;
    auto header = std::make_shared<TLCJRHeadView>();
    header->init();
    header->setStrTitle(templet && !templet->displayName.empty() ? templet->displayName : std::string(title));
    header->setStrDesc(templet ? templet->templetPromo : std::string());
    header->setIsHasMore(false);
    return header;
}

Ref<UIView> TLFQHHomeVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    if (section == 1)
        return floorHeader(modBigSmallImgInf, modTempJP, "精品推荐");
    if (section == 2)
        return floorHeader(modFloorImgInf, modTempHot, "热门兑换");
    // Only the first product section carries the "全部商品" header. With no products that section does
    // not exist, so the title does not appear either.
    if (section != fixedSections)
        return nullptr;
    auto header = std::make_shared<TLCJRHeadView>();
    header->init();
    header->setStrTitle("全部商品");
    header->setIsHasMore(false);
    return header;
}

std::optional<CGFloat> TLFQHHomeVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    if (section == 1 || section == 2)
        return hasFloor(section) ? qianHeSectionHeaderHeight : financeNoHeight;
    return section == fixedSections ? qianHeSectionHeaderHeight : financeNoHeight;
}

std::optional<CGFloat> TLFQHHomeVC::tableViewHeightForFooterInSection(UITableView&, long section)
{
    // An absent floor gives up its footer as well, otherwise a 10 point gap would remain where it
    // is missing.
    if ((section == 1 || section == 2) && !hasFloor(section))
        return financeNoHeight;
    return qianHeSectionFooterHeight;
}

void TLFQHHomeVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto section = indexPath.section();
    if (section == 0) {
        // A tap on the row reports this event and then the one sent inside openPlayRule; the bar
        // button reports only the latter.
        TLMQHMaiMa::actionQianHeHomeVCAllClickEventTemplet(
            Json("玩法解读"), Json("千合首页"), Json(), Json(), Json(pageName));
        openPlayRule();
        return;
    }
    auto index = section - fixedSections;
    // Floor sections give a negative index (section 1 gives -2) and end here, so selecting a floor
    // row opens nothing from this method.
    if (index < 0 || index >= static_cast<long>(maryQHList.size()) || !maryQHList[index])
        return;
    // The reported position counts from 1: a tap in section 5 has index 2 and is sent as 3.
    TLMQHMaiMa::actionQianHeHomeVCAllClickEventTemplet(
        Json("全部商品"), Json("千合首页"), Json(), Json(index + 1), Json(pageName));
    auto detail = std::make_shared<TLFQHDetailVC>();
    // The detail screen gets its source page, product and SKU before it is pushed, so they are in
    // place when its view loads.
    detail->prop27 = pageName;
    detail->strProductId = maryQHList[index]->productId;
    detail->strSkuid = maryQHList[index]->skuId;
    pushToSubVC(detail);
}

void TLFQHHomeVC::scrollViewDidScroll(UIScrollView& scrollView) { scrollViewDidScrollSupperVC(scrollView); }

void TLFQHHomeVC::scrollViewWillBeginDragging(UIScrollView& scrollView)
{
    scrollViewWillBeginDraggingSupperVC(scrollView);
}
