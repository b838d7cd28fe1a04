/*
 * Keeps favoriteArray, the rows of the table, in step with the server's list of favourite films.
 * Loads start in viewDidLoad, noNetReflash or a pull and go through initRequest; replies return to
 * requestFinished, which tells them apart by request object. Removals come either from a swipe,
 * through a request of this screen, or from the detail screen, through a block, and both end in
 * filmLeftTheList. A local change sets isChange, which makes the next pull-up fetch the list anew
 * instead of adding a page.
 */
#include "src/cinema/films/TLLikeMovieVC.h"

#include "src/cinema/api/JSON.h"
#include "src/cinema/api/TLHomeMovieListModel.h"
#include "src/cinema/api/TLMovieDetailRequest.h"
#include "src/cinema/api/TLMyFavoriteMovieListRequest.h"
#include "src/cinema/films/MovieToast.h"
#include "src/cinema/films/TLLikeMovieCell.h"
#include "src/cinema/films/TLMovieDetailVC.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLLikeMovieVC)

namespace {

constexpr double likeListTop = 64;
constexpr const char* likeEmptyText = "更多精彩大片，去“即将上映”抢先收藏吧";

CGSize likeScreenSize() { return UIScreen::mainScreen()->bounds().size; }

// The film travels as the object of the notification, so an observer can tell which one went.
void postRemoval(const Ref<TLHomeMovieListItem>& film)
{
    NSNotificationCenter::defaultCenter().postNotificationName(TLLikeMovieVC::removedNotification, film);
}

}

// This screen is the owner the requests report to, so whatever is still under way is cancelled
// with it.
TLLikeMovieVC::~TLLikeMovieVC()
{
    if (favoriteRequest)
        favoriteRequest->cancelRequest();
    if (cancelFavoriteRequest)
        cancelFavoriteRequest->cancelRequest();
}

void TLLikeMovieVC::viewDidLoad()
{
    TLBaseMovieVC::viewDidLoad();
    favoriteArray.clear();
    // Must be set before initRequest below, which copies both values into the request.
    pageIndex = 1;
    pageSize = 10;
    createNavBarViewWithTitle("想看的电影");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLLikeMovieVC>(), &TLLikeMovieVC::btnClickBack });
    auto size = likeScreenSize();
    likeTableView = TLBTableView::getWithFrame(CGRectMake(0, likeListTop, size.width, size.height - likeListTop),
        self<TLLikeMovieVC>(), UITableViewStyle::Plain);
    likeTableView->setBackgroundColor(UIColor::whiteColor());
    likeTableView->setFuncIsPullDownValid(true, true);
    view()->addSubview(likeTableView);
    initRequest(0);
}

void TLLikeMovieVC::noNetReflash() { initRequest(0); }

void TLLikeMovieVC::initRequest(long loadingType)
{
    // One list request at a time: the earlier one is cancelled before its pointer is replaced, and
    // a late reply from it would no longer match favoriteRequest.
    if (favoriteRequest)
        favoriteRequest->cancelRequest();
    favoriteRequest = std::make_shared<TLMyFavoriteMovieListRequest>();
    favoriteRequest->setNetHUDShowView(getRequestLoadingV(loadingType, view()));
    favoriteRequest->pageIndex = pageIndex;
    favoriteRequest->pageSize = pageSize;
    // didBeginLoadData checks this same guard, so a pull-up made before the request ends starts no
    // second load.
    favoriteRequest->holdUntilEnded(_pageGuard);
    favoriteRequest->startFor(std::static_pointer_cast<TLFMovieRequestOwner>(self<TLLikeMovieVC>()));
}

