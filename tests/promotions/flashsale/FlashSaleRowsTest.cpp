/*
 * Checks the table rows of the flash sale page one at a time, without the page around them.
 * Helpers turn a made-up reply into a page frame, a row takes its texts, colours and button states
 * from that frame, and the test reads them from the row's views. Some rows also write corrected
 * values back into the model, which the tests read there. Presses on the quantity row and taps on
 * the recommended goods go to a recorder that stands in as the delegate of both.
 */
#include "tests/promotions/flashsale/FlashSaleTestSupport.h"

#include "src/catalog/recommend/TLMBigDataProductInfo.h"
#include "src/promotions/activity/TLMoreLikeGoodsImg.h"
#include "src/promotions/flashsale/TLFQGDetailDiZhiCell.h"
#include "src/promotions/flashsale/TLFQGDetailDianPuCell.h"
#include "src/promotions/flashsale/TLFQGDetailGoodsInfoCell.h"
#include "src/promotions/flashsale/TLFQGDetailGuiGeCell.h"
#include "src/promotions/flashsale/TLFQGDetailMoreLikeCell.h"
#include "src/promotions/flashsale/TLFQGDetailPingJiaCell.h"
#include "src/promotions/flashsale/TLMQGDetailPingJiaData.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/QXLikeStarView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLProgressView.h"
#include "src/ui/controls/TLTextFieldNumberPad.h"

#include "platform/core/Text.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITableView.h"

#include <cstdint>

using namespace FlashSaleTestSupport;

namespace {

class CountRecorder : public NSObject, public TLDQGDetailGuiGeCellDelegate, public TLDQGDetailMoreLikeCellDelegate {
public:
    void tldOpQGDetailGuiGeCell(TLFQGDetailGuiGeCell&, std::uint64_t count) override { counts.push_back(count); }
    void tldOpQGDetailMoreLikeCell(
        TLFQGDetailMoreLikeCell&, const Ref<TLMBigDataProductInfo>& goods, long index) override
    {
        // Keeps the product and the reported index together, so one string such as B@2 checks
        // both.
        taps.push_back(goods->pid + "@" + std::to_string(index));
    }
    std::vector<std::uint64_t> counts;
    std::vector<std::string> taps;
};

class FlashSaleRowsTest : public FlashSaleViewTest {
protected:
    void SetUp() override
    {
        FlashSaleViewTest::SetUp();
        table = std::make_shared<UITableView>();
        table->initWithFrame(CGRectMake(0, 0, 320, 500));
        recorder = std::make_shared<CountRecorder>();
    }
    // The frame is set before the row enters the window, so its first layout already has the right
    // width.
    template <class Cell> const Ref<Cell>& place(const Ref<Cell>& cell, double height)
    {
        cell->setFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), height));
        return show(cell);
    }
    // The quantity row of goods with the limit and the units offered, showing the count.
    Ref<TLFQGDetailGuiGeCell> quantityRow(int limit, int total, std::uint64_t count, bool isShuLiang = false)
    {
        auto cell = TLFQGDetailGuiGeCell::qgDetailGuiGeCellInTableView(*table);
        cell->isShuLiang = isShuLiang;
        // The delegate, the mode and the count go in before the model: in sheet mode a corrected
        // count is reported during this set-up, and a delegate set later would miss it.
        cell->delegateGuiGe = recorder;
        cell->setIntGoodsCount(count);
        cell->setModelDetailFrame(pageFrame(
            goodsReply(Json::array({ skuEntry({ { "everyoneLimitBuyNum", limit }, { "totalNum", total } }) }))));
        return place(cell, 44);
    }
    static std::string shown(const Ref<TLFQGDetailGuiGeCell>& cell) { return cell->textfCount->text(); }
    // The colour the character shows: its own, else the label's.
    static Ref<UIColor> colourAt(const TLBLabel& label, size_t index)
    {
        auto attributes = label.attributedText()->attributesAtIndex(index);
        auto found = attributes.find(NSForegroundColorAttributeName);
        return found == attributes.end() ? label.textColor() : found->second.objectAs<UIColor>();
    }

    Ref<UITableView> table;
    Ref<CountRecorder> recorder;
};

