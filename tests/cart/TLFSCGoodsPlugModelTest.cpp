/*
 * Checks the cart's row model: the text block under a goods line, the links it offers, the height
 * of each row kind, and the frames of shop and category promotions. The tests feed JSON in through
 * the factory, the setters or the layout method, then read the derived fields those calls leave
 * behind. Expected frames and heights are rebuilt from measured text plus literal margins, so they
 * follow whatever metrics the platform's font has. The last test then pins which of these fields
 * survive a copy.
 */
#include "src/cart/TLFSCGoodsPlugModel.h"

#include "src/cart/TLMSCGoodsModel.h"
#include "src/cart/TLMSCShopPromAddModel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Expected widths are this width less fixed margins, for example 320 - 54 = 266 for the info
// block. The model must lay out for the same width or the frame checks fail.
constexpr double screenWidth = 320;
// The largest float, not the largest double, so the value still fits where a measurement narrows
// it to float.
constexpr double unbounded = std::numeric_limits<float>::max();

Ref<TLMSCGoodsModel> goods(const Json& reply)
{
    auto model = std::make_shared<TLMSCGoodsModel>();
    model->toSelf(reply);
    return model;
}

// Character wrapping decides where long text breaks and so how high it gets; an expected height
// only matches a layout that wraps the same way.
CGSize measured(const std::string& text, double fontSize, CGSize box)
{
    return TLBUITools::getTextFrameWithText(
        text, UIFont::systemFontOfSize(fontSize), box, NSLineBreakMode::ByCharWrapping);
}

// Open width and a 14-point height keep a label on one line, so its width follows from its text
// alone. The tests add 6 to it for the label's frame.
CGSize labelSize(const std::string& text) { return measured(text, 12, { unbounded, 14 }); }

// The model keeps frames as strings, so expected ones pass through the same formatter and whole
// JSON entries can be compared at once.
std::string rect(double x, double y, double width, double height)
{
    return NSStringFromCGRect(CGRectMake(x, y, width, height));
}

