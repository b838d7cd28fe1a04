// The home page's pictures: each opens a page the store answers, and that page is of what the picture's words name.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "tests/demo/DemoShopFixture.h"

#include "platform/net/HTTPTransferEngine.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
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
