// The seat map and the seat lock, the order submission's record and parameters, the product lines read from
// replies with their exchange codes, and the cancel and SMS requests.

#include "src/account/TLFUserInfo.h"
#include "src/cinema/api/TLCancelOrderRequest.h"
#include "src/cinema/api/TLPaiQiListmodel.h"
#include "src/cinema/api/TLZuoWeiListModel.h"
#include "src/cinema/api/TLZuoWeiListRequest.h"
#include "src/cinema/orders/TLSubmitOrderParam.h"
#include "src/foundation/TLBCommonCrypto.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// The payload is dumped to text before it is wrapped, because a reply carries its `data` as a
// string of JSON inside the outer object. The model therefore has to decode twice, as it would
// with a real reply.
Ref<TLZuoWeiListModel> seatMap(const Json& payload)
{
    auto model = std::make_shared<TLZuoWeiListModel>();
    model->initWithJSON({ { "isSuccess", "Y" }, { "data", payload.dump() } });
    return model;
}

// Sets nothing but the identifier, which is all that joining seats needs; the other fields keep
// their defaults.
Ref<TLZuoWeiListItem> seat(const char* id)
{
    auto item = std::make_shared<TLZuoWeiListItem>();
    item->seatID = id;
    return item;
}

// Gives the hex form of a code under the login key, which is passed twice. The tests use it both
// to build input and to state expected output, so they check that the two sides agree and pin no
// fixed cipher text.
std::string loginCipher(const std::string& code)
{
    auto key = TLBCommonCrypto::keyOfLogin();
    return TLBCommonCrypto::desEncrypt(
        code, key, key, TLBCommonCrypto::KeySize::DES, TLBCommonCrypto::CipherEncoding::Hex)
        .value();
}

}

TEST(TLZuoWeiListModel, ReadsTheShowtimeTheGridAndTheSeatsWithTheirLabels)
{
    // Numbers and numeric text are mixed on purpose: the row count is 10 and the column count
    // "20", seatX is 3 and seatY "5". Both forms must end up as the same kind of number.
    auto model
        = seatMap({ { "foretellID", "S1" }, { "foretellPrice", "35.50" }, { "filmID", "F1" }, { "hallName", "1号厅" },
            { "foretellDimensional", Json::array({ "3D" }) }, { "seatRowCount", 10 }, { "seatColumnCount", "20" },
            { "seatList",
                { { { "seatID", "a" }, { "seatName", "3排5座" }, { "seatX", 3 }, { "seatY", "5" }, { "seatType", 2 },
                      { "seatStatus", 1 }, { "seatLock", 0 } },
                    { { "seatName", "VIP" } }, { { "seatID", 7 }, { "seatName", "1排2排3" } } } } });
    ASSERT_TRUE(model->paiqi);
    EXPECT_EQ(model->paiqi->foretellID, "S1");
    EXPECT_DOUBLE_EQ(model->paiqi->foretellPrice, 35.5);
    EXPECT_EQ(model->paiqi->filmID, "F1");
    EXPECT_EQ(model->paiqi->foretellDimensional, Json::array({ "3D" }));
    // The payload has no sale end and the reply no time, so the showtime can't count as on sale.
    EXPECT_FALSE(model->paiqi->isShow);
    EXPECT_EQ(model->hangNums, 10);
    EXPECT_EQ(model->lieNums, 20);
    ASSERT_EQ(model->itemArray.size(), 3u);
    auto& first = *model->itemArray[0];
    // The label is broken after "排", so "3排5座" takes two lines: "3排" and "5座".
    EXPECT_EQ(first.seatName, "3排\n5座");
    EXPECT_EQ(first.seatX, 3);
    EXPECT_EQ(first.seatY, 5);
    EXPECT_EQ(first.seatType, 2);
    EXPECT_TRUE(first.canPick());
    EXPECT_FALSE(first.iselect);
    // Missing fields: an id of " ", zeros (so not on sale), and a name without "排" on one line.
    EXPECT_EQ(model->itemArray[1]->seatID, " ");
    EXPECT_EQ(model->itemArray[1]->seatName, "VIP");
    EXPECT_FALSE(model->itemArray[1]->canPick());
    // A numeric id is turned into text, 7 into "7".
    EXPECT_EQ(model->itemArray[2]->seatID, "7");
    // With two "排" in the name, only the text up to the second one is kept: "1排2排3" gives "1排" and
    // "2", and the trailing 3 is dropped.
    EXPECT_EQ(model->itemArray[2]->seatName, "1排\n2");

    // Here `data` is valid JSON but a list, not an object. The showtime stays null, so a user of
    // the model must test `paiqi` before reading through it, and the grid size stays 0.
    auto empty = std::make_shared<TLZuoWeiListModel>();
    empty->initWithJSON({ { "isSuccess", "Y" }, { "data", "[1]" } });
    EXPECT_FALSE(empty->paiqi);
    EXPECT_TRUE(empty->itemArray.empty());
    EXPECT_EQ(empty->hangNums, 0);
}

