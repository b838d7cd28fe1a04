// The cinema order list and detail: which query keys are sent, the pages, the pay countdown, the two balance keys,
// the state texts and the order header.

#include "src/account/TLFUserInfo.h"
#include "src/cinema/orders/TLOrderListModel.h"
#include "src/cinema/orders/TLOrderListRequest.h"
#include "src/cinema/orders/TLOrderMessageView.h"
#include "src/cinema/orders/TLSubmitOrderParam.h"
#include "src/foundation/TLBCommonCrypto.h"

#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <set>

namespace {

// The payload travels as a JSON string inside the envelope, not as a nested object, so the models
// have to parse twice.
Json reply(const Json& payload) { return { { "isSuccess", "Y" }, { "data", payload.dump() } }; }

std::set<std::string> keysOf(const Json& parameters)
{
    std::set<std::string> keys;
    for (auto it = parameters.begin(); it != parameters.end(); ++it)
        keys.insert(it.key());
    return keys;
}

// Runs a payload through the detail model and hands back its item, which is null when the payload
// is not an object. Callers that use the result directly must therefore pass an object.
Ref<TLOrderDetailItem> detailOf(const Json& payload)
{
    auto model = std::make_shared<TLOrderDetailModel>();
    model->initWithJSON(reply(payload));
    return model->detailItem;
}

}

TEST(TLOrderListRequest, SendsTheKeysOfTheFirstRuleThatApplies)
{
    // The user info is shared by the whole process; a profile left by another test would change
    // the userID expected below.
    TLFUserInfo::resetForTesting();
    struct Case {
        const char* name;
        std::int32_t orderType;
        std::int32_t orderStatus;
        bool withDays;
        std::set<std::string> keys;
    };
    // The three keys that go out with each list query, whatever the filters are.
    const std::set<std::string> page { "pageIndex", "pageSize", "userID" };
    auto with = [&](std::set<std::string> more) {
        more.insert(page.begin(), page.end());
        return more;
    };
    // Zero stands for an unset filter. Type 2 with state 1 sends the state and leaves the type
    // out, while type 3 alone is sent. State 5 without days adds nothing. A day range comes with
    // type and state even when both are 0.
    const Case cases[] = {
        { "empty query", 0, 0, false, page },
        { "unpaid seat orders drop the type", 2, 1, false, with({ "orderStatus" }) },
        { "a type alone", 3, 0, false, with({ "orderType" }) },
        { "a state other than 1 needs the days", 0, 5, false, page },
        { "a day range sends everything", 0, 0, true,
            with({ "orderType", "orderStatus", "createDateStart", "createDateEnd", "isExpiration" }) },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto request = std::make_shared<TLOrderListRequest>();
        request->param->pageIndex = 2;
        request->param->pageSize = 10;
        request->param->orderType = row.orderType;
        request->param->orderStatus = row.orderStatus;
        // Both ends get the same day, so the range covers one day.
        if (row.withDays)
            request->param->createDateStart = request->param->createDateEnd = "2026-12-18";
        auto sent = request->businessParameters();
        EXPECT_EQ(keysOf(sent), row.keys);
        // With nobody logged in the userID is a single space, not an empty string or a missing
        // key.
        EXPECT_EQ(sent["userID"], " ");
        EXPECT_EQ(sent["pageIndex"], 2);
        if (row.withDays) {
            // The types differ on purpose: isExpiration goes out as the string "0" and orderType
            // as the number 0, and the JSON comparison tells them apart.
            EXPECT_EQ(sent["isExpiration"], "0");
            EXPECT_EQ(sent["orderType"], 0);
        }
    }
    auto request = std::make_shared<TLOrderListRequest>();
    EXPECT_EQ(request->getDicParam()["method"], "order_getList");

    auto detail = std::make_shared<TLOrderDetailRequest>();
    detail->orderID = "O1";
    // This value must not show up in the request, which takes the profile of the logged-in user,
    // P1, when the parameters are built.
    detail->userID = "not sent";
    TLFUserInfo::shared()->profileID = "P1";
    auto sent = detail->getDicParam();
    EXPECT_EQ(sent["method"], "order_get");
    EXPECT_EQ(sent["orderID"], "O1");
    EXPECT_EQ(sent["userID"], "P1");
    // The checks above are EXPECTs, which do not leave the test, so P1 is cleared for later tests
    // even after a failure.
    TLFUserInfo::resetForTesting();
}

