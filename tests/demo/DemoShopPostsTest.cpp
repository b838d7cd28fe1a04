// What members write and are given is shown as the store keeps it: a review shows only pictures the store's uploader
// kept of its writer, a reply waiting for moderation is in no list and no count, a goods' review count is what its
// review list holds, and each seeded gift is its own catalogue goods.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/OrderListData.h"
#include "demo/store/routes/PayKitRoutes.h"

#include "platform/core/Clock.h"

#include "tests/demo/DemoSharedOrdersFeed.h"
#include "tests/demo/DemoShopFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

class DemoShopPostsTest : public DemoShopMemberFixture {
protected:
    DemoShopPostsTest()
        : DemoShopMemberFixture("demo-posts.sqlite3")
    {
    }

    // Every post of the shared-orders feed, page by page.
    Json feed()
    {
        return sharedOrdersFeed([this](const std::string& path, const Json& params) { return call(path, params); });
    }
    Json postOf(const std::string& shareId)
    {
        for (const auto& post : feed())
            if (post.value("shareId", "") == shareId)
                return post;
        return nullptr;
    }
    // Every reply the post's reply list gives the caller.
    Json replies(const std::string& shareId)
    {
        Json all = Json::array();
        for (long long page = 1, pages = 1; page <= pages; ++page) {
            auto data
                = call("/activities/jxpd/jxpdShareOrderReplyList.jsp", { { "shareId", shareId }, { "pageNo", page } })
                      .value("data", Json());
            pages = data.value("totalPage", 0LL);
            for (const auto& reply : data.value("replyList", Json::array()))
                all.push_back(reply);
        }
        return all;
    }
};

constexpr const char* keptPhoto = "https://m.tulo.example/pictures/review/upload.jpg?id=";

// A review names its pictures by address; every member's feed and goods page fetch them, so only addresses of
// pictures the store's uploader kept are taken, and a review naming any other is refused with its goods still waiting.
TEST_F(DemoShopPostsTest, AReviewShowsOnlyPicturesTheStoresUploaderKept)
{
    logIn("tulo_demo");
    store->changeState([](DemoState& state) {
        auto bytes = [](int index) {
            return Json::binary_t(std::vector<uint8_t> { 0xFF, 0xD8, 0xFF, static_cast<uint8_t>(index) });
        };
        // Two of the member's, one of another member's, one an earlier run kept without its uploader.
        state.section("appraise")["pictures"] = Json::array({ Json { { "user", "tulo_demo" }, { "picture", bytes(0) } },
            Json { { "user", "tulo_demo" }, { "picture", bytes(1) } },
            Json { { "user", "buyer01" }, { "picture", bytes(2) } }, bytes(3) });
    });
    restartFromEarlierRun();
    const std::string one = std::string(keptPhoto) + "1";
    const std::string two = std::string(keptPhoto) + "2";
    struct Row {
        std::string paths;
        bool isTaken;
    };
    const Row rows[] = {
        { "https://tracker.example/pixel.jpg", false },
        { one + "|https://tracker.example/pixel.jpg", false },
        { std::string(keptPhoto) + "3", false },
        { std::string(keptPhoto) + "4", false },
        { std::string(keptPhoto) + "5", false },
        { one + "|" + std::string(keptPhoto) + "3", false },
        { std::string(keptPhoto) + "1&next=https://tracker.example/", false },
        { "http://m.tulo.example/pictures/review/upload.jpg?id=1", false },
        { "https://m.tulo.example.tracker.example/pictures/review/upload.jpg?id=1", false },
        // The member's three goods waiting for a review.
        { one + "|" + two, true },
        { one, true },
        { "", true },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.paths);
        auto waiting = call("/profile/unEvaluationPartsList.jsp").value("goodsList", Json::array());
        ASSERT_FALSE(waiting.empty());
        const auto& goods = waiting[0];
        auto reply = call("/product/userOrderGoodsComment.jsp",
            { { "userReviewId", goods.value("userReviewId", "") }, { "goodsNo", goods.value("goodsNo", "") },
                { "summary", "和描述一致" }, { "score", 5 }, { "sharePicturePath", row.paths } });
        EXPECT_EQ(succeeded(reply), row.isTaken) << reply.dump();
        auto after = call("/profile/unEvaluationPartsList.jsp").value("goodsList", Json::array());
        EXPECT_EQ(after.size(), waiting.size() - (row.isTaken ? 1 : 0));
        if (!row.isTaken || row.paths.empty())
            continue;
        auto shown = call("/product/goodsAppraise.jsp",
            { { "goodsNo", goods.value("goodsNo", "") }, { "appraiseType", 0 }, { "currentPage", 1 },
                { "pageSize", 10 } })
                         .value("appraiseArray", Json::array());
        ASSERT_FALSE(shown.empty());
        std::string joined;
        for (const auto& picture : shown[0].value("showPicturesArray", Json::array()))
            joined += (joined.empty() ? "" : "|") + picture.value("pictureUrl", "");
        EXPECT_EQ(joined, row.paths);
    }
    // Every kept picture still shows, whoever uploaded it.
    for (const char* id : { "1", "3", "4" })
        EXPECT_EQ(page(std::string(keptPhoto) + id).size(), 4u) << id;
    // The uploader records whose picture it kept: another member's upload is refused in the demo member's review.
    const std::string photo = "\xFF\xD8\xFF\xE0 a photo";
    auto upload = [&] {
        return uploadForm("https://mobile.tulo.example/mobile/profile/appraise/appraisePicUploader.jsp", Json::object(),
            photo, true, session)
            .value(Json::json_pointer("/picUrls/0"), "");
    };
    auto mine = upload();
    logIn("buyer01");
    auto theirs = upload();
    ASSERT_FALSE(theirs.empty() || mine.empty());
    for (const auto& [paths, isTaken] : { std::pair { mine, false }, std::pair { theirs, true } }) {
        SCOPED_TRACE(paths);
        auto waiting = call("/profile/unEvaluationPartsList.jsp").value("goodsList", Json::array());
        ASSERT_FALSE(waiting.empty());
        auto reply = call("/product/userOrderGoodsComment.jsp",
            { { "userReviewId", waiting[0].value("userReviewId", "") }, { "goodsNo", waiting[0].value("goodsNo", "") },
                { "summary", "和描述一致" }, { "score", 5 }, { "sharePicturePath", paths } });
        EXPECT_EQ(succeeded(reply), isTaken) << reply.dump();
    }
}

