// The demo store's cinema API answers the module's signed calls and refuses a forged signature; its cinemas,
// showtimes and vouchers; its seat maps and locks and the member's orders.

#include "src/account/TLFUserInfo.h"
#include "src/cinema/api/TLCancelOrderRequest.h"
#include "src/cinema/api/TLPaiQiListmodel.h"
#include "src/cinema/api/TLPaiqiListRequest.h"
#include "src/cinema/api/TLSiteConfigGetRequest.h"
#include "src/cinema/api/TLYingYuanListModel.h"
#include "src/cinema/api/TLYingYuanListRequest.h"
#include "src/cinema/api/TLZuoWeiListModel.h"
#include "src/cinema/api/TLZuoWeiListRequest.h"
#include "src/cinema/orders/TLGetOrderPriceRequest.h"
#include "src/cinema/orders/TLOrderListModel.h"
#include "src/cinema/orders/TLOrderListRequest.h"
#include "src/cinema/orders/TLSubmitOrderParam.h"
#include "tests/demo/DemoStoreRun.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"

#include <nlohmann/json.hpp>

namespace {

// The site configuration with its signature changed after signing.
class ForgedSiteConfigRequest : public TLSiteConfigGetRequest {
    TULO_OBJECT(ForgedSiteConfigRequest, TLSiteConfigGetRequest)
public:
    // The base class builds and signs the parameters first. Replacing timeSpan afterwards leaves a
    // signature that was made over another value, which is what the store has to notice.
    Json getDicParam() override
    {
        auto params = TLSiteConfigGetRequest::getDicParam();
        params["timeSpan"] = "2000-01-01 00:00:00";
        return params;
    }
};

// Sends the module's own request classes to the demo store and reads the replies with the module's
// own models, so a change on either side that the other does not follow shows up here.
class CinemaDemoRoutesTest : public DemoStoreRunTest {
protected:
    // The programme of the film at the cinema: its three days, or nothing when the store did not answer so.
    Ref<TLPaiQiListmodel> programme(const std::string& cinemaID, const std::string& filmID)
    {
        auto showtimes = std::make_shared<TLPaiqiListRequest>();
        showtimes->cinemaID = cinemaID;
        showtimes->filmID = filmID;
        if (!send(*showtimes))
            return nullptr;
        auto days = std::make_shared<TLPaiQiListmodel>();
        days->initWithJSON(showtimes->idHandleredResult);
        // A result other than null has exactly three days, so a caller that has checked it may
        // index the days 0 to 2. A day can still be without showtimes, which has to be checked
        // separately.
        return days->itemArray.size() == 3 ? days : nullptr;
    }
};

}

TEST_F(CinemaDemoRoutesTest, ASignedCallIsAnsweredAndAForgedOneRefused)
{
    auto request = std::make_shared<TLSiteConfigGetRequest>();
    ASSERT_TRUE(send(*request));
    auto settings = TLSiteConfigGetRequest::settingsFromReply(request->idHandleredResult);
    ASSERT_TRUE(settings);
    // The limits arrive as texts. They match what the store enforces further down: at most four
    // seats and ten vouchers in an order.
    EXPECT_EQ((*settings)["MovieShareMessage_SeatMaxKey"], "4");
    EXPECT_EQ((*settings)["MovieShareMessage_CouponMaxKey"], "10");
    EXPECT_TRUE(request->idHandleredResult["timeSpan"].is_string());

    auto forged = std::make_shared<ForgedSiteConfigRequest>();
    EXPECT_FALSE(send(*forged));
    // Even when send() returns false the reply is kept in the request, so the reason can be read
    // from it.
    EXPECT_EQ(forged->idHandleredResult.value("failReason", ""), "签名错误");
}

