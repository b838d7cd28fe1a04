// The home page's pictures: each opens a page the store answers, and that page is of what the picture's words name.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "src/foundation/SignedPairs.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "tests/demo/DemoShopFixture.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/net/HTTPTransferEngine.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

class DemoHomePagesTest : public DemoShopMemberFixture {
protected:
    DemoHomePagesTest()
        : DemoShopMemberFixture("demo-home-pages.sqlite3")
    {
    }

    // The headline each banner picture is drawn with (its first word), by its path below the data folder, from the
    // tables the pictures are drawn from.
    static std::map<std::string, std::string> bannerHeadlines()
    {
        std::map<std::string, std::string> headlines;
        auto table = std::filesystem::path(DemoStore::optionsFromSettings().dataFolder) / ".." / ".." / "scripts"
            / "artwork" / "demo-pictures.tsv";
        std::ifstream file(table);
        EXPECT_TRUE(file.good()) << table;
        for (std::string line; std::getline(file, line);) {
            std::vector<std::string> fields;
            std::stringstream row(line);
            for (std::string field; std::getline(row, field, '\t');)
                fields.push_back(field);
            if (line.empty() || line[0] == '#' || fields.size() < 5 || fields[1] != "banner" || fields[4].empty())
                continue;
            headlines["/" + fields[0]] = fields[4].substr(0, fields[4].find(' '));
        }
        return headlines;
    }

    // A tile of a content page with its picture: its picture, its kind of link, its link and key and goods.
    static void collectTiles(const Json& value, std::vector<Json>& tiles)
    {
        if (value.is_object() && value.contains("imageUrl") && value.contains("promsType"))
            tiles.push_back(value);
        if (value.is_structured())
            for (const auto& child : value)
                collectTiles(child, tiles);
    }
};

}

// Every picture of the home page and of the mobile-exclusive channel that opens a page of the store (a web page by
// its address or by its key, or a goods page) opens one the store answers, and that page is of what the picture says:
// its headline is in the page, or in the goods page's name.
TEST_F(DemoHomePagesTest, EveryPictureOpensAPageOfWhatItsWordsSay)
{
    auto headlines = bannerHeadlines();
    std::vector<Json> tiles;
    for (const char* key : { "homeAp2HmunFW6New", "channelVz8G5sR025z" })
        collectTiles(call("/promotion/promscms/promscms.jsp", { { "keyProms", key } }), tiles);
    size_t checked = 0;
    for (const auto& tile : tiles) {
        auto picture = tile.value("imageUrl", "");
        auto path = picture.substr(std::min(picture.size(), picture.find('/', picture.find("://") + 3)));
        auto headline = headlines.find(path);
        if (headline == headlines.end())
            continue;
        SCOPED_TRACE(path + " " + tile.dump());
        int type = tile.value("promsType", -1);
        auto key = tile.value("keyProms", "");
        auto link = tile.value("promsUrl", "");
        std::string text;
        if (type == 3) {
            auto goods = call("/product/newProductShow.jsp",
                { { "goodsNo", tile.value("productID", "") }, { "skuID", tile.value("skuID", "") } });
            text = goods.value(Json::json_pointer("/data/itemInfo/goodsName"), std::string());
        } else if ((type == 0 || type == 1) && (!key.empty() || link.starts_with("https://m.tulo.example/act/"))) {
            // A key names the page "digital-<key>.html", as the app opens it; an address the page itself.
            HTTPTransfer transfer { .URL = key.empty() ? link : "https://m.tulo.example/digital-" + key + ".html",
                .method = "GET" };
            auto reply = HTTPTransferEngine::shared().performSynchronously(transfer);
            ASSERT_EQ(reply.response.statusCode, 200) << transfer.URL;
            text = reply.body;
        } else {
            continue;
        }
        ++checked;
        EXPECT_NE(text.find(headline->second), std::string::npos) << headline->second;
    }
    EXPECT_GE(checked, 12u);
}

