/*
 * Lays out title, subtitle and arrow once in initWithStyle; setStrCellId, which needs those labels
 * to exist, then fills them for each identifier the row is given.
 */
#include "src/account/centre/TLFShouYeNormalCell.h"

#include "src/account/centre/AccountCentreLayout.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(TLFShouYeNormalCell, TULO_PROPERTY(strTittleMain), TULO_PROPERTY(strTittleSub))

using namespace AccountCentreLayout;

void TLFShouYeNormalCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    setFltCommonDividerX(15);
    double width = screenWidth();
    labTittleMaim
        = label(CGRectMake(44, 0, 115, 44), "", UIColor::colorWithWhite(51 / 255.0, 1), UIFont::systemFontOfSize(15));
    contentView()->addSubview(labTittleMaim);
    // The subtitle ends at width - 33, 4 points before the arrow, and takes the room the title
    // leaves: 120 points on a screen 320 wide.
    labTittleSub = label(CGRectMake(167, 0, width - 33 - 167, 44), "", UIColor::colorWithWhite(153 / 255.0, 1),
        UIFont::systemFontOfSize(12), NSTextAlignment::Right);
    contentView()->addSubview(labTittleSub);
    auto arrow = std::make_shared<UIImageView>();
    arrow->initWithFrame(CGRectMake(width - 29, 11, 21, 21));
    arrow->setImage(bundleImage("icon_jiantou_small"));
    contentView()->addSubview(arrow);
}

void TLFShouYeNormalCell::setStrCellId(const std::string& identifier)
{
    _strCellId = identifier;
    strTittleMain.clear();
    strTittleSub.clear();
    labTittleMaim->setText("");
    labTittleSub->setText("");
    strTittleMain = identifier;
    // A reused row may still have the wider title frame of 全部订单, so the common frame is set back
    // first. That one title starts at 15 instead of 44, and its width of 144 keeps the right end
    // at 159.
    labTittleMaim->setFrame(CGRectMake(44, 0, 115, 44));
    if (identifier == "全部订单") {
        labTittleMaim->setFrame(CGRectMake(15, 0, 144, 44));
        strTittleSub = "查看全部订单";
    } else if (identifier == "我的钱包") {
        strTittleSub = "稳钱袋、理财、众筹";
    } else if (identifier == "会员俱乐部") {
        strTittleSub = "签到领闪星";
    }
    labTittleMaim->setText(strTittleMain);
    labTittleSub->setText(strTittleSub);
}
