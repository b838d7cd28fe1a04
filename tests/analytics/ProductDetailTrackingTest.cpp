/*
 * Checks the records that TLPTGDBCL sends for the product page, its sub-pages, add to cart,
 * overseas products and taps on the page. Small fake classes are registered with their properties,
 * goodsPage() joins them into a model, and the tests hand that model to the table's static
 * methods. takeRecords() then gives what was sent, to be compared with complete records in call
 * order. The expected products texts are spelled out with semicolons and bars, so the order of
 * their parts counts as well.
 */
#include "src/analytics/tables/TLPTGDBCL.h"

#include "tests/analytics/TrackingRecords.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>


// Stand-ins of the goods page model: the property names the table reads, nothing more.
namespace {

// Presale info hangs on the inventory item. An object with an empty presellId and no object at all
// are different inputs, and goodsPage() can build either.
class FakePreSellInfo final : public NSObject {
    TULO_OBJECT(FakePreSellInfo, NSObject)
public:
    std::string presellId;
};

class FakeInventoryItemInfo final : public NSObject {
    TULO_OBJECT(FakeInventoryItemInfo, NSObject)
public:
    // The price is held as text, so "99.9" has to become a number before an amount can be worked
    // out.
    std::string skuPrice;
    int goodsType { 0 };
    Ref<FakePreSellInfo> preSellInfo;
};

class FakeInventory final : public NSObject {
    TULO_OBJECT(FakeInventory, NSObject)
public:
    Ref<FakeInventoryItemInfo> itemInfo;
};

class FakeProductItemInfo final : public NSObject {
    TULO_OBJECT(FakeProductItemInfo, NSObject)
public:
    // goodsPage() sets "Y" for a joint-operation product and "N" for a self-run one. An object
    // made directly, as in the overseas test, has an empty text here.
    std::string isBbc;
    std::string firstCategoryName;
    std::string secondCategoryName;
    std::string thirdCategoryName;
};

class FakeShopInfo final : public NSObject {
    TULO_OBJECT(FakeShopInfo, NSObject)
public:
    std::string bbcShopId;
    std::string bbcShopName;
};

class FakeProductShow final : public NSObject {
    TULO_OBJECT(FakeProductShow, NSObject)
public:
    // Both references start out null, and goodsPage() fills each by its own flag, so a test can
    // drop the categories or the shop alone.
    Ref<FakeProductItemInfo> itemInfo;
    Ref<FakeShopInfo> bbcShopInfo;
};

class FakeSkuItem final : public NSObject {
    TULO_OBJECT(FakeSkuItem, NSObject)
public:
    std::string skuID;
    std::string skuName;
};

class FakeGoodsPageModel final : public NSObject {
    TULO_OBJECT(FakeGoodsPageModel, NSObject)
public:
    Ref<FakeInventory> modelInventory;
    Ref<FakeProductShow> modelProduct;
    Ref<FakeSkuItem> modelCurrentSku;
    // Multiplied with skuPrice for the expected amount, and expected as it is in event20 or
    // event54.
    long long buyCount { 0 };
};

}

// The unnamed namespace is closed before these registrations and opened again after them, so the
// macros expand at global scope. The fake classes stay visible because both parts belong to the
// same file. The table reads fields by property name, so a new field needs an entry here under the
// exact name.
TULO_REGISTER_CLASS(FakePreSellInfo, TULO_PROPERTY(presellId))
TULO_REGISTER_CLASS(
    FakeInventoryItemInfo, TULO_PROPERTY(skuPrice), TULO_PROPERTY(goodsType), TULO_PROPERTY(preSellInfo))
TULO_REGISTER_CLASS(FakeInventory, TULO_PROPERTY(itemInfo))
TULO_REGISTER_CLASS(FakeProductItemInfo, TULO_PROPERTY(isBbc), TULO_PROPERTY(firstCategoryName),
    TULO_PROPERTY(secondCategoryName), TULO_PROPERTY(thirdCategoryName))
