// The QianHe detail's carousel, information rows and rules rows.

#include "src/ShareModule/MWPhotoBrowser.h"
#include "src/finance/qianhe/TLCQHDetailImgV.h"
#include "src/finance/qianhe/TLCQHDetailInfCell.h"
#include "src/finance/qianhe/TLCQHRuleCell.h"
#include "src/finance/qianhe/TLMQHDetail.h"
#include "src/finance/qianhe/TLMQHTZFS.h"
#include "src/ui/controls/TLBLabel.h"
#include "tests/finance/qianhe/QianHeFixture.h"

#include "platform/core/Clock.h"
#include "platform/testing/ReplyRoundTrip.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

class QianHeCarouselTest : public QianHeViewTest {
protected:
    // Sets the images first, then shows the carousel and forces a layout, because the tests read
    // contentSize and scroll by offset straight away. The frame is 320 wide, so one image is one
    // step of 320.
    Ref<TLCQHDetailImgV> makeCarousel(const Ref<NSObject>& screen, const Json& images)
    {
        auto carousel = std::make_shared<TLCQHDetailImgV>();
        carousel->initWithFrame(CGRect { 0, 64, 320, 320 }, screen);
        carousel->setMaryImgs(images);
        show(carousel);
        carousel->layoutIfNeeded();
        return carousel;
    }
    std::vector<std::string>& hostCalls() { return std::dynamic_pointer_cast<QianHeRecordingHost>(host)->calls; }
};

// The chosen SKU is the second of two and has two values, so taking the first entry or the first
// value would be noticed.
Ref<TLMQHDetail> detailWithSkus()
{
    auto detail = std::make_shared<TLMQHDetail>();
    detail->proNm = "千合手机";
    detail->skuId = "s2";
    detail->skuList = Json::parse(R"([{"skuID": "s1", "attributeList": [{"saValue": "白色"}]},
        {"skuID": "s2", "attributeList": [{"saValue": "红色"}, {"saValue": "64G"}]}])");
    return detail;
}

Ref<TLCQHDetailInfCell> makeRow()
{
    auto row = std::make_shared<TLCQHDetailInfCell>();
    row->initWithStyle(UITableViewCellStyle::Default, "inf");
    return row;
}

// True for a direct child only; a null view counts as not held. The rows add and remove their
// parts instead of merely hiding them, which is what the tests look for.
bool holds(const Ref<UIView>& parent, const Ref<UIView>& view) { return view && view->superview() == parent; }

}

TEST_F(QianHeCarouselTest, TheCounterShowsThePositionInRedAndOnlyForSeveralImages)
{
    auto carousel = makeCarousel(host, Json::array({ "a.png", "b.png", "c.png" }));
    EXPECT_EQ(carousel->labImgCount->text(), "1/3");
    // Only the position is red. Grey starts with the slash at index 1.
    EXPECT_EQ(qianHeColourAt(carousel->labImgCount, 0), "239,48,48");
    EXPECT_EQ(qianHeColourAt(carousel->labImgCount, 1), "132,137,139");

    // 640 divided by 320 is 2, the third image counted from zero, hence 3/3.
    carousel->colVGoods->setContentOffset(CGPoint { 640, 0 });
    EXPECT_EQ(carousel->labImgCount->text(), "3/3");

    auto single = makeCarousel(host, Json::array({ "a.png" }));
    EXPECT_EQ(single->labImgCount->text(), "");
    EXPECT_EQ(single->colVGoods->numberOfItemsInSection(0), 1);
}

TEST_F(QianHeCarouselTest, ATapOpensTheBrowserAtTheImageAndNoImagesOpenNothing)
{
    auto carousel = makeCarousel(host, Json::array({ "a.png", "b.png", "c.png" }));
    // Calls the delegate method directly. Item 2 is the third image, and the browser must open at
    // that same zero-based index.
    carousel->collectionViewDidSelectItemAtIndexPath(*carousel->colVGoods, NSIndexPath::indexPathForItem(2, 0));
    Clock::advance(1);
    auto browser = std::dynamic_pointer_cast<MWPhotoBrowser>(nav->topViewController());
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->currentIndex(), 2u);
    EXPECT_EQ(carousel->numberOfPhotosInPhotoBrowser(*browser), 3u);
    // Brings the host back to the top; otherwise the last check could not tell whether the empty
    // carousel had opened something.
    nav->popToRootViewControllerAnimated(false);

    auto empty = makeCarousel(host, Json::array());
    // An empty list still gives one item, so a tap on it is possible. It has to be ignored, since
    // there is no image for the browser to open at.
    EXPECT_EQ(empty->colVGoods->numberOfItemsInSection(0), 1);
    EXPECT_EQ(empty->labImgCount->text(), "");
    empty->collectionViewDidSelectItemAtIndexPath(*empty->colVGoods, NSIndexPath::indexPathForItem(0, 0));
    EXPECT_EQ(nav->topViewController(), host);
}

