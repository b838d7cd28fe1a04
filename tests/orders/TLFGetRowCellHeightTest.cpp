/*
 * Pins the row heights of the order detail screen, first as plain sums and then against the text
 * the cells draw. heightsFor patches a small reply through JSON pointers, turns it into the order
 * model and hands that to a TLFGetRowCellHeight, whose height methods the tests read. The table
 * tests add up the parts of a row, so a failing sum shows which line or gap moved. The last test
 * fills real cells from the same model and measures the space under their lowest text, so a height
 * and its cell's layout have to change together.
 */
#include "src/orders/detail/TLFGetRowCellHeight.h"

#include "src/orders/detail/TLDDXQ_DianPuCuXiaoCell.h"
#include "src/orders/detail/TLDDXQ_DingDanBuZhouCell.h"
#include "src/orders/detail/TLDDXQ_DingDanXinXiCell.h"
#include "src/orders/detail/TLDDXQ_DingDanZhuangTaiCell.h"
#include "src/orders/detail/TLDDXQ_FaPiaoXinXiCell.h"
#include "src/orders/detail/TLDDXQ_FuKuanXinXiCell.h"
#include "src/orders/detail/TLDDXQ_JBXX_OrderHistoriesModel.h"
#include "src/orders/detail/TLDDXQ_ThirdShopListCell.h"
#include "src/orders/detail/TLDDXQ_TuloShopListCell.h"
#include "src/orders/detail/TLDDXQ_WuLiuXinXiCell.h"
#include "src/ui/controls/TLBLabel.h"
#include "tests/orders/OlderDetailFixtures.h"
#include "tests/orders/OrderDetailViews.h"

#include <gtest/gtest.h>

using namespace OlderDetailFixtures;
using namespace OrderDetailViews;

namespace {

// Patches go in one after another, each on the result of the one before, so a later pointer may
// reach into an object that an earlier one put there: the logistics case with a phone adds
// deliveryStaffPhone to the group set just before it.
Ref<TLFGetRowCellHeight> heightsFor(const Changes& changes, const Json& histories = nullptr)
{
    auto reply = smallReply();
    for (auto& [pointer, value] : changes)
        reply = OrderDetailSamples::with(reply, pointer, value);
    auto heights = std::make_shared<TLFGetRowCellHeight>();
    heights->model_JiBenXinXi = OrderDetailSamples::modelOf(reply);
    // JSON null leaves modelOrderHistories unset, while an empty array makes a model without
    // entries. The progress row has to cope with both, and both are expected to give 134.
    if (!histories.is_null()) {
        heights->modelOrderHistories = std::make_shared<TLDDXQ_JBXX_OrderHistoriesModel>();
        heights->modelOrderHistories->toSelf(Json { { "orderHistories", histories } });
    }
    return heights;
}

// A count of 0 gives an empty array, not null.
Json couponList(int count)
{
    auto list = Json::array();
    for (int index = 0; index < count; ++index)
        list.push_back({ { "couponName", "券" + std::to_string(index) }, { "couponQuantity", 1 } });
    return list;
}

}

