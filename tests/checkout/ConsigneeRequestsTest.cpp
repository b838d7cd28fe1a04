/*
 * Checks the consignee address requests against the loopback back end: how address records are
 * read from JSON, and what the list, delete, make-default and checkout requests send and keep. A
 * test registers canned replies first, then sends a request and turns the loop until its success
 * or failure block has run. What arrived is read afterwards from the recorded requests, so the
 * order in which a test sends decides the indexes it checks.
 */
#include "tests/checkout/AreaBackEnd.h"

#include "src/checkout/area/TLFAddressViewShouHuoDiZhiModel.h"
#include "src/checkout/consignee/TLFMTShouHuoDiZhiRequest.h"
#include "src/checkout/consignee/TLMMTShouHuoDiZhiListModel.h"

#include "platform/testing/ReplyRoundTrip.h"

#include <atomic>

namespace {

using ConsigneeRequestsTest = AreaBackEndTest;

// Holds 19 keys, among them a lower-case id but no ID, and isDefault is the text "true", not a
// boolean. Tests that need other values change a copy.
const Json sampleRecord = Json::parse(R"({"address":"建国路 1 号","cityId":"1101","cityName":"北京市",
    "consignee":"张三","districtId":"110105","districtName":"朝阳区","email":"z@example.com","id":"88",
    "mobile":"138****0000","phone":"010-1234","name":"张三","provinceId":"11","provinceName":"北京",
    "townId":"110105001","townName":"建外街道","zipCode":"100000","isDefault":"true",
    "createTime":"2026-01-01 10:00:00","modifyTime":"2026-02-01 10:00:00"})");

// The optional starts empty, so the wait can tell "no answer yet" from a failure. If the wait runs
// out, the expectation fails and the result is false.
bool send(SBRequest& request)
{
    std::optional<bool> succeeded;
    request.reqWithView(
        nullptr, [&](TLBaseDataRequest&) { succeeded = true; }, [&](TLBaseDataRequest&) { succeeded = false; });
    EXPECT_TRUE(TestSupport::runUntil([&] { return succeeded.has_value(); }));
    return succeeded.value_or(false);
}

TEST_F(ConsigneeRequestsTest, RecordsMapEveryKeyWithIdAsID)
{
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMMTShouHuoDiZhiListModel", sampleRecord));
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLFAddressViewShouHuoDiZhiListModel", sampleRecord));
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMMTShouHuoDiZhiModel", Json { { "addressList", { sampleRecord } } }));
    EXPECT_EQ(std::make_shared<TLMMTShouHuoDiZhiModel>()->addressList.size(), 1u) << "the prototype record";
}

TEST_F(ConsigneeRequestsTest, TheAddressDictionaryHasTwentyKeysWithTheIdTwice)
{
    auto record = std::make_shared<TLMMTShouHuoDiZhiListModel>();
    // Without the two town keys 17 are left. The dictionary still has to name both, as empty
    // strings, and adds ID beside id: 17 + 2 + 1 = 20.
    auto withoutTown = sampleRecord;
    withoutTown.erase("townId");
    withoutTown.erase("townName");
    record->toSelf(withoutTown);
    auto dictionary = TLMMTShouHuoDiZhiListModel::addressDictionary(*record);
    auto expected = sampleRecord;
    expected["ID"] = "88";
    expected["townId"] = "";
    expected["townName"] = "";
    EXPECT_EQ(dictionary, expected);
    EXPECT_EQ(dictionary.size(), 20u);
}

TEST_F(ConsigneeRequestsTest, ListRequestsKeepOnlyTheLastRepliesRecords)
{
    std::atomic<int> replyNumber { 0 }; // Counted on a server thread.
    backEnd.route("POST", "/mobile/profile/addressList.jsp", [&](const RecordedRequest&) {
        ++replyNumber;
        auto second = sampleRecord;
        second["id"] = "89";
        // The first reply lists ids 88 and 89, the second only 89. From the third on the value is
        // null, which leaves the addressList key out of the reply.
        Json list = replyNumber == 1 ? Json::array({ sampleRecord, second })
            : replyNumber == 2       ? Json::array({ second })
                                     : Json();
        Json reply { { "isSuccess", "Y" } };
        if (!list.is_null())
            reply["addressList"] = list;
        return FakeReply { .body = reply.dump() };
    });
    auto account = std::make_shared<TLFMTShouHuoDiZhiRequest>();
    ASSERT_TRUE(send(*account));
    ASSERT_EQ(account->maryDiZhi.size(), 2u);
    EXPECT_EQ(account->maryDiZhi[0]->ID, "88");
    // The same request object is sent again: one record instead of three shows that a reply
    // replaces the list rather than adding to it.
    ASSERT_TRUE(send(*account));
    ASSERT_EQ(account->maryDiZhi.size(), 1u);
    EXPECT_EQ(account->maryDiZhi[0]->ID, "89");

    auto panel = std::make_shared<TLFProfileAddressListRq>();
    ASSERT_TRUE(send(*panel));
    EXPECT_TRUE(panel->maryDiZhi.empty()) << "a reply without a list";
    EXPECT_EQ(bodies()[0], Json()) << "no parameters";
}

TEST_F(ConsigneeRequestsTest, DeleteAndDefaultSendTheIdAndDefaultGoesAsAGet)
{
    reply("/profile/removeAddress.jsp", R"({"isSuccess":"Y"})");
    backEnd.route("GET", "/mobile/profile/saveDefaultAddress.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    reply("/order/checkout/addressList.jsp", R"({"isSuccess":"Y","currentAddress":{},"addressList":[]})");

    auto remove = std::make_shared<TLFMTDelShouHuoDiZhiRequest>();
    // strId has not been set yet, and the request still goes out, with an empty id.
    ASSERT_TRUE(send(*remove));
    remove->strId = "88";
    ASSERT_TRUE(send(*remove));
    auto makeDefault = std::make_shared<TLFMTSaveShouHuoDiZhiRequest>();
    makeDefault->strId = "89";
    // Type 2 makes this request a GET, as the recorded method confirms below.
    makeDefault->setHttpReqType(2);
    std::optional<bool> madeDefault;
    makeDefault->reqSuccess([&](TLBaseDataRequest&, long long) { madeDefault = true; },
        [&](TLBaseDataRequest&, long long) { madeDefault = false; }, {});
    ASSERT_TRUE(TestSupport::runUntil([&] { return madeDefault.has_value(); }));
    EXPECT_TRUE(*madeDefault);

    auto checkout = std::make_shared<TLFAddressListRequest>();
    std::optional<bool> succeeded;
    checkout->reqWithViewParamsUrl(
        nullptr, Json { { "businessType", "3" } }, "", [&](TLBaseDataRequest&) { succeeded = true; },
        [&](TLBaseDataRequest&) { succeeded = false; });
    ASSERT_TRUE(TestSupport::runUntil([&] { return succeeded.has_value(); }));
    EXPECT_TRUE(*succeeded);

    auto received = backEnd.requests();
    // Two removals, the default and the checkout list make four, so index 2 is the default
    // request.
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(received[2].method, "GET");
    EXPECT_EQ(received[2].path, "/mobile/profile/saveDefaultAddress.jsp");
    EXPECT_EQ(bodies(),
        (std::vector<Json> {
            { { "id", "" } }, { { "id", "88" } }, { { "nikename", "89" } }, { { "businessType", "3" } } }));
}

}
