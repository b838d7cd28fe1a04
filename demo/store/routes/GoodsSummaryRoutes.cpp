// The goods details behind the goods page's "详情" page: the introduction as a whole HTML document, the
// parameter table, the packing list and the after-sales service, each the goods' own. The earphones' introduction has no head,
// and the withdrawn rice cooker has no packing list.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string goodsSummaryGoodsNo(const Json& body)
{
    return body.is_object() && body.contains("goodsNo") && body["goodsNo"].is_string()
        ? body["goodsNo"].get<std::string>()
        : "";
}

// The shelf goods of that number, whichever list shows it; null for a goods no list shows.
const DemoCatalogue::ShelfGoods* goodsSummaryShelf(const std::string& goodsNo)
{
    for (const auto& goods : DemoCatalogue::shelfGoods()) {
        if (DemoJson::string(goods.entry, goods.isRecommended ? "pid" : "goodsNo") == goodsNo)
            return &goods;
    }
    return nullptr;
}

// Whether the overseas shop sells the goods.
bool goodsSummaryIsOverseas(const std::string& goodsNo, const DemoCatalogue::ShelfGoods* shelf)
{
    const auto* shop = DemoCatalogue::shopOf(DemoCatalogue::goodsPageShopId(goodsNo));
    return (shop && std::string(shop->kind) == "haiwai") || (shelf && shelf->isOverseas);
}

// The country the overseas shop's goods of a category come from.
std::string goodsSummaryCountry(const DemoCatalogue::ShelfGoods* shelf)
{
    static const std::pair<const char*, const char*> countries[] = { { "c500", "新西兰" }, { "c501", "新西兰" },
        { "c101", "韩国" }, { "c102", "日本" }, { "c201", "德国" }, { "c202", "日本" }, { "c400", "澳大利亚" } };
    for (auto [catId, country] : countries) {
        if (shelf && (shelf->subCatId == catId || shelf->catId == catId))
            return country;
    }
    return "澳大利亚";
}

// The measure a text names ("800g", "65英寸", "500毫升") as a parameter row: its label by its unit and the measure;
// nothing when it names none. Food and baby goods give their weight as 净含量, a washing machine its load.
std::optional<std::pair<std::string, std::string>> goodsSummaryMeasure(const std::string& text, const std::string& catId)
{
    static const std::regex measure("([0-9]+(?:\\.[0-9]+)?)(毫升|ml|千克|公斤|kg|克|g|英寸|厘米|毫米|毫安|元)");
    std::smatch found;
    if (!std::regex_search(text, found, measure))
        return std::nullopt;
    auto unit = found[2].str();
    bool isFood = catId == "c400" || catId == "c500";
    std::string label = unit == "毫升" || unit == "ml" ? "容量"
        : unit == "英寸"                               ? "屏幕尺寸"
        : unit == "厘米" || unit == "毫米"             ? "尺寸"
        : unit == "毫安"                               ? "电池容量"
        : unit == "元"                                 ? "面值"
        : catId == "c200" && unit == "公斤"            ? "洗涤容量"
        : isFood                                       ? "净含量"
                                                       : "重量";
    return std::pair { label, found.str() };
}

// The goods' parameters as the details page's table lists them, each the goods' own: its number and name, its brand
// when the catalogue names one, its origin (an overseas goods' country) and its weight or size, from its first
// version's size or weight, else its name, else what goods of its category weigh or measure.
std::vector<std::pair<std::string, std::string>> goodsSummaryParameters(const std::string& goodsNo)
{
    const auto* shelf = goodsSummaryShelf(goodsNo);
    auto name = DemoCatalogue::goodsPageName(goodsNo);
    std::vector<std::pair<std::string, std::string>> rows { { "商品编号", goodsNo } };
    if (!name.empty())
        rows.push_back({ "商品名称", name });
    if (shelf) {
        for (const auto& brand : DemoCatalogue::brands()) {
            if (shelf->brandId == brand.id)
                rows.push_back({ "品牌", brand.name });
        }
    }
    rows.push_back({ "产地", goodsSummaryIsOverseas(goodsNo, shelf) ? goodsSummaryCountry(shelf) : "中国" });
    auto catId = shelf ? shelf->catId : std::string();
    std::optional<std::pair<std::string, std::string>> measure;
    if (shelf && !shelf->skus.empty())
        for (const auto& value : shelf->skus[0].value("values", Json::array()))
            if (!measure && value.is_string())
                measure = goodsSummaryMeasure(value.get<std::string>(), catId);
    if (!measure)
        measure = goodsSummaryMeasure(name, catId);
    if (!measure && shelf) {
        static const std::pair<const char*, std::pair<const char*, const char*>> usual[] = {
            { "c101", { "重量", "约185g" } }, { "c102", { "重量", "约60g" } },
            { "c201", { "尺寸", "595×650×1800毫米" } }, { "c202", { "室内机尺寸", "850×290×200毫米" } },
            { "c701", { "面料", "100%棉" } } };
        for (const auto& [subCatId, row] : usual) {
            if (shelf->subCatId == subCatId)
                measure = std::pair<std::string, std::string> { row.first, row.second };
        }
    }
    if (measure)
        rows.push_back(*measure);
    return rows;
}

