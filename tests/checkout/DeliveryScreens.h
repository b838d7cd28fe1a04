/*
 * Prepares delivery screen tests and builds the shipping replies they are fed. The fixture adds an
 * application delegate and a cleared analytics recorder to the store screen fixture, and undoes
 * both after each test. The static builders nest: options, days, stores and methods are small JSON
 * pieces, methods go into groups, and shippingReply joins groups and options into a whole reply
 * that a test can alter before serving it.
 */
#pragma once

#include "tests/checkout/StoreScreenFixture.h"

#include "platform/core/DeviceProfile.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIApplication.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

class DeliveryAppDelegate : public UIApplicationDelegate {
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

// The delivery screens on a navigation stack against the loopback back end, with the analytics kit's records.
class DeliveryScreenTest : public StoreScreenTest {
protected:
    void SetUp() override
    {
        // Runs first because the window given to the delegate below comes from the base fixture.
        StoreScreenTest::SetUp();
        RecordingAnalyticsKit::shared().resetForTesting();
        appDelegate = std::make_shared<DeliveryAppDelegate>();
        appDelegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(appDelegate);
    }

    void TearDown() override
    {
        // The device profile is shared by the whole process, so a test that widens the screen
        // would otherwise change the layout in the tests after it.
        DeviceProfile::shared().screenWidth = 320;
        RecordingAnalyticsKit::shared().resetForTesting();
        UIApplication::sharedApplication()->resetForTesting();
        StoreScreenTest::TearDown();
    }

    // The page names recorded since the start of the test.
    static std::vector<std::string> pageViews()
    {
        // Keeps the order of recording and any repeats, and passes over calls of other kinds, so a
        // test can compare the exact sequence of pages.
        std::vector<std::string> names;
        for (auto& call : RecordingAnalyticsKit::shared().calls()) {
            if (call.kind == AnalyticsCallKind::TrackState)
                names.push_back(call.name);
        }
        return names;
    }

    bool shows(const std::string& text) { return UIDriver::findByText(window, text) != nullptr; }

    Ref<DeliveryAppDelegate> appDelegate;

    static Json option(const std::string& code, const std::string& label, bool selected)
    {
        return { { "code", code }, { "label", label }, { "selected", selected ? "Y" : "N" } };
    }

    // Days of the given slot codes; every slot available unless listed as full.
    static Json days(const std::vector<std::vector<std::string>>& slotCodes, const std::vector<std::string>& full = {})
    {
        // An entry of full is the day's index, counted from 0, followed directly by the slot code.
        // With days({{"09"}, {"09", "14"}}, {"114"}), the entry "114" is day 1 and code "14", so
        // only the second slot of D2 gets available "N".
        Json result = Json::array();
        for (size_t day = 0; day < slotCodes.size(); ++day) {
            Json slots = Json::array();
            for (auto& code : slotCodes[day]) {
                bool isFull = std::find(full.begin(), full.end(), std::to_string(day) + code) != full.end();
                slots.push_back({ { "code", code }, { "label", code + "点" }, { "selected", "N" },
                    { "available", isFull ? "N" : "Y" } });
            }
            // Dates and labels count from 1, while the entries of full count from 0.
            result.push_back({ { "date", "D" + std::to_string(day + 1) },
                { "dateStr", "第" + std::to_string(day + 1) + "天" }, { "slots", slots } });
        }
        return result;
    }

    // Freight is taken as JSON, so a test can pass text such as "12.5", a number or null and have
    // it served unchanged.
    static Json method(const std::string& code, const std::string& name, const Json& freight, bool selected)
    {
        return { { "shippingMethod", code }, { "shippingMethodName", name }, { "shippingFreight", freight },
            { "selected", selected ? "Y" : "N" } };
    }

    static Json store(const std::string& id, bool selected, const std::string& address = "短地址")
    {
        return { { "storeId", id }, { "storeName", "门店" + id }, { "storePhone", "010-1" },
            { "storeAddress", address }, { "selected", selected ? "Y" : "N" } };
    }

    static Json group(const std::string& id, bool isTulo, const Json& methods)
    {
        return { { "shippingGroupId", id }, { "isTulo", isTulo ? "Y" : "N" },
            { "shopName", isTulo ? "途洛自营" : "小店" }, { "goodsCount", 1 }, { "goodClassCount", 1 },
            { "shippingMethodArray", methods } };
    }

    // An own group with express chosen and pick-up offered at two stores, and a shop group.
    static Json shippingReply()
    {
        // Only pick-up carries a store list, and neither store is selected, so a test starts with
        // the choice of a store still open.
        Json pickUp = method("Tulo Picking Up", "门店自提", "0", false);
        pickUp["tuloStoreList"] = Json::array({ store("P1", false), store("P2", false) });
        // Json::array is spelled out because a brace list alone can be read as an object, or a
        // single element as a copy of itself, instead of a list.
        return { { "isSuccess", "Y" },
            { "shopCartDeliverInfoList",
                Json::array({ group("G1", true, Json::array({ method("Tulo Express", "途洛快递", "0", true), pickUp })),
                    group("G2", false, Json::array({ method("SHOP", "商家配送", "12.5", true) })) }) },
            { "deliverTimeOptions",
                Json::array({ option("WORKDAY", "工作日送货", true), option("SLOT", "指定时间", false) }) },
            { "isConfirm", Json::array({ option("Y", "是", false), option("N", "否", true) }) },
            { "shopCartInfoList", Json::array({ { { "shopName", "途洛自营" } } }) } };
    }
};
