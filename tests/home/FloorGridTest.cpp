/*
 * Checks the shortcut grid, the dynamic floor with its four blocks, and the goods and topic cells,
 * using models built from short helper functions. Each test binds a model, reads the resulting
 * views and then often binds another to the same view, since what is kept, rebuilt or hidden on
 * rebinding matters as much as the first result. View identity is compared through references,
 * which tells a kept view from a new one with equal contents. Time moves only when a test advances
 * the clock, so the rotation of goods can be followed step by step.
 */
#include "tests/home/FloorTestSupport.h"

#include "src/home/content/TLMDynamicChannelListItem.h"
#include "src/home/content/TLMFloorPhotoTemplet.h"
#include "src/home/content/TLMGoodsBean.h"
#include "src/home/content/TLMGoodsListItem.h"
#include "src/home/content/TLMPriceBean.h"
#include "src/home/content/TLMShortCutListItem.h"
#include "src/home/content/TLMShortCutPromoItem.h"
#include "src/home/content/TLMShortCutTemplet.h"
#include "src/home/floors/TLFSYCaiNiXiHuanCells.h"
#include "src/home/floors/TLFSYDynamicFloorView.h"
#include "src/home/floors/TLFSYKuaiJieRuKouCell.h"
#include "src/home/screen/TLMSYCaiNiXiHuanGoods.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIColor.h"

#include <functional>

namespace {

// Adds no members; it keeps these tests in a suite of their own on top of the helpers from
// FloorViewTest.
class FloorGridTest : public FloorViewTest { };

constexpr long long webPageCode = 10; // A code the grid accepts any number of times.

// Two calls with the same count give separate objects with equal contents, because the names
// depend on the index alone. The test that expects views to be kept relies on this. Sharing one
// code among the entries means the grid leaves none out as a repeat.
Ref<TLMPromsCMSTempletItem> shortcutFloor(size_t count)
{
    auto item = FloorViewTest::floor("tagShortcutTemplet");
    item->tagShortcutTemplet = std::make_shared<TLMShortCutTemplet>();
    item->tagShortcutTemplet->shortcutList.clear();
    for (size_t i = 0; i < count; ++i) {
        auto entry = std::make_shared<TLMShortCutListItem>();
        entry->menuCode = webPageCode;
        entry->menuName = "入口" + std::to_string(i);
        entry->promoList.clear();
        item->tagShortcutTemplet->shortcutList.push_back(entry);
    }
    return item;
}

// Returns the entries in subview order, which the tests use as grid order. Comparing two results
// compares the view references, so equality means the very same views and not just similar ones.
std::vector<Ref<TLFSYKuaiJieRuKouView>> entriesOf(const TLFSYBaseCell& cell)
{
    std::vector<Ref<TLFSYKuaiJieRuKouView>> entries;
    for (const auto& view : cell.contentView()->subviews())
        if (auto entry = std::dynamic_pointer_cast<TLFSYKuaiJieRuKouView>(view))
            entries.push_back(entry);
    return entries;
}

// Prices and the number of buyers stay text, as the badge tests need both usable numbers and empty
// strings. The price bean is created even when its fields are empty, so those cases test missing
// values and not a missing bean.
Ref<TLMGoodsListItem> goods(const std::string& name, const std::string& price = "", const std::string& salePrice = "",
    const std::string& bought = "")
{
    auto item = std::make_shared<TLMGoodsListItem>();
    item->goodsBean = std::make_shared<TLMGoodsBean>();
    item->goodsBean->skuName = name;
    item->goodsBean->priceBean = std::make_shared<TLMPriceBean>();
    item->goodsBean->priceBean->skuPrice = price;
    item->goodsBean->priceBean->skuSalePrice = salePrice;
    item->goodsBean->priceBean->boughtNum = bought;
    return item;
}

// The title carries the type number, so a block's title shows which channel it was given: type 0
// yields "频道0".
Ref<TLMDynamicChannelListItem> channel(long long type, std::vector<Ref<TLMGoodsListItem>> goodsList)
{
    auto item = std::make_shared<TLMDynamicChannelListItem>();
    item->channelType = type;
    item->channelTitle = "频道" + std::to_string(type);
    item->goodsList = std::move(goodsList);
    return item;
}

Ref<TLMPromsCMSTempletItem> dynamicFloor(std::vector<Ref<TLMDynamicChannelListItem>> channels)
{
    auto item = FloorViewTest::floor("dynamicFloorTemplet");
    item->dynamicFloorTemplet = std::move(channels);
    return item;
}

}

