/*
 * Tests three rows of the order detail page: a pair of recommended products, the header above such
 * products, and the row that leads to a prepaid card's number. All follow one contract: a static
 * method derives the height from the model, with 0 for no row, and the setup method then fills the
 * content view for that height. Taps are sent only once the cell is in a window, and they return
 * through DDXQBlock.
 */
#include "src/catalog/recommend/TLMBigDataProductInfo.h"
#include "src/orders/detail/TLFDDXQGuessLikeCell.h"
#include "src/orders/detail/TLFDDXQHuoQuXDKInfoCell.h"
#include "src/orders/detail/TLFTuiJianInfoCell.h"
#include "src/orders/detail/TLFTuiJianItemView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "tests/orders/OrderDetailSamples.h"
#include "tests/orders/OrderDetailViews.h"

#include "platform/testing/UIDriver.h"

#include <gtest/gtest.h>

using namespace OrderDetailSamples;
using namespace OrderDetailViews;

namespace {

Ref<TLMBigDataProductInfo> recommended(const Json& fields)
{
    auto product = std::make_shared<TLMBigDataProductInfo>();
    product->toSelf(fields);
    return product;
}

// Picks the items out by type, so other subviews do not count, and keeps the order in which the
// cell added them.
std::vector<Ref<TLFTuiJianItemView>> itemsOf(const TLFTuiJianInfoCell& cell)
{
    std::vector<Ref<TLFTuiJianItemView>> items;
    for (auto& view : cell.contentView()->subviews()) {
        if (auto item = std::dynamic_pointer_cast<TLFTuiJianItemView>(view))
            items.push_back(item);
    }
    return items;
}

}

TEST(TLFTuiJianInfoCell, ItemsGoInKeyOrderWithEvenAndOddTags)
{
    auto tv = recommended({ { "pn", "电视" }, { "price", "1999" }, { "iurl", "https://img.example/tv.jpg" } });
    auto fridge = recommended({ { "pn", "冰箱" }, { "price", "2999" } });
    // Key 5 is listed before key 4 on purpose. The row is laid out by key, so the television comes
    // first, on the left, and the fridge second, on the right.
    TLFTuiJianInfoCell::ProductRow row { { 5, fridge }, { 4, tv } };
    // The picture is 130 points on the 320-point screen, and two 16-point lines.
    double height = TLFTuiJianInfoCell::getCellHeightModel(row);
    // The sum is 223, the height that the next test passes in directly.
    EXPECT_DOUBLE_EQ(height, 130 + 61 + 32);
    EXPECT_DOUBLE_EQ(TLFTuiJianInfoCell::getCellHeightModel(std::nullopt), 0);

    auto cell = makeCell<TLFTuiJianInfoCell>(height);
    // The tag has to be set before setupCell, which derives the items' tags from it: 10090 for the
    // even key and 10091 for the odd one.
    cell->tag = 10090;
    std::vector<long long> taps;
    // A value without JSON is noted as -1, so a wrong payload fails the comparison instead of
    // dereferencing null.
    cell->DDXQBlock
        = [&taps](const Value& value) { taps.push_back(value.json() ? value.json()->get<long long>() : -1); };
    cell->setupCell(row, height);
    auto items = itemsOf(*cell);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->labTitle->text(), "电视");
    EXPECT_EQ(items[0]->labPrice->text(), "￥1999");
    EXPECT_EQ(items[0]->tag, 10090);
    EXPECT_DOUBLE_EQ(items[0]->viewBg->frame().origin.x, 6);
    EXPECT_EQ(items[1]->labTitle->text(), "冰箱");
    EXPECT_EQ(items[1]->tag, 10091);
    EXPECT_DOUBLE_EQ(items[1]->frame().origin.x, 160);
    // The card is inset by 3 within its own half, so it begins at 163 on the row.
    EXPECT_DOUBLE_EQ(items[1]->viewBg->frame().origin.x, 3);

    auto window = windowHolding(cell);
    // The right item is tapped first, so the expected order shows that each tap sends its own
    // item's tag.
    ASSERT_TRUE(UIDriver::tap(items[1]->btn));
    ASSERT_TRUE(UIDriver::tap(items[0]->btn));
    EXPECT_EQ(taps, (std::vector<long long> { 10091, 10090 }));
}