TEST(TLFGetRowCellHeight, ProgressRowBeforeAndAfterTracking)
{
    struct Case {
        const char* name;
        Changes changes;
        Json histories;
        double height;
    };
    // A shown countdown adds 15 to the plain 134, but only up to 7200 seconds: 7200 gives 149 and
    // 7201 falls back to 134. Text that is no number reads as 0, which is within the limit. In the
    // tracked case the first entry would wrap, so measuring it instead of the last would give more
    // than the expected 160.
    const std::vector<Case> cases {
        { "no countdown", {}, nullptr, 134 },
        { "two hours",
            { { "/headInfo/orderHeadInfo/showRemainingPayTime", true },
                { "/headInfo/orderHeadInfo/remainingPayTime", "7200" } },
            nullptr, 149 },
        { "longer",
            { { "/headInfo/orderHeadInfo/showRemainingPayTime", true },
                { "/headInfo/orderHeadInfo/remainingPayTime", "7201" } },
            nullptr, 134 },
        { "not a number reads 0",
            { { "/headInfo/orderHeadInfo/showRemainingPayTime", true },
                { "/headInfo/orderHeadInfo/remainingPayTime", "soon" } },
            nullptr, 149 },
        // The last entry decides: one line of 16 under the 97 of the steps.
        { "tracked", {}, Json::parse(R"([{"orderHistoryInfo": "很长的一段旧记录，写满了两行还多出来一些字的那种"},
              {"orderHistoryInfo": "已签收"}])"),
            16 + 97 + 47 },
        { "no entries yet", {}, Json::array(), 134 },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_DOUBLE_EQ(heightsFor(test.changes, test.histories)->height_DingDanLiuChengCell(), test.height);
    }
}

TEST(TLFGetRowCellHeight, RowsShownByTheirParts)
{
    struct Case {
        const char* name;
        Changes changes;
        double (TLFGetRowCellHeight::*row)() const;
        double height;
    };
    auto logistics = &TLFGetRowCellHeight::height_WuLiuXinXiCell;
    auto card = &TLFGetRowCellHeight::height_XDKIdAndPassCell;
    auto consignee = &TLFGetRowCellHeight::height_ShouHuoRenCell;
    auto status = &TLFGetRowCellHeight::height_DianPuNameAndZhuangTaiCell;
    auto delivery = &TLFGetRowCellHeight::height_PeiSongXinXiCell;
    auto invoice = &TLFGetRowCellHeight::height_FaPiaoXinXiCell;
    auto orderInfo = &TLFGetRowCellHeight::height_DingDanXinXiCell;
    // The group number is what makes the logistics row appear: the first case below has a company
    // name but no shippingGroupID and expects 0.
    Json group = { { "shippingGroupID", "SG1" }, { "deliveryCompanyName", "快运" } };
    Json invoiceInfo = { { "invoiceTypeStr", "普通发票" }, { "headType", "个人" }, { "head", "张三" },
        { "content", "明细" }, { "shippingAddress", "" } };
    // Rows without their data are 0 high, and optional lines add their own share. A delivery phone
    // adds 24 to the 87 of the logistics row, giving 111. The prepaid card row needs both order
    // type 82 and the finished state. An invoice address adds 16, from 158 to 174, while a missing
    // invoice type takes off 23 and gives 135. The two notice cases differ by 23, 200 against 177,
    // as the deposit case has no points.
    const std::vector<Case> cases {
        { "logistics without a group number", { { "/shippingGroupInforModel", { { "deliveryCompanyName", "快运" } } } },
            logistics, 0 },
        { "logistics", { { "/shippingGroupInforModel", group } }, logistics, 16 + 23 + 24 + 24 },
        { "logistics with a phone",
            { { "/shippingGroupInforModel", group }, { "/shippingGroupInforModel/deliveryStaffPhone", "13900000000" } },
            logistics, 16 + 23 + 24 + 24 + 24 },
        { "prepaid card done", { { "/orderInfo/orderType", "82" }, { "/headInfo/orderHeadInfo/state", "已完成" } },
            card, 55 },
        { "prepaid card open", { { "/orderInfo/orderType", "82" } }, card, 0 },
        { "no consignee", {}, consignee, 0 },
        { "consignee", { { "/addressInfo", { { "address", "北京市朝阳区" } } } }, consignee, 16 + 110 },
        { "own shop", {}, status, 90 },
        { "merchant with its name",
            { { "/orderDetailInfoModel/isTulo", "N" }, { "/orderDetailInfoModel/shopInfo/showShopName", "Y" } }, status,
            90 },
        { "merchant without", { { "/orderDetailInfoModel/isTulo", "N" } }, status, 45 },
        { "no delivery", {}, delivery, 0 },
        { "delivery with a note",
            { { "/deliveryInfo", { { "userDeliveryType", "工作日送货" }, { "mark", "放门口" } } } }, delivery,
            16 + 110 + 23 + 22 },
        { "no invoice", {}, invoice, 0 },
        // An empty address still counts its gap.
        { "invoice", { { "/invoiceInfo", invoiceInfo } }, invoice, 77 + 23 + 16 + 10 + 32 },
        { "invoice with an address", { { "/invoiceInfo", invoiceInfo }, { "/invoiceInfo/shippingAddress", "北京" } },
            invoice, 77 + 23 + 16 + 10 + 16 + 32 },
        { "invoice without a type", { { "/invoiceInfo", invoiceInfo }, { "/invoiceInfo/invoiceTypeStr", "" } }, invoice,
            54 + 23 + 16 + 10 + 32 },
        { "no points, no reminder", {}, orderInfo, 145 },
        { "points and the reward notice",
            { { "/headInfo/orderHeadInfo/tuloBeanSendCount", 250 }, { "/headInfo/orderHeadInfo/isReminder", "Y" } },
            orderInfo, 146 + 32 + 22 },
        { "deposit notice",
            { { "/headInfo/orderHeadInfo/payType", 1 }, { "/headInfo/orderHeadInfo/payOrderNow", true } }, orderInfo,
            123 + 32 + 22 },
        { "no amount part", { { "/orderInfo", nullptr } }, orderInfo, 0 },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto heights = heightsFor(test.changes);
        // The call binds tighter than .*, so the method has to be bound to its object inside
        // parentheses before it is called.
        EXPECT_DOUBLE_EQ(((*heights).*test.row)(), test.height);
    }
}

