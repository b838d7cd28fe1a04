// The demo store's pictures: each shelf goods names a picture of its own in the data folder, every picture the
// shelves name is a drawing rather than a block of one colour, a goods' picture shows what its name says, every page
// shows a goods with its goods page's picture, and the captchas are more than two colours.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "tests/demo/DemoPictureTables.h"
#include "tests/demo/DemoShopFixture.h"

#include "platform/net/FormEncoding.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string pictureOf(const DemoCatalogue::ShelfGoods& goods)
{
    auto url = DemoJson::string(goods.entry, goods.isRecommended ? "iurl" : "productImgURL");
    // The path below the host: the store serves a picture from the data folder at that path.
    auto host = url.find("://");
    auto path = host == std::string::npos ? std::string::npos : url.find('/', host + 3);
    return path == std::string::npos ? std::string() : url.substr(path);
}

// The number of colours of the picture at that path below the data folder; 0 when it is missing or no picture.
size_t coloursOf(const std::string& path)
{
    auto image = UIImage::imageWithContentsOfFile(DemoStore::optionsFromSettings().dataFolder + path);
    auto pixels = image ? image->decodedPixels() : nullptr;
    if (!pixels || pixels->isEmpty())
        return 0;
    std::set<uint32_t> colours;
    for (int y = 0; y < pixels->height(); y += 2) {
        for (int x = 0; x < pixels->width(); x += 2) {
            auto pixel = pixels->pixel(x, y);
            colours.insert((uint32_t(pixel.red) << 24) | (uint32_t(pixel.green) << 16) | (uint32_t(pixel.blue) << 8)
                | pixel.alpha);
        }
    }
    return colours.size();
}

// The words each goods picture is drawn with, by its path below the data folder, from the tables the pictures are
// drawn from (scripts/artwork).
std::map<std::string, std::string> drawnGoodsWords()
{
    std::map<std::string, std::string> words;
    for (const auto& fields : DemoPictureTables::rows("demo-pictures.tsv"))
        if (fields.size() >= 5 && fields[1] == "goods")
            words["/" + fields[0]] = fields[4];
    for (const auto& fields : DemoPictureTables::rows("demo-goods.tsv"))
        if (fields.size() >= 4)
            words["/pictures/goods/" + fields[0] + ".png"] = fields[3];
    return words;
}

// The path of a picture address below its host.
std::string pathOf(const std::string& url)
{
    auto host = url.find("://");
    auto path = host == std::string::npos ? std::string::npos : url.find('/', host + 3);
    return path == std::string::npos ? std::string() : url.substr(path);
}

// Every goods the catalogue sells shows a picture drawn with words of its own name (a colour may name its SKU's
// colour), so that no goods shows the picture of another.
TEST(DemoPictures, EveryGoodsPictureShowsWhatItsNameSays)
{
    auto drawn = drawnGoodsWords();
    std::set<std::string> colours;
    for (const auto& [key, name] : DemoCatalogue::colours())
        colours.insert(name);
    size_t checked = 0;
    // Every goods the cart knows has a drawing of its own in the tables (none shows the store's picture of a goods
    // it does not know, which names no goods); a shelf's picture the tables do not draw is not checked here.
    auto check = [&](const std::string& name, const std::string& picture, bool isDrawn = false) {
        SCOPED_TRACE(name + " " + picture);
        auto words = drawn.find(pathOf(picture));
        if (words == drawn.end()) {
            EXPECT_FALSE(isDrawn) << "not drawn by the tables";
            return;
        }
        ++checked;
        std::stringstream split(words->second);
        for (std::string word; split >> word;)
            EXPECT_TRUE(name.find(word) != std::string::npos || colours.contains(word)) << word;
    };
    for (const auto& goods : DemoCatalogue::cartGoods())
        check(goods.value("skuName", ""), DemoCatalogue::pictureOf(goods), true);
    for (const auto& goods : DemoCatalogue::shelfGoods())
        check(DemoJson::string(goods.entry, goods.isRecommended ? "pn" : "goodsName"),
            DemoJson::string(goods.entry, goods.isRecommended ? "iurl" : "productImgURL"));
    EXPECT_GT(checked, 150u);
}