// A written review joins a list the store numbers itself, and its shared post is named by its id: every list, and
// the feed, holds each id once, on a goods of the store's own reviews or of none; an earlier run's ids stay.
TEST_F(DemoShopPostsTest, AWrittenReviewTakesAnIdNoOtherReviewHolds)
{
    logIn("tulo_demo");
    // A goods of the shelves that the store holds reviews of, bought, received and waiting for its review.
    std::string skuID;
    std::string reviewedGoods;
    store->changeState([&](DemoState& state) {
        for (const auto& shelf : DemoCatalogue::shelfGoods()) {
            auto sku = shelf.entry.value("skuID", "");
            if (shelf.reviews > 3 && !shelf.isRecommended && !shelf.isOverseas && !shelf.isMarketplace && shelf.inStock
                && DemoCatalogue::cartGoodsOfSku(sku) && !DemoCatalogue::cartRefusal(sku, state, "tulo_demo")) {
                skuID = sku;
                reviewedGoods = shelf.entry.value("goodsNo", "");
                break;
            }
        }
        state.section("cart")["users"]["tulo_demo"]
            = { { "lines", Json::array({ { { "skuID", skuID }, { "count", 1 }, { "selected", true } } }) } };
        state.section("checkout").erase("tulo_demo");
    });
    ASSERT_FALSE(skuID.empty());
    ASSERT_EQ(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } }).value("isSuccess", ""), "Y");
    auto orderId = call("/order/checkout/submitOrder.jsp").value("orderId", "");
    ASSERT_FALSE(orderId.empty());
    store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", orderId); });
    Clock::advance(static_cast<double>(DemoOrderList::shippedAfterSeconds) + 60);
    ASSERT_EQ(
        call("/order/orderprocessing/confirmReceiveOrderNew.jsp", { { "orderId", orderId } }).value("isSuccess", ""),
        "Y");

    auto waiting = call("/profile/unEvaluationPartsList.jsp").value("goodsList", Json::array());
    ASSERT_GE(waiting.size(), 2u);
    // An earlier run numbered a written review from 7000, as the store numbers its own; it keeps its id.
    std::string earlierGoods;
    for (const auto& goods : waiting)
        if (goods.value("goodsNo", "") != reviewedGoods)
            earlierGoods = goods.value("goodsNo", "");
    store->changeState([&](DemoState& state) {
        state.section("appraise")["written"][earlierGoods] = Json::array({ Json { { "appraiseId", 7000 },
            { "appraiseGrade", 5 }, { "summary", "早先的评价" }, { "appraiseTime", "2026-12-01 10:30" },
            { "showPictureId", "" }, { "showPicturesArray", Json::array() } } });
    });
    auto photo = uploadForm("https://mobile.tulo.example/mobile/profile/appraise/appraisePicUploader.jsp",
        Json::object(), "\xFF\xD8\xFF\xE0 a photo", true, session)
                     .value(Json::json_pointer("/picUrls/0"), "");
    std::set<std::string> goodsReviewed;
    for (const auto& goods : waiting) {
        auto reply = call("/product/userOrderGoodsComment.jsp",
            { { "userReviewId", goods.value("userReviewId", "") }, { "goodsNo", goods.value("goodsNo", "") },
                { "summary", "和描述一致" }, { "score", 5 }, { "sharePicturePath", photo } });
        ASSERT_TRUE(succeeded(reply)) << reply.dump();
        goodsReviewed.insert(goods.value("goodsNo", ""));
    }
    ASSERT_TRUE(goodsReviewed.count(reviewedGoods));
    for (const auto& goodsNo : goodsReviewed) {
        SCOPED_TRACE(goodsNo);
        std::multiset<long long> ids;
        for (long long page = 1, pages = 1; page <= pages; ++page) {
            auto list = call("/product/goodsAppraise.jsp",
                { { "goodsNo", goodsNo }, { "appraiseType", 0 }, { "currentPage", page }, { "pageSize", 50 } });
            pages = list.value("totalPage", 0LL);
            for (const auto& review : list.value("appraiseArray", Json::array()))
                ids.insert(review.value("appraiseId", 0LL));
        }
        for (auto id : ids)
            EXPECT_EQ(ids.count(id), 1u) << id;
        if (goodsNo == earlierGoods) {
            EXPECT_EQ(ids.count(7000), 1u);
        }
        if (goodsNo == reviewedGoods) {
            EXPECT_GT(ids.size(), 4u);
        }
    }
    std::multiset<std::string> shareIds;
    for (const auto& post : feed())
        shareIds.insert(post.value("shareId", ""));
    for (const auto& goodsNo : goodsReviewed)
        EXPECT_TRUE(std::any_of(shareIds.begin(), shareIds.end(), [&](const std::string& id) {
            return id.rfind("S" + goodsNo + "-", 0) == 0;
        })) << goodsNo;
    for (const auto& id : shareIds)
        EXPECT_EQ(shareIds.count(id), 1u) << id;
}

