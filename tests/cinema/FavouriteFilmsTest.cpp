// The wanted films: pages, a refresh, removals by swipe and in the film's detail, and what other screens hear.

#include "tests/cinema/MovieFilmsFixture.h"

#include "src/cinema/api/TLHomeMovieListModel.h"
#include "src/cinema/films/TLLikeMovieCell.h"
#include "src/cinema/films/TLLikeMovieVC.h"
#include "src/cinema/films/TLMovieDetailVC.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UILabel.h"

#include <algorithm>
#include <mutex>

// Plays the server with a list of film IDs that the tests can change between requests. The list
// answer cuts pages from it and the cancel answer removes from it, so a later load shows what an
// earlier removal did.
class FavouriteFilmsTest : public MovieFilmsFixture {
protected:
    void SetUp() override
    {
        MovieFilmsFixture::SetUp();
        logIn("P1");
        // Fifteen films make one full page of 10 and a second page of 5.
        setFavourites(15);
        answer("filmFavorite_getList", [this](const Json& params) {
            std::lock_guard lock(_favouritesMutex);
            auto pageIndex = params.value("pageIndex", 1LL);
            auto pageSize = params.value("pageSize", 10LL);
            Json list = Json::array();
            // The end is capped by the list's size: of 15 films, page 2 gives indexes 10 to 14,
            // while page 3 would start at 20 and gives an empty list.
            for (auto index = static_cast<size_t>((pageIndex - 1) * pageSize);
                 index < std::min(_favourites.size(), static_cast<size_t>(pageIndex * pageSize)); ++index)
                list.push_back({ { "filmID", _favourites[index] }, { "filmName", "片" + _favourites[index] },
                    { "filmShowDate", "2027-01-10" },
                    { "filmDimensional", _favourites[index] == "F0" ? Json { "4" } : Json::array() } });
            return success({ { "list", list },
                { "page",
                    { { "pageIndex", pageIndex }, { "pageSize", pageSize },
                        { "recordCount", _favourites.size() } } } });
        });
        answer("filmFavorite_cancel", [this](const Json& params) {
            std::lock_guard lock(_favouritesMutex);
            auto held = std::find(_favourites.begin(), _favourites.end(), params.value("filmID", ""));
            // The reply is 0 both for a film not on the list and while removals is off; in the
            // second case the film stays on the list.
            bool removed = held != _favourites.end() && removals;
            if (removed)
                _favourites.erase(held);
            return success({ { "cancelResult", removed ? 1 : 0 } });
        });
        // Passing nullptr hears the notification from any sender. An object that is not a film
        // item is logged as "?", so a wrong object fails the comparison instead of crashing.
        NSNotificationCenter::defaultCenter().addObserver(
            listener, TLLikeMovieVC::removedNotification, nullptr, [this](const NSNotification& notification) {
                auto film = std::dynamic_pointer_cast<TLHomeMovieListItem>(notification.object);
                heard.push_back(film ? film->filmID : "?");
            });
    }
    void TearDown() override
    {
        // The observer's block captures the fixture, so it must be taken off before the fixture is
        // gone.
        NSNotificationCenter::defaultCenter().removeObserver(listener.get());
        MovieFilmsFixture::TearDown();
    }

    void setFavourites(size_t count)
    {
        // The lock guards the list against the answer handlers. std::mutex is not recursive, so
        // this helper must not be called from inside a handler.
        std::lock_guard lock(_favouritesMutex);
        _favourites.clear();
        for (size_t index = 0; index < count; ++index)
            _favourites.push_back("F" + std::to_string(index));
    }
    Ref<TLLikeMovieVC> openFavourites()
    {
        auto screen = std::make_shared<TLLikeMovieVC>();
        push(screen);
        settle();
        return screen;
    }
    static void pull(const Ref<TLLikeMovieVC>& screen, bool up)
    {
        // The view handed to didBeginLoadData tells the screen whether to load further films or
        // refresh.
        auto& view = up ? screen->likeTableView->pullUpView : screen->likeTableView->pullDownView;
        // An ASSERT in a helper leaves only the helper; the test itself goes on after a missing
        // view.
        ASSERT_TRUE(view);
        screen->didBeginLoadData(*view);
        settle();
    }
    static std::vector<std::string> ids(const Ref<TLLikeMovieVC>& screen)
    {
        std::vector<std::string> shown;
        for (auto& film : screen->favoriteArray)
            shown.push_back(film->filmID);
        return shown;
    }
    std::pair<long long, long long> lastPage()
    {
        // Needs at least one list request before it, because back() is taken without a check.
        auto asked = sent("filmFavorite_getList").back();
        return { asked["pageIndex"], asked["pageSize"] };
    }

