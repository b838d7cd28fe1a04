#include "src/checkout/presale/TLYSTXDD_FaPiaoXinXiCell.h"
#include "src/checkout/presale/TLYSTXDD_PeiSongXinXiLieBiaoCell.h"
#include "src/checkout/presale/TLYSTXDD_PeiSongXinXiNeiRongCell.h"
#include "src/checkout/presale/TLYSTXDD_ShangPinQingDanCell.h"
#include "src/checkout/presale/TLYSTXDD_ShouHuoRenCell.h"
#include "src/checkout/presale/TLYSTXDD_YingFuZongELieBiaoCell.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

template <class Cell> Ref<Cell> makeRow()
{
    auto cell = std::make_shared<Cell>();
    cell->initWithStyle(UITableViewCellStyle::Default, cell->className());
    return cell;
}

std::vector<std::pair<std::string, std::string>> shownLines(const TLYSTXDD_YingFuZongELieBiaoCell& row)
{
    std::vector<std::pair<std::string, std::string>> result;
    for (auto& [caption, value] : row.lines)
        result.emplace_back(caption->text(), value->text());
    return result;
}

TEST(PresaleRows, AShopRowNamesItsShopAndIsFreeOnlyAtZero)
{
    struct Case {
        const char* name;
        Json shop;
        bool isFirst;
        const char* line;
        const char* shopText;
        const char* delivery;
    };
    const Case cases[] = {
        { "the store's own shop, first",
            { { "isTulo", "Y" }, { "totalCount", 2 },
                { "shippingInfo", { { "shippingMethodName", "途洛快递" }, { "shippingFreight", "0" } } } },
            true, "line", "途洛在线配送2件商品", "(途洛快递 免运费)" },
        { "half a yuan is no free delivery",
            { { "isTulo", "N" }, { "totalCount", "1" }, { "shopInfo", { { "bbcShopName", "小店" } } },
                { "shippingInfo", { { "shippingMethodName", "商家快递" }, { "shippingFreight", "0.5" } } } },
            false, "xuline", "由 【小店】配送1件商品", "(商家快递 ￥0.5)" },
        { "no shop data", Json::object(), false, "xuline", "由 【】配送--件商品", "( 免运费)" },
    };
    auto row = makeRow<TLYSTXDD_PeiSongXinXiLieBiaoCell>();
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        row->peiSongXinXiLieBiaoCell(TLYSTXDD_PeiSongXinXiLieBiaoCell::rowHeight, entry.shop, entry.isFirst);
        EXPECT_EQ(row->imgvLine_->image()->name(), entry.line);
        EXPECT_EQ(row->labShopName_->text(), entry.shopText);
        EXPECT_EQ(row->labKuaiDiYunFei_->text(), entry.delivery);
        EXPECT_EQ(row->contentView()->subviews().size(), 1u) << "a reused row keeps nothing of before";
    }
}

