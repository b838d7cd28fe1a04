/*
 * Builds two kinds of settings row: a general one that is configured by a Chinese row key, and the
 * cache row with a size on its right. Both create their subviews once in initWithStyle and fill
 * them later, through setStrCellId or refreshCell, so initWithStyle has to come first. The general
 * cell can be reused for another key because setting a key resets its look.
 */
#include "src/account/settings/TLFSheZhiCell.h"

#include "src/account/TLAccountViews.h"
#include "src/foundation/TLBTool.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFSheZhiCell)
TULO_REGISTER_CLASS(TLFQingChuHuanCun)

std::string TLFSheZhiCell::hotline()
{
    // A setting that is not a string gives an empty number, and the hotline row then shows its
    // label with nothing after it.
    auto number = NSBundle::mainBundle()->setting("customerService.hotline");
    return number.is_string() ? number.get<std::string>() : std::string();
}

void TLFSheZhiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = UIScreen::mainScreen()->bounds().size.width;
    labMainTittle = std::make_shared<UILabel>();
    labMainTittle->initWithFrame(CGRectMake(15, 0, width - 100, 44));
    labMainTittle->setFont(UIFont::systemFontOfSize(15));
    contentView()->addSubview(labMainTittle);
    imgvJianTou = std::make_shared<UIImageView>();
    // A 21 point arrow is centred in a 44 point row: (44 - 21) / 2 = 11.5.
    imgvJianTou->initWithFrame(CGRectMake(width - 35, 11.5, 21, 21));
    imgvJianTou->setImage(UIImage::imageNamed("icon_jiantou_small.png"));
    contentView()->addSubview(imgvJianTou);
}

void TLFSheZhiCell::setStrCellId(const std::string& key)
{
    _strCellId = key;
    // A reused cell still carries the title and arrow of its old key, so both are reset first. A
    // key that matches no branch leaves a blank row without an arrow.
    labMainTittle->setText("");
    imgvJianTou->setHidden(true);
    labMainTittle->setTextColor(TLAccountViews::rgb(51, 51, 51));
    if (key == "帮助反馈" || key == "清除缓存" || key == "关于我们" || key == "给途洛在线评分") {
        labMainTittle->setText(key);
        imgvJianTou->setHidden(false);
    } else if (key == "省流量模式") {
        // The key and the visible title differ here; the screen goes on matching rows by the key.
        labMainTittle->setText("智能省流量");
    } else if (key == "接收新消息通知") {
        labMainTittle->setText(key);
    } else if (key == "客服电话") {
        labMainTittle->setText("客服电话：" + hotline());
    }
}

void TLFQingChuHuanCun::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = UIScreen::mainScreen()->bounds().size.width;
    labTitle = std::make_shared<UILabel>();
    labTitle->initWithFrame(CGRectMake(15, 0, 150, 44));
    labTitle->setFont(UIFont::systemFontOfSize(15));
    labTitle->setTextColor(TLAccountViews::rgb(51, 51, 51));
    contentView()->addSubview(labTitle);
    labDesc = std::make_shared<UILabel>();
    // The text ends 10 points before the arrow. On a 320 point screen it spans 130 to 280 and the
    // arrow starts at 290.
    labDesc->initWithFrame(CGRectMake(width - 30 - 10 - 150, 0, 150, 44));
    labDesc->setFont(UIFont::systemFontOfSize(13));
    labDesc->setTextColor(TLAccountViews::rgb(153, 153, 153));
    labDesc->setTextAlignment(NSTextAlignment::Right);
    contentView()->addSubview(labDesc);
    imgvJianTou = std::make_shared<UIImageView>();
    imgvJianTou->initWithFrame(CGRectMake(width - 30, 14.5, 15, 15));
    imgvJianTou->setImage(UIImage::imageNamed("icon_jiantou_small"));
    contentView()->addSubview(imgvJianTou);
}

void TLFQingChuHuanCun::refreshCell()
{
    // The size is asked for on each refresh, so reloading the table after the caches are cleared
    // updates the row.
    labTitle->setText("清除缓存");
    labDesc->setText(TLBTool::getCacheSize());
}
