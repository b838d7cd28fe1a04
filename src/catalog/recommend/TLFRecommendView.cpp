/*
 * Runs a paged product table from request to rows. reloadData and the pull-up both end in
 * requestNextPage, which raises the page counter and sends; pageArrived appends the products and
 * redraws, pageFailed takes the counter back. The stored request identifies the answer that
 * counts, and _pageGuard keeps pull-ups from overlapping a running request. Rows and their heights
 * come from TLFRecommendCellFactory, which gets the full list and the owner's texts anew for each
 * row.
 */
#include "src/catalog/recommend/TLFRecommendView.h"

#include "src/catalog/recommend/RecommendLayout.h"
#include "src/catalog/recommend/TLFRecommendCellFactory.h"
#include "src/catalog/recommend/TLMBigDataProductList.h"
#include "src/catalog/recommend/TLMBigDataRequestParam.h"
#include "src/catalog/recommend/TLMHYSYReCommendPageInfo.h"
#include "src/catalog/recommend/TLRBigDataRecommend.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIImage.h"

#include <cmath>
#include <cstdlib>

// Screens of other areas make this view by name and fill it by key.
TULO_REGISTER_CLASS(TLFRecommendView, TULO_PROPERTY(modelRequestParam), TULO_PROPERTY(strEmptyImageName),
    TULO_PROPERTY(strEmptyTip), TULO_PROPERTY(streVar13), TULO_PROPERTY(strActionName), TULO_PROPERTY(strProp27),
    TULO_METHOD("setSuperVC:",
        [](TLFRecommendView& self, const Values& arguments) {
            self.superVC = arguments.empty() ? nullptr : arguments[0].objectAs<SBViewController>();
            return Value();
        }),
    TULO_METHOD("reloadData",
        [](TLFRecommendView& self, const Values&) {
            self.reloadData();
            return Value();
        }),
    TULO_METHOD("updateOffsetToZero", [](TLFRecommendView& self, const Values&) {
        self.updateOffsetToZero();
        return Value();
    }))

namespace {

constexpr double recommendViewHeadingHeight = 44;
// Nearly nothing, but not 0: a UIKit grouped table treats a zero header or footer height as unset
// and puts in its own default spacing.
constexpr double recommendViewThinHeight = 0.01;
constexpr double recommendViewRowGap = 5;
constexpr double recommendViewButtonSide = 44;
constexpr double recommendViewBackToTopSeconds = 0.3;

// The leading integer of a text, as the service's counts are read; 0 when there is none.
long recommendLeadingInteger(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

}

void TLFRecommendView::initWithFrame(const CGRect& frame)
{
    TLBView::initWithFrame(frame);
    double width = RecommendLayout::screenWidth();
    double height = frame.size.height;
    auto protectedSelf = self<TLFRecommendView>();

    tblViewvGuessUrLike = TLBTableView::getWithFrame(
        CGRect { 0, 0, width, height }, std::static_pointer_cast<NSObject>(protectedSelf), UITableViewStyle::Grouped);
    tblViewvGuessUrLike->setFuncIsPullDownValid(false, true);
    tblViewvGuessUrLike->setUploadNoMoreKeyWord(noMoreText);
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRect { 0, 0, width, recommendViewThinHeight });
    tblViewvGuessUrLike->setTableHeaderView(header);
    addSubview(tblViewvGuessUrLike);

    // With a 44-point side and an offset of 51, the button keeps 7 points to the right and bottom
    // edges. It is added after the table so that it lies on top of it.
    btnBackToTop = TLBButton::getWithFrame(
        CGRect { frame.size.width - 51, height - 51, recommendViewButtonSide, recommendViewButtonSide },
        TLBControlAction { protectedSelf, &TLFRecommendView::btnBackToTopClick });
    auto path = NSBundle::mainBundle()->pathForResource("btn_UpToTop", "png");
    btnBackToTop->setNorImg(path.empty() ? nullptr : UIImage::imageWithContentsOfFile(path));
    btnBackToTop->layer()->cornerRadius = 5;
    btnBackToTop->accessibilityLabel = "回到顶部";
    btnBackToTop->setHidden(true);
    addSubview(btnBackToTop);
}

