#include "src/account/TLFBaseUserInfo.h"
#include "src/promotions/flashsale/TLYuYueModde.h"
#include "src/promotions/flashsale/TLYuYueTimer.h"
#include "tests/home/HomeTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

Json goods(Json userState, Json phase, Json reserveLeft = 0, Json rushLeft = 0)
{
    return Json { { "userReserveState", userState }, { "reserveState", phase }, { "reserveDelayEndTime", reserveLeft },
        { "rushBuyDelayEndTime", rushLeft } };
}

void logIn(bool isLogined) { TLFBaseUserInfo::shared()->isLogined = isLogined; }

// The list screen's part of a phase end: the row's next state code and countdown.
class ListStandIn : public NSObject, public YueYueTimeDelegate {
    TULO_OBJECT(ListStandIn, NSObject)
public:
    void startchangewithtime(int row) override
    {
        heard.push_back(row);
        auto& code = list->tablestatue.at(static_cast<size_t>(row));
        auto& left = clock->dataArray.at(static_cast<size_t>(row));
        auto& record = list->tablearray.at(static_cast<size_t>(row));
        if (code == "1" || code == "2") {
            code = code == "2" || !TLFBaseUserInfo::shared()->isLogined ? "3" : "5";
            left = TLYuYueModde::countdownOf(Json { { "rushBuyDelayEndTime", record["rushBuyDelayEndTime"] } });
        } else if (code != "6" && left == 0) {
            code = "6";
        }
    }
    void didupdataTimer() override { ++updates; }

    Ref<TLYuYueModde> list;
    Ref<TLYuYueTimer> clock;
    std::vector<int> heard;
    int updates { 0 };
};

struct Fixture {
    Fixture()
    {
        list = std::make_shared<TLYuYueModde>();
        clock = std::make_shared<TLYuYueTimer>();
        screen = std::make_shared<ListStandIn>();
        screen->list = list;
        screen->clock = clock;
        list->yuyuetimer = clock;
        clock->delegate = screen;
    }
    ~Fixture() { clock->stop(); }
    Ref<TLYuYueModde> list;
    Ref<TLYuYueTimer> clock;
    Ref<ListStandIn> screen;
};

}

TEST(ReservationData, StateCodesFollowTheUserAndThePhase)
{
    struct Row {
        Json user;
        Json phase;
        int loggedIn;
        int loggedOut;
    };
    const Row rows[] = {
        { 0, 1, 1, 1 },
        { 0, 2, 5, 3 },
        { 0, 3, 6, 6 },
        { 0, 9, 6, 6 }, //
        { 1, 1, 2, 2 },
        { 1, 2, 3, 3 },
        { 1, 3, 6, 6 }, //
        { 2, 1, 6, 6 },
        { 2, 2, 4, 4 },
        { 2, 3, 6, 6 }, //
        { 3, 1, 6, 6 },
        { 3, 2, 6, 6 },
        { "1", "2", 3, 3 },
        { nullptr, nullptr, 6, 6 },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.user.dump() + " " + row.phase.dump());
        logIn(true);
        EXPECT_EQ(TLYuYueModde::statuepanduanwithdict(goods(row.user, row.phase)), row.loggedIn);
        logIn(false);
        EXPECT_EQ(TLYuYueModde::statuepanduanwithdict(goods(row.user, row.phase)), row.loggedOut);
    }
}

TEST(ReservationData, CountdownTextsAndBadRows)
{
    auto clock = std::make_shared<TLYuYueTimer>();
    clock->dataArray = { 90061, 59, 0 };
    EXPECT_EQ(clock->getUpdateTimeWithRow(0), "1:1:1:1");
    EXPECT_EQ(clock->getUpdateTimeWithRow(1), "0:0:0:59");
    EXPECT_EQ(clock->getUpdateTimeWithRow(2), "0:0:0:0");
    EXPECT_EQ(clock->getUpdateTimeWithRow(3), "0:0:0:0");
    EXPECT_EQ(clock->getUpdateTimeWithRow(-1), "0:0:0:0");
}

TEST(ReservationData, ParametersPerLoadType)
{
    auto list = std::make_shared<TLYuYueModde>();
    EXPECT_NE(
        list->getStrRequestURL().find("/mobile/promotion/homepageactivities/activitygoods/reserveActivityGoods.jsp"),
        std::string::npos);
    list->loadType = TLYuYueModde::afterLogin;
    EXPECT_EQ(list->getDicParam(), (Json { { "currentPage", "1" }, { "pageSize", "10" } }));
    list->tablearray.assign(13, goods(0, 1));
    list->floorcount = "2";
    const std::pair<std::int64_t, Json> rows[] = {
        { TLYuYueModde::firstLoad, Json { { "currentPage", "2" }, { "pageSize", "10" } } },
        { TLYuYueModde::nextPage, Json { { "currentPage", "2" }, { "pageSize", "10" } } },
        { TLYuYueModde::afterLogin, Json { { "currentPage", "1" }, { "pageSize", "13" } } },
        { TLYuYueModde::refresh, Json { { "currentPage", "1" }, { "pageSize", "10" } } },
    };
    for (auto& [type, expected] : rows) {
        list->loadType = type;
        EXPECT_EQ(list->getDicParam(), expected) << type;
    }
}