// Up to a single row the height is 78; a second row adds 68 and makes 146. Entries share the width
// evenly within a row: 6 make two rows of 3, each 375 / 3 = 125 wide, and 10 make two rows of 5,
// each 75 wide. Nine entries show 8, so both rows stay full.
TEST_F(FloorGridTest, TheShortcutGridLaysOutOneOrTwoRows)
{
    setScreen(375);
    struct Case {
        size_t entries;
        size_t shown;
        double height;
        double entryWidth;
    };
    for (const auto& c : { Case { 4, 4, 78, 375 / 4.0 }, Case { 6, 6, 146, 125 }, Case { 9, 8, 146, 375 / 4.0 },
             Case { 10, 10, 146, 75 } }) {
        auto model = shortcutFloor(c.entries);
        EXPECT_EQ(TLFSYBaseCell::sizeOfCellClass("TLFSYKuaiJieRuKouCell", model), CGSizeMake(375, c.height));
        auto cell = makeCell<TLFSYKuaiJieRuKouCell>(model);
        cell->handleModel(model);
        auto entries = entriesOf(*cell);
        ASSERT_EQ(entries.size(), c.shown) << c.entries << " entries";
        EXPECT_DOUBLE_EQ(entries.front()->frame().size.width, c.entryWidth);
        EXPECT_DOUBLE_EQ(entries.front()->frame().origin.y, 10);
        // The last entry reveals the number of rows: it stands at 10 in a single row, and at 10 +
        // 68 = 78 when a second row exists.
        EXPECT_DOUBLE_EQ(entries.back()->frame().origin.y, c.shown > 5 ? 78 : 10);
    }

    // Two entries are too few for a grid, so the row has no size. A cell that showed four before
    // must empty its content view, or the old entries would remain in a row of zero height.
    auto two = shortcutFloor(2);
    EXPECT_EQ(TLFSYBaseCell::sizeOfCellClass("TLFSYKuaiJieRuKouCell", two), CGSizeZero);
    auto cell = makeCell<TLFSYKuaiJieRuKouCell>(shortcutFloor(4));
    cell->handleModel(shortcutFloor(4));
    cell->handleModel(two);
    EXPECT_TRUE(cell->contentView()->subviews().empty()) << "the previous grid goes";
}

// Rebinding an equal floor must not rebuild the entries, and equality is judged by what is
// visible, not by object identity. Each visible property therefore has to take part in the
// comparison: one left out would leave the old picture on screen after it changed.
TEST_F(FloorGridTest, ShortcutGridKeepsItsViewsForTheSameLookAndRebuildsForAnother)
{
    setScreen(375);
    auto cell = makeCell<TLFSYKuaiJieRuKouCell>(shortcutFloor(6));
    cell->handleModel(shortcutFloor(6));
    auto first = entriesOf(*cell);
    ASSERT_EQ(first.size(), 6u);

    // The cached page's floor and its fresh reply's: other objects, the same look.
    cell->handleModel(shortcutFloor(6));
    EXPECT_EQ(entriesOf(*cell), first);

    // Every row changes one thing in an otherwise equal floor, so a failure names the property
    // that the comparison missed. A new visible property of the grid deserves its own row here.
    struct Change {
        const char* what;
        std::function<void(TLMPromsCMSTempletItem&)> change;
    } changes[] = {
        { "a name", [](auto& floor) { floor.tagShortcutTemplet->shortcutList[3]->menuName = "新入口"; } },
        { "a colour", [](auto& floor) { floor.tagShortcutTemplet->shortcutList[0]->fontColor = "#00FF00"; } },
        { "a mark",
            [](auto& floor) {
                auto promo = std::make_shared<TLMShortCutPromoItem>();
                promo->menuPromo = "惠";
                floor.tagShortcutTemplet->shortcutList[1]->promoList = { promo };
            } },
        { "the background", [](auto& floor) { floor.tagShortcutTemplet->backgroundImg = "http://img.example/b.png"; } },
        { "the count", [](auto& floor) { floor.tagShortcutTemplet->shortcutList.pop_back(); } },
    };
    for (auto& row : changes) {
        SCOPED_TRACE(row.what);
        cell->handleModel(shortcutFloor(6));
        // Holding the old entries keeps them alive during the rebuild. If they were freed, a new
        // view could be placed at the same address and the comparison below would take it for the
        // old one.
        auto before = entriesOf(*cell);
        auto model = shortcutFloor(6);
        row.change(*model);
        cell->handleModel(model);
        auto after = entriesOf(*cell);
        ASSERT_FALSE(after.empty());
        EXPECT_NE(after.front(), before.front()) << "rebuilt";
        EXPECT_EQ(after.size(), model->tagShortcutTemplet->shortcutList.size());
    }
    // Another screen width is another look.
    cell->handleModel(shortcutFloor(6));
    // The model stays the same and just the screen changes. Entries kept from the 375 layout would
    // still be 125 wide, while 320 needs 320 / 3, about 106.7.
    auto wide = entriesOf(*cell);
    setScreen(320);
    cell->handleModel(shortcutFloor(6));
    ASSERT_EQ(entriesOf(*cell).size(), 6u);
    EXPECT_NE(entriesOf(*cell).front(), wide.front());
    EXPECT_DOUBLE_EQ(entriesOf(*cell).front()->frame().size.width, 320 / 3.0);
}

