/*
 * Checks the cells that make up an order's block in the list: the header with seller and status,
 * the goods rows, and the menu row with amount, buttons and payment countdown. Tests build an
 * order from JSON and a key that picks either the whole order or one of its shipping groups, pass
 * both to setOrderList, and read the cell's subviews. Taps reach a recording delegate while the
 * cell sits in a window. Some tests configure a cell a second time after prepareForReuse, where
 * leftovers of the former content would show.
 */
#include "src/orders/list/TLFOrderListHeaderCell.h"
#include "src/orders/list/TLFOrderListPrudctCell.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBView.h"
#include "tests/orders/OrderDetailViews.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>

using namespace OrderDetailViews;

namespace {

// Stands in for the list's controller and notes what the cells report. Both vectors grow together,
// so codes[i] and keys[i] belong to the same call. The key is kept as the reference received,
// which lets a test check that the cell passed on the very object it was given.
struct RecordingOperations : TLFOrderListOperationDelegate {
    void orderListOperationType(const std::string& code, const Ref<TLMOrderListTableKey>& key) override
    {
        codes.push_back(code);
        keys.push_back(key);
    }
    std::vector<std::string> codes;
    std::vector<Ref<TLMOrderListTableKey>> keys;
};

Ref<TLMOrderListMain> orderFrom(const Json& reply)
{
    auto order = std::make_shared<TLMOrderListMain>();
    order->toSelf(reply);
    return order;
}

// With isOrder true the cells read the order's own seller, goods and buttons; with false they read
// those of the group at shipIndex, counted from 0. An index past the last group is allowed and
// stands for a block without data.
Ref<TLMOrderListTableKey> blockKey(bool isOrder, long long shipIndex = 0)
{
    auto key = std::make_shared<TLMOrderListTableKey>();
    key->isOrder = isOrder;
    key->intShipIndex = shipIndex;
    return key;
}

// Rounded up to whole points, as the header's width limit is computed from the rounded arrow.
double arrowWidth() { return std::ceil(UIImage::imageNamed("icon_jiantou_xiao")->size().width); }

TEST(OrderListHeaderCell, SellerKindsFollowIdNameAndTheOrdersMallLink)
{
    struct Case {
        const char* name;
        Json order;
        long long kind;
        std::string title;
        std::optional<std::string> tapCode;
    };
    // The entry under "2" is the one that makes a seller a mall. The entry under "1" has no such
    // effect, as the shop case shows, which has that entry alone and stays kind 2.
    Json mallLinks { { "1", "https://a.example" }, { "2", "https://mall.example" } };
    // Kind 1 is the store itself, 2 a shop and 4 a mall. A seller needs both an id and a name:
    // with either missing the header falls back to the store's name, even if a mall link is
    // present.
    std::vector<Case> cases {
        { "id without a name", { { "shopid", "7" }, { "shopName", "" } }, 1, "途洛在线", std::nullopt },
        { "a shop", { { "shopid", "7" }, { "shopName", "小店" }, { "shopIconLinkMap", { { "1", "x" } } } }, 2, "小店",
            "GotoShop" },
        { "a mall link", { { "shopid", "7" }, { "shopName", "小店" }, { "shopIconLinkMap", mallLinks } }, 4, "小店",
            "GotoMall" },
        { "a link without a seller", { { "shopIconLinkMap", mallLinks } }, 1, "途洛在线", std::nullopt },
    };
    for (auto& each : cases) {
        SCOPED_TRACE(each.name);
        auto cell = makeCell<TLFOrderListHeaderCell>(40);
        auto operations = std::make_shared<RecordingOperations>();
        cell->delegateOperation = operations;
        auto key = blockKey(true);
        cell->setOrderList(orderFrom(each.order), key);
        EXPECT_EQ(cell->orderListHeaderType, each.kind);
        EXPECT_EQ(cell->btnIconTitle->titleForState(UIControlState::Normal), each.title);
        EXPECT_EQ(cell->imgvArrow->isHidden(), each.kind == 1);
        EXPECT_EQ(cell->btnIconTitle->userInteractionEnabled, each.kind != 1);
        EXPECT_EQ(cell->btnIconTitle->imageForState(UIControlState::Normal)->name(),
            each.kind == 2 ? "list_icon_dianpu" : "list_icon_logo");
        auto window = windowHolding(cell);
        // For kind 1 the tap lands on a button with interaction turned off, so the recorded list
        // has to stay empty.
        UIDriver::tap(cell->btnIconTitle);
        EXPECT_EQ(operations->codes,
            each.tapCode ? std::vector<std::string> { *each.tapCode } : std::vector<std::string> {});
        if (each.kind == 4) {
            // The address is the one under "2", not the first in the map.
            EXPECT_EQ(cell->strShipUrl, "https://mall.example");
        }
    }
}

TEST(OrderListHeaderCell, StatusDeleteIconAndGroupBlocks)
{
    // Order and group carry different statuses, and only the order has a seller-independent delete
    // button, so each check below shows which of the two the header read.
    auto order = orderFrom(Json::parse(R"({"orderStatus":"待支付","isShip":"Y",
        "orderButtons":[{"buttonName":"删除","buttonCode":"btn_del"}],
        "ships":[{"shipStatus":"已出库","shopid":"9","shopName":"旗舰店","shipButtons":[]}]})"));
    auto cell = makeCell<TLFOrderListHeaderCell>(40);
    auto operations = std::make_shared<RecordingOperations>();
    cell->delegateOperation = operations;
    auto orderKey = blockKey(true);
    cell->setOrderList(order, orderKey);
    EXPECT_FALSE(cell->btnDelete->isHidden());
    EXPECT_FALSE(cell->viewLine->isHidden());
    // With the delete icon the status runs from x 170 to 263, leaving the last 57 points to the
    // separator and the icon. Without the icon the label is 140 wide, as checked for the group
    // block.
    EXPECT_EQ(cell->labStatus->frame(), CGRectMake(320 - 150, 0, 93, 40));
    EXPECT_EQ(cell->labStatus->text(), "待支付");
    auto window = windowHolding(cell);
    UIDriver::tap(cell->btnDelete);
    ASSERT_EQ(operations->codes, std::vector<std::string> { "btn_del" });
    // Compares references: the delegate must receive the same key object that setOrderList got.
    EXPECT_EQ(operations->keys[0], orderKey);

    // The group block takes the group's seller, status and buttons; the cell is reused for it.
    cell->prepareForReuse();
    cell->setOrderList(order, blockKey(false, 0));
    EXPECT_TRUE(cell->btnDelete->isHidden());
    EXPECT_EQ(cell->labStatus->frame().size.width, 140);
    EXPECT_EQ(cell->labStatus->text(), "已出库");
    EXPECT_EQ(cell->orderListHeaderType, TLFOrderListHeaderCell::shop);
    EXPECT_EQ(cell->imgvArrow->frame().origin.x, CGRectGetMaxX(cell->btnIconTitle->frame()) + 4);

    // A group outside the order's groups, after a shop block: the store's own name, nothing left over.
    cell->prepareForReuse();
    // The order has one group, so index 5 finds nothing. The preceding shop block had set a
    // status, a shop id, a visible arrow and a tappable name, and each of these must be reset.
    cell->setOrderList(order, blockKey(false, 5));
    EXPECT_FALSE(cell->modelShip);
    EXPECT_EQ(cell->labStatus->text(), "");
    EXPECT_EQ(cell->btnIconTitle->titleForState(UIControlState::Normal), "途洛在线");
    EXPECT_TRUE(cell->imgvArrow->isHidden());
    EXPECT_FALSE(cell->btnIconTitle->userInteractionEnabled);
    EXPECT_EQ(cell->strShopID, "");
}

TEST(OrderListHeaderCell, ALongShopNameIsLimitedToTheNameColumn)
{
    auto cell = makeCell<TLFOrderListHeaderCell>(40);
    std::string longName;
    // Thirty glyphs of about 13 points come to some 390 points, more than the whole cell, so the
    // limit is certain to apply.
    for (int count = 0; count < 30; ++count)
        longName += "店";
    cell->setOrderList(orderFrom({ { "shopid", "1" }, { "shopName", longName } }), blockKey(true));
    EXPECT_LE(cell->btnIconTitle->frame().size.width, 320 - 187 - arrowWidth() + 4 + 37);
    // The two bounds enclose the width: at most the name column plus 37 points for the icon area,
    // and less than one 13-point glyph below that. A limit that cuts the name too early fails
    // here, one that lets it run on fails above.
    EXPECT_GT(cell->btnIconTitle->frame().size.width, 320 - 187 - arrowWidth() + 4 + 37 - 13) << "one glyph short";
}

TEST(OrderListHeaderCell, AShortSellerNameIsShownWholeBesideItsIcon)
{
    // The seller area is the name's width and 37 points: the icons' insets and the icon itself.
    struct Case {
        const char* name;
        Json order;
        std::string title;
    };
    std::vector<Case> cases {
        { "the store's own name", Json::object(), "途洛在线" },
        { "a shop", { { "shopid", "7" }, { "shopName", "云川数码旗舰店" } }, "云川数码旗舰店" },
        { "a mall", { { "shopid", "7" }, { "shopName", "途洛超市" }, { "shopIconLinkMap", { { "2", "x" } } } },
            "途洛超市" },
    };
    for (auto& each : cases) {
        SCOPED_TRACE(each.name);
        auto cell = makeCell<TLFOrderListHeaderCell>(40);
        cell->setOrderList(orderFrom(each.order), blockKey(true));
        auto& button = cell->btnIconTitle;
        ASSERT_EQ(button->titleForState(UIControlState::Normal), each.title);
        // Asks the button for the rectangle it really gives the title after its insets and icon,
        // since a wide enough button can still cut its name.
        auto shown = button->titleRectForContentRect(button->contentRectForBounds(button->bounds()));
        // The box of 1000 points is far wider than any of these names, so this is the name's
        // natural width on one line.
        auto needed = TLBExtension::tlSizeWithFont(each.title, UIFont::systemFontOfSize(13), CGSizeMake(1000, 100), 0);
        EXPECT_GE(shown.size.width, needed.width) << "the name is cut";
    }
}

// Goods rows count from 1, so row 1 shows product 0. The index path is set before setOrderList,
// which needs the row to choose the product.
Ref<TLFOrderListPrudctCell> goodsRow(
    const Ref<TLMOrderListMain>& order, const Ref<TLMOrderListTableKey>& key, long row = 1)
{
    auto cell = makeCell<TLFOrderListPrudctCell>(200);
    cell->setIndexPath(NSIndexPath(0, row));
    cell->setOrderList(order, key);
    return cell;
}

TEST(OrderListPrudctCell, NamePriceAndQuantity)
{
    auto order = orderFrom(Json::parse(R"({"ordertype":"14","orderProducts":[
        {"prodName":"赠送的杯子","itemType":2,"salePrice":"12.00","quantity":3},
        {"prodName":"茶叶","salePrice":"","quantity":0},
        {"prodName":"贵重物品","salePrice":"1234567890123.00"}]})"));
    auto gift = goodsRow(order, blockKey(true), 1);
    auto name = gift->labProductName->text();
    // The name is preceded by spaces that make room for the gift label. Their number depends on
    // the font, so the test locates the name and examines what stands before it.
    auto nameStart = name.find("赠送的杯子");
    ASSERT_NE(nameStart, std::string::npos);
    auto spaces = name.substr(0, nameStart);
    EXPECT_EQ(spaces.find_first_not_of(' '), std::string::npos);
    auto font = UIFont::systemFontOfSize(12);
    // Measures the run in front of a glyph and subtracts the glyph, because text measurement can
    // leave out white space at the end of a line.
    auto runWidth = [&](const std::string& run) {
        return TLBExtension::tlSizeWithFont(run + "赠", font, CGSizeMake(1000, 100), 0).width
            - TLBExtension::tlSizeWithFont("赠", font, CGSizeMake(1000, 100), 0).width;
    };
    EXPECT_GT(runWidth(spaces), 24);
    // One space fewer must no longer exceed 24 points. If a space were 3.5 points wide, seven
    // would give 24.5 and six 21, so seven would be the right number.
    EXPECT_LE(runWidth(spaces.substr(1)), 24) << "the shortest run past 24 points";
    EXPECT_FALSE(gift->labGift->isHidden());
    EXPECT_EQ(gift->labGift->frame().origin, CGPointMake(95, 8));
    EXPECT_EQ(gift->labProductPrice->text(), "￥12.00");
    EXPECT_EQ(gift->labProductQuantity->text(), "×3");
    EXPECT_FALSE(gift->imgvTag->isHidden()) << "overseas order";
    // The 3 points above and the 88 of the goods area add up to 91, the height of a plain row in
    // the height checks of the tests below.
    EXPECT_EQ(gift->viewBack->frame(), CGRectMake(0, 3, 320, 88));

