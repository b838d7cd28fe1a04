#pragma once

#include "tests/product/GoodsWidgetTest.h"

#include "src/checkout/area/TLAddressModel.h"
#include "src/promotions/flashsale/TLMQGDetailData.h"
#include "src/promotions/flashsale/TLMQGDetailFrame.h"
#include "src/promotions/flashsale/TLMQGDetailGoodsInfoData.h"

#include "platform/core/DeviceProfile.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Rush-buy goods replies, page models built from them and a visible window for the page's views.
namespace FlashSaleTestSupport {

// One SKU entry of a goods reply; fields of `changes` replace the defaults.
inline Json skuEntry(const Json& changes = Json::object())
{
    Json entry = { { "grouponActivityId", "R1" }, { "goodsNo", "G1" }, { "skuID", "S1" }, { "skuName", "抢购测试商品" },
        { "skuGrouponPriceDesc", "¥99.00" }, { "skuGrouponBuyPrice", "99.00" }, { "skuOriginalPrice", "¥199.00" },
        { "priceDiscount", "5折" }, { "saleState", 1 }, { "toBeginTime", 0 }, { "ramainTime", 3600 },
        { "boughtNum", 10 }, { "totalNum", 50 }, { "everyoneLimitBuyNum", 3 }, { "appraiseCount", "0" },
        { "highPraise", "98%" }, { "skuThumbImgUrl", "http://img.test/s1.png" },
        { "goodsImgUrlList",
            Json::array(
                { { { "thumbImgUrl", "http://img.test/1t.png" }, { "sourceImgUrl", "http://img.test/1.png" } } }) } };
    entry.update(changes);
    return entry;
}

// A goods reply root with the entries; fields of `changes` replace the defaults.
inline Json goodsReply(const Json& entries, const Json& changes = Json::object())
{
    Json reply = { { "isSuccess", "Y" }, { "grouponActivityId", "R1" }, { "isBbc", "N" }, { "skuList", entries },
        { "salesPropertyList", Json::array() } };
    reply.update(changes);
    return reply;
}

// Sales properties, each a list of value titles, the one at `chosen` (per property) marked.
inline Json salesProperties(const std::vector<std::vector<std::string>>& values, const std::vector<size_t>& chosen)
{
    Json properties = Json::array();
    for (size_t p = 0; p < values.size(); ++p) {
        Json list = Json::array();
        for (size_t v = 0; v < values[p].size(); ++v)
            list.push_back({ { "title", values[p][v] }, { "target", v == chosen[p] ? "Y" : "N" } });
        properties.push_back({ { "attrName", "属性" + std::to_string(p) }, { "attrList", list } });
    }
    return properties;
}

// The page model of the reply's first entry, laid out as the goods request lays it out.
inline Ref<TLMQGDetailFrame> pageFrame(const Json& reply)
{
    auto data = std::make_shared<TLMQGDetailData>();
    data->toSelf(reply);
    auto frame = std::make_shared<TLMQGDetailFrame>();
    auto entry = data->skuList.empty() ? std::make_shared<TLMQGDetailGoodsInfoData>() : data->skuList.front();
    frame->modelGoodsDetailData = entry;
    frame->caculateCellHeightWithGoodsInfoData(entry, data);
    return frame;
}

inline std::vector<unsigned long> kinds(const TLMQGDetailFrame& frame)
{
    std::vector<unsigned long> result;
    for (const auto& row : frame.maryCellHeight)
        result.push_back(row.kind);
    return result;
}

// Delivery data of a three-level area with the stock answer's texts.
inline TLMQGDetailAddressDict delivery(
    const std::string& province, const std::string& city, const std::string& district, const Json& texts)
{
    TLMQGDetailAddressDict dict;
    dict.address = std::make_shared<TLAddressModel>();
    dict.address->setLevel(1, "1", province);
    dict.address->setLevel(2, "2", city);
    dict.address->setLevel(3, "3", district);
    dict.texts = texts;
    return dict;
}

inline void setDeviceWidth(double width)
{
    DeviceProfile::shared().screenWidth = width;
    DeviceProfile::shared().screenHeight = width == 320 ? 568 : width == 375 ? 667 : 736;
}

}

// A visible key window of the device's screen (on a loopback back end that the views may ask).
using FlashSaleViewTest = GoodsWidgetTest;