// Covers the colour fallback, the mark's position and the tap number on one grid, with a different
// entry for each, so that one entry's settings would show up if they leaked into another.
TEST_F(FloorGridTest, ShortcutEntriesShowTheirColoursAndMarkAndReportTheirPosition)
{
    setScreen(375);
    auto model = shortcutFloor(4);
    auto& list = model->tagShortcutTemplet->shortcutList;
    // Four digits are no valid colour, so the first entry falls back to 333333. The second shows
    // that a leading # is accepted and gives the same colour as the bare digits.
    list[0]->fontColor = "FF00";
    list[1]->fontColor = "#00FF00";
    auto promo = std::make_shared<TLMShortCutPromoItem>();
    promo->menuPromo = "一个相当长的促销标记文字";
    promo->markColor = "0000FF";
    list[2]->promoList = { promo };
    auto cell = shown(makeCell<TLFSYKuaiJieRuKouCell>(model));
    cell->handleModel(model);
    std::vector<long long> taps;
    cell->setTapViewBlock([&taps](long long index) { taps.push_back(index); });
    auto entries = entriesOf(*cell);
    ASSERT_EQ(entries.size(), 4u);

    EXPECT_TRUE(entries[0]->labName()->textColor()->isEqual(*TLBExtension::tlColorWithHexString("333333")));
    EXPECT_TRUE(entries[1]->labName()->textColor()->isEqual(*TLBExtension::tlColorWithHexString("00FF00")));
    EXPECT_TRUE(entries[0]->labMark()->isHidden());
    auto mark = entries[2]->labMark();
    EXPECT_FALSE(mark->isHidden());
    double width = entries[2]->bounds().size.width;
    // With four entries the width is 93.75, so the long mark starts at 46.875 and is cut to end at
    // 93.75. Without the cut its text would run into the neighbouring entry.
    EXPECT_DOUBLE_EQ(mark->frame().origin.x, width / 2) << "a long mark moves to the icon's centre";
    EXPECT_DOUBLE_EQ(CGRectGetMaxX(mark->frame()), width) << "and is cut at the entry's edge";
    EXPECT_TRUE(mark->textColor()->isEqual(*TLBExtension::tlColorWithHexString("0000FF")));

    window()->layoutIfNeeded();
    ASSERT_TRUE(UIDriver::tap(entries[2]));
    EXPECT_EQ(taps, std::vector<long long> { 3 });
}