TEST(TLZuoWeiListItem, OnlyASeatOnSaleAndFreeCanBePicked)
{
    struct Case {
        int status, lock;
        bool pickable;
    };
    // A seat can be picked only with status 1 and lock 0 together. The row with lock -1 shows that
    // the lock is compared with zero exactly, so a negative lock refuses the seat just as 1 does.
    for (auto [status, lock, pickable] : { Case { 1, 0, true }, Case { 1, 1, false }, Case { 2, 0, false },
             Case { 0, 0, false }, Case { 1, -1, false } }) {
        TLZuoWeiListItem item;
        item.seatStatus = status;
        item.seatLock = lock;
        EXPECT_EQ(item.canPick(), pickable) << status << "/" << lock;
    }
}

TEST(TLLockSeatRequest, SendsTheSeatsInPickingOrderAndTheMemberOrASpace)
{
    // The user info is one object shared by the whole process. It is reset first so that no member
    // is signed in, and again at the end so that "P9" doesn't reach the next test.
    TLFUserInfo::resetForTesting();
    // The ids are joined in the order given, neither sorted nor followed by a last comma.
    EXPECT_EQ(TLLockSeatRequest::joinedSeatIDs({ seat("c"), seat("a"), seat("b") }), "c,a,b");
    EXPECT_EQ(TLLockSeatRequest::joinedSeatIDs({ seat("a") }), "a");

    auto map = std::make_shared<TLZuoWeiListRequest>();
    map->pageIndex = 1;
    map->pageSize = 10;
    auto sent = map->getDicParam();
    EXPECT_EQ(sent["method"], "foretell_get");
    // A showtime that was never set is sent as an empty string, unlike the missing member below,
    // which is sent as one space.
    EXPECT_EQ(sent["foretellID"], "");
    EXPECT_EQ(sent["pageSize"], 10);

    auto lock = std::make_shared<TLLockSeatRequest>();
    lock->foretellID = "S1";
    lock->seatID = "c,a";
    sent = lock->getDicParam();
    EXPECT_EQ(sent["method"], "foretell_lock");
    EXPECT_EQ(sent["seatID"], "c,a");
    EXPECT_EQ(sent["userID"], " ");
    TLFUserInfo::shared()->profileID = "P9";
    // The same request object now answers with the member, so the id is read each time the
    // parameters are built and not when the request is created.
    EXPECT_EQ(lock->getDicParam()["userID"], "P9");
    TLFUserInfo::resetForTesting();

    auto unlock = std::make_shared<TLUnLockSeatRequest>();
    sent = unlock->getDicParam();
    EXPECT_EQ(sent["method"], "foretell_unlock");
    EXPECT_EQ(sent["siteOrderNo"], "");
}

