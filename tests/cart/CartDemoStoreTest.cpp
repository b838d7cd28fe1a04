// The cart's requests against the demo store's cart, as `make run` meets it.

#include "src/cart/TLCartAddRequest.h"
#include "src/cart/TLFSCGuessLikeModel.h"
#include "src/cart/TLFSCHomeRequest.h"
#include "src/cart/TLMSCGoodsModel.h"
#include "src/cart/TLMSCInfoModel.h"
#include "src/cart/TLMSCPinLeiModel.h"
#include "src/cart/TLMSCShopInfoModel.h"
#include "src/cart/TLMSCWarrantyInfosModel.h"
#include "src/cart/TLMShopInfoModel.h"
#include "src/cart/TLRShopCartNumRequestObject.h"
#include "src/cart/YouLikeHandle.h"
#include "src/cart/views/TLCSCHomeYanBaoView.h"
#include "src/foundation/TLBTool.h"
#include "src/network/SBRequest.h"
#include "src/network/ServiceHosts.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/demo/DemoStoreRun.h"

#include "platform/core/Decimal.h"

#include <nlohmann/json.hpp>

// The test's own login call, answered by a route of the test.
namespace {

class CartDemoStoreTest : public DemoStoreRunTest {
protected:
    void SetUp() override
    {
        unsetenv("TULO_DEMO_CART_SEPARATE");
        DemoStoreRunTest::SetUp();
    }
    void TearDown() override
    {
        unsetenv("TULO_DEMO_CART_SEPARATE");
        DemoStoreRunTest::TearDown();
    }
    static Ref<TLMSCInfoModel> query(bool isOverseas = false)
    {
        auto request = std::make_shared<TLFSCHomeRequest>();
        request->isHaiWaiGouRequest = isOverseas;
        EXPECT_TRUE(send(*request));
        return request->modelSCInfo ? request->modelSCInfo : std::make_shared<TLMSCInfoModel>();
    }

    static Json count()
    {
        auto request = std::make_shared<TLRShopCartNumRequestObject>();
        EXPECT_TRUE(send(*request));
        return request->idHandleredResult.value("totalCount", Json());
    }

    static Ref<TLCartAddRequest> add(const std::string& skuID, int number, bool isOverseas = false)
    {
        auto request = std::make_shared<TLCartAddRequest>();
        request->strSkuID = skuID;
        request->strGoodsNo = "G" + skuID;
        request->intNumber = number;
        request->isHaiWaiGou = isOverseas;
        send(*request);
        return request;
    }