TEST(TLOrderListRequest, TodaysTicketsAskIssuedSeatOrdersOfTodayInOnePage)
{
    // A ready-made query replaces the request's whole param object, and its type 2, state 5 and
    // day range pass through the same rules as a query filled by hand.
    auto query = TLOrderListParam::todaysIssuedTickets();
    auto request = std::make_shared<TLOrderListRequest>();
    request->param = query;
    auto sent = request->businessParameters();
    EXPECT_EQ(sent["pageSize"], 1000);
    EXPECT_EQ(sent["orderType"], 2);
    EXPECT_EQ(sent["orderStatus"], 5);
    EXPECT_EQ(sent["createDateStart"], TLOrderListParam::today());
    EXPECT_EQ(sent["createDateEnd"], TLOrderListParam::today());
}

TEST(TLOrderListModel, ReadsOrdersWithTheirLinesAndTellsWhetherMorePagesFollow)
{
    // The ticket code has to be encrypted with the login key in hex form, because the model
    // decrypts it while reading the line; the expected result is the plain 8866 again.
    auto key = TLBCommonCrypto::keyOfLogin();
    auto code = TLBCommonCrypto::desEncrypt(
        "8866", key, key, TLBCommonCrypto::KeySize::DES, TLBCommonCrypto::CipherEncoding::Hex)
                    .value();
    auto model = std::make_shared<TLOrderListModel>();
    // The first order uses strings where the model holds other types: "True" becomes a bool and
    // "2" a number. The second has a state without a text and a productList that is no list, which
    // must give no lines without losing the order.
    model->initWithJSON(reply({ { "list",
                                    { { { "orderID", "O1" }, { "orderStatus", 5 }, { "balanceTotal", "3.00" },
                                          { "canCancelOrder", "True" }, { "partnerName", "影城" },
                                          { "productList",
                                              { { { "productName", "长安夜行" }, { "ticketCode", code },
                                                  { "seatName", "3排5座" }, { "productQuantity", "2" } } } } },
                                        { { "orderID", "O2" }, { "orderStatus", 10 }, { "productList", "none" } } } },
        { "page", { { "pageIndex", 3 }, { "pageSize", 10 }, { "recordCount", 22 } } } }));
    ASSERT_EQ(model->itemArray.size(), 2u);
    auto& first = *model->itemArray[0];
    EXPECT_EQ(first.payStateStr, "出票成功");
    EXPECT_EQ(first.balanceTotal, "3.00");
    EXPECT_TRUE(first.canCancelOrder);
    // A key missing from the reply leaves the field at a single space.
    EXPECT_EQ(first.mobile, " ");
    ASSERT_EQ(first.productList.size(), 1u);
    EXPECT_EQ(first.productList[0]->ticketCode, "8866");
    EXPECT_EQ(first.productList[0]->productQuantity, 2);
    auto& second = *model->itemArray[1];
    EXPECT_EQ(second.orderStatus, 10);
    EXPECT_EQ(second.payStateStr, "");
    EXPECT_TRUE(second.productList.empty());
    // Two full pages of 10 and these 2 orders make 22, the record count, so nothing follows.
    EXPECT_FALSE(model->hasMore);

    struct Case {
        const char* name;
        Json page;
        size_t orders;
        bool hasMore;
    };
    // With 25 records at 10 a page, page 2 reaches record 20 and 5 remain, while page 3 reaches
    // the end. Without a page object the model cannot count and assumes that more follows.
    const Case pages[] = {
        { "a short last page", { { "pageIndex", 3 }, { "pageSize", 10 }, { "recordCount", 25 } }, 5, false },
        { "a full middle page", { { "pageIndex", 2 }, { "pageSize", 10 }, { "recordCount", 25 } }, 10, true },
        { "no page object", Json(), 2, true },
    };
    for (const auto& row : pages) {
        SCOPED_TRACE(row.name);
        Json list = Json::array();
        for (size_t index = 0; index < row.orders; ++index)
            list.push_back({ { "orderID", "O" + std::to_string(index) } });
        Json payload { { "list", list } };
        // A null page is left out of the payload altogether, so that row tests a missing key and
        // not a null value.
        if (!row.page.is_null())
            payload["page"] = row.page;
        auto paged = std::make_shared<TLOrderListModel>();
        paged->initWithJSON(reply(payload));
        EXPECT_EQ(paged->itemArray.size(), row.orders);
        EXPECT_EQ(paged->hasMore, row.hasMore);
    }

    // A payload that is an array gives an empty list and no further page, so the screen does not
    // go on asking.
    auto notADictionary = std::make_shared<TLOrderListModel>();
    notADictionary->initWithJSON(reply(Json::array({ 1 })));
    EXPECT_TRUE(notADictionary->itemArray.empty());
    EXPECT_FALSE(notADictionary->hasMore);
}