TEST_F(CinemaDemoRoutesTest, CinemasByCityFilmAndPointWithTheirShowtimesAndVouchers)
{
    // One request object serves several calls, and its parameters stay from one to the next. A
    // test changes just what differs and has to clear what should no longer apply.
    auto list = std::make_shared<TLYingYuanListRequest>();
    list->param->pageIndex = 1;
    list->param->pageSize = 100;
    list->param->cityRegionID = "2";
    ASSERT_TRUE(send(*list));
    auto beijing = std::make_shared<TLYingYuanListModel>();
    beijing->initWithJSON(list->idHandleredResult);
    EXPECT_EQ(beijing->itemArray.size(), 12u);
    // The cinema without a district id ends the list in a city-level section.
    EXPECT_EQ(beijing->KeyArray, (std::vector<std::string> { "东城区", "西城区", "朝阳区", "海淀区", "北京市" }));
    // The city is still "2", so the film narrows the twelve cinemas of that city.
    list->param->filmID = "F1010";
    ASSERT_TRUE(send(*list));
    auto filtered = std::make_shared<TLYingYuanListModel>();
    filtered->initWithJSON(list->idHandleredResult);
    EXPECT_LT(filtered->itemArray.size(), 12u);
    // Left in place, the film would also filter the next city and its count of four could come out
    // too low.
    list->param->filmID.clear();
    list->param->cityRegionID = "3";
    ASSERT_TRUE(send(*list));
    auto shanghai = std::make_shared<TLYingYuanListModel>();
    shanghai->initWithJSON(list->idHandleredResult);
    EXPECT_EQ(shanghai->itemArray.size(), 4u);

    auto near = std::make_shared<TLNearByYingYuanListRequest>();
    near->param->coord = "39.911000,116.373500";
    ASSERT_TRUE(send(*near));
    auto nearest = std::make_shared<TLYingYuanListModel>();
    nearest->initWithJSON(near->idHandleredResult);
    // The point gives a short list, not the whole city, and the nearest cinema comes first.
    ASSERT_EQ(nearest->itemArray.size(), 2u);
    EXPECT_EQ(nearest->itemArray[0]->cinemaName, "西单大悦影城");

    auto days = programme("C201", "F1001");
    ASSERT_TRUE(days);
    EXPECT_EQ(days->itemArray[0]->showDateName, "今天");
    // The days have six, no and three showtimes. The empty one in the middle is still a day of its
    // own, so the positions of the days do not shift.
    ASSERT_EQ(days->itemArray[0]->foretellList.size(), 6u);
    EXPECT_TRUE(days->itemArray[1]->foretellList.empty());
    EXPECT_EQ(days->itemArray[2]->foretellList.size(), 3u);
    // The first showtime of today is listed but has isShow false, while the second has it true; a
    // reader of the list must go by the flag and not by presence.
    EXPECT_FALSE(days->itemArray[0]->foretellList[0]->isShow);
    EXPECT_TRUE(days->itemArray[0]->foretellList[1]->isShow);
    EXPECT_TRUE(days->itemArray[0]->foretellList[1]->hasActive);

    auto vouchers = std::make_shared<TLYingPiaoListRequest>();
    vouchers->pageIndex = 1;
    vouchers->pageSize = 10;
    vouchers->cinemaID = "C201";
    ASSERT_TRUE(send(*vouchers));
    auto firstPage = std::make_shared<TLYingPiaoListModel>();
    firstPage->initWithJSON(vouchers->idHandleredResult);
    // The cinema has eleven vouchers: ten fill the first page and set hasMore, and one is left for
    // the second, which clears it.
    ASSERT_EQ(firstPage->itemArray.size(), 10u);
    EXPECT_EQ(firstPage->itemArray[0]->ticketPrice, 30);
    EXPECT_EQ(firstPage->itemArray[1]->ticketPrice, 35);
    EXPECT_TRUE(firstPage->hasMore);
    vouchers->pageIndex = 2;
    ASSERT_TRUE(send(*vouchers));
    auto secondPage = std::make_shared<TLYingPiaoListModel>();
    secondPage->initWithJSON(vouchers->idHandleredResult);
    EXPECT_EQ(secondPage->itemArray.size(), 1u);
    EXPECT_FALSE(secondPage->hasMore);
    vouchers->cinemaID = "C202";
    ASSERT_TRUE(send(*vouchers));
    auto none = std::make_shared<TLYingPiaoListModel>();
    none->initWithJSON(vouchers->idHandleredResult);
    EXPECT_TRUE(none->itemArray.empty());
}

