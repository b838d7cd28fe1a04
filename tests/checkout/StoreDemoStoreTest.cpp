// The store requests against the demo store, as `make run` meets them.

#include "src/checkout/stores/TLFQueryPickingupAddRequest.h"
#include "src/checkout/stores/TLFSaveTuloStoreAddress.h"
#include "src/checkout/stores/TLFSaveTuloStoreAddressRequest.h"
#include "src/checkout/stores/TLFTuloStoreAddressList.h"
#include "src/checkout/stores/TLFTuloStoreAddressListRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "tests/demo/DemoStoreRun.h"

#include <nlohmann/json.hpp>

namespace {

// Sends the store finder's and the checkout's store requests to the demo store and checks the
// answers. Both sending helpers turn callbacks into a plain result: they run the loop until an
// answer comes, then return the reply, or nothing on failure. sendWith takes a ready-made request
// class, while ask builds a plain request from a path. names and selected boil a reply down to a
// list of strings that can be compared in one go.
class StoreDemoStoreTest : public DemoStoreRunTest {
protected:
    // Sends with the caller's parameters and no URL, as the checkout screens do.
    static std::optional<Json> sendWith(SBRequest& request, const Json& params)
    {
        // Empty means no answer yet, which is why the wait asks for has_value and not for true.
        std::optional<bool> succeeded;
        request.reqWithViewParamsUrl(
            nullptr, params, std::string(), [&](TLBaseDataRequest&) { succeeded = true; },
            [&](TLBaseDataRequest&) { succeeded = false; });
        EXPECT_TRUE(TestSupport::runUntil([&] { return succeeded.has_value(); }));
        // A failed request and a wait that ran out both return nothing, but only the second is
        // also recorded as a test failure.
        if (!succeeded.value_or(false))
            return std::nullopt;
        return request.idHandleredResult;
    }

    // A store-finder call as the screens make it: a plain request to the path with the parameters.
    static std::optional<Json> ask(const std::string& path, const Json& params)
    {
        auto request = std::make_shared<SBRequest>();
        request->setReqUrl(TLComUtilReqURL::getDefaultUrl() + "/mobile" + path);
        request->setReqParams(params);
        std::optional<bool> succeeded;
        // The second and third callbacks are both treated as failure, so the wait ends whichever
        // of the three is called.
        request->reqSuccess([&](TLBaseDataRequest&, long long) { succeeded = true; },
            [&](TLBaseDataRequest&, long long) { succeeded = false; }, [&](TLBaseDataRequest&) { succeeded = false; });
        EXPECT_TRUE(TestSupport::runUntil([&] { return succeeded.has_value(); }));
        if (!succeeded.value_or(false))
            return std::nullopt;
        return request->idHandleredResult;
    }

    static std::vector<std::string> names(const Json& list, const char* key)
    {
        std::vector<std::string> result;
        for (auto& entry : list)
            result.push_back(entry.value(key, ""));
        return result;
    }

