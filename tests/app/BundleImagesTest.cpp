#include "platform/core/NSBundle.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/UIImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path sourceRoot() { return fs::path(NSBundle::mainBundle()->resourcePath()).parent_path(); }

bool isNameCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '@' || c == '.';
}

std::string trimmedEnd(const std::string& text, size_t end)
{
    while (end > 0 && text[end - 1] == ' ')
        --end;
    return text.substr(0, end);
}

bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The functions and lambdas of a file that hand their first text parameter to `imageNamed` (a screen's own
// `picture("name", frame)`), so that a name asked through one is checked as one asked straight.
std::set<std::string> pictureHelpersOf(const std::vector<std::string>& lines)
{
    static const std::regex signature(R"re(\b(\w+)\s*(?:=\s*\[[^\]]*\])?\((?:const )?std::string\s*&?\s*(\w+)\b)re");
    // Lines after a signature in which its body asks for the picture.
    constexpr size_t bodyLines = 15;
    struct Signature {
        size_t line;
        std::string name;
        std::string parameter;
    };
    std::vector<Signature> signatures;
    for (size_t index = 0; index < lines.size(); ++index) {
        std::smatch match;
        if (lines[index].find("std::string") != std::string::npos && std::regex_search(lines[index], match, signature))
            signatures.push_back({ index, match[1].str() + "(", match[2].str() });
    }
    // A helper may hand the name on to another (a row's lambda to the screen's picture function).
    std::set<std::string> helpers { "imageNamed(" };
    for (size_t found = 0; found != helpers.size();) {
        found = helpers.size();
        for (auto& candidate : signatures) {
            for (size_t body = candidate.line; body < std::min(lines.size(), candidate.line + bodyLines); ++body) {
                bool asks = std::any_of(helpers.begin(), helpers.end(), [&](const std::string& helper) {
                    // The parameter whole, not a stem joined to more (`imageNamed(stem + "_" + frame)`).
                    auto call = lines[body].find(helper + candidate.parameter);
                    auto end = call == std::string::npos
                        ? call
                        : lines[body].find_first_not_of(' ', call + helper.size() + candidate.parameter.size());
                    return end != std::string::npos && (lines[body][end] == ')' || lines[body][end] == ',');
                });
                if (asks) {
                    helpers.insert(candidate.name);
                    break;
                }
            }
        }
    }
    helpers.erase("imageNamed(");
    return helpers;
}

// The names of bundle pictures a line of code asks for: a text straight after `imageNamed(` or after a call of one of
// the file's picture helpers, either branch of a choice inside one, and any text that names a PNG file. Texts joined to
// others (`"stem" + number`) are stems, not names.
void addNamesOfLine(const std::string& line, std::set<std::string>& names, const std::set<std::string>& helpers = {})
{
    size_t position = 0;
    while ((position = line.find('"', position)) != std::string::npos) {
        size_t end = line.find('"', position + 1);
        if (end == std::string::npos)
            break;
        std::string text = line.substr(position + 1, end - position - 1);
        std::string before = trimmedEnd(line, position);
        size_t after = line.find_first_not_of(' ', end + 1);
        bool isJoined = endsWith(before, "+") || (after != std::string::npos && line[after] == '+');
        bool isName = !text.empty() && std::isalpha(static_cast<unsigned char>(text[0]))
            && std::all_of(text.begin(), text.end(), isNameCharacter);
        bool isAsked = endsWith(before, "imageNamed(")
            || std::any_of(helpers.begin(), helpers.end(),
                [&](const std::string& helper) {
                    return endsWith(before, helper)
                        && (before.size() == helper.size()
                            || !isNameCharacter(before[before.size() - helper.size() - 1]));
                })
            || ((endsWith(before, "?") || endsWith(before, ":")) && line.find("imageNamed(") != std::string::npos);
        if (isName && !isJoined && (isAsked || endsWith(text, ".png") || endsWith(text, "@2x")))
            names.insert(text);
        position = end + 1;
    }
}

// Every bundle picture the app's code and the demo store's replies name.
std::set<std::string> namedImages()
{
    std::set<std::string> names;
    for (const char* folder : { "src", "app" }) {
        for (auto& entry : fs::recursive_directory_iterator(sourceRoot() / folder)) {
            auto extension = entry.path().extension();
            if (extension != ".cpp" && extension != ".h")
                continue;
            std::ifstream file(entry.path());
            std::vector<std::string> lines;
            for (std::string line; std::getline(file, line);)
                lines.push_back(line);
            auto helpers = pictureHelpersOf(lines);
            for (auto& line : lines) {
                auto first = line.find_first_not_of(' ');
                if (first == std::string::npos || line.compare(first, 2, "//") == 0)
                    continue;
                addNamesOfLine(line, names, helpers);
            }
        }
    }
    // The demo store names the icons of the other orders' entries by bundle name.
    for (auto& entry : fs::recursive_directory_iterator(sourceRoot() / "demo")) {
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            for (const char* key : { "\"orderIcon\", \"", "\"orderIcon\": \"" }) {
                for (auto found = line.find(key); found != std::string::npos; found = line.find(key, found + 1)) {
                    auto start = found + std::string(key).size();
                    names.insert(line.substr(start, line.find('"', start) - start));
                }
            }
        }
    }
    // Names the code makes from a stem and a number or a state.
    // The chat's face buttons, one for each face of the face table ("ZXKFBQ_%03ld" from 1).
    {
        std::ifstream table(sourceRoot() / "resources" / "faceInfo_ch.plist");
        std::string text((std::istreambuf_iterator<char>(table)), std::istreambuf_iterator<char>());
        int faces = 0;
        for (auto found = text.find("<key>"); found != std::string::npos; found = text.find("<key>", found + 1))
            ++faces;
        EXPECT_GT(faces, 0) << "no face table";
        for (int face = 1; face <= faces; ++face) {
            char name[16];
            std::snprintf(name, sizeof name, "ZXKFBQ_%03d", face);
            names.insert(name);
        }
    }
    // The loading pictures' stand-ins, chosen by the picture's height.
    for (auto* name : { "default_50", "default_66", "default_100", "default_160" })
        names.insert(name);
    for (int tab = 1; tab <= 5; ++tab) {
        names.insert("tabr_0" + std::to_string(tab) + "_up");
        names.insert("tabr_0" + std::to_string(tab) + "_down");
    }
    for (int tab = 0; tab < 3; ++tab) {
        names.insert("movie_0" + std::to_string(tab) + "_up");
        names.insert("movie_0" + std::to_string(tab) + "_down.png");
    }
    for (auto* name : { "btn_10_normal", "btn_10_highlighted", "btn_20_normal", "btn_20_disable", "btn_22_normal",
             "btn_23_normal", "btn_30_normal", "btn_30_select", "btn_30_disable", "btn_40_normal", "btn_40_select",
             "btn_40_highlighted", "btn_40_selected", "btn_50_normal", "btn_52_select", "btn_60_selected",
             "btn_hongzhijiao_up", "btn_hongzhijiao_down", "btn_hongzhijiao_disable", "btn_left_white_150_30",
             "btn_left_gray_150_30", "btn_right_white_150_30", "btn_right_gray_150_30" })
        names.insert(name);
    for (int page = 1; page <= 4; ++page)
        names.insert("guide" + std::to_string(page));
    for (int frame = 1; frame <= 6; ++frame)
        names.insert("yyx_caideng" + std::to_string(frame));
    for (int frame = 1; frame <= 7; ++frame)
        names.insert("shopingCircle_meteorite" + std::to_string(frame));
    for (int page = 1; page <= 4; ++page)
        names.insert("liwu_yindao" + std::to_string(page) + "@2x");
    for (int type = 1; type <= 6; ++type)
        names.insert("goodListPromoType_" + std::to_string(type) + ".png");
    return names;
}