TULO_REGISTER_CLASS(FakeShopInfo, TULO_PROPERTY(bbcShopId), TULO_PROPERTY(bbcShopName))
TULO_REGISTER_CLASS(FakeProductShow, TULO_PROPERTY(itemInfo), TULO_PROPERTY(bbcShopInfo))
TULO_REGISTER_CLASS(FakeSkuItem, TULO_PROPERTY(skuID), TULO_PROPERTY(skuName))
TULO_REGISTER_CLASS(FakeGoodsPageModel, TULO_PROPERTY(modelInventory), TULO_PROPERTY(modelProduct),
    TULO_PROPERTY(modelCurrentSku), TULO_PROPERTY(buyCount))

namespace {

// The defaults describe an ordinary self-run product, and a test sets just what differs. Tests use
// designated initializers, which C++ requires in declaration order, so moving a field can stop a
// test from compiling.
struct GoodsPage {
    int goodsType { 0 };
    const char* presellId { nullptr }; // Not null: the inventory has presale info.
    bool isBbc { false };
    bool hasShopInfo { true };
    bool hasProductInfo { true };
};

// SKU 1001 "红色" at 99.9, two chosen, in 手机 > 手机通讯 > 智能手机; a joint-operation product sells in shop S9.
Ref<FakeGoodsPageModel> goodsPage(const GoodsPage& page = {})
{
    auto model = std::make_shared<FakeGoodsPageModel>();
    model->buyCount = 2;
    model->modelInventory = std::make_shared<FakeInventory>();
    model->modelInventory->itemInfo = std::make_shared<FakeInventoryItemInfo>();
    model->modelInventory->itemInfo->skuPrice = "99.9";
    model->modelInventory->itemInfo->goodsType = page.goodsType;
    // Tests the pointer, not the text: "" still creates a presale object, while nullptr leaves
    // preSellInfo null.
    if (page.presellId) {
        model->modelInventory->itemInfo->preSellInfo = std::make_shared<FakePreSellInfo>();
        model->modelInventory->itemInfo->preSellInfo->presellId = page.presellId;
    }
    model->modelProduct = std::make_shared<FakeProductShow>();
    // modelProduct exists either way. Without product info its itemInfo stays null, which takes
    // away isBbc and the categories together.
    if (page.hasProductInfo) {
        auto info = std::make_shared<FakeProductItemInfo>();
        info->isBbc = page.isBbc ? "Y" : "N";
        info->firstCategoryName = "手机";
        info->secondCategoryName = "手机通讯";
        info->thirdCategoryName = "智能手机";
        model->modelProduct->itemInfo = info;
    }
    // Shop S9 is filled in for self-run products too. Their expected records carry no S9, so isBbc
    // has to decide and not the presence of a shop.
    if (page.hasShopInfo) {
        model->modelProduct->bbcShopInfo = std::make_shared<FakeShopInfo>();
        model->modelProduct->bbcShopInfo->bbcShopId = "S9";
        model->modelProduct->bbcShopInfo->bbcShopName = "优品店";
    }
    model->modelCurrentSku = std::make_shared<FakeSkuItem>();
    model->modelCurrentSku->skuID = "1001";
    model->modelCurrentSku->skuName = "红色";
    return model;
}

// The page state of a self-run product with product info, of the given kind.
TableRecord pageState(const std::string& kind, const std::string& channel, const std::string& eVar50,
    const std::string& prop6, const std::string& products)
{
    // An empty products text stands for the usual one: eVar50 普通 gives
    // ";1001;;;;eVar33=自营|eVar50=普通". Any other text is used whole, and the eVar50 argument then
    // has no effect. prop15 is left out because a self-run product must not have that key, not
    // even empty.
    return { State, "商品:" + kind + ":红色",
        {
            { "channel", channel },
            { "prop1", "商品:" + kind + ":手机" },
            { "prop2", "商品:" + kind + ":手机:手机通讯" },
            { "prop3", "商品:" + kind + ":手机:手机通讯:智能手机" },
            { "prop4", "详情页:商品" },
            { "prop6", prop6 },
            { "prop27", "购物车页" },
            { "&&products", products.empty() ? ";1001;;;;eVar33=自营|eVar50=" + eVar50 : products },
            { "&&events", "prodView,event3" },
            { "prop16", "" },
        } };
}

}

