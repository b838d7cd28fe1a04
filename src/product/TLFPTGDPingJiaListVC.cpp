/*
 * Shows a product's reviews as a table with a section of four rows per review, fetched page by
 * page from one of two sources chosen by appraiseType. Choosing a filter empties the list and
 * requests page 1; the reply is merged into goodsAppraise, which feeds both header and table, and
 * handleSuccRequest redraws them. Pulling up asks for the next page, whose reviews go at the end,
 * so section numbers already used as keys for unfolding and cached heights stay valid. A new
 * request cancels the one before, and replies from replaced requests are ignored.
 */
#include "src/product/TLFPTGDPingJiaListVC.h"

#include "src/product/TLFPTGDPJImgBrowserVC.h"
#include "src/product/TLFPTGDPingJiaListHeaderView.h"
#include "src/product/TLMPTGDGoodsAppraise.h"
#include "src/product/TLMPTGDOrderShow.h"
#include "src/product/TLRPTGDGoodsAppraise.h"
#include "src/product/TLRPTGDOrderShow.h"
#include "src/shell/TPTabBarManager.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <string_view>

TULO_REGISTER_CLASS(TLFPTGDPingJiaListVC,
    TULO_METHOD("req_URL_AppraiseWithGoodsNo:isOnlyFirstRequest:isOrderShow:",
        [](TLFPTGDPingJiaListVC& self, const Values& arguments) {
            // Arguments arrive untyped and may be fewer than three: a first one that is not a JSON
            // string becomes an empty goods number, and a missing flag counts as false.
            auto goodsNo = arguments.size() > 0 && arguments[0].json() && arguments[0].json()->is_string()
                ? arguments[0].json()->get<std::string>()
                : std::string();
            self.req_URL_AppraiseWithGoodsNo(
                goodsNo, arguments.size() > 1 && arguments[1].isYes(), arguments.size() > 2 && arguments[2].isYes());
            return Value();
        }))

namespace {

constexpr long pingJiaRowsPerReview = 4;

std::string sectionKey(long section) { return std::to_string(section); }

}

TLFPTGDPingJiaListVC::~TLFPTGDPingJiaListVC() { cancelRequests(); }

// The table's height, also used to place the back-to-top button and to decide when it appears. A
// 667-point screen gives 667 - 64 - 53 = 550.
double TLFPTGDPingJiaListVC::pageHeight() { return ControlStyle::screenHeight() - 64 - 53; }

void TLFPTGDPingJiaListVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // The table has to exist before initViews, which adds the back-to-top button and brings it to
    // the front.
    initVariable();
    initMainViews();
    initViews();
}

void TLFPTGDPingJiaListVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    // Done on each appearance rather than once at load, so it is repeated on the return from a
    // picture browser pushed by openPicture.
    TLBUITools::showBottomView(false);
}

void TLFPTGDPingJiaListVC::initVariable()
{
    mDicIsAllLine.clear();
    mDicCellHeight.clear();
}

void TLFPTGDPingJiaListVC::initMainViews()
{
    createTableViewWithFrame(
        CGRectMake(0, 0, ControlStyle::screenWidth(), pageHeight()), UITableViewStyle::Plain, false, true, false);
    sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    viewheader = std::make_shared<TLFPTGDPingJiaListHeaderView>();
    viewheader->init();
    // The page owns the header and the header owns this handler; a weak reference avoids a cycle
    // that would keep both alive.
    auto weakSelf = this->weakSelf<TLFPTGDPingJiaListVC>();
    viewheader->blockPingJiaListHeaderBtnClick = [weakSelf](const std::string& code) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->req_URL_AppraiseWithAppGtype(code);
    };
    sbTableView->setTableHeaderView(viewheader);
    // Hidden until handleSuccRequest has something to show. A failed first page leaves it hidden
    // behind the retry view.
    sbTableView->setHidden(true);
}