    bool removals { true };
    Ref<NSObject> listener { std::make_shared<NSObject>() };
    std::vector<std::string> heard;

private:
    std::mutex _favouritesMutex;
    std::vector<std::string> _favourites;
};

TEST_F(FavouriteFilmsTest, PagesFollowTheFilmsShownAndAnEmptyRefreshShowsTheHint)
{
    auto screen = openFavourites();
    EXPECT_TRUE(UIDriver::findByText(window, "想看的电影"));
    EXPECT_EQ(lastPage(), (std::pair<long long, long long> { 1, 10 }));
    EXPECT_EQ(sent("filmFavorite_getList").back()["userID"], "P1");
    ASSERT_EQ(screen->favoriteArray.size(), 10u);
    pull(screen, true);
    // The page is reckoned from the films shown: 10 shown ask for page 2, and 15 shown, a started
    // second page, ask for page 3.
    EXPECT_EQ(lastPage(), (std::pair<long long, long long> { 2, 10 }));
    EXPECT_EQ(screen->favoriteArray.size(), 15u);
    pull(screen, true);
    EXPECT_EQ(lastPage(), (std::pair<long long, long long> { 3, 10 }));

    // The pulls may have left the table further down, and the cells of the first two films are
    // wanted.
    UIDriver::scrollTo(screen->likeTableView, CGPointMake(0, 0));
    window->layoutIfNeeded();
    auto cells = UIDriver::findAllByClass(window, "TLLikeMovieCell");
    ASSERT_FALSE(cells.empty());
    for (auto& view : cells) {
        auto cell = std::dynamic_pointer_cast<TLLikeMovieCell>(view);
        // Cells are matched by title because their order in the view tree says nothing about their
        // rows.
        if (cell->mTitleLabel->text() != "片F0" && cell->mTitleLabel->text() != "片F1")
            continue;
        // F0 is the film sent with the value "4", so its cell shows the mark and that of F1 must
        // not.
        EXPECT_EQ(UIDriver::isVisible(cell->movieHeadIV->viewWithTag(TLLikeMovieCell::imaxMarkTag)),
            cell->mTitleLabel->text() == "片F0");
        EXPECT_EQ(cell->willShowDateLabel->text(), "2027.01.10 上映");
    }

    setFavourites(0);
    pull(screen, false);
    EXPECT_EQ(lastPage(), (std::pair<long long, long long> { 1, 10 }));
    EXPECT_TRUE(screen->favoriteArray.empty());
    EXPECT_TRUE(UIDriver::findByText(window, "更多精彩大片，去“即将上映”抢先收藏吧"));
}

TEST_F(FavouriteFilmsTest, APullUpWhileAPageIsOnItsWayAsksForNothing)
{
    replyDelayMilliseconds = 200;
    auto screen = std::make_shared<TLLikeMovieVC>();
    // No settle here: the delayed first page must still be on its way when the pull comes.
    push(screen);
    // The first page has not arrived: the films shown would reckon page 1 again.
    screen->didBeginLoadData(*screen->likeTableView->pullUpView);
    settle();
    pull(screen, true);
    std::vector<long long> pages;
    for (auto& asked : sent("filmFavorite_getList"))
        pages.push_back(asked["pageIndex"]);
    // The early pull left no request, and the one after settling went on to page 2, so no page was
    // asked twice and no film is doubled.
    EXPECT_EQ(pages, (std::vector<long long> { 1, 2 }));
    EXPECT_EQ(screen->favoriteArray.size(), 15u);
}