// The seat map of a showtime the list gave is that showtime: its cinema, film, hall, time and price.
TEST_F(CinemaDemoRoutesTest, TheSeatMapIsTheShowtimePicked)
{
    auto days = programme("C204", "F1002");
    ASSERT_TRUE(days);
    ASSERT_GE(days->itemArray[2]->foretellList.size(), 3u);
    // Two showtimes of the same day are compared, so a store that answered every id with the same
    // seat map would fail on one of them.
    for (size_t index : { 0u, 2u }) {
        SCOPED_TRACE(index);
        const auto& picked = days->itemArray[2]->foretellList[index];
        auto map = std::make_shared<TLZuoWeiListRequest>();
        map->foretellID = picked->foretellID;
        ASSERT_TRUE(send(*map));
        auto hall = std::make_shared<TLZuoWeiListModel>();
        hall->initWithJSON(map->idHandleredResult);
        ASSERT_TRUE(hall->paiqi);
        EXPECT_EQ(hall->paiqi->cinemaName, "西单大悦影城");
        EXPECT_EQ(hall->paiqi->filmID, "F1002");
        // The programme is asked for by film id and this test knows no film name from it, so the
        // name is merely required to be there.
        EXPECT_FALSE(hall->paiqi->filmName.empty());
        EXPECT_EQ(hall->paiqi->hallID, picked->hallID);
        EXPECT_EQ(hall->paiqi->foretellShowDate, picked->foretellShowDate);
        EXPECT_EQ(hall->paiqi->foretellPrice, picked->foretellPrice);
    }
}

TEST_F(CinemaDemoRoutesTest, TheHallsSeatsAndTheirLocks)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    // The cinema's calls identify the member by this shared id. It outlives the test, which is why
    // the state is reset at the end.
    TLFUserInfo::shared()->profileID = "D100000001";
    // Only a showtime of the programme has a seat map.
    auto map = std::make_shared<TLZuoWeiListRequest>();
    // This id has the form of a showtime but is not in the programme; the store must look it up
    // and not just take the cinema from its prefix.
    map->foretellID = "C201-S1";
    EXPECT_FALSE(send(*map));
    auto days = programme("C201", "F1001");
    ASSERT_TRUE(days);
    ASSERT_FALSE(days->itemArray[2]->foretellList.empty());
    // Taken from the third day, which lies wholly ahead of the clock, so the showtime does not
    // pass while the test moves the time.
    auto showtime = days->itemArray[2]->foretellList[0];
    map->foretellID = showtime->foretellID;
    ASSERT_TRUE(send(*map));
    auto hall = std::make_shared<TLZuoWeiListModel>();
    hall->initWithJSON(map->idHandleredResult);
    EXPECT_EQ(hall->hangNums, 12);
    EXPECT_EQ(hall->lieNums, 10);
    // A grid of 12 by 10 has 120 places and the hall 108 seats, so twelve places are gaps. A place
    // may not be assumed to hold a seat.
    EXPECT_EQ(hall->itemArray.size(), 108u);
    ASSERT_TRUE(hall->paiqi);
    EXPECT_EQ(hall->paiqi->foretellPrice, showtime->foretellPrice);
    // Finds a seat by its id, or returns a null reference. The empty Ref is spelled out because
    // both returns of the lambda must have the same type.
    auto seat = [&](const std::string& id) {
        for (auto& item : hall->itemArray)
            if (item->seatID == id)
                return item;
        return Ref<TLZuoWeiListItem>();
    };
    EXPECT_EQ(seat("S0101")->seatName, "1排\n1座");
    // The number in the id and the printed row differ: S0501 is in row 4. The label has to be
    // taken from the seat's name and not worked out from the id.
    EXPECT_EQ(seat("S0501")->seatName, "4排\n1座");
    EXPECT_FALSE(seat("S0505")->canPick());
    EXPECT_FALSE(seat("S0606")->canPick());
    EXPECT_EQ(seat("S1003")->seatType, 2);
    EXPECT_EQ(seat("S1004")->seatType, 3);
    EXPECT_EQ(seat("S1012")->seatType, 2);

    // Seats are sold for the programme's showtimes only: a lock of any other id is refused.
    auto lock = std::make_shared<TLLockSeatRequest>();
    lock->foretellID = "C201-S1";
    lock->seatID = "S0302,S0303";
    // A refusal may show in two ways, as a failed send or as an answered call without a lock
    // number, and either is accepted here.
    EXPECT_FALSE(send(*lock) && TLLockSeatRequest::lockOrderNumber(lock->idHandleredResult));
    lock->foretellID = map->foretellID;
    ASSERT_TRUE(send(*lock));
    // The lock number is optional and is the sign of success. For a seat that is taken the call
    // itself is still answered, so the tests below check both separately.
    auto number = TLLockSeatRequest::lockOrderNumber(lock->idHandleredResult);
    ASSERT_TRUE(number);
    // Held: a second lock of one of them is refused, as is the seat another buyer took after the first look.
    lock->seatID = "S0303";
    ASSERT_TRUE(send(*lock));
    EXPECT_FALSE(TLLockSeatRequest::lockOrderNumber(lock->idHandleredResult));
    lock->seatID = "S0801";
    ASSERT_TRUE(send(*lock));
    EXPECT_FALSE(TLLockSeatRequest::lockOrderNumber(lock->idHandleredResult));

    auto unlock = std::make_shared<TLUnLockSeatRequest>();
    // The lock is released by the number it was given, not by its seats.
    unlock->siteOrderNo = *number;
    ASSERT_TRUE(send(*unlock));
    // S0303 was refused a moment ago as part of the first lock; that it can be held now shows the
    // release took effect.
    lock->seatID = "S0303";
    ASSERT_TRUE(send(*lock));
    auto again = TLLockSeatRequest::lockOrderNumber(lock->idHandleredResult);
    ASSERT_TRUE(again);
    // A lock ends by itself after a quarter of an hour.
    Clock::advance(15 * 60 + 1);
    // The clock was moved 901 seconds, one past the 900 that a lock lasts. The seat was not
    // released in between, so this lock succeeds only because the previous one has run out.
    ASSERT_TRUE(send(*lock));
    EXPECT_TRUE(TLLockSeatRequest::lockOrderNumber(lock->idHandleredResult));
    TLFUserInfo::resetForTesting();
}

