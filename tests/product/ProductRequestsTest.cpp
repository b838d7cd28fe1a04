/*
 * Sends product requests to the fixture's back end and compares the path, the JSON body and the
 * model mapped from the reply. A test first registers a reply, then fills in a request and sends
 * it; lastPath() and lastBody() describe the latest request, so they must be read before the next
 * send. Replies are registered without the /mobile prefix that lastPath() reports. A reply
 * registered again for the same path takes the place of the earlier one, which lets one test walk
 * through several answers.
 */
#include "tests/product/ProductBackEnd.h"

#include "src/checkout/area/TLAddressModel.h"
#include "src/product/TLMPTGDAppraise.h"
#include "src/product/TLMPTGDHWGShuiFei.h"
#include "src/product/TLMPTGDInventory.h"
#include "src/product/TLMPTGDProductShow.h"
#include "src/product/TLMPTGDTelePackageNums.h"
#include "src/product/TLRPTGDAddShopCart.h"
#include "src/product/TLRPTGDGetTelePackageNums.h"
#include "src/product/TLRPTGDGiftProductValidate.h"
#include "src/product/TLRPTGDInventory.h"
#include "src/product/TLRPTGDProductEvaluate.h"
#include "src/product/TLRPTGDProductShow.h"
#include "src/product/TLRPTGDShuiFeiDesc.h"

namespace {

using ProductRequestsTest = ProductBackEndTest;

// Province and city are fixed; district and town vary. For these two, nullopt means the level is
// absent, while "" means it is present but empty. The product show request treats the two
// differently for the district, so the distinction must survive in this helper.
Ref<TLAddressModel> area(std::optional<std::string> district, std::optional<std::string> town)
{
    auto model = std::make_shared<TLAddressModel>();
    model->addressLevelCode1 = "11000000";
    model->addressLevelCode2 = "11010000";
    model->addressLevelCode3 = std::move(district);
    model->addressLevelCode4 = std::move(town);
    return model;
}

TEST_F(ProductRequestsTest, ProductShowSendsTheAreaItHasAndAnEmptySkuWhenUnset)
{
    reply("/product/newProductShow.jsp", R"({"isSuccess":"Y"})");
    struct Row {
        const char* name;
        std::string intcmp;
        Ref<TLAddressModel> area;
        Json expected;
    };
    const Json base = { { "goodsNo", "A1" }, { "skuID", "" } };
    // Works on a copy of base, so keys added for one row do not leak into the next.
    auto with = [&](Json extra) {
        auto params = base;
        params.update(extra);
        return params;
    };
    // An empty intcmp is left out of the body, but an empty skuID is sent. For the area, an empty
    // district goes out as "" and an absent one drops its key, whereas an empty town is dropped
    // just like an absent one.
    const Row rows[] = {
        { "no area, no position", "", nullptr, base },
        { "a position", "home_1", nullptr, with({ { "intcmp", "home_1" } }) },
        { "full area", "", area("11010200", "110102001"),
            with({ { "provinceId", "11000000" }, { "cityId", "11010000" }, { "districtId", "11010200" },
                { "townId", "110102001" } }) },
        { "empty district sent, empty town left out", "", area("", ""),
            with({ { "provinceId", "11000000" }, { "cityId", "11010000" }, { "districtId", "" } }) },
        { "absent district left out", "", area(std::nullopt, std::nullopt),
            with({ { "provinceId", "11000000" }, { "cityId", "11010000" } }) },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto request = std::make_shared<TLRPTGDProductShow>();
        request->goodsNo = "A1";
        request->intcmp = row.intcmp;
        request->modelAddress = row.area;
        ASSERT_TRUE(send(*request));
        EXPECT_EQ(lastPath(), "/mobile/product/newProductShow.jsp");
        // Whole bodies are compared, so an unexpected extra key fails the row just as a missing
        // one does.
        EXPECT_EQ(lastBody(), row.expected);
    }
}

TEST_F(ProductRequestsTest, ProductShowMapsDataAndEmptiesTheModelWithoutIt)
{
    reply("/product/newProductShow.jsp", R"({"isSuccess":"Y","data":{
        "itemInfo":{"goodsName":"电视","state":"N","isBbc":"Y","thirdCategoryID":301},
        "bbcShopInfo":{"bbcShopId":"80001","shopType":2,"isOn":"N"},
        "skuList":[{"skuID":"S1","onSale":"Y","goodsImgUrlList":["a.png","b.png"],
                    "attributeList":[{"saName":"颜色","saValue":"黑"}]},
                   {"skuID":"S2","onSale":"N"}]}})");
    auto request = std::make_shared<TLRPTGDProductShow>();
    ASSERT_TRUE(send(*request));
    auto& model = *request->modelProductShow;
    ASSERT_TRUE(model.itemInfo);
    EXPECT_EQ(model.itemInfo->thirdCategoryID, "301") << "a number becomes its text";
    ASSERT_TRUE(model.bbcShopInfo);
    EXPECT_EQ(model.bbcShopInfo->shopType, 2);
    ASSERT_EQ(model.skuList.size(), 2u);
    EXPECT_EQ(model.skuList[0]->goodsImgUrlList, Json({ "a.png", "b.png" }));
    ASSERT_EQ(model.skuList[0]->attributeList.size(), 1u);
    EXPECT_EQ(model.skuList[0]->attributeList[0]->saValue, "黑");
    EXPECT_TRUE(model.skuList[1]->attributeList.empty()) << "a missing list is empty, not the prototype";
    EXPECT_TRUE(model.salesPropertyList.empty());
    EXPECT_TRUE(model.pEntryList.empty());

    // Both bodies report success, one with no data and one with text where an object belongs.
    // Either way the model must exist with its lists emptied and itemInfo null, so a caller can
    // read it without first asking whether data came.
    for (const char* body : { R"({"isSuccess":"Y"})", R"({"isSuccess":"Y","data":"不是对象"})" }) {
        SCOPED_TRACE(body);
        reply("/product/newProductShow.jsp", body);
        auto empty = std::make_shared<TLRPTGDProductShow>();
        ASSERT_TRUE(send(*empty));
        ASSERT_TRUE(empty->modelProductShow);
        EXPECT_TRUE(empty->modelProductShow->skuList.empty());
        EXPECT_FALSE(empty->modelProductShow->itemInfo);
    }

    // A refused reply leaves the model absent.
    reply("/product/newProductShow.jsp", R"({"isSuccess":"N","failReason":"商品不存在"})");
    // A null model therefore means the request was refused, while an empty model means it
    // succeeded without usable data.
    auto refused = std::make_shared<TLRPTGDProductShow>();
    EXPECT_FALSE(send(*refused));
    EXPECT_FALSE(refused->modelProductShow);
}