    static Ref<TLMSCGoodsModel> lineOf(const TLMSCInfoModel& cart, const std::string& skuID)
    {
        for (const auto& shop : cart.shopCartInfoList) {
            for (const auto& group : shop->normalCartGroups) {
                for (const auto& line : group->itemList) {
                    if (line->skuID == skuID)
                        return line;
                }
            }
        }
        return nullptr;
    }
};

TEST_F(CartDemoStoreTest, TheCombinedCartHoldsEveryShopWithExactTotals)
{
    // The member's cart, which starts from the demo's lines.
    ASSERT_TRUE(logIn());
    auto cart = query();
    EXPECT_EQ(cart->isZhuoyaInterface, "Y");
    ASSERT_EQ(cart->shopCartInfoList.size(), 3u);
    auto& own = cart->shopCartInfoList[0];
    auto& marketplace = cart->shopCartInfoList[1];
    auto& overseas = cart->shopCartInfoList[2];
    EXPECT_EQ(own->isTulo, "Y");
    EXPECT_FALSE(own->freeMailTip.empty());
    ASSERT_EQ(own->normalCartGroups.size(), 2u);
    EXPECT_EQ(own->normalCartGroups[0]->generalPromotions[0]["maxNum"], "2");
    EXPECT_EQ(own->normalCartGroups[0]->generalPromotions[0]["huangouLists"].size(), 3u);
    EXPECT_EQ(marketplace->canFetchCoupon, "Y");
    EXPECT_FALSE(marketplace->shopOrderPromList[0]["shopGiftList"].empty());
    EXPECT_EQ(overseas->shopInfo->isHaiwaiShop, "Y");
    EXPECT_EQ(overseas->shopInfo->isMoveTOCheckoutShop, "Y");
    EXPECT_EQ(own->shopInfo->isHaiwaiShop, "N");

    auto warranted = lineOf(*cart, "1000001");
    ASSERT_TRUE(warranted);
    ASSERT_EQ(warranted->canSelectWarrantyInfos.size(), 2u);
    EXPECT_EQ(warranted->canSelectWarrantyInfos[0]->warrantyType, "1");
    EXPECT_EQ(lineOf(*cart, "1000002")->peijianGoodsList.size(), 1u);
    EXPECT_EQ(lineOf(*cart, "1000003")->reserveState, "qianggou");
    auto soldOut = lineOf(*cart, "1000004");
    EXPECT_EQ(soldOut->goodsStatusCode, "3");
    EXPECT_EQ(soldOut->goodIsSelected, "N");
    EXPECT_EQ(lineOf(*cart, "2000001")->canSelectPromList.size(), 2u);
    EXPECT_FALSE(lineOf(*cart, "3000001")->tariffDesc.empty());

    // 3299 + 2 × 159.90 (with its 15.00 cable) + 2999 of the store's own and 499 of the marketplace shop, less their
    // shops' full reductions of 30 and 20 its fill order takes too; 2 × 238
    // overseas with 11.9 % tariff (56.644 → 56.64); the sold-out kettle counts but is not selected, the cable counts
    // as a goods of its own.
    EXPECT_EQ(cart->totalCount, 9);
    EXPECT_EQ(cart->selectTotalCount, 8);
    EXPECT_EQ(cart->normalCartSelectedCount, "6");
    EXPECT_EQ(cart->normalCartAmount, "7081.80");
    EXPECT_EQ(cart->haiwaiCartSelectedCount, "2");
    EXPECT_EQ(cart->haiwaiCartAmount, "532.64");
    EXPECT_EQ(cart->totalTariff, "56.64");
    EXPECT_EQ(cart->orderAmount, "7614.44");
    EXPECT_EQ(cart->cartDiscountAmount, "50.00");
    EXPECT_EQ(cart->goodsGroupType, "0");
    EXPECT_EQ(overseas->shopTariff, "56.64");
    EXPECT_EQ(cart->cartIsAllSelected, "Y") << "the kettle cannot be selected";
}

TEST_F(CartDemoStoreTest, AddingRaisesOrAppendsALineAndEveryUserHasItsOwnCart)
{
    // A guest's cart holds only what the guest adds on this device.
    ASSERT_EQ(JsonDescription::intValue(count()), 0);
    EXPECT_EQ(add("1000002", 1)->idHandleredResult["totalCount"], 2) << "the router and its cable";
    auto overseas = add("3000001", 1, true);
    EXPECT_EQ(overseas->idHandleredResult["totalCount"], 3);
    auto unknown = add("no-such-sku", 1);
    EXPECT_EQ(unknown->idHandleredResult["isSuccess"], "N");
    EXPECT_FALSE(unknown->idHandleredResult.value("failReason", "").empty());

    // A logged-in user starts from the demo lines, joined by what the guest added on this device; adding raises the
    // line of a goods already there; the guest's cart starts again.
    ASSERT_TRUE(logIn());
    EXPECT_EQ(JsonDescription::intValue(count()), 11);
    auto cart = query();
    EXPECT_EQ(lineOf(*cart, "1000002")->goodsCount, 3);
    EXPECT_EQ(lineOf(*cart, "1000002")->totalPrice, "479.70");
    EXPECT_EQ(cart->haiwaiCartAmount, "798.96") << "3 × 238 and 3 × 28.32 tariff (a piece taxed to the cent)";
    auto own = add("2000001", 2);
    EXPECT_EQ(JsonDescription::intValue(count()), 13);
}

TEST_F(CartDemoStoreTest, TheFormFollowsTheMembersAccount)
{
    // A member whose account is still on the separate carts has its ordinary and overseas goods answered apart; the
    // guest and the other members see one combined cart.
    struct Row {
        const char* member;
        bool isSeparate;
    };
    for (auto row :
        { Row { "", false }, Row { "tulo_demo", false }, Row { "buyer01", false }, Row { "tulo_fresh", true } }) {
        SCOPED_TRACE(row.member);
        if (*row.member) {
            ASSERT_TRUE(logIn(row.member));
        }
        add("1000002", 1);
        add("3000001", 1, true);
        auto ordinary = query();
        EXPECT_EQ(ordinary->isZhuoyaInterface, row.isSeparate ? "" : "Y");
        EXPECT_EQ(lineOf(*ordinary, "3000001") != nullptr, !row.isSeparate)
            << "the overseas goods in the ordinary reply";
        EXPECT_TRUE(lineOf(*ordinary, "1000002"));
        // The badge counts every piece of the member's carts, the separate overseas cart's too, whichever path the
        // add took.
        auto added = add("3000001", 1, true);
        auto pieces = query()->totalCount + (row.isSeparate ? query(true)->totalCount : 0);
        EXPECT_EQ(JsonDescription::intValue(added->idHandleredResult.value("totalCount", Json())), pieces)
            << "an overseas add's count";
        EXPECT_EQ(JsonDescription::intValue(count()), pieces);
        if (row.isSeparate) {
            auto overseas = query(true);
            ASSERT_EQ(overseas->shopCartInfoList.size(), 1u);
            EXPECT_EQ(overseas->shopCartInfoList[0]->shopInfo->bbcShopName, "海外直邮馆");
            EXPECT_TRUE(lineOf(*overseas, "3000001"));
            EXPECT_FALSE(lineOf(*overseas, "1000002"));
        }
    }
}

TEST_F(CartDemoStoreTest, TheSeparateFormAnswersTheOverseasShopOnItsOwnPath)
{
    // The member's cart, which starts from the demo's lines.
    ASSERT_TRUE(logIn());
    setenv("TULO_DEMO_CART_SEPARATE", "1", 1);
    auto ordinary = query();
    EXPECT_EQ(ordinary->isZhuoyaInterface, "");
    ASSERT_EQ(ordinary->shopCartInfoList.size(), 2u);
    EXPECT_EQ(ordinary->orderAmount, "7081.80");
    EXPECT_EQ(ordinary->totalTariff, "0.00");

    auto overseas = query(true);
    ASSERT_EQ(overseas->shopCartInfoList.size(), 1u);
    EXPECT_EQ(overseas->shopCartInfoList[0]->shopInfo->bbcShopName, "海外直邮馆");
    EXPECT_EQ(overseas->shopCartInfoList[0]->shopInfo->isHaiwaiShop, "");
    EXPECT_EQ(overseas->selectTotalCount, 2);
    EXPECT_EQ(overseas->totalTariff, "56.64");
    EXPECT_EQ(overseas->orderAmount, "532.64");
}

}