// Names the bundle leaves without a picture on purpose: the QianHe rules row is laid out, and tested, as the line
// and the button alone.
const std::set<std::string>& deliberatelyAbsent()
{
    static const std::set<std::string> names { "JR_QHRule",
        // Files the app writes or hands on, not bundle pictures.
        "Photo.png", "image.png", "public.png" };
    return names;
}

bool isOneColour(const Bitmap& pixels)
{
    auto first = pixels.pixel(0, 0);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (!(pixels.pixel(x, y) == first))
                return false;
        }
    }
    return true;
}

TEST(BundleImages, EveryNamedImageExistsAndIsNoFlatColour)
{
    auto names = namedImages();
    ASSERT_GT(names.size(), 400u) << "the code's image names were not found under " << sourceRoot();
    std::vector<std::string> missing;
    std::vector<std::string> flat;
    for (const auto& name : names) {
        if (deliberatelyAbsent().contains(name))
            continue;
        auto image = UIImage::imageNamed(name);
        auto pixels = image ? image->decodedPixels() : nullptr;
        if (!pixels || pixels->isEmpty())
            missing.push_back(name);
        else if (isOneColour(*pixels))
            flat.push_back(name);
    }
    EXPECT_EQ(missing, std::vector<std::string>());
    EXPECT_EQ(flat, std::vector<std::string>());
}

