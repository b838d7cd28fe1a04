/*
 * Fills the information rows of a goods page with hand-built models and reads back the label
 * texts, frames, colours and tap reports. A row is made through the shared helper, handed its
 * model with handleData, and then inspected through its own members; cellHeightWithModel is
 * checked against the same model. The star view is also tested alone, because the shop and review
 * rows show their grades through it. The login flag is a process-wide singleton, so the delivery
 * test puts it back to logged out when it ends.
 */
#include "src/account/TLFBaseUserInfo.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/product/TLFPTGDInfoRows.h"
#include "src/product/TLFPTGDNewestGoodAppraiseCell.h"
#include "src/product/TLMPTGDAppraise.h"
#include "src/product/TLMPTGDHWGShuiFei.h"
#include "src/product/TLMPTGDProductShow.h"
#include "src/product/TLMPTGDSmartBuyList.h"
#include "src/product/TLMPTGDSongZhiData.h"
#include "src/product/TLStarView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <gtest/gtest.h>

namespace {

// The row is owned by a shared pointer before initWithStyle runs, so set-up code may already refer
// to the row itself. Tests get the concrete type back and can read its labels directly.
template <class Row> Ref<Row> makeInfoRow()
{
    auto row = std::make_shared<Row>();
    row->initWithStyle(UITableViewCellStyle::Default, "row");
    return row;
}

// The index counts characters, not bytes: in "现货 ..." index 1 is the second character and index 2
// the space. The text must carry an explicit colour at that index, since a missing attribute is
// not treated as "not red". The colour must equal 239, 48, 48 out of 255 at full opacity.
bool isRedAt(const UILabel& label, size_t index)
{
    auto colour = label.attributedText()->attributesAtIndex(index).at(NSForegroundColorAttributeName).objectAs<UIColor>();
    return colour->isEqual(*UIColor::colorWithRed(239 / 255.0, 48 / 255.0, 48 / 255.0, 1));
}

TEST(GoodsInfoRows, SmartBuySummaryJoinsTheOffersWithAFullWidthComma)
{
    auto row = makeInfoRow<TLFPTGDCongMingGouCell>();
    auto list = std::make_shared<TLMPTGDSmartBuyList>();
    list->smartBuyList.clear();
    // An empty list has to give an empty text, not a lone separator or half a sentence.
    row->handleData(list);
    EXPECT_EQ(row->labCongMingGouDes_->text(), "");
    // Each offer turns into 比, its name, 省 and its saving. The comma stands between offers only,
    // so two offers give one comma and none at the end.
    for (auto [name, saving] : { std::pair { "A", "￥5" }, std::pair { "B", "￥3" } }) {
        auto item = std::make_shared<TLMPTGDSmartBuy>();
        item->sbOriginName = name;
        item->sbReducePriceDesc = saving;
        list->smartBuyList.push_back(item);
    }
    row->handleData(list);
    EXPECT_EQ(row->labCongMingGouDes_->text(), "比A省￥5，比B省￥3");
    EXPECT_EQ(row->cellHeightWithModel(list), 36);
}

TEST(GoodsInfoRows, TariffIconFollowsTheMeasuredText)
{
    auto row = makeInfoRow<TLFPTGDShuiFeiCell>();
    auto tariff = std::make_shared<TLMPTGDHWGShuiFei>();
    tariff->sTariffDesc = "税费说明";
    row->handleData(tariff);
    // Four wide characters measure 48, which is 12 each. The icon is placed from that measured
    // width, so here it starts at 27 + 48 + 7 = 82, and a longer text would push it further right.
    EXPECT_EQ(row->labShuiFei_->frame().size.width, 48);
    EXPECT_EQ(row->imgvDetail_->frame().origin.x, 27 + 48 + 7);
}

TEST(GoodsInfoRows, DeliveryTextsAndTheAreaOfTheLoginState)
{
    struct Case {
        const char* name;
        bool overseas;
        std::string uh, lh, expected;
    };
    // For overseas goods the ship address and arrival time replace the freight texts, even though
    // the first case sets one. Otherwise the first freight text is followed by a full-width
    // semicolon, also when nothing comes after it, while the second adds no separator of its own.
    const Case cases[] = {
        { "overseas", true, "满99免运费", "", "现货 保税仓，3-5天" },
        { "both freights", false, "满99免运费", "不满收10元", "现货 满99免运费；不满收10元" },
        { "first only", false, "满99免运费", "", "现货 满99免运费；" },
        { "second only", false, "", "不满收10元", "现货 不满收10元" },
    };
    auto row = makeInfoRow<TLFPTGDSongZhiCell>();
    for (const auto& c : cases) {
        auto data = std::make_shared<TLMPTGDSongZhiData>();
        data->strStockStateDesc = "现货";
        data->strFreightUH = c.uh;
        data->strFreightLH = c.lh;
        // The presence of the tariff model is what selects the overseas wording; the other cases
        // leave it null.
        if (c.overseas) {
            data->modelHWGShuiFei = std::make_shared<TLMPTGDHWGShuiFei>();
            data->modelHWGShuiFei->shipAddress = "保税仓";
            data->modelHWGShuiFei->arrivalTime = "3-5天";
        }
        row->handleData(data);
        EXPECT_EQ(row->labPeiSong_->text(), c.expected) << c.name;
        // The stock state 现货 takes indexes 0 and 1, so red has to stop exactly before the space at
        // index 2.
        EXPECT_TRUE(isRedAt(*row->labPeiSong_, 1)) << c.name;
        EXPECT_FALSE(isRedAt(*row->labPeiSong_, 2)) << c.name;
    }
    // A long text wraps: 235 wide at font 13 holds 18 wide characters a line.
    auto offSale = std::make_shared<TLMPTGDSongZhiData>();
    offSale->strStockStateDesc = "已下架";
    for (int i = 0; i < 40; ++i)
        offSale->strFreightLH += "费";
    // The height is asked for before the row has seen this model, so it must be worked out from
    // the model and not from a label still laid out for the previous case. The 40 repeated
    // characters and the short state need three lines of 16, giving 48 + 45 = 93.
    double height = row->cellHeightWithModel(offSale);
    row->handleData(offSale);
    EXPECT_EQ(height, row->labPeiSong_->frame().size.height + 45);
    EXPECT_EQ(row->labPeiSong_->frame().size.height, 3 * 16);

    TLAddressModel area;
    area.addressLevelName1 = "江苏省";
    area.addressLevelName2 = "南京市";
    area.addressLevelName3 = "鼓楼区";
    area.addressLevelName4 = "";
    area.addressLevelCode1 = "32000000";
    area.addressLevelCode2 = "32010000";
    area.addressLevelCode3 = "32010600";
    area.strAddress = "中山路1号";
    // The row takes its area from the saved address, not from the delivery model, so the address
    // must be saved before the row is filled again. The empty fourth level adds nothing to the
    // text.
    TLLocationManager::addressSaveWithModel(area, false);
    TLFBaseUserInfo::shared()->isLogined = false;
    row->handleData(offSale);
    EXPECT_EQ(row->labAddress_->text(), "江苏省南京市鼓楼区");
    // Logging in adds the street to the area names. The same model is handed over again, so this
    // row must refresh its address even for an object it has already shown.
    TLFBaseUserInfo::shared()->isLogined = true;
    row->handleData(offSale);
    EXPECT_EQ(row->labAddress_->text(), "江苏省南京市鼓楼区中山路1号");
    TLFBaseUserInfo::shared()->isLogined = false;
}

TEST(GoodsInfoRows, StarsShowWholeAndFractionalGrades)
{
    std::vector<long long> reported;
    auto stars = std::make_shared<TLStarView>();
    // Five stars of 15 fill the width of 75. The callback collects each reported grade, and
    // creation itself must not report one.
    stars->initWithFrame(CGRectMake(0, 0, 75, 13), CGSizeMake(15, 13), "x1", "x3", 5, 5,
        [&](long long grade, TLStarView&) { reported.push_back(grade); });
    EXPECT_EQ(stars->selectStars().size(), 5u);
    EXPECT_TRUE(reported.empty()) << "not reported at creation";
    stars->resetSelectIndex(4.5);
    ASSERT_EQ(stars->selectStars().size(), 5u);
    // Grade 4.5 leaves half of the fifth star: it starts at 4 * 15 = 60 and is 15 * 0.5 = 7.5
    // wide. Clipping is what cuts the picture there instead of letting it spill over.
    EXPECT_EQ(stars->selectStars()[4]->frame(), CGRectMake(60, 0, 7.5, 13));
    EXPECT_TRUE(stars->selectStars()[4]->clipsToBounds());
    stars->resetSelectIndex(3);
    EXPECT_EQ(stars->selectStars().size(), 3u);
    EXPECT_EQ(stars->selectStars()[2]->frame().size.width, 15);
    // The callback receives whole numbers, so 4.5 is reported as 4.
    EXPECT_EQ(reported, (std::vector<long long> { 4, 3 }));
    size_t onView = 0;
    // Five background stars and three selected ones must remain. If a reset failed to remove the
    // earlier selected stars, the count would be higher.
    for (const auto& view : stars->subviews())
        onView += view->frame().size.width > 0;
    EXPECT_EQ(onView, 5u + 3u) << "replaced stars leave the view";
}

TEST(GoodsInfoRows, ShopRowShowsScoresInRedAndLaysOutOncePerObject)
{
    auto row = makeInfoRow<TLFPTGDShopInfoCell>();
    auto shop = std::make_shared<TLMPTGDBbcShopInfo>();
    shop->shopType = 1;
    shop->shopLevel = "4.5";
    shop->productScore = "9.8";
    shop->bbcShopName = "好店";
    shop->shopHeat = "1200";
    row->handleData(shop);
    EXPECT_EQ(row->labGoodsDesc_->text(), "商品描述 9.8");
    // The caption takes indexes 0 to 3, the space is 4 and the score "9.8" is 5 to 7. Red starts
    // at the space, directly after the caption.
    EXPECT_FALSE(isRedAt(*row->labGoodsDesc_, 3));
    EXPECT_TRUE(isRedAt(*row->labGoodsDesc_, 4));
    EXPECT_TRUE(isRedAt(*row->labGoodsDesc_, 7));
    EXPECT_EQ(row->imgvShopLogo_->image(), UIImage::imageNamed("icon_store_varevu"));
    EXPECT_EQ(row->starView_->selectStars().size(), 5u);
    EXPECT_EQ(row->starView_->index, 4.5);
    EXPECT_EQ(row->labHot_->text(), "1200");
    // The model is changed in place and passed again. The row goes by the object's identity, so to
    // show changed values a caller has to pass a new object.
    shop->bbcShopName = "改名";
    row->handleData(shop);
    EXPECT_EQ(row->labShopName_->text(), "好店") << "the same object is not laid out again";
    std::vector<long long> taps;
    row->blockTapAction = [&](long long index) { taps.push_back(index); };
    row->btnJinDian_->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(taps, std::vector<long long> { 0 });
    EXPECT_EQ(row->cellHeightWithModel(shop), 121);
}

}