TEST(TLFGetRowCellHeight, GoodsAndPromotionRows)
{
    auto heights = heightsFor({});
    auto entry = std::make_shared<TLDDXQ_JBXX_OD_ProductInfosModel>();
    // For goods, 0 means that no height was computed, not that the row is hidden.
    EXPECT_DOUBLE_EQ(heights->height_DianPuXinXiCell(entry), 0) << "the screen keeps 105 for it";
    EXPECT_DOUBLE_EQ(heights->height_DianPuXinXiCell(nullptr), 0);
    entry->toSelf(Json { { "freeGiftForItem", couponList(1) }, { "redCouponForItem", couponList(2) } });
    EXPECT_DOUBLE_EQ(heights->height_DianPuXinXiCell(entry), 144);

    // Two coupons give 52 and one gives 32, so an entry takes 20 on top of a fixed 12. An empty
    // list and JSON null give 0, not the bare 12.
    EXPECT_DOUBLE_EQ(heights->height_dianPuCuXiaoCell(couponList(2)), 52);
    EXPECT_DOUBLE_EQ(heights->height_dianPuCuXiaoCell(Json::array()), 0);
    EXPECT_DOUBLE_EQ(heights->height_dianPuCuXiaoCell(Json()), 0);
    EXPECT_DOUBLE_EQ(heights->height_dianPuCuXiaoCell(entry->freeGiftForItem), 32);
}

