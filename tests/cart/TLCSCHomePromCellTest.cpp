/*
 * Checks how a cart promotion row draws itself in three shapes: a collapsed shop row, an expanded
 * shop row with its lists, and a category row with links. Helpers turn JSON promotions into a
 * model, hand it to a new cell and read the result back as plain strings, so that a test compares
 * a whole row at once. Cell and test share the model: after a tap on the show-all button the tests
 * read isPromLaunched and fltDianPuPromNormal from it. The callbacks write to a log, whose order
 * is checked too.
 */
#include "src/cart/views/TLCSCHomePromCell.h"

#include "src/cart/TLFSCGoodsPlugModel.h"
#include "src/cart/views/TLCSCHomeArrowView.h"
#include "src/cart/views/TLCSCHomePromView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "tests/cart/CartRowsTestSupport.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UITableView.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace CartRowsTest;

namespace {

// With "Y" for selected a row of the choice list draws the picture xuanzhong, with the default "N"
// weixuanzhong. The plain list shows neither.
Json promotion(const char* label, const std::string& description, const char* id, const char* selected = "N")
{
    return { { "promLabel", label }, { "promDesc", description }, { "promId", id }, { "selected", selected } };
}

// A shop row built as the cart's view model builds it.
Ref<TLFSCGoodsPlugModel> shopRow(bool isTulo, Json promotions, Json choosable, Json gifts)
{
    auto plug = std::make_shared<TLFSCGoodsPlugModel>();
    plug->enumModelType = TLFSCGoodsPlugModel::shopPromotionRow;
    plug->isTuloProm = isTulo;
    plug->aryDianPuProm = promotions;
    // The choosable promotions and the gifts may be a null Json, which stands for a row that has
    // none of them.
    plug->aryDianPuSelectProm = choosable;
    plug->setAryDianPuManZengProm(gifts);
    // Gets the same list and flag that the model was just given, which keeps the size in step with
    // what the row draws. A change to one has to reach the other.
    plug->calculateDianPuPromSizeWithArray(promotions, isTulo);
    return plug;
}

// The cell fills itself inside setModelGoodsPlug(), so a caller can read labels and frames as soon
// as this returns. A flag that the first drawing depends on, such as isPromLaunched, has to be on
// the model before the call.
Ref<TLCSCHomePromCell> rowFor(const Ref<TLFSCGoodsPlugModel>& plug)
{
    auto cell = std::make_shared<TLCSCHomePromCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, TLCSCHomePromCell::identifier());
    cell->setModelGoodsPlug(plug);
    return cell;
}

// The labels the collapsed row drew, as "text" in order.
std::vector<std::string> collapsedTexts(const Ref<TLCSCHomePromCell>& cell)
{
    std::vector<std::string> texts;
    // Looks at the direct children of the content view: labels inside the lists or the show-all
    // button do not count. Hidden labels do count, so an empty result means that no label is left
    // there, hidden or not.
    for (auto& view : cell->contentView()->subviews()) {
        if (auto label = std::dynamic_pointer_cast<TLBLabel>(view))
            texts.push_back(label->text());
    }
    return texts;
}

// What a list shows: per row "tag|description|choice picture or -".
std::vector<std::string> listRows(const Ref<TLCSCHomePromView>& list)
{
    std::vector<std::string> rows;
    // The cells come from the list's own data source method, not from what is on screen, so rows
    // outside the visible part are read too. A ticked choice gives, for example,
    // "满减|满200减20|xuanzhong".
    list->layoutIfNeeded();
    for (long row = 0; row < list->numberOfRowsInSection(0); ++row) {
        auto cell = std::dynamic_pointer_cast<TLCSCHomePromViewCell>(
            list->tableViewCellForRowAtIndexPath(*list, NSIndexPath::indexPathForRow(row, 0)));
        rows.push_back((cell->labTitle->isHidden() ? std::string("-") : cell->labTitle->text()) + "|"
            + cell->labContent->text() + "|"
            + (cell->btnChoice->isHidden() ? "-" : imageNameOf(cell->imgvChoice->image())));
    }
    return rows;
}

// Eighty wide letters overflow the one line that a collapsed row has for a description.
const std::string longText(80, 'W');