TEST_F(CartDemoStoreTest, TheWarrantySheetPutsAWarrantyOnItsLineAndTakesItOff)
{
    // The member's cart, which starts from the demo's lines.
    ASSERT_TRUE(logIn());
    auto cart = query();
    auto television = lineOf(*cart, "1000001");
    ASSERT_TRUE(television);
    EXPECT_EQ(television->totalPrice, "3299.00");
    auto press = [](const Ref<TLCSCHomeYanBaoView>& sheet) {
        std::optional<bool> result;
        sheet->blockOK2Purchase = [&](bool isChanged) { result = isChanged; };
        sheet->btnOK->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
        EXPECT_TRUE(TestSupport::runUntil([&] { return result.has_value(); }, 5));
        return result.value_or(false);
    };

    auto sheet = TLCSCHomeYanBaoView::scHomeYanBaoView(television->canSelectWarrantyInfos, television->commerceItemID);
    sheet->tableViewDidSelectRowAtIndexPath(*sheet->tviewContent, NSIndexPath::indexPathForRow(0, 0));
    EXPECT_TRUE(press(sheet));
    cart = query();
    television = lineOf(*cart, "1000001");
    ASSERT_EQ(television->canSelectWarrantyInfos.size(), 2u);
    EXPECT_EQ(television->canSelectWarrantyInfos[0]->selected, "Y");
    EXPECT_EQ(television->totalPrice, "3498.00") << "the warranty's 199 in the line's total";
    ASSERT_EQ(television->warrantyPromList.size(), 1u);
    EXPECT_EQ(television->warrantyPromList[0].value("promLabel", ""), "延保");
    EXPECT_EQ(cart->orderAmount, "7813.44") << "less the full reductions";

    // Opening again marks the chosen warranty; a tap on it takes it off.
    auto again = TLCSCHomeYanBaoView::scHomeYanBaoView(television->canSelectWarrantyInfos, television->commerceItemID);
    again->tableViewDidSelectRowAtIndexPath(*again->tviewContent, NSIndexPath::indexPathForRow(0, 0));
    EXPECT_TRUE(press(again));
    cart = query();
    EXPECT_EQ(lineOf(*cart, "1000001")->totalPrice, "3299.00");
    EXPECT_EQ(lineOf(*cart, "1000001")->canSelectWarrantyInfos[0]->selected, "N");

    auto unknown = std::make_shared<SBRequest>();
    unknown->setIsNotShowToastView(true);
    bool isDone = false;
    auto finished = [&](TLBaseDataRequest&) { isDone = true; };
    unknown->reqWithViewParamsUrl(nullptr, Json { { "deleteItemId", "no-such-line" } },
        TLComUtilReqURL::getDefaultUrl() + "/mobile" + TLCSCHomeYanBaoView::path, finished, finished);
    ASSERT_TRUE(TestSupport::runUntil([&] { return isDone; }, 5));
    EXPECT_EQ(unknown->idHandleredResult.value("isSuccess", ""), "N");
    EXPECT_FALSE(unknown->idHandleredResult.value("failReason", "").empty());
}