void TLFPTGDPingJiaListVC::initViews()
{
    double width = ControlStyle::screenWidth();
    // On a 550-point page the 40-point button sits at y 490, leaving 20 points below it and 10 to
    // its right.
    createUpToTopButtonAddTarget(
        TLBControlAction { self<TLFPTGDPingJiaListVC>(), &TLFPTGDPingJiaListVC::backToTopClick },
        CGRectMake(width - 50, pageHeight() - 40 - 20, 40, 40), view());
    view()->bringSubviewToFront(superUpToTopBtn);
}

void TLFPTGDPingJiaListVC::req_URL_AppraiseWithGoodsNo(
    const std::string& number, bool isOnlyFirstRequest, bool isOrderShow)
{
    view(); // The header must exist to mark the filter.
    goodsNo = number;
    currentPage = 1;
    appraiseType = isOrderShow ? orderShowType : 0;
    auto code = std::to_string(appraiseType);
    // Marking the filter does not trigger the header's handler, so the request is started
    // explicitly below.
    viewheader->selectedHeaderSubBtnWithAppGtype(code);
    if (isOnlyFirstRequest && hasReq)
        return;
    req_URL_AppraiseWithAppGtype(code);
}

// Every change of filter comes through here, from a header tap or from the goods number entry
// point. The code is text such as "0" and is turned into the number that selects the source.
void TLFPTGDPingJiaListVC::req_URL_AppraiseWithAppGtype(const std::string& code)
{
    appraiseType = JsonDescription::intValue(Json(code));
    currentPage = 1;
    // The reviews alone are dropped; the model stays, so the rate and filters remain available.
    // The table is not reloaded until the reply, so it may still ask about sections that no longer
    // have a review, which the cell and height methods check for.
    if (goodsAppraise)
        goodsAppraise->appraiseArray.clear();
    // Rows keyed by section would otherwise keep the heights and unfolding of the reviews shown before.
    mDicIsAllLine.clear();
    mDicCellHeight.clear();
    cancelRequests();
    req_URL_WithAppraiseType();
}

void TLFPTGDPingJiaListVC::req_URL_UpPull()
{
    // Advanced before the request, which reads currentPage. requestError takes the step back if
    // the page fails while reviews are shown.
    ++currentPage;
    req_URL_WithAppraiseType();
}

void TLFPTGDPingJiaListVC::req_URL_WithAppraiseType()
{
    // A single type uses the order show source; all other codes go to the goods review source,
    // which receives the code as its own filter.
    if (appraiseType == orderShowType)
        req_URL_OrderShow();
    else
        req_URL_Appraise();
}

void TLFPTGDPingJiaListVC::cancelRequests()
{
    if (reqGoodsAppraise)
        reqGoodsAppraise->cancelRequest();
    if (reqOrderShow)
        reqOrderShow->cancelRequest();
    // Clearing the members matters as much as cancelling: the callbacks compare the finished
    // request with them, so a late reply from a cancelled request no longer matches and cannot add
    // reviews to the wrong list.
    reqGoodsAppraise = nullptr;
    reqOrderShow = nullptr;
}

void TLFPTGDPingJiaListVC::req_URL_Appraise()
{
    // Both sources fill the same list, so a pending request of either kind is dropped first.
    cancelRequests();
    auto request = std::make_shared<TLRPTGDGoodsAppraise>();
    request->appraiseType = appraiseType;
    request->goodsNo = goodsNo;
    request->currentPage = currentPage;
    request->pageSize = pageSize;
    // Stored before sending, so that the identity check in the callbacks holds even if one runs at
    // once.
    reqGoodsAppraise = request;
    // Ties the request to the guard that didBeginLoadData consults before it loads another page.
    request->holdUntilEnded(_pageGuard);
    // The callbacks hold the page weakly, so a pending request does not keep a closed page alive.
    // The cast to the concrete request is valid because the pointer has just been matched with
    // reqGoodsAppraise.
    auto weakSelf = this->weakSelf<TLFPTGDPingJiaListVC>();
    request->reqWithView(
        view(),
        [weakSelf](TLBaseDataRequest& finished) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->reqGoodsAppraise.get() == &finished)
                strongSelf->reqSucc_URL_Appraise(static_cast<TLRPTGDGoodsAppraise&>(finished));
        },
        [weakSelf](TLBaseDataRequest& finished) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->reqGoodsAppraise.get() == &finished)
                strongSelf->requestError();
        });
}