TEST(DemoPictures, EachShelfGoodsHasAPictureOfItsOwn)
{
    std::map<std::string, std::string> ownerOfPicture;
    std::set<std::string> checked;
    for (const auto& goods : DemoCatalogue::shelfGoods()) {
        auto name = DemoJson::string(goods.entry, goods.isRecommended ? "pn" : "goodsName");
        SCOPED_TRACE(name);
        auto picture = pictureOf(goods);
        ASSERT_FALSE(picture.empty());
        if (checked.insert(picture).second) {
            EXPECT_GT(coloursOf(picture), 8u) << picture;
        }
        // The recommendation service's products share a picture by their kind, as they share their name.
        if (goods.isRecommended || goods.isChannel)
            continue;
        auto [owner, isNew] = ownerOfPicture.emplace(picture, name);
        EXPECT_TRUE(isNew) << picture << " is also the picture of " << owner->second;
    }
}

// A shop's goods tile lays its price on a strip over the picture's lowest fifth (18 points of 90): the picture draws
// nothing there but its shading, whose rows are each of one colour, so the strip hides none of its words.
TEST(DemoPictures, AShopsGoodsPicturesLeaveTheirLowestFifthToThePriceStrip)
{
    std::set<std::string> checked;
    for (const auto& shop : DemoCatalogue::shops()) {
        for (const auto* goods : DemoCatalogue::shopGoods(shop.id)) {
            auto picture = pictureOf(*goods);
            if (!checked.insert(picture).second)
                continue;
            SCOPED_TRACE(picture);
            auto image = UIImage::imageWithContentsOfFile(DemoStore::optionsFromSettings().dataFolder + picture);
            auto pixels = image ? image->decodedPixels() : nullptr;
            ASSERT_TRUE(pixels && !pixels->isEmpty());
            int inked = 0;
            for (int y = pixels->height() * 4 / 5; y < pixels->height(); ++y) {
                auto first = pixels->pixel(0, y);
                for (int x = 1; x < pixels->width(); ++x) {
                    auto pixel = pixels->pixel(x, y);
                    inked += pixel.red != first.red || pixel.green != first.green || pixel.blue != first.blue;
                }
            }
            EXPECT_EQ(inked, 0);
        }
    }
    EXPECT_FALSE(checked.empty());
}

TEST(DemoPictures, CaptchasAreDrawnCharactersNotACheckerboard)
{
    for (auto* path : { "/mobile/pictures/captcha.png", "/mobile/pictures/account/checkCode.png",
             "/mobile/pictures/topup-code.png" }) {
        SCOPED_TRACE(path);
        EXPECT_GT(coloursOf(path), 16u);
    }
}

class DemoPicturesShopTest : public DemoShopMemberFixture {
protected:
    // The picture the goods page shows of the SKU of the goods the cart knows by it.
    std::string goodsPagePicture(const std::string& skuID)
    {
        const auto* goods = DemoCatalogue::cartGoodsOfSku(skuID);
        if (!goods)
            return "no goods of SKU " + skuID;
        auto page
            = call("/product/newProductShow.jsp", { { "goodsNo", goods->value("goodsNo", "") }, { "skuID", skuID } });
        for (const auto& sku : page.value(Json::json_pointer("/data/skuList"), Json::array()))
            if (sku.value("skuID", "") == skuID)
                return sku.value(Json::json_pointer("/goodsImgUrlList/0"), "");
        return "no goods page of SKU " + skuID;
    }

    // Each goods line anywhere in the replies, by its SKU, with the picture it shows.
    static std::vector<std::pair<std::string, std::string>> picturedLines(const Json& replies)
    {
        std::vector<std::pair<std::string, std::string>> lines;
        std::function<void(const Json&)> walk = [&](const Json& node) {
            if (node.is_object()) {
                std::string skuID;
                for (const char* key : { "skuID", "skuid", "skuId" })
                    if (skuID.empty() && node.contains(key) && node[key].is_string())
                        skuID = node[key].get<std::string>();
                for (const char* key : { "skuThumbImgUrl", "imageurl", "imgUrl" })
                    if (!skuID.empty() && node.contains(key) && node[key].is_string())
                        lines.emplace_back(skuID, node[key].get<std::string>());
            }
            if (node.is_structured())
                for (const auto& child : node)
                    walk(child);
        };
        walk(replies);
        return lines;
    }
};

