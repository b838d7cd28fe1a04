#pragma once

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/catalog/recommend/TLRBigDataRecommend.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLBaseAppInfo.h"

#include "platform/core/NSBundle.h"
#include "platform/core/NSRunLoop.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

// A loopback back end that both the recommendation host and the mobile API host (the area lookup) point at, a
// device id, and a stored delivery area in district "110105" unless a test removes it.
class RecommendBackEndTest : public testing::Test {
protected:
    static constexpr const char* recPath = "/tulo/rec";
    static constexpr const char* areaPath = "/mobile/product/gpsArea.jsp";

    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        NSBundle::resetForTesting();
        NSBundle::mainBundle()->setSettingForTesting(TLRBigDataRecommend::hostSetting, backEnd.baseURL());
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
        TLBaseAppInfo::resetForTesting();
        TLBAppInfo::resetForTesting();
        TLBAppInfo::shared()->initInfo();
        TLBAppInfo::shared()->baseInfo->strUDID = "device-1";
        TLFUserInfo::resetForTesting();
        storeDistrict("110105");
    }

    void TearDown() override
    {
        backEnd.stop();
        unsetenv("TULO_MOBILE_HOST");
        TLFUserInfo::resetForTesting();
        NSBundle::resetForTesting();
    }

    // A stored preferred area with that district; none at all for "".
    static void storeDistrict(const std::string& code)
    {
        if (code.empty()) {
            TLBTool::setNSUserDefaultsValue(Json(), "areaInfo");
            return;
        }
        TLBTool::setNSUserDefaultsValue(
            Json { { "provinceDict", { { "divisionCode", "11" }, { "divisionName", "北京" } } },
                { "cityDict", { { "divisionCode", "1101" }, { "divisionName", "北京市" } } },
                { "districtDict", { { "divisionCode", code }, { "divisionName", "朝阳区" } } } },
            "areaInfo");
    }

    static void logIn(const std::string& profileID, const std::string& gradeName)
    {
        TLFBaseUserInfo::shared()->isLogined = true;
        TLFUserInfo::shared()->profileID = profileID;
        TLFUserInfo::shared()->gradeName = gradeName;
    }

    void replyRec(const Json& reply, int delayMilliseconds = 0)
    {
        backEnd.route("POST", recPath, FakeReply { .body = reply.dump(), .delayMilliseconds = delayMilliseconds });
    }

    // The requests that reached a path, in order.
    std::vector<RecordedRequest> requestsTo(const std::string& path) const
    {
        std::vector<RecordedRequest> found;
        for (auto& request : backEnd.requests()) {
            if (request.path == path)
                found.push_back(request);
        }
        return found;
    }

    // The decoded "body" of each recommendation request, in order.
    std::vector<Json> recBodies() const
    {
        std::vector<Json> bodies;
        for (auto& request : requestsTo(recPath))
            bodies.push_back(Json::parse(request.field("body").value_or("null")));
        return bodies;
    }

    // Turns the loop until the predicate holds, then drains the work queued behind it.
    static bool settle(const std::function<bool()>& predicate)
    {
        bool done = TestSupport::runUntil(predicate, 5);
        drain();
        return done;
    }

    // A few turns of the loop: callbacks that post further work to the main queue finish.
    static void drain()
    {
        for (int turn = 0; turn < 4; ++turn)
            NSRunLoop::mainRunLoop().runOnce();
    }

    FakeBackEnd backEnd;
};
