#pragma once

#include "src/ShareModule/photos/TLCBigPhotoLookView.h"
#include "src/discovery/ShareOrderPostPage.h"
#include "src/discovery/TLFJXDZSPicsView.h"
#include "src/discovery/TLFJXDouZaiShaiCell.h"
#include "src/discovery/TLFJXDouZaiShaiDetailVC.h"
#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/TLLoadMoreCell.h"

#include <vector>

class TLMJXDouZaiShaiFrame;
class TLRJXDouZaiShai;

// "都在晒": the shared-orders feed, the second page of the discovery tab. Posts arrive page by page; the end
// row loads the next page, shows its retry after a failure and says when there is no more. A post opens its
// detail, its goods, its pictures or the reply screen, and is praised in place. Main thread.
class TLFJXDouZaiShaiVC : public ShareOrderPostPage,
                          public LoadMoreCellDelegate,
                          public TLDDouZaiShaiCellDelegate,
                          public TLDJXDZSPicsViewDelegate,
                          public TLDDouZaiShaiDetailDelegate,
                          public TLDBigPhotoLookViewDelegate {
    TULO_OBJECT(TLFJXDouZaiShaiVC, ShareOrderPostPage)
public:
    // Points.
    static constexpr double endRowHeight = 45;
    static constexpr double tabBarRoom = 49;

    ~TLFJXDouZaiShaiVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Loads page 1 afresh; quietly shows no indicator.
    void req_URL_DouZaiShai(bool quietly);
    void req_URL_DouZaiShai_More();

    void loadMore() override;
    void refreshHeaderDidTriggerRefresh(PullDownRefreshHeaderView& view) override;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewWillDisplayCell(UITableView& tableView, UITableViewCell& cell, const NSIndexPath& indexPath) override;

    void tldOpDZSViewTaped(TLFJXDouZaiShaiCell& cell) override;
    void tldOpDZSBtnReplyClick(
        TLFJXDouZaiShaiCell& cell, const std::string& shareId, const std::string& productId) override;
    void tldOpDZSJumpLoginVC(TLFJXDouZaiShaiCell& cell) override;
    void tldOPDZSBtnBuyClick(
        TLFJXDouZaiShaiCell& cell, const std::string& skuId, const std::string& productId) override;
    void tldOpJXDZSClickImgv(TLFJXDZSPicsView& grid, const Ref<TLCBigPhotoLookView>& viewer) override;
    void tldBigPhotoLookViewHidden(TLCBigPhotoLookView& viewer) override;
    void tldOpDZSDetailZanNum(TLFJXDouZaiShaiDetailVC& detail, long long count) override;
    void tldOpDZSDetailReplyNum(TLFJXDouZaiShaiDetailVC& detail, long long count) override;

    // Whether the table ends with the end row, and the state and text it shows.
    bool hasEndRow() const;

    std::vector<Ref<TLMJXDouZaiShaiFrame>> maryModelFrame;
    long long intPageIndex { 1 };
    bool isShowIndicator { false };
    bool isUpdateTable { false };
    bool isLoadMoreFailed { false };
    // Held while a page is on its way: the end row may still offer a tap then, which would call the page off.
    TLBTapGuard pageGuard;
    Ref<TLRJXDouZaiShai> reqDouZaiShaiInfo;
    // The row a detail was opened from; its reports go there.
    Ref<TLFJXDouZaiShaiCell> cell;

private:
    Ref<TLFJXDouZaiShaiDetailVC> makeDetail(TLFJXDouZaiShaiCell& row);
    void pushScreen(const Ref<UIViewController>& screen);
};
