#pragma once

#include "src/product/TLMAppraise.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/base/TLFNoteView.h"
#include "src/ui/controls/TLCategaryScrollBar.h"

#include <optional>
#include <string>
#include <vector>

class TLBButton;
class TLBView;
class TLFRecommendView;

// The "待评价" page of the real-goods order list: the member's delivered items that still wait for a review, one
// card each, under the store's anti-fraud notice. The whole list arrives in one reply; with none, recommendations
// take its place. A card opens the goods, its button the review form, which reports back an accepted review.
// The host (reached by name) pushes the next screens through viewsActualVC and keeps the notice's closed state
// for all its pages. Main thread.
class TLFAppraiseListVC : public SBViewController,
                          public TLDNoteViewDelegate,
                          public TLDAppraiseDelegate,
                          public TLDAppraiseSuccess,
                          public TLCategaryScrollBarDelegate {
    TULO_OBJECT(TLFAppraiseListVC, SBViewController)
public:
    static constexpr const char* pageName = "我的途洛:全部订单:实物订单:待评价";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickBack(UIControl& sender);

    void refreshOrderList();
    void setIsClosedNoteView(bool closed);
    void categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar& bar, long index) override;
    void didBeginLoadData(PullRefreshView& view) override;

    void req_URL_AppraiseList();
    void showNoteView(const std::string& tip);
    void hideNoteView();
    void didClickedNoteView(TLFNoteView& view) override;
    void didClickedClose(TLFNoteView& view) override;
    void btnClickedDetail(const Ref<TLMAppraise>& item) override;
    void btnClickedGotoAppraise(const Ref<TLMAppraise>& item) override;
    void appraiseSuccess(const Ref<TLMAppraise>& item) override;
    // "批量评价" under two or more items: the comment screen for all of them; it reports the accepted goods back
    // (their dictionaries, as it was given them), which leave the list.
    void btnClickedCommentAll(UIControl& sender);
    Json commentGoodsArray() const;
    void deleteCommentgoods(const Json& goods);
    // No sender jumps at once; the button scrolls in 0.3 seconds.
    void backToTopClick(UIControl* sender);
    void btnClickedBackToTop(UIControl& sender);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long) override { return 1; }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long) override { return 10; }
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long) override { return 0.01; }
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    WeakRef<SBViewController> viewsActualVC;
    WeakRef<UIViewController> vcRealGood;
    bool isClosedNoteView { false };
    long long realGoodType { 3 };
    Ref<TLRAppraise> reqAppraiseList;
    std::vector<Ref<TLMAppraise>> maryAppraiseGoodList;
    Ref<TLFRecommendView> emptyView;
    Ref<TLFNoteView> noteView;
    Ref<TLBView> noteEmptyView;
    std::string strNoteUrl;
    Ref<TLBButton> btnBackToTop;
    std::string strPageName;
    Ref<TLBView> commentAllFooter;

private:
    CGRect rectTableViewFrame() const;
    void pushScreen(const Ref<UIViewController>& screen);
    void reqSucc_URL_AppraiseList(TLRAppraise& request);
    void reqFail_URL_AppraiseList();
    void tellHostTab(long long tab);
    void reloadList();
};