// The after-sales service: an overseas goods, sent from abroad, is not returned without a reason, as its goods page
// and fill order say; any other goods is, on its kind's terms: only a machine has a warranty, food and baby food
// come back unopened, clothes unworn, a gift card unused.
std::string goodsSummaryService(const std::string& goodsNo)
{
    const auto* shelf = goodsSummaryShelf(goodsNo);
    if (goodsSummaryIsOverseas(goodsNo, shelf))
        return "<p>本商品为海外直邮商品，不支持7天无理由退货。</p>";
    auto catId = shelf ? shelf->catId : std::string();
    std::string terms = catId == "c100" || catId == "c200" || catId == "c300" ? "，全国联保一年"
        : catId == "c400" || catId == "c500" ? "（未开封），保质期内出现质量问题可退换"
        : catId == "c700" ? "（吊牌完好、未穿着洗涤）"
        : catId == "c800" ? "（未激活、未使用）"
                          : "";
    return "<p>本商品支持7天无理由退换货" + terms + "。</p>";
}

// What comes in the box: an appliance's or a digital goods' unit with its papers, any other goods itself.
std::string goodsSummaryPackingList(const std::string& goodsNo)
{
    const auto* shelf = goodsSummaryShelf(goodsNo);
    auto catId = shelf ? shelf->catId : std::string();
    if (catId == "c100" || catId == "c200" || catId == "c300")
        return "<p>主机 ×1，说明书 ×1，保修卡 ×1</p>";
    auto name = DemoCatalogue::goodsPageName(goodsNo);
    return "<p>" + (name.empty() ? std::string("商品") : name) + " ×1</p>";
}

// The goods' own picture, the one its goods page shows (of its first SKU) or its lists show; the store's picture of a
// goods without one. The store serves each.
std::string goodsSummaryPicture(const std::string& goodsNo)
{
    auto skus = DemoCatalogue::goodsPageSkus(goodsNo);
    if (!skus.empty())
        if (const auto& page = DemoCatalogue::goodsPageSku(goodsNo, DemoJson::string(skus[0], "skuID"));
            page.is_object())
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
    auto name = DemoCatalogue::goodsPageName(goodsNo);
    std::string body = "<body><h3>商品介绍</h3><p>" + (name.empty() ? std::string() : name + "：")
        + "由Tulo严选，正品保障。精选材质，做工细致，适合日常使用。</p>"
          // The introduction's links open nothing on the goods page: the brand's story is told here in words.
          "<p>品牌故事：Tulo优选是途洛的自有品牌，从选品、质检到售后全程把关，只做简单好用的日常好物。</p>"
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
            std::string table = "<table>";
            for (const auto& [label, value] : goodsSummaryParameters(goodsNo))
                table += "<tr><td>" + label + "</td><td>" + value + "</td></tr>";
            Json reply = { { "isSuccess", "Y" }, { "goodsDesc", goodsSummaryIntroduction(goodsNo) },
                { "specifications", table + "</table>" },
                { "service", goodsSummaryService(goodsNo) } };
            if (goodsNo != "P1003")
                reply["packeList"] = goodsSummaryPackingList(goodsNo);
            return DemoReply::json(reply);
        });
}
