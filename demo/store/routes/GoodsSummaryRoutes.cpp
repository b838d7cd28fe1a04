// The goods details behind the goods page's "详情" page: the introduction as a whole HTML document, the
// parameter table, the packing list and the after-sales service. The earphones' introduction has no head,
// and the withdrawn rice cooker has no packing list.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"

#include <nlohmann/json.hpp>

namespace {

std::string goodsSummaryGoodsNo(const Json& body)
{
    return body.is_object() && body.contains("goodsNo") && body["goodsNo"].is_string()
        ? body["goodsNo"].get<std::string>()
        : "";
}

// The goods' name as the lists show it, for its introduction's words; empty for a goods no list shows.
std::string goodsSummaryName(const std::string& goodsNo)
{
    for (auto& goods : DemoCatalogue::shelfGoods()) {
        if (goods.entry.value("goodsNo", "") == goodsNo)
            return goods.entry.value("goodsName", "");
    }
    return "";
}

// The goods' own picture, the one its goods page shows (of its first SKU) or its lists show; the store's picture of a
// goods without one. The store serves each.
std::string goodsSummaryPicture(const std::string& goodsNo)
{
    auto skus = DemoCatalogue::goodsPageSkus(goodsNo);
    if (!skus.empty())
        if (auto page = DemoCatalogue::goodsPageSku(goodsNo, DemoJson::string(skus[0], "skuID")); page.is_object())
            return DemoCatalogue::pictureOf(page);
    if (const auto* listed = DemoCatalogue::listedGoods(goodsNo))
        if (auto picture = DemoJson::string(listed->entry, "productImgURL"); !picture.empty())
            return picture;
    for (const auto& goods : DemoCatalogue::cartGoods())
        if (DemoJson::string(goods, "goodsNo") == goodsNo)
            return DemoCatalogue::pictureOf(goods);
    return DemoCatalogue::pictureOf(Json::object());
}

std::string goodsSummaryIntroduction(const std::string& goodsNo)
{
    auto name = goodsSummaryName(goodsNo);
    std::string body = "<body><h3>商品介绍</h3><p>" + (name.empty() ? std::string() : name + "：")
        + "由Tulo严选，正品保障。精选材质，做工细致，适合日常使用。</p>"
          "<p><a href=\"https://m.tulo.example/brand/story.html\">了解品牌故事</a></p>"
          "<p><img src=\""
        + goodsSummaryPicture(goodsNo) + "\" /></p></body>";
    // The earphones' introduction came without a head: it is shown as it is.
    if (goodsNo == "P1002")
        return "<html>" + body + "</html>";
    return "<html><head><title>商品介绍</title></head>" + body + "</html>";
}

}

DEMO_STORE_ROUTES(goodsSummary)
{
    store.route("POST", "/mobile/product/productSummaryInfo.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState&) {
            auto goodsNo = goodsSummaryGoodsNo(call.body());
            if (goodsNo.empty())
                return DemoReply::json({ { "isSuccess", "N" }, { "failReason", "商品不存在" } });
            Json reply = { { "isSuccess", "Y" }, { "goodsDesc", goodsSummaryIntroduction(goodsNo) },
                { "specifications",
                    "<table><tr><td>商品编号</td><td>" + goodsNo
                        + "</td></tr><tr><td>产地</td><td>中国</td></tr><tr><td>重量</td><td>0.5kg</td></tr></table>" },
                { "service", "<p>本商品支持7天无理由退换货，全国联保一年。</p>" } };
            if (goodsNo != "P1003")
                reply["packeList"] = "<p>主机 ×1，说明书 ×1，保修卡 ×1</p>";
            return DemoReply::json(reply);
        });
}