    auto plain = goodsRow(order, blockKey(true), 2);
    EXPECT_EQ(plain->labProductName->text().find("茶叶"), 0u);
    EXPECT_TRUE(plain->labGift->isHidden());
    // An empty price and a quantity of 0 show as a single space, not as "￥" or "×0".
    EXPECT_EQ(plain->labProductPrice->text(), " ");
    EXPECT_EQ(plain->labProductQuantity->text(), " ");

    auto wide = goodsRow(order, blockKey(true), 3);
    EXPECT_TRUE(wide->labProductPrice->adjustsFontSizeToFitWidth);
    EXPECT_FALSE(plain->labProductPrice->adjustsFontSizeToFitWidth);

    // Row 4 would be product 3 of an order that has products 0 to 2; the cell must come out empty
    // without reading past the end.
    auto outside = goodsRow(order, blockKey(true), 4);
    EXPECT_EQ(outside->labProductName->text(), "");
    EXPECT_FALSE(outside->modelProduct);
}

// A warranty bought with the goods has a line of its own under them, so that the block's lines add up to its total;
// the row grows by one line per warranty, and a reused cell keeps none of another goods' lines.
TEST(OrderListPrudctCell, WarrantiesBoughtWithTheGoodsHaveALineEach)
{
    // The second product has a string where the first has an array of warranties, so it checks
    // that a value of another type counts as no warranties.
    auto order = orderFrom(Json::parse(R"({"ordertype":"1","orderProducts":[
        {"prodName":"55英寸4K智能电视","salePrice":"3299.00","quantity":1,"extendedWarranty":[
            {"name":"电视延保2年","price":"199.00","quantity":"1"},{"name":"意外保1年","price":"99.00","quantity":"2"}]},
        {"prodName":"电热水壶","itemType":2,"salePrice":"0.00","quantity":1,"extendedWarranty":"none"}]})"));
    auto key = blockKey(true);
    auto cell = goodsRow(order, key, 1);
    ASSERT_EQ(cell->warrantyLines.size(), 2u);
    EXPECT_EQ(UIDriver::visibleTexts(cell->warrantyLines[0]),
        (std::vector<std::string> { "特惠", "电视延保2年", "￥199.00", "×1" }));
    EXPECT_EQ(UIDriver::visibleTexts(cell->warrantyLines[1]),
        (std::vector<std::string> { "特惠", "意外保1年", "￥99.00", "×2" }));
    // The line height is taken from the cell and not fixed here; the checks below need just the
    // positions and totals to agree with it.
    double line = cell->warrantyLines[0]->frame().size.height;
    EXPECT_GT(line, 0);
    EXPECT_EQ(cell->warrantyLines[0]->frame().origin.y, 88);
    EXPECT_EQ(cell->warrantyLines[1]->frame().origin.y, 88 + line);
    EXPECT_EQ(cell->viewBack->frame().size.height, 88 + 2 * line);

    // The height function has no index path and finds the product through the key's index, which
    // counts from 0: index 0 is the goods of row 1. The result must equal the 3-point gap plus the
    // height of viewBack, or the table would cut or stretch the row.
    key->intPrudctIndex = 0;
    EXPECT_EQ(TLFOrderListPrudctCell::heightOfCellWithModel(order, key), 91 + 2 * line);
    key->intPrudctIndex = 1;
    EXPECT_EQ(TLFOrderListPrudctCell::heightOfCellWithModel(order, key), 91) << "no array, no line";

    cell->prepareForReuse();
    cell->setIndexPath(NSIndexPath(0, 2));
    // Row 2 and the key's index 1 both name the kettle, which has no warranty lines. The old lines
    // must leave the view tree as well as the vector, which the text search checks.
    cell->setOrderList(order, key);
    EXPECT_TRUE(cell->warrantyLines.empty());
    EXPECT_EQ(UIDriver::findByText(cell, "电视延保2年"), nullptr);
    EXPECT_EQ(cell->viewBack->frame().size.height, 88);
}

