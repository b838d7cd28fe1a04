#pragma once

#include "src/ShareModule/MWPhotoBrowser.h"
#include "src/product/TLPingJiaAndShaiDanRows.h"
#include "src/ui/base/SBViewController.h"

#include <string>
#include <vector>

class SBRequest;
class TLPingJiaAndShaiDanItem;

// The "商品晒单" page: the reviews with pictures of one goods as cards, ten a page, further pages loading as the
// last review comes into view; a thumbnail opens the review's pictures full screen. Main thread only.
class TLPingJiaAndShaiDanListVC : public SBViewController,
                                  public TLPingJiaAndShaiDanFootViewCellDelegate,
                                  public MWPhotoBrowserDelegate {
    TULO_OBJECT(TLPingJiaAndShaiDanListVC, SBViewController)
public:
    static constexpr int pageSize = 10;

    ~TLPingJiaAndShaiDanListVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Loads the first page, or the next one with isGetMoreData.
    void post_goodsAppraise_URL();
    void updateTable();
    void btnClickBack(UIControl& sender);
    void showBigImage(const Ref<TLPingJiaAndShaiDanItem>& item, long long currentIndex);

    void openCell(const NSIndexPath& indexPath) override;
    void closeCell(const NSIndexPath& indexPath) override;
    unsigned long numberOfPhotosInPhotoBrowser(MWPhotoBrowser& browser) override;
    Ref<MWPhoto> photoBrowserPhotoAtIndex(MWPhotoBrowser& browser, unsigned long index) override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView&, long section) override;
    void tableViewWillDisplayCell(UITableView&, UITableViewCell&, const NSIndexPath& indexPath) override;

    std::string goodsId;
    std::vector<Ref<TLPingJiaAndShaiDanItem>> pingJiaListArray;
    std::vector<std::string> showBigImageUrlArray;
    int pageIndex { 1 };
    bool isFristGetData { true };
    bool isGetMoreData { false };
    bool showIndicator { false };
    bool loading { false };
    Ref<SBRequest> reqList;

private:
    void requestFinished(const Json& reply);
    void requestFailed();
    bool isReviewSection(long section) const;
};
