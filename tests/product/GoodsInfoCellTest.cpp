/*
 * Checks the goods page's top parts: the row with name, tag, slogan and prices, the price type
 * row, and the image header with its pull to the details. Most tests fill a view through its data
 * method and compare frames with sums of margins and text sizes. Those that tap or drag show the
 * view in the fixture's window first. The row skips layout for data it regards as unchanged, so
 * several tests depend on which objects two pieces of data share.
 */
#include "src/product/TLFPTGDGoodsInfoCell.h"
#include "src/product/TLFPTGDImageHeaderView.h"
#include "src/product/TLFPTGDPriceTypeCell.h"
#include "src/product/TLMPTGDInfoData.h"
#include "src/product/TLMPTGDInventory.h"
#include "src/product/TLMPTGDProductShow.h"
#include "src/product/TLPTGoodsDetailSloganTextView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextView.h"

#include "tests/product/GoodsWidgetTest.h"

#include "platform/core/DeviceProfile.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <gtest/gtest.h>

namespace {

// The defaults describe own goods sold at "￥99" with neither slogan nor presale. Each call makes a
// new inventory item, so two results with the same name still count as different data; a test that
// wants unchanged data has to share the item.
Ref<TLMPTGDInfoData> goodsInfo(
    const std::string& name, const std::string& isBbc = "N", long long shopType = 0, long long goodsType = 0)
{
    auto info = std::make_shared<TLMPTGDInfoData>();
    info->strGoodsName = name;
    info->isBbc = isBbc;
    info->bbcShopInfo = std::make_shared<TLMPTGDBbcShopInfo>();
    info->bbcShopInfo->shopType = shopType;
    info->inventoryItemInfo = std::make_shared<TLMPTGDInventoryItemInfo>();
    info->inventoryItemInfo->goodsType = goodsType;
    info->inventoryItemInfo->skuPriceDesc = "￥99";
    return info;
}

Ref<TLFPTGDGoodsInfoCell> makeGoodsInfoRow()
{
    auto row = std::make_shared<TLFPTGDGoodsInfoCell>();
    row->initWithStyle(UITableViewCellStyle::Default, "info");
    return row;
}

// Repeats a whole string because a Chinese character takes several bytes in UTF-8, which the fill
// constructor of std::string cannot repeat. A count of zero or less gives an empty string.
std::string repeated(const std::string& text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

double centreY(const Ref<UIView>& view) { return CGRectGetMidY(view->frame()); }

// Adds to the common fixture the restoring of the device profile, which is shared by all tests of
// the process.
class GoodsInfoCellTest : public GoodsWidgetTest {
protected:
    void TearDown() override
    {
        // A test here sets the screen width, and without this reset the last value, 414, would
        // reach later tests that count on 320.
        DeviceProfile::resetForTesting();
        GoodsWidgetTest::TearDown();
    }
};

}

TEST_F(GoodsInfoCellTest, TagFollowsOwnGoodsShopTypeAndOverseasGoods)
{
    struct Case {
        const char* isBbc;
        long long shopType;
        long long goodsType;
        const char* image;
    };
    // The cases also fix the precedence: own goods need no shop type, shop type 1 wins over goods
    // type 28, and 28 gives the overseas tag only under the other shop type. With none of these
    // there is no tag, written as a null image.
    const Case cases[] = {
        { "N", 0, 0, "common_tag_ziying" },
        { "Y", 1, 28, "common_tag_ziying" },
        { "Y", 0, 28, "detail_title_haiwai_tag" },
        { "Y", 0, 0, nullptr },
    };
    for (auto& testCase : cases) {
        SCOPED_TRACE(testCase.image ? testCase.image : "none");
        auto row = makeGoodsInfoRow();
        row->handleData(goodsInfo("手机", testCase.isBbc, testCase.shopType, testCase.goodsType));
        auto title = row->labGoodsName_->attributedText()->string();
        if (!testCase.image) {
            EXPECT_TRUE(row->imgvType_->isHidden());
            EXPECT_EQ(title, "手机") << "no leading spaces";
            EXPECT_EQ(row->btnShare_->frame().origin.y, 0) << "a one-line name";
            continue;
        }
        auto image = UIImage::imageNamed(testCase.image);
        EXPECT_FALSE(row->imgvType_->isHidden());
        EXPECT_EQ(row->imgvType_->image()->name(), testCase.image);
        EXPECT_EQ(row->imgvType_->frame().size, image->size());
        // The tag covers the leading blanks.
        auto blanks = title.find_first_not_of(' ');
        // Index 0 would mean that the name starts underneath the tag. Stopping here also keeps the
        // checks below from working on a title without blanks.
        ASSERT_NE(blanks, 0u);
        EXPECT_EQ(title.substr(blanks), "手机");
        EXPECT_GE(blanks * 4.0, image->size().width) << "a blank of font 15 is at least 4 points";
    }
}

TEST_F(GoodsInfoCellTest, NameLinesPlaceTheTagAndShareButtonAtEveryWidth)
{
    // Font 15: 18 points a line, 15 a Chinese character; the name label is W - 85 wide.
    for (double width : { 320.0, 375.0, 414.0 }) {
        SCOPED_TRACE(width);
        // Set before the row is made, so that everything it lays out uses this width.
        DeviceProfile::shared().screenWidth = width;
        // Whole characters on a line: 235 / 15 gives 15 at width 320, 290 / 15 gives 19 at 375 and
        // 329 / 15 gives 21 at 414.
        double perLine = std::floor((width - 85) / 15);
        struct Case {
            // At width 320, two characters and the blanks fill 5 of 15 places, so one line. 17
            // characters and the blanks need 20 places, so two lines. 45 and the blanks need 48,
            // more than three lines hold.
            double characters;
            // One and two lines take 18 points each plus 4, so 22 and 40. Longer names stop at 44
            // and do not grow with their text.
            double nameHeight;
            // For one line the tag sits 2 above the middle of the label, for two lines at the
            // middle of the first line. A value of -1 marks the case where the top edge is checked
            // instead.
            double tagCentre;
            // The sums follow the middle of the name: 12 + height / 2 + 2 - 30, but not below 0. A
            // height of 22 would give -5 and so 0, 40 gives 4 and 44 gives 6.
            double shareTop;
        };
        // The blanks before the name take three characters' room.
        const Case cases[] = {
            { 2, 22, 12 + 11 - 2, 0 },
            { perLine + 2, 40, 12 + 9, 12 + 20 + 2 - 30 },
            { 3 * perLine, 44, -1, 12 + 22 + 2 - 30 },
        };
        for (auto& testCase : cases) {
            SCOPED_TRACE(testCase.characters);
            auto row = makeGoodsInfoRow();
            row->handleData(goodsInfo(repeated("机", static_cast<int>(testCase.characters))));
            EXPECT_EQ(row->labGoodsName_->frame().size.height, testCase.nameHeight);
            if (testCase.tagCentre >= 0)
                EXPECT_EQ(centreY(row->imgvType_), testCase.tagCentre);
            else
                EXPECT_EQ(row->imgvType_->frame().origin.y, 16) << "three lines leave the tag where it was";
            EXPECT_EQ(row->btnShare_->frame().origin.y, testCase.shareTop);
            EXPECT_EQ(row->btnShare_->frame().origin.x, width - 60);
            EXPECT_EQ(centreY(row->viewLine_), 12 + testCase.nameHeight / 2);
        }
    }
}

TEST_F(GoodsInfoCellTest, SloganShowsOnlyRealTextAndComesBackAfterAGoodsWithout)
{
    auto row = makeGoodsInfoRow();
    show(row);
    auto withSlogan = goodsInfo("手机");
    // The markup must not take up room or appear: the slogan is measured and shown as the plain
    // text "限时抢购", one line of 14.
    withSlogan->inventoryItemInfo->promDesc = "限时<a href='https://m.example.com/a'>抢购</a>";
    row->handleData(withSlogan);
    // A one-line name ends at 12 + 22 = 34. The slogan then starts at 40, the price at 54, and the
    // row is 54 + 45 = 99 high.
    double nameBottom = CGRectGetMaxY(row->labGoodsName_->frame());
    EXPECT_FALSE(row->textvAd_->isHidden());
    EXPECT_EQ(row->textvAd_->frame().origin.y, nameBottom + 6);
    EXPECT_EQ(row->textvAd_->frame().size.height, 14);
    EXPECT_EQ(row->labPrice_->frame().origin.y, nameBottom + 6 + 14);
    EXPECT_EQ(row->fltCellHeight, nameBottom + 6 + 14 + 45);

    // A lone line break counts as no slogan, just like an empty string. The gap of 6 stays, so the
    // price moves up to 40, by the slogan's height only.
    for (const char* none : { "\n", "" }) {
        auto without = goodsInfo("手机");
        without->inventoryItemInfo->promDesc = none;
        row->handleData(without);
        EXPECT_TRUE(row->textvAd_->isHidden());
        EXPECT_EQ(row->textvAd_->frame().size.height, 0);
        EXPECT_EQ(row->labPrice_->frame().origin.y, nameBottom + 6) << "the price follows the name 6 lower";
    }
    // The slogan seen before must be shown and measured again, not skipped as already rendered.
    auto again = goodsInfo("手机");
    again->inventoryItemInfo->promDesc = withSlogan->inventoryItemInfo->promDesc;
    row->handleData(again);
    EXPECT_FALSE(row->textvAd_->isHidden());
    EXPECT_EQ(row->textvAd_->textView->text(), "限时抢购");
    EXPECT_EQ(row->textvAd_->frame().size.height, 14);
}

TEST_F(GoodsInfoCellTest, PresalePriceAndDepositAndNoStaleDeposit)
{
    auto row = makeGoodsInfoRow();
    auto presale = goodsInfo("手机");
    // The presence of this object turns the row to a presale: the price comes from prePrice with
    // "￥" put before it, and the deposit label appears.
    presale->inventoryItemInfo->preSellInfo = std::make_shared<TLMPTGDPreSellInfo>();
    presale->inventoryItemInfo->preSellInfo->prePrice = "99";
    presale->inventoryItemInfo->preSellInfo->deposit = "10";
    row->handleData(presale);
    EXPECT_EQ(row->labPrice_->text(), "￥99");
    // "￥" is full width (24) and the digits half (12) in font 24.
    EXPECT_EQ(row->labPrice_->frame().size.width, 48);
    auto deposit = row->labPresellPrice_;
    EXPECT_FALSE(deposit->isHidden());
    // The deposit follows the price on the same line: 10 + 48 + 16 = 74, and it may use the rest
    // of the row up to a margin of 10, which is 236.
    EXPECT_EQ(deposit->frame().origin.x, 10 + 48 + 16);
    EXPECT_EQ(deposit->frame().origin.y, row->labPrice_->frame().origin.y);
    EXPECT_EQ(deposit->frame().size.width, 320 - 74 - 10);
    auto text = deposit->attributedText();
    EXPECT_EQ(text->string(), "定金:￥10");
    auto dark = UIColor::colorWithRed(51 / 255.0, 51 / 255.0, 51 / 255.0, 1);
    // Positions count characters and not bytes, so the first three are "定金:" in the small dark
    // font, and "￥10" after them is large and in another colour.
    for (size_t index = 0; index < text->length(); ++index) {
        auto font = text->attributeAtIndex(NSFontAttributeName, index).objectAs<UIFont>();
        auto colour = text->attributeAtIndex(NSForegroundColorAttributeName, index).objectAs<UIColor>();
        EXPECT_EQ(font->pointSize(), index < 3 ? 17 : 24) << index;
        EXPECT_EQ(colour->isEqual(*dark), index < 3) << index;
    }

    // The next SKU has no deposit: the label must not keep the last one.
    auto plain = goodsInfo("手机二");
    row->handleData(plain);
    EXPECT_EQ(row->labPrice_->text(), "￥99");
    EXPECT_TRUE(deposit->isHidden());
    EXPECT_EQ(deposit->text(), "");
}

TEST_F(GoodsInfoCellTest, OneLayoutServesMeasuringAndShowingAndTheShareButtonReportsZero)
{
    auto row = makeGoodsInfoRow();
    show(row);
    auto info = goodsInfo("手机");
    double height = row->cellHeightWithModel(info);
    EXPECT_EQ(height, row->fltCellHeight);
    // Written by hand as a probe: a new layout would put the price back, so the marker survives
    // only if the row skips the work.
    row->labPrice_->setText("marker");
    row->handleData(info);
    EXPECT_EQ(row->labPrice_->text(), "marker") << "unchanged data is not laid out again";
    // The same name, inventory item and shop id in a new data object is unchanged too.
    auto copy = goodsInfo("手机");
    copy->inventoryItemInfo = info->inventoryItemInfo;
    // Measuring goes through the same comparison as showing, so asking for the height of equal
    // data must not disturb the labels either.
    EXPECT_EQ(row->cellHeightWithModel(copy), height);
    EXPECT_EQ(row->labPrice_->text(), "marker");
    // The shop id alone has changed, while name and inventory item are still the same; that must
    // be enough to lay the row out again.
    copy->bbcShopInfo->bbcShopId = "S2";
    row->handleData(copy);
    EXPECT_EQ(row->labPrice_->text(), "￥99");

    std::vector<long long> taps;
    row->blockTapAction = [&](long long index) { taps.push_back(index); };
    ASSERT_TRUE(UIDriver::tap(row->btnShare_));
    EXPECT_EQ(taps, std::vector<long long> { 0 });
}

TEST_F(GoodsInfoCellTest, PriceTypeRowShowsMobileAndMemberPrices)
{
    auto row = std::make_shared<TLFPTGDPriceTypeCell>();
    row->initWithStyle(UITableViewCellStyle::Default, "type");
    auto item = std::make_shared<TLMPTGDInventoryItemInfo>();
    item->skuPriceType = 1;
    item->mobilePriceRatio = "手机专享省5元";
    row->handleData(item);
    EXPECT_EQ(row->imgvIcon_->image()->name(), "goodListPromoType_2");
    EXPECT_EQ(row->labPriceTypeDesc_->text(), "手机专享省5元");
    // The text starts after the icon, whose width differs by type: 10 + 57 + 5 = 72 here, and 10 +
    // 36 + 5 = 51 for type 6 below.
    EXPECT_EQ(row->labPriceTypeDesc_->frame().origin.x, 10 + 57 + 5);

    // The same object is changed in place and handed over again, so this row must read its data on
    // each call and not skip an object it already holds. The mobile text is still set in it, yet
    // type 6 must show none.
    item->skuPriceType = 6;
    row->handleData(item);
    EXPECT_EQ(row->imgvIcon_->image()->name(), "common_tag_huiyuanjia");
    EXPECT_EQ(row->labPriceTypeDesc_->text(), "");
    EXPECT_EQ(row->imgvIcon_->frame().size.width, 36);
    EXPECT_EQ(row->labPriceTypeDesc_->frame().origin.x, 10 + 36 + 5);

    item->skuPriceType = 3;
    row->handleData(item);
    EXPECT_EQ(row->imgvIcon_->image()->name(), "common_tag_huiyuanjia") << "other types change nothing";
    EXPECT_EQ(row->cellHeightWithModel(item), 20);
}

TEST_F(GoodsInfoCellTest, ImageHeaderCountsPagesAndAPullAsksForTheDetailsOnce)
{
    auto header = std::make_shared<TLFPTGDImageHeaderView>();
    header->initWithFrame(CGRectMake(0, 0, 320, 320));
    show(header);
    int detailAsks = 0;
    header->blockToTuWenDetail = [&] { ++detailAsks; };
    std::vector<long> clicked;
    header->blockImageHeaderCellClicked = [&](long index) { clicked.push_back(index); };

    // With an empty list the page label is hidden, and a drag that would otherwise ask for the
    // details must do nothing.
    header->setImageAry(Json::array());
    EXPECT_TRUE(header->labPage_->isHidden());
    ASSERT_TRUE(UIDriver::drag(header->collectionView_, CGPointMake(-100, 0)));
    EXPECT_EQ(detailAsks, 0) << "no pictures, no pull";

    auto url = backEnd.baseURL() + "/img/";
    header->setImageAry(Json::array({ url + "1.png", url + "2.png", url + "3.png" }));
    // Forces the pending layout so that the content size read below already belongs to the three
    // pictures.
    window()->layoutIfNeeded();
    EXPECT_FALSE(header->labPage_->isHidden());
    EXPECT_EQ(header->labPage_->text(), "1/3");
    // The 50 points beyond the last picture hold the pull hint, which makes 3 × 320 + 50 = 1010.
    EXPECT_EQ(header->collectionView_->contentSize().width, 3 * 320 + 50);
    ASSERT_TRUE(UIDriver::drag(header->collectionView_, CGPointMake(-200, 0), CGPointMake(-800, 0)));
    // Gives the scrolling time to settle on a whole page before the page number is read.
    let(2);
    EXPECT_EQ(header->labPage_->text(), "2/3");

    ASSERT_TRUE(UIDriver::tap(header->collectionView_));
    // The label counts pages from 1 but the callback from 0, so the picture shown as "2/3" reports
    // 1.
    EXPECT_EQ(clicked, std::vector<long> { 1 });

    // From the last picture, 80 points of pull pass the 50-point hint by 30.
    ASSERT_TRUE(UIDriver::scrollTo(header->collectionView_, CGPointMake(640, 0)));
    ASSERT_TRUE(UIDriver::drag(header->collectionView_, CGPointMake(-80, 0)));
    // The request comes as soon as the finger lifts. It is counted again after the strip has moved
    // back to 640, because the return passes the hint once more and must not ask a second time.
    EXPECT_EQ(detailAsks, 1);
    let(0.5);
    EXPECT_EQ(header->collectionView_->contentOffset(), CGPointMake(640, 0));
    EXPECT_EQ(detailAsks, 1);

    // A header without this block must still take the pull; the unchanged count shows that the old
    // block is no longer called.
    header->blockToTuWenDetail = nullptr;
    ASSERT_TRUE(UIDriver::drag(header->collectionView_, CGPointMake(-80, 0)));
    let(1);
    EXPECT_EQ(detailAsks, 1);
}
