/*
 * Shows the account security row and turns the user's numeric security level into a word. The
 * labels and the arrow are created once with the cell and get their frames and texts on refresh,
 * so a refresh must follow creation. The level text needs no cell: the account page's own row
 * calls it too, and both get an empty text when there is no level to show.
 */
#include "src/account/profile/TLFZhangHuAnQuanCell.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <cstdlib>

TULO_REGISTER_CLASS(TLFZhangHuAnQuanCell)

namespace {

Ref<UILabel> label(double size, const Ref<UIColor>& colour, NSTextAlignment alignment)
{
    auto made = std::make_shared<UILabel>();
    made->initWithFrame(CGRectZero);
    made->setFont(UIFont::systemFontOfSize(size));
    made->setTextColor(colour);
    made->setTextAlignment(alignment);
    return made;
}

}

std::string TLFZhangHuAnQuanCell::levelText()
{
    // A user who is not logged in has no level, whatever the shared user still holds.
    if (!TLFBaseUserInfo::shared()->isLogined)
        return {};
    // Text that is empty or not a number reads as 0 and so ends in the default with no level; "2"
    // gives "中".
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
    initCell();
}

void TLFZhangHuAnQuanCell::initCell()
{
    labTitle = label(15, ControlStyle::rgbColor(51, 51, 51), NSTextAlignment::Left);
    contentView()->addSubview(labTitle);
    labDesc = label(13, ControlStyle::rgbColor(153, 153, 153), NSTextAlignment::Right);
    contentView()->addSubview(labDesc);
    labDengJi = label(13, ControlStyle::rgbColor(255, 128, 0), NSTextAlignment::Right);
    contentView()->addSubview(labDengJi);
    imgvJianTou = std::make_shared<UIImageView>();
    imgvJianTou->initWithFrame(CGRectZero);
    imgvJianTou->setImage(UIImage::imageNamed("icon_jiantou_small"));
    contentView()->addSubview(imgvJianTou);
}

void TLFZhangHuAnQuanCell::refreshCell()
{
    double width = ControlStyle::screenWidth();
    labTitle->setText("账户安全");
    labDesc->setText("安全等级:");
    labDengJi->setTextColor(ControlStyle::rgbColor(255, 128, 0));
    if (auto level = levelText(); !level.empty())
        labDengJi->setText(level);
    labTitle->setFrame(CGRectMake(15, 12, 100, 20));
    // The arrow's middle is 14.5 + 7.5 = 22, the same as that of the labels with 12 + 10.
    imgvJianTou->setFrame(CGRectMake(width - 30, 14.5, 15, 15));
    // The caption ends at width - 60 and the level at width - 40, which leaves 20 points for the
    // level's single character after the colon.
    labDesc->setFrame(CGRectMake(width - 210, 12, 150, 20));
    labDengJi->setFrame(CGRectMake(width - 190, 12, 150, 20));
}