TEST_F(CartDemoStoreTest, TheCartsRecommendationSlotsHoldEightGoods)
{
    TLBTool::setNSUserDefaultsValue(
        Json { { "provinceDict", { { "divisionCode", "11" } } }, { "cityDict", { { "divisionCode", "1101" } } },
            { "districtDict", { { "divisionCode", "110105" } } } },
        "areaInfo");
    auto ask = [](long long totalCount) {
        auto info = std::make_shared<TLMSCInfoModel>();
        info->totalCount = totalCount;
        Ref<TLFSCGuessLikeModel> model;
        bool isDone = false;
        YouLikeHandle::req_URL_YLHRecommed_ModelSCInfo(
            info,
            [&](const Ref<TLFSCGuessLikeModel>& answer) {
                model = answer;
                isDone = true;
            },
            [&] { isDone = true; });
        EXPECT_TRUE(TestSupport::runUntil([&] { return isDone; }, 5));
        return model;
    };
    auto withGoods = ask(3);
    auto empty = ask(0);
    ASSERT_TRUE(withGoods && empty);
    EXPECT_EQ(withGoods->promProductions.size(), 8u);
    EXPECT_EQ(empty->promProductions.size(), 8u);
    EXPECT_EQ(withGoods->bn, "猜你喜欢");
    EXPECT_EQ(empty->bn, "为你精选");
    EXPECT_NE(withGoods->promProductions[0]->pid, empty->promProductions[0]->pid);
    EXPECT_FALSE(withGoods->promProductions[0]->strGroupID.empty());
}

namespace {

// A change to the demo cart: the parsed reply.
Json cartChange(const std::string& path, const Json& params)
{
    auto request = std::make_shared<SBRequest>();
    request->setIsNotShowToastView(true);
    bool isDone = false;
    auto finished = [&](TLBaseDataRequest&) { isDone = true; };
    request->reqWithViewParamsUrl(
        nullptr, params, TLComUtilReqURL::getDefaultUrl() + "/mobile" + path, finished, finished);
    EXPECT_TRUE(TestSupport::runUntil([&] { return isDone; }, 5));
    return request->idHandleredResult;
}

}