TEST_F(CinemaDemoRoutesTest, TheMembersOrdersInPagesWithTodaysTicketsAndTheirCodes)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    TLFUserInfo::shared()->profileID = "D100000001";
    auto list = std::make_shared<TLOrderListRequest>();
    list->param->pageIndex = 1;
    list->param->pageSize = 10;
    // Type 2 asks for the seat orders alone. The member has thirteen of them: ten on the first
    // page and three on the second.
    list->param->orderType = 2;
    ASSERT_TRUE(send(*list));
    auto first = std::make_shared<TLOrderListModel>();
    first->initWithJSON(list->idHandleredResult);
    ASSERT_EQ(first->itemArray.size(), 10u);
    EXPECT_TRUE(first->hasMore);
    list->param->pageIndex = 2;
    ASSERT_TRUE(send(*list));
    auto second = std::make_shared<TLOrderListModel>();
    second->initWithJSON(list->idHandleredResult);
    EXPECT_EQ(second->itemArray.size(), 3u);
    EXPECT_FALSE(second->hasMore);

    // Replaces the whole parameter object, so the page and type set above no longer apply.
    list->param = TLOrderListParam::todaysIssuedTickets();
    ASSERT_TRUE(send(*list));
    auto today = std::make_shared<TLOrderListModel>();
    today->initWithJSON(list->idHandleredResult);
    ASSERT_EQ(today->itemArray.size(), 2u);
    for (auto& order : today->itemArray) {
        EXPECT_EQ(order->payStateStr, "出票成功");
        // Checked before the code is read, since the next line takes the first product.
        ASSERT_EQ(order->productList.size(), 1u);
        EXPECT_FALSE(order->productList[0]->ticketCode.empty());
    }

    auto unpaid = std::make_shared<TLOrderDetailRequest>();
    // The first order of the first page is the one still to be paid: its status is 1 and its
    // countdown stands at 60.
    unpaid->orderID = first->itemArray[0]->orderID;
    ASSERT_TRUE(send(*unpaid));
    auto detail = std::make_shared<TLOrderDetailModel>();
    detail->initWithJSON(unpaid->idHandleredResult);
    ASSERT_TRUE(detail->detailItem);
    EXPECT_EQ(detail->detailItem->orderStatus, 1);
    EXPECT_EQ(detail->detailItem->daojishi, 60);
    EXPECT_EQ(detail->detailItem->balanceTotal, "0.00");

    auto cancel = std::make_shared<TLCancelOrderRequest>();
    cancel->orderID = unpaid->orderID;
    ASSERT_TRUE(send(*cancel));
    // The same request is sent again and the same model filled again, so the status 9 comes from
    // the store's new answer and replaces the 1 read before.
    ASSERT_TRUE(send(*unpaid));
    detail->initWithJSON(unpaid->idHandleredResult);
    EXPECT_EQ(detail->detailItem->orderStatus, 9);

    auto sms = std::make_shared<TLSendOrderSMSDeliveryNotifyRequest>();
    sms->orderID = unpaid->orderID;
    sms->siteOrderNo = "N";
    // Both calls are answered successfully; whether the message went out is told by notifyResult
    // inside the data. A caller that looks at send() alone would take the 0 for a success.
    for (auto [phone, result] : { std::pair { "13900000000", 1 }, std::pair { "13800000000", 0 } }) {
        sms->phone = phone;
        ASSERT_TRUE(send(*sms));
        // The data is JSON text. With "{}" as the default a reply without it parses to an empty
        // object, and the expectation fails instead of the parser throwing.
        auto data = Json::parse(sms->idHandleredResult.value("data", "{}"));
        EXPECT_EQ(data["notifyResult"], result) << phone;
    }

    // Another member's id sees no orders.
    TLFUserInfo::shared()->profileID = "D100000002";
    // The login and the parameters are unchanged; the other profile id alone makes the list empty.
    ASSERT_TRUE(send(*list));
    auto foreign = std::make_shared<TLOrderListModel>();
    foreign->initWithJSON(list->idHandleredResult);
    EXPECT_TRUE(foreign->itemArray.empty());
    TLFUserInfo::resetForTesting();
}