TEST(TLFSCGoodsPlugModel, InfoBlockTextFollowsTheLine)
{
    const Json warranty = Json::array({ { { "promLabel", "延保" }, { "promDesc", "一年" } } });
    const Json promotions = Json::array({ { { "promLabel", "直降" }, { "promDesc", "直降100" } },
        { { "promLabel", "满减" }, { "promDesc", "满99减5" } } });
    struct Row {
        std::string name;
        Json line;
        // Handed to the factory beside the line, not read from the reply. In the rows that set it,
        // the tariff opens the block.
        bool isHaiWaiGou;
        std::string text;
        // True in a single row: the flag is exactly "Y" and no chosen warranty is listed. A listed
        // warranty goes into the text instead.
        bool isNeedBuyWarranty;
    };
    // Each promotion gives "[label] description", joined by line breaks with none at the end. A
    // tariff or a chosen warranty comes before the item promotions. The state "yuyue" replaces
    // everything with its own text, while "qianggou" replaces the promotions but keeps the
    // warranty above it. A missing description still leaves the label and a trailing space, as in
    // "[赠] ".
    const Row rows[] = {
        { "promotions", { { "itemPromList", promotions } }, false, "[直降] 直降100\n[满减] 满99减5", false },
        { "chosen warranty first",
            { { "hasBuyWarranty", "Y" }, { "warrantyPromList", warranty }, { "itemPromList", promotions } }, false,
            "[延保] 一年\n[直降] 直降100\n[满减] 满99减5", false },
        { "warranty still to buy", { { "hasBuyWarranty", "Y" }, { "itemPromList", promotions } }, false,
            "[直降] 直降100\n[满减] 满99减5", true },
        { "warranty only counts with the flag", { { "hasBuyWarranty", "y" }, { "warrantyPromList", warranty } }, false,
            "", false },
        { "reservation text alone",
            { { "reserveState", "yuyue" }, { "reserveStateDesc", "预约中..." }, { "hasBuyWarranty", "Y" },
                { "warrantyPromList", warranty }, { "itemPromList", promotions } },
            false, "预约中...", false },
        { "rush-buy keeps its warranty",
            { { "reserveState", "qianggou" }, { "reserveStateDesc", "抢购中" }, { "hasBuyWarranty", "Y" },
                { "warrantyPromList", warranty }, { "itemPromList", promotions } },
            false, "[延保] 一年\n抢购中", false },
        { "overseas tariff first", { { "tariffDesc", "税费约10元" }, { "itemPromList", promotions } }, true,
            "[税费] 税费约10元\n[直降] 直降100\n[满减] 满99减5", false },
        { "overseas line without promotions", { { "tariffDesc", "免税" } }, true, "[税费] 免税", false },
        { "lines that are no dictionaries or lack a label",
            { { "itemPromList", Json::array({ "x", { { "promDesc", "无标签" } }, { { "promLabel", "赠" } } }) } },
            false, "[赠] ", false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The factory already derives text and flags; no further call is needed before reading
        // them.
        auto plug = TLFSCGoodsPlugModel::goodsPlugWithModel(goods(row.line), row.isHaiWaiGou);
        EXPECT_EQ(plug->strWarrantyAndPromInfo, row.text);
        EXPECT_EQ(plug->isNeedBuyWarranty, row.isNeedBuyWarranty);
        plug->enumModelType = TLFSCGoodsPlugModel::goodsRow;
        if (row.text.empty()) {
            EXPECT_EQ(plug->fltHeightOfStaticView, 10);
            // Without text the static view still reports 10, but the cell does not add it: 100,
            // not 110. With text 30 high the cell would be 100 + 30 + 10 = 140.
            EXPECT_EQ(plug->cellHeight(), 100);
            continue;
        }
        // 12-point text in the block's width: the screen less 54 points.
        double textHeight = measured(row.text, 12, { screenWidth - 54, unbounded }).height;
        // A measured height of zero would let the checks below pass for a block that was never
        // measured.
        EXPECT_GT(textHeight, 0);
        EXPECT_EQ(plug->fltHeightOfStaticView, textHeight + 10);
        EXPECT_EQ(plug->cellHeight(), 100 + textHeight + 10);
    }
}

TEST(TLFSCGoodsPlugModel, LinksFollowTheOfferedChoices)
{
    auto plug = TLFSCGoodsPlugModel::goodsPlugWithModel(
        goods({ { "canSelectPromList", Json::array({ { { "promId", "p" } } }) } }), false);
    EXPECT_TRUE(plug->isShowChoiceFavour);
    EXPECT_FALSE(plug->isShowWarrantyBtn);
    // Replacing the line on the same object must recompute both flags: the favour link goes away
    // as the warranty link appears. Flags that were only ever switched on would fail here.
    plug->setModelSCGoods(goods({ { "canSelectWarrantyInfos", Json::array({ { { "warrantySkuId", "w" } } }) } }));
    EXPECT_FALSE(plug->isShowChoiceFavour);
    EXPECT_TRUE(plug->isShowWarrantyBtn);
}

TEST(TLFSCGoodsPlugModel, HeightsByKind)
{
    auto row = std::make_shared<TLFSCGoodsPlugModel>();
    row->fltDianPuPromNormal = 80;
    // Kinds are given as plain numbers, so renumbering them fails here too. Kinds 0 to 2 have
    // fixed heights, and kind 3 returns the 80 stored above.
    const std::pair<unsigned long, double> heights[] = { { 0, 33 }, { 1, 2 }, { 2, 45 }, { 3, 80 }, { 6, 0 } };
    for (auto [kind, height] : heights) {
        row->enumModelType = kind;
        EXPECT_EQ(row->cellHeight(), height) << "kind " << kind;
    }
    row->enumModelType = TLFSCGoodsPlugModel::shopPromotionRow;
    // Launching the promotions must not change the row's height, which stays at the stored 80.
    row->isPromLaunched = true;
    EXPECT_EQ(row->cellHeight(), 80) << "an expanded shop-promotion row";
}

TEST(TLFSCGoodsPlugModel, ShopPromotionFrames)
{
    auto none = labelSize("无优惠");
    auto full = labelSize("满减");
    auto gift = labelSize("满赠");
    auto discount = labelSize("折扣");
    // The id repeats the label, so different labels never share an id. It is missing from the
    // expected frames because the layout does not carry it over.
    auto entry = [](const std::string& label, const std::string& text) {
        return Json { { "promLabel", label }, { "promDesc", text }, { "promId", label } };
    };

    struct Row {
        std::string name;
        Json promotions;
        // Compared as a whole, so absent keys count as well: a lone no-promotion entry has no
        // label frame, and labels side by side have no description frame.
        Json frames;
    };
    // Left margin 10, the label with 6 of padding, then a gap of 7. For a label 24 wide the
    // description starts at 47 and is 320 - 47 - 53 = 220 wide.
    double x = 10 + full.width + 6 + 7;
    // The margin is 7 here, not 10, because a dropped no-promotion entry came first. With the same
    // 24-wide label the description starts at 44.
    double secondX = 7 + full.width + 6 + 7;
    // The no-promotion entry is shown only when it is alone. One remaining promotion gets label
    // and description; several get labels only, each 7 after the end of the one before, so three
    // labels 24 wide start at 10, 47 and 84.
    const Row rows[] = {
        { "single no-promotion", Json::array({ entry("无优惠", "暂无优惠") }),
            Json::array({ { { "strLabel", "无优惠" }, { "strDesc", "暂无优惠" },
                { "rectNDesc", rect(10, 15, screenWidth - 63, labelSize("暂无优惠").height) } } }) },
        { "single promotion", Json::array({ entry("满减", "满99减5") }),
            Json::array({ { { "strLabel", "满减" }, { "strDesc", "满99减5" },
                { "rectNLabel", rect(10, 15, full.width + 6, 14) },
                { "rectNDesc", rect(x, 15, screenWidth - x - 53, full.height) } } }) },
        { "no-promotion then one", Json::array({ entry("无优惠", "暂无"), entry("满减", "满99减5") }),
            Json::array(
                { { { "strLabel", "满减" }, { "strDesc", "满99减5" }, { "rectNLabel", rect(7, 15, full.width + 6, 14) },
                    { "rectNDesc", rect(secondX, 15, screenWidth - secondX - 53, full.height) } } }) },
        { "three side by side",
            Json::array({ entry("满减", "a"), entry("无优惠", "b"), entry("满赠", "c"), entry("折扣", "d") }),
            Json::array(
                { { { "strLabel", "满减" }, { "strDesc", "a" }, { "rectNLabel", rect(10, 15, full.width + 6, 14) } },
                    { { "strLabel", "满赠" }, { "strDesc", "c" },
                        { "rectNLabel", rect(10 + full.width + 6 + 7, 15, gift.width + 6, 14) } },
                    { { "strLabel", "折扣" }, { "strDesc", "d" },
                        { "rectNLabel",
                            rect(10 + full.width + 6 + 7 + gift.width + 6 + 7, 15, discount.width + 6, 14) } } }) },
    };
    EXPECT_GT(none.width, 0);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto plug = std::make_shared<TLFSCGoodsPlugModel>();
        // With true, only the list passed in is laid out. With false, the lists stored on the
        // model count too, as the next test shows.
        plug->calculateDianPuPromSizeWithArray(row.promotions, true);
        EXPECT_EQ(plug->aryDianPuPromFrames, row.frames);
    }
}

