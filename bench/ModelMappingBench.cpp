// Maps one product-page reply (about 100 KB) onto its reply models through the mapper, beside a hand-written
// nlohmann reading of the same models; the mapper should cost at most 1.5 times the hand-written code.

#include "src/foundation/SBModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <benchmark/benchmark.h>

#include "bench/BenchInstructions.h"

namespace {

// Times two ways of filling the same tree of reply models from an already parsed Json document, so
// text parsing is in neither figure. The model classes come first, then their property
// registrations for the mapper, then hand-written from_json overloads that read the same keys.
// productReply builds the document once per benchmark function call, before timing starts.
// timeMapping then runs either mapping on a fresh BenchProductReply in each iteration. Both ways
// must cover the same fields, or their ratio no longer compares equal work.
class BenchImage : public ModelVusk {
    TULO_OBJECT(BenchImage, ModelVusk)
public:
    std::string url;
    int width { 0 };
    int height { 0 };
};

class BenchGoods : public ModelVusk {
    TULO_OBJECT(BenchGoods, ModelVusk)
public:
    std::string goodsId;
    std::string goodsName;
    std::string price;
    std::string imageUrl;
    int salesCount { 0 };
};

class BenchSku : public ModelVusk {
    TULO_OBJECT(BenchSku, ModelVusk)
public:
    std::string skuId;
    std::string color;
    std::string size;
    std::string price;
    // Numeric fields carry initializers because a key that is absent or null leaves the
    // hand-written reading's target untouched; without them the value would be indeterminate.
    int stock { 0 };
    std::string imageUrl;
};

class BenchPromotion : public ModelVusk {
    TULO_OBJECT(BenchPromotion, ModelVusk)
public:
    std::string promotionId;
    std::string title;
    int type { 0 };
    std::string startTime;
    std::string endTime;
    // Gifts reuse BenchGoods, the element type of the reply's recommends, so one from_json
    // overload serves both lists.
    std::vector<Ref<BenchGoods>> gifts;
};

class BenchComment : public ModelVusk {
    TULO_OBJECT(BenchComment, ModelVusk)
public:
    std::string commentId;
    std::string userName;
    std::string content;
    int score { 0 };
    std::string createTime;
    std::vector<Ref<BenchImage>> pictures;
};

class BenchParam : public ModelVusk {
    TULO_OBJECT(BenchParam, ModelVusk)
public:
    std::string name;
    std::string value;
};

class BenchBrand : public ModelVusk {
    TULO_OBJECT(BenchBrand, ModelVusk)
public:
    std::string brandId;
    std::string brandName;
    std::string logoUrl;
};

class BenchProductReply : public SBModel {
    TULO_OBJECT(BenchProductReply, SBModel)
public:
    std::string goodsName;
    std::string goodsCode;
    std::string shopName;
    // A number here, while marketPrice and the prices of goods and skus are strings. productReply
    // has to write each one with the matching JSON type, since nlohmann throws a type_error when a
    // string is read as a number or a number as a string.
    double price { 0 };
    std::string marketPrice;
    int stock { 0 };
    long long salesVolume { 0 };
    bool isSelfSupport { false };
    // Stays null in the hand-written reading unless the reply holds a JSON object under "brand",
    // so check it before dereferencing.
    Ref<BenchBrand> brand;
    std::vector<Ref<BenchImage>> images;
    std::vector<Ref<BenchSku>> skus;
    std::vector<Ref<BenchPromotion>> promotions;
    std::vector<Ref<BenchComment>> comments;
    std::vector<Ref<BenchParam>> params;
    std::vector<Ref<BenchGoods>> recommends;
    // Kept as raw Json instead of a model: the hand-written reading copies the whole subtree,
    // nested array included.
    Json extra;
};

}

// A field added to a model belongs in three places: the class, its list here and its from_json
// overload. If one is left out, the two benchmarks stop doing the same work. The reply's list
// holds just its own fields; isSuccess, jsessionId, isSessionExpired and serverTime come from its
// base class.
TULO_REGISTER_CLASS(BenchImage, TULO_PROPERTY(url), TULO_PROPERTY(width), TULO_PROPERTY(height))
TULO_REGISTER_CLASS(BenchGoods, TULO_PROPERTY(goodsId), TULO_PROPERTY(goodsName), TULO_PROPERTY(price),
    TULO_PROPERTY(imageUrl), TULO_PROPERTY(salesCount))
