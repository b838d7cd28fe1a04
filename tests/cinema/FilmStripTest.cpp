// The cinema page's film strip and its row: the start film first and once, the pages it asks for, when it says
// the cinema shows nothing, the IMAX badge, and the row's dates.

#include "tests/cinema/MovieFilmsFixture.h"

#include "src/cinema/api/TLHomeMovieListModel.h"
#include "src/cinema/api/TLMovieDetailModel.h"
#include "src/cinema/cinemas/TLDateScllorVIew.h"
#include "src/cinema/seats/TLYingYuanDetailXuanZuoCell.h"

#include "platform/core/Clock.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableViewCell.h"

namespace {

// Keeps the rows the strip reports, in order, so that a choice told twice shows up as a second
// entry.
struct StripRecorder : TLXuanZuoImageShowViewDelegate {
    std::vector<long> chosen;
    void imageViewDidSelectItemAtIndex(TLXuanZuoImageShowView&, long index) override { chosen.push_back(index); }
};

// Films have no formats unless a test names some; the format "4" is the one that brings the IMAX
// badge.
Json stripFilm(const std::string& id, Json formats = Json::array())
{
    return { { "filmID", id }, { "filmName", "影片" + id }, { "filmDimensional", formats } };
}

std::vector<std::string> idsOf(const std::vector<Ref<TLHomeMovieListItem>>& films)
{
    std::vector<std::string> ids;
    for (auto& item : films)
        ids.push_back(item->filmID);
    return ids;
}

}

// Counts the notices that the cinema shows nothing and keeps the delegate and the listener alive
// for the test.
class FilmStripTest : public MovieFilmsFixture {
protected:
    void SetUp() override
    {
        MovieFilmsFixture::SetUp();
        NSNotificationCenter::defaultCenter().addObserver(
            listener, "scllorViewMovieEmtpy", nullptr, [this](const NSNotification&) { ++emptyNotices; });
    }
    void TearDown() override
    {
        // The block holds the fixture's pointer, so it is taken off the shared centre before the
        // fixture is torn down.
        NSNotificationCenter::defaultCenter().removeObserver(listener.get());
        MovieFilmsFixture::TearDown();
    }

    // The delegate is set before the init so that the strip's first choice, which comes without a
    // tap, is recorded. The first reply has been handled when this returns.
    Ref<TLXuanZuoImageShowView> strip(const Ref<TLMovieDetailItem>& first = nullptr)
    {
        auto view = std::make_shared<TLXuanZuoImageShowView>();
        view->delegate = recorder;
        view->initWithFrame(CGRectMake(10, 35, 300, 105), "C201", "2", first);
        window->addSubview(view);
        settle();
        return view;
    }

    Ref<StripRecorder> recorder = std::make_shared<StripRecorder>();
    Ref<NSObject> listener = std::make_shared<NSObject>();
    int emptyNotices { 0 };
};

TEST_F(FilmStripTest, TheStartFilmStandsFirstAndOnceWhicheverPageHoldsIt)
{
    EXPECT_EQ(TLXuanZuoImageShowView::pageAfter(45), 4);
    // The start film F5 is missing from page 1 and stands in the middle of page 2, so the strip
    // has to cope with meeting it late.
    answer("film_getList", [](const Json& params) {
        auto page = params.value("pageIndex", 1LL);
        Json list = page == 1
            ? Json::array({ stripFilm("F1"), stripFilm("F2"), stripFilm("F3") })
            : Json::array({ stripFilm("F4"), stripFilm("F5", Json::array({ "4" })), stripFilm("F6") });
        return success(
            { { "list", list }, { "page", { { "pageIndex", page }, { "pageSize", 999 }, { "recordCount", 6 } } } });
    });
    auto first = std::make_shared<TLMovieDetailItem>();
    first->filmID = "F5";
    first->filmName = "影片F5";
    auto view = strip(first);
    EXPECT_EQ(sent("film_getList").at(0)["pageIndex"], 1);
    EXPECT_EQ(sent("film_getList").at(0)["pageSize"], 999);
    EXPECT_EQ(sent("film_getList").at(0)["cinemaID"], "C201");
    // The page's last film waits for the next page while the start film is not found.
    EXPECT_EQ(idsOf(view->items), (std::vector<std::string> { "F5", "F1", "F2" }));
    EXPECT_EQ(recorder->chosen, std::vector<long> { 0 });

    // The end of a scroll is what asks for the next page. Its reply releases F3 and adds F4 and
    // F6, while its F5 is dropped as already shown: six films in all.
    view->scrollViewDidEndDecelerating(*view->tableView);
    settle();
    EXPECT_EQ(sent("film_getList").back()["pageIndex"], 2);
    EXPECT_EQ(idsOf(view->items), (std::vector<std::string> { "F5", "F1", "F2", "F3", "F4", "F6" }));
    // A later reply keeps the choice without telling it again.
    EXPECT_EQ(recorder->chosen, std::vector<long> { 0 });
    EXPECT_EQ(view->tableView->indexPathForSelectedRow()->row(), 0);
    EXPECT_EQ(emptyNotices, 0);

    // The badge marks IMAX films only.
    auto imax = view->tableViewCellForRowAtIndexPath(*view->tableView, NSIndexPath::indexPathForRow(0, 0));
    EXPECT_TRUE(imax->contentView()->viewWithTag(12)->isHidden());
    // The cell is requested directly from the strip after the item is changed, so the new format
    // counts without a reload.
    view->items[1]->filmDimensional = Json::array({ "4" });
    auto marked = view->tableViewCellForRowAtIndexPath(*view->tableView, NSIndexPath::indexPathForRow(1, 0));
    EXPECT_FALSE(marked->contentView()->viewWithTag(12)->isHidden());
}

