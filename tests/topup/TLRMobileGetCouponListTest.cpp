// The top-up coupon batches: the list and collect requests, the share left, and the card by batch state.

#include "src/topup/common/TLRMobileGetCouponList.h"
#include "src/topup/common/TLCMobileChargeGetCouponCell.h"
#include "src/topup/phone/TLCMobileHeightTool.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "tests/topup/TopUpTestSupport.h"

#include "platform/ui/UIImage.h"

namespace {

// Built through toSelf, so the values take the same way in as a reply. By default the batch can be
// collected and one has been taken already. The face value of 1000 is in hundredths, and the two
// dates are milliseconds one day apart.
Ref<TLMMobileGetCouponListModel> batch(int num, int tnum, int getable = 1, int getnum = 1)
{
    auto model = std::make_shared<TLMMobileGetCouponListModel>();
    model->toSelf({ { "btid", 9001 }, { "parv", 1000 }, { "num", num }, { "tnum", tnum }, { "getable", getable },
        { "getnum", getnum }, { "explain", "话费券" }, { "enat", 0 }, { "expt", 86400000 } });
    return model;
}

}

using TLRMobileGetCouponListTest = TopUpTest;

TEST_F(TLRMobileGetCouponListTest, TheShareLeftIsAWholePerCentWithinTheTrack)
{
    // The percentage is whole but is not plain rounding down: 3 of 200 is 1.5 and shows 1, 1 of
    // 1000 is 0.1 and still shows 1, while 1 of 3000 shows 0. A total of 0 counts as full when
    // some are left and as empty when none are, and more left than the total is held at 100.
    struct Case {
        int num;
        int tnum;
        int percent;
        // Keeps the fraction that the percentage drops, held between 0 and 1.
        double share;
    } cases[] { { 3, 200, 1, 0.015 }, { 1, 1000, 1, 0.001 }, { 1, 3000, 0, 1.0 / 3000 }, { 99, 100, 99, 0.99 },
        { 0, 100, 0, 0 }, { 5, 0, 100, 1 }, { 300, 200, 100, 1 }, { 0, 0, 0, 0 } };
    // One cell serves all the rows, as in a table that reuses cells, so each reload has to replace
    // what the last batch left.
    auto cell = std::make_shared<TLCMobileChargeGetCouponCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "coupon");
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.num) + "/" + std::to_string(row.tnum));
        auto model = batch(row.num, row.tnum);
        EXPECT_EQ(model->remainingPercent(), row.percent);
        EXPECT_DOUBLE_EQ(model->remainingShare(), row.share);
        cell->reloadCellDataWithModel(model);
        EXPECT_EQ(cell->labCouponSurplus->text(), "剩余" + std::to_string(row.percent) + "%");
        // The row with 300 of 200 is the one that could overshoot: one and a half times a width of
        // 72 would be 108.
        EXPECT_LE(cell->viewProgressUp->frame().size.width, 72);
    }
}