TEST_F(FlashSaleRowsTest, TheQuantityMaximumIsTheLowerOfLimitAndUnitsButAtLeastOne)
{
    struct Case {
        int limit;
        int total;
        std::uint64_t maximum;
    };
    // The maximum is the smaller of limit and units, 5 for a limit of 10 with 5 units, and a limit
    // of 0 or below gives 1. The count is 1 throughout, so plus is usable only where the maximum
    // is above 1 and minus never is.
    for (auto row : { Case { 3, 100, 3 }, Case { 10, 5, 5 }, Case { 0, 50, 1 }, Case { -1, 50, 1 } }) {
        SCOPED_TRACE(std::to_string(row.limit) + " of " + std::to_string(row.total));
        auto cell = quantityRow(row.limit, row.total, 1);
        EXPECT_EQ(cell->intMaxCount, row.maximum);
        EXPECT_EQ(cell->btnAdd->isEnabled(), row.maximum > 1);
        EXPECT_FALSE(cell->btnDecrease->isEnabled()) << "a count of 1";
        EXPECT_EQ(cell->textfCount->frame(), CGRectMake(86, 10, 47, 24));
        // Rows would otherwise pile up in the window from one case to the next.
        cell->removeFromSuperview();
    }
}

TEST_F(FlashSaleRowsTest, MinusAndPlusStayWithinOneAndTheMaximumAndReportEveryPress)
{
    // Starting at 2 leaves one step down to the minimum; two steps up from there then reach the
    // maximum of 3, so both ends are met in three presses.
    auto cell = quantityRow(3, 100, 2);
    EXPECT_TRUE(cell->btnDecrease->isEnabled());
    ASSERT_TRUE(UIDriver::tap(cell->btnDecrease).ok());
    EXPECT_EQ(shown(cell), "1");
    EXPECT_FALSE(cell->btnDecrease->isEnabled());
    ASSERT_TRUE(UIDriver::tap(cell->btnAdd).ok());
    ASSERT_TRUE(UIDriver::tap(cell->btnAdd).ok());
    EXPECT_EQ(shown(cell), "3");
    EXPECT_FALSE(cell->btnAdd->isEnabled()) << "at the maximum";
    EXPECT_TRUE(cell->btnDecrease->isEnabled());
    // Each press reports the count after the change, not the step.
    EXPECT_EQ(recorder->counts, (std::vector<std::uint64_t> { 1, 2, 3 }));
    EXPECT_EQ(cell->intGoodsCount, 3);
}

TEST_F(FlashSaleRowsTest, ACountAboveTheMaximumIsClampedAndOnlyTheSheetHearsIt)
{
    // A count of 7 is cut to 3 in the text and in the field alike. In page mode this happens
    // silently; the same input in sheet mode sends the 3 to the delegate.
    auto page = quantityRow(3, 100, 7);
    EXPECT_EQ(shown(page), "3");
    EXPECT_EQ(page->intGoodsCount, 3);
    EXPECT_TRUE(recorder->counts.empty()) << "the page is not told";
    auto sheet = quantityRow(3, 100, 7, true);
    EXPECT_EQ(shown(sheet), "3");
    EXPECT_EQ(recorder->counts, (std::vector<std::uint64_t> { 3 }));
    EXPECT_EQ(sheet->viewShuLiang->frame(), CGRectMake(0, 0, 320, 33));
    EXPECT_EQ(sheet->btnAdd->frame(), CGRectMake(143, 10, 33, 33));

    // With no units both buttons are off, although the limit alone would allow 3.
    auto soldOut = quantityRow(3, 0, 1);
    EXPECT_FALSE(soldOut->btnAdd->isEnabled());
    EXPECT_FALSE(soldOut->btnDecrease->isEnabled());
}