// A reply to a shared order waits for moderation, and the app shows its writer the pending reply itself: until it is
// published no reply list holds it and no feed row counts it, for its writer, another member or a guest, also after a
// restart (a count is always of what the list shows).
TEST_F(DemoShopPostsTest, AReplyWaitingForModerationIsNeitherListedNorCounted)
{
    logIn("tulo_demo");
    auto posts = feed();
    ASSERT_GE(posts.size(), 2u);
    // A post others replied to and one nobody did.
    Json replied, quiet;
    for (const auto& post : posts)
        (post.value("replyNum", "0") == "0" ? quiet : replied) = post;
    ASSERT_TRUE(replied.is_object() && quiet.is_object());
    for (const auto* post : { &replied, &quiet }) {
        auto id = post->value("shareId", "");
        auto before = post->value("replyNum", "0");
        ASSERT_TRUE(succeeded(call("/activities/jxpd/jxpdShareOrderReply.jsp",
            { { "shareId", id }, { "productId", post->value("productId", "") }, { "content", "同款，好用" } })));
        for (int run = 0; run < 2; ++run) {
            for (const char* viewer : { "tulo_demo", "buyer01", "" }) {
                SCOPED_TRACE(id + " " + viewer + (run ? " after a restart" : ""));
                if (*viewer)
                    logIn(viewer);
                else
                    session.clear();
                EXPECT_EQ(std::to_string(replies(id).size()), before);
                EXPECT_EQ(postOf(id).value("replyNum", ""), before);
            }
            start();
        }
        logIn("tulo_demo");
    }
}