// The channel type chooses the block, not the position in the list: type 0 fills the mobile block
// and 5 is dropped. The overseas and selection blocks receive no channel here, yet they still
// report 2 and 3 when tapped.
TEST_F(FloorGridTest, TheDynamicFloorPlacesFourBlocksThatReportOneToFour)
{
    setScreen(375);
    EXPECT_NEAR(TLFSYBaseCell::sizeOfCellClass("TLFSYDynamicFloorCell", nullptr).height, 217, 1e-9);
    auto model = dynamicFloor({ channel(0, { goods("a") }), channel(3, { goods("g") }), channel(5, { goods("x") }) });
    auto cell = shown(makeCell<TLFSYDynamicFloorCell>(model));
    cell->handleModel(model);
    std::vector<long long> taps;
    cell->setTapViewBlock([&taps](long long index) { taps.push_back(index); });
    auto floorView = cell->floorView;
    // The two widths add up to 372 and divide it 2 to 3: 372 * 0.4 = 148.8 and 372 * 0.6 = 223.2.
    EXPECT_NEAR(floorView->mobileView->frame().size.width, 148.8, 1e-9);
    EXPECT_NEAR(floorView->overseasView->frame().size.width, 223.2, 1e-9);
    EXPECT_NEAR(floorView->overseasView->frame().size.height, 85.6, 1e-9);
    EXPECT_EQ(floorView->mobileView->labTitle->text(), "频道0");
    EXPECT_EQ(floorView->overseasView->labTitle->text(), "") << "a channel type 5 goes nowhere";

    window()->layoutIfNeeded();
    ASSERT_TRUE(UIDriver::tap(floorView->mobileView));
    ASSERT_TRUE(UIDriver::tap(floorView->overseasView));
    ASSERT_TRUE(UIDriver::tap(floorView->selectionView));
    ASSERT_TRUE(UIDriver::tap(floorView->groupView));
    EXPECT_EQ(taps, (std::vector<long long> { 1, 2, 3, 4 }));
}

// Three goods with a step of 3 seconds come back to the first after the third step. Binding a
// single item must stop a timer that is already running, and binding two again must restart it.
TEST_F(FloorGridTest, TheMobileBlockRotatesItsGoodsUntilItGoes)
{
    setScreen(375);
    auto floorView = TLBView::getWithFrame<TLFSYDynamicFloorView>(CGRectMake(0, 0, 375, 217));
    floorView->handleModel(dynamicFloor({ channel(0, { goods("零"), goods("一"), goods("二") }) }));
    auto mobile = floorView->mobileView;
    std::vector<std::string> shownNames { mobile->labSubTitle->text() };
    for (int i = 0; i < 3; ++i) {
        Clock::advance(3);
        shownNames.push_back(mobile->labSubTitle->text());
    }
    EXPECT_EQ(shownNames, (std::vector<std::string> { "零", "一", "二", "零" }));

    floorView->handleModel(dynamicFloor({ channel(0, { goods("唯一") }) }));
    EXPECT_FALSE(mobile->isTimerRunning()) << "one goods does not rotate";

    floorView->handleModel(dynamicFloor({ channel(0, { goods("零"), goods("一") }) }));
    ASSERT_TRUE(mobile->isTimerRunning());
    // Both the local reference and the floor view own the block, so both are released before the
    // weak reference is checked. The final advance covers two more steps, showing that the clock
    // can pass them after the block is gone.
    WeakRef<TLFSYZhangShangZhuanXiangView> weakMobile = mobile;
    mobile.reset();
    floorView.reset();
    EXPECT_TRUE(weakMobile.expired()) << "the timer does not keep the block";
    Clock::advance(6);
}

// One floor view serves all the cases, so a badge hidden by one case must come back in the next.
// This catches a hidden state that is set but not reset.
TEST_F(FloorGridTest, TheBadgesShowTheSavingAndTheBuyers)
{
    setScreen(375);
    auto floorView = TLBView::getWithFrame<TLFSYDynamicFloorView>(CGRectMake(0, 0, 375, 217));
    struct SavingCase {
        std::string price;
        std::string salePrice;
        std::string text; // Empty: hidden.
    };
    // The saving is the sale price minus the price, rounded to whole yuan: 1999 - 1987.4 = 11.6
    // shows 12. A saving of 0.8 hides the badge although it would round to 1, so the limit is
    // tested on the unrounded amount.
    for (const auto& c : { SavingCase { "1987.4", "1999", "比PC端省\n￥12" }, SavingCase { "99.2", "100", "" },
             SavingCase { "1", "9999", "比PC端省\n￥9998" } }) {
        floorView->handleModel(dynamicFloor({ channel(0, { goods("g", c.price, c.salePrice) }) }));
        auto badge = floorView->mobileView->labProms;
        EXPECT_EQ(badge->isHidden(), c.text.empty()) << c.price;
        if (c.text.empty())
            continue;
        EXPECT_EQ(badge->text(), c.text);
        auto frame = badge->frame();
        // The badge must stay as wide as it is high for a saving of two digits as well as one of
        // four. Its right edge is fixed at 148.8 - 8 = 140.8, so a larger circle grows to the
        // left.
        EXPECT_EQ(frame.size.width, frame.size.height) << "still a circle";
        EXPECT_NEAR(CGRectGetMaxX(frame), 148.8 - 8, 1e-9) << "8 points from the block's right edge";
    }

    struct BoughtCase {
        std::string bought;
        std::string text;
    };
    // Up to 9999 the number is shown in full; 12345 is shown in units of ten thousand with one
    // decimal, 1.2345 becoming 1.2. Zero and an empty text both hide the badge.
    for (const auto& c : { BoughtCase { "9999", "9999人\n已参团" }, BoughtCase { "12345", "1.2万人\n已参团" },
             BoughtCase { "0", "" }, BoughtCase { "", "" } }) {
        floorView->handleModel(dynamicFloor({ channel(3, { goods("g", "", "", c.bought) }) }));
        auto badge = floorView->groupView->labProms;
        EXPECT_EQ(badge->isHidden(), c.text.empty()) << c.bought;
        if (!c.text.empty()) {
            EXPECT_EQ(badge->text(), c.text);
        }
    }
}

