/*
 * Builds the tracking records of the goods page and hands each one to TLAppCount: sendState for
 * pages, panels and add to cart, sendAction for taps. No method keeps state; each works from its
 * arguments, and several also read the goods page model by key path. The helpers at the top read
 * that model for the product kind, the operation mode, the shop, the quantity and the amount, so
 * the page view and the add-to-cart records take shared facts from the same paths. Each larger
 * method first prepares its merchandising or event text, then places it in the products string,
 * and sends last.
 */
#include "src/analytics/tables/TLPTGDBCL.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLPTGDBCL)

namespace {

// The texts in which the page view differs by product kind. kindWord is the second level of the
// page name and of prop1 to prop3; the other three are written unchanged. The pointers refer to
// string literals, so the struct can be returned and copied without owning anything.
struct ProductKind {
    const char* kindWord;
    const char* channel;
    const char* eVar50;
    const char* prop6;
};

// The product-kind table, tried in order: gift first, then the two cards, then presale.
ProductKind productKind(const Ref<NSObject>& model, bool isLiWuGou)
{
    // The gift flag comes from the caller and wins over the model: a card with goodsType 103
    // bought as a gift is recorded as "礼物购" with the ordinary prop6, not as a physical card.
    if (isLiWuGou)
        return { "普通商品", "商品详情", "礼物购", "普通商品详情页" };
    int goodsType = JsonDescription::intValue(jsonAtKeyPath(model, "modelInventory.itemInfo.goodsType"));
    if (goodsType == 103)
        return { "普通商品", "商品详情", "普通", "实体卡商品详情页" };
    if (goodsType == 104)
        return { "普通商品", "商品详情", "普通", "电子卡商品详情页" };
    // Reached only when goodsType is neither 103 nor 104, so a card that also has a presellId
    // keeps its card texts. Moving this test up would change the channel and eVar50 of such cards.
    if (isNonEmptyString(jsonAtKeyPath(model, "modelInventory.itemInfo.preSellInfo.presellId")))
        return { "预售商品", "预售", "预售", "预售商品详情页" };
    return { "普通商品", "商品详情", "普通", "普通商品详情页" };
}

// Only the exact text "Y" means joint operation; a missing flag or another text counts as own
// operation.
bool isJointOperation(const Ref<NSObject>& model)
{
    return safe(jsonAtKeyPath(model, "modelProduct.itemInfo.isBbc")) == "Y";
}

// The shop's id and name; both empty without shop info.
std::string shopId(const Ref<NSObject>& model)
{
    return safe(jsonAtKeyPath(model, "modelProduct.bbcShopInfo.bbcShopId"));
}

std::string shopName(const Ref<NSObject>& model)
{
    return safe(jsonAtKeyPath(model, "modelProduct.bbcShopInfo.bbcShopName"));
}

// The chosen quantity, and the SKU price text read as a 32-bit float times that quantity in 32-bit floating
// point, as the records have always carried it (99.9 × 2 gives 199.800003).
long buyCount(const Ref<NSObject>& model)
{
    // The property may hold a number or a text. A number is read as an integer directly, and
    // anything else goes through the text reading.
    auto count = jsonAtKeyPath(model, "buyCount");
    return count.is_number() ? JsonNumber::integerOr<long>(count, 0) : JsonDescription::intValue(count);
}

float amount(const Ref<NSObject>& model)
{
    float price = JsonDescription::floatValue(jsonAtKeyPath(model, "modelInventory.itemInfo.skuPrice"));
    return price * static_cast<float>(buyCount(model));
}

}

// The panel's word fills five places. With "服务页面" the page name is "商品详情页:服务页面", prop2 and prop3
// are "商品:普通商品:服务页面", and prop4 and prop6 are the bare word.
void TLPTGDBCL::finishPageBCL(const Json& pageWord, const Json& prop27)
{
    auto word = safe(pageWord);
    auto path = colonPath({ "商品", "普通商品", word });
    TLAppCount::sendState(colonPath({ "商品详情页", word }),
        {
            { "channel", "商品详情" },
            { "prop1", "商品:普通商品" },
            { "prop2", path },
            { "prop3", path },
            { "prop4", word },
            { "prop6", word },
            { "prop27", safe(prop27) },
        });
}