using TLPTGDBCLTest = TrackingTest;

// The kinds have a fixed rank: gift, card, presale, ordinary. The first row has goodsType 103 but
// ends as an ordinary page with eVar50 礼物购. The second has both 103 and presellId "P1" and ends as
// a physical card, not as presale.
TEST_F(TLPTGDBCLTest, PageStateChoosesTheProductKindInOrder)
{
    // A row leaves out the page fields that keep their defaults. presellId "" builds a presale
    // object with an empty id, and that page must still count as ordinary.
    struct Case {
        const char* label;
        bool isLiWuGou;
        GoodsPage page;
        TableRecord expected;
    } cases[] = {
        { "gift of a physical card", true, { .goodsType = 103 },
            pageState("普通商品", "商品详情", "礼物购", "普通商品详情页", "") },
        { "physical card", false, { .goodsType = 103, .presellId = "P1" },
            pageState("普通商品", "商品详情", "普通", "实体卡商品详情页", "") },
        { "electronic card", false, { .goodsType = 104 },
            pageState("普通商品", "商品详情", "普通", "电子卡商品详情页", "") },
        { "presale", false, { .presellId = "P1" }, pageState("预售商品", "预售", "预售", "预售商品详情页", "") },
        { "presale without presellId", false, { .presellId = "" },
            pageState("普通商品", "商品详情", "普通", "普通商品详情页", "") },
        { "ordinary", false, {}, pageState("普通商品", "商品详情", "普通", "普通商品详情页", "") },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.label);
        // The SKU and its name in the record come from the model (1001 and 红色). The "G1" passed
        // here appears nowhere in the expected record.
        TLPTGDBCL::PtDetailPageFinishBCLWithProductId(
            "G1", "购物车页", nullptr, goodsPage(row.page), nullptr, nullptr, nullptr, row.isLiWuGou);
        EXPECT_EQ(takeRecords(), std::vector<TableRecord> { row.expected });
    }
}

// A joint-operation product turns 自营 into 联营 and adds eVar35 and prop15 from the shop. If the shop
// info is missing, both stay in the record with empty parts: "eVar35=" and "店铺::".
TEST_F(TLPTGDBCLTest, PageStateOfAJointOperationProductNamesItsShop)
{
    TLPTGDBCL::PtDetailPageFinishBCLWithProductId(
        "G1", "购物车页", "A7", goodsPage({ .isBbc = true }), "首页", nullptr, nullptr, false);
    TLPTGDBCL::PtDetailPageFinishBCLWithProductId("G1", "购物车页", nullptr,
        goodsPage({ .isBbc = true, .hasShopInfo = false }), nullptr, nullptr, nullptr, false);

    auto withShop = pageState(
        "普通商品", "商品详情", "普通", "普通商品详情页", ";1001;;;;eVar33=联营|eVar35=S9|eVar41=A7|eVar50=普通");
    // prop15 is a new key on top of pageState(), while prop16 is there already and just gets a
    // value.
    withShop.data["prop15"] = "店铺:优品店:S9";
    withShop.data["prop16"] = "首页";
    auto withoutShopInfo
        = pageState("普通商品", "商品详情", "普通", "普通商品详情页", ";1001;;;;eVar33=联营|eVar35=|eVar50=普通");
    withoutShopInfo.data["prop15"] = "店铺::";
    auto records = takeRecords();
    EXPECT_EQ(records, (std::vector<TableRecord> { withShop, withoutShopInfo }));
    ASSERT_EQ(records.size(), 2u);
    // Ten keys from pageState() and prop15 make eleven.
    EXPECT_EQ(records[0].data.size(), 11u);
}

