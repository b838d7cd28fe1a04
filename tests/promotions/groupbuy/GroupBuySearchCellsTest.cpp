// The group-buy search result rows, small and big, over one goods record.

#include "src/promotions/groupbuy/TLGroupItemsBigViewCell.h"
#include "src/promotions/groupbuy/TLGroupItemsListCell.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Text.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// Merges the changes over a full set of default goods, so a test names just the fields it varies.
// A key in the changes replaces the default and a new one, such as grouponGoodsMark, is added. The
// defaults describe goods on sale with both prices, a badge and the shop mark showing, which is
// why a test that wants a part hidden has to override its field.
Json record(const Json& changes = Json::object())
{
    Json goods = { { "grouponGoodsImgUrl", "https://m.tulo.example/p.png" }, { "saleState", 1 },
        { "skuName", "团购手机" }, { "skuGrouponBuyPriceDesc", "¥ 999.00" }, { "skuOriginalPriceDesc", "¥ 1299.00" },
        { "grouponGoodsTitle", "爆款" }, { "grouponGoodsTitleColor", "#ff8000" }, { "boughtNum", 12 }, { "isBbc", 0 } };
    goods.update(changes);
    return goods;
}

// The tests read the labels straight after this call, so initWithStyle alone has to fill the views
// from the record. Later records go in through setDataDict followed by updateViews, the path a
// reused cell takes.
Ref<TLGroupItemsListCell> listCell(const Json& goods)
{
    auto cell = std::make_shared<TLGroupItemsListCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "smallCell", goods);
    return cell;
}

Ref<TLGroupItemsBigViewCell> bigCell(const Json& goods)
{
    auto cell = std::make_shared<TLGroupItemsBigViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "bigCell", goods);
    return cell;
}

// The run of the text in the colour, or "" when none.
std::string runIn(const Ref<NSAttributedString>& text, const Ref<UIColor>& colour)
{
    // A label that has no attributed text counts as having no coloured run, so the caller's
    // comparison fails with a readable difference.
    if (!text)
        return "";
    auto plain = text->string();
    // The index counts UTF-16 units, as attribute ranges do, and not the bytes of the std::string.
    // " 12人已参团" is 7 units long; if the first run covers units 0 to 2, the next lookup is at 3 and
    // can return the four units "人已参团". The first run in the colour wins, so a later one is not
    // seen.
    for (size_t index = 0; index < Text::utf16Length(plain);) {
        NSRange range;
        auto found = text->attributeAtIndex(NSForegroundColorAttributeName, index, &range).objectAs<UIColor>();
        if (found && *found == *colour)
            return Text::substringWithRange(plain, range);
        // Jumps to the end of the run just examined. The index + 1 keeps the loop moving even when
        // the range reported is empty.
        index = std::max(index + 1, NSMaxRange(range));
    }
    return "";
}

}

TEST(GroupBuySearchCells, SaleStatesOverlayThePictureAndChangeTheJoinedCount)
{
    // An empty overlay means the overlay view must not be attached at all. The bought text is
    // compared whole, including its leading space.
    struct Case {
        long long saleState;
        const char* overlay;
        const char* bought;
    };
    // State 0 replaces the count with a notice. The other three states keep the record's default
    // of 12 joined, whether or not the picture is covered.
    for (const auto& row : { Case { 0, "尚未开始", "即将开团" }, Case { 1, "", " 12人已参团" },
             Case { 2, "卖光了", " 12人已参团" }, Case { 3, "已结束", " 12人已参团" } }) {
        SCOPED_TRACE(row.saleState);
        auto small = listCell(record({ { "saleState", row.saleState } }));
        auto big = bigCell(record({ { "saleState", row.saleState } }));
        // Presence is judged by the superview and not by a hidden flag, so a cell passes only if
        // it detaches the overlay in state 1. The state label's text is left unchecked there.
        bool overlaid = !std::string(row.overlay).empty();
        EXPECT_EQ(small->imagePlaceView->superview() != nullptr, overlaid);
        EXPECT_EQ(big->imagePlaceView->superview() != nullptr, overlaid);
        if (overlaid) {
            EXPECT_EQ(small->stateLabel->text(), row.overlay);
            EXPECT_EQ(big->stateLabel->text(), row.overlay);
        }
        EXPECT_EQ(small->boughtNumLabel->attributedText()->string(), row.bought);
        // State 0 shows no count, so there is no grey suffix to look for.
        if (row.saleState != 0) {
            EXPECT_EQ(
                runIn(small->boughtNumLabel->attributedText(), ControlStyle::rgbColor(102, 102, 102)), "人已参团");
            // The big cell's count label is reached by tag, first the card and then the label
            // inside it. The cast is needed because attributedText is read through TLBLabel. Its
            // grey is 153, lighter than the small row's 102.
            auto bigBought = std::dynamic_pointer_cast<TLBLabel>(big->contentView()
                                                                     ->viewWithTag(TLGroupItemsBigViewCell::cardTag)
                                                                     ->viewWithTag(TLGroupItemsBigViewCell::boughtTag));
            EXPECT_EQ(runIn(bigBought->attributedText(), ControlStyle::rgbColor(153, 153, 153)), "人已参团");
        }
    }
}

