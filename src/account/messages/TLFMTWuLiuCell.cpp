#include "src/account/messages/TLFMTWuLiuCell.h"

#include "src/account/messages/TLMMTWuLiuListModel.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLFMTWuLiuCell)

void TLFMTWuLiuCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setIsDivider(false);
    double width = UIScreen::mainScreen()->bounds().size.width;
    auto grey = UIColor::colorWithWhite(153 / 255.0, 1);
    labBiaoTi = TLBLabel::getWithFrame(CGRectMake(15, 15, width - 80, 20), "", UIColor::colorWithWhite(51 / 255.0, 1),
        UIFont::fontWithName("Arial", 16));
    contentView()->addSubview(labBiaoTi);
    labDesc = TLBLabel::getWithFrame(CGRectMake(15, 45, width - 30, 40), "", grey, UIFont::fontWithName("Arial", 13));
    labDesc->numberOfLines = 2;
    contentView()->addSubview(labDesc);
    labTime = TLBLabel::getWithFrame(
        CGRectMake(width - 15 - 100, 15, 100, 20), "", grey, UIFont::fontWithName("Arial", 12), NSTextAlignment::Right);
    contentView()->addSubview(labTime);
}

void TLFMTWuLiuCell::setCellContent(const Ref<TLMMTWuLiuListModel>& event)
{
    if (!event)
        return;
    bool isShipped = event->shippingType == 1;
    labBiaoTi->setText(isShipped ? "您有一笔订单已发货" : "您有一笔订单已签收");
    labDesc->setText(isShipped ? "您购买的" + event->productName + "已发货，感谢您的选购，请您关注物流状态，准备查收。"
                               : "您购买的" + event->productName + "已签收，感谢您对途洛的支持，欢迎您再次选购。");
    labTime->setText(event->time);
}
