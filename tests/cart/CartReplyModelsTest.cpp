/*
 * Reads sample cart replies into the cart's model classes and checks what their fields hold
 * afterwards. One large reply serves the tests: it is mapped and converted back whole, walked
 * level by level as typed objects, and then overwritten by replies that lack keys or are no
 * dictionary. The overwriting cases call toSelf again on a model that is already filled, since
 * what survives of the first reply is the point. The promotion, empty-cart and recommendation
 * replies have small samples of their own.
 */
#include "src/cart/TLFSCGuessLikeModel.h"
#include "src/cart/TLMSCEmptyPromModel.h"
#include "src/cart/TLMSCGoodsModel.h"
#include "src/cart/TLMSCInfoModel.h"
#include "src/cart/TLMSCPinLeiModel.h"
#include "src/cart/TLMSCShopInfoModel.h"
#include "src/cart/TLMSCShopPromAddModel.h"
#include "src/cart/TLMSCWarrantyInfosModel.h"
#include "src/cart/TLMShopInfoModel.h"
#include "src/cart/TLMShopPromModel.h"

#include "platform/testing/ReplyRoundTrip.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// Every field of every cart model, with values that tell them apart.
const Json& completeCart()
{
    // Parsed at the first call and then kept, so the tests share one object. Callers get a const
    // reference, which keeps one test from changing the reply that the next one reads. Some counts
    // are numbers and others are texts (totalCount is 5, haiwaiCartSelectedCount is "1"), so
    // quoting or unquoting a value here changes the case that is tested.
    static const Json sample = Json::parse(R"({
        "totalCount": 5, "totalAmount": "120.50", "orderAmount": "100.50", "totalTariff": "3.20",
        "discountAmount": "20.00", "redCouponNum": 2, "usedRedCouponNum": 1, "usedRedCouponAmount": "5.00",
        "virtualAccountStatus": "1", "virtualAccountStatusDesc": "正常",
        "cartDiscountAmount": "20.00", "cartIsAllSelected": "Y", "selectTotalCount": 4, "isZhuoyaInterface": "Y",
        "goodsGroupType": "0", "haiwaiCartSelectedCount": "1", "haiwaiCartAmount": "30.00",
        "normalCartSelectedCount": "3", "normalCartAmount": "70.50", "strTotalTariff": "3.20",
        "strHaiWaiGouShopname": "海外旗舰店", "isNeedShowGuanShui": true, "isHiddenQuanXuan": false,
        "shopCartInfoList": [{
            "shopInfo": {
                "bbcShopId": "8001", "bbcShopImgURL": "http://img/shop.png", "bbcShopName": "数码专营店",
                "isHaiwaiShop": "N", "isMoveTOCheckoutShop": "N", "isKdpPromShop": "N", "isFnShop": "Y",
                "fnShopUrl": "http://shop/fn", "deliverySpeed": "4.8", "serviceScore": "4.9",
                "shopFavoriteId": "f1", "shopHotLine": "400-800", "shopLevel": "5", "isOn": "Y"
            },
            "freeMailTip": "再买10元免运费", "isTulo": "N", "mainItemCount": 2, "canFetchCoupon": "Y",
            "shippingId": "sg1", "totalCount": 3, "subtotalAmount": "90.00", "totalAmount": "95.00",
            "shopTariff": "0", "shopDiscount": "5.00", "shopIsAllSelected": "Y", "usedBrandCouponNum": 0,
            "usedBrandCouponAmount": "0", "brandCouponSelectList": [{"id": "b"}],
            "shopCouponSelectList": [{"id": "c"}],
            "shopPromSelectList": [{"promLabel": "满减", "promDesc": "满99减5", "promId": "p1", "selected": "Y"}],
            "shopPromList": [{"promLabel": "满减", "promDesc": "满99减5", "promId": "p1", "selected": "Y"}],
            "shopPromUnappliedList": [{"promId": "p2"}],
            "shopOrderPromList": [{"promLabel": "满赠", "promDesc": "满200赠", "shopGiftList": [
                {"promLabel": "赠品", "promDesc": "保温杯"}]}],
            "canSelectCount": 3, "isAllSelectedForEditing": false, "isHaiWaiGou": false,
            "shopGoodsList": [{"id": "g"}], "isNeedShortSeparateLine": true, "strOriginShopIsAllSelected": "Y",
            "normalCartGroups": [{
                "generalPromotions": [{"promLabel": "换购", "promDesc": "加1元换购", "promId": "g1"}],
                "itemList": [{
                    "type": "huangouItem", "peijianGoodsList": [{"skuID": "acc1", "skuName": "保护壳"}],
                    "canModify": "Y", "canDel": "Y", "skuID": "sku1", "goodsNo": "g100", "skuNo": 77,
                    "skuName": "手机", "commerceItemID": "ci1", "goodsType": 1, "skuThumbImgUrl": "http://img/1.png",
                    "goodsCount": 2, "originalPrice": "1999.00", "totalPrice": "3998.00", "maxBuyQuantity": 5,
                    "reserveState": "yuyue", "tariff": "0", "appliedRate": "0.1", "tariffDesc": "税费10元",
                    "isHaiWaiGoods": "N", "reserveStateDesc": "预约中", "goodsStatusCode": "3",
                    "goodsStatusDesc": "无货", "goodIsSelected": "Y", "canSelect": "Y", "favoriteId": "fav1",
                    "activityId": "act1", "attributes": [{"value": "黑色"}],
                    "itemPromList": [{"promLabel": "直降", "promDesc": "直降100"}], "hasBuyWarranty": "Y",
                    "warrantyPromList": [{"promLabel": "延保", "promDesc": "一年"}], "priceTag": "vipPrice",
                    "canSelectPromList": [{
                        "selected": "Y", "promDesc": "直降100", "promLabel": "直降", "promTitle": "标题",
                        "promId": "cp1", "promType": "1", "strSelected": "Y", "fltCellH": 44.5,
                        "fltDescLabelH": 14.5
                    }],
                    "canSelectWarrantyInfos": [{
                        "commerceItemId": "w1", "warrantyType": "1", "displayName": "一年延保",
                        "warrantyProId": "wp1", "warrantySkuId": "ws1", "warrantyQuantity": "1",
                        "selected": "N", "price": "99.00", "fltCellH": 40.5, "fltDescLabelH": 13.5,
                        "strSelected": "N"
                    }],
                    "isBbc": "Y", "strGoodIsSelected": "Y"
                }]
            }]
        }]
    })");
    return sample;
}