TEST_F(CartDemoStoreTest, CartChangesActOnTheRunsCart)
{
    // The member's cart, which starts from the demo's lines.
    ASSERT_TRUE(logIn());
    auto before = query();
    auto router = lineOf(*before, "1000002");
    ASSERT_TRUE(router);
    EXPECT_FALSE(router->commerceItemID.empty());
    ASSERT_FALSE(before->shopCartInfoList.empty());
    EXPECT_FALSE(before->shopCartInfoList[0]->shippingId.empty());

    // Unticking a line lowers the selected count and the total, in decimal.
    auto unticked = cartChange("/order/cart/cartSelect.jsp",
        { { "shopChecked", { { { "commerceItemID", router->commerceItemID } } } }, { "checkStatus", "4" } });
    EXPECT_EQ(unticked.value("isSuccess", ""), "Y");
    auto after = query();
    EXPECT_EQ(lineOf(*after, "1000002")->goodIsSelected, "N");
    EXPECT_EQ(after->selectTotalCount, before->selectTotalCount - 3) << "two routers and their cable";
    EXPECT_EQ(Decimal::fromString(before->totalAmount) - Decimal::fromString(after->totalAmount),
        Decimal::fromString("334.80"))
        << "with the cable bought with it";

    // The router refuses more than 5; 3 is taken.
    auto refused = cartChange("/order/cart/cartModify.jsp",
        { { "cartModifyList", { { { "commerceItemID", router->commerceItemID }, { "number", 6 } } } } });
    EXPECT_EQ(refused.value("isSuccess", ""), "N");
    EXPECT_EQ(refused.value("failReason", ""), "该商品限购5件");
    EXPECT_EQ(cartChange("/order/cart/cartModify.jsp",
                  { { "cartModifyList", { { { "commerceItemID", router->commerceItemID }, { "number", 3 } } } } })
                  .value("isSuccess", ""),
        "Y");
    EXPECT_EQ(lineOf(*query(), "1000002")->goodsCount, 3);

    // Exchange-buy: only through the promotion, which takes at most two of its goods.
    auto alone = cartChange("/order/cart/cartAdd.jsp", { { "skuID", "9100002" }, { "number", 1 } });
    EXPECT_EQ(alone.value("isSubmit", ""), "N");
    EXPECT_FALSE(alone.value("failReason", "").empty());
    EXPECT_FALSE(lineOf(*query(), "9100002"));
    auto tooMany = cartChange("/order/cart/cartAdd.jsp",
        { { "prdAndSkus", "A91001_9100001,A91002_9100002,A91003_9100003" }, { "goodsType", "4" }, { "pId", "P2001" } });
    EXPECT_EQ(tooMany.value("isSuccess", ""), "N");
    EXPECT_EQ(cartChange("/order/cart/cartAdd.jsp",
                  { { "prdAndSkus", "A91001_9100001,A91002_9100002" }, { "goodsType", "4" }, { "pId", "P2001" } })
                  .value("isSuccess", ""),
        "Y");
    auto exchanged = query();
    ASSERT_TRUE(lineOf(*exchanged, "9100002"));
    EXPECT_EQ(lineOf(*exchanged, "9100002")->type, "huangouItem");

    // Delete takes the line out; checkout records the selection; the overseas checkout wants authorisation.
    EXPECT_EQ(cartChange("/order/cart/cartDel.jsp",
                  { { "cartDelList", { { { "commerceItemID", router->commerceItemID } } } } })
                  .value("isSuccess", ""),
        "Y");
    EXPECT_FALSE(lineOf(*query(), "1000002"));
    ASSERT_TRUE(logIn());
    EXPECT_EQ(cartChange("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } }).value("isSuccess", ""), "Y");
    EXPECT_EQ(cartChange("/haiwaigou/checkout/moveToCheckout.jsp", { { "businessType", 7 } }).value("failCode", ""),
        "E00_OVERSEA_UNAUTHORIZE");
    auto promotion = cartChange("/order/cart/cartRecommend.jsp", Json::object());
    EXPECT_EQ(promotion.value("hasPrometion", ""), "Y");
}

namespace {

Json couDanSearch(const Json& params)
{
    auto request = std::make_shared<SBRequest>();
    request->setIsNotShowToastView(true);
    bool isDone = false;
    auto finished = [&](TLBaseDataRequest&) { isDone = true; };
    request->reqWithViewParamsUrl(nullptr, params,
        ServiceHosts::settingForEnvironment("TLComUtil.host.search") + "/p/wapSearch?from=coudan", finished, finished);
    EXPECT_TRUE(TestSupport::runUntil([&] { return isDone; }, 5));
    return request->idHandleredResult;
}

std::vector<std::string> couDanNames(const Json& reply)
{
    std::vector<std::string> names;
    for (const auto& goods : reply.value("goodsList", Json::array()))
        names.push_back(goods.value("goodsName", ""));
    return names;
}

}

TEST_F(CartDemoStoreTest, TheAddOnSearchPagesSortsAndFiltersAPromotionsGoods)
{
    // The store's own reduction takes the 20 add-on goods of the store's own shop, not the marketplace shop's 7.
    auto first = couDanSearch(
        { { "shoppingCartActivityId", "P1001" }, { "sortBy", 6 }, { "currentPage", 1 }, { "pageSize", 15 } });
    EXPECT_EQ(first["goodsList"].size(), 15u);
    EXPECT_EQ(first["pageBar"]["totalCount"], 20);
    EXPECT_EQ(first["pageBar"]["totalPage"], 2);
    EXPECT_EQ(couDanSearch({ { "shoppingCartActivityId", "P1001" }, { "sortBy", 6 }, { "currentPage", 2 },
                  { "pageSize", 15 } })["goodsList"]
                  .size(),
        5u);
    for (const auto& goods : first["goodsList"])
        EXPECT_EQ(goods.value("isBbc", ""), "N") << goods.dump();
    EXPECT_EQ(couDanSearch({ { "shoppingCartActivityId", "P3001" } })["pageBar"]["totalCount"], 7);
    // Two levels of categories, each with its count; a first-level or second-level id filters.
    ASSERT_EQ(first["filterCatList"].size(), 2u);
    EXPECT_EQ(first["filterCatList"][0]["count"], 11);
    EXPECT_EQ(first["filterCatList"][1]["catList"][1]["count"], 4);
    EXPECT_EQ(couDanSearch({ { "shoppingCartActivityId", "P1001" }, { "catId", "c600" } })["pageBar"]["totalCount"], 9);
    EXPECT_EQ(couDanSearch({ { "shoppingCartActivityId", "P1001" }, { "catId", "c602" } })["goodsList"].size(), 4u);

    struct Sort {
        int sortBy;
        const char* firstName;
    };
    for (const auto& [sortBy, firstName] : { Sort { 1, "手机支架" }, Sort { 2, "空气炸锅 3L" },
             Sort { 3, "编织数据线 1米" }, Sort { 4, "编织数据线 1米" } }) {
        auto names = couDanNames(couDanSearch({ { "shoppingCartActivityId", "P1001" }, { "sortBy", sortBy } }));
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names[0], firstName) << "sortBy " << sortBy;
    }
    // A promotion limited to a goods of its own lists that goods alone.
    EXPECT_EQ(couDanNames(couDanSearch({ { "shoppingCartActivityId", "PM6" } })),
        std::vector<std::string> { "65英寸4K智能电视" });

    auto unknown = couDanSearch({ { "shoppingCartActivityId", "NOPE" } });
    EXPECT_TRUE(unknown["goodsList"].empty());
    EXPECT_TRUE(unknown["filterCatList"].empty());
}

TEST_F(CartDemoStoreTest, JoiningAnAddOnGoodsFillsTheCartAndMovesThePromotionsProgress)
{
    // The member's cart, which starts from the demo's lines.
    ASSERT_TRUE(logIn());
    auto join = [](const char* promotion, Json goods) {
        Json params { { "promotionId", promotion }, { "pageSource", "1" } };
        if (!goods.is_null())
            params["goodLists"] = std::move(goods);
        return cartChange("/order/cart/JoinSingleAdd.jsp", params);
    };
    // The guest's showcase cart holds none of the add-on goods; the marketplace shop's reduction counts its earphones.
    auto before = join("P3001", nullptr);
    EXPECT_EQ(before.value("amount", ""), "￥499.00");
    EXPECT_FALSE(before.contains("addSuccess"));

    // 119.00 and twice 129.00 of the marketplace shop's add-on goods, summed in decimal.
    auto added = join("P3001",
        Json::array({ { { "skuId", "1502001" }, { "productId", "P1502" }, { "number", "1" } },
            { { "skuId", "1505001" }, { "productId", "P1505" }, { "number", "2" } } }));
    EXPECT_EQ(added.value("addSuccess", ""), "Y");
    EXPECT_EQ(added.value("amount", ""), "￥876.00");
    EXPECT_EQ(added.value("condition", ""), "已选4件");
    EXPECT_EQ(added.value("desc", ""), "已满200元，减20元");
    EXPECT_EQ(added.value("discount", ""), "已减: ￥20.00");
    auto line = lineOf(*query(), "1505001");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->goodsCount, 2);

    // A goods the promotion does not take is refused and the progress stays: a store's own add-on goods counts
    // towards its own shop's reduction, not the television's gift.
    auto refused
        = join("PM20", Json::array({ { { "skuId", "1515001" }, { "productId", "P1515" }, { "number", "1" } } }));
    EXPECT_EQ(refused.value("addSuccess", ""), "N");
    EXPECT_EQ(refused.value("amount", ""), "￥0.00");
    EXPECT_EQ(refused.value("desc", ""), "以下商品满2000元赠好礼（保温杯、数据线），还差2000.00元");
    EXPECT_EQ(refused.value("discount", ""), "还差￥2000.00可获赠品");

    // The goods page's television counts towards its own promotions: the full reduction is reached, and the cart
    // takes what the progress says.
    add("1011001", 1);
    auto reached = join("PM6", nullptr);
    EXPECT_EQ(reached.value("discount", ""), "已减: ￥200.00");
    EXPECT_EQ(reached.value("amount", ""), "￥4999.00");
    EXPECT_EQ(join("NOPE", nullptr).value("isSuccess", ""), "N");
}