void TLFPTGDPingJiaListVC::req_URL_OrderShow()
{
    // Follows the same steps as req_URL_Appraise: cancel, store, take the guard, send, then accept
    // a reply from the stored request alone.
    cancelRequests();
    auto request = std::make_shared<TLRPTGDOrderShow>();
    request->goodsNo = goodsNo;
    request->appraiseType = orderShowType;
    request->currentPage = currentPage;
    request->pageSize = pageSize;
    reqOrderShow = request;
    request->holdUntilEnded(_pageGuard);
    auto weakSelf = this->weakSelf<TLFPTGDPingJiaListVC>();
    request->reqWithView(
        view(),
        [weakSelf](TLBaseDataRequest& finished) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->reqOrderShow.get() == &finished)
                strongSelf->reqSucc_URL_OrderShow(static_cast<TLRPTGDOrderShow&>(finished));
        },
        [weakSelf](TLBaseDataRequest& finished) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->reqOrderShow.get() == &finished)
                strongSelf->requestError();
        });
}

void TLFPTGDPingJiaListVC::reqSucc_URL_Appraise(TLRPTGDGoodsAppraise& request)
{
    hasReq = true;
    // A reply without a model is treated as an empty page.
    auto model = request.modelGoodsAppraise ? request.modelGoodsAppraise : std::make_shared<TLMPTGDGoodsAppraise>();
    auto pageReviews = model->appraiseArray.size();
    if (currentPage > 1 && pageReviews == 0 && goodsAppraise) {
        // The rate and grades shown came with the first page; a further page without reviews keeps them.
        handleSuccRequest(0);
        return;
    }
    // The new model replaces the old one, so that its rate, grades and totals are used, but the
    // reviews gathered so far go in front of its own: 10 shown and 10 received make 20, with the
    // first 10 keeping their sections.
    auto list = goodsAppraise ? goodsAppraise->appraiseArray : std::vector<Ref<TLMPTGDGoodsSingleAppraise>>();
    for (auto& review : model->appraiseArray)
        list.push_back(review);
    goodsAppraise = model;
    goodsAppraise->appraiseArray = std::move(list);
    handleSuccRequest(pageReviews);
}

void TLFPTGDPingJiaListVC::reqSucc_URL_OrderShow(TLRPTGDOrderShow& request)
{
    // A missing model is converted from an empty one, so the code below handles it as a page
    // without reviews.
    auto converted = request.modelBigOrderShow
        ? TLMPTGDOrderShow::convertModelWithTLMPTGDOrderShow(*request.modelBigOrderShow)
        : TLMPTGDOrderShow::convertModelWithTLMPTGDOrderShow(TLMPTGDBigOrderShow());
    // Opened on the buyers' show, the page has no goods review reply yet: the rate and filters stay empty.
    if (!goodsAppraise) {
        goodsAppraise = std::make_shared<TLMPTGDGoodsAppraise>();
        goodsAppraise->appraiseGradeArray.clear();
        goodsAppraise->appraiseArray.clear();
    }
    // The reviews and totals are taken over while the rate and grades stay, which keeps the header
    // filled when the user switches from a goods review filter to this source.
    auto list = goodsAppraise->appraiseArray;
    for (auto& review : converted->appraiseArray)
        list.push_back(review);
    goodsAppraise->totalPage = converted->totalPage;
    goodsAppraise->totalCount = converted->totalCount;
    goodsAppraise->appraiseArray = std::move(list);
    handleSuccRequest(converted->appraiseArray.size());
}