TEST_F(TLRMobileGetCouponListTest, TheCardShowsTheBatchesState)
{
    auto cell = std::make_shared<TLCMobileChargeGetCouponCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "coupon");
    auto& face = *cell->viewCoupon;
    // The flag says the batch can be collected, but none are left, and that alone turns the button
    // off.
    cell->reloadCellDataWithModel(batch(0, 100, 1));
    EXPECT_EQ(face.labCouponPrice->text(), "￥10.00");
    EXPECT_FALSE(face.btnGetCoupon->isEnabled());
    EXPECT_EQ(face.imgvGetCouponState->image(), UIImage::imageNamed("mobile_coupon_state_Lguang_gray"));
    EXPECT_FALSE(face.labLimitGet->isHidden());
    EXPECT_EQ(face.labLimitGet->text(), "限领1张");
    // Nothing taken yet, so the limit label goes. The state image set by the batch before has to
    // be cleared as well, because the cell is the same one.
    cell->reloadCellDataWithModel(batch(10, 100, 1, 0));
    EXPECT_TRUE(face.btnGetCoupon->isEnabled());
    EXPECT_FALSE(face.imgvGetCouponState->image());
    EXPECT_TRUE(face.labLimitGet->isHidden());
    // Some are left, yet the flag forbids collecting. The button is off again, but with a
    // different state image than a batch that has run out.
    cell->reloadCellDataWithModel(batch(10, 100, 0));
    EXPECT_FALSE(face.btnGetCoupon->isEnabled());
    EXPECT_EQ(face.imgvGetCouponState->image(), UIImage::imageNamed("mobile_coupon_state_Lguo_red"));
    EXPECT_EQ(face.labCouponDate->text(),
        TLCMobileHeightTool::ConversionTimeFormatWithInt(0) + "-"
            + TLCMobileHeightTool::ConversionTimeFormatWithInt(86400000));
    // The area text: no frame image at height 0, 17 more than the text above 20.5.
    cell->showAddressInfoWithBool(true, "全国", 0);
    EXPECT_EQ(cell->imgvBorder->frame().size.height, 0);
    cell->showAddressInfoWithBool(true, "全国", 21);
    EXPECT_EQ(cell->imgvBorder->frame().size.height, 38);
    // The height of 21 is passed on purpose: with the flag off it is ignored, and both the text
    // and the frame go.
    cell->showAddressInfoWithBool(false, "", 21);
    EXPECT_EQ(cell->labGetCouponAddress->text(), "");
    EXPECT_EQ(cell->imgvBorder->frame().size.height, 0);
}

TEST_F(TLRMobileGetCouponListTest, TheListAndTheCollectTakeTheRepliesPageAndBatch)
{
    // The entry that is no object must be skipped without losing the batch beside it, and "len"
    // comes as text while the other counts are numbers.
    reply("/recharge/v3/app/couponlist",
        { { "pars",
              Json::array({ { { "btid", 9001 }, { "parv", 500 }, { "area", "全国" }, { "num", 1 }, { "tnum", 2 },
                                { "getnum", 2 } },
                  "not a batch" }) },
            { "curpg", 2 }, { "len", "5" }, { "tpage", 3 } });
    auto list = std::make_shared<TLRMobileGetCouponList>();
    // Page size and page are both what is asked for and what the reply fills in: 10 and 1 go out,
    // 5 and 2 are there afterwards. A request that is sent again starts from the reply's values
    // unless they are set anew.
    list->intCoupon = 10;
    list->intGetPage = 1;
    ASSERT_TRUE(sendTopUp(*list));
    auto sent = requestsTo("/recharge/v3/app/couponlist");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].queryField("len"), "10");
    EXPECT_EQ(sent[0].queryField("curpg"), "1");
    ASSERT_EQ(list->maryGetCouponList.size(), 1u);
    // Neither measure is in the reply, so both were worked out while it was read.
    EXPECT_GT(list->maryGetCouponList[0]->intPriceWidth, 0);
    EXPECT_GT(list->maryGetCouponList[0]->intArea, 0);
    EXPECT_EQ(list->intGetPage, 2);
    EXPECT_EQ(list->intCoupon, 5);
    EXPECT_EQ(list->intTpage, 3);

    reply("/recharge/v3/app/getcoupon", { { "num", 0 }, { "tnum", 2 }, { "getable", 0 } });
    auto collect = std::make_shared<TLRMobileGetCoupon>();
    collect->intBatch = 9001;
    ASSERT_TRUE(sendTopUp(*collect));
    EXPECT_EQ(requestsTo("/recharge/v3/app/getcoupon").at(0).queryField("btid"), "9001");
    // The collect reply is itself one batch at the top level, without the "pars" list, and its new
    // counts can go straight to the card.
    ASSERT_TRUE(collect->couponModel);
    EXPECT_EQ(collect->couponModel->tnum, 2);
}