TEST(TLCSCHomePromCell, CollapsedShopRows)
{
    // A lone short promotion fits as tag plus description, so nothing is left to expand and the
    // button stays away.
    auto single = rowFor(shopRow(true, Json::array({ promotion("满减", "满300减30", "P1") }), Json(), Json()));
    EXPECT_EQ(collapsedTexts(single), (std::vector<std::string> { "满减", "满300减30" }));
    EXPECT_FALSE(isShown(single->btnShowAll));
    EXPECT_TRUE(isShown(single->imgvLine));

    // One promotion too long for a line: one line and the show-all button.
    auto tooLong = rowFor(shopRow(true, Json::array({ promotion("满减", longText, "P1") }), Json(), Json()));
    EXPECT_TRUE(isShown(tooLong->btnShowAll));

    // Several entries: tags only, and the button.
    auto several = rowFor(shopRow(false, Json::array({ promotion("满减", "a", "P1"), promotion("折扣", "b", "P2") }),
        Json::array({ promotion("满减", "a", "P1", "Y"), promotion("折扣", "b", "P2") }), Json()));
    EXPECT_EQ(collapsedTexts(several), (std::vector<std::string> { "满减", "折扣" }));
    EXPECT_TRUE(isShown(several->btnShowAll));
}

// Two choosable promotions and one gift give two stacked lists: viewPC with choice buttons on top,
// viewPN without them below. The first array repeats the choosable promotions and adds no rows of
// its own.
TEST(TLCSCHomePromCell, ExpandedShopRowsListAndChoose)
{
    auto plug
        = shopRow(false, Json::array({ promotion("满减", "满200减20", "P1"), promotion("折扣", "第二件8折", "P2") }),
            Json::array({ promotion("满减", "满200减20", "P1", "Y"), promotion("折扣", "第二件8折", "P2") }),
            Json::array({ promotion("满赠", "满500赠音箱", "P9") }));
    auto cell = rowFor(plug);
    std::vector<std::string> log;
    // Reads the flag at the moment of the call. The entry "show all 1" thus proves that the cell
    // flips isPromLaunched before it calls back, and a handler can rely on the new state.
    cell->blockShowAllProm = [&] { log.push_back("show all " + std::to_string(plug->isPromLaunched)); };
    cell->blockBtnClickSelectedProm
        = [&](const Json& params, bool isHaiWaiGou) { log.push_back(params.dump() + (isHaiWaiGou ? " hwg" : "")); };
    // Set after the cell was filled, so the "hwg" mark in the log shows that the flag is read no
    // earlier than the taps below.
    plug->isHaiWaiGou = true;
    cell->btnShowAll->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_TRUE(collapsedTexts(cell).empty()) << "the collapsed tags are gone";
    ASSERT_TRUE(isShown(cell->viewPC()));
    EXPECT_EQ(listRows(cell->viewPC()),
        (std::vector<std::string> { "满减|满200减20|xuanzhong", "折扣|第二件8折|weixuanzhong" }));
    EXPECT_EQ(listRows(cell->viewPN()), (std::vector<std::string> { "满赠|满500赠音箱|-" }));
    // Measured, not written as a number, because the height follows from the text. The next checks
    // build on it: the line takes the last half point of the choice list and reaches the right
    // edge at 10 + 310 = 320, the gift list starts where the choice list ends, and the height in
    // the model is the sum of both.
    double choiceHeight = cell->viewPC()->frame().size.height;
    EXPECT_TRUE(isShown(cell->viewLine()));
    EXPECT_EQ(frameOf(cell->viewLine()), NSStringFromCGRect(CGRectMake(10, choiceHeight - 0.5, 310, 0.5)));
    EXPECT_EQ(cell->viewPN()->frame().origin.y, choiceHeight);
    EXPECT_EQ(plug->fltDianPuPromNormal, choiceHeight + cell->viewPN()->frame().size.height);
    EXPECT_EQ(cell->btnShowAll->imageEdgeInsets().top, 10);

    // The second choice row: tag at 40, 8 from its top; the first row's tag at 15.
    auto second = std::dynamic_pointer_cast<TLCSCHomePromViewCell>(
        cell->viewPC()->tableViewCellForRowAtIndexPath(*cell->viewPC(), NSIndexPath::indexPathForRow(1, 0)));
    EXPECT_EQ(second->labTitle->frame().origin.x, 40);
    EXPECT_EQ(second->labTitle->frame().origin.y, 8);
    // Has to report P2, the promotion of the tapped row, and not P1, which is the one selected so
    // far.
    second->btnChoice->sendActionsForControlEvents(UIControlEvents::TouchUpInside);

    // Collapsing again: the lists go and the arrow points down.
    cell->btnShowAll->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_FALSE(isShown(cell->viewPC()));
    EXPECT_FALSE(isShown(cell->viewPN()));
    EXPECT_EQ(cell->btnShowAll->imageEdgeInsets().top, 0);
    // This member is the cosine of the turn: half a turn would give -1, so 1 means an arrow that
    // is not turned.
    EXPECT_EQ(cell->btnShowAll->imageView()->transform().a, 1);
    EXPECT_EQ(log, (std::vector<std::string> { "show all 1", R"({"promotionId":"P2"} hwg)", "show all 0" }));

    // Exactly one choosable promotion: no choice list, the plain list starts with it.
    auto one = shopRow(false, Json::array({ promotion("满减", "满200减20", "P1") }),
        Json::array({ promotion("满减", "满200减20", "P1", "Y") }),
        Json::array({ promotion("满赠", "满500赠音箱", "P9") }));
    // Set before the cell gets the model, so the row comes up expanded without a tap.
    one->isPromLaunched = true;
    auto oneRow = rowFor(one);
    EXPECT_FALSE(isShown(oneRow->viewPC()));
    EXPECT_FALSE(isShown(oneRow->viewLine()));
    EXPECT_EQ(listRows(oneRow->viewPN()), (std::vector<std::string> { "满减|满200减20|-", "满赠|满500赠音箱|-" }));
    // With no choice list above it, the plain list moves up to the top of the row.
    EXPECT_EQ(oneRow->viewPN()->frame().origin.y, 0);
}

