#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"
#include "platform/core/Value.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

class KitShelf final : public NSObject {
    TULO_OBJECT(KitShelf, NSObject)
public:
    std::string label;
};

class KitBox final : public NSObject {
    TULO_OBJECT(KitBox, NSObject)
public:
    Ref<KitShelf> shelf;
    int count { 0 };
};

}

TULO_REGISTER_CLASS(KitShelf, TULO_PROPERTY(label))
TULO_REGISTER_CLASS(KitBox, TULO_PROPERTY(shelf), TULO_PROPERTY(count))

using namespace TrackingKit;

TEST(TrackingKit, SafeValuesKeepAbsentNullAndEmptyApart)
{
    EXPECT_EQ(safe(Json()), "");
    EXPECT_EQ(safe(Json("")), "");
    EXPECT_EQ(safe(Json("手机")), "手机");
    EXPECT_EQ(safe(Json(7)), "7");
    EXPECT_EQ(safe(Json(true)), "1");

    EXPECT_FALSE(isNonEmptyString(Json()));
    EXPECT_FALSE(isNonEmptyString(Json("")));
    EXPECT_FALSE(isNonEmptyString(Json(7)));
    EXPECT_TRUE(isNonEmptyString(Json("7")));

    Json dictionary { { "text", "a" }, { "empty", "" }, { "null", nullptr }, { "number", 3 } };
    EXPECT_EQ(JsonField::description(dictionary, "text"), "a");
    EXPECT_EQ(JsonField::description(dictionary, "null"), "");
    EXPECT_EQ(JsonField::description(dictionary, "missing"), "");
    EXPECT_EQ(JsonField::description(dictionary, "number"), "3");
    EXPECT_EQ(JsonField::description(Json(), "text"), "");
    EXPECT_EQ(JsonField::description(Json("text"), "text"), "");
    EXPECT_EQ(JsonField::text(dictionary, "text"), "a");
    EXPECT_EQ(JsonField::text(dictionary, "number"), "");
    EXPECT_EQ(JsonField::text(dictionary, "null"), "");
}

TEST(TrackingKit, WritesPathsProductStringsAndCFormats)
{
    EXPECT_EQ(colonPath({ "商品", "", "手机" }), "商品::手机");
    EXPECT_EQ(colonPath({ "团购", "", "" }), "团购::");
    EXPECT_EQ(format("%@|eVar52=%@", { ";1;;;;eVar33=自营", "X" }), ";1;;;;eVar33=自营|eVar52=X");
    EXPECT_EQ(format("no markers", { "unused" }), "no markers");
    EXPECT_EQ(format("%@:%@", { "only" }), "only:%@");
    EXPECT_EQ(joinedArray(Json::array({ ";1", nullptr, 2 }), ","), ";1,,2");
    EXPECT_EQ(joinedArray(Json("text"), ","), "");

    EXPECT_EQ(productString({ "1001" }), ";1001");
    EXPECT_EQ(productString({ "1001", "", "", "", pairs({ { "eVar33", "自营" }, { "eVar50", "普通" } }) }),
        ";1001;;;;eVar33=自营|eVar50=普通");
    EXPECT_EQ(productString({ "", "2", "15.00" }), ";;2;15.00");

    EXPECT_EQ(formatFloat(99.9f * 2.0f), "199.800003");
    EXPECT_EQ(formatFloat(0), "0.000000");
    EXPECT_EQ(formatTwoDecimals(15), "15.00");
    EXPECT_EQ(formatTwoDecimals(0.125f), "0.12");
    EXPECT_EQ(formatUnsigned(2), "2");
    EXPECT_EQ(formatLong(-1), "-1");
    EXPECT_EQ(formatInt(-2147483647 - 1), "-2147483648");
}

TEST(TrackingKit, ReadsModelsByPropertyPath)
{
    auto box = std::make_shared<KitBox>();
    box->count = 3;
    EXPECT_EQ(jsonAtKeyPath(box, "count"), Json(3));
    EXPECT_FALSE(hasObjectAtKeyPath(box, "shelf"));
    EXPECT_TRUE(jsonAtKeyPath(box, "shelf.label").is_null());

    box->shelf = std::make_shared<KitShelf>();
    box->shelf->label = "上层";
    EXPECT_TRUE(hasObjectAtKeyPath(box, "shelf"));
    EXPECT_EQ(jsonAtKeyPath(box, "shelf.label"), Json("上层"));
    EXPECT_TRUE(jsonAtKeyPath(box, "shelf").is_null());
    EXPECT_TRUE(jsonAtKeyPath(box, "unknown.label").is_null());
    EXPECT_TRUE(jsonAtKeyPath(nullptr, "count").is_null());
}