TEST_F(CinemaDemoRoutesTest, AVoucherOrderIsPricedSavedListedAndCancelled)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    TLFUserInfo::shared()->profileID = "D100000001";
    // Only the id and the count are given. The name and the amounts come from the store: three
    // vouchers at 35 make 105.00.
    auto voucher = std::make_shared<TLProductitem>();
    voucher->productID = "T102";
    voucher->productQuantity = 3;
    auto price = std::make_shared<TLGetOrderPriceRequest>();
    price->orderType = 3;
    price->productList = { voucher };
    ASSERT_TRUE(send(*price));
    auto priced = std::make_shared<TLGetOrderPriceModel>();
    priced->initWithJSON(price->idHandleredResult);
    ASSERT_EQ(priced->productList.size(), 1u);
    EXPECT_EQ(priced->productList[0]->productName, "2D通兑券2");
    EXPECT_EQ(priced->productTotal, "105.00");
    EXPECT_EQ(priced->total, "105.00");

    auto save = std::make_shared<TLSubmitorderRequest>();
    save->param->orderType = 3;
    // The save takes the list as the pricing returned it, the way an order follows its price in
    // the module.
    save->param->productList = priced->productList;
    save->param->mobile = "13912345678";
    ASSERT_TRUE(send(*save));
    auto saved = Json::parse(save->idHandleredResult.value("data", "{}"));
    // Saved but not paid: 0 here, against the 1 of an order that the balance covers.
    EXPECT_EQ(saved["payStatus"], 0);
    auto orderID = saved.value("orderID", "");

    // Every type lists it first; the seat orders' list does not.
    auto list = std::make_shared<TLOrderListRequest>();
    list->param->pageIndex = 1;
    list->param->pageSize = 10;
    ASSERT_TRUE(send(*list));
    auto all = std::make_shared<TLOrderListModel>();
    all->initWithJSON(list->idHandleredResult);
    ASSERT_FALSE(all->itemArray.empty());
    // Without an order type the list holds every kind, and the newest order stands first.
    EXPECT_EQ(all->itemArray[0]->orderID, orderID);
    EXPECT_EQ(all->itemArray[0]->orderType, 3);
    list->param->orderType = 2;
    ASSERT_TRUE(send(*list));
    auto seats = std::make_shared<TLOrderListModel>();
    seats->initWithJSON(list->idHandleredResult);
    // The order was placed a moment ago and would be on this first page if the type were ignored.
    for (auto& order : seats->itemArray)
        EXPECT_NE(order->orderID, orderID);

    auto cancel = std::make_shared<TLCancelOrderRequest>();
    cancel->orderID = orderID;
    ASSERT_TRUE(send(*cancel));
    // The answer to a cancellation is a result inside the data, so it is checked beyond the
    // success of the call.
    EXPECT_EQ(Json::parse(cancel->idHandleredResult.value("data", "{}"))["cancelResult"], 1);
    auto detail = std::make_shared<TLOrderDetailRequest>();
    detail->orderID = orderID;
    ASSERT_TRUE(send(*detail));
    auto order = std::make_shared<TLOrderDetailModel>();
    order->initWithJSON(detail->idHandleredResult);
    ASSERT_TRUE(order->detailItem);
    EXPECT_EQ(order->detailItem->orderStatus, 9);
    // Cancelling changes the status to 9 but keeps the order and its contents readable.
    EXPECT_EQ(order->detailItem->productList.at(0)->productQuantity, 3);
    TLFUserInfo::resetForTesting();
}

