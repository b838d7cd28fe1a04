// The demo store's air-ticket service answers the module's own requests.

#include "src/airtickets/api/TLFJPAdListRequest.h"
#include "src/airtickets/api/TLFJPCityListRequest.h"
#include "src/airtickets/api/TLFJPGetCityInfoByLocationRequest.h"
#include "src/airtickets/search/TLFJPSearchCityListModel.h"
#include "tests/demo/DemoStoreRun.h"

#include "src/foundation/TLBTool.h"

#include <nlohmann/json.hpp>

namespace {

using AirTicketDemoRoutesTest = DemoStoreRunTest;

bool sendVirtual(SBRequest& request)
{
    std::optional<bool> succeeded;
    request.reqVirtualWithView(
        nullptr, 0, [&](TLBaseDataRequest&) { succeeded = true; }, [&](TLBaseDataRequest&) { succeeded = false; });
    EXPECT_TRUE(TestSupport::runUntil([&] { return succeeded.has_value(); }));
    return succeeded.value_or(false);
}

}

TEST_F(AirTicketDemoRoutesTest, CitiesOnlyForAnOlderVersionAndTheHomeBanners)
{
    auto cities = std::make_shared<TLFJPCityListRequest>();
    ASSERT_TRUE(sendVirtual(*cities));
    EXPECT_GT(cities->aryCityList.size(), 25u);
    EXPECT_EQ(cities->aryCityList.front()->cn, "北京");
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey(TLFJPCityListRequest::versionKey), "1");
    ASSERT_TRUE(sendVirtual(*cities));
    EXPECT_TRUE(cities->aryCityList.empty());

    auto ads = std::make_shared<TLFJPAdListRequest>();
    ads->strCode = "app_syjdt";
    ads->callFrom = 2;
    ASSERT_TRUE(sendVirtual(*ads));
    ASSERT_EQ(ads->maryAdList.size(), 2u);
    EXPECT_EQ(ads->maryAdList[1]->plk, "#");
}

TEST_F(AirTicketDemoRoutesTest, TheRequestLogShowsNoPosition)
{
    auto city = std::make_shared<TLFJPGetCityInfoByLocationRequest>();
    city->strLatitude = "39.915";
    city->strLongitude = "116.404";
    ASSERT_TRUE(sendVirtual(*city));
    ASSERT_TRUE(city->model);
    std::string line;
    for (auto& received : store->takeReceivedLines())
        if (received.find("regionCity") != std::string::npos)
            line = received;
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.find("116.404"), std::string::npos) << line;
    EXPECT_NE(line.find("location"), std::string::npos) << line;
}