TEST(OrderListPrudctCell, ContractLinesActivateLinkHeightsAndTaps)
{
    // The group holds four goods: two with plan details, one with the flag but no details, and one
    // without either. The activate button is present in the order and in the group, so its absence
    // from the whole-order block cannot come from missing data.
    auto shipped = Json::parse(R"({"isShip":"Y","ordertype":"1",
        "orderButtons":[{"buttonName":"激活","buttonCode":"btn_act"}],
        "orderProducts":[{"prodName":"手机","isShowCardNoContractInfo":"Y","cardNoContractInfo":{"contractName":"套餐A",
            "phoneNo":"13800000000","cityName":"北京"}}],
        "ships":[{"shipButtons":[{"buttonName":"激活","buttonCode":"btn_act"}],"shipProducts":[
            {"prodName":"手机","isShowCardNoContractInfo":"Y","cardNoContractInfo":{"contractName":"套餐A",
                "phoneNo":"13800000000","cityName":"北京"}},
            {"prodName":"手机","isShowCardNoContractInfo":"Y","cardNoContractInfo":{"contractName":"套餐B",
                "phoneNo":"13900000000"}},
            {"prodName":"壳","isShowCardNoContractInfo":"Y"},
            {"prodName":"膜"}]}]})");
    auto order = orderFrom(shipped);
    auto groupKey = blockKey(false, 0);
    auto cell = goodsRow(order, groupKey, 1);
    double h13 = TLBExtension::tlSizeWithFont("测试字体13", UIFont::systemFontOfSize(13), CGSizeMake(320, 16.9), 0).height;
    // Two 13-point lines and 98 fixed points, rounded up. With lines of 16 points this is 130, and
    // the row is 133 with the 3-point gap.
    double tall = std::ceil(2 * h13 + 98);
    EXPECT_FALSE(cell->labTitle->isHidden());
    EXPECT_EQ(cell->labTitle->text(), "合约计划：");
    EXPECT_EQ(cell->labPlan->text(), "套餐A");
    EXPECT_EQ(cell->labPlanPhone->text(), "13800000000(北京)");
    EXPECT_FALSE(cell->btnActive->isHidden());
    EXPECT_EQ(cell->viewBack->frame().size.height, tall);
    EXPECT_TRUE(cell->imgvTag->isHidden());

    auto operations = std::make_shared<RecordingOperations>();
    cell->delegateOperation = operations;
    auto window = windowHolding(cell);
    UIDriver::tap(cell->btnActive);
    UIDriver::tap(cell->imgvProductIcon);
    EXPECT_EQ(operations->codes, (std::vector<std::string> { "btn_act", "GotoOrderDetail" }));
    EXPECT_EQ(operations->keys[0], groupKey);

    // This product has no cityName, so the number stands without brackets, unlike
    // "13800000000(北京)".
    EXPECT_EQ(goodsRow(order, groupKey, 2)->labPlanPhone->text(), "13900000000");

    // Heights: the flag alone makes the row tall, also without a plan name (whose lines stay hidden).
    std::vector<double> heights;
    // Goes one past the group's four goods: index 4 has no product and must give the plain height
    // of 91.
    for (long long index = 0; index < 5; ++index) {
        groupKey->intPrudctIndex = index;
        heights.push_back(TLFOrderListPrudctCell::heightOfCellWithModel(order, groupKey));
    }
    EXPECT_EQ(heights, (std::vector<double> { tall + 3, tall + 3, tall + 3, 91, 91 }));
    EXPECT_TRUE(goodsRow(order, groupKey, 3)->labTitle->isHidden());

    // A whole-order block shows no activate link, whatever its buttons.
    auto unshipped = shipped;
    unshipped["isShip"] = "N";
    auto whole = goodsRow(orderFrom(unshipped), blockKey(true), 1);
    EXPECT_TRUE(whole->btnActive->isHidden());
    EXPECT_FALSE(whole->labPlan->isHidden());
}

}