// The label "无优惠" marks an entry without a promotion: the list blanks and hides the tag instead of
// drawing the word.
TEST(TLCSCHomePromCell, NoPromotionTagLeavesTheDescriptionAtTheTagsPlace)
{
    auto list = TLCSCHomePromView::scHomePromViewWithType(0);
    auto plug = shopRow(true,
        Json::array({ promotion("无优惠", "不参与优惠", "P0"), promotion("满减", "满99减5", "P1") }), Json(), Json());
    list->setModelGoodsPlug(plug);
    auto first = std::dynamic_pointer_cast<TLCSCHomePromViewCell>(
        list->tableViewCellForRowAtIndexPath(*list, NSIndexPath::indexPathForRow(0, 0)));
    EXPECT_FALSE(isShown(first->labTitle));
    EXPECT_EQ(first->labTitle->text(), "");
    EXPECT_NEAR(first->labContent->frame().origin.x, 10, 0.02);
    auto second = std::dynamic_pointer_cast<TLCSCHomePromViewCell>(
        list->tableViewCellForRowAtIndexPath(*list, NSIndexPath::indexPathForRow(1, 0)));
    EXPECT_EQ(second->labContent->frame().origin.x,
        second->labTitle->frame().origin.x + second->labTitle->frame().size.width + 10);
    // The last row keeps 15 below its description, the others 7.
    double firstHeight = *list->tableViewHeightForRowAtIndexPath(*list, NSIndexPath::indexPathForRow(0, 0));
    double lastHeight = *list->tableViewHeightForRowAtIndexPath(*list, NSIndexPath::indexPathForRow(1, 0));
    EXPECT_FLOAT_EQ(firstHeight, first->labContent->frame().origin.y + first->labContent->frame().size.height + 7);
    EXPECT_FLOAT_EQ(lastHeight, second->labContent->frame().origin.y + second->labContent->frame().size.height + 15);
    EXPECT_EQ(list->dictCacheForCell.count("00"), 1u);
    // A total that differed from the sum of the rows would cut off the last row or leave a gap
    // under it.
    EXPECT_FLOAT_EQ(list->calculateHeigth(), firstHeight + lastHeight);
}

