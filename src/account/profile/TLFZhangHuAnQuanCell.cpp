#include "src/account/profile/TLFZhangHuAnQuanCell.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

#include <cstdlib>

TULO_REGISTER_CLASS(TLFZhangHuAnQuanCell)

std::string TLFZhangHuAnQuanCell::levelText()
{
    if (!TLFBaseUserInfo::shared()->isLogined)
        return {};
    switch (std::strtol(TLFUserInfo::shared()->profileCecurityLevel.c_str(), nullptr, 10)) {
    case 1:
        return "低";
    case 2:
        return "中";
    case 3:
        return "高";
    default:
        return {};
    }
}

void TLFZhangHuAnQuanCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = UIScreen::mainScreen()->bounds().size.width;
    labTitle = std::make_shared<UILabel>();
    labTitle->initWithFrame(CGRectMake(15, 0, 120, 44));
    labTitle->setFont(UIFont::systemFontOfSize(15));
    labTitle->setTextColor(UIColor::colorWithRed(51 / 255.0, 51 / 255.0, 51 / 255.0, 1));
    labTitle->setText("账户安全");
    contentView()->addSubview(labTitle);
    labLevel = TLBLabel::getWithFrame(CGRectMake(width - 235, 0, 200, 44), "",
        UIColor::colorWithRed(153 / 255.0, 153 / 255.0, 153 / 255.0, 1), UIFont::systemFontOfSize(13));
    labLevel->setTextAlignment(NSTextAlignment::Right);
    contentView()->addSubview(labLevel);
    auto arrow = std::make_shared<UIImageView>();
    arrow->initWithFrame(CGRectMake(width - 30, 14.5, 15, 15));
    arrow->setImage(UIImage::imageNamed("icon_jiantou_small"));
    contentView()->addSubview(arrow);
}

void TLFZhangHuAnQuanCell::refreshCell()
{
    auto level = levelText();
    labLevel->setText("安全等级:" + level);
    if (!level.empty())
        labLevel->setTextColor(
            UIColor::colorWithRed(1, 128 / 255.0, 0, 1), UIFont::systemFontOfSize(13), NSRange { 5, 1 });
}
