// The film lists that page by pulling up ask for one page at a time.

#include "tests/cinema/MovieFilmsFixture.h"

#include "src/cinema/films/TLJuZhaoVC.h"
#include "src/cinema/films/TLMovieVC.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/TLBTableView.h"

#include <functional>

class FilmPagingTest : public MovieFilmsFixture {
protected:
    // The base class goes first, since the answers are registered on what it sets up. Both answers
    // build their page from the request's own parameters, so a page asked for twice would bring
    // the same films or stills again.
    void SetUp() override
    {
        MovieFilmsFixture::SetUp();
        answer("film_getList", [](const Json& params) {
            return pageOf(params, 200, 30, [](long long index) {
                return Json { { "filmID", "H" + std::to_string(index) }, { "filmName", "H" + std::to_string(index) },
                    { "filmShowStatus", 1 } };
            });
        });
        answer("filmPhoto_getList", [](const Json& params) {
            return pageOf(params, 200, 30, [](long long index) {
                return Json { { "filmPhotoID", std::to_string(index) },
                    { "filmPhotoUrl", "http://127.0.0.1:9/" + std::to_string(index) + ".png" } };
            });
        });
    }
};

// Pulls up twice on each screen: once while page 1 is under way, which must be ignored, and once
// after it has arrived, which must ask for page 2.
TEST_F(FilmPagingTest, APullUpWhileAPageIsOnItsWayAsksForNothing)
{
    // The functions hide the screen's type so that one loop can drive both. Their casts hold
    // because a row's functions are given the screen its own make() built.
    struct Row {
        const char* name;
        const char* method;
        std::function<Ref<UIViewController>()> make;
        std::function<void(UIViewController&)> pullUp;
        std::function<size_t(UIViewController&)> shown;
        size_t pageSize;
    };
    const Row rows[] = {
        { "stills", "filmPhoto_getList",
            [] {
                auto screen = std::make_shared<TLJuZhaoVC>();
                screen->firmID = "F1";
                return screen;
            },
            [](UIViewController& screen) {
                auto& stills = static_cast<TLJuZhaoVC&>(screen);
                stills.didBeginLoadData(*stills.tableView->pullUpView);
            },
            [](UIViewController& screen) { return static_cast<TLJuZhaoVC&>(screen).phoneArray.size(); }, 28 },
        { "films showing", "film_getList", [] { return std::make_shared<TLMovieVC>(); },
            [](UIViewController& screen) {
                auto& films = static_cast<TLMovieVC&>(screen);
                films.didBeginLoadData(*films.movieTableView->pullUpView);
            },
            [](UIViewController& screen) { return static_cast<TLMovieVC&>(screen).hotShowDataArray.size(); }, 30 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Lists the page numbers asked for so far. Stills requests without a status pass through
        // the default of 1, and film requests for another status are left out.
        auto asked = [&] {
            std::vector<long long> pages;
            for (const auto& params : sent(row.method))
                if (params.value("filmShowStatus", 1LL) == 1)
                    pages.push_back(params.value("pageIndex", 0LL));
            return pages;
        };
        // Requests of the row before are dropped, and the delay is set ahead of the push so that
        // it already holds back the first page.
        backEnd.clearRequests();
        delayedMethod = row.method;
        replyDelayMilliseconds = 300;
        auto screen = row.make();
        push(screen);
        // Waits until the request has gone out, not until it is answered; the first pull-up has to
        // fall into that gap.
        ASSERT_TRUE(TestSupport::runUntil([&] { return !asked().empty(); }));
        // The first page has not arrived yet.
        row.pullUp(*screen);
        settle();
        // One page is shown, 28 stills or 30 films, so the early pull-up added nothing.
        ASSERT_EQ(row.shown(*screen), row.pageSize);
        row.pullUp(*screen);
        settle();
        // An early pull-up that had been sent or saved for later would show here as an additional
        // number.
        EXPECT_EQ(asked(), (std::vector<long long> { 1, 2 }));
        EXPECT_EQ(row.shown(*screen), 2 * row.pageSize) << "no page shown twice";
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
        settle();
    }
}
