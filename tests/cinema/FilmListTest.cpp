// The film list reply and the film row.

#include "src/account/TLFUserInfo.h"
#include "src/cinema/api/TLHomeMovieListModel.h"
#include "src/cinema/api/TLMyFavoriteMovieListRequest.h"
#include "src/cinema/core/TLMultipleTextLabel.h"
#include "src/cinema/films/TLMovieCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/ui/UIButton.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// The data goes in as JSON text inside the reply, so the model has to parse it a second time. The
// list starts as an explicit array because a default Json would be written as null when there are
// no films.
Json filmPage(size_t films, long long pageIndex, long long pageSize, long long recordCount)
{
    Json list = Json::array();
    for (size_t index = 0; index < films; ++index)
        list.push_back({ { "filmID", "F" + std::to_string(index) } });
    return { { "isSuccess", "Y" },
        { "data",
            Json { { "list", list },
                { "page", { { "pageIndex", pageIndex }, { "pageSize", pageSize }, { "recordCount", recordCount } } } }
                .dump() } };
}

Ref<TLHomeMovieListModel> model(const Json& reply)
{
    auto parsed = std::make_shared<TLHomeMovieListModel>();
    parsed->initWithJSON(reply);
    return parsed;
}

// Turns the row's delegate calls into texts such as "buy 4", so one comparison checks the kind of
// call, its row and the order.
class Owner final : public NSObject, public TLMovieCelldelegate {
    TULO_OBJECT(Owner, NSObject)
public:
    void buyMovieWithIndex(std::int32_t row) override { calls.push_back("buy " + std::to_string(row)); }
    void collectMovie(bool add, std::int32_t row) override
    {
        calls.push_back(std::string(add ? "add " : "remove ") + std::to_string(row));
    }
    std::vector<std::string> calls;
};

}

// Checks the sum of the earlier pages and this page's rows against the total. Any difference means
// more pages, not just a smaller sum.
TEST(TLHomeMovieListModel, MorePagesFollowWhenTheRowsAndEarlierPagesMissTheCount)
{
    struct Case {
        size_t films;
        long long pageIndex, pageSize, recordCount;
        bool hasMore;
    };
    // Page 2 with 15 films makes 30 + 15 = 45 and ends the list; with 14 it makes 44 and goes on.
    // An empty page 3 makes 60 against 45, which also counts as more, while 0 against 0 does not.
    for (auto [films, pageIndex, pageSize, recordCount, hasMore] :
        { Case { 30, 1, 30, 45, true }, Case { 15, 2, 30, 45, false }, Case { 14, 2, 30, 45, true },
            Case { 0, 3, 30, 45, true }, Case { 0, 1, 30, 0, false } }) {
        SCOPED_TRACE(std::to_string(films) + " on page " + std::to_string(pageIndex));
        EXPECT_EQ(model(filmPage(films, pageIndex, pageSize, recordCount))->hasMore, hasMore);
    }
    // The data parses, but to a list where a dictionary is expected; the model then stays empty
    // and asks for no further page.
    auto notADictionary = model({ { "isSuccess", "Y" }, { "data", "[1,2]" } });
    EXPECT_TRUE(notADictionary->itemArray.empty());
    EXPECT_FALSE(notADictionary->hasMore);
}

// Covers values of an unexpected kind as well as missing ones: a number as id, a text as grade, a
// text where a list of formats belongs.
TEST(TLHomeMovieListModel, FilmsReadTheirFieldsAndSkipWhatIsNoFilm)
{
    // Six entries go in, one of them a bare text. The last is written as Json::object() because
    // empty braces would make a null and not a film without fields.
    Json list
        = Json::array({ { { "filmID", 7 }, { "filmName", "长安" }, { "filmGrade", "8.25" }, { "filmDimensional", "4" },
                            { "filmType", { "1", "2" } }, { "filmFavoriteStatus", "TRUE" }, { "filmSmallPhoto", "" },
                            { "filmMiddlePhoto", " " } },
            "no film", { { "filmFavoriteStatus", 1 } }, { { "filmFavoriteStatus", "Yes" } },
            { { "filmFavoriteStatus", "false" } }, Json::object() });
    auto parsed = model({ { "isSuccess", "Y" }, { "data", Json { { "list", list } }.dump() } });
    // The bare text is dropped and the empty object is kept, so five remain. This is an assertion
    // because the next line reads the first film.
    ASSERT_EQ(parsed->itemArray.size(), 5u);
    auto& film = *parsed->itemArray[0];
    EXPECT_EQ(film.filmID, "7");
    EXPECT_FLOAT_EQ(film.filmGrade, 8.25f);
    // A format given as the text "4" and not as a list is thrown away, not wrapped into a list.
    EXPECT_TRUE(film.filmDimensional.is_null());
    EXPECT_TRUE(MovieCodes::contains(film.filmType, "2"));
    // An empty photo, a blank one and one that is absent all read as a single blank, so code that
    // tests for a missing text must look for the blank and not for an empty string.
    EXPECT_EQ(film.filmSmallPhoto, " ");
    EXPECT_EQ(film.filmMiddlePhoto, " ");
    EXPECT_EQ(film.filmLargePhoto, " ");
    EXPECT_EQ(film.filmReview, " ");
    std::vector<bool> marks;
    for (auto& item : parsed->itemArray)
        marks.push_back(item->hasColect);
    // The mark accepts TRUE in capitals, the number 1 and Yes; the text false and an absent status
    // both leave it off.
    EXPECT_EQ(marks, (std::vector<bool> { true, true, true, false, false }));

    auto listNoArray = model({ { "isSuccess", "Y" }, { "data", Json { { "list", "films" } }.dump() } });
    EXPECT_TRUE(listNoArray->itemArray.empty());
}

