#pragma once

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/hybrid/packages/TLFHybridFileManager.h"

#include "platform/core/NSBundle.h"
#include "platform/core/NSRunLoop.h"
#include "platform/kits/CLLocationManager.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

// A loopback back end that the promotion content host, the recommendation host and the mobile API host all point
// at; a device "device-1" of channel "appstore"; a guest; a stored area in Beijing's Chaoyang district.
class HomeBackEndTest : public testing::Test {
protected:
    static constexpr const char* cmsPagePath = "/mobile/promotion/promscms/promscms.jsp";
    static constexpr const char* shopPath = "/mobile/promotion/promscms/shopRecommendation.jsp";
    static constexpr const char* popPath = "/mobile/promotion/homepage/homepagepop.jsp";
    static constexpr const char* keywordsPath = "/mobile/product/defaultKeywords.jsp";
    static constexpr const char* recPath = "/tulo/rec";
    static constexpr const char* areaPath = "/mobile/product/gpsArea.jsp";

    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        NSBundle::resetForTesting();
        NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.cms.production", backEnd.baseURL());
        NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.rec.production", backEnd.baseURL());
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
        TLBaseAppInfo::resetForTesting();
        TLBAppInfo::resetForTesting();
        TLBAppInfo::shared()->initInfo();
        TLBAppInfo::shared()->baseInfo->strUDID = "device-1";
        TLBAppInfo::shared()->baseInfo->strChannel = "appstore";
        TLFUserInfo::resetForTesting();
        CLLocationManager::resetForTesting();
        // A plug-in check that an earlier test left waiting would hold every later download behind it.
        TLFHybridFileManager::resetForTesting();
        storeArea(beijingArea());
    }

    void TearDown() override
    {
        backEnd.stop();
        unsetenv("TULO_MOBILE_HOST");
        TLFUserInfo::resetForTesting();
        CLLocationManager::resetForTesting();
        TLFHybridFileManager::resetForTesting();
        NSBundle::resetForTesting();
    }

    static Json beijingArea()
    {
        return { { "provinceDict", { { "divisionCode", "11" }, { "divisionName", "北京" } } },
            { "cityDict", { { "divisionCode", "1101" }, { "divisionName", "北京市" } } },
            { "districtDict", { { "divisionCode", "110105" }, { "divisionName", "朝阳区" } } } };
    }
    // Null removes the stored area.
    static void storeArea(const Json& area) { TLBTool::setNSUserDefaultsValue(area, "areaInfo"); }

    static void logIn(const std::string& profileID, const std::string& isNewProfile)
    {
        TLFBaseUserInfo::shared()->isLogined = true;
        TLFUserInfo::shared()->profileID = profileID;
        TLFUserInfo::shared()->isNewProfile = isNewProfile;
    }

    void reply(const std::string& path, const Json& body, int delayMilliseconds = 0)
    {
        backEnd.route("POST", path, FakeReply { .body = body.dump(), .delayMilliseconds = delayMilliseconds });
    }

    std::vector<RecordedRequest> requestsTo(const std::string& path) const
    {
        std::vector<RecordedRequest> found;
        for (auto& request : backEnd.requests()) {
            if (request.path == path)
                found.push_back(request);
        }
        return found;
    }

    // The decoded "body" of each request to a path, in order.
    std::vector<Json> bodiesTo(const std::string& path) const
    {
        std::vector<Json> bodies;
        for (auto& request : requestsTo(path))
            bodies.push_back(Json::parse(request.field("body").value_or("null"), nullptr, false));
        return bodies;
    }

    // Turns the loop until the predicate holds, then lets the work queued behind it run.
    static bool settle(const std::function<bool()>& predicate)
    {
        bool done = TestSupport::runUntil(predicate, 5);
        drain();
        return done;
    }

    static void drain()
    {
        for (int turn = 0; turn < 4; ++turn)
            NSRunLoop::mainRunLoop().runOnce();
    }

    FakeBackEnd backEnd;
};

namespace HomeTestSupport {

// Installs an application delegate whose plug-in bus calls the named class's class selector, as the app's bus
// does; nothing installs it on its own. The answer of a class that does not take the selector is nothing.
void installBusDelegate();
void removeBusDelegate();

// A zip archive of the named files at the path; an entry name is written as given, "../" included.
void writeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& files);
// A one-pixel PNG.
std::string onePixelPNG();

}
