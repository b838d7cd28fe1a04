// The cinema list requests (all, nearby and usual cinemas), the reply model's grouping by region, and the cinema row.

#include "src/account/TLFUserInfo.h"
#include "src/cinema/api/TLChangQuYingYuanListRequest.h"
#include "src/cinema/api/TLYingYuanListModel.h"
#include "src/cinema/api/TLYingYuanListRequest.h"
#include "src/cinema/cinemas/TLYingYuanCell.h"
#include "src/cinema/core/TLMultipleTextLabel.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// The reply carries its body in "data" as JSON text rather than as a nested object, so the list is
// dumped to a string here and the model has to parse it a second time.
Ref<TLYingYuanListModel> cinemas(const Json& list)
{
    auto model = std::make_shared<TLYingYuanListModel>();
    model->initWithJSON({ { "isSuccess", "Y" }, { "data", Json { { "list", list } }.dump() } });
    return model;
}

// Keeps the row order, so a comparison checks the order inside a group as well as its members.
std::vector<std::string> ids(const std::vector<Ref<TLYingYuanListItem>>& group)
{
    std::vector<std::string> result;
    for (auto& cinema : group)
        result.push_back(cinema->cinemaID);
    return result;
}

// A null district or name leaves its key out of the entry instead of storing an empty value, which
// is how the tests reach the model's handling of a missing region. The city name stays the same
// even when another city id is passed.
Json cinema(const char* id, const char* district, const char* districtName, const char* city = "2")
{
    Json entry { { "cinemaID", id }, { "cityRegionID", city }, { "cityRegionName", "北京市" } };
    if (district)
        entry["districtRegionID"] = district;
    if (districtName)
        entry["districtRegionName"] = districtName;
    return entry;
}

}

TEST(TLYingYuanListModel, CinemasGroupByTheRegionOfEachGroupsFirstCinema)
{
    // B stands between the two cinemas of d1, so C must find its group by region and not by being
    // next to A.
    auto model = cinemas({ cinema("A", "d1", "东城区"), cinema("B", "d2", "西城区"), cinema("C", "d1", "东城区") });
    EXPECT_EQ(model->KeyArray, (std::vector<std::string> { "东城区", "西城区" }));
    ASSERT_TRUE(model->itemDic);
    EXPECT_EQ(ids((*model->itemDic)["东城区"]), (std::vector<std::string> { "A", "C" }));
    EXPECT_EQ(ids((*model->itemDic)["西城区"]), std::vector<std::string> { "B" });

    // A district name without its id opens a city-level group that every later cinema of the city joins.
    auto cityLevel = cinemas({ cinema("A", nullptr, "朝阳区"), cinema("B", "d2", "西城区"),
        cinema("C", nullptr, nullptr), cinema("D", "d9", "海淀区", "3") });
    // A has no district id, so its group stands for city "2" but takes its title from A's district
    // name. B joins it in spite of its own d2, and C without any district does too. D belongs to
    // city "3" and opens the second group.
    EXPECT_EQ(cityLevel->KeyArray, (std::vector<std::string> { "朝阳区", "海淀区" }));
    EXPECT_EQ(ids((*cityLevel->itemDic)["朝阳区"]), (std::vector<std::string> { "A", "B", "C" }));

    // Two groups of one name: the name twice, the later group kept.
    auto twice = cinemas({ cinema("A", "d1", "新区"), cinema("B", "d2", "新区") });
    // Groups are told apart by region id, d1 and d2, but itemDic is keyed by name, so B's group
    // replaces A's while KeyArray still gains a title for each.
    EXPECT_EQ(twice->KeyArray, (std::vector<std::string> { "新区", "新区" }));
    EXPECT_EQ(ids((*twice->itemDic)["新区"]), std::vector<std::string> { "B" });

    auto noBody = std::make_shared<TLYingYuanListModel>();
    noBody->initWithJSON({ { "isSuccess", "Y" } });
    // Without a body the dictionary stays null rather than empty, so code that dereferences
    // itemDic has to test it first.
    EXPECT_FALSE(noBody->itemDic);
    EXPECT_TRUE(noBody->KeyArray.empty());
}

TEST(TLYingYuanListModel, FieldsReadPositionsAndNumbersAsText)
{
    // The braces around "1" make a one-element array, while the second entry gives the type as a
    // bare string. Only an array is kept as the type: the bare string reads as null below.
    auto model = cinemas({ { { "cinemaID", 12 }, { "cinemaCoord", "39.908000,116.397000" }, { "cinemaType", { "1" } },
                               { "cinemaGrade", "8.5" } },
        { { "cinemaID", "B" }, { "cinemaCoord", "39.9" }, { "cinemaType", "1" } }, { { "cinemaID", "C" } } });
    ASSERT_EQ(model->itemArray.size(), 3u);
    auto& first = *model->itemArray[0];
    EXPECT_EQ(first.cinemaID, "12");
    // The text holds the latitude first and the longitude after the comma; without a comma the
    // whole text is the latitude and the longitude stays 0.
    EXPECT_DOUBLE_EQ(first.cinemaCoord.latitude, 39.908);
    EXPECT_DOUBLE_EQ(first.cinemaCoord.longitude, 116.397);
    EXPECT_FLOAT_EQ(first.cinemaGrade, 8.5f);
    EXPECT_DOUBLE_EQ(model->itemArray[1]->cinemaCoord.latitude, 39.9);
    EXPECT_EQ(model->itemArray[1]->cinemaCoord.longitude, 0);
    EXPECT_TRUE(model->itemArray[1]->cinemaType.is_null());
    EXPECT_EQ(model->itemArray[2]->cinemaCoord.latitude, 0);
    // A missing text field reads as one space, not as an empty string, so a test for emptiness
    // would not notice it.
    EXPECT_EQ(model->itemArray[2]->cinemaAddress, " ");
}