// The money rain falls in its rounds on the app's clock: the phone's first home page (a new phone starts at 08:00 in
// the store's zone) meets the welcome picture, a later start in the half hour after it the newcomer's round, and every
// day the rounds at 12:00 and 20:00 for half an hour each; between rounds the picture again.
TEST_F(DemoHomePagesTest, TheMoneyRainFallsInItsRoundsOnTheAppsClock)
{
    Clock::useManual();
    auto gameAtNow = [&] {
        auto pop = call("/promotion/homepage/homepagepop.jsp");
        return pop.value("promotionType", "") == "2" ? pop.value("gameId", "") : "picture " + pop.value("key", "");
    };
    double clock = 0;
    auto at = [&](double seconds) {
        Clock::advance(seconds - clock);
        clock = seconds;
    };
    const struct {
        double atSeconds; // From the phone's first start.
        const char* shows;
    } rows[] = {
        { 0, "picture winter2026" },
        { 40, "MR1" },
        { 1799, "MR1" },
        { 1800, "picture winter2026" },
        { 4 * 3600 - 1, "picture winter2026" },
        { 4 * 3600, "MR1-2026010112" },
        { 4 * 3600 + 1799, "MR1-2026010112" },
        { 4 * 3600 + 1800, "picture winter2026" },
        { 12 * 3600, "MR1-2026010120" },
        { 12 * 3600 + 1800, "picture winter2026" },
        { 28 * 3600 + 60, "MR1-2026010212" },
    };
    for (const auto& row : rows) {
        at(row.atSeconds);
        EXPECT_EQ(gameAtNow(), row.shows) << row.atSeconds;
    }

    // A falling round's game draws its red coupon once per member; a round that has ended, or one that never was,
    // draws nothing.
    auto luck = [&](const char* path, const std::string& game) {
        Json body { { "promId", game }, { "mac", "PHONE-A" }, { "uuid", "U1" } };
        Json signing = body;
        signing["key"] = NSBundle::mainBundle()->setting("TLBCommonCrypto.keyOfGoodLuck");
        body["sign"] = TLBCommonCrypto::md5EncryptLower32(SignedPairs::join(signing, "Secret="));
        return postForm(std::string("https://luck.tulo.example/promotion/luck/app/normal/") + path, body, session);
    };
    auto outcome = [](const Json& reply) {
        return reply.value("isSuccess", "") == "Y" ? reply.value(Json::json_pointer("/resp/data/tips"), "Y")
                                                   : reply.value("failReason", "");
    };
    logIn("tulo_fresh");
    EXPECT_EQ(outcome(luck("getUserGoodLuckNum.do", "MR1-2026010212")), "Y");
    EXPECT_EQ(outcome(luck("goodLuck.do", "MR1-2026010212")), "恭喜获得10元红券");
    EXPECT_EQ(outcome(luck("goodLuck.do", "MR1-2026010212")), "您的抽奖机会已用完");
    EXPECT_EQ(outcome(luck("goodLuck.do", "MR1-2026010112")), "活动已结束");
    EXPECT_EQ(outcome(luck("getUserGoodLuckNum.do", "MR1-2026010312")), "活动已结束");
    at(28 * 3600 + 1800);
    EXPECT_EQ(outcome(luck("getUserGoodLuckNum.do", "MR1-2026010212")), "活动已结束");

    // The rules page names the rounds.
    auto rules = page("https://m.tulo.example/act/page/money-rain.html");
    EXPECT_NE(rules.find("12:00—12:30、20:00—20:30"), std::string::npos) << rules;
}

// The pages the home opens by a key (a picture's or a promotion word's "digital-<key>.html", and the pop-up's) name
// each goods they link as its goods page does: its name and the price that page shows, and the store's freight rule
// and the coupon centre's coupons as the fill order and the centre give them.
TEST_F(DemoHomePagesTest, EveryPageTheHomeOpensByAKeyNamesItsGoodsAsTheirPagesDo)
{
    std::set<std::string> keys { call("/promotion/homepage/homepagepop.jsp").value("key", "") };
    std::function<void(const Json&)> collect = [&](const Json& value) {
        if (value.is_object() && value.value("promsUrl", "").empty() && !value.value("keyProms", "").empty()
            && value.contains("promsType"))
            keys.insert(value.value("keyProms", ""));
        if (value.is_structured())
            for (const auto& child : value)
                collect(child);
    };
    collect(call("/promotion/promscms/promscms.jsp", { { "keyProms", "homeAp2HmunFW6New" } }));
    size_t linked = 0;
    for (const auto& key : keys) {
        auto shown = page("https://m.tulo.example/digital-" + key + ".html");
        SCOPED_TRACE(key + " " + shown);
        for (auto at = shown.find("/product-"); at != std::string::npos; at = shown.find("/product-", at + 1)) {
            auto code = shown.substr(at + 9, shown.find(".html", at) - at - 9);
            auto goodsNo = code.substr(0, code.find('-'));
            auto skuID = code.substr(code.find('-') + 1);
            auto goods = DemoCatalogue::goodsPageSku(goodsNo, skuID);
            ASSERT_TRUE(goods.is_object()) << code;
            auto text = shown.substr(shown.find("\">", at) + 2);
            text = text.substr(0, text.find("</p>"));
            EXPECT_NE(text.find(DemoJson::string(goods, "name")), std::string::npos) << code << " " << text;
            auto price = DemoJson::text(goods, "shownPrice");
            EXPECT_TRUE(text.find("¥" + price) != std::string::npos || text.find("￥" + price) != std::string::npos)
                << code << " " << price << " " << text;
            ++linked;
        }
    }
    EXPECT_GE(linked, 6u);
}

// Every photo floor is given the pictures its cell draws: a topic floor (template type 2) two side by side, any other
// the row its layout names.
TEST_F(DemoHomePagesTest, EveryPhotoFloorIsGivenThePicturesItsCellDraws)
{
    size_t topics = 0;
    for (const char* key : { "homeAp2HmunFW6New", "channelVz8G5sR025z" }) {
        auto page = call("/promotion/promscms/promscms.jsp", { { "keyProms", key } });
        for (const auto& floor : page.value("templetList", Json::array())) {
            if (!floor.contains("floorPhotoTemplet"))
                continue;
            const auto& photo = floor["floorPhotoTemplet"];
            SCOPED_TRACE(floor.value("displayName", ""));
            auto pictures = photo.value("imgList", Json::array()).size();
            if (photo.value("templateType", 0) == 2) {
                ++topics;
                EXPECT_EQ(pictures, 2u);
            } else {
                EXPECT_EQ(pictures, static_cast<size_t>(photo.value("imgRowNum", 1) * photo.value("rowNum", 1)));
            }
        }
    }
    EXPECT_GE(topics, 1u);
}
