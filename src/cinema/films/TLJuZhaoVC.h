#pragma once

#include "src/ShareModule/photos/TLImageDisplayVC.h"
#include "src/cinema/api/TLFMovieBaseReq.h"
#include "src/cinema/core/TLBaseMovieVC.h"
#include "src/foundation/TLBTapGuard.h"

#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UITableViewCell.h"

#include <string>
#include <vector>

class TLBImageView;
class TLBTableView;
class TLMoviePhotoListItem;
class TLMoviePhotoListRequest;

// What a row of stills asks of its screen: open the browser at the still.
class TLJuZhaoCellDelegate {
public:
    virtual ~TLJuZhaoCellDelegate() = default;
    virtual void selectImageViewForIndex(long index) = 0;
};

// A row of four square stills; a tap on one tells the delegate its index in the list.
class TLJuZhaoCell : public UITableViewCell {
    TULO_OBJECT(TLJuZhaoCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Slot k shows still 4 × row + k; slots past the list are hidden.
    void setContent(const std::vector<Ref<TLMoviePhotoListItem>>& stills);
    void selectClick(UIGestureRecognizer& sender);

    NSIndexPath indexPath;
    WeakRef<TLJuZhaoCellDelegate> delegate;
    std::vector<Ref<TLBImageView>> slots;
};

// A film's stills, "精彩剧照": four to a row, 28 a page loaded as the user pulls up; a still opens the photo browser
// at it. Main thread.
class TLJuZhaoVC : public TLBaseMovieVC,
                   public TLFMovieRequestOwner,
                   public TLJuZhaoCellDelegate,
                   public TLImageDisplayVCDelegate {
    TULO_OBJECT(TLJuZhaoVC, TLBaseMovieVC)
public:
    static constexpr long long stillsPageSize = 28;

    ~TLJuZhaoVC() override;

    void viewDidLoad() override;
    void noNetReflash() override { initRequest(); }
    void initRequest();
    void btnClickBack(UIControl& sender);

    void didBeginLoadData(PullRefreshView& view) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    void selectImageViewForIndex(long index) override;
    unsigned long numberOfPhotosInPhotoBrowser(TLImageDisplayVC& screen) override;
    Ref<MWPhoto> photoBrowserPhotoAtIndex(TLImageDisplayVC& screen, unsigned long index) override;

    void requestFinished(const Json& result, TLFMovieBaseReq& request) override;
    void requestFail(const Json& result, TLFMovieBaseReq& request) override;

    // The page after the stills loaded: 0 ask page 1, 28 page 2, 30 page 3.
    static long long pageAfter(size_t stills);

    std::string firmID;
    std::vector<Ref<TLMoviePhotoListItem>> phoneArray;
    Ref<TLMoviePhotoListRequest> photoRequest;
    Ref<TLBTableView> tableView;

private:
    void setPage();
    void send();

    // Held while a page is on its way: the next page is reckoned from the stills shown, so a pull-up meanwhile
    // would ask for the same page again and show it twice.
    TLBTapGuard _pageGuard;
};