TEST_F(QianHeCarouselTest, PullingPastTheLastImageShowsTheHintThenAsksForTheDetailOncePerDrag)
{
    auto carousel = makeCarousel(host, Json::array({ "a.png", "b.png", "c.png" }));
    auto& scroll = *carousel->colVGoods;
    // The furthest resting offset: content width less one page. Three pages of 320 make 960, so it
    // would be 640, and what goes beyond it is the pull.
    auto end = scroll.contentSize().width - 320;
    ASSERT_GT(end, 0);

    // Starting a drag arms the request again. The offsets are set by hand, so the test has to
    // report the start itself.
    carousel->scrollViewWillBeginDragging(scroll);
    scroll.setContentOffset(CGPoint { end + 39, 0 });
    // The hint label is not created until the pull passes a limit between 39 and 41 points, so
    // labTS is null for anyone reading it earlier.
    EXPECT_FALSE(carousel->labTS);
    scroll.setContentOffset(CGPoint { end + 41, 0 });
    ASSERT_TRUE(carousel->labTS);
    // The hint moves to its place, 30 points past the content, so its position is read after the
    // clock has run on. Up to here the host has not been asked.
    Clock::advance(1);
    EXPECT_DOUBLE_EQ(carousel->labTS->frame().origin.x, scroll.contentSize().width + 30);
    EXPECT_TRUE(hostCalls().empty());

    // Both offsets lie beyond the second limit, which is somewhere above 41 and at most 81.
    // Scrolling reports many offsets in one drag, and without the guard each would push another
    // detail.
    scroll.setContentOffset(CGPoint { end + 81, 0 });
    scroll.setContentOffset(CGPoint { end + 95, 0 });
    EXPECT_EQ(hostCalls(), (std::vector<std::string> { "toImgAndContentDetailVC " }));

    carousel->scrollViewWillBeginDragging(scroll);
    scroll.setContentOffset(CGPoint { end + 90, 0 });
    EXPECT_EQ(hostCalls().size(), 2u);

    // A screen that does not offer the detail is not called.
    auto plain = std::make_shared<QianHePlainHost>();
    auto other = makeCarousel(plain, Json::array({ "a.png", "b.png" }));
    other->colVGoods->setContentOffset(CGPoint { other->colVGoods->contentSize().width - 320 + 90, 0 });
    EXPECT_TRUE(other->labTS);
}

TEST(TLCQHDetailInfCell, TheAttributesRowShowsTheChosenValuesOrDashes)
{
    auto detail = detailWithSkus();
    auto row = makeRow();
    row->setModDetailInfo(detail);
    // The second argument selects the kind of row; 1 is the attributes row. The values of the SKU
    // matching skuId are joined with a space, in list order.
    row->setContent(detail, 1);
    EXPECT_EQ(row->labTitle->text(), "已选： 红色 64G");
    EXPECT_FALSE(holds(row->contentView(), row->labContent));
    EXPECT_TRUE(holds(row->contentView(), row->imgvAssist));

    // No SKU has this id, so the row falls back to dashes instead of keeping the earlier values.
    detail->skuId = "s9";
    row->setContent(detail, 1);
    EXPECT_EQ(row->labTitle->text(), "已选：--");
}

TEST(TLCQHDetailInfCell, ThePeriodRowOffersTheButtonOnlyWhileTheOfferCanBeTaken)
{
    auto detail = detailWithSkus();
    auto period = std::make_shared<TLMQHTZFS>();
    period->periodAndUnit = "12个月";
    auto row = makeRow();
    // The period record is given to the row before setContent, which reads the amount, rate and
    // period from it.
    row->setModTZInf(period);
    detail->qianheIsEnough = "Y";
    row->setContent(detail, 3);
    EXPECT_TRUE(holds(row->contentView(), row->btnTouZiDate));
    EXPECT_FALSE(holds(row->contentView(), row->labContent));
    EXPECT_EQ(row->btnTouZiDate->currentTitle(), "12个月");

    // Read-only, red, and an empty period is written back as "--" into the record.
    detail->qianheIsEnough = "N";
    period->periodAndUnit.clear();
    // The same row is filled a second time, as happens when a table reuses cells. The button from
    // the first pass must go when the label takes its place.
    row->setContent(detail, 3);
    EXPECT_FALSE(holds(row->contentView(), row->btnTouZiDate));
    EXPECT_TRUE(holds(row->contentView(), row->labContent));
    EXPECT_EQ(row->labContent->text(), "--");
    // The row holds the same record as the test, so the dashes land in shared data. Code that
    // later checks this field for emptiness will find "--" instead.
    EXPECT_EQ(period->periodAndUnit, "--");
    EXPECT_EQ(qianHeColourAt(row->labContent, 0), "239,48,48");
}