TEST_F(FlashSaleRowsTest, TheSpecModeShowsTheChosenValuesAndTheCount)
{
    // The second argument picks the value at index 1 of the list, counted from 0, which is 蓝.
    auto frame = pageFrame(goodsReply(
        Json::array({ skuEntry() }), { { "salesPropertyList", salesProperties({ { "红", "蓝" } }, { 1 }) } }));
    auto cell = TLFQGDetailGuiGeCell::qgDetailGuiGeCellInTableView(*table);
    // A count of 0 is shown as 1, so the text never offers zero pieces.
    cell->setIntGoodsCount(0);
    cell->setModelDetailFrame(frame);
    place(cell, 44);
    EXPECT_EQ(cell->labGuiGe->text(), "蓝 1个");
    EXPECT_TRUE(UIDriver::isVisible(cell->labTitle));
    EXPECT_FALSE(UIDriver::isVisible(cell->btnAdd));
    // With no chosen value the blank before the count stays, which is why the expected text starts
    // with one.
    frame->modelGoodsDetailData->strAttributesValue = "";
    cell->setIntGoodsCount(0);
    cell->setModelDetailFrame(frame);
    EXPECT_EQ(cell->labGuiGe->text(), " 1个");
}

TEST_F(FlashSaleRowsTest, TheGoodsRowShowsUnitsLeftTheBarAndTheLimit)
{
    struct Case {
        Json entry;
        const char* units;
        double bar;
    };
    // Units left are total minus bought, and the bar is their share in percent: 50 - 10 leaves 40,
    // or 80. Before the sale, state 0, the row shows the whole amount and a full bar. More bought
    // than offered stops at 0, state 2 shows 0 even with 40 unsold, and a total of 0 gives an
    // empty bar instead of a division by zero.
    const Case cases[] = {
        { { { "saleState", 0 }, { "totalNum", 50 }, { "boughtNum", 0 } }, "限量 : 50件", 100 },
        { { { "saleState", 1 }, { "totalNum", 50 }, { "boughtNum", 10 } }, "仅剩 : 40件", 80 },
        { { { "saleState", 1 }, { "totalNum", 50 }, { "boughtNum", 60 } }, "仅剩 : 0件", 0 },
        { { { "saleState", 2 }, { "totalNum", 50 }, { "boughtNum", 10 } }, "仅剩 : 0件", 0 },
        { { { "saleState", 1 }, { "totalNum", 0 }, { "boughtNum", 0 } }, "仅剩 : 0件", 0 },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.units);
        auto cell = TLFQGDetailGoodsInfoCell::qgDetailGoodsInfoCellInTableView(*table);
        cell->setModelDetailFrame(pageFrame(goodsReply(Json::array({ skuEntry(row.entry) }))));
        EXPECT_EQ(cell->labRestNum->text(), row.units);
        EXPECT_EQ(cell->progvRestNum->currentProgress(), row.bar);
    }
    for (int limit : { 0, -2 }) {
        auto frame = pageFrame(goodsReply(Json::array({ skuEntry({ { "everyoneLimitBuyNum", limit } }) })));
        auto cell = TLFQGDetailGoodsInfoCell::qgDetailGoodsInfoCellInTableView(*table);
        cell->setModelDetailFrame(frame);
        EXPECT_EQ(cell->labXianGouNum->text(), "(每单限购1件)");
        // The corrected limit is written back to the model, so whoever reads the entry after this
        // row gets 1 and not the 0 or -2 of the reply.
        EXPECT_EQ(frame->modelGoodsDetailData->everyoneLimitBuyNum, 1) << "stored in the entry";
    }
}