TEST(PresaleRows, TheDeliveryContentShowsTheStoreOrTheTimeAndPlacesTheRemark)
{
    auto width = DeviceProfile::shared().screenWidth;
    auto row = makeRow<TLYSTXDD_PeiSongXinXiNeiRongCell>();
    Json pickUp { { "shippingMethod", "Tulo Picking Up" }, { "desc", "放门口" } };

    // Pick-up without a store: the notice, and the remark 15 below a content bottom of 29.
    auto height = TLYSTXDD_PeiSongXinXiNeiRongCell::getPeiSongXinXiNeiRongHeight(pickUp, Json());
    EXPECT_EQ(height, 29 + 29 + 15);
    row->peiSongXinXiNeiRong(height, pickUp, Json());
    EXPECT_EQ(row->labBiaoTi_->text(), "门店信息");
    EXPECT_EQ(row->labNoMenDianXinXi_->text(), "请选择自提门店");
    EXPECT_EQ(row->labbeiZhuBT_->frame(), CGRectMake(14, 44, 60, 15));
    EXPECT_EQ(row->labbeiZhu_->text(), "放门口");

    // With a store: name, address over its measured height, phone below.
    Json store { { "storeName", "朝阳店" }, { "storeAddress", "北京市朝阳区建国路88号" }, { "storePhone", "010-1" } };
    auto addressHeight = TLBUITools::getTextFrameWithText("北京市朝阳区建国路88号", UIFont::systemFontOfSize(13),
        CGSizeMake(width - 89, 2000), NSLineBreakMode::ByCharWrapping)
                             .height;
    height = TLYSTXDD_PeiSongXinXiNeiRongCell::getPeiSongXinXiNeiRongHeight(pickUp, store);
    EXPECT_EQ(height, 35 + addressHeight + 6 + 13 + 29 + 15);
    row->peiSongXinXiNeiRong(height, pickUp, store);
    EXPECT_FALSE(row->labNoMenDianXinXi_);
    EXPECT_EQ(row->labStoreName_->text(), "朝阳店");
    EXPECT_EQ(row->labStorePhone_->frame().origin.y, 35 + addressHeight + 6);

    // Delivery: the time, the phone check when asked for, no remark without one.
    Json delivery { { "shippingMethod", "Tulo Express" }, { "shippingTime", "工作日" }, { "isNeedConfirm", "Y" } };
    EXPECT_EQ(TLYSTXDD_PeiSongXinXiNeiRongCell::getPeiSongXinXiNeiRongHeight(delivery, store), 48 + 15);
    row->peiSongXinXiNeiRong(63, delivery, store);
    EXPECT_EQ(row->labBiaoTi_->text(), "送货时间");
    EXPECT_EQ(row->labSongHuoTime_->text(), "工作日");
    EXPECT_EQ(row->labDianHuaQueRen_->text(), "送货前电话确认");
    EXPECT_FALSE(row->labStoreName_);
    EXPECT_FALSE(row->labbeiZhuBT_);
    delivery["isNeedConfirm"] = "N";
    EXPECT_EQ(TLYSTXDD_PeiSongXinXiNeiRongCell::getPeiSongXinXiNeiRongHeight(delivery, store), 29 + 15);
}

TEST(PresaleRows, TheAmountsShowTheirLinesInDecimal)
{
    struct Case {
        const char* name;
        Json detail;
        std::vector<std::pair<std::string, std::string>> lines;
        double height;
    };
    const Case cases[] = {
        { "red coupons only",
            { { "orderProdCount", 2 }, { "deposit", "100.005" }, { "freight", "0" }, { "promDiscount", "0" },
                { "useRedTicketPrice", "5" }, { "payBalance", "0" } },
            { { "定金总计", "2件     ¥100.01" }, { "运费", "+¥0.00" }, { "使用红券", "-¥5.00" } }, 81 },
        { "a negative freight hides its line",
            { { "orderProdCount", "1" }, { "deposit", "50" }, { "freight", "-1" }, { "payBalance", "0.10" } },
            { { "定金总计", "1件     ¥50.00" }, { "使用账户余额", "-¥0.10" } }, 28 + 19 + 15 },
        { "every deduction",
            { { "deposit", 9.9 }, { "freight", "12.5" }, { "promDiscount", "1" }, { "useRedTicketPrice", "2" },
                { "payBalance", "3" } },
            { { "定金总计", "--件     ¥9.90" }, { "运费", "+¥12.50" }, { "促销优惠", "-¥1.00" },
                { "使用红券", "-¥2.00" }, { "使用账户余额", "-¥3.00" } },
            47 + 19 * 3 + 15 },
    };
    auto row = makeRow<TLYSTXDD_YingFuZongELieBiaoCell>();
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto height = TLYSTXDD_YingFuZongELieBiaoCell::getYingFuZongELieBiaoHeight(entry.detail);
        EXPECT_EQ(height, entry.height);
        row->yingFuZongELieBiaoCell(height, entry.detail);
        EXPECT_EQ(shownLines(*row), entry.lines);
    }
    // The red-coupon line of the first case stands at 53, and a negative freight moves the next line to 34.
    row->yingFuZongELieBiaoCell(81, cases[0].detail);
    EXPECT_EQ(row->lines[2].first->frame().origin.y, 53);
    row->yingFuZongELieBiaoCell(62, cases[1].detail);
    EXPECT_EQ(row->lines[1].first->frame().origin.y, 34);
}

