/*
 * Supplies the catalog tests with one filter reply, the model parsed from it and a lookup for its
 * values, plus a fixture that isolates the query state. That state is a process-wide object behind
 * TLGLParameterModel::shared(), so tests that touch it should derive from QueryStateTest.
 */
#pragma once

#include "src/catalog/filter/TLMBigFilter.h"
#include "src/catalog/filter/TLMFilterCon.h"
#include "src/catalog/filter/TLMFilterVal.h"
#include "src/catalog/filter/TLMSpecialFilter.h"
#include "src/catalog/goodslist/TLGLParameterModel.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The filter part of a search reply: a brand condition with three hot and one plain brand, a plain condition,
// the price condition and two outer switches.
inline Json sampleFilterReply()
{
    // Flags deliberately mix numbers and text, such as isHot 1 and "1", so parsing must accept
    // both. b3 has a digit as pinyin, and b4 has no pinyin at all.
    return Json::parse(R"({
        "goodsList": [{"goodsNo": "A1"}],
        "filterCatList": [{"catId": "c1", "catName": "手机", "count": 12,
            "catList": [{"catId": "c11", "catName": "智能手机", "count": 10}]}],
        "filterConList": [
            {"filterConId": "brand", "filterConName": "品牌", "filterModel": 2, "index": 1, "filterType": 1,
             "isHot": "1", "sortByPinyin": "Y",
             "filterValList": [
                {"filterVal": "b1", "filterValName": "云桥", "count": 5, "pinyin": "Y", "index": 1, "isHot": 1,
                 "isSelected": false},
                {"filterVal": "b2", "filterValName": "途洛", "count": 3, "pinyin": "T", "index": 2, "isHot": "1"},
                {"filterVal": "b3", "filterValName": "星河", "count": 2, "pinyin": "3", "index": 3, "isHot": 1},
                {"filterVal": "b4", "filterValName": "北辰", "count": 1, "index": 4, "isHot": 0}]},
            {"filterConId": "color", "filterConName": "颜色", "filterType": 0, "isHot": 1,
             "filterValList": [{"filterVal": "red", "filterValName": "红色", "isHot": 1},
                {"filterVal": "blue", "filterValName": "蓝色", "isHot": 1}]},
            {"filterConId": "1001", "filterConName": "价格", "filterType": 0, "isHot": 0,
             "filterValList": [{"filterVal": "0x99", "filterValName": "0-99"}]}],
        "specialFilterConList": [{"text": "自营", "isOuter": 1, "key": "deliveryType"},
            {"text": "海外购", "isOuter": "1", "key": "market"}]
    })");
}

// Parses anew on each call, so a test may change its filter without affecting another.
inline Ref<TLMBigFilter> sampleBigFilter()
{
    auto filter = std::make_shared<TLMBigFilter>();
    filter->toSelf(sampleFilterReply());
    return filter;
}

// Returns the first value with this key, or null if the condition has none, so check the result
// before using it.
inline Ref<TLMFilterVal> valueOf(const TLMFilterCon& condition, const std::string& key)
{
    for (const auto& value : condition.filterValList) {
        if (value->filterVal == key)
            return value;
    }
    return nullptr;
}

// Resets the shared query state around each test.
class QueryStateTest : public testing::Test {
protected:
    // Clearing before the test as well covers state left by tests that don't use this fixture.
    void SetUp() override { TLGLParameterModel::destory(); }
    void TearDown() override { TLGLParameterModel::destory(); }

    static Ref<TLGLParameterModel> query() { return TLGLParameterModel::shared(); }
};