// A refused reply and an empty one are treated alike: one notice without a start film, none with
// it, because the start film alone already fills the strip.
TEST_F(FilmStripTest, OnlyAStripWithoutFilmsSaysTheCinemaShowsNothing)
{
    struct Case {
        const char* name;
        Json reply;
        bool withStartFilm;
        int notices;
    };
    Json empty = success({ { "list", Json::array() }, { "page", { { "pageIndex", 1 }, { "recordCount", 0 } } } });
    const Case cases[] = {
        { "refused", Json { { "isSuccess", "N" }, { "failReason", "无" } }, false, 1 },
        { "empty", empty, false, 1 },
        { "refused with a start film", Json { { "isSuccess", "N" }, { "failReason", "无" } }, true, 0 },
        { "empty with a start film", empty, true, 0 },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The count is cleared before the strip is made, since the notice comes while strip() is
        // still running.
        emptyNotices = 0;
        // The reply is copied into the answer, which stays registered after the local table of
        // cases is gone.
        answer("film_getList", [reply = row.reply](const Json&) { return reply; });
        auto first = std::make_shared<TLMovieDetailItem>();
        first->filmID = "F5";
        auto view = strip(row.withStartFilm ? first : nullptr);
        EXPECT_EQ(emptyNotices, row.notices);
    }
}

TEST_F(FilmStripTest, TheRowShowsTheChosenFilmAndItsDates)
{
    answer("film_getList", [](const Json&) {
        return success(
            { { "list", Json::array({ stripFilm("F1") }) }, { "page", { { "pageIndex", 1 }, { "recordCount", 1 } } } });
    });
    auto cell = std::make_shared<TLYingYuanDetailXuanZuoCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "TLYngYuanDetailXuanZuoCell", "C201", "2", nullptr);
    window->addSubview(cell);
    settle();
    EXPECT_TRUE(cell->containerView->isHidden());
    // The strip chooses its first film by itself, so the row has one without a tap.
    ASSERT_TRUE(cell->selectItem);
    EXPECT_EQ(cell->filmTitleLabel->text(), "影片F1");
    cell->setpaiQiViewArray(std::vector<std::string> {});
    // Setting the dates is what reveals the container, even when there are none. The height then
    // tells the two cases apart: 190 without dates and 235 with them, 45 more.
    EXPECT_FALSE(cell->containerView->isHidden());
    EXPECT_EQ(cell->containerView->frame().size.height, 190);
    cell->setpaiQiViewArray(std::vector<std::string> { "今天", "明天" });
    EXPECT_EQ(cell->containerView->frame().size.height, 235);
    EXPECT_EQ(cell->dateScllor->titleArray.size(), 2u);
}

// The strip is a table turned on its side: what looks like left and right on the screen is the
// table's y offset, which is why the checks read y and expect x to stay 0.
TEST_F(FilmStripTest, TheTurnedStripTakesTapsDragsAndRowSelectionsAlongItsRow)
{
    // The ids carry the page number, so films of different pages are never taken for the same one.
    // A total of 30 against 12 films leaves a further page to ask for.
    answer("film_getList", [](const Json& params) {
        auto page = params.value("pageIndex", 1LL);
        Json list = Json::array();
        for (int index = 1; index <= 12; ++index)
            list.push_back(stripFilm("P" + std::to_string(page) + "-" + std::to_string(index)));
        return success(
            { { "list", list }, { "page", { { "pageIndex", page }, { "pageSize", 999 }, { "recordCount", 30 } } } });
    });
    auto view = strip();
    auto& table = view->tableView;
    ASSERT_EQ(view->items.size(), 12U);

    // A poster's centre reaches its row through the turn, once the loading indicator has begun to fade.
    auto cell = table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0));
    ASSERT_TRUE(cell);
    ASSERT_TRUE(UIDriver::tap(cell->contentView()->viewWithTag(11)));
    EXPECT_EQ(recorder->chosen, (std::vector<long> { 0, 1 }));
    // The tap scrolls with an animation, so the clock has to move before the offset is read.
    Clock::advance(1);
    EXPECT_EQ(table->contentOffset().y, 85);

    // A finger moving left runs the films forward.
    ASSERT_TRUE(UIDriver::drag(table, CGPointMake(-200, 0)));
    // The finger's 200 to the left are added to the 85 from the tap, which makes 285. The drag
    // ends without asking for a page.
    EXPECT_NEAR(table->contentOffset().y, 285, 1);
    EXPECT_EQ(table->contentOffset().x, 0);
    EXPECT_EQ(sent("film_getList").size(), 1U);

    // Choosing the last film scrolls to it; the scroll's end asks the next page.
    ASSERT_TRUE(UIDriver::selectRow(table, NSIndexPath::indexPathForRow(11, 0)));
    EXPECT_EQ(recorder->chosen, (std::vector<long> { 0, 1, 11 }));
    // The count is still 1 straight after the selection, which shows that the choice itself sends
    // nothing; the request follows once the clock has let the scroll finish.
    EXPECT_EQ(sent("film_getList").size(), 1U);
    Clock::advance(1);
    settle();
    ASSERT_EQ(sent("film_getList").size(), 2U);
    EXPECT_EQ(sent("film_getList").back()["pageIndex"], 2);
    // Two pages of 12 make 24: without a start film no film is held back.
    EXPECT_EQ(view->items.size(), 24U);
}