TEST(PresaleRows, TheConsigneeRowShowsTheAddressOrAsksForIt)
{
    auto width = DeviceProfile::shared().screenWidth;
    Json address { { "name", "张三" }, { "mobile", "138****5678" }, { "provinceName", "北京" },
        { "cityName", "北京市" }, { "districtName", "朝阳区" }, { "townName", "" }, { "address", "建国路1号" },
        { "isDefault", "true" } };
    auto measured = [&](const std::string& text) {
        return std::ceil(TLBUITools::getTextFrameWithText(
            text, UIFont::systemFontOfSize(13), CGSizeMake(width - 60, 2000), NSLineBreakMode::ByCharWrapping)
                             .height);
    };
    EXPECT_EQ(TLYSTXDD_ShouHuoRenCell::getShouHuoRenHeight(address), measured("北京北京市朝阳区建国路1号") + 64);

    auto row = makeRow<TLYSTXDD_ShouHuoRenCell>();
    row->shouHuoRenCell(120, address, "收货人信息");
    EXPECT_EQ(row->labBiaoTi_->text(), "收货人信息");
    EXPECT_EQ(row->labNameAndMobile_->text(), "张三     138****5678");
    auto prefix = TLYSTXDD_ShouHuoRenCell::defaultPrefix();
    EXPECT_FALSE(prefix.empty());
    EXPECT_EQ(row->labXXAddress_->text(), prefix + "北京北京市朝阳区建国路1号");
    ASSERT_TRUE(row->labDefault_);
    EXPECT_EQ(row->labDefault_->text(), "默认");
    EXPECT_FALSE(row->labNoAddress_);

    // Reused for a plain address: no badge; without a district the screen sizes the row 88 (0 here).
    address["isDefault"] = false;
    address.erase("districtName");
    EXPECT_EQ(TLYSTXDD_ShouHuoRenCell::getShouHuoRenHeight(address), 0);
    row->shouHuoRenCell(88, address, "收货人信息");
    EXPECT_FALSE(row->labDefault_);
    EXPECT_FALSE(UIDriver::findByText(row->contentView(), "默认"));
    EXPECT_EQ(row->labXXAddress_->text(), "北京北京市建国路1号");

    // No parts at all, or no address: the notice alone.
    for (auto& missing : { Json(), Json { { "name", "张三" } } }) {
        row->shouHuoRenCell(88, missing, "收货人信息");
        ASSERT_TRUE(row->labNoAddress_);
        EXPECT_EQ(row->labNoAddress_->text(), "请先填写收货地址");
        EXPECT_FALSE(row->labNameAndMobile_);
    }
}

class GoodsListListener : public TLYSTXDD_ShangPinQingDanCellDelegate {
public:
    void enterShangPinQingDan() override { ++opened; }
    int opened { 0 };
};