TEST(TLLockSeatRequest, OnlyAReplyThatLockedEverySeatGivesALockNumber)
{
    // Builds a reply whose outer success flag and inner lock result can be varied apart from each
    // other.
    auto reply = [](const char* success, const Json& payload) {
        return Json { { "isSuccess", success }, { "data", payload.dump() } };
    };
    EXPECT_EQ(TLLockSeatRequest::lockOrderNumber(reply("Y", { { "lockResult", "1" }, { "siteOrderNo", "L7" } })), "L7");
    // The lock number is present in this reply and the next, yet it is withheld: both "isSuccess"
    // "Y" and "lockResult" "1" are needed. A null reply gives no number either.
    EXPECT_FALSE(TLLockSeatRequest::lockOrderNumber(reply("Y", { { "lockResult", "0" }, { "siteOrderNo", "L7" } })));
    EXPECT_FALSE(TLLockSeatRequest::lockOrderNumber(reply("N", { { "lockResult", "1" }, { "siteOrderNo", "L7" } })));
    EXPECT_FALSE(TLLockSeatRequest::lockOrderNumber(Json()));
}

TEST(TLSubmitOrderParam, OrderSaveParametersForTicketsAndVouchers)
{
    TLFUserInfo::resetForTesting();
    TLSubmitOrderParam ticket;
    ticket.orderType = 2;
    // The product comes from a price check line, and the seats are added by hand because that line
    // has none. The second product is left at its defaults to show which keys an unset line still
    // sends.
    auto first = TLProductitem::fromLine(
        { { "productID", "S1" }, { "productPrice", "35.50" }, { "productQuantity", 2 }, { "productTotal", "71.00" } },
        TLProductitem::Reader::PriceCheck);
    first->setIdList = "a,b";
    auto second = std::make_shared<TLProductitem>();
    ticket.productList = { first, second };
    ticket.mobile = "13900000000";
    ticket.productTotal = "71.00";
    ticket.total = "66.00";
    ticket.lockSeatOrderID = "L7";
    auto sent = ticket.orderSaveParameters({ { "C1", 5 }, { "C2", 0.1 } });
    // The exact count makes the test fail when a parameter is added or dropped, even one that
    // isn't compared below.
    EXPECT_EQ(sent.size(), 14u);
    // With nobody signed in, the order sends an empty user id, where the seat lock and the cancel
    // request send a space.
    EXPECT_EQ(sent["userID"], "");
    EXPECT_EQ(sent["userName"], "");
    EXPECT_EQ(sent["orderType"], 2);
    // The coupons travel as JSON text inside the parameters, so spelling counts: the keys come out
    // in alphabetical order, and a whole amount is written 5, not 5.0.
    EXPECT_EQ(sent["couponList"], R"([{"couponAmount":5,"couponID":"C1"},{"couponAmount":0.1,"couponID":"C2"}])");
    // The product lines are text as well and must be parsed before they can be compared.
    auto lines = Json::parse(sent["productList"].get<std::string>());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["seatID"], "a,b");
    EXPECT_EQ(lines[0]["productTotal"], "71.00");
    EXPECT_EQ(lines[0]["productQuantity"], 2);
    EXPECT_EQ(lines[0]["productExtend"], " ");
    // Seats and price are left out of a line that has none, while the product id is sent even when
    // empty.
    EXPECT_FALSE(lines[1].contains("seatID"));
    EXPECT_FALSE(lines[1].contains("productPrice"));
    EXPECT_EQ(lines[1]["productID"], "");
    EXPECT_EQ(sent["productTotal"], "71.00");
    EXPECT_EQ(sent["discountTotal"], "");
    // An unset password is sent as an empty string, not as the cipher of one.
    EXPECT_EQ(sent["payPassword"], "");
    EXPECT_EQ(sent["siteOrderNo"], "L7");

    TLFUserInfo::shared()->profileID = "P9";
    TLFUserInfo::shared()->loginName = "demo";
    TLSubmitOrderParam voucher;
    voucher.orderType = 3;
    voucher.isUseBanlance = 1;
    voucher.payPassword = "123456";
    sent = voucher.orderSaveParameters({});
    EXPECT_EQ(sent["userID"], "P9");
    EXPECT_EQ(sent["userName"], "demo");
    EXPECT_EQ(sent["siteOrderNo"], "");
    EXPECT_EQ(sent["couponList"], "[]");
    EXPECT_EQ(sent["isUseBanlance"], 1);
    // A password that is set goes out as its cipher under the login key.
    EXPECT_EQ(sent["payPassword"], loginCipher("123456"));
    TLFUserInfo::resetForTesting();
}