TEST_F(FlashSaleRowsTest, TheGoodsRowShowsTheTagOnlyForOwnGoodsAndHidesAZeroOriginalPrice)
{
    auto own = TLFQGDetailGoodsInfoCell::qgDetailGoodsInfoCellInTableView(*table);
    own->setModelDetailFrame(pageFrame(goodsReply(Json::array({ skuEntry() }))));
    place(own, own->modelDetailFrame->fltFirstCellH);
    // The eight leading blanks go with the visible tag, which sits at the start of the name; the
    // shop's goods below have neither.
    EXPECT_EQ(own->labName->text(), "        抢购测试商品");
    EXPECT_TRUE(UIDriver::isVisible(own->imgvZiYing));
    EXPECT_EQ(own->labQiangGouJia->text(), "抢购价 : ¥99.00");
    // In this text the currency sign has index 6 and the blank before it index 5, so the two
    // checks fix the exact place where the red begins.
    EXPECT_EQ(*colourAt(*own->labQiangGouJia, 6), *ControlStyle::rgbColor(239, 48, 48));
    EXPECT_NE(*colourAt(*own->labQiangGouJia, 5), *ControlStyle::rgbColor(239, 48, 48));
    EXPECT_TRUE(UIDriver::isVisible(own->viewDelete));

    auto shop = TLFQGDetailGoodsInfoCell::qgDetailGoodsInfoCellInTableView(*table);
    // The price comes as text with a currency sign, so the row has to recognise "¥0" as zero and
    // not merely look for a missing value.
    shop->setModelDetailFrame(
        pageFrame(goodsReply(Json::array({ skuEntry({ { "skuOriginalPrice", "¥0" } }) }), { { "isBbc", "Y" } })));
    place(shop, shop->modelDetailFrame->fltFirstCellH);
    EXPECT_EQ(shop->labName->text(), "抢购测试商品");
    EXPECT_FALSE(UIDriver::isVisible(shop->imgvZiYing));
    EXPECT_FALSE(UIDriver::isVisible(shop->labYuanJia));
}

TEST_F(FlashSaleRowsTest, TheDeliveryTipShowsTheStockAndFreeDeliveryInRed)
{
    auto frame = pageFrame(goodsReply(Json::array({ skuEntry() })));
    frame->setMdicAddress(delivery(
        "广东", "深圳市", "南山区", { { "stockStateDesc", "有货" }, { "yunfei", "免运费" }, { "freightLH", "运费" } }));
    auto cell = TLFQGDetailDiZhiCell::qgDetailDiZhiCellInTableView(*table);
    cell->setModelDetailFrame(frame);
    EXPECT_EQ(cell->labAddress->text(), "广东＞深圳市＞南山区");
    EXPECT_EQ(cell->labTiShiYu->text(), "此区域 有货 免运费 运费");
    auto red = ControlStyle::rgbColor(239, 48, 48);
    auto grey = ControlStyle::rgbColor(132, 137, 139);
    // "此区域 " grey, "有货 免运费" red, the freight grey.
    for (size_t index = 0; index < Text::utf16Length(cell->labTiShiYu->text()); ++index) {
        SCOPED_TRACE(index);
        // The first four characters take indexes 0 to 3; the stock starts at 4 and 免运费 ends at 9,
        // so 10 is the first grey one again.
        EXPECT_EQ(*colourAt(*cell->labTiShiYu, index), index >= 4 && index < 10 ? *red : *grey);
    }
    // The same row is filled a second time, so the earlier address has to give way to the fallback
    // text.
    frame->setMdicAddress(std::nullopt);
    cell->setModelDetailFrame(frame);
    EXPECT_EQ(cell->labAddress->text(), "暂无地址");
}