// The counter goes to 0 because requestNextPage raises it before sending, which makes the next
// request page 1. The guard is not asked here, so a restart replaces a request under way. The
// products already shown stay until the new first page brings its list.
void TLFRecommendView::reloadData()
{
    intCurrentPage = 0;
    // A view that had reached its last page must page again after a restart.
    if (tblViewvGuessUrLike->pullUpView)
        tblViewvGuessUrLike->pullUpView->setHasMore(true);
    requestNextPage();
}

// Jumps to the top without animation, unlike the back-to-top button.
void TLFRecommendView::updateOffsetToZero() { tblViewvGuessUrLike->setContentOffset(CGPoint { 0, 0 }, false); }

void TLFRecommendView::didBeginLoadData(PullRefreshView& view)
{
    // A next page asked meanwhile would call off the one on its way, and that page would never be shown.
    if (view.finishIfHeld(_pageGuard))
        return;
    requestNextPage();
}

// Cancels any request still stored, then sends one for the page after intCurrentPage. The counter
// moves before the answer is known, so pageFailed has to undo the step.
void TLFRecommendView::requestNextPage()
{
    if (reqGuessUrLikeBigData) {
        reqGuessUrLikeBigData->cancelAllRequest();
        reqGuessUrLikeBigData = nullptr;
    }
    if (!modelRequestParam)
        modelRequestParam = std::make_shared<TLMBigDataRequestParam>();
    auto request = std::make_shared<TLRBigDataRecommend>();
    ++intCurrentPage;
    // Written into the owner's own parameter object, so whatever page the owner put there is
    // overwritten.
    modelRequestParam->currentpage = std::to_string(intCurrentPage);
    request->modelReqParam = modelRequestParam;
    // Stored before sending, because the callbacks compare their request with this field and drop
    // the answer if it differs.
    reqGuessUrLikeBigData = request;
    request->holdUntilEnded(_pageGuard);
    // The callbacks hold the view weakly, so a request on its way does not keep a discarded view
    // alive; its answer is then ignored.
    WeakRef<TLFRecommendView> weakSelf = self<TLFRecommendView>();
    request->netWorkWithMethod(
        TLNetMethod::PostWithBody, std::nullopt, Json(),
        [weakSelf](const Ref<TLNetWorking>& sent, const Ref<HTTPRequestOperation>&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->pageArrived(std::dynamic_pointer_cast<TLRBigDataRecommend>(sent));
        },
        [weakSelf](const Ref<TLNetWorking>& sent, const Ref<HTTPRequestOperation>&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->pageFailed(std::dynamic_pointer_cast<TLRBigDataRecommend>(sent));
        });
}

void TLFRecommendView::pageArrived(const Ref<TLRBigDataRecommend>& request)
{
    // A send that a newer one replaced (and cancelled) no longer speaks for the page counter.
    if (!request || request != reqGuessUrLikeBigData)
        return;
    auto protectedSelf = self<TLFRecommendView>();
    auto total = request->modelPageInfo ? request->modelPageInfo->totalPage : std::string();
    // A missing page count becomes 0, which the next test takes as the last page reached, so
    // load-more is switched off.
    intTotalPage = total.empty() ? 0 : recommendLeadingInteger(total);
    if (intCurrentPage >= intTotalPage && tblViewvGuessUrLike->pullUpView)
        tblViewvGuessUrLike->pullUpView->setHasMore(false);
    if (request->maryProductList && !request->maryProductList->empty() && request->maryProductList->front()) {
        // Only the first page replaces the list; later pages are added at its end. Clearing here
        // rather than in reloadData keeps the old rows on screen while page 1 loads.
        if (intCurrentPage == 1)
            maryUrLikeList.clear();
        for (auto& product : request->maryProductList->front()->lst)
            maryUrLikeList.push_back(product);
    }
    // Ends the table's loading state; the failure path needs this call as well, though it has no
    // rows to redraw.
    tblViewvGuessUrLike->didLoadFinish();
    tblViewvGuessUrLike->reloadData();
}