void TLPTGDBCL::eVarName(const Json& name, const Json& value, const Json& goodsName, const Json& skuID)
{
    // The nested braces make this an object with one key, not an array. It has to be an object,
    // because the string-keyed write below throws on a JSON array. The SKU id is written bare
    // here, without productString.
    Json data { { "&&products", safe(skuID) } };
    // An entry without a name would be an empty key in the record; leave it out.
    if (isNonEmptyString(name))
        data[name.get<std::string>()] = safe(value);
    TLAppCount::sendAction(colonPath({ "商品", "普通商品", safe(goodsName) }), data);
}

// The shopId parameter hides the helper of the same name inside this method, so eVar35 is the
// caller's value and no model is read for it. Each category prop extends the one before:
// categories A, B and C give prop1 "海外购:A" and prop3 "海外购:A:B:C".
void TLPTGDBCL::goodsDetailHaiWaiGouBCLWithGoodsName(
    const Json& goodsName, const Json& productId, const Ref<NSObject>& itemInfo, const Json& shopId, const Json& prop27)
{
    auto first = safe(jsonAtKeyPath(itemInfo, "firstCategoryName"));
    auto second = safe(jsonAtKeyPath(itemInfo, "secondCategoryName"));
    auto third = safe(jsonAtKeyPath(itemInfo, "thirdCategoryName"));
    TLAppCount::sendState(colonPath({ "海外购", "商品", safe(goodsName) }),
        {
            { "channel", "海外购" },
            { "prop1", colonPath({ "海外购", first }) },
            { "prop2", colonPath({ "海外购", first, second }) },
            { "prop3", colonPath({ "海外购", first, second, third }) },
            { "prop4", "海外购:商品" },
            { "prop6", "海外购:商品" },
            { "prop27", safe(prop27) },
            { "&&products",
                productString(
                    { safe(productId), "", "", "", pairs({ { "eVar35", safe(shopId) }, { "eVar50", "海外购" } }) }) },
            { "&&events", "prodView,event3" },
        });
}

// Reads three parts of the model: modelInventory for the product kind, modelProduct for categories
// and shop, and modelCurrentSku for the id and name. The parts are looked up separately, so one
// can be absent while the others still fill their fields.
void TLPTGDBCL::PtDetailPageFinishBCLWithProductId(const Json&, const Json& preViewName, const Json& activityId,
    const Ref<NSObject>& modelPTGD, const Json& prop16, const Json& evar52, const Json& evar10, bool isLiWuGou)
{
    auto kind = productKind(modelPTGD, isLiWuGou);

    std::string prop1, prop2, prop3;
    // Without product info all three props fall back to the base path, such as "商品:普通商品", instead
    // of carrying levels for categories that are not known.
    if (hasObjectAtKeyPath(modelPTGD, "modelProduct.itemInfo")) {
        auto first = safe(jsonAtKeyPath(modelPTGD, "modelProduct.itemInfo.firstCategoryName"));
        auto second = safe(jsonAtKeyPath(modelPTGD, "modelProduct.itemInfo.secondCategoryName"));
        auto third = safe(jsonAtKeyPath(modelPTGD, "modelProduct.itemInfo.thirdCategoryName"));
        prop1 = colonPath({ "商品", kind.kindWord, first });
        prop2 = colonPath({ "商品", kind.kindWord, first, second });
        prop3 = colonPath({ "商品", kind.kindWord, first, second, third });
    } else {
        prop1 = prop2 = prop3 = colonPath({ "商品", kind.kindWord });
    }

    auto skuID = safe(jsonAtKeyPath(modelPTGD, "modelCurrentSku.skuID"));
    auto skuName = safe(jsonAtKeyPath(modelPTGD, "modelCurrentSku.skuName"));
    bool hasActivity = isNonEmptyString(activityId);
    bool isJoint = isJointOperation(modelPTGD);
    // The shop id goes in only for joint operation and the activity only when it is a non-empty
    // text; eVar33 and eVar50 are in each case. An own-operation ordinary product with activity
    // "A1" carries eVar33 "自营", eVar41 "A1" and eVar50 "普通", in that order.
    std::string merchandising;
    if (isJoint && hasActivity)
        merchandising = pairs({ { "eVar33", "联营" }, { "eVar35", shopId(modelPTGD) }, { "eVar41", safe(activityId) },
            { "eVar50", kind.eVar50 } });
    else if (isJoint)
        merchandising = pairs({ { "eVar33", "联营" }, { "eVar35", shopId(modelPTGD) }, { "eVar50", kind.eVar50 } });
    else if (hasActivity)
        merchandising = pairs({ { "eVar33", "自营" }, { "eVar41", safe(activityId) }, { "eVar50", kind.eVar50 } });
    else
        merchandising = pairs({ { "eVar33", "自营" }, { "eVar50", kind.eVar50 } });
    auto products = productString({ skuID, "", "", "", merchandising });
    // Merchandising is the last part given to productString, so text appended with "|" continues
    // it. A part added after merchandising would have to go in after these two appends, or eVar52
    // and eVar10 would land in the wrong part.
    if (isNonEmptyString(evar52))
        products = format("%@|eVar52=%@", { products, safe(evar52) });
    if (isNonEmptyString(evar10))
        products = format("%@|eVar10=%@", { products, safe(evar10) });

    // Set one by one: a brace list would build each pair as an array first, on every goods page shown.
    Json data = Json::object();
    data["channel"] = kind.channel;
    // The three props and the products text are moved into the record, so they must not be read
    // after this. The strings needed for the page name, skuName and the kind's words, stay
    // untouched.
    data["prop1"] = std::move(prop1);
    data["prop2"] = std::move(prop2);
    data["prop3"] = std::move(prop3);
    data["prop4"] = "详情页:商品";
    data["prop6"] = kind.prop6;
    data["prop27"] = safe(preViewName);
    data["&&products"] = std::move(products);
    data["&&events"] = "prodView,event3";
    data["prop16"] = safe(prop16);
    // For own operation the key is left out altogether, not written empty. A shop named "S" with
    // id "9" gives "店铺:S:9".
    if (isJoint)
        data["prop15"] = colonPath({ "店铺", shopName(modelPTGD), shopId(modelPTGD) });
    TLAppCount::sendState(colonPath({ "商品", kind.kindWord, skuName }), data);
}