// The cinema offers and spends the member's one balance, the one the account's funds page shows.
TEST_F(CinemaDemoRoutesTest, AnOrderPaidFromTheBalanceSpendsTheMembersFunds)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    TLFUserInfo::shared()->profileID = "D100000001";
    // Reads the balance from the account's page and not through the cinema API, so that the
    // comparison shows both sides use the same money. Each call asks the store again.
    auto funds = [] {
        return Decimal::fromString(call("/profile/virtualAccountDetail.jsp", Json::object()).value("balance", ""));
    };
    auto before = funds();
    // With nothing in the account the test could not show any spending.
    ASSERT_FALSE(before.isZero());
    auto voucher = std::make_shared<TLProductitem>();
    voucher->productID = "T102";
    voucher->productQuantity = 3;
    auto price = std::make_shared<TLGetOrderPriceRequest>();
    price->orderType = 3;
    price->isUseBanlance = 1;
    price->productList = { voucher };
    ASSERT_TRUE(send(*price));
    auto priced = std::make_shared<TLGetOrderPriceModel>();
    priced->initWithJSON(price->idHandleredResult);
    // Compared as decimals, so the two pages may write the same amount differently.
    EXPECT_EQ(Decimal::fromString(priced->balance), before);
    EXPECT_EQ(priced->balanceTotal, "105.00");
    // The balance covers the whole 105.00, which leaves 0.00 to be paid online.
    EXPECT_EQ(priced->total, "0.00");

    auto save = std::make_shared<TLSubmitorderRequest>();
    save->param->orderType = 3;
    save->param->productList = priced->productList;
    save->param->mobile = "13912345678";
    // The use of the balance is stated again in the save, as it is a separate request from the
    // pricing.
    save->param->isUseBanlance = 1;
    save->param->payPassword = "123456";
    ASSERT_TRUE(send(*save));
    auto saved = Json::parse(save->idHandleredResult.value("data", "{}"));
    EXPECT_EQ(saved["payStatus"], 1) << save->idHandleredResult.dump();
    // The amount is taken exactly once. Had the pricing also touched the balance, 210.00 would be
    // gone.
    EXPECT_EQ(funds(), before - Decimal::fromString("105.00"));
    // Nothing was paid online: the order says the balance paid it.
    auto detail = std::make_shared<TLOrderDetailRequest>();
    detail->orderID = saved.value("orderID", "");
    ASSERT_TRUE(send(*detail));
    auto order = std::make_shared<TLOrderDetailModel>();
    order->initWithJSON(detail->idHandleredResult);
    ASSERT_TRUE(order->detailItem);
    EXPECT_EQ(order->detailItem->payTypeName, "余额支付");
    TLFUserInfo::resetForTesting();
}