TEST_F(FlashSaleRowsTest, TheReviewRowWithoutReviewsShowsAFullRateAndNoBlock)
{
    auto none = TLFQGDetailPingJiaCell::qgDetailPingJiaCellInTableView(*table);
    // No reviews count as full approval, so the rate reads 100% and not 0%.
    none->setModelDetailFrame(pageFrame(goodsReply(Json::array({ skuEntry({ { "appraiseCount", "0" } }) }))));
    EXPECT_EQ(none->labPingJiaNum->text(), "评价（0）");
    EXPECT_EQ(none->labHaoPingDu->text(), "好评度 : 100%");
    EXPECT_TRUE(none->viewContent->isHidden());

    auto reviewed = TLFQGDetailPingJiaCell::qgDetailPingJiaCellInTableView(*table);
    reviewed->setModelDetailFrame(pageFrame(goodsReply(Json::array({ skuEntry({ { "appraiseCount", "12" } }) }),
        { { "newestGoodAppraise",
            { { "userName", "小明" }, { "appraiseSummary", "很好用" },
                { "memberIcon", "http://img.test/m.png" } } } })));
    EXPECT_EQ(reviewed->labPingJiaNum->text(), "评价（12）");
    EXPECT_EQ(reviewed->labHaoPingDu->text(), "好评度 : 98%");
    EXPECT_FALSE(reviewed->viewContent->isHidden());
    EXPECT_EQ(reviewed->labUserContent->text(), "很好用");
    // The reply does name a picture for the reviewer, yet the row has to show the bundled one.
    EXPECT_EQ(reviewed->imgvUser->image(), UIImage::imageNamed("touxiang")) << "never the reviewer's own";
}

TEST_F(FlashSaleRowsTest, TheShopRowLimitsTheLevelAndFormatsTheScores)
{
    // Scores are rounded to one decimal. The word null stands for a missing score and gives the
    // full 5.0, while an empty text counts as zero.
    EXPECT_EQ(TLFQGDetailDianPuCell::scoreText("4.86"), "4.9");
    EXPECT_EQ(TLFQGDetailDianPuCell::scoreText("null"), "5.0");
    EXPECT_EQ(TLFQGDetailDianPuCell::scoreText(""), "0.0");
    struct Case {
        const char* level;
        const char* stored;
        float stars;
    };
    // Levels are held between 0 and 5, so 7 becomes 5 and -1 becomes 0; null counts as 5, and a
    // fraction inside the range is kept.
    for (auto row :
        { Case { "7", "5", 5 }, Case { "-1", "0", 0 }, Case { "null", "5", 5 }, Case { "3.5", "3.5", 3.5 } }) {
        SCOPED_TRACE(row.level);
        auto frame = pageFrame(goodsReply(Json::array({ skuEntry() }),
            { { "isBbc", "Y" },
                { "bbcShopInfo",
                    { { "bbcShopName", "旗舰店" }, { "shopLevel", row.level }, { "productScore", "4.86" },
                        { "serviceScore", "null" }, { "deliverySpeed", "" }, { "shopType", "1" } } } }));
        auto cell = TLFQGDetailDianPuCell::qgDetailDianPuCellInTableView(*table);
        cell->setModelDetailFrame(frame);
        // The level is corrected in the model itself and stays a text there.
        EXPECT_EQ(frame->modelDetailData->bbcShopInfo->shopLevel, row.stored);
        // The filled part is one star's width times the level, so 3.5 covers three stars and a
        // half.
        EXPECT_EQ(cell->viewStar->showStar->frame().size.width, cell->viewStar->width * row.stars);
        EXPECT_EQ(cell->labDianPuName->text(), "旗舰店");
        // Checked first because two missing images would also compare as equal.
        ASSERT_TRUE(cell->imgvDianPu->image());
        EXPECT_EQ(cell->imgvDianPu->image(), UIImage::imageNamed("icon_FNShop"));
        EXPECT_EQ(
            cell->labDianPuScore->text() + cell->labServiceScore->text() + cell->labSpeedScore->text(), "4.95.00.0");
    }
    // A shop without its details falls back differently per field: the scores read 5.0, but the
    // stars stay empty and the name blank.
    auto bare = TLFQGDetailDianPuCell::qgDetailDianPuCellInTableView(*table);
    bare->setModelDetailFrame(pageFrame(goodsReply(Json::array({ skuEntry() }), { { "isBbc", "Y" } })));
    ASSERT_TRUE(bare->imgvDianPu->image());
    EXPECT_EQ(bare->imgvDianPu->image(), UIImage::imageNamed("dianpuhouse"));
    EXPECT_EQ(bare->labDianPuName->text(), "");
    EXPECT_EQ(bare->viewStar->showStar->frame().size.width, 0);
    EXPECT_EQ(bare->labDianPuScore->text() + bare->labServiceScore->text() + bare->labSpeedScore->text(), "5.05.05.0");
}