TEST(TLOrderListItem, OnlyAKnownStateChangesTheText)
{
    auto order = std::make_shared<TLOrderListItem>();
    order->setOrderStatus(1);
    EXPECT_EQ(order->payStateStr, "等待支付");
    // State 10 has no text. The number is stored all the same, but the text of state 1 stays; in
    // the list test the text was empty because that order had no earlier state.
    order->setOrderStatus(10);
    EXPECT_EQ(order->orderStatus, 10);
    EXPECT_EQ(order->payStateStr, "等待支付");
}

TEST(TLOrderDetailModel, CountsDownFromTheServerTimeAndReadsTheDetailBalanceKey)
{
    auto order = detailOf({ { "orderID", "O1" }, { "orderStatus", 1 }, { "serverDate", "2026-12-18 10:00:00" },
        { "cancelOrderDate", "2026-12-18 10:15:00" }, { "balanceTotal", "9.00" },
        { "productList", { { { "ticketCode", "not hex" }, { "filmName", "长安夜行" } } } } });
    ASSERT_TRUE(order);
    // The 15 minutes from the server's time to the cancel time are 900 seconds.
    EXPECT_EQ(order->daojishi, 900);
    // The detail reads its balance from a key spelled banlanceTotal, so the list's key is ignored
    // and the field keeps its single space. Correcting the spelling in the model would lose the
    // balance.
    EXPECT_EQ(order->balanceTotal, " ");
    ASSERT_EQ(order->productList.size(), 1u);
    // A code that cannot be decrypted becomes empty, and the rest of its line is still read.
    EXPECT_EQ(order->productList[0]->ticketCode, "");
    EXPECT_EQ(order->productList[0]->filmName, "长安夜行");
    EXPECT_EQ(detailOf({ { "banlanceTotal", "9.00" } })->balanceTotal, "9.00");

    // A deadline already past gives a negative count, which is not cut off at 0.
    EXPECT_EQ(
        detailOf({ { "serverDate", "2026-12-18 10:00:05" }, { "cancelOrderDate", "2026-12-18 10:00:00" } })->daojishi,
        -5);
    // A date that cannot be parsed gives 0 instead of a wrong count.
    EXPECT_EQ(detailOf({ { "serverDate", "2026-12-18 10:00:00" }, { "cancelOrderDate", "soon" } })->daojishi, 0);
    EXPECT_FALSE(detailOf(Json::array()));
    // Without the server's time the countdown runs from the device's clock.
    NSDateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
    // Formatting drops the fraction of a second, and a little time passes before the model reads
    // its clock, so the count may fall slightly short of 600; the checks allow 598.
    auto inTenMinutes = formatter.stringFromDate(NSDate::dateWithTimeIntervalSinceNow(600));
    auto countdown = detailOf({ { "cancelOrderDate", inTenMinutes } })->daojishi;
    EXPECT_GE(countdown, 598);
    EXPECT_LE(countdown, 600);

    NSDate start = NSDate::dateWithTimeIntervalSince1970(1000);
    // Fractions round up towards the larger number: 899.2 becomes 900, and below, -3.5 becomes -3.
    EXPECT_EQ(TLOrderDetailModel::compareCurrentTime(start, NSDate::dateWithTimeIntervalSince1970(1899.2)), 900);
    EXPECT_EQ(TLOrderDetailModel::compareCurrentTime(start, NSDate::dateWithTimeIntervalSince1970(996.5)), -3);
}

TEST(TLOrderMessageView, ShowsNumberStateAndTimeAndNoTextForAnUnknownState)
{
    auto header = std::make_shared<TLOrderMessageView>();
    header->initWithFrame(CGRectMake(0, 0, 320, 85));
    auto order = std::make_shared<TLOrderDetailItem>();
    order->siteOrderNo = "N1";
    // The number is written straight to the field, so the label's text has to be found from the
    // number itself.
    order->orderStatus = 9;
    order->createDate = "2026-12-18 10:00:00";
    header->setContent(*order);
    EXPECT_EQ(header->orderNOLabel->text(), "N1");
    EXPECT_EQ(header->orderStateLabel->text(), "已取消");
    EXPECT_EQ(header->orderDateLabel->text(), "2026-12-18 10:00:00");
    // The same header is filled again, so the old text must be cleared. This differs from the list
    // item, which keeps its earlier text on an unknown state.
    order->orderStatus = 10;
    header->setContent(*order);
    EXPECT_EQ(header->orderStateLabel->text(), "");
}