// A seat lock makes one order: a second save of it is answered with that order, and no second one is listed.
TEST_F(CinemaDemoRoutesTest, OneSeatLockSavesOneOrder)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    TLFUserInfo::shared()->profileID = "D100000001";
    auto days = programme("C201", "F1001");
    ASSERT_TRUE(days);
    ASSERT_FALSE(days->itemArray[2]->foretellList.empty());
    auto showtime = days->itemArray[2]->foretellList[0];
    auto lock = std::make_shared<TLLockSeatRequest>();
    // The day after tomorrow again, whose showtimes are all still to come.
    lock->foretellID = showtime->foretellID;
    lock->seatID = "S0302,S0303";
    ASSERT_TRUE(send(*lock));
    auto number = TLLockSeatRequest::lockOrderNumber(lock->idHandleredResult);
    ASSERT_TRUE(number);

    auto seats = std::make_shared<TLProductitem>();
    // For a seat order the product is the showtime itself. The quantity is the number of seats in
    // setIdList, here two, and the seats are those of the lock.
    seats->productID = showtime->foretellID;
    seats->productQuantity = 2;
    seats->setIdList = "S0302,S0303";
    std::vector<std::string> orderIDs;
    // Each round builds a fresh request with the same lock number, as a buyer would who submits
    // again after losing the first answer.
    for (int save = 0; save < 2; ++save) {
        auto request = std::make_shared<TLSubmitorderRequest>();
        request->param->orderType = 2;
        request->param->productList = { seats };
        request->param->mobile = "13912345678";
        request->param->lockSeatOrderID = *number;
        ASSERT_TRUE(send(*request));
        orderIDs.push_back(Json::parse(request->idHandleredResult.value("data", "{}")).value("orderID", ""));
    }
    // Two empty ids would also be equal, so the first is checked before the comparison.
    ASSERT_FALSE(orderIDs[0].empty());
    EXPECT_EQ(orderIDs[1], orderIDs[0]);

    auto list = std::make_shared<TLOrderListRequest>();
    list->param->pageIndex = 1;
    list->param->pageSize = 50;
    ASSERT_TRUE(send(*list));
    auto all = std::make_shared<TLOrderListModel>();
    all->initWithJSON(list->idHandleredResult);
    // Equal ids alone would not rule out a second order in the list. The order carries the lock
    // number as its siteOrderNo, and that number must occur exactly once among all types.
    EXPECT_EQ(std::count_if(all->itemArray.begin(), all->itemArray.end(),
                  [&](const auto& order) { return order && order->siteOrderNo == *number; }),
        1);
    TLFUserInfo::resetForTesting();
}

// A programme is its dates': seats of the day after tomorrow locked five minutes before midnight are still that
// showtime after it, listed under 明天 at the same time, and the order is placed.
TEST_F(CinemaDemoRoutesTest, ASeatLockAcrossMidnightKeepsItsShowtime)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    TLFUserInfo::shared()->profileID = "D100000001";
    ASSERT_TRUE(programme("C201", "F1001"));
    // The manual clock starts at 08:00 in the store's zone.
    Clock::advance(15 * 3600 + 55 * 60);
    // From 08:00 the clock moved on by 15 hours and 55 minutes, so this programme is read at
    // 23:55. Its days are still today, tomorrow and the day after.
    auto before = programme("C201", "F1001");
    ASSERT_TRUE(before);
    ASSERT_FALSE(before->itemArray[2]->foretellList.empty());
    // Index 2 is the day after tomorrow as long as it is before midnight.
    auto showtime = before->itemArray[2]->foretellList[0];
    auto lock = std::make_shared<TLLockSeatRequest>();
    lock->foretellID = showtime->foretellID;
    lock->seatID = "S0302";
    ASSERT_TRUE(send(*lock));
    auto number = TLLockSeatRequest::lockOrderNumber(lock->idHandleredResult);
    ASSERT_TRUE(number);

    // Now it is 00:05 of the next day. The lock is ten minutes old, still within its quarter of an
    // hour, so only the change of date is being tested.
    Clock::advance(10 * 60);
    auto after = programme("C201", "F1001");
    ASSERT_TRUE(after);
    // The days have moved up by one: what stood at index 2 now stands at index 1.
    ASSERT_EQ(after->itemArray[1]->showDateName, "明天");
    ASSERT_FALSE(after->itemArray[1]->foretellList.empty());
    // The id must not be counted from today. If it were, the same id would mean another date after
    // midnight, and the locked seats would belong to a different showing.
    EXPECT_EQ(after->itemArray[1]->foretellList[0]->foretellID, showtime->foretellID);
    EXPECT_EQ(after->itemArray[1]->foretellList[0]->foretellShowDate, showtime->foretellShowDate);

    auto seats = std::make_shared<TLProductitem>();
    seats->productID = showtime->foretellID;
    seats->productQuantity = 1;
    seats->setIdList = "S0302";
    auto request = std::make_shared<TLSubmitorderRequest>();
    request->param->orderType = 2;
    request->param->productList = { seats };
    request->param->mobile = "13912345678";
    request->param->lockSeatOrderID = *number;
    // The order is placed with the id and the lock taken before midnight; a failure prints the
    // store's reply.
    ASSERT_TRUE(send(*request)) << request->idHandleredResult.dump();
    EXPECT_FALSE(Json::parse(request->idHandleredResult.value("data", "{}")).value("orderID", "").empty())
        << request->idHandleredResult.dump();
    TLFUserInfo::resetForTesting();
}