TEST_F(CartDemoStoreTest, TheBadgeCountsEveryCartAndTheEmptyCartsOfferFollowsTheCartTheTabOpensOn)
{
    // With only overseas goods, the separate form's tab opens on an empty ordinary cart: its empty row asks to browse,
    // where the combined cart's tab shows the goods and offers them; the badge counts the overseas piece either way.
    struct Row {
        const char* member;
        bool isSeparateForEveryone;
        // The pieces the ordinary cart the tab opens on shows.
        long long countWithOverseasOnly;
    };
    for (auto row : { Row { "", false, 1 }, Row { "", true, 0 }, Row { "tulo_fresh", false, 0 } }) {
        SCOPED_TRACE(
            std::string(*row.member ? row.member : "the guest") + (row.isSeparateForEveryone ? ", separate" : ""));
        store->changeState([](DemoState& state) { state.section("cart").erase("guest"); });
        if (row.isSeparateForEveryone)
            setenv("TULO_DEMO_CART_SEPARATE", "1", 1);
        else
            unsetenv("TULO_DEMO_CART_SEPARATE");
        if (*row.member) {
            ASSERT_TRUE(logIn(row.member));
        }
        auto added = add("3000001", 1, true);
        EXPECT_EQ(JsonDescription::intValue(added->idHandleredResult.value("totalCount", Json())), 1);
        EXPECT_EQ(JsonDescription::intValue(count()), 1);
        EXPECT_EQ(query()->shopCartInfoList.empty(), row.countWithOverseasOnly == 0);
        EXPECT_EQ(cartChange("/order/cart/cartRecommend.jsp", Json::object()).value("hasPrometion", ""),
            row.countWithOverseasOnly ? "Y" : "N");
        add("1000002", 1);
        bool isSeparate = row.isSeparateForEveryone || std::string(row.member) == "tulo_fresh";
        EXPECT_EQ(JsonDescription::intValue(count()), query()->totalCount + (isSeparate ? query(true)->totalCount : 0));
        EXPECT_EQ(cartChange("/order/cart/cartRecommend.jsp", Json::object()).value("hasPrometion", ""), "Y");
    }
}

