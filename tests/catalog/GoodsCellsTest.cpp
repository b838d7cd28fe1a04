/*
 * Checks how goods entries in JSON turn into labels, pictures and delegate calls in the one-column
 * list cell and the two-column grid cell. Cells are built directly, without a table, filled
 * through setGoodsDict or setItems, and read through their fields or view tags. Many entries mix
 * numbers, strings and missing keys, because the cells must accept them all. Several tests fill
 * the same cell again, as a table does when it reuses rows, to show that nothing of the previous
 * entry remains. Tests that tap first put the cell into a window with show.
 */
#include "tests/catalog/CatalogViewTest.h"

#include "src/catalog/goodslist/TLGoodGridCell.h"
#include "src/catalog/goodslist/TLGoodListCell.h"
#include "src/catalog/goodslist/TLPromImageView.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"

#include <vector>

namespace {

using GoodsCellsTest = CatalogViewTest;

// The style initialiser has to run before the cell is filled, as it would when a table asks for a
// new row.
Ref<TLGoodListCell> listCell()
{
    auto cell = std::make_shared<TLGoodListCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "GoodListCell");
    return cell;
}

Ref<TLGoodGridCell> gridCell()
{
    auto cell = std::make_shared<TLGoodGridCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "GoodGridCell");
    return cell;
}

// Looks the view up by tag anywhere below the root, so a test does not depend on how the cell
// nests its views.
template <class View> Ref<View> part(const Ref<UIView>& root, long long tag)
{
    return dynamicCast<View>(root->viewWithTag(tag));
}

Json goods(const char* json) { return Json::parse(json); }

// Keeps the whole entry, so a test can check both how often the cell called and which goods it
// passed on.
struct MoreListener : TLGoodListCellDelegate {
    std::vector<Json> heard;
    void callMoreFunction(TLGoodListCell&, const Json& goodsDict) override { heard.push_back(goodsDict); }
};

// Keeps just the goods number, in tap order; an entry without one is recorded as an empty string.
struct GridListener : TLGoodGridCellDelegate {
    std::vector<std::string> heard;
    void dpGoodsGridCell(TLGoodGridCell&, const Json& dict) override { heard.push_back(dict.value("goodsNo", "")); }
};

// Writes each of the three icon slots as text: "hidden", or the type and the picture name, as in
// "1:cuxiao1". A visible slot without a picture ends in "-", which keeps it apart from a hidden
// one.
std::vector<std::string> iconsOf(const Ref<UIControl>& box)
{
    std::vector<std::string> icons;
    for (long long tag = TLGoodGridCell::firstPromIconTag; tag < TLGoodGridCell::firstPromIconTag + 3; ++tag) {
        auto icon = part<TLPromImageView>(box, tag);
        icons.push_back(icon->isHidden()
                ? "hidden"
                : std::to_string(icon->promType()) + ":" + (icon->image() ? icon->image()->name() : "-"));
    }
    return icons;
}

}

TEST_F(GoodsCellsTest, PriceTextInBothCells)
{
    // Equal bounds give one price and different bounds a range with a single currency sign. Zero,
    // negative, missing and "NaN" bounds do not count as prices; if one usable bound is left it
    // stands alone. Strings keep their digits, so "12.50" is not shortened. At 131072 neighbouring
    // floats lie 1/64 apart, so .01 and .02 would both round to the same value and the range would
    // collapse. 9223372036854775808 is one more than a signed 64-bit integer can hold.
    const struct {
        const char* entry;
        const char* text;
    } cases[] = {
        { R"({"lowestSalePrice": 99, "highestSalePrice": 99})", "￥99" },
        { R"({"lowestSalePrice": 0, "highestSalePrice": 0})", "暂无价格" },
        { R"({})", "暂无价格" },
        { R"({"lowestSalePrice": 59, "highestSalePrice": 99})", "￥59-99" },
        { R"({"lowestSalePrice": "12.50", "highestSalePrice": "12.50"})", "￥12.50" },
        { R"({"lowestSalePrice": 59.9, "highestSalePrice": "99.00"})", "￥59.9-99.00" },
        // Prices a fen apart stay apart however large; numbers no integer or float holds are read as decimals.
        { R"({"lowestSalePrice": "131072.01", "highestSalePrice": "131072.02"})", "￥131072.01-131072.02" },
        { R"({"lowestSalePrice": 16777216.01, "highestSalePrice": 16777216.02})", "￥16777216.01-16777216.02" },
        // A number past every integer range is written with every digit, never in an exponent form.
        { R"({"lowestSalePrice": 1e99, "highestSalePrice": 1e99})",
            "￥1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000" },
        { R"({"lowestSalePrice": 1.234567890123457e+29, "highestSalePrice": 1.234567890123457e+29})",
            "￥123456789012345700000000000000" },
        { R"({"lowestSalePrice": -1e99, "highestSalePrice": -1e99})", "暂无价格" },
        { R"({"lowestSalePrice": 3e9, "highestSalePrice": 3e9})", "￥3000000000" },
        { R"({"lowestSalePrice": "NaN", "highestSalePrice": "NaN"})", "暂无价格" },
        { R"({"lowestSalePrice": 9223372036854775808, "highestSalePrice": 9223372036854775808})",
            "￥9223372036854775808" },
        { R"({"lowestSalePrice": -9223372036854775809, "highestSalePrice": -9223372036854775809})", "暂无价格" },
        // One bound alone is the price.
        { R"({"highestSalePrice": 99})", "￥99" },
        { R"({"lowestSalePrice": "59", "highestSalePrice": null})", "￥59" },
        { R"({"lowestSalePrice": "NaN", "highestSalePrice": "59"})", "￥59" },
        { R"({"highestSalePrice": 0})", "暂无价格" },
    };
    // Both cells are new for every entry and must show the same text, so a change to the price
    // rules has to reach the list and the grid alike.
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.entry);
        auto list = listCell();
        list->setGoodsDict(goods(testCase.entry));
        EXPECT_EQ(part<UILabel>(list->contentView(), TLGoodListCell::priceTag)->text(), testCase.text);
        auto grid = gridCell();
        // The grid cell takes an array; a single entry fills the left half.
        grid->setItems(Json::array({ goods(testCase.entry) }));
        EXPECT_EQ(grid->priceLabelLeft->text(), testCase.text);
    }
}