// Each seeded gift, sent or received, is its own goods of the catalogue at the price the gift check asks for it, and
// a received one names its giver, another demo member; its receive page and its tracking say the same.
TEST_F(DemoShopPostsTest, EverySeededGiftIsItsOwnCatalogueGoodsFromAMemberOfTheDemo)
{
    struct Row {
        const char* member;
        const char* giver;
    };
    for (const Row row : { Row { "tulo_demo", "途洛买家" }, Row { "buyer01", "途洛小演" } }) {
        SCOPED_TRACE(row.member);
        logIn(row.member);
        auto sent = call("/profile/sendgift/sendGiftOrderList.jsp",
            { { "pageSize",
                50 } }).value("sendGiftList", Json::array());
        auto received = call("/profile/sendgift/receiveGiftOrderList.jsp",
            { { "pageSize",
                50 } }).value("receiveGiftList", Json::array());
        ASSERT_GE(sent.size(), 12u);
        ASSERT_GE(received.size(), 11u);
        std::set<std::string> goodsSeen;
        auto checkGoods = [&](const Json& gift) {
            auto goods = gift.value("productInfos", Json::array());
            ASSERT_EQ(goods.size(), 1u);
            auto skuID = goods[0].value("skuid", "");
            goodsSeen.insert(goods[0].value("productID", ""));
            // The gift check's price and name of that goods.
            auto check = call("/gift/checkout/sendGiftCheck.jsp",
                { { "goodsNo", goods[0].value("productID", "") }, { "skuID", skuID }, { "buyCount", "1" } });
            ASSERT_TRUE(succeeded(check)) << check.dump() << goods.dump();
            auto checked = call("/gift/checkout/sendGiftPurchase.jsp");
            EXPECT_EQ(checked.value("skuID", ""), skuID) << checked.dump();
            EXPECT_EQ(goods[0].value("price", ""), checked.value("originalPrice", ""));
            EXPECT_EQ(goods[0].value("name", ""), checked.value("skuName", ""));
        };
        for (const auto& gift : sent) {
            SCOPED_TRACE(gift.value("orderId", ""));
            checkGoods(gift);
        }
        for (const auto& gift : received) {
            SCOPED_TRACE(gift.value("orderId", ""));
            checkGoods(gift);
            EXPECT_EQ(gift.value("giftSource", ""), row.giver);
            auto news = call("/profile/order/mainOrderViewShipping.jsp", { { "orderId", gift.value("orderId", "") } })
                            .value("orderHistories", Json::array());
            ASSERT_FALSE(news.empty());
            EXPECT_EQ(news[0].value("orderHistoryInfo", ""), std::string(row.giver) + "送您的礼物已备好，等待您领取");
        }
        // Not the one goods of every seed.
        EXPECT_GE(goodsSeen.size(), 10u);
        // A seed's receive page names the goods its list shows.
        const auto& other = sent[3];
        ASSERT_EQ(other.value("orderId", ""), "GS1004");
        auto page = DemoShopMemberFixture::page("https://m.tulo.example/gift/receive.html?orderId=GS1004");
        EXPECT_NE(page.find(other["productInfos"][0].value("name", "?")), std::string::npos) << page;
    }
}

// A gift goes with the words its giver wrote, on the pay result and the detail it is shared from and on the page its
// friend opens; one written without words, or a password gift, goes with the store's own.
TEST_F(DemoShopPostsTest, AGiftGoesWithTheWordsItsGiverWrote)
{
    logIn("buyer01");
    struct Row {
        Json written;
        const char* words;
    };
    const Row rows[] = {
        { { { "giftModel", "1" }, { "giveGiftMes", "生日快乐，天天开心" } }, "生日快乐，天天开心" },
        { { { "giftModel", "2" }, { "giveGiftMes", "猜猜是什么" } }, "猜猜是什么" },
        { { { "giftModel", "1" }, { "giveGiftMes", "<b>惊喜</b>" } }, "<b>惊喜</b>" },
        { { { "giftModel", "1" }, { "giveGiftMes", "" } }, "送你一份心意" },
        { { { "giftModel", "3" }, { "command", { { "subject", "我的生日" }, { "password", "0101" } } } },
            "送你一份心意" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.words);
        ASSERT_TRUE(
            succeeded(call("/gift/checkout/sendGiftCheck.jsp", { { "skuID", "1002001" }, { "goodsNo", "P1002" } })));
        Json body = row.written;
        body["templateId"] = "1";
        auto orderId = call("/gift/order/submitOrder.jsp", body).value("orderId", "");
        ASSERT_FALSE(orderId.empty());
        // The pay result shows once the gift is paid.
        store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "buyer01", orderId); });
        EXPECT_EQ(
            call("/profile/sendgift/giftOrderPaySucess.jsp", { { "pentityId", orderId } }).value("greetingWords", ""),
            row.words);
        EXPECT_EQ(
            call("/profile/sendgift/giftOrderDetailInfo.jsp", { { "orderId", orderId } }).value("greetingWords", ""),
            row.words);
        // The friend's page shows the words as text: a giver's markup stays letters.
        auto page = DemoShopMemberFixture::page("https://m.tulo.example/gift/receive.html?orderId=" + orderId);
        std::string asText = row.words;
        for (auto at = asText.find('<'); at != std::string::npos; at = asText.find('<', at))
            asText.replace(at, 1, "&lt;");
        for (auto at = asText.find('>'); at != std::string::npos; at = asText.find('>', at))
            asText.replace(at, 1, "&gt;");
        EXPECT_NE(page.find(asText), std::string::npos) << page;
        EXPECT_EQ(page.find("<b>"), std::string::npos);
    }
}