TEST_F(FlashSaleRowsTest, TheStripSpacesItsGoodsReportsTapsAndRebuildsForANewList)
{
    // Builds new objects on every call, so two lists with the same ids are still different lists;
    // a test that needs the same list has to keep it.
    auto goods = [](std::initializer_list<const char*> ids) {
        std::vector<Ref<TLMBigDataProductInfo>> list;
        for (const char* id : ids) {
            auto item = std::make_shared<TLMBigDataProductInfo>();
            item->pid = id;
            item->pn = std::string("商品") + id;
            item->price = "9.90";
            list.push_back(item);
        }
        return list;
    };
    for (double width : { 320.0, 375.0, 414.0 }) {
        SCOPED_TRACE(width);
        setDeviceWidth(width);
        auto two = TLFQGDetailMoreLikeCell::qgDetailMoreLikeCellInTableView(*table);
        two->setAryMoreLike(goods({ "A", "B" }));
        // Two goods keep a fixed gap of 17 after the 85 point card at every screen width: the
        // second starts at 102 and the content ends at 187.
        EXPECT_EQ(two->maryView[1]->frame().origin.x, 85 + 17);
        EXPECT_EQ(two->scrv->contentSize().width, 85 * 2 + 17);
        auto three = TLFQGDetailMoreLikeCell::qgDetailMoreLikeCellInTableView(*table);
        three->setAryMoreLike(goods({ "A", "B", "C" }));
        // Three goods are spread instead, so that the last one ends at the strip's right edge, 290
        // on a 320 point screen.
        EXPECT_EQ(CGRectGetMaxX(three->maryView[2]->frame()), width - 30) << "three fill the strip";
        EXPECT_EQ(three->scrv->contentSize().width, width - 30);
    }
    setDeviceWidth(320);
    auto cell = TLFQGDetailMoreLikeCell::qgDetailMoreLikeCellInTableView(*table);
    cell->delegateMoreLike = recorder;
    auto first = goods({ "A", "B" });
    cell->setAryMoreLike(first);
    place(cell, 205);
    EXPECT_TRUE(UIDriver::findByText(cell, "商品B"));
    EXPECT_TRUE(UIDriver::findByText(cell, "￥9.90"));
    auto strip = cell->scrv;
    cell->setAryMoreLike(first);
    // Compares the scroll view object itself: a rebuild would have made a new one, even with equal
    // content.
    EXPECT_EQ(cell->scrv, strip) << "the same list changes nothing";
    ASSERT_TRUE(UIDriver::tap(cell->maryView[1]->subviews().front()).ok());
    // The reported index counts from 1, so the card at position 1 reports 2.
    EXPECT_EQ(recorder->taps, (std::vector<std::string> { "B@2" }));

    cell->setAryMoreLike(goods({ "C", "D", "E" }));
    // The new cards need their frames before they can be searched for and tapped.
    window()->layoutIfNeeded();
    EXPECT_FALSE(UIDriver::findByText(cell, "商品B")) << "the old goods are gone";
    EXPECT_TRUE(UIDriver::findByText(cell, "商品E"));
    // The heading must not be added a second time when the strip is rebuilt.
    EXPECT_EQ(UIDriver::findAllByText(cell, "也许您还喜欢").size(), 1u);
    ASSERT_TRUE(UIDriver::tap(cell->maryView[2]->subviews().front()).ok());
    EXPECT_EQ(recorder->taps.back(), "E@3");
}

}