// Every route that sets a line's count takes a whole number from 1 to the line's most (99) and the member's limit (the
// router's 5), and leaves the cart as it was for any other; a single purchase asks the same of its count.
TEST_F(CartDemoStoreTest, ACountIsAWholeNumberWithinTheLinesMostAndTheLimit)
{
    ASSERT_TRUE(logIn());
    auto pieces = [](const char* skuID) {
        auto line = lineOf(*query(), skuID);
        return line ? line->goodsCount : 0;
    };
    auto router = lineOf(*query(), "1000002");
    ASSERT_TRUE(router);
    ASSERT_EQ(router->goodsCount, 2);
    auto headphones = pieces("2000001");
    const Json refused[]
        = { 1e30, "1e30", "2147483648", 2147483648LL, "99999999999999999999", "1.5", 1.5, -2, "-2", 0, 100, "", "two" };
    for (const auto& number : refused) {
        SCOPED_TRACE(number.dump());
        auto added = cartChange("/order/cart/cartAdd.jsp", { { "skuID", "2000001" }, { "number", number } });
        EXPECT_FALSE(added.value("isSuccess", "") == "Y" && added.value("isSubmit", "") == "Y");
        auto changed = cartChange("/order/cart/cartModify.jsp",
            { { "cartModifyList", { { { "commerceItemID", router->commerceItemID }, { "number", number } } } } });
        EXPECT_EQ(changed.value("isSuccess", ""), "N");
        auto single = cartChange("/order/cart/cartSingleAdd.jsp",
            { { "goodsNo", "A91001" }, { "skuID", "9100001" }, { "buyCount", number } });
        EXPECT_EQ(single.value("isSuccess", ""), "N");
    }
    EXPECT_EQ(pieces("1000002"), 2);
    EXPECT_EQ(pieces("2000001"), headphones);

    // Adding raises a line no further than its most, nor a limited one past its limit; text digits are a count.
    EXPECT_EQ(
        cartChange("/order/cart/cartAdd.jsp", { { "skuID", "1000002" }, { "number", "3" } }).value("isSubmit", ""),
        "Y");
    auto over = cartChange("/order/cart/cartAdd.jsp", { { "skuID", "1000002" }, { "number", 1 } });
    EXPECT_EQ(over.value("isSubmit", ""), "N");
    EXPECT_EQ(over.value("failReason", ""), "该商品限购5件");
    EXPECT_EQ(cartChange("/order/cart/cartAdd.jsp", { { "skuID", "2000001" }, { "number", 100 - headphones } })
                  .value("isSubmit", ""),
        "N");
    EXPECT_EQ(pieces("1000002"), 5);
}

// Lines added in bulk (buying an order again, joining an add-on promotion) raise a line no further than its most and
// the member's limit: a refused add puts none of its lines in.
TEST_F(CartDemoStoreTest, LinesAddedTogetherStayWithinTheLinesMostAndTheLimit)
{
    ASSERT_TRUE(logIn());
    auto pieces = [](const char* skuID) {
        auto line = lineOf(*query(), skuID);
        return line ? line->goodsCount : 0;
    };
    ASSERT_EQ(pieces("1000002"), 2);
    auto headphones = pieces("2000001");
    // Orders of the member's list, as buying again finds them.
    store->changeState([](DemoState& state) {
        auto product = [](const char* skuID, long long quantity) {
            return Json { { "skuid", skuID }, { "quantity", quantity }, { "itemType", 1 } };
        };
        auto& list = state.section("orderlist")["buyer01"];
        for (auto [orderId, products] :
            { std::pair { "R1", Json::array({ product("2000001", 1), product("1000002", 4) }) },
                std::pair { "R2", Json::array({ product("2000001", 100) }) },
                std::pair { "R3", Json::array({ product("1000002", 3) }) } })
            list.push_back(
                { { "orderId", orderId }, { "state", "已完成" }, { "ordertype", "1" }, { "orderProducts", products } });
    });
    struct Case {
        const char* orderId;
        const char* refusal; // Added for null.
    };
    for (auto [orderId, refusal] :
        { Case { "R1", "该商品限购5件" }, Case { "R2", "购买数量有误" }, Case { "R3", nullptr } }) {
        SCOPED_TRACE(orderId);
        auto reply = cartChange("/profile/order/reBuyOrderGoods.jsp", { { "orderId", orderId } });
        EXPECT_EQ(reply.value("isSuccess", ""), refusal ? "N" : "Y");
        if (refusal) {
            EXPECT_EQ(reply.value("failReason", ""), refusal);
        }
    }
    EXPECT_EQ(pieces("1000002"), 5) << "only the third order went in";
    EXPECT_EQ(pieces("2000001"), headphones);

    // Joining asks whole pieces of the add-on goods.
    for (const Json& number : { Json("1.5"), Json("-2"), Json(0), Json("1e30"), Json(100) }) {
        SCOPED_TRACE(number.dump());
        auto joined = cartChange("/order/cart/JoinSingleAdd.jsp",
            { { "promotionId", "P3001" },
                { "goodLists",
                    Json::array({ { { "skuId", "1502001" }, { "productId", "P1502" }, { "number", number } } }) } });
        EXPECT_EQ(joined.value("addSuccess", ""), "N");
    }
    EXPECT_EQ(pieces("1502001"), 0);
}