// A seeded gift one demo member received is the gift in its giver's sent list: one number in the store, the same goods,
// kind and time, claimed by that receiver; the receiver's confirmation is what the giver's parcel says next.
TEST_F(DemoShopPostsTest, AReceivedGiftIsTheGiftInItsGiversSentList)
{
    auto list = [&](const char* path, const char* key) {
        return call(path, { { "pageSize", 60 } }).value(key, Json::array());
    };
    auto sentById = [&] {
        std::map<std::string, Json> byId;
        for (const auto& gift : list("/profile/sendgift/sendGiftOrderList.jsp", "sendGiftList"))
            EXPECT_TRUE(byId.emplace(gift.value("orderId", ""), gift).second) << gift.value("orderId", "");
        return byId;
    };
    struct Row {
        const char* receiver;
        const char* receiverName;
        const char* giver;
    };
    std::set<std::string> everyNumber;
    for (const Row row : { Row { "tulo_demo", "途洛小演", "buyer01" }, Row { "buyer01", "途洛买家", "tulo_demo" } }) {
        SCOPED_TRACE(row.receiver);
        logIn(row.receiver);
        auto received = list("/profile/sendgift/receiveGiftOrderList.jsp", "receiveGiftList");
        ASSERT_EQ(received.size(), 11u);
        auto confirmed = received[0].value("orderId", "");
        ASSERT_EQ(received[0].value("isShowConfirmOrderButton", ""), "Y");
        ASSERT_TRUE(succeeded(call("/order/orderprocessing/confirmReceiveOrderNew.jsp", { { "orderId", confirmed } })));
        received = list("/profile/sendgift/receiveGiftOrderList.jsp", "receiveGiftList");
        logIn(row.giver);
        auto sent = sentById();
        for (const auto& gift : received) {
            auto orderId = gift.value("orderId", "");
            SCOPED_TRACE(orderId);
            EXPECT_TRUE(everyNumber.insert(orderId).second) << "two gifts share a number";
            ASSERT_TRUE(sent.contains(orderId));
            const auto& given = sent[orderId];
            EXPECT_EQ(given.value("productInfos", Json()), gift.value("productInfos", Json()));
            EXPECT_EQ(given.value("giftType", ""), gift.value("giftType", ""));
            EXPECT_EQ(given.value("submitTime", ""), gift.value("submitTime", ""));
            EXPECT_EQ(given.value("orderState", ""), "已完成");
            auto detail = call("/profile/sendgift/giftOrderDetailInfo.jsp", { { "orderId", orderId } });
            auto parcel = detail.value(Json::json_pointer("/shippingInfoModel/0"), Json::object());
            EXPECT_EQ(parcel.value("receiptor", ""), row.receiverName);
            EXPECT_EQ(
                parcel.value("shippingState", ""), gift.value("orderState", "") == "已完成" ? "已签收" : "已发货");
        }
        EXPECT_EQ(sent[confirmed].value("orderState", ""), "已完成");
        auto page = DemoShopMemberFixture::page("https://m.tulo.example/gift/receive.html?orderId=" + confirmed);
        EXPECT_NE(page.find("礼物已被领取"), std::string::npos) << page;
    }
}
}