TEST(TLFTuiJianInfoCell, ALoneCardAnEmptyProductAndSomethingElse)
{
    auto cell = makeCell<TLFTuiJianInfoCell>(223);
    // The product has no fields: the title is empty and the price is the bare currency sign.
    cell->setupCell({ { 0, recommended(Json::object()) } }, 223);
    auto items = itemsOf(*cell);
    ASSERT_EQ(items.size(), 1u) << "the right half stays grey";
    EXPECT_DOUBLE_EQ(items[0]->frame().origin.x, 0);
    EXPECT_EQ(items[0]->labTitle->text(), "");
    EXPECT_EQ(items[0]->labPrice->text(), "￥");

    // An order model stands in for a product. Its item still takes the place, and the count of one
    // shows that the earlier item was removed.
    cell->setupCell({ { 0, modelOf(fullReply()) } }, 223);
    items = itemsOf(*cell);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(items[0]->subviews().empty()) << "a value that is no recommendation shows an empty item";

    cell->setupCell(TLFTuiJianInfoCell::ProductRow {}, 223);
    EXPECT_TRUE(itemsOf(*cell).empty());
}

TEST(TLFDDXQGuessLikeCell, HeaderIsLaidOutForAnyModelAndCentred)
{
    // The height asks only whether there is a model, not what is in it.
    EXPECT_DOUBLE_EQ(TLFDDXQGuessLikeCell::getCellHeightModel(modelOf(fullReply())), 45);
    EXPECT_DOUBLE_EQ(TLFDDXQGuessLikeCell::getCellHeightModel(nullptr), 0);
    auto cell = makeCell<TLFDDXQGuessLikeCell>(45);
    // The setup goes by the height, so the header is built even though the model is null.
    cell->setupCellModel(nullptr, 45);
    // Line 30, 5, icon 13, 10, title 60, 5, line 30: 153 points centred in 320.
    ASSERT_NE(cell->labTitle, nullptr);
    EXPECT_EQ(cell->labTitle->text(), "你可能喜欢");
    // This comes to 83.5, which puts the icon at 118.5, the title at 136.5 and the right line at
    // 201.5.
    double x0 = (320 - (13 + 80 + 60)) / 2.0;
    EXPECT_DOUBLE_EQ(cell->lineLeft->frame().origin.x, x0);
    EXPECT_DOUBLE_EQ(cell->roundUp->frame().origin.x, x0 + 35);
    EXPECT_DOUBLE_EQ(cell->labTitle->frame().origin.x, x0 + 30 + 13 + 10);
    EXPECT_DOUBLE_EQ(cell->lineRight->frame().origin.x, x0 + 30 + 13 + 10 + 60 + 5);
    // A height of 0 empties a cell that was filled before, which matters when cells are reused.
    cell->setupCellModel(nullptr, 0);
    EXPECT_TRUE(cell->contentView()->subviews().empty());
}

TEST(TLFDDXQHuoQuXDKInfoCell, OnlyACompletedPrepaidCardOrderHasTheRow)
{
    struct Case {
        const char* kind;
        const char* state;
        double height;
    };
    // Only type 82 together with the state 已完成 gives 45; each other case breaks one of the two
    // conditions. The temporary vector lives until the loop ends, so binding references to its
    // elements is valid.
    for (auto& [kind, state, height] : std::vector<Case> {
             { "82", "已完成", 45 }, { "82", "待收货", 0 }, { "14", "已完成", 0 }, { "", "已完成", 0 } }) {
        SCOPED_TRACE(std::string(kind) + state);
        EXPECT_DOUBLE_EQ(TLFDDXQHuoQuXDKInfoCell::getCellHeightModel(modelWith(
                             { { "/orderInfo/orderType", kind }, { "/headInfo/orderHeadInfo/state", state } })),
            height);
    }
    int taps = 0;
    auto cell = makeCell<TLFDDXQHuoQuXDKInfoCell>(45);
    cell->DDXQBlock = [&taps](const Value&) { ++taps; };
    cell->setupCellModel(modelOf(fullReply()), 45);
    EXPECT_EQ(cell->labTitle->text(), "获取卡号/卡密");
    auto window = windowHolding(cell);
    ASSERT_TRUE(UIDriver::tap(cell->cellActionButton));
    EXPECT_EQ(taps, 1);
}
