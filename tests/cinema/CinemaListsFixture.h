#pragma once

#include "tests/cinema/MovieFilmsFixture.h"

#include "src/cinema/api/TLCityListItem.h"
#include "src/cinema/api/TLFMovieBaseReq.h"

#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/ScreenStandIns.h"

#include <string>
#include <vector>

// The two sectioned cinema lists against a cinema API whose usual, nearby and city lists answer what the test
// holds, with the real list screens in the registry and a recording cinema detail. The device starts without a fix
// in Beijing; its own city is Wuhan.
class CinemaListsFixture : public MovieFilmsFixture {
protected:
    void SetUp() override
    {
        MovieFilmsFixture::SetUp();
        ScreenStandIns::restoreReplaced();
        // The web entry's tests record the same screen: their key comes first.
        ScreenStandIns::replaceScreen("TLYingYuanDetailVC",
            { "fromWap", "cinemaId", "strCityID", "filmDetail", "cinemaName", "strLastVPageName" });
        ScreenStandIns::reset();
        RecordingAnalyticsKit::shared().resetForTesting();
        location = TLBaiduLocationManager::shareLocationManager();
        location->cityDetail = TLCityListItem::beijing();
        location->LocalCityDetail = TLCityListItem::itemWith("17", "武汉市");
        answer("cinema_getOftenGoList", [this](const Json&) { return listReply(often); });
        answer("cinema_getNearList", [this](const Json&) { return listReply(nearby); });
        answer("cinema_getList", [this](const Json&) { return listReply(city); });
    }

    void TearDown() override
    {
        MovieFilmsFixture::TearDown();
        RecordingAnalyticsKit::shared().resetForTesting();
    }

    // A cinema of Beijing; without a district id it is grouped by the city.
    static Json cinema(const std::string& id, const std::string& name, const std::string& district = "",
        const std::string& districtName = "")
    {
        Json entry { { "cinemaID", id }, { "cinemaName", name }, { "cityRegionID", "2" },
            { "cityRegionName", "北京市" }, { "cinemaAddress", "长安街1号" }, { "cinemaCoordDistance", "1.5" } };
        if (!district.empty())
            entry["districtRegionID"] = district;
        if (!districtName.empty())
            entry["districtRegionName"] = districtName;
        return entry;
    }

    static Json listReply(const Json& list)
    {
        return success({ { "list", list },
            { "page", { { "pageIndex", 1 }, { "pageSize", 2 }, { "recordCount", list.size() } } } });
    }

    void locate(double latitude, double longitude)
    {
        location->locationResault = TLBaiduLocationManager::located;
        location->userLocation = std::make_shared<BMKUserLocation>();
        location->userLocation->location.coordinate = { latitude, longitude };
    }

    // The detail's settings in the order they were made.
    static std::vector<std::string> detailLog()
    {
        std::vector<std::string> entries;
        for (auto& entry : ScreenStandIns::log())
            if (entry.starts_with("TLYingYuanDetailVC."))
                entries.push_back(entry);
        return entries;
    }

    Ref<TLBaiduLocationManager> location;
    Json often = Json::array({ cinema("C9", "常去的影城", "201", "东城区") });
    Json nearby = Json::array({ cinema("C1", "星光影城", "201", "东城区") });
    Json city = Json::array({ cinema("C1", "星光影城", "201", "东城区"), cinema("C2", "IMAX巨幕影城", "202", "西城区"),
        cinema("C3", "东方影城", "201", "东城区") });
};