TEST(TLYingYuanListRequest, AnEmptyPositionOrFilmIsLeftOutAndTheNearbyListSendsNoCity)
{
    auto list = std::make_shared<TLYingYuanListRequest>();
    list->param->pageIndex = 1;
    list->param->pageSize = 20;
    list->param->cityRegionID = "2";
    auto sent = list->getDicParam();
    EXPECT_EQ(sent["cityRegionID"], "2");
    // Neither field was set, and this request drops the empty key, whereas the usual cinemas'
    // request sends an empty coord.
    EXPECT_FALSE(sent.contains("coord"));
    EXPECT_FALSE(sent.contains("filmID"));
    EXPECT_EQ(sent["method"], "cinema_getList");

    auto near = std::make_shared<TLNearByYingYuanListRequest>();
    // Set on purpose, to show that the nearby request drops a city it has been given.
    near->param->cityRegionID = "2";
    near->param->coord = "39.908000,116.397000";
    near->param->filmID = "F1";
    auto nearSent = near->getDicParam();
    EXPECT_FALSE(nearSent.contains("cityRegionID"));
    EXPECT_EQ(nearSent["coord"], "39.908000,116.397000");
    EXPECT_EQ(nearSent["filmID"], "F1");
    EXPECT_EQ(nearSent["pageIndex"], 0);
}

TEST(TLChangQuYingYuanListRequest, AnEmptyPositionIsSentAndTheMemberIsASpaceWithoutALogin)
{
    // The user info is shared by the whole process, so a login left by another test would change
    // the first userID; the reset at the end keeps "P77" from later tests in the same way.
    TLFUserInfo::resetForTesting();
    auto often = std::make_shared<TLChangQuYingYuanListRequest>();
    often->param->pageIndex = 1;
    often->param->pageSize = 2;
    often->param->cityRegionID = "2";
    auto sent = often->getDicParam();
    EXPECT_EQ(sent["method"], "cinema_getOftenGoList");
    EXPECT_EQ(sent["coord"], "");
    EXPECT_EQ(sent["userID"], " ");
    EXPECT_FALSE(sent.contains("filmID"));
    EXPECT_FALSE(sent.contains("cityRegionID"));
    EXPECT_TRUE(often->isLoading);

    TLFUserInfo::shared()->profileID = "P77";
    often->param->filmID = "F1";
    // The same request object is asked again: the member is read each time the parameters are
    // built, so a login made after the request was created still counts.
    sent = often->getDicParam();
    EXPECT_EQ(sent["userID"], "P77");
    EXPECT_EQ(sent["filmID"], "F1");
    TLFUserInfo::resetForTesting();
}

TEST(TLYingYuanCell, MarksTakeNoRoomWhenAbsentAndTheDistanceSetsTheNameWidth)
{
    double width = UIScreen::mainScreen()->bounds().size.width;
    auto fill = [](const Json& entry, bool showsDistance) {
        auto cell = std::make_shared<TLYingYuanCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "TLYingYuanCell");
        // Hidden or shown before the content is set, so that setcontent lays out the name with the
        // label's state already in place.
        cell->distanceLabel->setHidden(!showsDistance);
        cell->setcontent(TLYingYuanListItem::itemWithDictionary(entry));
        return cell;
    };
    auto onlyVouchers = fill(
        { { "cinemaType", { "2" } }, { "cinemaAddress", "东城区一号" }, { "cinemaCoordDistance", "1.2" } }, true);
    double top = CGRectGetMaxY(onlyVouchers->contentLabel->frame()) + 8;
    // The voucher mark stands at 13, the place the first mark takes in the full row below, so
    // absent marks leave no gap before it.
    EXPECT_EQ(onlyVouchers->couponIV->frame(), CGRectMake(13, top, 16, 16));
    EXPECT_EQ(onlyVouchers->distanceLabel->text(), "1.2km");
    EXPECT_EQ(CGRectGetMaxX(onlyVouchers->distanceLabel->frame()), width - 8);
    EXPECT_EQ(onlyVouchers->mTitleLabel->frame().size.width, onlyVouchers->distanceLabel->frame().origin.x - 13);

    auto all = fill(
        { { "cinemaType", { "1" } }, { "cinemaDimensional", { "3", "4" } }, { "cinemaCoordDistance", "0" } }, false);
    std::vector<double> lefts;
    for (auto& mark : { all->fullKingIV, all->movie3D, all->imaxIV })
        lefts.push_back(mark->frame().origin.x);
    EXPECT_EQ(lefts, (std::vector<double> { 13, 34, 61 }));
    EXPECT_EQ(all->couponIV->frame().size.width, 0);
    EXPECT_EQ(all->distanceLabel->text(), "");
    // With the distance hidden the name runs across the row less 13 on either side; with it shown,
    // the name ends where the distance begins.
    EXPECT_EQ(all->mTitleLabel->frame().size.width, width - 26);

    auto noDistance = fill(Json::object(), true);
    // The missing distance reads as one space and the unit is still added.
    EXPECT_EQ(noDistance->distanceLabel->text(), " km");
}