TEST_F(TLPTGDBCLTest, PageStateAddsActivityAndMerchandisingOnlyWhenPresent)
{
    // The three values are Json so that a row can pass text, null or a number. Non-empty text adds
    // a part; "", null and 7 leave it out together with its bar. The parts keep a fixed order:
    // eVar41 stands before eVar50, then eVar52 and eVar10 follow it.
    struct Case {
        const char* label;
        Json activityId;
        Json evar52;
        Json evar10;
        const char* products;
    } cases[] = {
        { "all present", "A7", "X", "购物车:猜你喜欢",
            ";1001;;;;eVar33=自营|eVar41=A7|eVar50=普通|eVar52=X|eVar10=购物车:猜你喜欢" },
        { "all empty", "", "", "", ";1001;;;;eVar33=自营|eVar50=普通" },
        { "all absent", nullptr, nullptr, nullptr, ";1001;;;;eVar33=自营|eVar50=普通" },
        { "numbers are no texts", 7, 8, 9, ";1001;;;;eVar33=自营|eVar50=普通" },
        { "eVar10 alone", nullptr, nullptr, "购物车:猜你喜欢",
            ";1001;;;;eVar33=自营|eVar50=普通|eVar10=购物车:猜你喜欢" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.label);
        TLPTGDBCL::PtDetailPageFinishBCLWithProductId(
            "G1", "购物车页", row.activityId, goodsPage(), nullptr, row.evar52, row.evar10, false);
        EXPECT_EQ(takeRecords(),
            std::vector<TableRecord> { pageState("普通商品", "商品详情", "普通", "普通商品详情页", row.products) });
    }
}

TEST_F(TLPTGDBCLTest, PageStateWithoutProductInfoOrModel)
{
    // Product info is missing but the SKU is still there, so 1001 and 红色 stay in the record, the
    // category parts vanish and the product counts as self-run.
    TLPTGDBCL::PtDetailPageFinishBCLWithProductId(
        "G1", nullptr, nullptr, goodsPage({ .hasProductInfo = false }), nullptr, nullptr, nullptr, false);
    TLPTGDBCL::PtDetailPageFinishBCLWithProductId("G1", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false);

    // Without categories prop1 to prop3 end with no trailing colon, unlike the overseas page
    // further down, which keeps its colons.
    AnalyticsData common {
        { "channel", "商品详情" },
        { "prop1", "商品:普通商品" },
        { "prop2", "商品:普通商品" },
        { "prop3", "商品:普通商品" },
        { "prop4", "详情页:商品" },
        { "prop6", "普通商品详情页" },
        { "prop27", "" },
        { "&&events", "prodView,event3" },
        { "prop16", "" },
    };
    auto withModel = common;
    withModel["&&products"] = ";1001;;;;eVar33=自营|eVar50=普通";
    auto withoutModel = common;
    // The SKU between the first two semicolons is empty here, so ";1001;;;;" becomes five
    // semicolons in a row. A null model still has to send a record.
    withoutModel["&&products"] = ";;;;;eVar33=自营|eVar50=普通";
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { State, "商品:普通商品:红色", withModel }, { State, "商品:普通商品:", withoutModel } }));
}

TEST_F(TLPTGDBCLTest, SubPagesByScreenAndPageType)
{
    // vcType picks the product words and pageType the page word. In the rows with pageType 2 and 3
    // the page word is also appended to name and path: 0/2 gives "商品:普通商品:商品评价页". In row 2/3 the
    // path already holds 分期付款页 before 商品信息页 is added. Unknown codes still send a record: vcType 5
    // has empty product words and pageType 9 an empty page word.
    struct Case {
        int vcType;
        int pageType;
        const char* name;
        const char* prop1;
        // Expected in both prop2 and prop3.
        const char* path;
        // Expected in both prop4 and prop6.
        const char* pageWord;
        const char* prop27;
    } cases[] = {
        { 0, 0, "普通商品", "商品:普通商品", "商品:普通商品", "分期付款页", "普通商品详情" },
        { 0, 1, "普通商品", "商品:普通商品", "商品:普通商品", "商品咨询页", "普通商品详情" },
        { 0, 2, "普通商品:商品评价页", "商品:普通商品", "商品:普通商品:商品评价页", "商品评价页", "普通商品详情" },
        { 0, 9, "普通商品", "商品:普通商品", "商品:普通商品", "", "普通商品详情" },
        { 1, 0, "团购商品详情", "商品:团购商品", "商品:团购商品:分期付款页", "分期付款页", "团购商品详情" },
        { 2, 3, "抢购商品详情:商品信息页", "商品:抢购商品", "商品:抢购商品:分期付款页:商品信息页", "商品信息页",
            "抢购商品详情" },
        { 5, 0, "", "", "", "分期付款页", "" },
        { 5, 2, ":商品评价页", "", ":商品评价页", "商品评价页", "" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.vcType << "/" << row.pageType);
        TLPTGDBCL::GoodsDetailBCLWithVCType(row.vcType, row.pageType);
        EXPECT_EQ(takeRecords(),
            (std::vector<TableRecord> { { State, row.name,
                {
                    { "channel", "商品详情" },
                    { "prop1", row.prop1 },
                    { "prop2", row.path },
                    { "prop3", row.path },
                    { "prop4", row.pageWord },
                    { "prop6", row.pageWord },
                    { "prop27", row.prop27 },
                } } }));
    }
}