TEST_F(ProductRequestsTest, InventorySendsTheGoodsOnlyInsideItsList)
{
    reply("/product/newInventoryInquiry.jsp", R"({"isSuccess":"Y"})");
    struct Row {
        const char* name;
        std::string activity;
        bool isPresale;
        std::string itemFlag;
    };
    // Each row changes one input. An activity id turns itemFlag from 1 into 6, and the presale
    // switch changes presellFlag from N to Y while itemFlag stays 1. An ordinary purchase still
    // sends activityId, as empty text.
    for (const auto& row : { Row { "ordinary", "", false, "1" }, Row { "brand sale", "ZP9", false, "6" },
             Row { "presale", "", true, "1" } }) {
        SCOPED_TRACE(row.name);
        auto request = std::make_shared<TLRPTGDInventory>();
        request->goodsNo = "A1";
        request->skuId = "S1";
        // With the town absent, the expected body has no townId.
        request->modelAddress = area("11010200", std::nullopt);
        request->zhenPinHuiActivityId = row.activity;
        request->isYuShou = row.isPresale;
        ASSERT_TRUE(send(*request));
        EXPECT_EQ(lastPath(), "/mobile/product/newInventoryInquiry.jsp");
        EXPECT_EQ(lastBody(),
            Json({ { "provinceId", "11000000" }, { "cityId", "11010000" }, { "districtId", "11010200" },
                { "inventoryFlag", "N" }, { "presellFlag", row.isPresale ? "Y" : "N" },
                { "goodsList",
                    Json::array({ Json { { "goodsNo", "A1" }, { "skuID", "S1" }, { "itemFlag", row.itemFlag },
                        { "activityId", row.activity } } }) } }));
        // The test never sets itemFlag. The request derives it from the activity id and keeps it
        // as a number that can be read after sending: "ZP9" gives 6, an empty id gives 1.
        EXPECT_EQ(std::to_string(request->itemFlag), row.itemFlag);
    }
}