    static std::vector<std::string> selected(const Json& reply)
    {
        std::vector<std::string> ids;
        // A reply without the list counts as having no selected store.
        for (auto& store : reply.value("tuloStoreInfoList", Json::array())) {
            if (store.value("isSelected", "") == "Y")
                ids.push_back(store.value("storeId", ""));
        }
        return ids;
    }
};

TEST_F(StoreDemoStoreTest, TheStoreFinderFindsCitiesAndTheirStores)
{
    using Names = std::vector<std::string>;
    // An empty parent code asks for the top of the tree, where the hot cities are listed.
    auto first = ask("/store/division.jsp", { { "parentDivisionCode", "" } });
    ASSERT_TRUE(first);
    EXPECT_EQ(names((*first)["hotDivisionList"], "divisionName"), (Names { "北京市", "上海市" }));
    // at gives a reference into a temporary reply, which lives until the end of the statement;
    // names has copied the strings by then.
    EXPECT_EQ(names(ask("/store/division.jsp", { { "parentDivisionCode", "44" } })->at("divisionList"), "divisionName"),
        (Names { "广州市", "深圳市" }));
    // A city is found by the Latin initials of its name here, and by one character out of the name
    // in the next check.
    EXPECT_EQ(names(ask("/store/divisionSearch.jsp", { { "keyword", "SZ" } })->at("divisionList"), "divisionCode"),
        (Names { "4403" }));
    EXPECT_EQ(names(ask("/store/divisionSearch.jsp", { { "keyword", "海" } })->at("divisionList"), "divisionCode"),
        (Names { "3101" }));

    auto city = ask("/store/divisionStore.jsp", { { "parentDivisionCode", "1101" }, { "coordinateName", "google" } });
    ASSERT_TRUE(city);
    auto& districts = (*city)["divisionList"];
    ASSERT_EQ(districts.size(), 2u);
    // Only the sum is checked: four stores over two districts, however they are split.
    EXPECT_EQ(districts[0]["storeList"].size() + districts[1]["storeList"].size(), 4u);
    // The same city as above, but without coordinateName the request is refused.
    EXPECT_FALSE(ask("/store/divisionStore.jsp", { { "parentDivisionCode", "1101" } })) << "only google coordinates";

    // This position is that of 途洛中关村店 itself, so the store comes first with a distance of 0.0km.
    auto near = ask("/store/nearbyStore.jsp",
        { { "gpsLongitude", 116.3164 }, { "gpsLatitude", 39.9834 }, { "coordinateName", "google" } });
    ASSERT_TRUE(near);
    EXPECT_EQ((*near)["storeList"][0]["storeName"], "途洛中关村店");
    EXPECT_EQ((*near)["storeList"][0]["storeDistance"], "0.0km");
    // The coordinates are strings here where the call above sends numbers, and that is enough for
    // a refusal.
    EXPECT_FALSE(ask("/store/nearbyStore.jsp",
        { { "gpsLongitude", "116.3" }, { "gpsLatitude", "39.9" }, { "coordinateName", "google" } }))
        << "the position is numeric";
}

TEST_F(StoreDemoStoreTest, TheCheckoutsPayStoreIsSavedAndListedAsSelected)
{
    ASSERT_TRUE(logIn());

    // The temporary request lives until the statement ends, and sendWith does its waiting within
    // that time.
    auto pickup = sendWith(*std::make_shared<TLFQueryPickingupAddRequest>(), Json::object());
    ASSERT_TRUE(pickup);
    EXPECT_EQ((*pickup)["pickupAddress"].size(), 2u);

    Json area { { "provinceId", "11" }, { "cityId", "1101" }, { "districtId", "110105" } };
    auto byArea = sendWith(*std::make_shared<TLFTuloStoreAddressList>(), area);
    ASSERT_TRUE(byArea);
    // S1001 is the selection before this test has saved one.
    EXPECT_EQ(selected(*byArea), (std::vector<std::string> { "S1001" }));

    EXPECT_TRUE(sendWith(*std::make_shared<TLFSaveTuloStoreAddress>(), { { "storeId", "S1003" } }));
    auto byPosition = sendWith(
        *std::make_shared<TLFTuloStoreAddressListRequest>(), { { "gpsLongitude", 116.4 }, { "gpsLatitude", 39.9 } });
    ASSERT_TRUE(byPosition);
    // Saved through one request class and seen through a listing by position, so the choice is
    // kept by the store and not by the request.
    EXPECT_EQ(selected(*byPosition), (std::vector<std::string> { "S1003" }));

    EXPECT_TRUE(sendWith(*std::make_shared<TLFSaveTuloStoreAddressRequest>(), { { "storeId", "S1002" } }));
    EXPECT_FALSE(sendWith(*std::make_shared<TLFSaveTuloStoreAddressRequest>(), { { "storeId", "S9" } }))
        << "an unknown store is refused";
    // Still S1002, the last accepted save: the refused S9 has not changed the selection.
    EXPECT_EQ(selected(*sendWith(*std::make_shared<TLFTuloStoreAddressList>(), area)),
        (std::vector<std::string> { "S1002" }));
}

}
