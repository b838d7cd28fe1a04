#include "tests/promotions/flashsale/FlashSaleTestSupport.h"

#include "src/promotions/flashsale/TLMQGDetailPingJiaData.h"

#include "platform/testing/ReplyRoundTrip.h"

#include <optional>

using namespace FlashSaleTestSupport;

namespace {

using Kinds = std::vector<unsigned long>;

TEST(TLMQGDetailData, MapsTheGoodsReplyWithItsEntriesShopAndReview)
{
    Json sample = goodsReply(
        Json::array({ skuEntry({ { "csUrl", "http://cs.test/1" }, { "ad", "广告" }, { "grouponGoodsDesc", "说明" },
                          { "grouponType", "1" }, { "bbcShopId", "B9" }, { "goodsShareUrl", "http://m.test/1" },
                          { "attributeList", Json::array({ { { "saName", "颜色" } } }) },
                          { "divisionCode", Json::array({ "110100" }) } }),
            skuEntry({ { "skuID", "S2" } }) }),
        { { "salesPropertyList", salesProperties({ { "红", "蓝" } }, { 0 }) },
            { "bbcShopInfo",
                { { "bbcShopId", "B9" }, { "bbcShopName", "旗舰店" }, { "shopLevel", "4" }, { "deliverySpeed", "4.8" },
                    { "productScore", "4.9" }, { "serviceScore", "4.7" }, { "shopHotLine", "400" },
                    { "supplierNo", "SP1" }, { "isHaiwaiShop", "N" }, { "fnShopUrl", "http://shop.test" },
                    { "shopType", "1" } } },
            { "newestGoodAppraise",
                { { "goodAppraiseNum", 9 }, { "appraiseNum", 10 }, { "userName", "小明" }, { "appraiseSummary", "好" },
                    { "gradeName", "金牌" }, { "gradeImage", "http://img.test/g.png" },
                    { "memberIcon", "http://img.test/m.png" } } } });
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMQGDetailData", sample));
}

TEST(TLMQGDetailFrame, RowKindsFollowTheReplyAndANewComputationDropsTheGuessYouLikeRow)
{
    struct Case {
        const char* name;
        Json changes;
        Kinds kinds;
    };
    const Case cases[] = {
        { "own goods", Json::object(), { 0, 1, 2, 3 } },
        { "a shop's goods without a shop record", { { "isBbc", "Y" } }, { 0, 1, 2, 3, 4 } },
        { "a shop id alone", { { "bbcShopInfo", { { "bbcShopId", "B1" } } } }, { 0, 1, 2, 3, 4 } },
        { "an empty shop id", { { "bbcShopInfo", { { "bbcShopId", "" } } } }, { 0, 1, 2, 3 } },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto frame = pageFrame(goodsReply(Json::array({ skuEntry() }), row.changes));
        EXPECT_EQ(kinds(*frame), row.kinds);
        if (row.kinds.size() == 5) {
            EXPECT_EQ(frame->maryCellHeight[4].height, 110);
        }
        frame->maryCellHeight.push_back({ TLMQGDetailFrame::moreLikeRow, TLMQGDetailFrame::moreLikeRowHeight });
        frame->caculateCellHeightWithGoodsInfoData(frame->modelGoodsDetailData, frame->modelDetailData);
        EXPECT_EQ(kinds(*frame), row.kinds) << "the guess-you-like row goes with a new computation";
    }
}

TEST(TLMQGDetailFrame, TheNameTakesAtMostTwoLinesAtEveryWidth)
{
    for (double width : { 320.0, 375.0, 414.0 }) {
        SCOPED_TRACE(width);
        setDeviceWidth(width);
        auto shortName = pageFrame(goodsReply(Json::array({ skuEntry({ { "skuName", "短名" } }) })));
        EXPECT_EQ(shortName->rectName, CGRectMake(15, 12, width - 55, 18));
        auto longName = pageFrame(goodsReply(Json::array({ skuEntry({ { "skuName", std::string(300, 'x') } }) })));
        EXPECT_EQ(longName->rectName.size.height, 36) << "the two-line probe's height";
        EXPECT_EQ(longName->rectJianTou, CGRectMake(width - 30, 15, 9, 19));
        EXPECT_EQ(longName->fltFirstCellH, CGRectGetMaxY(longName->rectRestNum) + 12);
    }
}

TEST(TLMQGDetailFrame, AnAbsentOriginalPriceTakesNoSpace)
{
    auto shown = pageFrame(goodsReply(Json::array({ skuEntry({ { "skuOriginalPrice", "¥199.00" } }) })));
    double priceLine = shown->rectQiangGouJia.size.height;
    EXPECT_EQ(shown->rectYuanJia.size.height, priceLine);
    for (const char* price : { "", "0", "¥0", " ¥ 0 " }) {
        SCOPED_TRACE(price);
        auto hidden = pageFrame(goodsReply(Json::array({ skuEntry({ { "skuOriginalPrice", price } }) })));
        EXPECT_EQ(hidden->rectYuanJia.size.height, 0);
        EXPECT_EQ(hidden->rectYuanJia.origin.y, CGRectGetMaxY(hidden->rectQiangGouJia));
        EXPECT_EQ(hidden->fltFirstCellH, shown->fltFirstCellH - priceLine - 12);
    }
}

TEST(TLMQGDetailFrame, TheSpecRowGrowsOnlyPastTwoLines)
{
    // One value each: the quantity row, 44 high.
    auto single = pageFrame(goodsReply(
        Json::array({ skuEntry() }), { { "salesPropertyList", salesProperties({ { "红" }, { "大" } }, { 0, 0 }) } }));
    EXPECT_FALSE(single->haveMoreSkus());
    EXPECT_EQ(single->maryCellHeight[1], (TLMQGDetailRow { 1, 44 }));
    EXPECT_EQ(single->rectAdd, CGRectMake(133, 10, 24, 24));

    // A choice: the attributes row, with the chosen titles stored in the entry.
    auto choice = pageFrame(goodsReply(Json::array({ skuEntry() }),
        { { "salesPropertyList", salesProperties({ { "红", "蓝" }, { "大", "小" } }, { 1, 0 }) } }));
    EXPECT_TRUE(choice->haveMoreSkus());
    EXPECT_EQ(choice->getStrAttributesValue(), "蓝 大");
    EXPECT_EQ(choice->modelGoodsDetailData->strAttributesValue, "蓝 大");
    EXPECT_EQ(choice->maryCellHeight[1], (TLMQGDetailRow { 1, 44 }));
    EXPECT_EQ(choice->rectGuiGe, CGRectMake(60, 1, 225, 44));

    // 14-point text in 225 points: two lines (34) stay at 44, three (51) give 51 + 30 at top 15.
    choice->updateGuiGeCellHeightWithShuXingValue("一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二");
    EXPECT_EQ(choice->maryCellHeight[1], (TLMQGDetailRow { 1, 44 }));
    EXPECT_EQ(choice->rectGuiGe.origin.y, 1);
    choice->updateGuiGeCellHeightWithShuXingValue(
        "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四");
    EXPECT_EQ(choice->maryCellHeight[1], (TLMQGDetailRow { 1, 81 }));
    EXPECT_EQ(choice->rectGuiGe, CGRectMake(60, 15, 225, 51));
    EXPECT_EQ(choice->rectViewGuiGe, CGRectMake(0, 0, 320, 51));
}

TEST(TLMQGDetailFrame, TheReviewRowIsPlainWithoutReviews)
{
    for (const char* count : { "0", "" }) {
        SCOPED_TRACE(count);
        auto frame = pageFrame(goodsReply(Json::array({ skuEntry({ { "appraiseCount", count } }) })));
        EXPECT_EQ(frame->maryCellHeight[3], (TLMQGDetailRow { 3, 44 }));
    }
    auto reviewed = pageFrame(goodsReply(Json::array({ skuEntry({ { "appraiseCount", "12" } }) }),
        { { "newestGoodAppraise", { { "userName", "小明" }, { "appraiseSummary", "很好用" } } } }));
    // Avatar 12 + 34, 15 below it one line of 12-point text (14), then 15 below the block.
    EXPECT_EQ(reviewed->rectUserContent, CGRectMake(15, 61, 295, 14));
    EXPECT_EQ(reviewed->rectViewContent, CGRectMake(0, 44, 320, 75));
    EXPECT_EQ(reviewed->maryCellHeight[3], (TLMQGDetailRow { 3, 134 }));
    EXPECT_EQ(reviewed->rectUserGrade.origin.x, CGRectGetMaxX(reviewed->rectUserName) + 10);
}

TEST(TLMQGDetailFrame, TheDeliveryRowReadsTheAreaAndTheTip)
{
    struct Case {
        std::optional<TLMQGDetailAddressDict> address;
        const char* area;
        const char* tip;
    };
    const Case cases[] = {
        { delivery("北京", "北京市", "朝阳区", { { "stockStateDesc", "有货" }, { "yunfei", "免运费" } }),
            "北京＞朝阳区", "此区域 有货 免运费 " },
        { delivery("广东", "深圳市", "南山区", { { "stockStateDesc", "无货" }, { "freightLH", "运费10元" } }),
            "广东＞深圳市＞南山区", "此区域 无货  运费10元" },
        { delivery("上海", "上海市", "", { { "yunfei", nullptr }, { "freightLH", "满99包邮" } }), "上海",
            "此区域   满99包邮" },
        { std::nullopt, "暂无地址", "此区域   " },
    };
    for (double width : { 320.0, 414.0 }) {
        setDeviceWidth(width);
        for (const auto& row : cases) {
            SCOPED_TRACE(row.area);
            EXPECT_EQ(TLMQGDetailFrame::addressText(row.address), row.area);
            EXPECT_EQ(TLMQGDetailFrame::tiShiYuText(row.address), row.tip);
            auto frame = pageFrame(goodsReply(Json::array({ skuEntry() })));
            frame->setMdicAddress(row.address);
            EXPECT_EQ(frame->rectAddress, CGRectMake(62, 13, width - 120, 17));
            EXPECT_EQ(frame->rectTiShiYu, CGRectMake(62, 40, width - 120, 17));
            EXPECT_EQ(frame->fltThirdCellH, 77);
            EXPECT_EQ(kinds(*frame), (row.address ? Kinds { 0, 1, 2, 3 } : Kinds { 0, 1, 2, 2, 3 }))
                << "only an unknown area inserts its row";
        }
    }
}

TEST(TLMQGDetailFrame, UpdatingWithoutLayoutKeepsTheDataWhenGivenNothing)
{
    auto frame = pageFrame(goodsReply(Json::array({ skuEntry() })));
    EXPECT_FALSE(frame->mdicAddress) << "unknown until the stock answer";
    frame->updateAddressInfoWithoutKVO(delivery("广东", "深圳市", "南山区", { { "stockStateDesc", "有货" } }));
    auto before = frame->rectAddress;
    frame->updateAddressInfoWithoutKVO(std::nullopt);
    ASSERT_TRUE(frame->mdicAddress);
    EXPECT_EQ(frame->mdicAddress->text("stockStateDesc"), "有货");
    EXPECT_EQ(frame->rectAddress, before) << "no layout";
}

}