// Buying again an order that held exchange-buy goods puts each in once, as its promotion takes them: never a second
// piece beside the one the cart holds, nor past the promotion's share.
TEST_F(CartDemoStoreTest, BuyingAgainPutsAnExchangeGoodsInOnceWithinItsPromotionsShare)
{
    ASSERT_TRUE(logIn());
    auto pieces = [](const char* skuID) {
        auto line = lineOf(*query(), skuID);
        return line ? line->goodsCount : 0;
    };
    store->changeState([](DemoState& state) {
        auto product = [](const char* skuID, long long quantity) {
            return Json { { "skuid", skuID }, { "quantity", quantity }, { "itemType", 1 } };
        };
        auto& list = state.section("orderlist")["buyer01"];
        list.push_back({ { "orderId", "X1" }, { "state", "已完成" }, { "ordertype", "1" },
            { "orderProducts", Json::array({ product("1000002", 1), product("9100001", 1) }) } });
        list.push_back({ { "orderId", "X2" }, { "state", "已完成" }, { "ordertype", "1" },
            { "orderProducts", Json::array({ product("9100001", 2), product("9100002", 1), product("9100002", 1) }) } });
    });
    auto before = pieces("1000002");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(cartChange("/profile/order/reBuyOrderGoods.jsp", { { "orderId", "X1" } }).value("isSuccess", ""), "Y");
        EXPECT_EQ(pieces("9100001"), 1);
    }
    EXPECT_EQ(pieces("1000002"), before + 2);
    // The second order's cable is held already and its bracket goes in once: the promotion's two are reached.
    EXPECT_EQ(cartChange("/profile/order/reBuyOrderGoods.jsp", { { "orderId", "X2" } }).value("isSuccess", ""), "Y");
    EXPECT_EQ(pieces("9100001"), 1);
    EXPECT_EQ(pieces("9100002"), 1);
}

// The checkout and the overseas checkout check a count again when the order is made, whatever road set it: a line
// put into the checkout directly is refused at submission.
TEST_F(CartDemoStoreTest, ASubmissionRefusesACountTheCartWouldNotHold)
{
    ASSERT_TRUE(logIn());
    struct Case {
        const char* skuID;
        long long count;
        bool isOverseas;
        const char* refusal;
    };
    for (const auto& row :
        { Case { "2000001", 100, false, "购买数量有误" }, Case { "2000001", 0, false, "购买数量有误" },
            Case { "2000001", -2, false, "购买数量有误" }, Case { "1000002", 6, false, "该商品限购5件" },
            Case { "3000001", 100, true, "购买数量有误" }, Case { "3000001", 0, true, "购买数量有误" } }) {
        SCOPED_TRACE(std::string(row.skuID) + " " + std::to_string(row.count));
        store->changeState([&](DemoState& state) {
            Json lines = Json::array({ { { "skuID", row.skuID }, { "count", row.count }, { "selected", true } } });
            if (row.isOverseas)
                state.section("overseas")["buyer01"] = { { "authorised", true }, { "lines", lines } };
            else
                state.section("checkout")["buyer01"] = { { "lines", lines }, { "coupons", Json::array() } };
        });
        Json body = Json::object();
        if (row.isOverseas)
            body["businessType"] = "7";
        auto submitted = cartChange("/order/checkout/submitOrder.jsp", body);
        EXPECT_EQ(submitted.value("isSuccess", ""), "N");
        EXPECT_EQ(submitted.value("failReason", ""), row.refusal);
        EXPECT_FALSE(submitted.contains("orderId"));
    }
}