TEST_F(TLPTGDBCLTest, AddToCartCarriesAmountAndQuantity)
{
    // The amount is skuPrice times buyCount, 99.9 * 2. The expected 199.800003 is what single
    // precision gives with six decimals; double precision would print 199.800000, so a change of
    // number type breaks these texts.
    TLPTGDBCL::PtDetailAddshopCardBCLWithProp27("普通商品详情", "G1", nullptr, nullptr, goodsPage());
    TLPTGDBCL::PtDetailAddshopCardBCLWithProp27(
        "普通商品详情", "G1", "A7", "购物车:猜你喜欢", goodsPage({ .isBbc = true }));
    // Empty texts for the third and fourth arguments have to act like null and add no part, while
    // the missing shop info leaves "eVar35=" in place.
    TLPTGDBCL::PtDetailAddshopCardBCLWithProp27(
        nullptr, "G1", "", "", goodsPage({ .isBbc = true, .hasShopInfo = false }));

    // From call to call just prop27 and the products text differ. That text starts with the "G1"
    // that was passed, not with the model's SKU 1001 as in the page state.
    auto addToCart = [](const char* prop27, const std::string& products) {
        return TableRecord { State, "购物流程:普通:加入购物车",
            {
                { "channel", "购物流程" },
                { "prop1", "购物流程:普通流程" },
                { "prop2", "购物流程:加入购物车" },
                { "prop3", "购物流程:普通流程:加入购物车" },
                { "prop4", "购物车流程" },
                { "prop6", "加入购物车页" },
                { "prop27", prop27 },
                { "&&products", products },
                { "&&events", "scAdd,event15,event19,event20" },
            } };
    };
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            addToCart("普通商品详情", ";G1;;;event19=199.800003|event20=2;eVar33=自营|eVar50=普通"),
            addToCart("普通商品详情",
                ";G1;;;event19=199.800003|event20=2;eVar33=联营|eVar35=S9|eVar41=A7|eVar50=普通|eVar10=购物车:"
                "猜你喜欢"),
            addToCart("", ";G1;;;event19=199.800003|event20=2;eVar33=联营|eVar35=|eVar50=普通"),
        }));
}

