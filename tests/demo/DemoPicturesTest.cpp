// The demo store's pictures: each shelf goods names a picture of its own in the data folder, every picture the
// shelves name is a drawing rather than a block of one colour, a goods' picture shows what its name says, and the
// captchas are more than two colours.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"

#include "platform/ui/Bitmap.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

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
    auto tables
        = std::filesystem::path(DemoStore::optionsFromSettings().dataFolder) / ".." / ".." / "scripts" / "artwork";
    auto read = [&](const char* file, auto&& take) {
        std::ifstream table(tables / file);
        EXPECT_TRUE(table.good()) << (tables / file);
        for (std::string line; std::getline(table, line);) {
            if (line.empty() || line[0] == '#')
                continue;
            std::vector<std::string> fields;
            std::stringstream row(line);
            for (std::string field; std::getline(row, field, '\t');)
                fields.push_back(field);
            take(fields);
        }
    };
    read("demo-pictures.tsv", [&](const std::vector<std::string>& fields) {
        if (fields.size() >= 5 && fields[1] == "goods")
            words["/" + fields[0]] = fields[4];
    });
    read("demo-goods.tsv", [&](const std::vector<std::string>& fields) {
        if (fields.size() >= 4)
            words["/pictures/goods/" + fields[0] + ".png"] = fields[3];
    });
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
    auto check = [&](const std::string& name, const std::string& picture) {
        auto words = drawn.find(pathOf(picture));
        // The store's picture of a goods without one of its own names no goods.
        if (words == drawn.end() || words->first == "/pictures/cart/goods.png")
            return;
        SCOPED_TRACE(name + " " + picture);
        ++checked;
        std::stringstream split(words->second);
        for (std::string word; split >> word;)
            EXPECT_TRUE(name.find(word) != std::string::npos || colours.contains(word)) << word;
    };
    for (const auto& goods : DemoCatalogue::cartGoods())
        check(goods.value("skuName", ""), DemoCatalogue::pictureOf(goods));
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
        if (checked.insert(picture).second)
            EXPECT_GT(coloursOf(picture), 8u) << picture;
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

}