TEST(TLFGetRowCellHeight, PaymentDetailsCountTheirLines)
{
    struct Case {
        const char* name;
        Changes changes;
        double height;
    };
    auto head = [](const char* key) { return std::string("/headInfo/orderHeadInfo/") + key; };
    auto order = [](const char* key) { return std::string("/orderInfo/") + key; };
    // Goods total and shipping make 145, and a further line adds 23. A balance adds one line, and
    // so does a presale until its deposit is paid. The promotion code and the blue coupons share a
    // line, so both together give 168 and not 191. The subsidy needs its flag and an amount. Flags
    // count only as a capital Y, so y and 1 add nothing. Three lines at once give 145 + 69 = 214,
    // and without orderInfo the row is 0.
    const std::vector<Case> cases {
        { "goods total and shipping", {}, 145 },
        { "deposit", { { head("payType"), 1 } }, 145 },
        { "deposit and balance", { { head("payType"), 2 } }, 168 },
        { "presale", { { head("payType"), 0 }, { head("orderType"), "10" } }, 168 },
        { "presale with the deposit paid",
            { { head("payType"), 0 }, { head("orderType"), "10" }, { head("state"), "定金已支付" } }, 145 },
        { "promotion code alone", { { order("isShenMa"), "Y" } }, 168 },
        { "promotion code and blue coupons once",
            { { order("isShenMa"), "Y" }, { order("isShowBlueCouponsAmount"), "Y" } }, 168 },
        { "subsidy without an amount", { { order("isShowItemAllowanceAmount"), "Y" } }, 145 },
        { "subsidy", { { order("isShowItemAllowanceAmount"), "Y" }, { order("itemAllowanceAmount"), "5" } }, 168 },
        { "only Y counts", { { order("isShowShopCoupon"), "y" }, { order("isShowVcPayAmount"), "1" } }, 145 },
        { "several",
            { { order("isShowShopCoupon"), "Y" }, { order("isShowVcPayAmount"), "Y" }, { order("isShowtulobean"), "Y" },
                { order("tulobean"), "2" } },
            145 + 3 * 23 },
        { "no amount part", { { "/orderInfo", nullptr } }, 0 },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_DOUBLE_EQ(heightsFor(test.changes)->height_FuKuanXinXiCell(), test.height);
    }
}

