#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"
#include "src/cinema/core/TLBaseMovieVC.h"
#include "src/foundation/TLBTapGuard.h"

#include <vector>

class TLBTableView;
class TLCancelFavoriteMovieRequest;
class TLHomeMovieListItem;
class TLMyFavoriteMovieListRequest;
class UIControl;

// The wanted films of the member ("想看的电影"), paged by 10: a swipe removes a film, a row opens the film's
// detail, and every film that leaves the list is announced by "DelegateFavouriteMovieNotifation". Main thread.
class TLLikeMovieVC : public TLBaseMovieVC, public TLFMovieRequestOwner {
    TULO_OBJECT(TLLikeMovieVC, TLBaseMovieVC)
public:
    static constexpr const char* removedNotification = "DelegateFavouriteMovieNotifation";

    ~TLLikeMovieVC() override;

    void viewDidLoad() override;
    // Loading type: 0 first load or retry, 1 pull-down refresh, 2 pull-up load more.
    void initRequest(long loadingType);
    void noNetReflash() override;
    void btnClickBack(UIControl& sender);

    void didBeginLoadData(PullRefreshView& view) override;
    void requestFinished(const Json& result, TLFMovieBaseReq& request) override;
    void requestFail(const Json& result, TLFMovieBaseReq& request) override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override { return 1; }
    long tableViewNumberOfRowsInSection(UITableView&, long) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override { return 105; }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<bool> tableViewCanEditRowAtIndexPath(UITableView&, const NSIndexPath&) override { return true; }
    std::optional<UITableViewCellEditingStyle> tableViewEditingStyleForRowAtIndexPath(
        UITableView&, const NSIndexPath&) override;
    std::optional<std::string> tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(
        UITableView&, const NSIndexPath&) override;
    void tableViewCommitEditingStyle(
        UITableView& tableView, UITableViewCellEditingStyle style, const NSIndexPath& indexPath) override;

    std::vector<Ref<TLHomeMovieListItem>> favoriteArray;
    long long pageIndex { 1 };
    long long pageSize { 10 };
    bool isreflsh { false };
    bool isChange { false };
    long deleteIndex { 0 };
    Ref<TLHomeMovieListItem> movieItem;
    Ref<TLBTableView> likeTableView;
    Ref<TLMyFavoriteMovieListRequest> favoriteRequest;
    Ref<TLCancelFavoriteMovieRequest> cancelFavoriteRequest;

private:
    void handleListReply(const Json& result);
    void handleRemovalReply(const Json& result);
    // Takes the film out of the list (by filmID) after the server removed it, and announces it.
    void filmLeftTheList(const Ref<TLHomeMovieListItem>& film, bool animated);
    void pushDetailOf(long row);

    // The film the pending removal asked for: its reply removes this film wherever a refresh has put it.
    Ref<TLHomeMovieListItem> _removingFilm;
    // Held while a page is on its way: a pull-up meanwhile would ask past the page still coming.
    TLBTapGuard _pageGuard;
};