TEST_F(GoodsCellsTest, ListRowLabels)
{
    // An entry with isBbc "N" gets the self-operated badge, and its title starts with eight spaces
    // that make room for it. The promotion picture needs promoTags to be an object holding a
    // promoType; an empty object or an array hides it. A marketTag of 1, as number or string,
    // comes first: the "奶粉" entry with isBbc "N" and promoType "3" shows neither badge nor
    // picture, just the overseas label.
    const struct {
        const char* entry;
        bool selfOperated;
        const char* title;
        const char* promoPicture; // "-" when hidden.
        bool overseas;
    } cases[] = {
        { R"({"goodsName": "手机", "isBbc": "N"})", true, "        手机", "-", false },
        { R"({"goodsName": "手机", "isBbc": "Y"})", false, "手机", "-", false },
        { R"({"goodsName": "手机", "isBbc": "Y", "promoTags": {"promoType": 3}})", false, "手机",
            "goodListPromoType_3.png", false },
        { R"({"goodsName": "手机", "isBbc": "Y", "promoTags": {}})", false, "手机", "-", false },
        { R"({"goodsName": "手机", "isBbc": "Y", "promoTags": ["3"]})", false, "手机", "-", false },
        { R"({"goodsName": "奶粉", "isBbc": "N", "marketTag": 1, "promoTags": {"promoType": "3"}})", false, "奶粉", "-",
            true },
        { R"({"goodsName": "奶粉", "marketTag": "1"})", false, "奶粉", "-", true },
    };
    // This cell goes through all entries in turn while a new one is made for each. After the entry
    // with promoType 3, for instance, the next one must hide the picture again.
    auto reused = listCell();
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.entry);
        for (const auto& cell : { listCell(), reused }) {
            cell->setGoodsDict(goods(testCase.entry));
            EXPECT_EQ(
                !cell->contentView()->viewWithTag(TLGoodListCell::selfOperatedTag)->isHidden(), testCase.selfOperated);
            EXPECT_EQ(part<UILabel>(cell->contentView(), TLGoodListCell::titleTag)->text(), testCase.title);
            // A hidden picture reads as "-" whatever image it still holds, so the test does not
            // require the image to be cleared.
            EXPECT_EQ(cell->zhangshangFlag->isHidden() ? "-" : imageName(cell->zhangshangFlag->image()),
                testCase.promoPicture);
            EXPECT_EQ(!cell->imagVHaiWaiGou->isHidden(), testCase.overseas);
        }
    }
    auto cell = listCell();
    cell->setGoodsDict(
        goods(R"({"lowestSalePrice": 59, "highestSalePrice": 99, "marketTag": 1, "evaluatecount": "12"})"));
    auto price = part<UILabel>(cell->contentView(), TLGoodListCell::priceTag);
    EXPECT_EQ(imageName(cell->imagVHaiWaiGou->image()), "biaoqian");
    // The overseas label is placed 5 points after the price label's right edge, so its position
    // depends on the price's frame and must be set after it.
    EXPECT_DOUBLE_EQ(cell->imagVHaiWaiGou->frame().origin.x, price->frame().origin.x + price->frame().size.width + 5);
    auto reviews = part<UILabel>(cell->contentView(), TLGoodListCell::reviewCountTag);
    EXPECT_EQ(reviews->text(), "12人评论");
    EXPECT_DOUBLE_EQ(reviews->frame().origin.y, 87);
}