void TLPTGDBCL::GoodsDetailBCLWithVCType(int vcType, int pageType)
{
    // The fields start as empty literals rather than null pointers because an unknown screen type
    // keeps them, and building a std::string from null is undefined. Such a call still sends a
    // record.
    struct ScreenTexts {
        const char* nameBase;
        const char* prop27;
        const char* prop1;
        const char* pathBase;
    } screen { "", "", "", "" };
    switch (vcType) {
    case 0:
        screen = { "普通商品", "普通商品详情", "商品:普通商品", "商品:普通商品" };
        break;
    case 1:
        screen = { "团购商品详情", "团购商品详情", "商品:团购商品", "商品:团购商品:分期付款页" };
        break;
    case 2:
        screen = { "抢购商品详情", "抢购商品详情", "商品:抢购商品", "商品:抢购商品:分期付款页" };
        break;
    }

    // Page types 0 and 1 add no suffix, so they show only in prop4 and prop6; types 2 and 3 also
    // extend the page name and path. Screen type 0 with page type 3 gives the name "普通商品:商品信息页"
    // and the path "商品:普通商品:商品信息页".
    const char* pageWord = "";
    const char* suffix = "";
    switch (pageType) {
    case 0:
        pageWord = "分期付款页";
        break;
    case 1:
        pageWord = "商品咨询页";
        break;
    case 2:
        pageWord = "商品评价页";
        suffix = ":商品评价页";
        break;
    case 3:
        pageWord = "商品信息页";
        suffix = ":商品信息页";
        break;
    }

    auto path = std::string(screen.pathBase) + suffix;
    TLAppCount::sendState(std::string(screen.nameBase) + suffix,
        {
            { "channel", "商品详情" },
            { "prop1", screen.prop1 },
            { "prop2", path },
            { "prop3", path },
            { "prop4", pageWord },
            { "prop6", pageWord },
            { "prop27", screen.prop27 },
        });
}