void TLLikeMovieVC::didBeginLoadData(PullRefreshView& pull)
{
    if (pull.pullType() == PullRefreshView::pullDown) {
        // The old rows stay on screen until the reply arrives; handleListReply clears them when it
        // sees this flag.
        isreflsh = true;
        pageIndex = 1;
        pageSize = 10;
        initRequest(1);
        return;
    }
    // The next page is reckoned from the films shown: while a page is on its way that count is short of it.
    if (pull.finishIfHeld(_pageGuard))
        return;
    if (isChange) {
        // Server pages no longer line up with the list: the whole list again, one page further, in one request.
        isChange = false;
        // With pageIndex 2, the request asks for page 1 with a size of 30: the two pages already
        // loaded and one more. isreflsh makes the reply replace the rows, as appending would show
        // them twice.
        pageSize = pageIndex * 10 + 10;
        pageIndex = 1;
        isreflsh = true;
    } else {
        pageSize = 10;
        // Rounds the rows up to whole pages and takes the next: 20 films give 29 / 10 + 1 = 3, and
        // 15 films give 24 / 10 + 1 = 3 as well. An empty list gives page 1.
        pageIndex = (static_cast<long long>(favoriteArray.size()) + 9) / 10 + 1;
    }
    initRequest(2);
}

void TLLikeMovieVC::btnClickBack(UIControl&)
{
    // Popping may drop the last outside reference to this screen, so it is held until the method
    // returns.
    auto protectedSelf = self<TLLikeMovieVC>();
    if (likeTableView)
        likeTableView->setEditing(false, false);
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// MARK: - Replies

void TLLikeMovieVC::requestFinished(const Json& result, TLFMovieBaseReq& request)
{
    auto protectedSelf = self<TLLikeMovieVC>();
    hiddenNoNetView();
    // Compared by address: a reply to a list request that has since been replaced matches neither
    // branch and changes no rows.
    if (favoriteRequest && request.method == favoriteRequest->method && &request == favoriteRequest.get())
        handleListReply(result);
    else if (&request == cancelFavoriteRequest.get())
        handleRemovalReply(result);
}

void TLLikeMovieVC::handleListReply(const Json& result)
{
    auto model = std::make_shared<TLHomeMovieListModel>();
    model->initWithJSON(result);
    // The flag is used up by one reply. Without it the films are appended, which is what a pull-up
    // for the next page needs.
    if (isreflsh) {
        isreflsh = false;
        favoriteArray.clear();
    }
    favoriteArray.insert(favoriteArray.end(), model->itemArray.begin(), model->itemArray.end());
    if (likeTableView->pullUpView)
        likeTableView->pullUpView->setHasMore(model->hasMore);
    likeTableView->reloadData();
    likeTableView->didLoadFinish();
    auto size = likeScreenSize();
    if (favoriteArray.empty())
        showEmptyViewForText(likeEmptyText, CGRectMake(0, likeListTop, size.width, size.height - likeListTop));
    else
        hiddenEmptyView();
}

void TLLikeMovieVC::handleRemovalReply(const Json& result)
{
    // Moving the film out leaves _removingFilm null whether or not the removal succeeded, so a
    // later reply can't act on it again.
    auto film = std::move(_removingFilm);
    if (!MovieFavorite::isDone(result, "cancelResult") || !film) {
        MovieToast::show("取消收藏失败");
        return;
    }
    // The server's list is now one film shorter, so its page borders have shifted against the rows
    // held here.
    isChange = true;
    filmLeftTheList(film, true);
}

void TLLikeMovieVC::filmLeftTheList(const Ref<TLHomeMovieListItem>& film, bool animated)
{
    // Sent before the search, so observers hear of the removal even when the film is no longer
    // among the rows.
    postRemoval(film);
    // A refresh since the swipe may have moved the film or dropped it.
    auto held = std::find_if(favoriteArray.begin(), favoriteArray.end(),
        [&](const auto& item) { return item && item->filmID == film->filmID; });
    if (held == favoriteArray.end()) {
        likeTableView->reloadData();
        return;
    }
    // Worked out before the erase, which invalidates the iterator.
    auto row = static_cast<long>(held - favoriteArray.begin());
    favoriteArray.erase(held);
    if (!animated) {
        likeTableView->reloadData();
        return;
    }
    // The film is already out of favoriteArray here: the table asks for the row count while
    // closing the update, and it must be one less than before to agree with the deleted row.
    likeTableView->beginUpdates();
    likeTableView->deleteRowsAtIndexPaths({ NSIndexPath::indexPathForRow(row, 0) }, UITableViewRowAnimation::Fade);
    likeTableView->endUpdates();
}

void TLLikeMovieVC::requestFail(const Json&, TLFMovieBaseReq& request)
{
    likeTableView->didLoadFinish();
    if (reLoadButtonClicked || &request == cancelFavoriteRequest.get())
        reLoadButtonClicked = false;
    // The film stays in the list, and forgetting it ends the pending removal.
    if (&request == cancelFavoriteRequest.get())
        _removingFilm = nullptr;
}

// MARK: - Rows

long TLLikeMovieVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(favoriteArray.size());
}