TEST_F(FavouriteFilmsTest, ASwipeRemovesTheFilmOnceAndTheNextLoadAsksTheWholeListAgain)
{
    auto screen = openFavourites();
    pull(screen, true);
    ASSERT_EQ(screen->favoriteArray.size(), 15u);
    // Row 3 is F3, since the rows follow the server's order from F0.
    ASSERT_TRUE(UIDriver::deleteRow(screen->likeTableView, NSIndexPath::indexPathForRow(3, 0)));
    settle();
    EXPECT_EQ(sent("filmFavorite_cancel").back()["filmID"], "F3");
    EXPECT_EQ(heard, std::vector<std::string> { "F3" });
    EXPECT_EQ(screen->favoriteArray.size(), 14u);
    EXPECT_EQ(screen->likeTableView->numberOfRowsInSection(0), 14);

    pull(screen, true);
    // A removal shifts the server's pages: with F3 gone, F10 moves into the first ten, and going
    // on by page number could skip a film. The next load therefore asks from page 1 with a size of
    // 30, and its answer replaces the list, leaving 14 films without doubles.
    EXPECT_EQ(lastPage(), (std::pair<long long, long long> { 1, 30 }));
    EXPECT_EQ(screen->favoriteArray.size(), 14u);

    // A removal the server does not confirm keeps the row and tells nobody.
    removals = false;
    ASSERT_TRUE(UIDriver::deleteRow(screen->likeTableView, NSIndexPath::indexPathForRow(0, 0)));
    settle();
    EXPECT_EQ(screen->favoriteArray.size(), 14u);
    // Still the one notice for F3; the refused removal added none.
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(FavouriteFilmsTest, ARemovalReplyAfterARefreshRemovesTheFilmItWasFor)
{
    setFavourites(10);
    auto screen = openFavourites();
    // Only the removal's reply waits: resetting a shared delay after the swipe raced the removal's request.
    delayedMethod = "filmFavorite_cancel";
    replyDelayMilliseconds = 400;
    ASSERT_TRUE(UIDriver::deleteRow(screen->likeTableView, NSIndexPath::indexPathForRow(0, 0)));
    pull(screen, false);
    // Nine films show that the refreshed list, already without F0, is in place.
    ASSERT_TRUE(TestSupport::runUntil([&] { return screen->favoriteArray.size() == 9; }));
    ASSERT_EQ(ids(screen).front(), "F1");
    settle();
    EXPECT_EQ(heard, std::vector<std::string> { "F0" });
    EXPECT_EQ(screen->favoriteArray.size(), 9u);
    // The swipe was on row 0, which now holds F1. Removing by row number when the late reply
    // arrives would leave 8 films with F2 in front, so the film itself has to be looked up.
    EXPECT_EQ(ids(screen).front(), "F1");
}

TEST_F(FavouriteFilmsTest, TheDetailsRemovalAndReAddingKeepTheRow)
{
    setFavourites(10);
    auto screen = openFavourites();
    ASSERT_TRUE(UIDriver::selectRow(screen->likeTableView, NSIndexPath::indexPathForRow(2, 0)));
    UIViewController::finishTransitionsInFlight();
    auto detail = std::dynamic_pointer_cast<TLMovieDetailVC>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->fromVc, 1);
    EXPECT_EQ(detail->firmId, "F2");
    // The blocks are called directly, the way the detail reports back, so this part tests the
    // list's handling without the detail's buttons.
    detail->favouriteMovieCancelClickBlock();
    EXPECT_EQ(heard, std::vector<std::string> { "F2" });
    EXPECT_EQ(ids(screen)[2], "F3");
    detail->favouriteMovieClickBlock();
    // The film returns to the row it was opened from, not to the end, so the order is as before.
    EXPECT_EQ(ids(screen)[2], "F2");
    EXPECT_EQ(screen->favoriteArray.size(), 10u);
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();

    // The last row opened, then a refresh that leaves fewer films: the film comes back at the end of the list.
    ASSERT_TRUE(UIDriver::selectRow(screen->likeTableView, NSIndexPath::indexPathForRow(9, 0)));
    UIViewController::finishTransitionsInFlight();
    detail = std::dynamic_pointer_cast<TLMovieDetailVC>(navigation->topViewController());
    ASSERT_TRUE(detail);
    // The server now holds F0 to F3, so F9's old row 9 lies beyond the refreshed list.
    setFavourites(4);
    pull(screen, false);
    ASSERT_EQ(screen->favoriteArray.size(), 4u);
    detail->favouriteMovieClickBlock();
    // The remembered row is limited to the list's size: with 4 films the insertion goes to index
    // 4, where inserting at 9 would run past the end.
    EXPECT_EQ(ids(screen), (std::vector<std::string> { "F0", "F1", "F2", "F3", "F9" }));
}