// Whichever page shows a goods (the cart with its accessories and exchange goods, the fill orders, the delivery, the
// overseas and presale checkouts, the orders, the after-sales, a goods introduction and a bundle), it shows the
// picture that goods' own goods page shows.
TEST_F(DemoPicturesShopTest, EveryPageShowsAGoodsWithItsGoodsPagesPicture)
{
    session = call("/test/login.jsp", { { "loginName", "tulo_demo" } }).value("session", "");
    ASSERT_FALSE(session.empty());
    // The delivery screen's overseas groups show pictures alone: each is one of the order's single goods.
    auto overseasDelivery = [&](const Json& info) {
        Json lines = Json::array();
        for (const auto& group : info.value("shopCartDeliverInfoList", Json::array()))
            for (const auto& goods : group.value("shopGoodsList", Json::array()))
                lines.push_back({ { "skuID", "3000001" }, { "skuThumbImgUrl", goods.value("skuThumbImgUrl", "") } });
        return lines;
    };
    auto introduction = [&](const char* goodsNo, const char* skuID) {
        auto page = call("/product/productSummaryInfo.jsp", { { "goodsNo", goodsNo } }).value("goodsDesc", "");
        auto start = page.find("<img src=\"");
        auto address = start == std::string::npos ? std::string()
                                                  : page.substr(start + 10, page.find('"', start + 10) - start - 10);
        return Json { { "skuID", skuID }, { "imgUrl", address } };
    };
    struct Row {
        const char* name;
        std::function<Json()> replies;
        std::vector<std::string> skus; // The SKUs the page must show, among any others it shows.
    };
    const Row rows[] = {
        { "the cart, its accessory and its exchange goods", [&] { return call("/order/cart/cartQueryV2.jsp"); },
            { "1000001", "1000002", "1000003", "1000004", "2000001", "3000001", "1000012", "9100001", "9100002",
                "9100003" } },
        { "the fill order and its delivery",
            [&] {
                call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } });
                return Json::array({ call("/order/checkoutV2/mobileCheckoutDetailV2.jsp"),
                    call("/order/checkout/orderShippingInfo.jsp"), call("/order/checkout/shopCartQuery.jsp") });
            },
            { "1000001", "1000002" } },
        { "the single fill order",
            [&] {
                call("/order/cart/cartSingleAdd.jsp",
                    { { "businessType", "2" }, { "skuID", "1000002" }, { "buyCount", 1 } });
                return call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", "2" } });
            },
            { "1000002" } },
        { "the overseas fill order and its delivery",
            [&] {
                call("/order/cart/cartQueryV2.jsp");
                call("/haiwaigou/cart/overseasAuthorize.jsp");
                call("/haiwaigou/checkout/moveToCheckout.jsp", { { "businessType", "7" } });
                auto info = call("/order/checkout/orderShippingInfo.jsp", { { "businessType", "7" } });
                auto fill = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", "7" } });
                // Its goods list names of each line only attributes its name gives (a stage of the milk powder
                // other than its name's would contradict it).
                for (const auto& line : fill.value("shopGoodsList", Json::array()))
                    for (const auto& attribute : line.value("attributes", Json::array()))
                        EXPECT_NE(line.value("skuName", "").find(attribute.value("value", "")), std::string::npos)
                            << attribute.dump();
                return Json::array({ fill, overseasDelivery(info) });
            },
            { "3000001" } },
        { "the presale checkout",
            [&] {
                return call("/presell/cart/presellPurchase.jsp",
                    { { "buyCount", "1" }, { "goodsNo", "P1006" }, { "orderModifying", "N" },
                        { "preSellPromoItem", "PS2026" }, { "skuID", "1006001" } });
            },
            { "1006001" } },
        { "the order list and the first order's detail",
            [&] {
                auto list = call("/profile/order/newUserOrderListView.jsp",
                    { { "orderStatus", 1 }, { "pageSize", 100 }, { "currentPage", 1 } });
                auto first = list.value(Json::json_pointer("/orderlist/0/orderId"), Json(""));
                return Json::array({ list, call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", first } }) });
            },
            { "1000001" } },
        { "the after-sales orders",
            [&] {
                return call("/profile/return/newReturnApplyRecords.jsp", { { "pageSize", 50 } });
            },
            {} },
        { "a goods introduction", [&] { return introduction("A1000001", "1000001"); }, { "1000001" } },
        { "the television's bundle",
            [&] {
                return call("/product/newInventoryInquiry.jsp",
                    { { "goodsList", Json::array({ { { "goodsNo", "P1011" }, { "skuID", "1011001" } } }) } });
            },
            { "9200001", "9200002", "9200003" } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto lines = picturedLines(row.replies());
        EXPECT_FALSE(lines.empty());
        std::set<std::string> shown;
        for (const auto& [skuID, picture] : lines) {
            // A service of a line (its warranty) has no goods page: it shows the warranty's own picture.
            if (!DemoCatalogue::cartGoodsOfSku(skuID)) {
                EXPECT_EQ(picture, DemoCatalogue::warrantyPicture()) << skuID;
                continue;
            }
            shown.insert(skuID);
            EXPECT_EQ(picture, goodsPagePicture(skuID)) << skuID;
        }
        for (const auto& skuID : row.skus)
            EXPECT_TRUE(shown.contains(skuID)) << skuID;
    }
}

// A run before the cart's goods had pictures of their own kept the store's picture of an unknown goods in the lines
// it recorded: after a restart those lines show the goods' own.
TEST_F(DemoPicturesShopTest, AnEarlierRunsLinesShowTheGoodsOwnPictureAfterARestart)
{
    session = call("/test/login.jsp", { { "loginName", "tulo_demo" } }).value("session", "");
    ASSERT_FALSE(session.empty());
    auto firstLine = [&] {
        auto list = call("/profile/order/newUserOrderListView.jsp",
            { { "orderStatus", 1 }, { "pageSize", 100 }, { "currentPage", 1 } });
        return list.value(Json::json_pointer("/orderlist/0/orderProducts/0"), Json::object());
    };
    auto skuID = firstLine().value("skuid", "");
    ASSERT_FALSE(skuID.empty());
    store->changeState([&](DemoState& state) {
        state.section("orderlist")["tulo_demo"][0]["orderProducts"][0]["imageurl"]
            = DemoCatalogue::pictureOf(Json::object());
    });
    restartFromEarlierRun();
    session = call("/test/login.jsp", { { "loginName", "tulo_demo" } }).value("session", "");
    EXPECT_EQ(firstLine().value("imageurl", ""), goodsPagePicture(skuID));
}

}