// Common end of both successful replies; goodsAppraise must be set by then. pageReviews is the
// size of the page just received, not of the whole list.
void TLFPTGDPingJiaListVC::handleSuccRequest(size_t pageReviews)
{
    auto protectedSelf = self<TLFPTGDPingJiaListVC>();
    // The header returns its new frame without applying it. It is then assigned to the table
    // again, because a table view does not follow a later change of its header's height by itself.
    viewheader->setFrame(viewheader->setupAppraiseGradeArray(goodsAppraise->appraiseGradeArray));
    viewheader->setAppraiseSocg(goodsAppraise->appraiseSocg);
    sbTableView->setTableHeaderView(viewheader);
    // More pages are offered unless this is the last one, the whole list is shorter than one page,
    // or a later page came back empty. With a pageSize of 10, a first page of 7 reviews ends the
    // list whatever totalPage says.
    bool hasMore = currentPage != goodsAppraise->totalPage && static_cast<long long>(reviewCount()) >= pageSize
        && (currentPage == 1 || pageReviews > 0);
    if (sbTableView->pullUpView)
        sbTableView->pullUpView->setHasMore(hasMore);
    sbTableView->scrollEnabled = reviewCount() > 0;
    sbTableView->setHidden(false);
    didLoadFinishTableView();
    sbTableView->reloadData();
}

void TLFPTGDPingJiaListVC::requestError()
{
    auto protectedSelf = self<TLFPTGDPingJiaListVC>();
    didLoadFinishTableView();
    // A next page that failed keeps the reviews shown and says so; the next pull asks for that page again.
    if (currentPage > 1 && reviewCount() > 0) {
        --currentPage;
        showReportedFailureToast();
        return;
    }
    // The retry repeats the request with the current filter and page, and does nothing once this
    // page is gone.
    showNoNetOnSelfWithFrame(view()->bounds(),
        reloadWhileAlive(self<TLFPTGDPingJiaListVC>(), &TLFPTGDPingJiaListVC::req_URL_WithAppraiseType));
}

size_t TLFPTGDPingJiaListVC::reviewCount() const { return goodsAppraise ? goodsAppraise->appraiseArray.size() : 0; }

bool TLFPTGDPingJiaListVC::isUnfolded(long section) const
{
    auto found = mDicIsAllLine.find(sectionKey(section));
    return found != mDicIsAllLine.end() && found->second;
}

void TLFPTGDPingJiaListVC::didSelectedMoreBtnWithIndex(const NSIndexPath& indexPath)
{
    // Unfolding is one-way until the filter changes. No cached height has to be removed, because
    // the unfolded state is part of the height key.
    mDicIsAllLine[sectionKey(indexPath.section())] = true;
    sbTableView->reloadData();
}

void TLFPTGDPingJiaListVC::didBeginLoadData(PullRefreshView& pullView)
{
    // Other pull directions are not handled here.
    if (pullView.pullType() != PullRefreshView::pullUp)
        return;
    // Must be checked before the page number moves. Otherwise a second pull while page 2 is
    // loading would cancel it and ask for page 3, leaving a gap in the list.
    if (pullView.finishIfHeld(_pageGuard))
        return;
    req_URL_UpPull();
}

void TLFPTGDPingJiaListVC::backToTopClick(UIControl&) { sbTableView->setContentOffset(CGPointMake(0, 0), true); }

std::optional<long> TLFPTGDPingJiaListVC::numberOfSectionsInTableView(UITableView&)
{
    // At least one section, so that an empty list still has a place for its single empty cell.
    return std::max<long>(1, static_cast<long>(reviewCount()));
}

long TLFPTGDPingJiaListVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return reviewCount() > 0 ? pingJiaRowsPerReview : 1;
}