class MovieCellTest : public testing::Test {
protected:
    // Gives the cell its content last, once the type, the delegate and the row are set. Type 1 is
    // the row with the buy button, type 2 the coming-soon row. Row 4 is the number that comes back
    // in the recorded calls.
    Ref<TLMovieCell> fill(std::int32_t type, const Json& film)
    {
        auto cell = std::make_shared<TLMovieCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "TLMovieCell");
        cell->delegate = std::static_pointer_cast<TLMovieCelldelegate>(owner);
        cell->setMovieType(type);
        cell->indexPath = NSIndexPath::indexPathForRow(4, 0);
        cell->setContent(TLHomeMovieListItem::itemWithDictionary(film));
        return cell;
    }
    // The badge is a subview of the poster and is found by its tag.
    static Ref<UIView> badge(const TLMovieCell& cell)
    {
        return cell.movieHeadIV->viewWithTag(TLMovieCell::imaxBadgeTag);
    }

    // The fixture keeps the owner alive for the whole test, so cells can report to it however they
    // hold their delegate.
    Ref<Owner> owner { std::make_shared<Owner>() };
};

TEST_F(MovieCellTest, AbsentIconsTakeNoRoomAndTheImaxIconBringsTheBadge)
{
    auto cell = fill(1,
        { { "filmType", { "2" } }, { "filmDimensional", { "4" } }, { "filmReview", "好看" }, { "filmGrade", 7.64 } });
    // Icons run from x 89 with a gap of 5 after one that is there: the coupon icon is 16 wide, so
    // the next starts at 89 + 16 + 5 = 110. The absent 3D icon has no size and adds no gap, which
    // leaves the IMAX icon at 110 too.
    EXPECT_EQ(cell->fullKingIV->frame(), CGRectMake(89, 76, 0, 0));
    EXPECT_EQ(cell->couponIV->frame(), CGRectMake(89, 76, 16, 16));
    EXPECT_EQ(cell->movie3D->frame(), CGRectMake(110, 76, 0, 0));
    EXPECT_EQ(cell->imaxIV->frame(), CGRectMake(110, 76, 32, 16));
    EXPECT_FALSE(badge(*cell)->isHidden());
    EXPECT_EQ(cell->gradeLable->text(), "7.6分");
    EXPECT_TRUE(cell->isWantToSeeIV->isHidden());

    // Without a review the icons sit 5 below the review's top; without codes there is neither icon nor badge.
    auto plain = fill(1, { { "filmReview", " " } });
    EXPECT_EQ(plain->imaxIV->frame(), CGRectMake(89, 51, 0, 0));
    EXPECT_TRUE(badge(*plain)->isHidden());

    // Both cells share the owner, but this is the first tap in the test, so exactly one call is
    // expected.
    plain->butBuy->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(owner->calls, std::vector<std::string> { "buy 4" });
}

// A coming-soon row lays itself out from the right edge, so the expected frames are worked out
// from the screen's width and the count label.
TEST_F(MovieCellTest, AComingSoonRowShowsItsDateAndFansRightAligned)
{
    double width = UIScreen::mainScreen()->bounds().size.width;
    auto cell = fill(2,
        { { "filmFavoriteCount", 12345 }, { "filmShowDate", "2027-01-15" }, { "filmDimensional", { "3", "4" } },
            { "filmFavoriteStatus", "1" } });
    EXPECT_EQ(cell->willShowDateLabel->text(), "2027.01.15上映");
    EXPECT_EQ(cell->peopleNumLabel->text(), "12345人想看");
    auto count = cell->peopleNumLabel->frame();
    EXPECT_EQ(CGRectGetMaxX(count), width - 13);
    // The heart ends 5 before the count: it is 17 wide and starts 22 to the left of the label, so
    // a longer count pushes it further left.
    EXPECT_EQ(cell->isWantToSeeIV->frame(), CGRectMake(count.origin.x - 22, 77, 17, 15));
    // Both formats are present, yet the icons stay hidden in this type of row; the badge on the
    // poster is all that tells of IMAX.
    EXPECT_FALSE(badge(*cell)->isHidden());
    EXPECT_TRUE(cell->movie3D->isHidden());
    EXPECT_TRUE(cell->imaxIV->isHidden());
    EXPECT_TRUE(cell->butBuy->isHidden());

    // The film is already marked, so the tap asks for removal; the second film has no mark and its
    // tap asks for adding.
    cell->isWantToSeeIV->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    auto other = fill(2, { { "filmShowDate", "15/01/2027" } });
    // A date in another order than year-month-day gives an empty label, without the suffix.
    EXPECT_EQ(other->willShowDateLabel->text(), "");
    other->isWantToSeeIV->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(owner->calls, (std::vector<std::string> { "remove 4", "add 4" }));
}

// The member comes from the shared user and not from the request's own userID field. That user
// outlives the test, so it is reset at both ends.
TEST(TLMyFavoriteMovieListRequest, SendsThePageAndTheMemberOrASpace)
{
    TLFUserInfo::resetForTesting();
    auto request = std::make_shared<TLMyFavoriteMovieListRequest>();
    request->pageIndex = 1;
    request->pageSize = 30;
    request->userID = "not sent";
    auto sent = request->getDicParam();
    EXPECT_EQ(sent["method"], "filmFavorite_getList");
    EXPECT_EQ(sent["pageIndex"], 1);
    EXPECT_EQ(sent["pageSize"], 30);
    EXPECT_EQ(sent["userID"], " ");
    TLFUserInfo::shared()->profileID = "P9";
    // The same request is asked again after the login: the member is read when the parameters are
    // built, not when the request is made.
    EXPECT_EQ(request->getDicParam()["userID"], "P9");
    TLFUserInfo::resetForTesting();
}
