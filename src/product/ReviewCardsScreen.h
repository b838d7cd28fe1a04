#pragma once

#include "src/ShareModule/MWPhotoBrowser.h"
#include "src/product/TLPingJiaAndShaiDanRows.h"
#include "src/ui/base/SBViewController.h"

#include <string>
#include <vector>

class TLPingJiaAndShaiDanItem;

// What the two older review pages share: their reviews as cards, one section each, the load-more section after
// them, the pages that load as the last review comes into view, the fold arrows and the full-screen pictures of a
// review. Main thread only.
class ReviewCardsScreen : public SBViewController,
                          public TLPingJiaAndShaiDanFootViewCellDelegate,
                          public MWPhotoBrowserDelegate {
    TULO_OBJECT(ReviewCardsScreen, SBViewController)
public:
    static constexpr int pageSize = 10;

    // Loads the first page, or the next one with isGetMoreData.
    virtual void post_goodsAppraise_URL() { }
    void btnClickBack(UIControl& sender);
    // Opens the item's pictures full screen at the index.
    void showBigImage(const Ref<TLPingJiaAndShaiDanItem>& item, long long currentIndex);

    unsigned long numberOfPhotosInPhotoBrowser(MWPhotoBrowser& browser) override;
    Ref<MWPhoto> photoBrowserPhotoAtIndex(MWPhotoBrowser& browser, unsigned long index) override;

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView&, long section) override;
    void tableViewWillDisplayCell(UITableView&, UITableViewCell&, const NSIndexPath& indexPath) override;

    std::vector<Ref<TLPingJiaAndShaiDanItem>> pingJiaListArray;
    std::vector<std::string> showBigImageUrlArray;
    int pageIndex { 1 };
    bool isFristGetData { true };
    bool isGetMoreData { false };
    bool showIndicator { false };
    bool loading { false };

protected:
    bool isReviewSection(long section) const;
    // The review's row of the section, filled, its pictures opening full screen.
    Ref<UITableViewCell> reviewCell(UITableView& table, const NSIndexPath& indexPath);
    double reviewRowHeight(const NSIndexPath& indexPath) const;
    // Marks the section's review unfolded or folded; false outside the reviews.
    bool setOpen(const NSIndexPath& indexPath, bool isOpen);
    // The items of a reply's "appraiseArray" by the list rules: a continuing load appends them, a first page
    // replaces the list, and an empty first page empties it. Nothing for a reply without a list.
    void takeReviews(const Json& reply);
    static Ref<UIView> clearView(double height);
};