// A category row can carry two links at its right: one takes its text from promFlag, the other
// from huangouFlag, and the second needs entries in huangouLists to appear.
TEST(TLCSCHomePromCell, CategoryRowLinksAndTriangle)
{
    auto general = [](bool withExchange) {
        Json entry = promotion("换购", "购满200元，可加价换购", "P2001");
        entry["promFlag"] = "去凑单";
        entry["huangouFlag"] = "换购商品";
        entry["huangouLists"]
            = withExchange ? Json::array({ { { "skuId", "9" }, { "canSelect", "Y" } } }) : Json::array();
        auto plug = std::make_shared<TLFSCGoodsPlugModel>();
        plug->enumModelType = TLFSCGoodsPlugModel::categoryPromotionRow;
        plug->setAryPinLeiProm(Json::array({ entry }));
        return plug;
    };
    auto plug = general(true);
    plug->isPromLaunched = true; // A category row never expands.
    auto cell = rowFor(plug);
    std::vector<std::string> log;
    cell->blockSelectYouHuiCouDan = [&](long kind, const std::string& id, const std::string& text) {
        log.push_back(std::to_string(kind) + " " + id + " " + text);
    };
    EXPECT_FALSE(isShown(cell->btnShowAll));
    EXPECT_FALSE(isShown(cell->imgvLine));
    EXPECT_EQ(collapsedTexts(cell), (std::vector<std::string> { "换购", "购满200元，可加价换购" }));
    EXPECT_EQ(frameOf(cell->viewArrow4Prom()), "{{240, 15}, {80, 16}}");
    EXPECT_EQ(cell->viewArrow4Prom()->labTitle()->text(), "去凑单");
    ASSERT_TRUE(isShown(cell->viewArrow4HuanGou()));
    // The exchange link hangs on the foot of the row, its top 16 above the height in the model, so
    // it moves down as that height grows.
    EXPECT_EQ(cell->viewArrow4HuanGou()->frame().origin.y, plug->fltDianPuPromNormal - 16);
    EXPECT_EQ(cell->viewArrow4HuanGou()->labTitle()->text(), "换购商品");
    EXPECT_FALSE(isShown(cell->viewArrow4HuanGou()->imgvArrow()));

    // The triangle hangs under the tag, and the line runs from 4 below the tag to the row's foot.
    EXPECT_TRUE(isShown(cell->viewTriangle));
    EXPECT_EQ(frameOf(cell->viewTriangle), "{{18, 29}, {7, 20}}");
    // Forces a drawing and reads back the recorded commands: one filled path with its base, 7
    // wide, at the top and its tip at (3.5, 4), thus pointing down.
    auto drawing = cell->viewTriangle->displayIfNeeded()->drawingCommands();
    ASSERT_EQ(drawing.size(), 1u);
    EXPECT_EQ(drawing[0].kind, CGDrawCommand::Kind::FillPath);
    EXPECT_EQ(drawing[0].points, (std::vector<CGPoint> { { 3.5, 4 }, { 7, 0 }, { 0, 0 } }));
    EXPECT_EQ(colourOf(drawing[0].fillColor), "239 48 48");
    // 33 is the triangle's top at 29 plus its depth of 4, so the line starts level with the tip. A
    // height of fltDianPuPromNormal - 33 then ends it at the foot.
    EXPECT_EQ(
        frameOf(cell->viewTriangleLine), NSStringFromCGRect(CGRectMake(21, 33, 0.5, plug->fltDianPuPromNormal - 33)));

    // The tap handler is called directly with the view's first recognizer, so both links need one
    // installed.
    cell->viewArrow4Prom()->tapSelf(*cell->viewArrow4Prom()->gestureRecognizers().front());
    cell->viewArrow4HuanGou()->tapSelf(*cell->viewArrow4HuanGou()->gestureRecognizers().front());
    // Kind 1 carries the id of the promotion. The exchange link reports kind 0 without an id,
    // which leaves two spaces side by side in its entry.
    EXPECT_EQ(log, (std::vector<std::string> { "1 P2001 去凑单", "0  换购商品" }));

    // huangouFlag still holds its text here: the empty huangouLists is enough to take the exchange
    // link away, and the other link stays.
    auto withoutExchange = rowFor(general(false));
    EXPECT_TRUE(isShown(withoutExchange->viewArrow4Prom()));
    EXPECT_FALSE(isShown(withoutExchange->viewArrow4HuanGou()));
}

}
