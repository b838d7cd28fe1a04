// The area screens against the demo store's region replies.

#include "demo/store/DemoStore.h"
#include "src/checkout/area/TLAddress4LevelDataManager.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/area/TLFAddressView.h"
#include "src/checkout/area/TLLocationManager.h"

#include "platform/core/NSRunLoop.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Starts a demo store on a local port for each test, points the app at it through an environment
// variable, and checks what the location manager, the division lists and the address chooser make
// of its replies. chooser builds a view and waits out its first load, pick taps one row and waits
// again, and titles reads the level titles back. A finished choice arrives in results through the
// view's data callback.
class DemoAreaTest : public testing::Test {
protected:
    void SetUp() override
    {
        store = std::make_unique<DemoStore>(
            DemoStore::Options { .dataFolder = (TestSupport::sandboxRoot() / "demo-data").string() });
        ASSERT_TRUE(store->start());
        // The port is read after start has succeeded, and the 1 lets setenv replace a value
        // already set.
        setenv("TULO_MOBILE_HOST", ("http://127.0.0.1:" + std::to_string(store->httpPort())).c_str(), 1);
    }
    void TearDown() override
    {
        // The variable belongs to the whole process, so a later test would otherwise inherit a
        // host whose store is gone.
        unsetenv("TULO_MOBILE_HOST");
        store.reset();
    }

    Ref<TLFAddressView> chooser(long long kind, const Json& codes)
    {
        auto view = std::make_shared<TLFAddressView>();
        view->initWithFrame(CGRect { 0, 0, 320, 300 });
        view->setAddressRequestType(kind);
        // The callback holds the test object by plain pointer, and it is set before
        // drawAddressView so that no choice is missed.
        view->setAddress4Data([this](const Json& levels) { results.push_back(levels); });
        view->drawAddressView(codes);
        EXPECT_TRUE(TestSupport::runUntil([&] { return !view->runningRequest(); }));
        NSRunLoop::mainRunLoop().runOnce();
        return view;
    }

    void pick(const Ref<TLFAddressView>& view, size_t level, long row)
    {
        // at throws for a level without a table, so a wrong level fails the test instead of
        // reading past the end.
        view->tables().at(level)->handleTapOnRow(NSIndexPath::indexPathForRow(row, 0));
        EXPECT_TRUE(TestSupport::runUntil([&] { return !view->runningRequest(); }));
        NSRunLoop::mainRunLoop().runOnce();
    }

    static std::vector<std::string> titles(const TLFAddressView& view)
    {
        std::vector<std::string> result;
        for (auto& level : view.levels())
            result.push_back(level.title);
        return result;
    }

    std::unique_ptr<DemoStore> store;
    std::vector<Json> results;
};

using Titles = std::vector<std::string>;

TEST_F(DemoAreaTest, APositionGivesTheDemoDistrictAndNoneTheDefaultArea)
{
    auto manager = std::make_shared<TLLocationManager>();
    auto located
        = manager->getAddressWithGps(Json { { "gpsLongitude", "116.404000" }, { "gpsLatitude", "39.915000" } }, true);
    EXPECT_EQ(located->levelName(3), "朝阳区");
    // A null Json means no position at all.
    auto fallback = manager->getAddressWithGps(Json(), true);
    EXPECT_EQ(fallback->levelName(1), "上海");
    EXPECT_EQ(TLLocationManager::getPrefreceAddressModel()->levelCode(3), "310104");
}

TEST_F(DemoAreaTest, DivisionListsComeFromTheTree)
{
    auto manager = std::make_shared<TLAddress4LevelDataManager>();
    // A missing list becomes a null Json of size 0, which fails the comparison instead of
    // throwing.
    EXPECT_EQ(manager->getAddressListWithLevel("1", "").value_or(Json()).size(), 2u);
    auto towns = manager->getAddressListWithLevel("4", "110105");
    ASSERT_TRUE(towns);
    EXPECT_EQ(towns->size(), 3u);
    // A district without towns gives an empty array, which is different from an empty optional.
    EXPECT_EQ(manager->getAddressListWithLevel("4", "110108"), Json::array());
}

TEST_F(DemoAreaTest, BothCascadeTreesWalkDownToATown)
{
    for (long long kind : { 1, 2 }) {
        SCOPED_TRACE(kind);
        // Without this the second kind would find the first kind's choice still in results.
        results.clear();
        auto view = chooser(kind, Json::array({ "11", "1101" }));
        EXPECT_EQ(titles(*view), (Titles { "北京", "北京市", "请选择" }));
        pick(view, 2, 0);
        EXPECT_EQ(titles(*view), (Titles { "北京", "北京市", "朝阳区", "请选择" }));
        pick(view, 3, 2);
        ASSERT_EQ(results.size(), 1u);
        // Row 2 of the town table is the no-choice entry; its code is # followed by the code of
        // the district picked before, 110105.
        EXPECT_EQ(results[0][3], (Json { { "name", "暂不选择" }, { "code", "#110105" } }));
    }
    auto view = chooser(1, Json::array({ "31", "3101", "310115" }));
    EXPECT_EQ(titles(*view), (Titles { "上海", "上海市", "浦东新区" }));
    // Picking a city again drops the district below it, so 浦东新区 gives way to the placeholder.
    pick(view, 1, 0);
    EXPECT_EQ(titles(*view), (Titles { "上海", "上海市", "请选择" }));
}

}