Ref<UITableViewCell> TLFPTGDPingJiaListVC::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    auto section = indexPath.section();
    if (reviewCount() == 0 || section < 0 || static_cast<size_t>(section) >= reviewCount())
        return TLFPTGDPingJiaEmptyCell::createEmptyCell(table, appraiseType);
    const auto& review = goodsAppraise->appraiseArray[static_cast<size_t>(section)];
    // A null entry is drawn as an empty review, which keeps four rows in every section and the
    // section numbers equal to the array indexes.
    auto reviewOrEmpty = review ? review : std::make_shared<TLMPTGDGoodsSingleAppraise>();
    switch (indexPath.row()) {
    case 0: {
        auto cell = reusableCell<TLFPTGDPingJiaUserInfoCell>(table, "TLFPTGDPingJiaUserInfoCell");
        cell->setMemberIcon(reviewOrEmpty->memberIcon, reviewOrEmpty->appraiseName, reviewOrEmpty->gradeImage,
            reviewOrEmpty->appraiseGrade);
        return cell;
    }
    case 1: {
        auto cell = reusableCell<TLFPTGDPingJiaContentImageCell>(table, "TLFPTGDPingJiaContentImageCell");
        cell->setIndexPath(indexPath);
        cell->setIsDivider(false);
        cell->setArrShowPictures(reviewOrEmpty->showPicturesArray);
        // Set on every use, since a reused cell still carries the handler with the section it
        // showed before.
        auto weakSelf = this->weakSelf<TLFPTGDPingJiaListVC>();
        cell->selectImageBlock = [weakSelf, section](long long index) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->openPicture(section, index);
        };
        return cell;
    }
    case 2: {
        constexpr const char* identifier = "TLFPTGDPingJiaContentTextCell";
        auto cell = std::dynamic_pointer_cast<TLFPTGDPingJiaContentTextCell>(
            table.dequeueReusableCellWithIdentifier(identifier));
        // Style and delegate are set once, when the cell is created; a reused cell keeps them. The
        // 1 given here is also passed to getCellHeightWithStr, so the two should change together.
        // The delegate is weak because the page's table holds the cell.
        if (!cell) {
            cell = std::make_shared<TLFPTGDPingJiaContentTextCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, identifier, 1);
            cell->textCellDelegate = WeakRef<TLFPTGDPingJiaContentTextCellDelegate>(self<TLFPTGDPingJiaListVC>());
        }
        cell->setIsAllLine(isUnfolded(section));
        cell->setStrSummary(reviewOrEmpty->summary);
        cell->setIndexPath(indexPath);
        cell->setIsDivider(false);
        return cell;
    }
    default: {
        auto cell = reusableCell<TLFPTGDPingJiaGoodsAttributeCell>(table, "TLFPTGDPingJiaGoodsAttributeCell");
        cell->setAppraiseAtt(reviewOrEmpty->goodsAttr, reviewOrEmpty->appraiseTime);
        return cell;
    }
    }
}

std::optional<CGFloat> TLFPTGDPingJiaListVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    auto section = indexPath.section();
    // Covers the empty list as well as sections the table still asks about after the reviews were
    // cleared. The cell method tests the same condition, so cell and height agree.
    if (reviewCount() == 0 || section < 0 || static_cast<size_t>(section) >= reviewCount())
        return pageHeight() - 53;
    bool unfolded = isUnfolded(section);
    // The list asks for every row's height on each reload: the key is written into a buffer and looked up once.
    char keyText[72];
    // The key is section, row, type and fold state: section 3, row 2, type 0, folded gives
    // "3-2-0-0". Three numbers of at most 20 characters, three dashes and the final digit need 64
    // characters, which fits the 72.
    char* end = keyText;
    for (long long number :
        { static_cast<long long>(section), static_cast<long long>(indexPath.row()), appraiseType }) {
        end = std::to_chars(end, keyText + sizeof keyText, number).ptr;
        *end++ = '-';
    }
    *end++ = unfolded ? '1' : '0';
    std::string_view key(keyText, static_cast<size_t>(end - keyText));
    // Zero counts as not measured, so a row whose height comes out as 0 is measured again each
    // time.
    if (auto* cached = mDicCellHeight.find(key); cached && *cached != 0)
        return *cached;
    const auto& review = goodsAppraise->appraiseArray[static_cast<size_t>(section)];
    auto reviewOrEmpty = review ? review : std::make_shared<TLMPTGDGoodsSingleAppraise>();
    double height = 0;
    switch (indexPath.row()) {
    case 0:
        height = TLFPTGDPingJiaUserInfoCell::getCellHeight();
        break;
    case 1:
        height
            = TLFPTGDPingJiaContentImageCell::getCellHeightWithPicturesCount(reviewOrEmpty->showPicturesArray.is_array()
                    ? static_cast<long long>(reviewOrEmpty->showPicturesArray.size())
                    : 0);
        break;
    case 2:
        height = TLFPTGDPingJiaContentTextCell::getCellHeightWithStr(reviewOrEmpty->summary, unfolded, 1);
        break;
    default:
        height = TLFPTGDPingJiaGoodsAttributeCell::getCellHeightWithAppraiseAtt(
            reviewOrEmpty->goodsAttr, reviewOrEmpty->appraiseTime);
        break;
    }
    // Room for one entry per row of the reviews present, four each, so the first pass over the
    // table fills the vector without moving it; later pages may still make it grow.
    if (mDicCellHeight.empty())
        mDicCellHeight.reserve(4 * reviewCount());
    mDicCellHeight.set(key, height);
    return height;
}

void TLFPTGDPingJiaListVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    // The button appears once the list has moved by more than one page height. The table is made
    // before the button, so a scroll can be reported while there is none.
    if (superUpToTopBtn)
        superUpToTopBtn->setHidden(scrollView.contentOffset().y <= pageHeight());
}

void TLFPTGDPingJiaListVC::openPicture(long section, long long index)
{
    // The list may have been cleared or replaced since the cell was set up, so the captured
    // section is checked again.
    if (section < 0 || static_cast<size_t>(section) >= reviewCount() || !goodsAppraise->appraiseArray[section])
        return;
    auto navigation = TPTabBarManager::share()->curNavController();
    if (!navigation)
        return;
    auto browser = std::make_shared<TLFPTGDPJImgBrowserVC>();
    // The browser works on an order show model, so the single review is converted first; the
    // tapped picture's index becomes the starting page.
    browser->setModelOrderShow(
        TLMPTGDOrderShow::convertModelWithTLMPTGDGoodsSingleAppraise(*goodsAppraise->appraiseArray[section]));
    browser->setPage(index);
    navigation->pushViewController(browser, true);
}

// Shorter keys first, then by their bytes: rows are measured in order, and "10-0-1-0" comes after "9-3-1-0" as it
// is measured, where by bytes alone it would go in among the first section's keys and move all those after it.
bool TLFPTGDRowHeightTable::isBefore(std::string_view left, std::string_view right)
{
    // Every search and insertion must use this one order, or binary search would miss keys that
    // are present.
    return left.size() != right.size() ? left.size() < right.size() : left < right;
}

std::vector<TLFPTGDRowHeightTable::Entry>::iterator TLFPTGDRowHeightTable::lowerBound(std::string_view key)
{
    // A new key most often goes last: one comparison instead of a search.
    if (_entries.empty() || isBefore(_entries.back().first, key))
        return _entries.end();
    // The result is the key's own entry or the place where it would go, so callers compare the key
    // before using it.
    return std::lower_bound(_entries.begin(), _entries.end(), key,
        [](const Entry& entry, std::string_view wanted) { return isBefore(entry.first, wanted); });
}

double* TLFPTGDRowHeightTable::find(std::string_view key)
{
    // The pointer is valid until the next insertion, which may move the entries. Unlike
    // operator[], a miss adds nothing.
    auto found = lowerBound(key);
    return found != _entries.end() && found->first == key ? &found->second : nullptr;
}

void TLFPTGDRowHeightTable::set(std::string_view key, double height) { (*this)[key] = height; }

size_t TLFPTGDRowHeightTable::count(std::string_view key) const
{
    return std::binary_search(_entries.begin(), _entries.end(), Entry(key, 0),
        [](const Entry& left, const Entry& right) { return isBefore(left.first, right.first); });
}

double& TLFPTGDRowHeightTable::operator[](std::string_view key)
{
    auto found = lowerBound(key);
    // A missing key is inserted at its sorted place with height 0, which the height method reads
    // as not measured. The iterator is taken again from emplace because growth invalidates the old
    // one, and the returned reference likewise lasts until the next insertion.
    if (found == _entries.end() || found->first != key)
        found = _entries.emplace(found, std::string(key), 0.0);
    return found->second;
}
