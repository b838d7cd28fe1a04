#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/TLBView.h"

#include "platform/ui/UITableView.h"

#include <string>
#include <vector>

class SBViewController;
class TLBButton;
class TLBTableView;
class TLMBigDataProductInfo;
class TLMBigDataRequestParam;
class TLRBigDataRecommend;
class UIControl;

// The self-loading recommendation table a screen shows in place of an empty list: the owner's empty-state row,
// the "你可能喜欢" heading, then the recommended products two to a row, a page more at each pull-up, and a
// back-to-top button once the list is scrolled a view height down. The owner sets superVC, modelRequestParam
// (boxid, uni, currentpage "1") and the texts, then calls reloadData. At most one page request is in flight: a
// newer one cancels the older, whose late answer is ignored. Main thread.
class TLFRecommendView : public TLBView,
                         public UITableViewDataSource,
                         public UITableViewDelegate,
                         public PullRefreshViewDelegate {
    TULO_OBJECT(TLFRecommendView, TLBView)
public:
    static constexpr const char* noMoreText = "看完喽，下次再逛吧";

    // Builds the table and the button; loads nothing yet.
    void initWithFrame(const CGRect& frame) override;

    // Starts again from page 1, with load-more switched back on.
    void reloadData();
    void updateOffsetToZero();
    // The pull-up asks for the next page.
    void didBeginLoadData(PullRefreshView& view) override;

    Ref<TLMBigDataRequestParam> modelRequestParam;
    WeakRef<SBViewController> superVC;
    std::string strEmptyImageName;
    std::string strEmptyTip;
    std::string streVar13;
    std::string strActionName;
    std::string strProp27;
    Ref<TLRBigDataRecommend> reqGuessUrLikeBigData;
    std::vector<Ref<TLMBigDataProductInfo>> maryUrLikeList;
    // The last page asked for; 0 before the first load.
    long intCurrentPage { 0 };
    // The page count of the last successful reply.
    long intTotalPage { 0 };
    Ref<TLBTableView> tblViewvGuessUrLike;
    Ref<TLBButton> btnBackToTop;

    // The table's data source and delegate.
    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView&, long section) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

private:
    void requestNextPage();
    void pageArrived(const Ref<TLRBigDataRecommend>& request);
    void pageFailed(const Ref<TLRBigDataRecommend>& request);
    void btnBackToTopClick(UIControl& sender);
    Ref<UIView> greyGap(double height) const;

    // Held while a page is on its way.
    TLBTapGuard _pageGuard;
};