// Each row leaves the same margin under the lowest text it draws, whatever lines a small order turns on.
TEST(TLFGetRowCellHeight, CellsDrawToTheirHeights)
{
    auto head = [](const char* key) { return std::string("/headInfo/orderHeadInfo/") + key; };
    auto order = [](const char* key) { return std::string("/orderInfo/") + key; };
    const std::vector<std::pair<const char*, Changes>> orders {
        { "paid", {} },
        { "deposit to pay", { { head("payType"), 1 }, { head("payOrderNow"), true } } },
        { "balance to pay", { { head("payType"), 2 }, { head("payOrderNow"), true } } },
        { "presale", { { head("payType"), 0 }, { head("orderType"), "10" } } },
        { "coupons and points",
            { { order("isShowGiftCertPayAmount"), "Y" }, { order("isShenMa"), "Y" }, { order("isShowtulobean"), "Y" },
                { order("tulobean"), "3" }, { head("tuloBeanSendCount"), 250 }, { head("isReminder"), "Y" } } },
        { "reminder only", { { head("isReminder"), "Y" } } },
        { "merchant goods with promotions",
            { { "/orderDetailInfoModel/isTulo", "N" },
                { "/orderDetailInfoModel/productInfos/0/freeGiftForItem", couponList(2) },
                { "/orderDetailInfoModel/productInfos/0/blueCouponForItem", couponList(1) },
                { "/orderDetailInfoModel/shopCouponForOrder", couponList(3) } } },
        { "shipped with a phone",
            { { "/shippingGroupInforModel",
                { { "shippingGroupID", "SG1" }, { "deliveryCompanyName", "快运" },
                    { "deliveryStaffPhone", "13900000000" } } } } },
        { "invoice",
            { { "/invoiceInfo",
                { { "invoiceTypeStr", "普通发票" }, { "headType", "个人" }, { "head", "张三" },
                    { "content", "明细" } } } } },
        { "invoice with an address",
            { { "/invoiceInfo",
                { { "invoiceTypeStr", "普通发票" }, { "headType", "个人" }, { "head", "张三" }, { "content", "明细" },
                    { "shippingAddress", "北京市朝阳区" } } } } },
    };
    for (auto& [name, changes] : orders) {
        SCOPED_TRACE(name);
        auto heights = heightsFor(changes);
        // Heights and cells read the same model object, so a margin that differs comes from the
        // layout or the sum and not from the data.
        auto model = heights->model_JiBenXinXi;

        auto payment = makeCell<TLDDXQ_FuKuanXinXiCell>();
        double height = heights->height_FuKuanXinXiCell();
        payment->strDingDanJinE = model->order().needPayAmount;
        payment->fuKuanXinXiCell(height, model->orderInfo, model->orderHeadModel());
        // The margin is the same for every order in the table. A line of 23 that is counted but
        // not drawn would make it 55, and one drawn but not counted would make it 9.
        EXPECT_DOUBLE_EQ(height - lowestTextBottom(payment), 32) << "payment details";

        auto information = makeCell<TLDDXQ_DingDanXinXiCell>();
        auto& orderHead = model->orderHead();
        // This cell gets no model: the values that decide its lines are copied one by one before
        // dingDanXinXiCell lays them out. One that the height takes into account but that is not
        // copied here would change the margin.
        information->intDingDanZengJiFen = static_cast<int>(orderHead.tuloBeanSendCount);
        information->strWenXinTS = orderHead.isReminder;
        information->payType = orderHead.payType;
        information->payOrderNow = orderHead.payOrderNow;
        information->strXiaDanShiJian = "2026-12-01";
        height = heights->height_DingDanXinXiCell();
        information->dingDanXinXiCell(height);
        // The label is asked and not isReminder, because a notice can also come from a deposit
        // that is still to pay. Its text ends 22 above the bottom, the same 22 that closes the
        // notice sums in RowsShownByTheirParts.
        bool hasReminder = !information->lab_WXTS->text().empty();
        EXPECT_DOUBLE_EQ(height - lowestTextBottom(information), hasReminder ? 22 : 32) << "order information";

        for (auto& entry : model->orderDetail().productInfos) {
            height = heights->height_DianPuXinXiCell(entry);
            // Goods without promotions have no computed height, so there is nothing to compare the
            // cell with.
            if (height == 0)
                continue;
            auto goods = makeCell<TLDDXQ_ThirdShopListCell>();
            goods->thirdShopListCell(height, entry, 0, false);
            EXPECT_DOUBLE_EQ(height - lowestTextBottom(goods), 15) << "goods";
        }
        // The condition assigns the height declared further up and then tests it. A row of height
        // 0 is skipped, as it would have no margin to measure.
        if (height = heights->height_dianPuCuXiaoCell(model->orderDetail().shopCouponForOrder); height > 0) {
            auto promotions = makeCell<TLDDXQ_DianPuCuXiaoCell>();
            promotions->dianPuCuXiaoCell(height, model);
            EXPECT_DOUBLE_EQ(height - lowestTextBottom(promotions), 10) << "promotions";
        }
        if (height = heights->height_WuLiuXinXiCell(); height > 0) {
            auto logistics = makeCell<TLDDXQ_WuLiuXinXiCell>();
            logistics->wuLiuXinXiCell(height, model->shippingGroupInforModel);
            EXPECT_DOUBLE_EQ(height - lowestTextBottom(logistics), 32) << "logistics";
        }
        if (height = heights->height_FaPiaoXinXiCell(); height > 0) {
            auto invoice = makeCell<TLDDXQ_FaPiaoXinXiCell>();
            invoice->faPiaoXinXiCell(height, model->invoiceInfo, Json());
            // The address line sits 23 below the content, which the height counts as the content and 10.
            EXPECT_DOUBLE_EQ(height - lowestTextBottom(invoice), model->invoice().shippingAddress.empty() ? 42 : 35)
                << "invoice";
        }
        auto status = makeCell<TLDDXQ_DingDanZhuangTaiCell>();
        height = heights->height_DianPuNameAndZhuangTaiCell();
        status->dingZhuangTaiCell(height, model);
        // The status row has two heights, 90 and 45, with a margin of 14 under the taller and 16
        // under the shorter.
        EXPECT_DOUBLE_EQ(height - lowestTextBottom(status), height == 90 ? 14 : 16) << "status";
    }
}
