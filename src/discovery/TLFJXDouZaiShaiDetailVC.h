#pragma once

#include "src/discovery/ShareOrderPostPage.h"
#include "src/discovery/TLDZSPingJiaVC.h"
#include "src/discovery/TLFJXDZSPicsView.h"
#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/TLLoadMoreCell.h"

#include <vector>

class TLBButton;
class TLFJXDouZaiShaiDetailVC;
class TLMJXDouZaiShaiData;
class TLMJXDouZaiShaiDetailFrame;
class TLMJXDouZaiShaiFrame;
class TLRJXDouZaiShaiDetail;
class TLRJX_DZS_ClickZanBtn;

// Hears of the counts a detail screen changed; both optional, main thread.
class TLDDouZaiShaiDetailDelegate {
public:
    virtual ~TLDDouZaiShaiDetailDelegate() = default;
    // After every successful praise or withdrawal.
    virtual void tldOpDZSDetailZanNum(TLFJXDouZaiShaiDetailVC&, long long count) { }
    // After every reply added to the list here.
    virtual void tldOpDZSDetailReplyNum(TLFJXDouZaiShaiDetailVC&, long long count) { }
};

// "晒单详情": one shared-order post in full above its replies, which load page by page, with a bar to praise,
// reply and buy. A reply written here shows on top, with the app's own avatar, until the list is pulled down
// afresh; the server lists replies only after review. Main thread.
class TLFJXDouZaiShaiDetailVC : public ShareOrderPostPage,
                                public LoadMoreCellDelegate,
                                public TLDZSPingJiaVCDelegate,
                                public TLDJXDZSPicsViewDelegate {
    TULO_OBJECT(TLFJXDouZaiShaiDetailVC, ShareOrderPostPage)
public:
    static constexpr const char* title = "晒单详情";
    // Points.
    static constexpr double barHeight = 45;
    static constexpr double placeholderHeight = 135;
    static constexpr double endRowHeight = 45;

    ~TLFJXDouZaiShaiDetailVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void initVariable();

    void req_URL_DouZaiShaiDetail();
    void req_URL_DouZaiShaiDetail_More();
    // Builds the bar, or sets its titles, from the counts' texts.
    void showViewToolBar(const std::string& zanCount, const std::string& replyCount);

    void huoQuDouZaiShaiFrameModel(const Ref<TLMJXDouZaiShaiDetailFrame>& frame) override;
    void tldOpJXDZSClickImgv(TLFJXDZSPicsView& grid, const Ref<TLCBigPhotoLookView>& viewer) override;
    void loadMore() override;
    void refreshHeaderDidTriggerRefresh(PullDownRefreshHeaderView& view) override;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;
    void tableViewWillDisplayCell(UITableView& tableView, UITableViewCell& cell, const NSIndexPath& indexPath) override;

    void btnZanClick(UIControl& sender);
    void btnReplyClick(UIControl& sender);
    void btnBuyClick(UIControl& sender);
    void btnClickBack(UIControl& sender);

    bool hasEndRow() const;

    Ref<TLMJXDouZaiShaiFrame> modelFrame;
    Ref<TLMJXDouZaiShaiData> modelDZSData;
    Ref<TLMJXDouZaiShaiDetailFrame> modelDetailFrame;
    // The first page of replies got nothing while none were shown.
    bool isFirstPageFailed { false };
    WeakRef<TLDDouZaiShaiDetailDelegate> delegateDetailVC;
    std::vector<Ref<TLMJXDouZaiShaiDetailFrame>> maryModelDetailFrame;
    long long intPageIndex { 1 };
    bool isShowIndicator { false };
    bool isUpdateTable { false };
    bool isLoadMoreFailed { false };
    // Held while a page is on its way: the end row may still offer a tap then, which would call the page off.
    TLBTapGuard pageGuard;
    Ref<TLRJXDouZaiShaiDetail> reqDZSDetailInfo;
    Ref<TLRJX_DZS_ClickZanBtn> reqClickZanBtn;
    long long intZanNum { 0 };
    long long intReplyNum { 0 };
    Ref<UIView> viewToolBar() const { return _viewToolBar.lock(); }
    Ref<TLBButton> btnZan() const { return _btnZan.lock(); }
    Ref<TLBButton> btnReply() const { return _btnReply.lock(); }

private:
    // Puts a reply written here on top of the list and counts it.
    void addOwnReply(const Ref<TLMJXDouZaiShaiDetailFrame>& frame);
    void setZanTitle(const std::string& title);

    WeakRef<UIView> _viewToolBar;
    WeakRef<TLBButton> _btnZan;
    WeakRef<TLBButton> _btnReply;
};
