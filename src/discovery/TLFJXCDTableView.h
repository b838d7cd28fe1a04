#pragma once

#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/ui/NSIndexPath.h"

#include <string>
#include <vector>

class CFRunLoopObserver;
class SBRequest;
class TLBButton;
class TLFCellHeightCache;
class TLFJXCDCommentCell;
class TLFJXChaoDianVC;
class TLMJXCDCommentRect;
class TLMJXCDContentRect;
class TLMJXCDTagData;
class TLMJXChaoDianData;

// The trend-shop feed's table, its own data source and delegate: one section per post (the post row, its
// comments and a closing row), heights kept in a cache that idle passes of the main run loop fill ahead, the
// comment input opened and closed for a post or a reply, own comments deleted after a long press, and tags
// opening goods. Pull-down and pull-up go to the screen. Main thread.
class TLFJXCDTableView : public TLBTableView,
                         public UITableViewDelegate,
                         public UITableViewDataSource,
                         public PullRefreshViewDelegate {
    TULO_OBJECT(TLFJXCDTableView, TLBTableView)
public:
    ~TLFJXCDTableView() override;

    using TLBTableView::initWithFrame;
    void initWithFrame(const CGRect& frame, UITableViewStyle style) override;

    // Visible post rows lay out their tags and load their photos.
    void loadContentTagAndImgvGoods();
    // Inserts rows whose heights are known; YES also measures the section's last row again.
    void insertCellHeightCaches(
        const std::vector<NSIndexPath>& indexPaths, const std::vector<double>& cellHeights, bool isNeedReloadLastCell);
    // Opens (a second touch closes) the comment input for the cell, as a reply when a comment is given.
    void setBlockTouchComment(bool isOpen, const Ref<UITableViewCell>& cell, const Ref<TLMJXCDCommentRect>& comment);
    void gesLongPress(const Ref<TLFJXCDCommentCell>& cell);
    void btnDeleteClick(UIControl& sender);
    void req_CommentDel_URL();
    void deleteCellHeightCache(const NSIndexPath& indexPath, double cellHeigth);
    void setContentTagClick(const Ref<TLMJXCDTagData>& tag, long intSection);
    void precacheIndexPathIfNeeded(const NSIndexPath& indexPath);
    void preCacheIfNeeded();
    std::vector<NSIndexPath> allIndexPathsToBePrecached();
    // The post record of a section; nothing outside the data.
    Ref<TLMJXChaoDianData> postAtSection(long section) const;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;
    void scrollViewDidEndScrollingAnimation(UIScrollView& scrollView) override;
    void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) override;
    void didBeginLoadData(PullRefreshView& view) override;

    // The height a row has by the layout records, without the cache.
    double heightOfRow(const NSIndexPath& indexPath) const;

    std::vector<Ref<TLMJXCDContentRect>> maryData;
    bool isKeyboardShowing { false };
    WeakRef<TLFJXChaoDianVC> vcJXCD;
    Ref<TLFJXCDCommentCell> cellCurLongPressCell;
    Ref<TLBButton> btnDelete() const { return _btnDelete.lock(); }
    Ref<SBRequest> reqDeleteComment;
    std::string strDelCommentId;
    Ref<TLFCellHeightCache> cellHeightCache();
    bool isCacheEnabled { false };

private:
    void hideDeleteBubble();
    void refreshPostRow(long section, bool isFirstComment, bool isNoComment);
    // The section and row of a comment still in the data, by its id.
    std::optional<NSIndexPath> indexPathOfComment(const std::string& commentId) const;

    WeakRef<TLBButton> _btnDelete; // The table holds it as a subview.
    Ref<TLFCellHeightCache> _cellHeightCache;
    Ref<CFRunLoopObserver> _precacheObserver;
};