TEST(PresaleRows, TheGoodsRowShowsOneGoodsOrAStripAndOpensTheList)
{
    auto width = DeviceProfile::shared().screenWidth;
    auto side = (width - 55) / 4;
    auto goods = [](size_t count) {
        Json list = Json::array();
        for (size_t index = 0; index < count; ++index)
            list.push_back({ { "skuName", "商品" + std::to_string(index) }, { "skuThumbImgUrl", "" } });
        return list;
    };
    EXPECT_EQ(TLYSTXDD_ShangPinQingDanCell::rowHeight(goods(1)), 80);
    EXPECT_EQ(TLYSTXDD_ShangPinQingDanCell::rowHeight(goods(4)), side + 20);

    auto listener = std::make_shared<GoodsListListener>();
    auto row = makeRow<TLYSTXDD_ShangPinQingDanCell>();
    row->delegate = listener;
    struct Case {
        size_t count;
        size_t buttons;
        double contentWidth;
    };
    for (auto& entry : { Case { 1, 1, 0 }, Case { 4, 1, 0 }, Case { 5, 5, width - 55 + side } }) {
        SCOPED_TRACE(entry.count);
        row->ShangPinQingDanCell(TLYSTXDD_ShangPinQingDanCell::rowHeight(goods(entry.count)), goods(entry.count));
        auto buttons = UIDriver::findAllByClass(row->contentView(), "UIButton");
        EXPECT_EQ(buttons.size(), entry.buttons);
        EXPECT_EQ(UIDriver::findAllByClass(row->contentView(), "TLBImageView").size(), entry.count);
        if (entry.contentWidth > 0) {
            auto strips = UIDriver::findAllByClass(row->contentView(), "UIScrollView");
            ASSERT_EQ(strips.size(), 1u);
            EXPECT_EQ(dynamicCast<UIScrollView>(strips[0])->contentSize().width, entry.contentWidth);
        }
        dynamicCast<UIControl>(buttons.back())->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    }
    EXPECT_EQ(listener->opened, 3);

    // No goods: only the bottom line; a delegate that has gone hears nothing.
    row->ShangPinQingDanCell(80, Json::array());
    EXPECT_TRUE(UIDriver::findAllByClass(row->contentView(), "UIButton").empty());
    row->ShangPinQingDanCell(80, goods(1));
    listener.reset();
    dynamicCast<UIControl>(UIDriver::findAllByClass(row->contentView(), "UIButton").back())
        ->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
}
TEST(PresaleRows, TheInvoiceRowFollowsTheChosenKind)
{
    Json invoice { { "invoiceTypeDesc", "普通发票" }, { "isCheckedElecInvoice", 2 }, { "headTypeDesc", "个人" },
        { "head", "张三" } };
    Json classes = Json::array(
        { { { "invoiceClassName", "商品类" }, { "currentContextType", { { "contextTypeName", "明细" } } } },
            { { "invoiceClassName", "服务类" } } });
    struct Case {
        const char* name;
        Json info;
        std::function<bool(double)> height;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases {
        { "none wanted", { { "selectedInvoiceType", 2 } }, [](double h) { return h == 44; }, { "暂不需要发票" } },
        { "VAT without its data", { { "selectedInvoiceType", "1" } }, [](double h) { return h == 75; },
            { "发票类型:", "发票抬头:", "发票内容:", "()" } },
        { "the shop's invoice", { { "selectedInvoiceType", 0 }, { "isOnlyShopInvoice", "Y" }, { "invoice", invoice } },
            [](double h) { return h > 43 + 12; }, { "普通发票(电子)", "个人(张三)" } },
        { "the joint invoice",
            { { "selectedInvoiceType", 0 }, { "isOnlyShopInvoice", false }, { "invoice", invoice },
                { "invoiceClassArray", classes } },
            [](double h) { return h > 62 + 12; }, { "普通发票(电子)", "个人(张三)", "商品类-明细 " } },
        { "an unknown kind", { { "selectedInvoiceType", 5 } }, [](double h) { return h == 0; }, {} },
    };
    auto row = makeRow<TLYSTXDD_FaPiaoXinXiCell>();
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto height = TLYSTXDD_FaPiaoXinXiCell::getFaPiaoXinXiHeight(entry.info);
        EXPECT_TRUE(entry.height(height)) << height;
        row->faPiaoXinXiCell(height + 44, entry.info, "发票信息");
        EXPECT_TRUE(UIDriver::findByText(row->contentView(), "发票信息"));
        for (auto& text : entry.shown)
            EXPECT_TRUE(UIDriver::findByText(row->contentView(), text)) << text;
    }
    // VAT without its data is a row of 119; no invoice at all measures 0.
    EXPECT_EQ(TLYSTXDD_FaPiaoXinXiCell::getFaPiaoXinXiHeight(cases[1].info) + 44, 119);
    EXPECT_EQ(TLYSTXDD_FaPiaoXinXiCell::getFaPiaoXinXiHeight(Json()), 0);
}
}