TEST_F(TLPTGDBCLTest, OverseasPageAndAddToCart)
{
    // Product info is passed here by itself, without a goods page, and the shop id comes as a
    // separate argument.
    auto info = std::make_shared<FakeProductItemInfo>();
    info->firstCategoryName = "美妆";
    info->secondCategoryName = "护肤";
    info->thirdCategoryName = "面霜";
    TLPTGDBCL::goodsDetailHaiWaiGouBCLWithGoodsName("面霜A", "G1", info, "S9", "主页");
    // Null info keeps the colons of the missing levels, so prop1 to prop3 become "海外购:", "海外购::"
    // and "海外购:::".
    TLPTGDBCL::goodsDetailHaiWaiGouBCLWithGoodsName(nullptr, "G1", nullptr, nullptr, nullptr);
    TLPTGDBCL::haiWaiGouAddCartBCLWithdBCLWithProp27("海外购:商品:面霜A", "G1", goodsPage({ .isBbc = true }));
    // This page has shop S9 as well, but the product is not a joint-operation one, so eVar35 is
    // expected empty instead of being left out.
    TLPTGDBCL::haiWaiGouAddCartBCLWithdBCLWithProp27(nullptr, "G1", goodsPage());

    auto page = [](const char* name, const char* prop1, const char* prop2, const char* prop3, const char* prop27,
                    const char* products) {
        return TableRecord { State, name,
            {
                { "channel", "海外购" },
                { "prop1", prop1 },
                { "prop2", prop2 },
                { "prop3", prop3 },
                { "prop4", "海外购:商品" },
                { "prop6", "海外购:商品" },
                { "prop27", prop27 },
                { "&&products", products },
                { "&&events", "prodView,event3" },
            } };
    };
    // One text serves as the page name and as prop1 to prop4. In these products eVar50 stands
    // before eVar35, the reverse of the overseas page.
    auto addToCart = [](const char* prop27, const char* products) {
        const char* name = "购物流程:海外购:加入购物车";
        return TableRecord { State, name,
            {
                { "channel", "海外购" },
                { "prop1", name },
                { "prop2", name },
                { "prop3", name },
                { "prop4", name },
                { "prop6", "海外购:加入购物车页" },
                { "prop27", prop27 },
                { "&&products", products },
                { "&&events", "scAdd,event34,event54" },
            } };
    };
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            page("海外购:商品:面霜A", "海外购:美妆", "海外购:美妆:护肤", "海外购:美妆:护肤:面霜", "主页",
                ";G1;;;;eVar35=S9|eVar50=海外购"),
            page("海外购:商品:", "海外购:", "海外购::", "海外购:::", "", ";G1;;;;eVar35=|eVar50=海外购"),
            addToCart("海外购:商品:面霜A", ";G1;;;event34=199.800003|event54=2;eVar50=海外购|eVar35=S9"),
            addToCart("", ";G1;;;event34=199.800003|event54=2;eVar50=海外购|eVar35="),
        }));
}

TEST_F(TLPTGDBCLTest, PanelsAndTaps)
{
    TLPTGDBCL::finishPageBCL("聪明购页", "商品:普通商品:红色");
    // The first argument becomes the key for the second, so this call must yield "events" with
    // "event23". The SKU goes into "&&products" as given, without the leading semicolon that
    // jieNengBuTieBCLWithSkuId() is expected to add.
    TLPTGDBCL::eVarName("events", "event23", "红米", "1001");
    TLPTGDBCL::eVarName("eVar39", "产品详情:促销", nullptr, nullptr);
    // A null key and an empty key both drop the pair, but the action is still sent with its page
    // name and products.
    TLPTGDBCL::eVarName(nullptr, "产品详情:促销", "红米", "1001");
    TLPTGDBCL::eVarName("", "产品详情:促销", "红米", "1001");
    TLPTGDBCL::jieNengBuTieBCLWithSkuId("1001");
    TLPTGDBCL::guangGaoYuBCLWithStrAd("满减");

    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { State, "商品详情页:聪明购页",
                {
                    { "channel", "商品详情" },
                    { "prop1", "商品:普通商品" },
                    { "prop2", "商品:普通商品:聪明购页" },
                    { "prop3", "商品:普通商品:聪明购页" },
                    { "prop4", "聪明购页" },
                    { "prop6", "聪明购页" },
                    { "prop27", "商品:普通商品:红色" },
                } },
            { Action, "商品:普通商品:红米", { { "events", "event23" }, { "&&products", "1001" } } },
            { Action, "商品:普通商品:", { { "eVar39", "产品详情:促销" }, { "&&products", "" } } },
            { Action, "商品:普通商品:红米", { { "&&products", "1001" } } },
            { Action, "商品:普通商品:红米", { { "&&products", "1001" } } },
            { Action, "商品详情页:参加节能补贴", { { "&&products", ";1001" }, { "eVar16", "参加节能补贴" } } },
            { Action, "商品详情页:广告语", { { "eVar39", "产品详情:广告语:满减" } } },
        }));
}