#include "src/orders/list/TLFOrderListMenuCell.h"
#include "src/orders/list/TLOrderTimeLab.h"
#include "src/ui/controls/TLCTimer.h"

#include "platform/core/Clock.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/Text.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"

namespace {

// Height of one 16-point line, rounded up. The menu row's height is this plus 24 points, or plus
// 64 when there are buttons or a tip to show.
double h16()
{
    return std::ceil(
        TLBExtension::tlSizeWithFont("测试字体16", UIFont::systemFontOfSize(16), CGSizeMake(320, 20.8), 0).height);
}

// Each title is "按钮" followed by the code, so a title read from a button tells which code it was
// made from.
Json buttonsNamed(std::initializer_list<const char*> codes)
{
    Json buttons = Json::array();
    for (auto code : codes)
        buttons.push_back({ { "buttonName", std::string("按钮") + code }, { "buttonCode", code } });
    return buttons;
}

Ref<TLFOrderListMenuCell> menuRow(const Ref<TLMOrderListMain>& order, const Ref<TLMOrderListTableKey>& key,
    const Ref<TLCTimer>& timer = nullptr)
{
    auto cell = makeCell<TLFOrderListMenuCell>(100);
    cell->setOrderList(order, key, timer);
    return cell;
}

std::vector<std::string> shownTitles(const TLFOrderListMenuCell& cell)
{
    std::vector<std::string> titles;
    for (auto& button : cell.maryCurrentShowBtns)
        titles.push_back(button->titleForState(UIControlState::Normal));
    return titles;
}

// The font and colour of the amount line at the UTF-16 index of the first occurrence of the piece.
std::pair<Ref<UIFont>, Ref<UIColor>> amountStyleAt(const TLFOrderListMenuCell& cell, const std::string& piece)
{
    // Attributes are indexed in UTF-16 units, so the search runs on UTF-16 too; an offset into the
    // UTF-8 string would be too large after the first Chinese character.
    auto text = cell.labPrice->attributedText();
    auto at = text->utf16().find(Text::toUtf16(piece));
    EXPECT_NE(at, std::u16string::npos) << piece;
    auto attributes = text->attributesAtIndex(at);
    return { attributes[NSFontAttributeName].objectAs<UIFont>(),
        attributes[NSForegroundColorAttributeName].objectAs<UIColor>() };
}

TEST(OrderListMenuCell, ButtonsAmountLineAndTaps)
{
    // btn_del is left out of the expected titles: the menu row does not offer deletion, which the
    // header shows as an icon.
    auto order = orderFrom({ { "orderProductTotalCount", 2 }, { "restAmmount", "88.00" },
        { "orderButtons", buttonsNamed({ "btn_pay", "btn_cel", "btn_del" }) } });
    auto cell = menuRow(order, blockKey(true));
    EXPECT_EQ(shownTitles(*cell), (std::vector<std::string> { "按钮btn_pay", "按钮btn_cel" }));
    // Buttons are laid out from the right in steps of 80 points, the first code outermost. By that
    // rule the eighth starts at 320 - 82 - 560 = -322.
    EXPECT_EQ(cell->maryBtns[0]->frame().origin.x, 320 - 82);
    EXPECT_EQ(cell->maryBtns[1]->frame().origin.x, 320 - 162);
    EXPECT_TRUE(cell->maryBtns[2]->isHidden());
    EXPECT_TRUE(cell->maryBtns[0]->layer()->borderColor->isEqual(*UIColor::colorWithRed(239 / 255.0, 48 / 255.0, 48 / 255.0, 1)));
    EXPECT_EQ(cell->labPrice->attributedText()->string(), "共 2 件商品，实付:￥88.00");
    auto [countFont, countColor] = amountStyleAt(*cell, "2");
    EXPECT_EQ(countFont->pointSize(), 12);
    auto [yenFont, yenColor] = amountStyleAt(*cell, "￥");
    EXPECT_EQ(yenFont->pointSize(), 12);
    EXPECT_TRUE(yenColor->isEqual(*countColor));
    auto [captionFont, captionColor] = amountStyleAt(*cell, "实付");
    EXPECT_FALSE(captionColor->isEqual(*countColor)) << "the caption stays grey";
    auto [integerFont, integerColor] = amountStyleAt(*cell, "88");
    EXPECT_EQ(integerFont->pointSize(), 16);
    EXPECT_TRUE(integerFont->isBold());
    // The yuan are bold and the fraction is not, so "88" and ".00" must be separate runs.
    EXPECT_FALSE(amountStyleAt(*cell, ".00").first->isBold());
    EXPECT_EQ(TLFOrderListMenuCell::menuCellH(blockKey(true), order), h16() + 64);

    // Ten usable buttons (and one without a name): eight shown; the eighth reports the eighth code.
    Json many = buttonsNamed({ "b0", "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9" });
    // Inserted between b2 and b3. If the nameless button took up a place, the eighth button would
    // report b6 instead of b7.
    many.insert(many.begin() + 3, Json { { "buttonName", "" }, { "buttonCode", "btn_cfm" } });
    auto crowded = menuRow(orderFrom({ { "orderButtons", many } }), blockKey(true));
    auto operations = std::make_shared<RecordingOperations>();
    crowded->delegateOperation = operations;
    EXPECT_EQ(crowded->maryCurrentShowBtns.size(), 8u);
    // The code list holds all ten usable codes although eight buttons are shown; a button finds
    // its code by its position in that list.
    EXPECT_EQ(crowded->maryCurrentBtnsCodes.size(), 10u);
    auto window = windowHolding(crowded);
    // The eighth button stands left of a narrow screen: its action is sent directly.
    crowded->maryBtns[7]->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    UIDriver::tap(crowded->maryBtns[0]);
    EXPECT_EQ(operations->codes, (std::vector<std::string> { "b7", "b0" }));
    EXPECT_EQ(crowded->labPrice->attributedText()->string(), "实付:￥") << "no goods count, no amount";
}

TEST(OrderListMenuCell, PresaleCaptionsTipsAndHeights)
{
    // The order's own deposit is 1.00 and the group's is 30.00, so the expected text shows that a
    // group block takes its amounts from the group.
    Json presale { { "ordertype", "5" }, { "isShip", "Y" }, { "isShowDepositAmount", "Y" }, { "depositAmount", "1.00" },
        { "ships", Json::array({ { { "depositAmount", "30.00" }, { "balanceAmount", "70.00" },
                       { "shippingActualPayAmount", "100.00" }, { "shipButtons", buttonsNamed({ "btn_dpay" }) } } }) } };
    struct Case {
        const char* name;
        Json changes;
        std::string text;
    };
    // For ordertype 5 the deposit flag is honoured before the paid flag, so an unpaid deposit
    // still reads "定金". For other types the deposit flag is ignored, and isShowActualPayAmount "N"
    // changes the caption from "实付" to "应付".
    std::vector<Case> cases {
        { "deposit", Json::object(), "定金:￥30.00" },
        { "final payment", { { "isShowDepositAmount", "N" }, { "isShowBalanceAmount", "Y" } }, "尾款:￥70.00" },
        { "paid amount", { { "isShowDepositAmount", "N" }, { "isShowActualPayAmount", "Y" } }, "实付:￥100.00" },
        { "not presale", { { "ordertype", "1" } }, "实付:￥100.00" },
        // Money not taken (an order waiting for its payment or paid on delivery, a cancelled one) is no "实付".
        { "not paid", { { "ordertype", "1" }, { "isShowActualPayAmount", "N" } }, "应付:￥100.00" },
        { "presale deposit not paid", { { "isShowActualPayAmount", "N" } }, "定金:￥30.00" },
    };
    for (auto& each : cases) {
        SCOPED_TRACE(each.name);
        auto reply = presale;
        reply.update(each.changes);
        EXPECT_EQ(menuRow(orderFrom(reply), blockKey(false, 0))->labPrice->attributedText()->string(), each.text);
    }

    auto tipped = presale;
    tipped["depositDoneTip"] = "定金已付，尾款 5 月 1 日开始支付";
    auto cell = menuRow(orderFrom(tipped), blockKey(false, 0));
    EXPECT_FALSE(cell->labPresale->isHidden());
    EXPECT_EQ(cell->labPresale->text(), "定金已付，尾款 5 月 1 日开始支付");
    // The group does have a btn_dpay button; the tip takes its place in the row.
    EXPECT_TRUE(cell->maryCurrentShowBtns.empty());
    EXPECT_TRUE(cell->labTime->isHidden());

    auto group = orderFrom({ { "fightGroupPayTip", "还差 1 人成团" } });
    EXPECT_EQ(menuRow(group, blockKey(true))->labPresale->text(), "还差 1 人成团");
    EXPECT_EQ(TLFOrderListMenuCell::menuCellH(blockKey(true), group), h16() + 64) << "a tip without buttons";
    auto bare = orderFrom({ { "orderButtons", buttonsNamed({ "btn_del", "btn_act" }) } });
    // Neither of these codes gets a button in this row, so the height is the one without a button
    // line, 40 points less than with it.
    EXPECT_EQ(TLFOrderListMenuCell::menuCellH(blockKey(true), bare), h16() + 24);
    // The order has one group, so index 3 has nothing to show and gets the low height; the cell
    // built from the same key below is empty to match.
    EXPECT_EQ(TLFOrderListMenuCell::menuCellH(blockKey(false, 3), orderFrom(presale)), h16() + 24);
    auto outside = menuRow(orderFrom(presale), blockKey(false, 3));
    EXPECT_EQ(outside->labPrice->text(), "");
    EXPECT_TRUE(outside->maryCurrentShowBtns.empty());
}

// Plays the part of the server's time in the reply. The pattern must be the one passed to
// addBeginTime, which has to parse this string.
std::string serverNow()
{
    NSDateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
    return formatter.stringFromDate(NSDate::date());
}

TEST(OrderListMenuCell, TheCountdownRunsToZeroThenDimsThePayButton)
{
    auto timer = std::make_shared<TLCTimer>();
    // The begin time comes before the start, and both before the cell is configured, so that the
    // countdown is worked out from a timer that already has its base.
    timer->addBeginTime(serverNow(), "yyyy-MM-dd HH:mm:ss");
    timer->startTimer();
    auto order = orderFrom({ { "isShowPayExpiryTime", "Y" }, { "payRemainTime", "3600" },
        { "orderButtons", buttonsNamed({ "btn_cel", "btn_pay" }) } });
    order->intPage = 1;
    auto cell = menuRow(order, blockKey(true), timer);
    // Position 1 because btn_pay is the second code. The reference is kept, so the checks after
    // reuse look at the same button object.
    auto pay = cell->maryBtns[1];
    auto time = [&] {
        return cell->labTime->labHour->text() + ":" + cell->labTime->labMinute->text() + ":"
            + cell->labTime->labSecond->text();
    };
    EXPECT_EQ(time(), "01:00:00");
    EXPECT_FALSE(cell->labTime->isHidden());
    EXPECT_FALSE(cell->labPayTimeTip->isHidden());
    // Two buttons take 160 points, and the countdown starts 80 points left of them, at x 80. It is
    // 15 high and placed around the buttons' centre line.
    EXPECT_EQ(cell->labTime->frame(), CGRectMake(320 - 160 - 80, cell->fltBtnCenter - 8, 70, 15));
    // Left of two buttons the caption's column is 65 points wide: the caption shows whole, in a smaller font.
    EXPECT_EQ(cell->labPayTimeTip->displayedLines(), (std::vector<std::string> { "剩余支付时间" }));
    EXPECT_LT(cell->labPayTimeTip->displayedFont()->pointSize(), 12);

    Clock::advance(1);
    // The event is called by hand after moving the clock, so the test waits for no real second.
    // The steps of 1 and 3599 add up to the 3600 of payRemainTime, which brings the display
    // exactly to zero.
    cell->payTimerEvent(timer);
    EXPECT_EQ(time(), "00:59:59");
    Clock::advance(3599);
    cell->payTimerEvent(timer);
    EXPECT_EQ(time(), "00:00:00");
    EXPECT_DOUBLE_EQ(pay->alpha(), 0.2);
    EXPECT_FALSE(pay->userInteractionEnabled);
    EXPECT_FALSE(cell->labPayTimeTip->isHidden());
    EXPECT_DOUBLE_EQ(cell->maryBtns[0]->alpha(), 1) << "only the pay button";

    // The next configuration undoes the dimming.
    cell->prepareForReuse();
    // This order has time left but no isShowPayExpiryTime, so the countdown is hidden while the
    // pay button must be usable again.
    cell->setOrderList(orderFrom({ { "orderButtons", buttonsNamed({ "btn_cel", "btn_pay" }) }, { "payRemainTime", "9" } }),
        blockKey(true), timer);
    EXPECT_DOUBLE_EQ(pay->alpha(), 1);
    EXPECT_TRUE(pay->userInteractionEnabled);
    EXPECT_TRUE(cell->labTime->isHidden());
}

TEST(OrderListMenuCell, PayStatesWithoutARunningCountdown)
{
    struct Case {
        const char* name;
        Json order;
        bool dimmed;
        bool captionShown;
    };
    // A pay button is dimmed when the remaining time is missing or 0, whichever of the pay codes
    // it carries. With 600 seconds left and no flag it stays usable and no caption appears.
    // Without a pay button a time of 0 has no effect.
    std::vector<Case> cases {
        { "no pay time", { { "orderButtons", buttonsNamed({ "btn_pay" }) } }, true, true },
        { "pay time 0", { { "payRemainTime", "0" }, { "orderButtons", buttonsNamed({ "btn_fpay" }) } }, true, true },
        { "pay time without the flag",
            { { "payRemainTime", "600" }, { "orderButtons", buttonsNamed({ "btn_dpay" }) } }, false, false },
        { "no pay button", { { "payRemainTime", "0" }, { "orderButtons", buttonsNamed({ "btn_cel" }) } }, false,
            false },
    };
    // The timer gets a base time but is not started, so these states must follow from setOrderList
    // alone and not from a tick.
    auto timer = std::make_shared<TLCTimer>();
    timer->addBeginTime(serverNow(), "yyyy-MM-dd HH:mm:ss");
    for (auto& each : cases) {
        SCOPED_TRACE(each.name);
        auto cell = menuRow(orderFrom(each.order), blockKey(true), timer);
        auto operations = std::make_shared<RecordingOperations>();
        cell->delegateOperation = operations;
        EXPECT_DOUBLE_EQ(cell->maryBtns[0]->alpha(), each.dimmed ? 0.2 : 1);
        EXPECT_EQ(cell->labPayTimeTip->isHidden(), !each.captionShown);
        EXPECT_EQ(cell->labTime->labHour->text(), "00") << "the countdown text is not moved";
        auto window = windowHolding(cell);
        UIDriver::tap(cell->maryBtns[0]);
        // The dimming has to block the tap as well: a dimmed button records nothing, a normal one
        // exactly one code.
        EXPECT_EQ(operations->codes.size(), each.dimmed ? 0u : 1u);
    }
}

}