// The models are named by text, not by type. After a class is renamed these strings still compile,
// and the mismatch shows up only when the test runs.
TEST(CartReplyModels, CompleteRepliesMapAndConvertBack)
{
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMSCInfoModel", completeCart()));
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMSCShopPromAddModel", Json::parse(R"({
        "promId": "g1", "promFlag": "去凑单", "huangouFlag": "换购", "maxNum": "2", "selectNum": "1",
        "strManualSelectedNum": "1",
        "huangouLists": [{"skuId": "h1", "productId": "p1", "price": "1.00", "num": "1", "skuName": "数据线",
            "imgUrl": "http://img/h1.png", "canSelect": "Y", "isSelected": "N", "unSelectReason": "已达上限",
            "isManualSelected": "N"}]
    })")));
    // nlohmann::json turns a brace list into an object when each element is a pair that starts
    // with a text, so these four pairs are one dictionary and not an array of arrays.
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMSCEmptyPromModel",
        { { "hasPrometion", "Y" }, { "markedWords", "去逛逛" }, { "prometionTitle", "大促" },
            { "prometionURL", "http://m/prom.html" } }));
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLFSCGuessLikeModel", Json::parse(R"({
        "abid": "a", "abv": "b", "bid": "c", "bn": "猜你喜欢", "maima": "m",
        "promProductions": [{"abid": "a1", "iurl": "http://img/p.png", "pid": "p1", "pn": "耳机", "price": "99",
            "purl": "http://m/p1", "maima_param": "x|y", "sid": "s1"}]
    })")));
}

// Goes down from the cart to one goods line and checks at each level that the entries became model
// objects, reachable through members, where a prototype exists for the list.
TEST(CartReplyModels, PrototypesGiveElementModels)
{
    auto cart = std::make_shared<TLMSCInfoModel>();
    cart->toSelf(completeCart());
    // The size checks before an index are ASSERTs because they must end the test: with an empty
    // list, reading element 0 in the next line would be undefined behaviour.
    ASSERT_EQ(cart->shopCartInfoList.size(), 1u);
    auto& shop = *cart->shopCartInfoList[0];
    // The shop record is a pointer that can be null, so it is checked before it is followed.
    ASSERT_TRUE(shop.shopInfo);
    EXPECT_EQ(shop.shopInfo->bbcShopName, "数码专营店");
    ASSERT_EQ(shop.normalCartGroups.size(), 1u);
    ASSERT_EQ(shop.normalCartGroups[0]->itemList.size(), 1u);
    // Like shop above, this is a reference into objects that the cart owns, so the cart has to
    // stay alive as long as the two are used.
    auto& line = *shop.normalCartGroups[0]->itemList[0];
    ASSERT_EQ(line.canSelectPromList.size(), 1u);
    // The id "cp1" occurs once in the sample, while "p1" stands in two shop-level lists. Finding
    // it here shows that the right list was mapped.
    EXPECT_EQ(line.canSelectPromList[0]->promId, "cp1");
    ASSERT_EQ(line.canSelectWarrantyInfos.size(), 1u);
    EXPECT_EQ(line.canSelectWarrantyInfos[0]->warrantySkuId, "ws1");
    // Lists without a prototype keep their dictionaries.
    EXPECT_EQ(line.peijianGoodsList, Json::parse(R"([{"skuID": "acc1", "skuName": "保护壳"}])"));
    EXPECT_EQ(shop.normalCartGroups[0]->generalPromotions[0]["promId"], "g1");
}

