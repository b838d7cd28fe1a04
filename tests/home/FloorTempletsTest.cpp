/*
 * Draws the promotion word, shop and three-goods floors in a window and checks their texts,
 * positions and reported taps. Each test fixes the screen width, builds models by hand, shows the
 * view and lets the window lay itself out before reading cells or pages. Time is moved by the test
 * clock, so the rolling words need no real waiting. Taps are gathered through the block each view
 * takes.
 */
#include "tests/home/FloorTestSupport.h"

#include "src/home/content/TLMGoodsBean.h"
#include "src/home/content/TLMGoodsListItem.h"
#include "src/home/content/TLMPriceBean.h"
#include "src/home/content/TLMPromoWordListItem.h"
#include "src/home/content/TLMShopTempletItem.h"
#include "src/home/floors/TLFFloorThreeProductView.h"
#include "src/home/floors/TLFSYPromoWordTempletView.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLCLoopPageScrollView.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImageView.h"

namespace {

class FloorTempletsTest : public FloorViewTest { };

// A promsType the word floor does not accept; a word that carries it gets no page.
constexpr long long rejectedJumpType = 999;

Ref<TLMPromoWordListItem> word(const std::string& text, const std::string& tag = "", long long promsType = 1)
{
    auto item = std::make_shared<TLMPromoWordListItem>();
    item->promoWord = text;
    item->tagWord = tag;
    item->promsType = promsType;
    return item;
}

// Builds a shop with the given number of goods, each with its own picture. The list is emptied
// first so that goodsCount is the exact number.
Ref<TLMShopTempletItem> shop(const std::string& type, size_t goodsCount)
{
    auto item = std::make_shared<TLMShopTempletItem>();
    item->typeName = type;
    item->shopGoodsBeanList.clear();
    for (size_t i = 0; i < goodsCount; ++i) {
        auto bean = std::make_shared<TLMGoodsBean>();
        bean->skuThumbImgUrl = FloorViewTest::picture("goods" + std::to_string(i));
        item->shopGoodsBeanList.push_back(bean);
    }
    return item;
}

// Gives the page view itself, so two calls can be compared by identity to see whether a page was
// kept or rebuilt.
Ref<TLFSYPromoWordItemView> pageAt(const TLFSYPromoWordTempletView& view, size_t index)
{
    return view.loopView->maryData().at(index).objectAs<TLFSYPromoWordItemView>();
}

}

TEST_F(FloorTempletsTest, PromotionWordsShowTheirTagAndColourAndRollEveryFiveSeconds)
{
    setScreen(375);
    auto model = floor("promoWordListTemplet");
    // The rejected word stands between two accepted ones, so leaving it out must close the gap:
    // the third word becomes page 1. The tag has seven characters, one more than is shown.
    model->promoWordListTemplet
        = { word("第一条", "七个字的标签啊"), word("被拒绝", "", rejectedJumpType), word("第二条") };
    model->promoWordListTemplet.back()->fontColor = "";
    auto cell = shown(makeCell<TLFSYPromoWordListCell>(model));
    EXPECT_EQ(cell->frame().size, CGSizeMake(375, 44));
    cell->handleModel(model);
    std::vector<long long> taps;
    cell->setTapViewBlock([&taps](long long index) { taps.push_back(index); });
    auto view = cell->promoWordView;
    ASSERT_EQ(view->loopView->maryData().size(), 2u) << "the rejected word is left out";

    auto tagged = pageAt(*view, 0);
    EXPECT_EQ(tagged->labTag->text(), "七个字的标签");
    // A tagged title starts 5 points after its tag. Without a tag, the title moves to the left
    // edge at 15 and does not keep the tag's room.
    EXPECT_DOUBLE_EQ(tagged->labTitle->frame().origin.x, CGRectGetMaxX(tagged->labTag->frame()) + 5);
    auto plain = pageAt(*view, 1);
    EXPECT_TRUE(plain->labTag->isHidden());
    EXPECT_DOUBLE_EQ(plain->labTitle->frame().origin.x, 15);
    EXPECT_TRUE(plain->labTitle->textColor()->isEqual(*ControlStyle::rgbColor(51, 51, 51)));

    window()->layoutIfNeeded();
    auto first = view->loopView->currentItem();
    Clock::advance(5);
    window()->layoutIfNeeded();
    // With two pages the next one is found modulo 2, so the check holds whichever page was showing
    // when the clock moved.
    EXPECT_EQ(view->loopView->currentItem(), (first + 1) % 2) << "the words roll by themselves";
    view->loopView->viewClickBlock(1);
    // Page indexes count from 0 but taps are reported from 1, so a click on page 1 arrives as 2.
    EXPECT_EQ(taps, std::vector<long long> { 2 });

    auto onlyRejected = floor("promoWordListTemplet");
    onlyRejected->promoWordListTemplet = { word("x", "", rejectedJumpType) };
    cell->handleModel(onlyRejected);
    // A model with no accepted words must empty the loop, or the pages of the previous model would
    // go on showing.
    EXPECT_TRUE(view->loopView->maryData().empty());
}