TULO_REGISTER_CLASS(BenchSku, TULO_PROPERTY(skuId), TULO_PROPERTY(color), TULO_PROPERTY(size), TULO_PROPERTY(price),
    TULO_PROPERTY(stock), TULO_PROPERTY(imageUrl))
TULO_REGISTER_CLASS(BenchPromotion, TULO_PROPERTY(promotionId), TULO_PROPERTY(title), TULO_PROPERTY(type),
    TULO_PROPERTY(startTime), TULO_PROPERTY(endTime), TULO_PROPERTY(gifts))
TULO_REGISTER_CLASS(BenchComment, TULO_PROPERTY(commentId), TULO_PROPERTY(userName), TULO_PROPERTY(content),
    TULO_PROPERTY(score), TULO_PROPERTY(createTime), TULO_PROPERTY(pictures))
TULO_REGISTER_CLASS(BenchParam, TULO_PROPERTY(name), TULO_PROPERTY(value))
TULO_REGISTER_CLASS(BenchBrand, TULO_PROPERTY(brandId), TULO_PROPERTY(brandName), TULO_PROPERTY(logoUrl))
TULO_REGISTER_CLASS(BenchProductReply, TULO_PROPERTY(goodsName), TULO_PROPERTY(goodsCode), TULO_PROPERTY(shopName),
    TULO_PROPERTY(price), TULO_PROPERTY(marketPrice), TULO_PROPERTY(stock), TULO_PROPERTY(salesVolume),
    TULO_PROPERTY(isSelfSupport), TULO_PROPERTY(brand), TULO_PROPERTY(images), TULO_PROPERTY(skus),
    TULO_PROPERTY(promotions), TULO_PROPERTY(comments), TULO_PROPERTY(params), TULO_PROPERTY(recommends),
    TULO_PROPERTY_CLASS(extra, "NSDictionary"))

