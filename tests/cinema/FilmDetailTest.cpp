// The film detail: the page a film reply builds, its bottom button by opener and status, wanting a film with and
// without a login, the grade, sharing.

#include "tests/cinema/MovieFilmsFixture.h"

#include "src/cinema/api/TLMovieDetailModel.h"
#include "src/cinema/core/TLMovieTabBarC.h"
#include "src/cinema/core/TLMultipleTextLabel.h"
#include "src/cinema/films/TLMovieDetailVC.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

namespace {

// The status is the one field a caller chooses; tests that need other gaps erase keys on their own
// copy. Grade and duration are texts while status and favourite count are numbers, so the page has
// to read both kinds.
Json filmRecord(int status)
{
    // The photo list holds one still but its page counts 3, so a strip that shows 3 took the
    // number from recordCount and not from the list's length.
    return { { "filmID", "F9" }, { "filmName", "长安夜行" }, { "filmGrade", "7.6" }, { "filmShowStatus", status },
        { "filmFavoriteCount", 20 }, { "filmDirector", "林远" }, { "filmActor", "陈星" }, { "filmCategory", "剧情" },
        { "filmCountry", "中国" }, { "filmDuration", "95" }, { "filmMiddlePhoto", "http://127.0.0.1:9/p.png" },
        { "filmDescription", "故事" },
        { "filmPhotoList",
            { { "list", { { { "filmPhotoUrl", "http://127.0.0.1:9/s.png" } } } },
                { "page", { { "recordCount", 3 } } } } } };
}

}

// Opens the detail page on a prepared reply and writes down which of its three favourite blocks
// run. The blocks hold the fixture's pointer, so a page must not run them after the test has
// ended.
class FilmDetailTest : public MovieFilmsFixture {
protected:
    // The reply and the page's fields are in place before the push, because the page may ask as
    // soon as it is shown. The closing settle() lets callers read the built page straight away.
    Ref<TLMovieDetailVC> openFilm(long long fromVc, const Json& record)
    {
        // The record is captured by value: the answer stays registered after this call, when the
        // reference parameter may be gone.
        answer("film_get", [record](const Json&) { return success(record); });
        auto screen = std::make_shared<TLMovieDetailVC>();
        screen->firmId = "F9";
        screen->fromVc = fromVc;
        screen->strPageName = "电影票:影片:即将上映:F9";
        screen->favouriteMovieClickBlock = [this] { blocks.push_back("click"); };
        screen->favouriteMovieCancelClickBlock = [this] { blocks.push_back("cancel"); };
        screen->favouriteMovieClickForLoginBlock = [this] { blocks.push_back("login"); };
        push(screen);
        settle();
        return screen;
    }
    // The bottom bar's button, if the page has a bar.
    Ref<UIControl> bottomButton(const TLMovieDetailVC& screen)
    {
        // The want button has a field of its own; the buy button is found by its text in the whole
        // window. The result is null when neither is there or when the text belongs to a view that
        // is no control.
        if (screen.wantButton)
            return screen.wantButton;
        return std::dynamic_pointer_cast<UIControl>(UIDriver::findByText(window, "立即购票"));
    }
    std::vector<std::string> blocks;
};