// The pictures the code asks the bundle for by path: `pathForResource("NAME", "png")` and its choices.
std::set<std::string> picturesAskedByPath()
{
    std::set<std::string> names;
    for (const char* folder : { "src", "app" }) {
        for (auto& entry : fs::recursive_directory_iterator(sourceRoot() / folder)) {
            if (entry.path().extension() != ".cpp")
                continue;
            std::ifstream file(entry.path());
            for (std::string line; std::getline(file, line);) {
                auto call = line.find("pathForResource(");
                if (call == std::string::npos || line.find("\"png\")", call) == std::string::npos)
                    continue;
                auto end = line.find("\"png\")", call);
                for (auto quote = line.find('"', call); quote != std::string::npos && quote < end;) {
                    auto close = line.find('"', quote + 1);
                    auto text = line.substr(quote + 1, close - quote - 1);
                    auto after = line.find_first_not_of(' ', close + 1);
                    if (!text.empty() && std::all_of(text.begin(), text.end(), isNameCharacter)
                        && !(after != std::string::npos && line[after] == '+'))
                        names.insert(text);
                    quote = line.find('"', close + 1);
                }
            }
        }
    }
    return names;
}

TEST(BundleImages, PicturesAskedByPathAreFound)
{
    auto names = picturesAskedByPath();
    ASSERT_GT(names.size(), 10u);
    std::vector<std::string> missing;
    for (const auto& name : names) {
        auto path = NSBundle::mainBundle()->pathForResource(name, "png");
        auto image = path.empty() ? nullptr : UIImage::imageWithContentsOfFile(path);
        if (!image || !image->decodedPixels())
            missing.push_back(name);
    }
    EXPECT_EQ(missing, std::vector<std::string>());
}

TEST(BundleImages, PicturesReadByFileNameExist)
{
    // Read by their file names rather than through imageNamed.
    for (auto* state : { "03", "06", "07", "08", "09" })
        EXPECT_FALSE(NSBundle::mainBundle()->pathForResource(std::string("P2P_State") + state, "png").empty()) << state;
    EXPECT_FALSE(NSBundle::mainBundle()->pathForResource("WQD_NoCard", "jpg").empty());
    EXPECT_FALSE(NSBundle::mainBundle()->pathForResource("btn_UpToTop", "png").empty());
}

TEST(BundleImages, EveryBundlePictureCarriesMoreThanOneColour)
{
    std::vector<std::string> flat;
    for (auto& entry : fs::directory_iterator(fs::path(NSBundle::mainBundle()->resourcePath()) / "images")) {
        auto image = UIImage::imageWithContentsOfFile(entry.path().string());
        auto pixels = image ? image->decodedPixels() : nullptr;
        if (!pixels || pixels->isEmpty() || isOneColour(*pixels))
            flat.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(flat, std::vector<std::string>());
}

TEST(BundleImages, TabIconsDifferBetweenNormalAndSelected)
{
    for (int tab = 1; tab <= 5; ++tab) {
        SCOPED_TRACE(tab);
        auto normal = UIImage::imageNamed("tabr_0" + std::to_string(tab) + "_up");
        auto selected = UIImage::imageNamed("tabr_0" + std::to_string(tab) + "_down");
        ASSERT_TRUE(normal && selected);
        auto normalPixels = normal->decodedPixels();
        auto selectedPixels = selected->decodedPixels();
        ASSERT_TRUE(normalPixels && selectedPixels);
        ASSERT_EQ(normalPixels->width(), selectedPixels->width());
        ASSERT_EQ(normalPixels->height(), selectedPixels->height());
        int differing = 0;
        for (int y = 0; y < normalPixels->height(); ++y) {
            for (int x = 0; x < normalPixels->width(); ++x)
                differing += normalPixels->pixel(x, y) == selectedPixels->pixel(x, y) ? 0 : 1;
        }
        // The glyph changes colour: a good part of the picture, not a stray pixel.
        EXPECT_GT(differing, normalPixels->width() * normalPixels->height() / 20);
    }
}

}