TEST(TLFSCGoodsPlugModel, MarketplaceShopLaysOutItsOrderPromotions)
{
    const Json shopPromotions = Json::array({ { { "promLabel", "满减" }, { "promDesc", "满99减5" } } });
    // Not const, because the setter takes the list by reference and can write into it.
    Json orderPromotions = Json::array({ { { "promLabel", "满赠" }, { "promDesc", "满200赠" } } });

    auto applied = std::make_shared<TLFSCGoodsPlugModel>();
    applied->aryDianPuProm = shopPromotions;
    applied->aryDianPuSelectProm = shopPromotions;
    // Set after the shop's lists, so the applied promotion is already there to be put ahead of the
    // order promotions.
    applied->setAryDianPuManZengProm(orderPromotions);
    EXPECT_EQ(applied->aryDianPuManZengProm(), Json::array({ shopPromotions[0], orderPromotions[0] }));
    applied->calculateDianPuPromSizeWithArray(shopPromotions, false);
    // The same shop promotion arrives as argument, as stored list and as applied list, yet must be
    // laid out once.
    ASSERT_EQ(applied->aryDianPuPromFrames.size(), 2u) << "the applied one and the order promotion, once each";
    EXPECT_EQ(applied->aryDianPuPromFrames[0]["strLabel"], "满减");
    EXPECT_EQ(applied->aryDianPuPromFrames[1]["strLabel"], "满赠");

    auto unapplied = std::make_shared<TLFSCGoodsPlugModel>();
    unapplied->setAryDianPuManZengProm(orderPromotions);
    EXPECT_EQ(unapplied->aryDianPuManZengProm(), orderPromotions);
    unapplied->calculateDianPuPromSizeWithArray(shopPromotions, false);
    ASSERT_EQ(unapplied->aryDianPuPromFrames.size(), 2u) << "the shop's promotions, then the order promotions";
    // A second layout on the same object replaces the frames: one entry remains, where appending
    // would give three.
    unapplied->calculateDianPuPromSizeWithArray(shopPromotions, true);
    EXPECT_EQ(unapplied->aryDianPuPromFrames.size(), 1u) << "the own shop lays out its shop promotions only";
}