void TLPTGDBCL::PtDetailAddshopCardBCLWithProp27(const Json& prop27, const Json& productID, const Json& activityId,
    const Json& evar10, const Ref<NSObject>& modelPTGD)
{
    // The values of event19 (amount) and event20 (quantity) travel inside the products string,
    // while "&&events" below lists the same event names; keep the two in step. A price of 99.9 and
    // a quantity of 2 give 199.800003 and 2. The quantity must not be negative, since the cast to
    // size_t would wrap.
    auto events = pairs({ { "event19", formatFloat(amount(modelPTGD)) },
        { "event20", formatUnsigned(static_cast<size_t>(buyCount(modelPTGD))) } });
    bool hasActivity = isNonEmptyString(activityId);
    std::string merchandising;
    // The cases match those of the page view, but eVar50 is fixed at "普通" here: neither the gift
    // flag nor the product kind is looked at.
    if (isJointOperation(modelPTGD) && hasActivity)
        merchandising = pairs({ { "eVar33", "联营" }, { "eVar35", shopId(modelPTGD) }, { "eVar41", safe(activityId) },
            { "eVar50", "普通" } });
    else if (isJointOperation(modelPTGD))
        merchandising = pairs({ { "eVar33", "联营" }, { "eVar35", shopId(modelPTGD) }, { "eVar50", "普通" } });
    else if (hasActivity)
        merchandising = pairs({ { "eVar33", "自营" }, { "eVar41", safe(activityId) }, { "eVar50", "普通" } });
    else
        merchandising = pairs({ { "eVar33", "自营" }, { "eVar50", "普通" } });
    auto products = productString({ safe(productID), "", "", events, merchandising });
    if (isNonEmptyString(evar10))
        products = format("%@|eVar10=%@", { products, safe(evar10) });

    TLAppCount::sendState("购物流程:普通:加入购物车",
        {
            { "channel", "购物流程" },
            { "prop1", "购物流程:普通流程" },
            { "prop2", "购物流程:加入购物车" },
            { "prop3", "购物流程:普通流程:加入购物车" },
            { "prop4", "购物车流程" },
            { "prop6", "加入购物车页" },
            { "prop27", safe(prop27) },
            { "&&products", products },
            { "&&events", "scAdd,event15,event19,event20" },
        });
}

void TLPTGDBCL::haiWaiGouAddCartBCLWithdBCLWithProp27(
    const Json& prop27, const Json& productID, const Ref<NSObject>& modelPTGD)
{
    static constexpr const char* name = "购物流程:海外购:加入购物车";
    // Only a joint-operation product with shop info names its shop.
    std::string shop;
    // When either condition fails, shop stays empty and the eVar35 pair is still passed on with
    // that empty value.
    if (isJointOperation(modelPTGD) && hasObjectAtKeyPath(modelPTGD, "modelProduct.bbcShopInfo"))
        shop = shopId(modelPTGD);
    // Overseas purchases report amount and quantity as event34 and event54, not as the event19 and
    // event20 of the ordinary cart record. "&&events" below has to name the same two.
    auto events
        = pairs({ { "event34", formatFloat(amount(modelPTGD)) }, { "event54", formatLong(buyCount(modelPTGD)) } });
    TLAppCount::sendState(name,
        {
            { "channel", "海外购" },
            { "prop1", name },
            { "prop2", name },
            { "prop3", name },
            { "prop4", name },
            { "prop6", "海外购:加入购物车页" },
            { "prop27", safe(prop27) },
            { "&&products",
                productString(
                    { safe(productID), "", "", events, pairs({ { "eVar50", "海外购" }, { "eVar35", shop } }) }) },
            { "&&events", "scAdd,event34,event54" },
        });
}

void TLPTGDBCL::jieNengBuTieBCLWithSkuId(const Json& skuId)
{
    TLAppCount::sendAction("商品详情页:参加节能补贴",
        {
            { "&&products", productString({ safe(skuId) }) },
            { "eVar16", "参加节能补贴" },
        });
}

void TLPTGDBCL::guangGaoYuBCLWithStrAd(const Json& strAd)
{
    // The advertising text becomes the last level of the path: "X" is recorded as "产品详情:广告语:X".
    TLAppCount::sendAction("商品详情页:广告语", { { "eVar39", colonPath({ "产品详情", "广告语", safe(strAd) }) } });
}