// A segmented title's end is stretched across its button from a left cap of 6 and a top cap of 10 points: the column
// and the row it repeats must be the button's own fill inside its border, or they are drawn as lines through the
// title (a chevron once stood there). The selected end differs from the other where the title sits.
TEST(BundleImages, SegmentEndsStretchIntoAPlainFillUnderTheirTitles)
{
    constexpr int scale = 2;
    constexpr int border = 2;
    for (auto* end : { "movie_LeftBtn", "movie_RightBtn" }) {
        auto selected = UIImage::imageNamed(std::string(end) + "1");
        auto normal = UIImage::imageNamed(std::string(end) + "2");
        ASSERT_TRUE(selected && normal) << end;
        auto selectedPixels = selected->decodedPixels();
        auto normalPixels = normal->decodedPixels();
        ASSERT_TRUE(selectedPixels && normalPixels) << end;
        int capX = 6 * scale;
        int capY = 10 * scale;
        for (const auto* pixels : { selectedPixels.get(), normalPixels.get() }) {
            SCOPED_TRACE(std::string(end) + (pixels == selectedPixels.get() ? "1" : "2"));
            ASSERT_GT(pixels->width(), capX + border);
            ASSERT_GT(pixels->height(), capY + border);
            std::vector<int> clearColumn;
            for (int y = border; y < pixels->height() - border; ++y) {
                if (pixels->pixel(capX, y).alpha != 255)
                    clearColumn.push_back(y);
            }
            std::vector<int> clearRow;
            for (int x = border; x < pixels->width() - border; ++x) {
                if (pixels->pixel(x, capY).alpha != 255)
                    clearRow.push_back(x);
            }
            EXPECT_EQ(clearColumn, std::vector<int>());
            EXPECT_EQ(clearRow, std::vector<int>());
        }
        EXPECT_FALSE(selectedPixels->pixel(capX, capY) == normalPixels->pixel(capX, capY)) << end;
    }
}

namespace {

// The name a picture's file stands for: its stem without the scale.
std::string pictureNameOf(const fs::path& file)
{
    auto stem = file.stem().string();
    if (stem.size() > 3 && stem[stem.size() - 3] == '@' && stem.back() == 'x')
        stem.resize(stem.size() - 3);
    return stem;
}

// The rows of names kept drawn alike, each a set.
std::vector<std::set<std::string>> namesDrawnAlikeOnPurpose()
{
    std::vector<std::set<std::string>> rows;
    std::ifstream table(sourceRoot() / "scripts" / "artwork" / "same-pictures.tsv");
    for (std::string line; std::getline(table, line);) {
        auto tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos)
            continue;
        std::set<std::string> names;
        std::istringstream words(line.substr(tab + 1));
        for (std::string name; words >> name;)
            names.insert(name);
        rows.push_back(std::move(names));
    }
    return rows;
}

}