namespace {

// The hand-written reading: what a developer would write for these models without the mapper, reading each
// key that is present with the type it is expected to have.
template <class Field> void read(const Json& json, const char* key, Field& field)
{
    // Absent and null are treated alike: the field keeps its value. A present value of an
    // incompatible type makes get_to throw, and nothing here catches it. On a Json that isn't an
    // object, find returns end(), so nothing is read.
    if (auto found = json.find(key); found != json.end() && !found->is_null())
        found->get_to(field);
}

template <class Model> void readArray(const Json& json, const char* key, std::vector<Ref<Model>>& field)
{
    // Clearing comes before the checks, so a missing key, a null or a value that isn't an array
    // gives an empty vector and not leftovers from an earlier reading.
    field.clear();
    auto found = json.find(key);
    if (found == json.end() || !found->is_array())
        return;
    // The element count is known, so one allocation holds all the pointers and push_back never has
    // to regrow the vector.
    field.reserve(found->size());
    for (auto& element : *found) {
        auto model = std::make_shared<Model>();
        // The overloads are declared further down, yet this call finds them: the argument depends
        // on Model, so lookup by argument type happens at instantiation, in the namespace that
        // holds both models and overloads. An element that isn't an object still adds a model,
        // with its defaults.
        from_json(element, *model);
        field.push_back(std::move(model));
    }
}

void from_json(const Json& json, BenchImage& image)
{
    read(json, "url", image.url);
    read(json, "width", image.width);
    read(json, "height", image.height);
}

void from_json(const Json& json, BenchGoods& goods)
{
    read(json, "goodsId", goods.goodsId);
    read(json, "goodsName", goods.goodsName);
    read(json, "price", goods.price);
    read(json, "imageUrl", goods.imageUrl);
    read(json, "salesCount", goods.salesCount);
}

void from_json(const Json& json, BenchSku& sku)
{
    read(json, "skuId", sku.skuId);
    read(json, "color", sku.color);
    read(json, "size", sku.size);
    read(json, "price", sku.price);
    read(json, "stock", sku.stock);
    read(json, "imageUrl", sku.imageUrl);
}

void from_json(const Json& json, BenchPromotion& promotion)
{
    read(json, "promotionId", promotion.promotionId);
    read(json, "title", promotion.title);
    read(json, "type", promotion.type);
    read(json, "startTime", promotion.startTime);
    read(json, "endTime", promotion.endTime);
    readArray(json, "gifts", promotion.gifts);
}

void from_json(const Json& json, BenchComment& comment)
{
    read(json, "commentId", comment.commentId);
    read(json, "userName", comment.userName);
    read(json, "content", comment.content);
    read(json, "score", comment.score);
    read(json, "createTime", comment.createTime);
    readArray(json, "pictures", comment.pictures);
}

void from_json(const Json& json, BenchParam& param)
{
    read(json, "name", param.name);
    read(json, "value", param.value);
}

void from_json(const Json& json, BenchBrand& brand)
{
    read(json, "brandId", brand.brandId);
    read(json, "brandName", brand.brandName);
    read(json, "logoUrl", brand.logoUrl);
}

void from_json(const Json& json, BenchProductReply& reply)
{
    // These four fields are inherited, and are read here so that the hand-written side fills the
    // base part of the reply too.
    read(json, "isSuccess", reply.isSuccess);
    read(json, "jsessionId", reply.jsessionId);
    read(json, "isSessionExpired", reply.isSessionExpired);
    read(json, "serverTime", reply.serverTime);
    read(json, "goodsName", reply.goodsName);
    read(json, "goodsCode", reply.goodsCode);
    read(json, "shopName", reply.shopName);
    read(json, "price", reply.price);
    read(json, "marketPrice", reply.marketPrice);
    read(json, "stock", reply.stock);
    read(json, "salesVolume", reply.salesVolume);
    read(json, "isSelfSupport", reply.isSelfSupport);
    // read is not used here because the field is a pointer: the model has to be allocated before
    // its from_json can fill it. Any value other than an object leaves brand as it was.
    if (auto found = json.find("brand"); found != json.end() && found->is_object()) {
        reply.brand = std::make_shared<BenchBrand>();
        from_json(*found, *reply.brand);
    }
    readArray(json, "images", reply.images);
    readArray(json, "skus", reply.skus);
    readArray(json, "promotions", reply.promotions);
    readArray(json, "comments", reply.comments);
    readArray(json, "params", reply.params);
    readArray(json, "recommends", reply.recommends);
    read(json, "extra", reply.extra);
}

// Makes one image object whose url and height vary with i. For i = 199 the url holds 100199 and
// the height is 600 + 199 = 799; from i = 200 the heights repeat.
Json image(int i)
{
    return { { "url", "https://img.example.test/product/" + std::to_string(100000 + i) + "_800x800.jpg" },
        { "width", 800 }, { "height", 600 + i % 200 } };
}

// Makes one goods object, for gifts and recommends alike. For i = 1000 the price is "2999.00" and
// salesCount is 2000; the price is a string and the count a number, as BenchGoods expects.
Json goods(int i)
{
    return { { "goodsId", "00000000" + std::to_string(600000000 + i) },
        { "goodsName", "推荐商品 " + std::to_string(i) + " 高清智能电视 55英寸 4K超薄全面屏" },
        { "price", std::to_string(1999 + i) + ".00" },
        { "imageUrl", "https://img.example.test/goods/" + std::to_string(i) + "_200x200.jpg" },
        { "salesCount", 1000 + i } };
}

// A product page: about 100 KB of JSON text.
Json productReply()
{
    // nlohmann turns a braced list into an object when each element is itself a two-item list
    // starting with a string, and into an array otherwise. So brand becomes an object and
    // serviceTags an array of three strings.
    Json reply = { { "isSuccess", "Y" }, { "jsessionId", "8F2C3D4E5A6B7C8D9E0F1A2B3C4D5E6F" },
        { "isSessionExpired", "N" }, { "serverTime", "2024-05-01 12:00:00" },
        { "goodsName", "高清智能电视 55英寸 4K超薄全面屏 人工智能语音 HDR 网络液晶平板电视" },
        { "goodsCode", "000000000600012345" }, { "shopName", "官方旗舰店" }, { "price", 2999.0 },
        { "marketPrice", "3999.00" }, { "stock", 120 }, { "salesVolume", 45678 }, { "isSelfSupport", true },
        { "brand",
            { { "brandId", "B001" }, { "brandName", "示例品牌" },
                { "logoUrl", "https://img.example.test/brand/b001.png" } } },
        { "extra",
            { { "deliveryTip", "今天下单，明天送达" },
                { "serviceTags", { "正品保障", "七天无理由退货", "送货上门" } } } } };
    // Indexing with a missing key inserts null, and push_back turns that null into an array, so
    // the lists need no setup.
    for (int i = 0; i < 40; ++i)
        reply["images"].push_back(image(i));
    for (int i = 0; i < 80; ++i) {
        // i % 5 * 5 groups as (i % 5) * 5, so sizes cycle through 40, 45, 50, 55 and 60. For i = 7
        // the size starts with 50, the price is "2070.00" and the stock is 21.
        reply["skus"].push_back(
            { { "skuId", "SKU" + std::to_string(700000 + i) }, { "color", i % 2 ? "曜石黑" : "星空银" },
                { "size", std::to_string(40 + i % 5 * 5) + "英寸" }, { "price", std::to_string(2000 + i * 10) + ".00" },
                { "stock", i * 3 }, { "imageUrl", "https://img.example.test/sku/" + std::to_string(i) + ".jpg" } });
    }
    for (int i = 0; i < 20; ++i) {
        Json promotion
            = { { "promotionId", "P" + std::to_string(9000 + i) }, { "title", "满2000减200，叠加店铺券最高再减100" },
                  { "type", i % 4 }, { "startTime", "2024-05-01 00:00:00" }, { "endTime", "2024-05-07 23:59:59" } };
        // i * 3 + g numbers the gifts 0 to 59 without repeats, clear of the recommends, which
        // start at 1000.
        for (int g = 0; g < 3; ++g)
            promotion["gifts"].push_back(goods(i * 3 + g));
        reply["promotions"].push_back(std::move(promotion));
    }
    for (int i = 0; i < 100; ++i) {
        // 10 + i % 20 stays between 10 and 29, so the day has two digits and exists in April.
        // Scores alternate between 4 and 5.
        Json comment
            = { { "commentId", "C" + std::to_string(880000 + i) }, { "userName", "用户" + std::to_string(i) + "***" },
                  { "content", "画质清晰，音效不错，安装师傅很专业，物流也很快，整体非常满意，推荐购买！" },
                  { "score", 4 + i % 2 }, { "createTime", "2024-04-" + std::to_string(10 + i % 20) + " 10:20:30" } };
        for (int p = 0; p < 2; ++p)
            comment["pictures"].push_back(image(i * 2 + p));
        reply["comments"].push_back(std::move(comment));
    }
    for (int i = 0; i < 60; ++i)
        reply["params"].push_back(
            { { "name", "参数" + std::to_string(i) }, { "value", "规格值 " + std::to_string(i) } });
    for (int i = 0; i < 120; ++i)
        reply["recommends"].push_back(goods(1000 + i));
    // With its brand, the document holds 681 nested objects that become models: 40 images, 80
    // skus, 20 promotions, 60 gifts, 100 comments, 200 pictures, 60 params, 120 recommends and 1
    // brand. Changing a loop bound changes the workload, so figures from before and after can't be
    // compared.
    return reply;
}

// Under callgrind run with --collect-atstart=no, only the loop is collected, as a part named "bench NAME ITERATIONS":
// the two instruction counts give the ratio a busy machine does not blur.
template <class Map> void timeMapping(benchmark::State& state, const char* name, Map map)
{
    InstructionCollection::setTimedPart(true);
    for (auto _ : state) {
        // Allocating the model and destroying it at the end of the iteration both count towards
        // the time, equally for the two mappings. A fresh model also keeps one iteration from
        // reusing strings or vectors filled by the last.
        auto model = std::make_shared<BenchProductReply>();
        map(*model);
        // Makes the compiler treat the model as used, so that it can't drop the mapping as dead
        // work.
        benchmark::DoNotOptimize(model.get());
    }
    // Collection stops before the label is built, which keeps the string work out of the counts.
    // The iteration count goes into the label because the library chooses it per run: divide a
    // part's instructions by it before comparing two parts.
    InstructionCollection::setTimedPart(false);
    auto part = "bench " + std::string(name) + " " + std::to_string(state.iterations());
    TULO_BENCH_DUMP_INSTRUCTIONS(part.c_str());
    (void)part;
}

void mapThroughToSelf(benchmark::State& state)
{
    auto reply = productReply();
    // The compact UTF-8 size, reported beside the time so that growth or shrinkage of the document
    // shows. Serializing happens before timeMapping and is not timed.
    state.counters["replyBytes"] = static_cast<double>(reply.dump().size());
    timeMapping(state, "mapThroughToSelf", [&reply](BenchProductReply& model) { model.toSelf(reply); });
}

void mapByHand(benchmark::State& state)
{
    auto reply = productReply();
    // Builds its own copy of the same document; productReply has no random input, so both mappings
    // see equal data.
    timeMapping(state, "mapByHand", [&reply](BenchProductReply& model) { from_json(reply, model); });
}

}

// Both report in microseconds, so the ratio is the first time divided by the second: 300 against
// 200 would be exactly the 1.5 limit.
BENCHMARK(mapThroughToSelf)->Unit(benchmark::kMicrosecond);
BENCHMARK(mapByHand)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