// An empty dictionary counts as a valid reply in which each key is missing. Texts and lists are
// then emptied, but numbers and booleans keep their earlier values, so a reply without totalCount
// leaves the old count in place.
TEST(CartReplyModels, MissingKeysEmptyListsAndTextsButKeepNumbers)
{
    auto cart = std::make_shared<TLMSCInfoModel>();
    cart->toSelf(completeCart());
    // Same object, second reply: the 5, the 4 and the true expected below can only come from the
    // first one.
    cart->toSelf(Json::object());
    EXPECT_TRUE(cart->shopCartInfoList.empty());
    EXPECT_EQ(cart->totalAmount, "");
    EXPECT_EQ(cart->isZhuoyaInterface, "");
    EXPECT_EQ(cart->totalCount, 5);
    EXPECT_EQ(cart->selectTotalCount, 4);
    EXPECT_TRUE(cart->isNeedShowGuanShui);

    auto line = std::make_shared<TLMSCGoodsModel>();
    // One conversion for each pair: null into a text, a numeric text into a number, a number into
    // a text, and a text that is no number into a number.
    line->toSelf({ { "priceTag", nullptr }, { "goodsCount", "3" }, { "skuName", 12 }, { "maxBuyQuantity", "many" } });
    EXPECT_EQ(line->priceTag, "") << "a null price tag is an ordinary price";
    EXPECT_EQ(line->goodsCount, 3) << "numeric texts fill numbers";
    EXPECT_EQ(line->skuName, "12") << "numbers fill texts as their text";
    // The line is freshly made, so this 0 is the field's starting value that was left alone, not
    // the outcome of reading "many".
    EXPECT_EQ(line->maxBuyQuantity, 0) << "an unreadable number leaves the field";
    // Lists kept as raw JSON are null when their key is missing, whereas lists of models are empty
    // vectors. Code that reads them needs is_null for the first kind and empty for the second.
    EXPECT_TRUE(line->peijianGoodsList.is_null());
    EXPECT_TRUE(line->itemPromList.is_null());
    EXPECT_TRUE(line->canSelectPromList.empty());

    // The reply holds a different key with an empty list, so itemList itself is missing and must
    // still come out as an empty vector.
    auto group = std::make_shared<TLMSCPinLeiModel>();
    group->toSelf({ { "generalPromotions", Json::array() } });
    EXPECT_TRUE(group->itemList.empty());
}

// Unlike an empty dictionary, a reply of the wrong kind leaves texts as they were and clears the
// lists alone. The check is repeated on the nested shop to show that the rule is not special to
// the top level.
TEST(CartReplyModels, NonDictionaryClearsOnlyTheLists)
{
    for (const Json& reply : { Json::array({ 1, 2 }), Json("busy"), Json(nullptr) }) {
        // The same checks run for an array, a text and null; the trace adds the reply to a failure
        // message, which otherwise would not tell which round failed.
        SCOPED_TRACE(reply.dump());
        auto cart = std::make_shared<TLMSCInfoModel>();
        cart->toSelf(completeCart());
        // A copy of the shared pointer, taken before the cart drops its list. It keeps the shop
        // alive so that it can be sent the bad reply itself.
        auto shop = cart->shopCartInfoList[0];
        cart->toSelf(reply);
        EXPECT_TRUE(cart->shopCartInfoList.empty());
        // With Json::object() in the test above this text became ""; here it survives.
        EXPECT_EQ(cart->totalAmount, "120.50");
        EXPECT_EQ(cart->totalCount, 5);
        shop->toSelf(reply);
        EXPECT_TRUE(shop->normalCartGroups.empty());
        // The sample had filled this raw list, so null means it was really cleared, and to null
        // instead of an empty array.
        EXPECT_TRUE(shop->shopPromList.is_null());
        EXPECT_EQ(shop->freeMailTip, "再买10元免运费");
    }
}

}
