// The demo store's cinema API answers the module's signed calls and refuses a forged signature; its cinemas,
// showtimes and vouchers.

#include "src/cinema/api/TLPaiQiListmodel.h"
#include "src/cinema/api/TLPaiqiListRequest.h"
#include "src/cinema/api/TLSiteConfigGetRequest.h"
#include "src/cinema/api/TLYingYuanListModel.h"
#include "src/cinema/api/TLYingYuanListRequest.h"
#include "tests/demo/DemoStoreRun.h"

#include <nlohmann/json.hpp>

namespace {

// The site configuration with its signature changed after signing.
class ForgedSiteConfigRequest : public TLSiteConfigGetRequest {
    TULO_OBJECT(ForgedSiteConfigRequest, TLSiteConfigGetRequest)
public:
    Json getDicParam() override
    {
        auto params = TLSiteConfigGetRequest::getDicParam();
        params["timeSpan"] = "2000-01-01 00:00:00";
        return params;
    }
};

using CinemaDemoRoutesTest = DemoStoreRunTest;

}

TEST_F(CinemaDemoRoutesTest, ASignedCallIsAnsweredAndAForgedOneRefused)
{
    auto request = std::make_shared<TLSiteConfigGetRequest>();
    ASSERT_TRUE(send(*request));
    auto settings = TLSiteConfigGetRequest::settingsFromReply(request->idHandleredResult);
    ASSERT_TRUE(settings);
    EXPECT_EQ((*settings)["MovieShareMessage_SeatMaxKey"], "4");
    EXPECT_EQ((*settings)["MovieShareMessage_CouponMaxKey"], "10");
    EXPECT_TRUE(request->idHandleredResult["timeSpan"].is_string());

    auto forged = std::make_shared<ForgedSiteConfigRequest>();
    EXPECT_FALSE(send(*forged));
    EXPECT_EQ(forged->idHandleredResult.value("failReason", ""), "签名错误");
}

TEST_F(CinemaDemoRoutesTest, CinemasByCityFilmAndPointWithTheirShowtimesAndVouchers)
{
    auto list = std::make_shared<TLYingYuanListRequest>();
    list->param->pageIndex = 1;
    list->param->pageSize = 100;
    list->param->cityRegionID = "2";
    ASSERT_TRUE(send(*list));
    auto beijing = std::make_shared<TLYingYuanListModel>();
    beijing->initWithJSON(list->idHandleredResult);
    EXPECT_EQ(beijing->itemArray.size(), 12u);
    // The cinema without a district id ends the list in a city-level section.
    EXPECT_EQ(beijing->KeyArray, (std::vector<std::string> { "东城区", "西城区", "朝阳区", "海淀区", "北京市" }));
    list->param->filmID = "F1001";
    ASSERT_TRUE(send(*list));
    auto filtered = std::make_shared<TLYingYuanListModel>();
    filtered->initWithJSON(list->idHandleredResult);
    EXPECT_LT(filtered->itemArray.size(), 12u);
    list->param->filmID.clear();
    list->param->cityRegionID = "3";
    ASSERT_TRUE(send(*list));
    auto shanghai = std::make_shared<TLYingYuanListModel>();
    shanghai->initWithJSON(list->idHandleredResult);
    EXPECT_EQ(shanghai->itemArray.size(), 4u);

    auto near = std::make_shared<TLNearByYingYuanListRequest>();
    near->param->coord = "39.911000,116.373500";
    ASSERT_TRUE(send(*near));
    auto nearest = std::make_shared<TLYingYuanListModel>();
    nearest->initWithJSON(near->idHandleredResult);
    ASSERT_EQ(nearest->itemArray.size(), 2u);
    EXPECT_EQ(nearest->itemArray[0]->cinemaName, "西单大悦影城");

    auto showtimes = std::make_shared<TLPaiqiListRequest>();
    showtimes->cinemaID = "C201";
    showtimes->filmID = "F1001";
    ASSERT_TRUE(send(*showtimes));
    auto days = std::make_shared<TLPaiQiListmodel>();
    days->initWithJSON(showtimes->idHandleredResult);
    ASSERT_EQ(days->itemArray.size(), 3u);
    EXPECT_EQ(days->itemArray[0]->showDateName, "今天");
    ASSERT_EQ(days->itemArray[0]->foretellList.size(), 6u);
    EXPECT_TRUE(days->itemArray[1]->foretellList.empty());
    EXPECT_EQ(days->itemArray[2]->foretellList.size(), 3u);
    EXPECT_FALSE(days->itemArray[0]->foretellList[0]->isShow);
    EXPECT_TRUE(days->itemArray[0]->foretellList[1]->isShow);
    EXPECT_TRUE(days->itemArray[0]->foretellList[1]->hasActive);

    auto vouchers = std::make_shared<TLYingPiaoListRequest>();
    vouchers->pageIndex = 1;
    vouchers->pageSize = 10;
    vouchers->cinemaID = "C201";
    ASSERT_TRUE(send(*vouchers));
    auto firstPage = std::make_shared<TLYingPiaoListModel>();
    firstPage->initWithJSON(vouchers->idHandleredResult);
    ASSERT_EQ(firstPage->itemArray.size(), 10u);
    EXPECT_EQ(firstPage->itemArray[0]->ticketPrice, 30);
    EXPECT_EQ(firstPage->itemArray[1]->ticketPrice, 25);
    EXPECT_TRUE(firstPage->hasMore);
    vouchers->pageIndex = 2;
    ASSERT_TRUE(send(*vouchers));
    auto secondPage = std::make_shared<TLYingPiaoListModel>();
    secondPage->initWithJSON(vouchers->idHandleredResult);
    EXPECT_EQ(secondPage->itemArray.size(), 1u);
    EXPECT_FALSE(secondPage->hasMore);
    vouchers->cinemaID = "C202";
    ASSERT_TRUE(send(*vouchers));
    auto none = std::make_shared<TLYingPiaoListModel>();
    none->initWithJSON(vouchers->idHandleredResult);
    EXPECT_TRUE(none->itemArray.empty());
}