// A card the code scales to its frame along a side it gives no caps (or no caps at all) must be drawn at that side's
// size: a small frame scaled up smears its border and corners across the card.
TEST(BundleImages, CardsScaledAlongASideWithoutCapsAreDrawnAtThatSidesSize)
{
    struct Card {
        const char* name;
        double width; // 0 where the code stretches the width with caps.
        double height;
    } cards[] = {
        { "mytulo_coupon_youhuiquanbg", 0, 124 },
        { "mytulo_coupon_youhuiquanbg2", 0, 124 },
        { "mytulo_coupon_youhuiquanbg3", 0, 124 },
        { "mytulo_coupon_youhuiquanbg4", 0, 124 },
        { "mytulo_coupon_youhuiquanbg_black", 0, 124 },
        { "bj_qianggou_xiao", 302, 136 },
        { "bj_qianggou_da", 300, 326 },
        // Buttons and a link arrow drawn whole at the frames their screens give them.
        { "myTulo_yuYue_normal_btn", 80, 34 },
        { "chakanwodeduihuan", 88, 27 },
        { "shouye_icon_jiantou", 5, 9 },
        // Pictures drawn in the shape of the frames their screens scale them to, and at least half their size in
        // points, so that neither a shape drawn out nor a picture blown up past twice its pixels smears them.
        { "buttonsBg", 10, 60 },
        { "xq_ic_daishouhuo", 60, 45 },
        { "movie_mohu", 160, 105 },
        { "yyx_caideng1", 160, 125 },
        { "btn_red_95_32", 95, 33 },
        { "MC_game_ad", 160, 57 },
    };
    for (auto& card : cards) {
        SCOPED_TRACE(card.name);
        auto image = UIImage::imageNamed(card.name);
        ASSERT_TRUE(image);
        if (card.width > 0) {
            EXPECT_EQ(image->size().width, card.width);
        }
        EXPECT_EQ(image->size().height, card.height);
    }
}

TEST(BundleImages, DistinctNamesAreDrawnAlikeOnlyWhereTheTableKeepsThem)
{
    std::map<std::string, std::set<std::string>> namesByBytes;
    for (auto& entry : fs::directory_iterator(fs::path(NSBundle::mainBundle()->resourcePath()) / "images")) {
        std::ifstream file(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        namesByBytes[bytes].insert(pictureNameOf(entry.path()));
    }
    auto kept = namesDrawnAlikeOnPurpose();
    ASSERT_FALSE(kept.empty());
    std::vector<std::string> unkept;
    for (auto& entry : namesByBytes) {
        const auto& names = entry.second;
        if (names.size() < 2)
            continue;
        bool isKept = std::any_of(kept.begin(), kept.end(),
            [&](const auto& row) { return std::includes(row.begin(), row.end(), names.begin(), names.end()); });
        if (!isKept) {
            std::string group;
            for (auto& name : names)
                group += (group.empty() ? "" : " ") + name;
            unkept.push_back(group);
        }
    }
    EXPECT_EQ(unkept, std::vector<std::string>());
}

// Pictures that say opposite or distinct things never share a picture, whatever the table of kept groups holds.
TEST(BundleImages, OppositeMeaningsHaveDistinctPictures)
{
    auto bytesOf = [](const std::string& name) {
        auto path = NSBundle::mainBundle()->pathForResource(name, "png");
        std::ifstream file(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    };
    std::pair<const char*, const char*> pairs[] = {
        { "Details_Tag_Service_7day", "Details_Tag_Service_no7day" },
        { "icon_fuwu_7huanhuo", "icon_fuwu_not7huanhuo" },
        { "mobile_coupon_LJLQ_state", "mobile_coupon_WFLQ_LGuo_state" },
        { "mobile_coupon_WFLQ_LGua_state", "mobile_coupon_WFLQ_LGuo_state" },
        { "icon_jiaobiao1", "icon_jiaobiao2" },
        { "ZXKFBQ_001", "ZXKFBQ_005" },
        { "ZXKFBQ_002", "ZXKFBQ_003" },
        { "search_list_addcart_icon", "search_history" },
        { "icon_dingdan_film", "icon_dingdan_fly" },
        { "share_weibo", "share_sina" },
        { "share_kjian", "share_qq" },
        { "cuxiao1", "cuxiao21" },
        { "P2P_State03", "P2P_State08" },
        { "icon_yinzhang01_guoqi", "icon_yinzhang02_shiyong" },
        { "Voice_Circle01", "Voice_Circle02" },
    };
    for (auto [one, other] : pairs) {
        SCOPED_TRACE(std::string(one) + " / " + other);
        auto oneBytes = bytesOf(one);
        ASSERT_FALSE(oneBytes.empty());
        EXPECT_NE(oneBytes, bytesOf(other));
    }
}