namespace {

// The add-on list sorted by 评价 orders its goods by the count each goods' review list holds, the reviews written in
// the run included, and shows that count.
TEST_F(DemoShopPostsTest, TheAddOnListSortsByTheReviewsEachGoodsHolds)
{
    auto addOns = [&](long long sortBy) {
        return postForm("https://search.tulo.example/p/wapSearch?from=coudan",
            { { "shoppingCartActivityId", "P1001" }, { "pageSize", 100 }, { "sortBy", sortBy } }, session)
            .value("goodsList", Json::array());
    };
    auto before = addOns(4);
    ASSERT_GE(before.size(), 2u);
    // The goods of the fewest reviews gets more reviews in the run than the first has.
    auto goodsNo = before.back().value("goodsNo", "");
    auto added = before.front().value("evaluatecount", 0LL) + 1;
    store->changeState([&](DemoState& state) {
        Json written = Json::array();
        for (long long index = 0; index < added; ++index)
            written.push_back({ { "appraiseId", 8000 + index }, { "appraiseGrade", 5 }, { "summary", "好" },
                { "showPicturesArray", Json::array() } });
        state.section("appraise")["written"][goodsNo] = written;
    });
    auto after = addOns(4);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.front().value("goodsNo", ""), goodsNo);
    for (size_t index = 0; index < after.size(); ++index) {
        const auto& goods = after[index];
        SCOPED_TRACE(goods.value("goodsNo", ""));
        if (index > 0) {
            EXPECT_LE(goods.value("evaluatecount", 0LL), after[index - 1].value("evaluatecount", 0LL));
        }
        auto reviews = call("/product/goodsAppraise.jsp",
            { { "goodsNo", goods.value("goodsNo", "") }, { "appraiseType", 0 }, { "currentPage", 1 },
                { "pageSize", 1 } });
        EXPECT_EQ(
            reviews.value(Json::json_pointer("/appraiseNumArray/0"), Json()), goods.value("evaluatecount", Json()));
    }
}
}

namespace {

// A gift the member sends goes to the friends who claim it: before and after its payment it is in the gifts' own list
// at the amount its fill order showed, which the cashier asks, and in none of the account's order lists or counters.
TEST_F(DemoShopPostsTest, AGiftSentInTheRunIsInTheGiftsListOnlyAtItsFillOrdersAmount)
{
    logIn("buyer01");
    auto figures = [&] {
        auto profile = call("/profile/userProfileB.jsp");
        std::string shown;
        for (const auto& [key, value] : profile.items())
            if (key.ends_with("Num"))
                shown += key + "=" + value.dump() + " ";
        return shown;
    };
    auto listed = [&](const std::string& orderId) {
        for (int status : { 1, 2, 3 }) {
            auto list = call("/profile/order/newUserOrderListView.jsp",
                { { "orderStatus", status }, { "pageSize", 100 }, { "currentPage", 1 } });
            if (list.dump().find(orderId) != std::string::npos)
                return true;
        }
        return false;
    };
    auto before = figures();
    auto goods = call("/profile/sendgift/sendGiftOrderList.jsp",
        { { "pageSize",
            50 } }).value(Json::json_pointer("/sendGiftList/3/productInfos/0"), Json::object());
    ASSERT_TRUE(succeeded(call("/gift/checkout/sendGiftCheck.jsp",
        { { "goodsNo", goods.value("productID", "") }, { "skuID", goods.value("skuid", "") }, { "buyCount", "2" } })));
    auto fillOrder = call("/gift/checkout/sendGiftPurchase.jsp").value("orderAmount", "");
    ASSERT_FALSE(fillOrder.empty());
    auto orderId
        = call("/gift/order/submitOrder.jsp", { { "giftModel", "1" }, { "templateId", "1" }, { "giveGiftMes", "" } })
              .value("orderId", "");
    ASSERT_FALSE(orderId.empty());
    EXPECT_EQ(call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } })
                  .value(Json::json_pointer("/cashierHeadInfo/payAmount"), Json()),
        fillOrder);
    for (bool isPaid : { false, true }) {
        SCOPED_TRACE(isPaid ? "paid" : "unpaid");
        if (isPaid)
            store->changeState([&](DemoState& state) {
                demoPayKitsMarkPaid(state, "buyer01", orderId);
                // As an earlier run listed it, a row of no goods.
                state.section("orderlist")["buyer01"].push_back(
                    { { "orderId", orderId }, { "orderStatus", "已支付" }, { "orderProducts", Json::array() } });
            });
        auto sent = call("/profile/sendgift/sendGiftOrderList.jsp",
            { { "pageSize",
                50 } }).value(Json::json_pointer("/sendGiftList/0"), Json::object());
        EXPECT_EQ(sent.value("orderId", ""), orderId);
        EXPECT_EQ(sent.value("orderAmount", ""), fillOrder);
        EXPECT_EQ(sent.value("orderState", "") == "待支付", !isPaid);
        EXPECT_FALSE(listed(orderId));
        EXPECT_EQ(figures(), before);
    }
}
}