TEST(GroupBuySearchCells, PricesBadgeAndShopMarkFollowTheRecord)
{
    auto cell = listCell(record());
    EXPECT_FALSE(cell->originPriceLabel->isHidden());
    // The expected position is taken from the group price's laid-out frame, so it follows the
    // width of the price text.
    EXPECT_EQ(cell->originPriceLabel->frame().origin.x, CGRectGetMaxX(cell->groupPriceLabel->frame()) + 10);
    EXPECT_FALSE(cell->kuanShiLabel->isHidden());
    // The record's "#ff8000" is read as hex pairs: ff is 255, 80 is 128 and 00 is 0.
    EXPECT_TRUE(*cell->kuanShiLabel->backgroundColor() == *ControlStyle::rgbColor(255, 128, 0));
    EXPECT_EQ(cell->boughtNumLabel->frame().origin.x, CGRectGetMaxX(cell->kuanShiLabel->frame()) + 7);
    EXPECT_FALSE(cell->ziYinImageView->isHidden());

    // A reused cell takes a record with a zero price, no badge, self-run goods and a bad colour.
    cell->setDataDict(record({ { "skuOriginalPriceDesc", " ¥ 0 " }, { "grouponGoodsTitle", "" }, { "isBbc", 1 } }));
    // Setting the record is followed by updateViews before anything is checked. The price " ¥ 0 "
    // has to count as zero despite its sign and blanks, and the strike line goes with the price it
    // crosses out.
    cell->updateViews();
    EXPECT_TRUE(cell->originPriceLabel->isHidden());
    EXPECT_TRUE(cell->line->isHidden());
    EXPECT_TRUE(cell->kuanShiLabel->isHidden());
    // Without a badge to follow, the count falls back to a fixed left edge.
    EXPECT_EQ(cell->boughtNumLabel->frame().origin.x, 104);
    EXPECT_TRUE(cell->ziYinImageView->isHidden());
    // The record starts from the defaults again, so the badge title is back and only its colour is
    // unusable.
    cell->setDataDict(record({ { "grouponGoodsTitleColor", "orange" } }));
    cell->updateViews();
    // A colour that is none keeps the badge's red under its white title.
    EXPECT_TRUE(*cell->kuanShiLabel->backgroundColor() == *ControlStyle::rgbColor(239, 48, 48));

    // Here the original price is empty instead of zero, and it must hide the label and the strike
    // line just the same.
    auto big = bigCell(record({ { "grouponGoodsTitle", "" }, { "isBbc", 1 }, { "skuOriginalPriceDesc", "" } }));
    auto card = big->contentView()->viewWithTag(TLGroupItemsBigViewCell::cardTag);
    EXPECT_EQ(card->viewWithTag(TLGroupItemsBigViewCell::boughtTag)->frame().origin.x, 10);
    EXPECT_TRUE(card->viewWithTag(TLGroupItemsBigViewCell::originalPriceTag)->isHidden());
    EXPECT_TRUE(card->viewWithTag(TLGroupItemsBigViewCell::strikeTag)->isHidden());
    EXPECT_TRUE(big->ziYinImageView->isHidden());
}

TEST(GroupBuySearchCells, ALongNameIsCutToTwoLinesAndTheRibbonMarksFirstReleases)
{
    auto cell = listCell(record({ { "skuName", std::string(60, 'W') }, { "grouponGoodsMark", 1 } }));
    EXPECT_EQ(cell->skuNameLabel->frame().size.height, 35);
    EXPECT_EQ(cell->skuNameLabel->numberOfLines, 2);
    EXPECT_EQ(cell->firstReleaseView->superview(), cell->thumbImageView);
    // Counted while the ribbon is attached. The ribbon hangs under the thumbnail and not directly
    // under the content view, so its removal below leaves this number unchanged.
    auto subviews = cell->contentView()->subviews().size();
    cell->setDataDict(record({ { "skuName", "短" }, { "grouponGoodsMark", 0 }, { "saleState", 1 } }));
    cell->updateViews();
    // The height must shrink again on reuse: a one-line name may not keep the 35 points of the
    // two-line name before it.
    EXPECT_LT(cell->skuNameLabel->frame().size.height, 32);
    EXPECT_EQ(cell->firstReleaseView->superview(), nullptr);
    // Reuse builds no views.
    EXPECT_EQ(cell->contentView()->subviews().size(), subviews);
}