TEST_F(ProductRequestsTest, InventoryCopiesTheEnvelopeEvenWithoutData)
{
    // isSuccess and serverTime sit beside data rather than inside it, yet they have to reach the
    // inventory model. The numeric serverTime arrives there as text.
    reply("/product/newInventoryInquiry.jsp", R"({"isSuccess":"Y","serverTime":1767225600123})");
    auto bare = std::make_shared<TLRPTGDInventory>();
    ASSERT_TRUE(send(*bare));
    ASSERT_TRUE(bare->modelInventory);
    EXPECT_EQ(bare->modelInventory->isSuccess, "Y");
    EXPECT_EQ(bare->modelInventory->serverTime, "1767225600123");
    EXPECT_TRUE(bare->modelInventory->promList.empty());
    EXPECT_FALSE(bare->modelInventory->itemInfo);

    // The reply leaves out goodsMaxCount, reserveInfo and expressInfo on purpose: a missing
    // integer must read 0, and a missing nested object must stay null instead of becoming an empty
    // model.
    reply("/product/newInventoryInquiry.jsp", R"({"isSuccess":"Y","serverTime":"t","data":{
        "itemInfo":{"goodsType":28,"stockNum":"2","teleId":"","preSellInfo":{"presellId":"PS1",
            "residueStartDate":1767229200000,"presellPriceStep":[{"personNum":10,"prePrice":"99.00"}]}},
        "promList":[{"promType":6,"giftArray":["保温杯"]},{"promType":20}],
        "promotionBundle":{"pid":"B1","suits":[{"productID":"P7","savePrice":"0.10"}]}}})");
    auto full = std::make_shared<TLRPTGDInventory>();
    ASSERT_TRUE(send(*full));
    auto& model = *full->modelInventory;
    ASSERT_TRUE(model.itemInfo);
    EXPECT_EQ(model.itemInfo->goodsType, 28);
    EXPECT_EQ(model.itemInfo->stockNum, 2) << "numeric text";
    EXPECT_EQ(model.itemInfo->goodsMaxCount, 0) << "a missing integer stays 0";
    ASSERT_TRUE(model.itemInfo->preSellInfo);
    EXPECT_EQ(model.itemInfo->preSellInfo->residueStartDate, 1767229200000LL);
    // at() throws on an empty list, so a lost price step fails the test instead of reading past
    // the end.
    EXPECT_EQ(model.itemInfo->preSellInfo->presellPriceStep.at(0)->personNum, 10);
    EXPECT_FALSE(model.itemInfo->reserveInfo);
    ASSERT_EQ(model.promList.size(), 2u);
    EXPECT_EQ(model.promList[0]->giftArray, Json({ "保温杯" }));
    // The second promotion has no giftArray. empty() is true for a null Json as well as for an
    // empty array, so this check accepts either.
    EXPECT_TRUE(model.promList[1]->giftArray.empty());
    EXPECT_EQ(model.promotionBundle->suits.at(0)->savePrice, "0.10");
    EXPECT_FALSE(model.expressInfo);
}

