/*
 * Redraws the order's state, the amount that matters for its pay type and, below a line, the shop
 * the goods come from. Only the background view outlives a configuration call's redrawing; the
 * rest is built from the model each time. A tap on a named shop goes to the weakly held delegate.
 */
#include "src/orders/detail/TLDDXQ_DingDanZhuangTaiCell.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(TLDDXQ_DingDanZhuangTaiCell)

namespace {

// The amount of the order head that the row shows, with its caption; both empty for nothing to pay.
struct StatusAmount {
    std::string caption;
    std::string amount;
};

StatusAmount statusAmount(const TLDDXQ_JBXX_H_OrderHeadInfoModel& head)
{
    switch (head.payType) {
    case 1:
        return { "定金:", head.depositsAmount };
    case 2:
        return { "尾款:", head.balanceAmount };
    case 3:
        // Both strings have to match exactly. The same order in another state, or with the state
        // worded differently, shows its total instead.
        if (head.orderType == "10" && head.state == "定金已支付")
            return { "定金:", head.depositsAmount };
        return { "订单金额:", head.total };
    default:
        // The empty caption tells the row to draw no amount.
        return {};
    }
}

}

void TLDDXQ_DingDanZhuangTaiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    view_Bg = OrderDetailLayout::plainView(CGRectZero, UIColor::whiteColor());
    contentView()->addSubview(view_Bg);
}

void TLDDXQ_DingDanZhuangTaiCell::dingZhuangTaiCell(double height, const Ref<TLDDXQ_JiBenXinXiModel>& model)
{
    using namespace OrderDetailLayout;
    // Has to come before the first use of the model, which may be null.
    if (!clearBackground(*view_Bg, model != nullptr, height))
        return;
    double width = screenWidth();

    auto dark = rgb(51, 51, 51);
    auto red = rgb(239, 48, 48);
    auto& head = model->orderHead();
    view_Bg->addSubview(label(CGRectMake(14, 16, 65, 13), "订单状态: ", dark, 13));
    view_Bg->addSubview(label(CGRectMake(79, 16, width - 170, 13), head.state, red, 13));

    if (auto shown = statusAmount(head); !shown.caption.empty()) {
        auto arial = UIFont::fontWithName("Arial", 13);
        auto text = "￥" + shown.amount;
        // The measured width sets the layout from the right edge. With a screen of 320, an amount
        // 60 wide runs from 245 to 305, and a caption 35 wide from 210 to 245, directly before it.
        double amountWidth
            = TextMetrics::sizeWithFont(text, arial, CGSizeMake(90, 10000), NSLineBreakMode::ByCharWrapping).width;
        auto amount
            = TLBLabel::getWithFrame(CGRectMake(width - amountWidth - 15, 16, amountWidth, 13), text, red, arial);
        amount->setTextAlignment(NSTextAlignment::Right);
        view_Bg->addSubview(amount);
        double captionWidth = TextMetrics::sizeWithFont(
            shown.caption, systemFont(13), CGSizeMake(65, 10000), NSLineBreakMode::ByWordWrapping)
                                  .width;
        view_Bg->addSubview(
            label(CGRectMake(width - captionWidth - amountWidth - 15, 16, captionWidth, 13), shown.caption, dark, 13));
    }
    view_Bg->addSubview(hairLine(CGRectMake(0, 45, width, 1)));

    auto& detail = model->orderDetail();
    bool isTulo = detail.isTulo == "Y";
    bool showsShopName = detail.shopInfo && detail.shopInfo->showShopName == "Y";
    // With neither an own-store order nor a shop name to show, the row ends here, without the
    // lower line.
    if (!isTulo && !showsShopName)
        return;
    auto icon = std::make_shared<UIImageView>();
    icon->initWithFrame(CGRectMake(14, 60, 16, 16));
    // The two flags are independent: with both set, the own-store icon stands beside the shop's
    // name.
    icon->setImage(UIImage::imageNamed(isTulo ? "icon_dianpu_tuluo" : "icon_dianpu"));
    view_Bg->addSubview(icon);
    std::string shopText;
    if (showsShopName) {
        // Counts entries here, but pieces in the other branch: two entries with quantities 2 and 3
        // give "(2)" for a named shop and "(5)" for the own store.
        shopText = detail.shopInfo->bbcShopName + "(" + std::to_string(detail.productInfos.size()) + ")";
    } else {
        long long pieces = 0;
        for (auto& entry : detail.productInfos) {
            if (entry)
                pieces = saturatingAdd(pieces, longLongValue(entry->quantity));
        }
        shopText = "途洛在线自营(" + std::to_string(pieces) + ")";
    }
    view_Bg->addSubview(label(CGRectMake(38, 60, width - 53, 16), shopText, dark, 16));
    // Only a named shop can be opened. The clear button is added after icon and text, so it lies
    // above them and receives the tap.
    if (showsShopName) {
        auto button = TLBButton::getWithFrame(CGRectMake(0, 45, width, 45),
            TLBControlAction { self<TLDDXQ_DingDanZhuangTaiCell>(), &TLDDXQ_DingDanZhuangTaiCell::enterDianPu });
        button->setBackgroundColor(UIColor::clearColor());
        view_Bg->addSubview(button);
    }
    view_Bg->addSubview(hairLine(CGRectMake(14, height - 1, width, 1)));
}

void TLDDXQ_DingDanZhuangTaiCell::enterDianPu(TLBButton&)
{
    // Opening the shop may release this cell, so it is held until the delegate returns.
    auto protectedSelf = self<TLDDXQ_DingDanZhuangTaiCell>();
    if (auto listener = delegate.lock())
        listener->enterDiSanFangDianPu();
}