// One recorder collects taps from two different cells: the goods picture reports 0, its button 1
// and the right topic picture 2. Unlike the floor cells, whose positions start at 1, the goods
// cell uses 0 for its main picture.
TEST_F(FloorGridTest, GuessYouLikeCellsSizeAndReportTheirTaps)
{
    setScreen(375);
    EXPECT_EQ(TLFSYBaseCell::sizeOfCellClass("TLFSYCaiNiXiHuanGoodsCell", nullptr), CGSizeMake(180, 230));
    EXPECT_EQ(TLFSYBaseCell::sizeOfCellClass("TLFSYCaiNiXiHuanHeaderCell", nullptr), CGSizeMake(375, 35));
    auto topic = floor("floorPhotoTemplet");
    topic->floorPhotoTemplet = std::make_shared<TLMFloorPhotoTemplet>();
    topic->floorPhotoTemplet->templateType = 2;
    topic->floorPhotoTemplet->imgList = { image(picture("left")) };
    EXPECT_NEAR(TLFSYBaseCell::sizeOfCellClass("TLFSYCaiNiXiHuanZhuanTiCell", topic).height, 100, 1e-9);

    std::vector<long long> taps;
    auto record = [&taps](long long index) { taps.push_back(index); };
    auto model = std::make_shared<TLMSYCaiNiXiHuanGoods>();
    model->price = "59.9";
    auto goodsCell = shown(makeCell<TLFSYCaiNiXiHuanGoodsCell>(model));
    goodsCell->handleModel(model);
    goodsCell->setTapViewBlock(record);
    EXPECT_EQ(goodsCell->labPrice->text(), "￥59.9");
    // The button is 40 wide and ends at 172, which leaves 8 points to the edge of the 180-point
    // cell.
    EXPECT_DOUBLE_EQ(goodsCell->btnXiangSi->frame().origin.x, 132);
    EXPECT_DOUBLE_EQ(CGRectGetMaxX(goodsCell->btnXiangSi->frame()), 172);
    window()->layoutIfNeeded();
    ASSERT_TRUE(UIDriver::tap(goodsCell->imgvGoods));
    ASSERT_TRUE(UIDriver::tap(goodsCell->btnXiangSi));

    auto topicCell = shown(makeCell<TLFSYCaiNiXiHuanZhuanTiCell>(topic));
    auto withHeader = floor("floorPhotoTemplet", "专题");
    // Both floors share the same picture data and differ in the name, so the shift of 40 points
    // comes from the header alone.
    withHeader->floorPhotoTemplet = topic->floorPhotoTemplet;
    topicCell->handleModel(withHeader);
    // The right view is fetched once and used again after the second binding. Its frame moving
    // from 40 to 0 therefore also shows that the cell keeps this view. The floor has a left
    // picture alone, yet the right view exists and still reports its tap.
    auto right = topicCell->contentView()->viewWithTag(TLFSYCaiNiXiHuanZhuanTiCell::pictureTagBase + 1);
    EXPECT_DOUBLE_EQ(right->frame().origin.y, 40);
    topicCell->handleModel(topic);
    topicCell->setTapViewBlock(record);
    EXPECT_DOUBLE_EQ(right->frame().origin.y, 0) << "no header, pictures from the top";
    window()->layoutIfNeeded();
    ASSERT_TRUE(UIDriver::tap(right));
    EXPECT_EQ(taps, (std::vector<long long> { 0, 1, 2 }));
}
