/*
 * Gives cells derived from it a white background without divider or selection highlight, and
 * offers helpers that add a grey title or a right arrow. The model and height methods do nothing
 * useful here and are meant to be overridden.
 */
#include "src/product/TLFPTGoodsDetailBaseCell.h"

#include "src/product/TLMPTGDModel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLFPTGoodsDetailBaseCell)

void TLFPTGoodsDetailBaseCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    // Derived cells call this method first, then add their own views to contentView().
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    setBackgroundColor(UIColor::whiteColor());
    contentView()->setBackgroundColor(UIColor::whiteColor());
    selectionStyle = UITableViewCellSelectionStyle::None;
    setIsDivider(false);
}

void TLFPTGoodsDetailBaseCell::handleData(const Ref<NSObject>&) { }

// A derived cell that does not override this reports zero height.
double TLFPTGoodsDetailBaseCell::cellHeightWithModel(const Ref<NSObject>&) { return 0; }

Ref<UILabel> TLFPTGoodsDetailBaseCell::addTitleLabelWithTitle(const std::string& title, const CGRect& frame)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setText(title);
    // Colour components run from 0 to 1, hence the division by 255.
    label->setTextColor(UIColor::colorWithRed(162 / 255.0, 164 / 255.0, 166 / 255.0, 1));
    label->setFont(UIFont::systemFontOfSize(13));
    contentView()->addSubview(label);
    return label;
}

Ref<UIImageView> TLFPTGoodsDetailBaseCell::addRightArrowIcon()
{
    auto arrow = std::make_shared<UIImageView>();
    arrow->initWithImage(UIImage::imageNamed("Details_Btn_Right"));
    // On a screen 375 wide the arrow starts at 356 and ends at 365, 10 points from the edge.
    arrow->setFrame(CGRectMake(UIScreen::mainScreen()->bounds().size.width - 19, 12, 9, 14));
    contentView()->addSubview(arrow);
    return arrow;
}