// If page 3 fails the counter returns to 2, so the next pull-up asks for page 3 again.
void TLFRecommendView::pageFailed(const Ref<TLRBigDataRecommend>& request)
{
    // Without this test, a late failure of a replaced request would lower the counter of the new
    // one: after a restart it would drop from 1 to 0, and the next pull-up would load page 1
    // twice.
    if (!request || request != reqGuessUrLikeBigData)
        return;
    if (intCurrentPage > 0)
        --intCurrentPage;
    tblViewvGuessUrLike->didLoadFinish();
}

std::optional<long> TLFRecommendView::numberOfSectionsInTableView(UITableView&)
{
    auto count = static_cast<long>(maryUrLikeList.size());
    // Section 0 comes first, then one section per pair, rounded up: five products give 1 + 6 / 2 =
    // 4 sections, the last with a single product.
    return count == 0 ? 1 : 1 + (count + 1) / 2;
}

long TLFRecommendView::tableViewNumberOfRowsInSection(UITableView&, long section) { return section == 0 ? 2 : 1; }

Ref<UITableViewCell> TLFRecommendView::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    double width = RecommendLayout::screenWidth();
    double viewHeight = frame().size.height;
    TLFRecommendCellParam param;
    // Each row receives the complete list, since a product row picks its pair by its section
    // number.
    param.goodList = maryUrLikeList;
    param.emptyImage = strEmptyImageName;
    param.emptyTip = strEmptyTip;
    param.superVC = superVC;
    param.eVar13 = streVar13;
    param.actionName = strActionName;
    // The parameter object may still be null here, as the table can ask for rows before the first
    // load creates one.
    param.boxId = modelRequestParam ? modelRequestParam->boxid : std::string();
    param.prop27 = strProp27;
    // Only the picture part of a product row counts at two thirds here, so the content sits a little above the
    // row's middle.
    param.cellHeight = static_cast<long>(
        std::ceil(viewHeight - recommendViewHeadingHeight - (2.0 / 3.0 * (width * 130 / 320) + 107)));
    return TLFRecommendCellFactory::cellForTableView(tableView, indexPath, param);
}

std::optional<CGFloat> TLFRecommendView::tableViewHeightForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    // The cast drops any fraction of a point: a view 567.5 high is measured as 567.
    return TLFRecommendCellFactory::heightForTableView(tableView, indexPath, static_cast<long>(frame().size.height));
}

std::optional<CGFloat> TLFRecommendView::tableViewHeightForHeaderInSection(UITableView&, long)
{
    return recommendViewThinHeight;
}

// The footers make the 5-point grey strips below the product rows. The heights must agree with
// those of the views built in tableViewViewForFooterInSection.
std::optional<CGFloat> TLFRecommendView::tableViewHeightForFooterInSection(UITableView&, long section)
{
    return section == 0 ? recommendViewThinHeight : recommendViewRowGap;
}

Ref<UIView> TLFRecommendView::tableViewViewForHeaderInSection(UITableView&, long)
{
    return greyGap(recommendViewThinHeight);
}

Ref<UIView> TLFRecommendView::tableViewViewForFooterInSection(UITableView&, long section)
{
    return greyGap(section == 0 ? recommendViewThinHeight : recommendViewRowGap);
}

Ref<UIView> TLFRecommendView::greyGap(double height) const
{
    auto gap = std::make_shared<UIView>();
    gap->initWithFrame(CGRect { 0, 0, RecommendLayout::screenWidth(), height });
    gap->setBackgroundColor(RecommendLayout::grey(242));
    return gap;
}

void TLFRecommendView::scrollViewDidScroll(UIScrollView& scrollView)
{
    // The offset must exceed the view's height: at a height of 568 the button is still hidden at
    // 568 and appears beyond it.
    btnBackToTop->setHidden(!(scrollView.contentOffset().y > frame().size.height));
}

void TLFRecommendView::btnBackToTopClick(UIControl&)
{
    auto table = tblViewvGuessUrLike;
    // Stops a running scroll where it is, then glides to the top.
    table->setContentOffset(table->contentOffset(), true);
    // The block holds its own reference to the table, so the table lasts as long as the animation
    // needs it, even if this view goes away.
    UIView::animateWithDuration(recommendViewBackToTopSeconds, [table] { table->setContentOffset(CGPoint { 0, 0 }); });
}