TEST(TLFSCGoodsPlugModel, GiftTextIsBuiltOnceFromTheOwnText)
{
    // Three cases: own text with gifts, gifts without own text, and an empty gift list.
    Json orderPromotions = Json::parse(R"([
        {"promLabel": "满赠", "promDesc": "满200赠礼", "shopGiftList": [
            {"promLabel": "赠品", "promDesc": "保温杯"}, {"promLabel": "", "promDesc": "购物袋"}]},
        {"promLabel": "满赠", "promDesc": "", "shopGiftList": [{"promLabel": "赠品", "promDesc": "雨伞"}]},
        {"promLabel": "满赠", "promDesc": "没有赠品", "shopGiftList": []}
    ])");
    // The setter writes the gift lines into the caller's JSON. From the second pass on it receives
    // text that already contains them, and must not append them again.
    for (int build = 1; build <= 3; ++build) {
        SCOPED_TRACE(build);
        // A new row for each pass, so nothing remembered inside a row can be what prevents the
        // second build.
        auto row = std::make_shared<TLFSCGoodsPlugModel>();
        row->setAryDianPuManZengProm(orderPromotions);
        // A gift with a label reads "label description"; one with an empty label gives its
        // description alone, with no leading space.
        EXPECT_EQ(orderPromotions[0]["promDesc"], "满200赠礼\n赠品 保温杯\n购物袋");
        EXPECT_EQ(orderPromotions[1]["promDesc"], "赠品 雨伞") << "an empty own text is remembered too";
        EXPECT_EQ(orderPromotions[2]["promDesc"], "没有赠品");
        EXPECT_EQ(row->aryDianPuManZengProm(), orderPromotions);
    }
}

TEST(TLFSCGoodsPlugModel, CategoryPromotionFramesAndHeight)
{
    auto label = labelSize("换购");
    double x = 10 + label.width + 6 + 7;
    // The description leaves 80 points free, so for a label 24 wide it starts at 47 and is 193
    // wide.
    double width = screenWidth - x - 80;
    const std::string text = "加1元即可换购热销商品，多买多得，活动期间每人限换两件";
    // Descriptions are measured at 13 points here, not at the 12 used for labels.
    double textHeight = measured(text, 13, { width, unbounded }).height;

    auto row = std::make_shared<TLFSCGoodsPlugModel>();
    // The unlabelled entry gets no frame but does get a model, and the plain string gets neither.
    // That is why one frame and two models are expected, with "g1" at index 1.
    row->setAryPinLeiProm(Json::array({ { { "promLabel", "" }, { "promDesc", "无标签" } },
        { { "promLabel", "换购" }, { "promDesc", text }, { "promId", "g1" } }, "不是字典" }));
    EXPECT_EQ(row->aryPinLeiFrames,
        Json::array({ { { "strLabel", "换购" }, { "strDesc", text },
            { "rectNLabel", rect(10, 15, label.width + 6, 14) }, { "rectNDesc", rect(x, 14, width, textHeight) } } }));
    // The frame's top of 14, the text, and 15 below it.
    EXPECT_EQ(row->fltDianPuPromNormal, 14 + textHeight + 15);
    ASSERT_EQ(row->aryGeneralPromotions.size(), 2u) << "one model per non-empty dictionary";
    EXPECT_EQ(row->aryGeneralPromotions[1]->promId, "g1");

    auto exchange = std::make_shared<TLFSCGoodsPlugModel>();
    exchange->setAryPinLeiProm(Json::parse(R"([{"promLabel": "换购", "promDesc": "加价换购",
        "huangouLists": [{"skuId": "h1"}]}])"));
    // A promotion with exchange goods adds another 16 to the height.
    EXPECT_EQ(exchange->fltDianPuPromNormal, 14 + measured("加价换购", 13, { width, unbounded }).height + 15 + 16);

    auto invalid = std::make_shared<TLFSCGoodsPlugModel>();
    invalid->enumModelType = TLFSCGoodsPlugModel::categoryPromotionRow;
    invalid->setAryPinLeiProm(Json::array({ { { "promLabel", "换购" }, { "promDesc", "" } } }));
    // No usable entry leaves an empty array, not null, and the row collapses to height 0.
    EXPECT_EQ(invalid->aryPinLeiFrames, Json::array());
    EXPECT_EQ(invalid->cellHeight(), 0);

    invalid->setAryPinLeiProm(Json::array());
    EXPECT_EQ(invalid->aryPinLeiProm().size(), 1u) << "an empty list leaves the row as it was";
}