// The brand sales, each brand's sale in a channel and the category tab's brands each show a drawn picture of their own,
// never one goods picture for all of them.
TEST_F(DemoPicturesShopTest, EverySaleAndBrandShowsAPictureOfItsOwn)
{
    std::vector<std::string> pictures;
    for (int page : { 1, 2 }) {
        auto sales = call("/activities/activitiesList.jsp", { { "currentPage", page } });
        for (const auto& sale : sales.value("activityList", Json::array()))
            pictures.push_back(sale.value("activityImgUrl", ""));
    }
    auto brandSales = call("/promotion/videdoz/vipBrand.jsp", { { "currentPage", "1" }, { "keyword", "shouji" } });
    for (const auto& sale : brandSales.value("activityList", Json::array()))
        pictures.push_back(sale.value("activityImgUrl", ""));
    auto catalogue = call("/product/printCatalog.jsp", { { "catalogID", "c100" } });
    size_t brandTiles = 0;
    for (const auto& section :
        catalogue.value(Json::json_pointer("/firstLevelCategories/0/secondLevelCategories"), Json::array()))
        if (section.value("goodsTypeName", "") == "推荐品牌")
            for (const auto& tile : section.value("goodsTypeList", Json::array())) {
                pictures.push_back(tile.value("goodsTypeImgUrl", ""));
                ++brandTiles;
            }
    EXPECT_GE(brandTiles, 2u);
    ASSERT_GE(pictures.size(), 20u);
    EXPECT_EQ(std::set<std::string>(pictures.begin(), pictures.end()).size(), pictures.size());
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture);
        EXPECT_GT(coloursOf(pathOf(picture)), 2u);
    }
}