namespace {

TEST(GoodsInfoRows, ReviewDigestWithAndWithoutReviews)
{
    auto row = makeInfoRow<TLFPTGDNewestGoodAppraiseCell>();
    auto digest = std::make_shared<TLMPTGDAppraise>();
    digest->appraiseNum = 128;
    digest->goodAppraiseNum = 97;
    digest->newestGoodAppraise = std::make_shared<TLMPTGDNewestGoodAppraise>();
    digest->newestGoodAppraise->userName = "买家小王";
    digest->newestGoodAppraise->appraiseGrade = 3;
    digest->newestGoodAppraise->goodsAttr = "颜色:红";
    // Each repetition is longer than a line and ends in a line break, so the summary is far above
    // the limit. The row height must still stop at 106 + 28 = 134.
    for (int i = 0; i < 5; ++i)
        digest->newestGoodAppraise->appraiseSummary += "很好很好很好很好很好很好很好很好很好很好很好很好很好很好很好很好很好很好很好很好很好很好很好很好\n";
    EXPECT_EQ(row->cellHeightWithModel(digest), 106 + 28) << "two lines of 14 at most";
    row->handleData(digest);
    EXPECT_EQ(row->labTitle_->text(), "评价（128）");
    EXPECT_EQ(row->labGoodNum_->text(), "好评度:97%");
    EXPECT_FALSE(isRedAt(*row->labGoodNum_, 3));
    EXPECT_TRUE(isRedAt(*row->labGoodNum_, 4));
    EXPECT_EQ(row->starView_->selectStars().size(), 3u);
    // The positions form a chain: the grade icon follows the measured user name and the stars
    // follow the icon. A longer name therefore moves both.
    EXPECT_EQ(row->imgvUserGrade_->frame().origin.x, CGRectGetMaxX(row->labUserName_->frame()) + 3);
    EXPECT_EQ(row->starView_->frame().origin.x, CGRectGetMaxX(row->imgvUserGrade_->frame()) + 12);
    EXPECT_EQ(row->labShuXing_->frame().origin.y, 74 + 28 + 10);
    EXPECT_EQ(row->labShuXing_->text(), "颜色:红");

    // The same row is filled again, as happens when a table reuses cells. Everything the earlier
    // review put there must be hidden or cleared, and a digest without reviews shows 100% instead
    // of a computed share.
    auto none = std::make_shared<TLMPTGDAppraise>();
    row->handleData(none);
    EXPECT_EQ(row->cellHeightWithModel(none), 69);
    EXPECT_EQ(row->labTitle_->text(), "评价（0）");
    EXPECT_EQ(row->labGoodNum_->text(), "好评度:100%");
    EXPECT_EQ(row->labAppraiseContent_->text(), "还没有人评价过此商品哦~");
    EXPECT_EQ(row->labAppraiseContent_->frame().origin.y, 44);
    for (const Ref<UIView>& view : { Ref<UIView>(row->imgvUser_), Ref<UIView>(row->labUserName_),
             Ref<UIView>(row->imgvUserGrade_), Ref<UIView>(row->starView_), Ref<UIView>(row->labShuXing_) })
        EXPECT_TRUE(view->isHidden());
    EXPECT_EQ(row->labShuXing_->text(), "") << "no attributes of the earlier review";
    std::vector<long long> taps;
    row->blockTapAction = [&](long long index) { taps.push_back(index); };
    // The header is found as the first control among the content view's subviews, so adding
    // another control ahead of it would change what this test taps.
    Ref<UIControl> header;
    for (const auto& view : row->contentView()->subviews()) {
        if (!header)
            header = std::dynamic_pointer_cast<UIControl>(view);
    }
    ASSERT_TRUE(header);
    header->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(taps, std::vector<long long> { 0 });
}

}