TEST_F(ProductRequestsTest, AddToCartParametersAndResult)
{
    auto warranty = std::make_shared<TLMPTGDWarranty>();
    warranty->warrantyProId = "W1";
    warranty->warrantySkuId = "WS1";
    auto suit = [](std::string product, std::string sku) {
        auto made = std::make_shared<TLMPTGDSuit>();
        made->productID = std::move(product);
        made->skuID = std::move(sku);
        return made;
    };
    std::vector<Ref<TLMPTGDSuit>> suits = { suit("P7", "S7"), suit("P8", "S8"), suit("P9", "S9") };

    struct Row {
        const char* name;
        // Adjusts a request that already holds the common values. Some of these functions capture
        // warranty and suits by reference, so both must outlive the rows.
        std::function<void(TLRPTGDAddShopCart&)> set;
        Json expected;
        std::string path;
    };
    const std::string ordinary = "/mobile/order/cart/cartAdd.jsp";
    // The buy count of 3 travels as the text "3", both as number and as warrantyQuantity, while
    // activityType is a JSON number. Json compares "3" and 3 as different values, so the types in
    // these rows matter.
    const Row rows[] = {
        { "no warranty", [](TLRPTGDAddShopCart&) {},
            { { "goodsNo", "G1" }, { "skuID", "S1" }, { "number", "3" }, { "districtCode", "11010200" } }, ordinary },
        { "warranty covers the quantity", [&](TLRPTGDAddShopCart& r) { r.modelSelectWarranty = warranty; },
            { { "goodsNo", "G1" }, { "skuID", "S1" }, { "number", "3" }, { "districtCode", "11010200" },
                { "warrantyProId", "W1" }, { "warrantySkuId", "WS1" }, { "warrantyQuantity", "3" } },
            ordinary },
        { "brand sale", [](TLRPTGDAddShopCart& r) { r.strZPHActivtyId = "ZP9"; },
            { { "goodsNo", "G1" }, { "skuID", "S1" }, { "number", "3" }, { "districtCode", "11010200" },
                { "activityId", "ZP9" }, { "activityType", 3 } },
            ordinary },
        { "suits, a stale index skipped",
            [&](TLRPTGDAddShopCart& r) {
                r.arySuits = suits;
                // There are three suits, so index 5 points past the end and is skipped, while 0
                // and 2 pick P7 and P9. The main goods come first in the joined text, giving
                // "G1_S1,P7_S7,P9_S9". With no index chosen, as in the next row, neither
                // prdAndSkus nor pId is sent.
                r.arySelectSuitIndex = { 0, 5, 2 };
                r.strSuitsPid = "B1";
            },
            { { "goodsNo", "G1" }, { "skuID", "S1" }, { "number", "3" }, { "districtCode", "11010200" },
                { "prdAndSkus", "G1_S1,P7_S7,P9_S9" }, { "pId", "B1" } },
            ordinary },
        { "a bundle but no suit chosen", [&](TLRPTGDAddShopCart& r) { r.arySuits = suits; },
            { { "goodsNo", "G1" }, { "skuID", "S1" }, { "number", "3" }, { "districtCode", "11010200" } }, ordinary },
        { "overseas, no district",
            [](TLRPTGDAddShopCart& r) {
                // Goods type 28 is what moves the request to the other cart path; resetting the
                // district removes districtCode from the body.
                r.enumGoodsType = 28;
                r.strDistrictCode.reset();
            },
            { { "goodsNo", "G1" }, { "skuID", "S1" }, { "number", "3" } }, "/mobile/haiwaigou/cart/cartAdd.jsp" },
    };
    reply("/order/cart/cartAdd.jsp", R"({"isSuccess":"Y","isSubmit":"Y","totalCount":"12"})");
    reply("/haiwaigou/cart/cartAdd.jsp", R"({"isSuccess":"Y","isSubmit":"Y","totalCount":4})");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto request = std::make_shared<TLRPTGDAddShopCart>();
        request->goodsNo = "G1";
        request->skuID = "S1";
        request->intBuyCount = 3;
        request->strDistrictCode = "11010200";
        // Runs after the common values are set, because a row may have to undo one of them, as the
        // overseas row does with the district.
        row.set(*request);
        ASSERT_TRUE(send(*request));
        EXPECT_EQ(lastPath(), row.path);
        EXPECT_EQ(lastBody(), row.expected);
        EXPECT_TRUE(request->isSubmit);
        EXPECT_EQ(request->numTotalCount, row.path == ordinary ? 12 : 4) << "text or number";
    }

    // Here isSuccess and isSubmit disagree: the request went through but the cart did not accept
    // the goods. Callers have to look at isSubmit and strFailReason as well as the result of
    // send(). With totalCount missing, the total reads 0.
    reply("/order/cart/cartAdd.jsp", R"({"isSuccess":"Y","isSubmit":"N","failReason":"超出限购数量"})");
    auto refused = std::make_shared<TLRPTGDAddShopCart>();
    ASSERT_TRUE(send(*refused)) << "a refusal is still a successful request";
    EXPECT_FALSE(refused->isSubmit);
    EXPECT_EQ(refused->strFailReason, "超出限购数量");
    EXPECT_EQ(refused->numTotalCount, 0);
    EXPECT_EQ(lastBody(), Json({ { "number", "0" } })) << "unset texts are left out";
}

