/*
 * Checks the helper functions of the order detail: tracking dictionaries for pages and the
 * cashier, the measured size of a shortened text, and the patterns for mobile numbers. The
 * functions are static and the cases do not depend on one another.
 */
#include "src/orders/detail/TLFDDXQTool.h"

#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"

#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

TEST(TLFDDXQTool, PageDictionariesCarryThePageNameAndOnlyThePageStateKeys)
{
    auto page = TLFDDXQTool::DDXQPushMaiMa("订单详情");
    EXPECT_EQ(page, Json::parse(R"({"pageName": "我的途洛:订单查询:实物订单:订单详情", "channel": "我的途洛",
        "prop1": "我的途洛:订单查询", "prop2": "我的途洛:订单查询", "prop3": "我的途洛:订单查询:实物订单:订单详情",
        "prop4": "我的途洛:订单查询", "prop6": "我的途洛:订单查询"})"));

    // The page has seven keys. One is set to null and a foreign one is added; cleaning turns the
    // null into "", drops the foreign key and adds prop27, which makes eight.
    page["prop1"] = nullptr;
    page["extra"] = "dropped";
    auto cleaned = TLFDDXQTool::DDXQJBXXMaiMa(page);
    EXPECT_EQ(cleaned.size(), 8u);
    EXPECT_EQ(cleaned["prop1"], "");
    EXPECT_EQ(cleaned["prop27"], "") << "a missing previous page is empty";
    EXPECT_FALSE(cleaned.contains("extra"));
    EXPECT_EQ(cleaned["prop3"], "我的途洛:订单查询:实物订单:订单详情");
}

TEST(TLFDDXQTool, CashierProductsJoinOnePiecePerRow)
{
    // An empty array, an object and an empty model list all give no dictionary at all, rather than
    // one with an empty products text.
    EXPECT_EQ(TLFDDXQTool::DDXQShouYinTaiMaiMa(Json::array()), std::nullopt);
    EXPECT_EQ(TLFDDXQTool::DDXQShouYinTaiMaiMa(Json::object()), std::nullopt);
    EXPECT_EQ(TLFDDXQTool::DDXQShouYinTaiMaiMa(std::vector<Ref<TLDDXQ_JBXX_OD_ProductInfosModel>> {}), std::nullopt);

    // The quantity comes once as text and once as a number, and the second price is null. A piece
    // is ";id;quantity;price", so the missing price leaves its last semicolon with nothing behind
    // it.
    auto rows = Json::parse(R"([{"skuid": "K1", "quantity": "2", "price": "99.00"},
        {"skuid": "K2", "quantity": 1, "price": null}])");
    EXPECT_EQ(TLFDDXQTool::DDXQShouYinTaiMaiMa(rows), (Json { { "products", ";K1;2;99.00,;K2;1;" } }));

    auto first = std::make_shared<TLDDXQ_JBXX_OD_ProductInfosModel>();
    first->toSelf(rows[0]);
    auto second = std::make_shared<TLDDXQ_JBXX_OD_ProductInfosModel>();
    second->toSelf(rows[1]);
    // The typed models must give the same text as the raw rows they were filled from.
    EXPECT_EQ(TLFDDXQTool::DDXQShouYinTaiMaiMa(std::vector { first, second }),
        (Json { { "products", ";K1;2;99.00,;K2;1;" } }));
}

TEST(TLFDDXQTool, SizeOfATextCutToSomeCharacters)
{
    // 13-point text: full-width characters are 13 points, "." and "i" 3.25, one line 16 high.
    auto font = UIFont::systemFontOfSize(13);
    struct Case {
        std::string text;
        int wordNum;
        CGSize size;
    };
    // The limit for five characters is 5 × 13 plus 3 × 3.25 for the tail, so 74.75. Widths are
    // raised to whole points: "iii" measures 9.75 and gives 10, and the cut name gives 75. With
    // wordNum 0 the 3.25 stays as it is.
    for (auto& [text, wordNum, size] : std::vector<Case> {
             { "i", 0, { 3.25, 16 } }, // As measured, not raised.
             { "iii", 5, { 10, 16 } }, // Narrower than five placeholders and the tail: its own size, raised.
             { "张三", 5, { 26, 16 } },
             // 117 points against 74.75: 9 × 65 / 117 = 5 characters and "...".
             { "欧阳诸葛司马长名字", 5, { 75, 16 } },
             { "", 5, { 0, 0 } },
         }) {
        SCOPED_TRACE(text);
        auto measured = TLFDDXQTool::getSize(text, font, wordNum, "...");
        EXPECT_DOUBLE_EQ(measured.width, size.width);
        EXPECT_DOUBLE_EQ(measured.height, size.height);
    }
    // Without a font nothing can be measured, and the width is zero.
    EXPECT_DOUBLE_EQ(TLFDDXQTool::getSize("张三", nullptr, 5, "...").width, 0);
}

TEST(TLFDDXQTool, MobileNumberPatterns)
{
    struct Case {
        const char* text;
        bool isMobile;
        bool isMasked;
    };
    // A masked number also passes as a mobile number, but not the other way round. The three wrong
    // masks are 11 characters long like a valid number, so they fail on the place or the length of
    // the mask and not on the total length.
    for (auto& [text, isMobile, isMasked] : std::vector<Case> {
             { "13812345678", true, false },
             { "138****5678", true, true },
             { "1381234567", false, false }, // 10 digits.
             { "138123456789", false, false }, // 12 digits.
             { "23812345678", false, false },
             { "1381****678", false, false }, // Mask in another place.
             { "138***45678", false, false }, // Mask of another length.
             { "138*****678", false, false },
             { "", false, false },
         }) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TLFDDXQTool::isMobileNumber(text), isMobile);
        EXPECT_EQ(TLFDDXQTool::isMobileNumberEncryption(text), isMasked);
    }
}