// An order takes one to ten vouchers and one to four seats, each seat once: the price and the save of any other
// voucher count are refused, and so is a lock of more seats or of one seat twice.
TEST_F(CinemaDemoRoutesTest, AnOrderTakesOneToItsMostVouchersOrSeats)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    TLFUserInfo::shared()->profileID = "D100000001";
    // Zero and a negative count lie below the range and 11 is one above its end. The last is the
    // largest 32-bit value: at 35 each its total would no longer fit 32 bits, so the count must be
    // refused before it is multiplied.
    for (std::int32_t quantity : { 0, -2, 11, 2147483647 }) {
        SCOPED_TRACE(quantity);
        auto voucher = std::make_shared<TLProductitem>();
        voucher->productID = "T102";
        voucher->productQuantity = quantity;
        auto price = std::make_shared<TLGetOrderPriceRequest>();
        price->orderType = 3;
        price->productList = { voucher };
        EXPECT_FALSE(send(*price));
        EXPECT_EQ(price->idHandleredResult.value("failReason", ""), "购买数量有误");
        auto save = std::make_shared<TLSubmitorderRequest>();
        save->param->orderType = 3;
        // The save gets the voucher without a pricing before it, so it has to check the count by
        // itself and cannot rely on the earlier refusal.
        save->param->productList = { voucher };
        save->param->mobile = "13912345678";
        EXPECT_FALSE(send(*save));
        EXPECT_EQ(save->idHandleredResult.value("failReason", ""), "购买数量有误");
    }

    auto days = programme("C201", "F1001");
    ASSERT_TRUE(days);
    ASSERT_FALSE(days->itemArray[2]->foretellList.empty());
    auto lock = std::make_shared<TLLockSeatRequest>();
    lock->foretellID = days->itemArray[2]->foretellList[0]->foretellID;
    // Five different seats are one more than an order takes. The second text has just two entries,
    // within the limit, but they are the same seat.
    for (const char* seats : { "S0302,S0303,S0304,S0306,S0307", "S0302,S0302" }) {
        SCOPED_TRACE(seats);
        lock->seatID = seats;
        // The call is answered and the refusal shows in the missing lock number, unlike the
        // voucher counts above, where send() itself fails.
        ASSERT_TRUE(send(*lock));
        EXPECT_FALSE(TLLockSeatRequest::lockOrderNumber(lock->idHandleredResult));
    }
    // Four seats are the most allowed. All of them were part of the refused five, so this also
    // shows that a refused lock holds none of its seats.
    lock->seatID = "S0303,S0304,S0306,S0307";
    ASSERT_TRUE(send(*lock));
    EXPECT_TRUE(TLLockSeatRequest::lockOrderNumber(lock->idHandleredResult));
    TLFUserInfo::resetForTesting();
}