TEST(ReservationData, RepliesAppendOrReplaceAndFeedTheClock)
{
    logIn(false);
    Fixture fixture;
    auto& list = *fixture.list;
    list.mergeReply(Json { { "goodsList", { goods(0, 1, 0, 7200), goods(1, 1, 30, 7200) } }, { "totalCount", 12 },
        { "ruleDescList", { "一", "二", "三" } } });
    EXPECT_EQ(list.tablestatue, (std::vector<std::string> { "1", "2" }));
    EXPECT_EQ(fixture.clock->dataArray, (std::vector<long long> { 7200, 30 }));
    EXPECT_EQ(list.totalcount, 12);
    EXPECT_EQ(list.guize.size(), 3u);
    EXPECT_TRUE(fixture.clock->timer);

    list.loadType = TLYuYueModde::nextPage;
    list.mergeReply(Json { { "goodsList", { goods(2, 2, 0, "50") } } });
    EXPECT_EQ(list.tablestatue, (std::vector<std::string> { "1", "2", "4" }));
    EXPECT_EQ(fixture.clock->dataArray, (std::vector<long long> { 7200, 30, 50 }));

    // A refresh without goods changes nothing; one with goods replaces the list and the countdowns.
    list.loadType = TLYuYueModde::refresh;
    for (auto& empty : { Json { { "goodsList", Json::array() } }, Json::object(), Json(nullptr) })
        list.mergeReply(empty);
    EXPECT_EQ(list.tablearray.size(), 3u);
    list.mergeReply(Json { { "goodsList", { goods(1, 3) } } });
    EXPECT_EQ(list.tablestatue, (std::vector<std::string> { "6" }));
    EXPECT_EQ(fixture.clock->dataArray, (std::vector<long long> { 0 }));
    EXPECT_EQ(list.totalcount, 12);
}

TEST(ReservationData, AFurtherPageThatBringsNothingEndsTheList)
{
    logIn(false);
    for (const auto& further : { Json { { "goodsList", Json::array() } }, Json::object(), Json::array({ 1 }) }) {
        SCOPED_TRACE(further.dump());
        Fixture fixture;
        auto& list = *fixture.list;
        list.mergeReply(
            Json { { "goodsList", { goods(0, 1, 0, 7200), goods(1, 1, 30, 7200) } }, { "totalCount", 12 } });
        list.loadType = TLYuYueModde::nextPage;
        list.mergeReply(further);
        EXPECT_EQ(list.tablearray.size(), 2u) << "the goods shown stay";
        EXPECT_EQ(list.totalcount, 2) << "no further page is asked for";
    }
}

TEST(ReservationData, TicksTakeASecondAndReportRunOutRows)
{
    logIn(true);
    Fixture fixture;
    fixture.list->mergeReply(Json { { "goodsList", { goods(0, 1, 1, 600), goods(1, 2, 0, 5) } } });
    fixture.clock->dealWithData();
    EXPECT_EQ(fixture.clock->dataArray, (std::vector<long long> { 0, 4 }));
    EXPECT_TRUE(fixture.screen->heard.empty());
    fixture.clock->dealWithData();
    // The reservation ran out while the app was active: the row moves on with the rush-buy countdown.
    EXPECT_EQ(fixture.screen->heard, (std::vector<int> { 0 }));
    EXPECT_EQ(fixture.list->tablestatue[0], "5");
    EXPECT_EQ(fixture.clock->dataArray, (std::vector<long long> { 600, 3 }));
    EXPECT_EQ(fixture.screen->updates, 2);

    fixture.clock->dataArray.clear();
    fixture.clock->dealWithData();
    EXPECT_FALSE(fixture.clock->timer);
}

TEST(ReservationData, TimeInTheBackgroundIsTakenOffInOneStep)
{
    struct Row {
        long long rushLeft;
        long long expectedLeft;
        const char* expectedCode;
    };
    // Five seconds of the reservation left, then 65 seconds away (66 reported): the rush-buy countdown loses 60.
    for (auto row : { Row { 600, 540, "3" }, Row { 30, 0, "6" } }) {
        SCOPED_TRACE(row.rushLeft);
        logIn(false);
        Fixture fixture;
        fixture.list->mergeReply(Json { { "goodsList", { goods(0, 1, 5, row.rushLeft), goods(1, 1, 900, 9) } } });
        fixture.clock->dealWithDataSubFromBackGround(66);
        EXPECT_EQ(fixture.clock->dataArray, (std::vector<long long> { row.expectedLeft, 835 }));
        EXPECT_EQ(fixture.list->tablestatue, (std::vector<std::string> { row.expectedCode, "2" }));
        EXPECT_EQ(fixture.screen->updates, 1);
    }
    Fixture idle;
    idle.clock->dataArray = { 10 };
    idle.clock->dealWithDataSubFromBackGround(0);
    EXPECT_EQ(idle.clock->dataArray, (std::vector<long long> { 10 }));
}

class ReservationReplyTest : public HomeBackEndTest { };

TEST_F(ReservationReplyTest, TheListIsMergedBeforeTheSuccessBlockRuns)
{
    reply("/mobile/promotion/homepageactivities/activitygoods/reserveActivityGoods.jsp",
        { { "isSuccess", "Y" }, { "goodsList", { goods(0, 1, 120, 3600), goods(1, 2, 0, 60) } }, { "totalCount", 2 } });
    Fixture fixture;
    std::vector<std::string> seen;
    fixture.list->reqWithView(
        nullptr,
        [&](TLBaseDataRequest&) {
            seen = fixture.list->tablestatue;
            seen.push_back(std::to_string(fixture.clock->dataArray.size()));
        },
        [&](TLBaseDataRequest&) { seen.push_back("failed"); });
    ASSERT_TRUE(settle([&] { return !seen.empty(); }));
    EXPECT_EQ(seen, (std::vector<std::string> { "1", "3", "2" }));
    EXPECT_EQ(bodiesTo("/mobile/promotion/homepageactivities/activitygoods/reserveActivityGoods.jsp").at(0),
        (Json { { "currentPage", "1" }, { "pageSize", "10" } }));
}