TEST(TLFSCGoodsPlugModel, CopyKeepsTheLayoutAndNothingElse)
{
    auto source
        = TLFSCGoodsPlugModel::goodsPlugWithModel(goods({ { "tariffDesc", "免税" }, { "hasBuyWarranty", "Y" } }), true);
    source->enumModelType = TLFSCGoodsPlugModel::goodsRow;
    source->isNeedLine4Promotion = true;
    source->isNeedLine4PromotionLast = true;
    source->intDaPeiGoodsCountInMainGoods = 2;
    source->isSelectedCell = true;
    source->isPromLaunched = true;
    source->strFreeMailTip = "tip";
    // This height and the flag below contradict what the goods line yields by itself, so they show
    // whether the copy recomputes after copying.
    source->fltHeightOfStaticView = 55;
    source->isShowChoiceFavour = true;

    auto copy = source->copyWithZone();
    EXPECT_NE(copy, source);
    // Compares pointers: the copy shares the goods model and does not clone it.
    EXPECT_EQ(copy->modelSCGoods(), source->modelSCGoods());
    EXPECT_TRUE(copy->isHaiWaiGou);
    EXPECT_EQ(copy->enumModelType, TLFSCGoodsPlugModel::goodsRow);
    EXPECT_EQ(copy->fltHeightOfStaticView, 55) << "copied values win over the recomputed ones";
    EXPECT_TRUE(copy->isShowChoiceFavour);
    EXPECT_TRUE(copy->isNeedBuyWarranty);
    EXPECT_EQ(copy->strWarrantyAndPromInfo, "[税费] 免税");
    EXPECT_EQ(copy->intDaPeiGoodsCountInMainGoods, 2);
    EXPECT_TRUE(copy->isNeedLine4Promotion);
    EXPECT_TRUE(copy->isNeedLine4PromotionLast);
    // Selection, expansion and the free-mail tip belong to the source row and start from their
    // defaults in the copy.
    EXPECT_FALSE(copy->isSelectedCell);
    EXPECT_FALSE(copy->isPromLaunched);
    EXPECT_EQ(copy->strFreeMailTip, "");

    auto category = std::make_shared<TLFSCGoodsPlugModel>();
    category->setAryPinLeiProm(Json::parse(R"([{"promLabel": "换购", "promDesc": "加价换购",
        "huangouLists": [{"skuId": "h1"}]}])"));
    auto categoryCopy = category->copyWithZone();
    EXPECT_EQ(categoryCopy->aryPinLeiFrames, category->aryPinLeiFrames);
    EXPECT_EQ(categoryCopy->fltDianPuPromNormal, category->fltDianPuPromNormal);
    ASSERT_EQ(categoryCopy->aryGeneralPromotions.size(), 1u);
    // The promotion models, unlike the goods model, are new objects, so changing one in the copy
    // leaves the source's alone.
    EXPECT_NE(categoryCopy->aryGeneralPromotions[0], category->aryGeneralPromotions[0]);
}

}