// Hiding the button has to stop the call itself, not just take the button out of sight.
TEST_F(GoodsCellsTest, MoreButtonTellsTheDelegateUnlessHidden)
{
    auto listener = std::make_shared<MoreListener>();
    auto cell = listCell();
    // The cell needs a real frame and a window before a tap can land on its button.
    cell->setFrame(CGRectMake(0, 100, 320, 125));
    show(cell);
    cell->setDelegate(listener);
    cell->setGoodsDict(goods(R"({"goodsNo": "A1"})"));
    ASSERT_TRUE(UIDriver::tap(cell->moreBtn));
    ASSERT_EQ(listener->heard.size(), 1u);
    EXPECT_EQ(listener->heard[0]["goodsNo"], "A1");

    cell->setHiddenMoreBtn(true);
    // The result of this tap is not checked, as a hidden button may simply refuse it. The event
    // sent directly afterwards gets past that, so the count stays at 1 only if the cell itself
    // holds the call back.
    UIDriver::tap(cell->moreBtn);
    cell->moreBtn->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(listener->heard.size(), 1u);
}

TEST_F(GoodsCellsTest, GridShowsOneOrTwoEntries)
{
    auto listener = std::make_shared<GridListener>();
    auto cell = gridCell();
    cell->setFrame(CGRectMake(0, 100, 320, 240));
    show(cell);
    cell->setDelegate(listener);
    // One entry hides the right half, two show it, and a third entry is ignored. The last row has
    // no isBbc, yet its title is indented by eight spaces: a missing value is treated like "N".
    const struct {
        const char* items;
        bool rightShown;
        const char* leftTitle;
    } cases[] = {
        { R"([{"goodsNo": "A1", "goodsName": "甲", "isBbc": "Y"}])", false, "甲" },
        { R"([{"goodsNo": "A1", "goodsName": "甲", "isBbc": "Y"}, {"goodsNo": "A2", "goodsName": "乙"}])", true, "甲" },
        { R"([{"goodsNo": "A3", "goodsName": "丙"}, {"goodsNo": "A4"}, {"goodsNo": "A5"}])", false, "        丙" },
    };
    // One cell serves all rows, so the right half must appear for the second row even though the
    // first one hid it.
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.items);
        cell->setItems(Json::parse(testCase.items));
        EXPECT_EQ(!cell->controlRight->isHidden(), testCase.rightShown);
        EXPECT_EQ(cell->titleLabelLeft->text(), testCase.leftTitle);
    }
    // The cell still holds the last row of the table, so the left half reports "A3". The second
    // row is then set again, and its right half reports "A2".
    ASSERT_TRUE(UIDriver::tap(cell->controlLeft));
    cell->setItems(Json::parse(cases[1].items));
    EXPECT_EQ(cell->titleLabelRight->text(), "        乙");
    ASSERT_TRUE(UIDriver::tap(cell->controlRight));
    EXPECT_EQ(listener->heard, (std::vector<std::string> { "A3", "A2" }));

    // With the overseas label shown, the review count stays hidden although the entry has 3
    // reviews, and the self-operated badge is hidden although isBbc is missing.
    cell->setItems(Json::parse(R"([{"goodsName": "奶粉", "marketTag": 1, "evaluatecount": 3}])"));
    EXPECT_TRUE(cell->controlLeft->viewWithTag(TLGoodGridCell::reviewCountTag)->isHidden());
    auto label = part<TLBImageView>(cell->controlLeft, TLGoodGridCell::promoLabelTag);
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(imageName(label->image()), "biaoqian");
    EXPECT_TRUE(cell->controlLeft->viewWithTag(TLGoodGridCell::selfOperatedTag)->isHidden());
}

// There are three slots, so the fourth and fifth promotions are dropped. Types may be numbers or
// strings, and the picture's number need not equal the type: type 4 shows "cuxiao3".
TEST_F(GoodsCellsTest, GridPromotionIcons)
{
    auto cell = gridCell();
    cell->setItems(Json::parse(R"([{"promList": [{"promType": 1}, {"promType": "20"}, {"promType": 4},
        {"promType": 5}, {"promType": 6}]}])"));
    EXPECT_EQ(iconsOf(cell->controlLeft), (std::vector<std::string> { "1:cuxiao1", "20:cuxiao20", "4:cuxiao3" }));
    // The first slot held "cuxiao1" before. Type 7 has no picture, so the old image must be
    // removed, otherwise the slot would read "7:cuxiao1".
    cell->setItems(Json::parse(R"([{"promList": [{"promType": 7}]}])"));
    EXPECT_EQ(iconsOf(cell->controlLeft), (std::vector<std::string> { "7:-", "hidden", "hidden" }))
        << "a type without a picture leaves an empty slot, and a reused row shows fewer icons";
    cell->setItems(Json::parse(R"([{"promList": []}])"));
    EXPECT_EQ(iconsOf(cell->controlLeft), (std::vector<std::string> { "hidden", "hidden", "hidden" }));
    // Hiding a slot also resets its type to 0, so no type from the previous entry is left in the
    // reused view.
    EXPECT_EQ(part<TLPromImageView>(cell->controlLeft, TLGoodGridCell::firstPromIconTag)->promType(), 0);
}
