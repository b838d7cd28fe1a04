/*
 * Lays out one question row and fills it from the question's model. Setting the model stores it
 * and runs updateViews, which reads the answer from the option marked "Y" and divides the width
 * between title and answer. The labels are made in initWithStyle, so that has to run before a
 * model is set. After changing the model's options, call updateViews or set the model again.
 */
#include "src/account/profile/TLFAccountInfoCell.h"

#include "src/account/profile/TLMPersonFileInfo.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLFAccountInfoCell)

std::string TLFAccountInfoCell::answerText(const TLMPersonFileInfo& info)
{
    // Null options are skipped, and the search stops at the first "Y" even if more are marked.
    for (auto& option : info.aryPersonFileList) {
        if (option && option->isSelected == "Y")
            return option->name;
    }
    return "未填写";
}

void TLFAccountInfoCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLBTableViewCell::initWithStyle(style, reuseIdentifier);
    double width = ControlStyle::screenWidth();
    labTitle = std::make_shared<UILabel>();
    labTitle->initWithFrame(CGRectMake(15, 12, 100, 20));
    labTitle->setFont(UIFont::systemFontOfSize(15));
    labTitle->setTextColor(ControlStyle::rgbColor(51, 51, 51));
    labTitle->setTextAlignment(NSTextAlignment::Left);
    contentView()->addSubview(labTitle);
    labDesc = std::make_shared<UILabel>();
    // The answer ends 40 points from the right edge, which leaves 10 before the arrow. This frame
    // is provisional; updateViews moves the left side.
    labDesc->initWithFrame(CGRectMake(width - 190, 12, 150, 20));
    labDesc->setFont(UIFont::systemFontOfSize(13));
    labDesc->setTextColor(ControlStyle::rgbColor(153, 153, 153));
    labDesc->setTextAlignment(NSTextAlignment::Right);
    contentView()->addSubview(labDesc);
    imgvJianTou = std::make_shared<UIImageView>();
    // 14.5 plus half of 15 is 22, the middle line that the title and answer share.
    imgvJianTou->initWithFrame(CGRectMake(width - 30, 14.5, 15, 15));
    imgvJianTou->setImage(UIImage::imageNamed("icon_jiantou_small"));
    contentView()->addSubview(imgvJianTou);
}

void TLFAccountInfoCell::setModelPersonFileInfo(const Ref<TLMPersonFileInfo>& info)
{
    modelPersonFileInfo = info;
    updateViews();
}

void TLFAccountInfoCell::updateViews()
{
    if (!modelPersonFileInfo)
        return;
    labTitle->setText(modelPersonFileInfo->strName);
    // The title must shrink to its text first, since its right edge is where the answer begins.
    labTitle->sizeToFit();
    labDesc->setText(answerText(*modelPersonFileInfo));
    auto titleFrame = labTitle->frame();
    double left = titleFrame.origin.x + titleFrame.size.width;
    auto frame = labDesc->frame();
    // On a 375-point screen a title 60 wide ends at 75, so the answer gets 375 - 40 - 75 = 260
    // points and still ends at 335.
    labDesc->setFrame(CGRectMake(left, 12, ControlStyle::screenWidth() - 40 - left, frame.size.height));
    labDesc->setTextAlignment(NSTextAlignment::Right);
}