TEST(TLProductitem, CodesAreKeptDecryptedAndABadCodeIsAbsent)
{
    // One line is read by three readers. Its third code, "ZZ", isn't hex, so it can't be decoded
    // and must come out empty without spoiling the other two.
    Json line { { "productID", "S1" }, { "ticketCode", loginCipher("123456789") },
        { "ticketOrderID", loginCipher("T-1") }, { "thirdTicketCode", "ZZ" }, { "filmID", "F1" } };
    auto detail = TLProductitem::fromLine(line, TLProductitem::Reader::OrderDetail);
    EXPECT_EQ(detail->ticketCode, "123456789");
    EXPECT_EQ(detail->ticketOrderID, "T-1");
    EXPECT_EQ(detail->thirdTicketCode, "");
    EXPECT_EQ(detail->filmID, "F1");

    // The reader decides which fields are filled: the order list takes the ticket code but neither
    // the ticket order id nor the film, and the price check leaves even the ticket code empty.
    auto listed = TLProductitem::fromLine(line, TLProductitem::Reader::OrderList);
    EXPECT_EQ(listed->ticketCode, "123456789");
    EXPECT_EQ(listed->ticketOrderID, "");
    EXPECT_EQ(listed->filmID, "");
    auto priced = TLProductitem::fromLine(line, TLProductitem::Reader::PriceCheck);
    EXPECT_EQ(priced->ticketCode, "");

    // A cipher under another key, or cut short, never shows half-decoded.
    auto other = TLBCommonCrypto::desEncrypt(
        "123456789", "otherkey", "otherkey", TLBCommonCrypto::KeySize::DES, TLBCommonCrypto::CipherEncoding::Hex)
                     .value();
    EXPECT_EQ(TLProductitem::decryptedCode(other), "");
    // Nine characters take two 8-byte DES blocks, or 32 hex digits. Sixteen digits keep just the
    // first block, which holds "12345678"; the answer must be empty and not that part.
    EXPECT_EQ(TLProductitem::decryptedCode(loginCipher("123456789").substr(0, 16)), "");
}

TEST(TLCancelOrderRequest, SendsTheMemberOrASpaceAndTheSMSRequestSendsThePhone)
{
    TLFUserInfo::resetForTesting();
    auto cancel = std::make_shared<TLCancelOrderRequest>();
    cancel->orderID = "O1";
    // The field set on the request isn't what is sent. The member comes from the shared user info,
    // which was just reset, hence the space.
    cancel->userID = "ignored";
    auto sent = cancel->getDicParam();
    EXPECT_EQ(sent["method"], "order_cancel");
    EXPECT_EQ(sent["orderID"], "O1");
    EXPECT_EQ(sent["userID"], " ");

    auto sms = std::make_shared<TLSendOrderSMSDeliveryNotifyRequest>();
    sms->phone = "13900000000";
    sms->orderID = "O1";
    sms->siteOrderNo = "N1";
    sent = sms->getDicParam();
    EXPECT_EQ(sent["method"], "order_SMSDeliveryNotify");
    // The phone is sent under the key "mobile", not under the name of its field.
    EXPECT_EQ(sent["mobile"], "13900000000");
    EXPECT_EQ(sent["siteOrderNo"], "N1");
}