// Walks the pairs of opener and status with a member logged in, so that a want goes straight to
// the save instead of stopping at the login.
TEST_F(FilmDetailTest, TheOpenerAndTheStatusDecideWhatTheBottomButtonDoes)
{
    answer("filmFavorite_save", [](const Json&) { return success({ { "saveResult", 1 } }); });
    logIn("P1");
    struct Case {
        long long fromVc;
        int status;
        bool hasBar;
        const char* sends; // "save", "choose" or "".
    };
    // Status 2 saves for openers 0 and 1 but does nothing for opener 2, whose button acts at
    // status 1 by opening the seat-choice screen. Opener 0 at status 1 has a button with neither
    // effect, and opener 3 has no bar.
    for (auto [fromVc, status, hasBar, sends] :
        { Case { 0, 1, true, "" }, Case { 1, 2, true, "save" }, Case { 0, 2, true, "save" }, Case { 2, 2, true, "" },
            Case { 2, 1, true, "choose" }, Case { 3, 1, false, "" } }) {
        SCOPED_TRACE(std::to_string(fromVc) + "/" + std::to_string(status));
        // Nothing here clears the sent requests between rows, so saves are counted as a
        // difference: the third row starts at 1 and must end at 2. The screen log is reset
        // instead, so its count belongs to this row.
        auto saves = sent("filmFavorite_save").size();
        ScreenStandIns::reset();
        auto screen = openFilm(fromVc, filmRecord(status));
        auto button = bottomButton(*screen);
        ASSERT_EQ(static_cast<bool>(button), hasBar);
        if (button)
            button->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
        settle();
        UIViewController::finishTransitionsInFlight();
        // The expected word is a plain char pointer; wrapping it in std::string compares the
        // letters and not the addresses.
        EXPECT_EQ(sent("filmFavorite_save").size() - saves, std::string(sends) == "save" ? 1u : 0u);
        EXPECT_EQ(TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLChooseMovieVC init").size(),
            std::string(sends) == "choose" ? 1u : 0u);
        // The page has to leave before the next row, since the search for the buy button covers
        // the window and could find this one.
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
}

// The length row stays when its value is missing, while the other four titles disappear.
TEST_F(FilmDetailTest, AFilmWithoutFactsKeepsItsLengthAndTheStripShowsTheTotal)
{
    auto record = filmRecord(1);
    for (auto* key : { "filmDirector", "filmActor", "filmCategory", "filmCountry", "filmDuration" })
        record.erase(key);
    // The actor comes back as a blank, so the test covers a blank fact beside the three that are
    // absent.
    record["filmActor"] = " ";
    openFilm(2, record);
    EXPECT_TRUE(UIDriver::findByText(window, "时长:"));
    EXPECT_TRUE(UIDriver::findByText(window, " 分钟"));
    for (auto* title : { "导演:", "主演:", "类型:", "地区:" })
        EXPECT_FALSE(UIDriver::findByText(window, title)) << title;
    EXPECT_TRUE(UIDriver::findByText(window, "3"));
    EXPECT_TRUE(UIDriver::findByText(window, "长安夜行"));
}

TEST_F(FilmDetailTest, AReplyWithoutAFilmSaysSo)
{
    // The reply reports success, but its data is the text of an empty list, so there is no film to
    // read. openFilm() cannot be used here because it wraps a record in a successful reply.
    answer("film_get", [](const Json&) { return Json { { "isSuccess", "Y" }, { "data", "[]" } }; });
    auto screen = std::make_shared<TLMovieDetailVC>();
    screen->firmId = "F0";
    push(screen);
    settle();
    EXPECT_TRUE(UIDriver::findByText(window, "暂无电影详情"));
    EXPECT_FALSE(screen->detailItem);
    // The member is sent as an empty text without a login; a missing key would read as null and
    // fail the comparison.
    EXPECT_EQ(sent("film_get").at(0)["userID"], "");
}

// Follows one want through the login: the tap presents a screen and sends nothing, the login's
// callback posts once and saves, and the login block runs in place of the click block.
TEST_F(FilmDetailTest, AWantAfterALoginSavesPostsAndRunsOnlyTheLoginBlock)
{
    answer("filmFavorite_save", [](const Json&) { return success({ { "saveResult", 1 } }); });
    int posts = 0;
    auto listener = std::make_shared<NSObject>();
    NSNotificationCenter::defaultCenter().addObserver(
        listener, TLMovieTabBarC::loginNotification, nullptr, [&posts](const NSNotification&) { ++posts; });
    auto screen = openFilm(0, filmRecord(2));
    screen->wantButton->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    UIViewController::finishTransitionsInFlight();
    EXPECT_TRUE(screen->presentedViewController());
    EXPECT_TRUE(sent("filmFavorite_save").empty());
    // The member must be set before the callback runs, because the save carries the id that is
    // current then, P5.
    logIn("P5");
    screen->tldOp_loginSuccessAndWillDismiss();
    settle();
    EXPECT_EQ(posts, 1);
    ASSERT_EQ(sent("filmFavorite_save").size(), 1u);
    EXPECT_EQ(sent("filmFavorite_save")[0]["userID"], "P5");
    EXPECT_EQ(blocks, std::vector<std::string> { "login" });
    EXPECT_TRUE(screen->wantButton->isSelected());
    // The save's reply holds no count and film_get still answers 20, so 21 is the page's own
    // addition.
    EXPECT_EQ(screen->peopleNumberLabel->text(), "21人想看");

    // A refused cancel changes nothing.
    answer("filmFavorite_cancel", [](const Json&) { return success({ { "cancelResult", 0 } }); });
    // The button is selected by now, so the same tap means cancel. The reply itself succeeds; its
    // cancelResult of 0 is what refuses.
    screen->wantButton->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    settle();
    EXPECT_TRUE(screen->wantButton->isSelected());
    EXPECT_EQ(screen->detailItem->filmFavoriteCount, 21);
    EXPECT_EQ(blocks, std::vector<std::string> { "login" });
    // The block refers to the local counter, so it has to leave the shared centre before that
    // counter goes away.
    NSNotificationCenter::defaultCenter().removeObserver(listener.get());
}

TEST_F(FilmDetailTest, TheShareSheetGetsSixEntries)
{
    NSBundle::mainBundle()->setSettingForTesting("TLMovieDetailVC.shareHost", "m.example");
    auto screen = openFilm(2, filmRecord(1));
    auto link = "http://m.example/film_detail-F9.html";
    // Whole objects are compared, so an extra entry fails as well as a missing one. The
    // placeholder begins as a std::string because the link is a char pointer and cannot be joined
    // to a literal with a plus.
    EXPECT_EQ(screen->shareBody(),
        (Json { { "title", "普通商品" },
            { "placeHolder",
                std::string("推荐一个非常好看的电影《长安夜行》") + link
                    + "，@途洛在线 APP可以直接选座买票，快去看吧骚年" },
            { "shareUrl", link }, { "goodName", "长安夜行" }, { "thumbImgUrlSet", { "http://127.0.0.1:9/p.png" } },
            { "productId", "F9" } }));
    auto record = filmRecord(1);
    record.erase("filmMiddlePhoto");
    auto bare = openFilm(2, record);
    // Without a photo the entry stays and holds an empty list, neither null nor a list with a
    // blank.
    EXPECT_EQ(bare->shareBody()["thumbImgUrlSet"], Json::array());
}

TEST(TLStarNumsShowView, StarsAreHalfAPointEachAndTheLastOneIsCut)
{
    struct Case {
        float grade;
        std::vector<double> stars;
        const char* text;
    };
    // A star is 12 wide and worth two points: 7.6 gives 3.8 stars, so three full ones and one of
    // 0.8 × 12 = 9.6. Grade 0 still leaves one star of width 0, and 14 stops at five stars though
    // its text is not capped.
    for (auto& [grade, stars, text] :
        { Case { 7.6f, { 12, 12, 12, 9.6 }, "7.6分" }, Case { 10, { 12, 12, 12, 12, 12 }, "10.0分" },
            Case { 0, { 0 }, "0.0分" }, Case { 14, { 12, 12, 12, 12, 12 }, "14.0分" } }) {
        SCOPED_TRACE(text);
        auto view = std::make_shared<TLStarNumsShowView>();
        view->initWithFrame(CGRectMake(0, 0, 200, 21));
        view->setNums(grade);
        std::vector<double> widths;
        std::string shown;
        for (auto& subview : view->subviews()) {
            auto image = std::dynamic_pointer_cast<UIImageView>(subview);
            // The image object itself is compared, which picks the filled stars out from other
            // image views and relies on imageNamed() returning the same object for the same name.
            if (image && image->image() == UIImage::imageNamed("movie_star"))
                widths.push_back(image->frame().size.width);
            if (auto label = std::dynamic_pointer_cast<UILabel>(subview))
                shown = label->text();
        }
        // The loop stops at the shorter list so that a missing star cannot cause a read past the
        // end; the size check after it reports the difference.
        for (size_t index = 0; index < std::min(widths.size(), stars.size()); ++index)
            EXPECT_NEAR(widths[index], stars[index], 1e-5);
        EXPECT_EQ(widths.size(), stars.size());
        EXPECT_EQ(shown, text);
    }
}
