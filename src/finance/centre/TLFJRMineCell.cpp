/*
 * Builds a fixed row of icon, title and arrow once in initWithStyle; setContent then swaps only
 * the title and the icon, so a reused cell keeps its views and its arrow. setContent writes into
 * views that initWithStyle creates and must come after it.
 */
#include "src/finance/centre/TLFJRMineCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(TLFJRMineCell)

void TLFJRMineCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    imgIcon = std::make_shared<UIImageView>();
    // A top of 11.5 centres the 21-point icon in the title's height of 44.
    imgIcon->initWithFrame(CGRect { 19, 11.5, 21, 21 });
    contentView()->addSubview(imgIcon);
    imgArrow = std::make_shared<UIImageView>();
    // Measured from the screen's right edge: at a width of 320 the arrow spans 291 to 312, leaving
    // 8 points.
    imgArrow->initWithFrame(CGRect { financeScreenWidth() - 29, 11.5, 21, 21 });
    imgArrow->setImage(UIImage::imageNamed("icon_jiantou_small.png"));
    contentView()->addSubview(imgArrow);
    labTitle = TLBLabel::getWithFrame(CGRect { 59, 0, 115, 44 }, "", ControlStyle::rgbColor(51, 51, 51),
        UIFont::systemFontOfSize(15), NSTextAlignment::Left);
    contentView()->addSubview(labTitle);
}

void TLFJRMineCell::setContent(const std::string& title, const std::string& iconName)
{
    labTitle->setText(title);
    imgIcon->setImage(UIImage::imageNamed(iconName));
}