TEST_F(ProductRequestsTest, SmallRequestsSendTheirKeysAndMapTheirReplies)
{
    reply("/promotion/sendgift/validateProduct.jsp", R"({"isSuccess":"Y","isGiftProduct":"Y"})");
    auto gift = std::make_shared<TLRPTGDGiftProductValidate>();
    gift->goodsNo = "G1";
    ASSERT_TRUE(send(*gift));
    EXPECT_TRUE(gift->isGiftProduct);
    // Unlike the cart request, this one sends its unset texts, as empty strings. The goods number
    // goes out under the key productId.
    EXPECT_EQ(lastBody(), Json({ { "productId", "G1" }, { "skuId", "" }, { "modelId", "" } }));
    // The flag is compared exactly, so a lower-case "y" does not count as yes.
    reply("/promotion/sendgift/validateProduct.jsp", R"({"isSuccess":"Y","isGiftProduct":"y"})");
    auto notGift = std::make_shared<TLRPTGDGiftProductValidate>();
    ASSERT_TRUE(send(*notGift));
    EXPECT_FALSE(notGift->isGiftProduct);

    reply("/product/getHwgTariffDesc.jsp",
        R"({"isSuccess":"Y","desc":"跨境税说明","sTariffDesc":"税费 11.9%","shipAddress":"香港","arrivalTime":"5-7天"})");
    auto tariff = std::make_shared<TLRPTGDShuiFeiDesc>();
    tariff->productId = "H1";
    ASSERT_TRUE(send(*tariff));
    EXPECT_EQ(lastBody(), Json({ { "prodId", "H1" } }));
    EXPECT_EQ(tariff->modelShuiFei->sTariffDesc, "税费 11.9%");
    EXPECT_EQ(tariff->modelShuiFei->arrivalTime, "5-7天");
    EXPECT_EQ(tariff->modelShuiFei->taxAnnotationText, "");

    // The single picture entry claims an imageCount of 1 but lists three addresses. The mapped
    // list must keep all three, whatever the count says.
    reply("/product/productEvaluate.jsp", R"({"isSuccess":"Y","appraiseInfo":{"appraiseNum":12,"goodAppraiseNum":"98",
        "newestGoodAppraise":{"userName":"小王","appraiseGrade":5},
        "showPictureList":[{"imageUrl":["p1.png","p2.png","p3.png"],"imageCount":1}]}})");
    auto review = std::make_shared<TLRPTGDProductEvaluate>();
    review->skuID = "S1";
    ASSERT_TRUE(send(*review));
    EXPECT_EQ(lastBody(), Json({ { "skuID", "S1" } }));
    auto& digest = *review->modelAppraise;
    EXPECT_EQ(digest.appraiseNum, 12);
    EXPECT_EQ(digest.goodAppraiseNum, 98);
    EXPECT_EQ(digest.newestGoodAppraise->appraiseGrade, 5);
    EXPECT_EQ(digest.showPictureList.at(0)->imageUrl.size(), 3u);
    // Without appraiseInfo the digest is still created, so a page can read zero counts and an
    // empty picture list without a null check; the nested newest review stays null.
    reply("/product/productEvaluate.jsp", R"({"isSuccess":"Y"})");
    auto noReviews = std::make_shared<TLRPTGDProductEvaluate>();
    ASSERT_TRUE(send(*noReviews));
    ASSERT_TRUE(noReviews->modelAppraise) << "an empty digest";
    EXPECT_EQ(noReviews->modelAppraise->appraiseNum, 0);
    EXPECT_TRUE(noReviews->modelAppraise->showPictureList.empty());
    EXPECT_FALSE(noReviews->modelAppraise->newestGoodAppraise);

    reply("/productUrl/getTelePackageNums.jsp",
        R"({"isSuccess":"Y","currentPage":1,"totalPage":3,"totalCount":40,"numList":["13800000001","13800000002"]})");
    auto numbers = std::make_shared<TLRPTGDGetTelePackageNums>();
    numbers->goodsNo = "T1";
    numbers->skuId = "TS1";
    numbers->pageSize = 16;
    numbers->currentPage = 1;
    ASSERT_TRUE(send(*numbers));
    EXPECT_EQ(lastBody(), Json({ { "goodsNo", "T1" }, { "skuId", "TS1" }, { "pageSize", 16 }, { "currentPage", 1 } }));
    EXPECT_EQ(numbers->telePackageNums->numList, Json({ "13800000001", "13800000002" }));
    EXPECT_EQ(numbers->telePackageNums->totalCount, 40);
    // The same request is sent a second time with two more fields. While unset, keyword and
    // areaCode were absent from the first body; saleId remains unset and must still be absent.
    numbers->keyword = "88";
    numbers->areaCode = "";
    ASSERT_TRUE(send(*numbers));
    EXPECT_EQ(lastBody().value("keyword", ""), "88");
    // The fallback is a null Json, which does not equal "". A fallback of "" would let this check
    // pass even if the key were missing.
    EXPECT_EQ(lastBody().value("areaCode", Json()), "") << "an empty code is still sent";
    EXPECT_FALSE(lastBody().contains("saleId"));
}

}