Ref<UITableViewCell> TLLikeMovieVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell
        = std::dynamic_pointer_cast<TLLikeMovieCell>(tableView.dequeueReusableCellWithIdentifier("TLLikeMovieCell"));
    if (!cell) {
        cell = std::make_shared<TLLikeMovieCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "TLLikeMovieCell");
    }
    cell->setContent(objectAtindex::objectAtIndexOverstep(favoriteArray, indexPath.row()));
    return cell;
}

std::optional<UITableViewCellEditingStyle> TLLikeMovieVC::tableViewEditingStyleForRowAtIndexPath(
    UITableView&, const NSIndexPath&)
{
    return UITableViewCellEditingStyle::Delete;
}

std::optional<std::string> TLLikeMovieVC::tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(
    UITableView&, const NSIndexPath&)
{
    return "删除";
}

void TLLikeMovieVC::tableViewCommitEditingStyle(
    UITableView&, UITableViewCellEditingStyle style, const NSIndexPath& indexPath)
{
    if (style != UITableViewCellEditingStyle::Delete)
        return;
    auto film = objectAtindex::objectAtIndexOverstep(favoriteArray, indexPath.row());
    if (!film)
        return;
    // _removingFilm has room for one film, so a new swipe cancels the removal still pending before
    // it takes its place.
    if (cancelFavoriteRequest)
        cancelFavoriteRequest->cancelRequest();
    cancelFavoriteRequest = std::make_shared<TLCancelFavoriteMovieRequest>();
    cancelFavoriteRequest->setNetHUDShowView(view());
    deleteIndex = indexPath.row();
    // The film itself is kept, not just its row, because a refresh before the reply can change the
    // order of the rows.
    _removingFilm = film;
    cancelFavoriteRequest->filmID = film->filmID;
    cancelFavoriteRequest->startFor(std::static_pointer_cast<TLFMovieRequestOwner>(self<TLLikeMovieVC>()));
}

void TLLikeMovieVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, false);
    pushDetailOf(indexPath.row());
}

void TLLikeMovieVC::pushDetailOf(long row)
{
    auto film = objectAtindex::objectAtIndexOverstep(favoriteArray, row);
    if (!film)
        return;
    // Both blocks below read the film from here, since the row number may stand for another film
    // by the time they run.
    movieItem = film;
    auto detail = std::make_shared<TLMovieDetailVC>();
    detail->fromVc = 1;
    detail->firmId = film->filmID;
    // The blocks live in the detail screen, so they hold this screen weakly and do nothing once it
    // is gone.
    WeakRef<TLLikeMovieVC> weakSelf = self<TLLikeMovieVC>();
    detail->favouriteMovieClickBlock = [weakSelf, row] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || !strongSelf->movieItem)
            return;
        strongSelf->isChange = true;
        auto& list = strongSelf->favoriteArray;
        auto there = objectAtindex::objectAtIndexOverstep(list, row);
        // Puts the film back where it was opened unless that row still holds it, so a repeated
        // call there adds no duplicate. For row 4 in a list that has shrunk to 3 films, the
        // position becomes 3, the end.
        if (!there || there->filmID != strongSelf->movieItem->filmID) {
            // The list may have shrunk since the film was opened.
            auto at = std::min<size_t>(static_cast<size_t>(row), list.size());
            list.insert(list.begin() + static_cast<long>(at), strongSelf->movieItem);
        }
        strongSelf->hiddenEmptyView();
        strongSelf->likeTableView->reloadData();
    };
    detail->favouriteMovieCancelClickBlock = [weakSelf] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || !strongSelf->movieItem)
            return;
        strongSelf->isChange = true;
        // Without animation the table is simply reloaded, so no row deletion runs in a table that
        // lies under the detail screen.
        strongSelf->filmLeftTheList(strongSelf->movieItem, false);
    };
    if (auto navigation = navigationController())
        navigation->pushViewController(detail, true);
}