TEST_F(FloorTempletsTest, TheSameWordsAgainKeepTheirPagesAndStandOnTheFirstWord)
{
    setScreen(375);
    // Creates new model and word objects at every call, so a view can recognise the same words
    // only by comparing their contents.
    auto words = [](const std::string& second, const std::string& colour) {
        auto model = floor("promoWordListTemplet");
        model->promoWordListTemplet = { word("第一条", "标签"), word(second) };
        model->promoWordListTemplet.back()->fontColor = colour;
        return model;
    };
    auto cell = shown(makeCell<TLFSYPromoWordListCell>(words("第二条", "")));
    cell->handleModel(words("第二条", ""));
    auto view = cell->promoWordView;
    // Remembers the current pages, to be compared with those found after the cell is given another
    // model.
    auto pages = view->loopView->maryData();
    window()->layoutIfNeeded();
    Clock::advance(5);
    window()->layoutIfNeeded();
    // The view has to stand on the second word first; otherwise a return to the first could not be
    // told from never having moved.
    ASSERT_EQ(view->loopView->currentItem(), 1);

    // A page mapped again: other objects, the same words.
    cell->handleModel(words("第二条", ""));
    window()->layoutIfNeeded();
    EXPECT_EQ(view->loopView->currentItem(), 0) << "back at the first word, as with new pages";
    ASSERT_EQ(view->loopView->maryData().size(), 2u);
    for (size_t index = 0; index < 2; ++index)
        EXPECT_EQ(pageAt(*view, index), pages[index].objectAs<TLFSYPromoWordItemView>());

    // The first pass changes the text and the second brings the old text back in another colour.
    // In both, the second page must be a new view and not the old one.
    for (auto [second, colour] : { std::pair { "另一条", "" }, { "第二条", "EF3030" } }) {
        SCOPED_TRACE(std::string(second) + " " + colour);
        cell->handleModel(words(second, colour));
        ASSERT_EQ(view->loopView->maryData().size(), 2u);
        EXPECT_NE(pageAt(*view, 1), pages[1].objectAs<TLFSYPromoWordItemView>());
        EXPECT_EQ(pageAt(*view, 1)->labTitle->text(), second);
        // The next pass has to compare with the pages built in this one, so the remembered list
        // moves along.
        pages = view->loopView->maryData();
    }
}

TEST_F(FloorTempletsTest, TheShopFloorShowsOneCardPerShopBelowItsHeader)
{
    setScreen(375);
    auto model = floor("shopTemplet", "好店");
    model->shopTemplet = { shop("服装", 1), shop("家电", 3) };
    // The size is asked for by class name and model, before a cell exists. The shops begin at y =
    // 40, under the header, within the full height of 215.
    EXPECT_EQ(TLFSYBaseCell::sizeOfCellClass("TLFSYMerchantCell", model), CGSizeMake(375, 215));
    auto cell = shown(makeCell<TLFSYMerchantCell>(model));
    cell->handleModel(model);
    std::vector<long long> taps;
    cell->setTapViewBlock([&taps](long long index) { taps.push_back(index); });
    EXPECT_DOUBLE_EQ(cell->merchantView->frame().origin.y, 40);
    // The strip creates its cells during layout, so it is laid out before a cell is fetched or
    // tapped.
    window()->layoutIfNeeded();
    auto strip = cell->merchantView->collectionView;
    EXPECT_EQ(strip->numberOfItemsInSection(0), 2);
    auto card = std::dynamic_pointer_cast<TLFSYMerchantTempletCell>(
        strip->cellForItemAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->labType->text(), "服装");
    ASSERT_TRUE(UIDriver::tap(strip->cellForItemAtIndexPath(NSIndexPath::indexPathForRow(1, 0))));
    // The second card, row 1, is reported as tap 2, counting from 1 as the promotion words do.
    EXPECT_EQ(taps, std::vector<long long> { 2 });
}

TEST_F(FloorTempletsTest, TheThreeGoodsStripAlwaysHasThreeCells)
{
    setScreen(320);
    auto goods = std::make_shared<TLMGoodsListItem>();
    goods->goodsBean = std::make_shared<TLMGoodsBean>();
    goods->goodsBean->skuName = "商品";
    goods->goodsBean->priceBean = std::make_shared<TLMPriceBean>();
    goods->goodsBean->priceBean->totalNum = 50;
    goods->goodsBean->priceBean->skuRushBuyPrice = "9.9";
    auto view = shown(TLBView::getWithFrame<TLFFloorThreeProductView>(CGRectMake(0, 0, 320, 147)));
    // Two goods for three places: the strip still makes three cells, and the last one has no goods
    // to show.
    view->setAryGoodsList({ goods, goods });
    std::vector<long long> taps;
    view->setBlockViewClick([&taps](long long index) { taps.push_back(index); });
    window()->layoutIfNeeded();
    std::vector<Ref<TLFProductCell>> cells;
    for (long i = 0; i < 3; ++i)
        cells.push_back(std::dynamic_pointer_cast<TLFProductCell>(
            view->collectionView->cellForItemAtIndexPath(NSIndexPath::indexPathForRow(i, 0))));
    ASSERT_TRUE(cells[2]);
    EXPECT_EQ(cells[0]->labPrice->text(), "￥9.9");
    EXPECT_EQ(cells[0]->labCount->text(), "50");
    EXPECT_FALSE(cells[0]->imgvBadge->isHidden());
    EXPECT_TRUE(cells[2]->imgvBadge->isHidden()) << "the third has no goods";
    // A price model is not what a product cell takes, so the cell must ignore it and keep its
    // present look.
    cells[2]->setModel(std::make_shared<TLMPriceBean>());
    EXPECT_TRUE(cells[2]->imgvBadge->isHidden()) << "a model of another class changes nothing";
    ASSERT_TRUE(UIDriver::tap(cells[2]));
    // The empty cell can still be tapped. This strip reports the row as it is, counting from 0, so
    // 2 is the third cell here, whereas in the word and shop floors 2 is the second entry.
    EXPECT_EQ(taps, std::vector<long long> { 2 });
}