TEST(TLCQHDetailInfCell, TheAmountAndServiceRowsWriteDashesBackAndTheRateRowDoesNot)
{
    auto detail = detailWithSkus();
    auto period = std::make_shared<TLMQHTZFS>();
    auto row = makeRow();
    row->setModTZInf(period);
    row->setContent(detail, 2);
    EXPECT_EQ(row->labTitle->text(), "需存放金额");
    EXPECT_EQ(period->buyMoney_column, "--");
    EXPECT_EQ(row->labContent->text(), "--");
    EXPECT_FALSE(holds(row->contentView(), row->imgvAssist));

    // Row 4 leaves an empty rate empty, both on screen and in the record. Row 5 writes its dashes
    // to the detail, not to the period record.
    row->setContent(detail, 4);
    EXPECT_EQ(row->labTitle->text(), "年化利率");
    EXPECT_EQ(row->labContent->text(), "");
    EXPECT_EQ(period->bankRate, "");

    row->setContent(detail, 5);
    EXPECT_EQ(detail->serverMessage, "--");
    EXPECT_EQ(row->labContent->text(), "--");
}

TEST(TLCQHDetailInfCell, HeightsFollowTheNameAndTheServiceText)
{
    // One line of 15 pt, 10 apart, one line of 12 pt, 15 below: the row grows with a second name line.
    auto one = TLCQHDetailInfCell::getCellHeightWithInfType(0, "千合手机", "存钱得手机");
    auto longName = TLCQHDetailInfCell::getCellHeightWithInfType(0, std::string(60, 'W'), "存钱得手机");
    // 40 covers the top gap of 15, the 10 between the texts and the 15 below. The measured text
    // must come on top, and its exact height is left to the font.
    EXPECT_GT(one, 15 + 10 + 15);
    EXPECT_GT(longName, one);

    auto emptyService = TLCQHDetailInfCell::getCellHeightWithInfType(5, "", "");
    auto caption = TLBLabel::getWithFrame(
        CGRect { 15, 15, 160, 15 }, "服务 : ", UIColor::blackColor(), UIFont::systemFontOfSize(14));
    caption->sizeToFit();
    // Without service text the caption alone sets the height, with 15 points above and below it.
    // The caption is measured here with the same text and font, so no font height is written into
    // the test.
    EXPECT_DOUBLE_EQ(emptyService, caption->frame().size.height + 30);
    EXPECT_GT(TLCQHDetailInfCell::getCellHeightWithInfType(5, "", std::string(200, 'W')), emptyService);
    EXPECT_DOUBLE_EQ(TLCQHDetailInfCell::getCellHeightWithInfType(3, "", ""), 44);
}

TEST_F(QianHeCarouselTest, TheRulesRowHasAHeightWithoutArtworkAndItsButtonAsksTheScreen)
{
    // The rules picture is not in the bundle: its row is the line and the button.
    EXPECT_DOUBLE_EQ(TLCQHRuleCell::getHeightOfQHRuleHeight(), 44.5);
    auto row = std::make_shared<TLCQHRuleCell>();
    row->initWithStyle(UITableViewCellStyle::Default, "rule", host);
    // The frame takes the height computed above, so the button lies inside the row and the tap can
    // reach it.
    row->setFrame(CGRect { 0, 64, 320, 44.5 });
    show(row);
    ASSERT_TRUE(UIDriver::tapText(row, "点击查看更多"));
    EXPECT_EQ(hostCalls(), (std::vector<std::string> { "btnLookQHRuleDetail: <UIButton>" }));

    // The play row is created without a screen, unlike the rules row, which needs one to ask for
    // the details.
    auto play = std::make_shared<TLCQHPlayRuleCell>();
    play->initWithStyle(UITableViewCellStyle::Default, "play");
    auto options = UIDriver::findAllByClass(play->contentView(), "TLCJROptionView");
    // Asserted, not merely expected, because the next line reads the second option by index.
    ASSERT_EQ(options.size(), 3u);
    EXPECT_DOUBLE_EQ(options[1]->frame().origin.x, 110);
    EXPECT_TRUE(UIDriver::findByText(play, "历史兑付率100%"));
}

TEST(TLMQHDetail, MapsEveryKeyWithItsPeriods)
{
    // The model is found by its class name, and the nested period must survive as well as the flat
    // keys. proDesc occurs on both levels with different texts, so that mixing them up would show.
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey(
        "TLMQHDetail", Json::parse(R"({"goodsIsEnough": "Y", "qianheIsEnough": "Y", "proId": "qh1", "productId": "p1",
            "skuId": "s1", "proNm": "千合手机", "proDesc": "存钱得手机", "proStat": "020", "proUptime": "2026-12-01",
            "mainProImages": ["a.png"], "subProImages": ["b.png"], "proPrice": "5999.00", "serverMessage": "包邮",
            "supportBargain": "N", "shareDesc": "分享", "shareDetailHref": "https://m.example.test/s",
            "shareItemHref": "https://m.example.test/i", "salesPropertyList": [{"saName": "颜色"}],
            "skuList": [{"skuID": "s1", "attributeList": [{"saValue": "红色"}]}],
            "periodPeriodunit": [{"investPeriodUnit": "M", "investPeriod": "12", "periodAndUnit": "12个月",
                "buyMoney": "10000", "buyMoney_column": "10,000.00元", "bankRate": "4.5%",
                "princeAndInterest": "10,450.00元", "proDesc": "一年期"}]})")));
}
