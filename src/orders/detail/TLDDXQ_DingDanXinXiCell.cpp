/*
 * Shows the order's numbers and time, with an optional points line and an optional reminder below
 * them. All labels are created once; each configuration call copies the public fields into them
 * and sets their frames. A running vertical position lets the reminder move up when the points
 * line is absent.
 */
#include "src/orders/detail/TLDDXQ_DingDanXinXiCell.h"

#include "src/foundation/TLBMoneyCompute.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Decimal.h"
#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

#include <cstdio>

TULO_REGISTER_CLASS(TLDDXQ_DingDanXinXiCell)

namespace {

constexpr const char* hotlineSetting = "customerService.hotline";

Ref<UIColor> orderInfoDark() { return OrderDetailLayout::rgb(51, 51, 51); }

}

std::string TLDDXQ_DingDanXinXiCell::depositNotice()
{
    auto hotline = NSBundle::mainBundle()->setting(hotlineSetting);
    // A setting that is not a string leaves the notice ending right after its telephone caption.
    return std::string("如未支付尾款，申请退还定金，请与途洛在线客服联系，电话：")
        + (hotline.is_string() ? hotline.get<std::string>() : std::string());
}

void TLDDXQ_DingDanXinXiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    using namespace OrderDetailLayout;
    double width = screenWidth();
    view_Bg = OrderDetailLayout::plainView(CGRectZero, UIColor::whiteColor());
    contentView()->addSubview(view_Bg);

    view_Bg->addSubview(rowTitle("订单信息"));
    double y = 54;
    // The step of 23 puts the captions at 54, 77 and 100. The value labels below repeat these
    // numbers, so both have to change together.
    for (auto* caption : { "订单编号:", "配送单号:", "下单时间:" }) {
        view_Bg->addSubview(label(CGRectMake(14, y, 91, 13), caption, orderInfoDark(), 13));
        y += 23;
    }
    lab_DDBH = label(CGRectMake(105, 54, width - 120, 13), {}, orderInfoDark(), 13);
    lab_PSDH = label(CGRectMake(105, 77, width - 120, 13), {}, orderInfoDark(), 13);
    lab_XDSJ = label(CGRectMake(105, 100, width - 120, 13), {}, orderInfoDark(), 13);
    lab_DDZJFBT = label(CGRectZero, "订单赠闪星:", orderInfoDark(), 13);
    lab_DDZJF = label(CGRectZero, {}, orderInfoDark(), 13);
    lab_WXTSBT = label(CGRectZero, "温馨提示:", rgb(153, 153, 153), 13);
    lab_WXTS = label(CGRectZero, {}, rgb(153, 153, 153), 13);
    // Zero removes the line limit; the frame set at configuration bounds the notice instead.
    lab_WXTS->numberOfLines = 0;
    lab_WXTS->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    for (auto& each : { lab_DDBH, lab_PSDH, lab_XDSJ, lab_DDZJFBT, lab_DDZJF, lab_WXTSBT, lab_WXTS })
        view_Bg->addSubview(each);
    imgv_Line = hairLine(CGRectZero);
    view_Bg->addSubview(imgv_Line);
}

void TLDDXQ_DingDanXinXiCell::dingDanXinXiCell(double height)
{
    using namespace OrderDetailLayout;
    double width = screenWidth();
    view_Bg->setFrame(CGRectMake(0, 0, width, height));
    imgv_Line->setFrame(CGRectMake(0, height - 1, width, 1));
    lab_DDBH->setText(strDingDanBianHao);
    lab_PSDH->setText(strPeiSongDanHao);
    lab_XDSJ->setText(strXiaDanShiJian);

    double y = 123;
    // The frames are reset rather than left alone, because a reused cell may have shown points for
    // another order.
    if (intDingDanZengJiFen < 1) {
        lab_DDZJFBT->setFrame(CGRectZero);
        lab_DDZJF->setFrame(CGRectZero);
    } else {
        lab_DDZJFBT->setFrame(CGRectMake(14, y, 91, 13));
        lab_DDZJF->setFrame(CGRectMake(105, y, width - 120, 13));
        // A hundred points make one yuan: 250 points become 2.5 before formatting.
        auto yuan = Decimal::fromInteger(intDingDanZengJiFen) / Decimal::fromInteger(100);
        lab_DDZJF->setText(
            std::to_string(intDingDanZengJiFen) + "闪星（相当于" + TLBMoneyCompute::twoPlaces(yuan) + "元）");
        // One step of 23 further down, below the points line.
        y = 146;
    }

    std::string notice;
    // The deposit notice wins: payType 1 with payOrderNow shows it even if strWenXinTS is "Y".
    // Without payOrderNow the same order falls through to the reward check.
    if ((payType == 1 || payType == 2) && payOrderNow)
        notice = depositNotice();
    else if (strWenXinTS == "Y")
        notice = rewardNotice;
    // Clears what an earlier configuration may have left in the labels.
    if (notice.empty()) {
        lab_WXTSBT->setFrame(CGRectZero);
        lab_WXTS->setFrame(CGRectZero);
        lab_WXTS->setText({});
        return;
    }
    lab_WXTSBT->setFrame(CGRectMake(14, y, 65, oneLineHeight(13)));
    // The width of 93 less leaves the caption's 79 points on the left and 14 on the right. Text
    // and height come from the same result, so the frame matches the text that is set and not the
    // full notice.
    auto cut = TLBUITools::getTrunkStringForMore(notice, {}, width - 93, 13, 2);
    lab_WXTS->setFrame(CGRectMake(79, y, width - 93, doubleValue(JsonField::textOrNumber(cut, "height"))));
    lab_WXTS->setText(JsonField::textOrNumber(cut, "str"));
}
