#include "src/account/messages/TLFHYMTXXYouHuiCell.h"

#include "src/account/messages/TLMHYMTXXYouHuiModel.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLFHYMTXXYouHuiCell)

namespace {

Ref<UIColor> promotionCardGrey() { return UIColor::colorWithRed(242 / 255.0, 242 / 255.0, 242 / 255.0, 1); }

Ref<UIView> promotionLine(const CGRect& frame)
{
    auto line = std::make_shared<UIView>();
    line->initWithFrame(frame);
    line->setBackgroundColor(promotionCardGrey());
    return line;
}

}

void TLFHYMTXXYouHuiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setIsDivider(false);
    double width = UIScreen::mainScreen()->bounds().size.width;
    auto card = std::make_shared<UIView>();
    card->initWithFrame(CGRectMake(15, 0, width - 30, rowHeight));
    card->setBackgroundColor(UIColor::whiteColor());
    card->layer()->borderWidth = 1;
    card->layer()->borderColor = promotionCardGrey();
    card->userInteractionEnabled = false;
    contentView()->addSubview(card);
    auto strip = promotionLine(CGRectMake(0, 0, 15, rowHeight));
    card->addSubview(strip);
    auto dark = UIColor::colorWithWhite(51 / 255.0, 1);
    auto grey = UIColor::colorWithWhite(153 / 255.0, 1);
    // Frames below are in the cell's coordinates, as the card's x of 15 shifts them.
    labTitle = TLBLabel::getWithFrame(CGRectMake(15, 0, width - 60, 40), "", dark, UIFont::systemFontOfSize(14));
    card->addSubview(labTitle);
    card->addSubview(promotionLine(CGRectMake(15, 39, width - 45, 1)));
    labBody = TLBLabel::getWithFrame(CGRectMake(15, 40, width - 60, 49), "", grey, UIFont::systemFontOfSize(12));
    labBody->numberOfLines = 2;
    card->addSubview(labBody);
    card->addSubview(promotionLine(CGRectMake(15, 88, width - 45, 1)));
    card->addSubview(TLBLabel::getWithFrame(CGRectMake(width - 45 - 100 - 15, 89, 100, 25), "查看详情", grey,
        UIFont::systemFontOfSize(12), NSTextAlignment::Right));
    auto arrow = std::make_shared<UIImageView>();
    arrow->initWithFrame(CGRectMake(width - 40 - 15, 89, 15, 25));
    arrow->contentMode = UIViewContentMode::ScaleAspectFit;
    arrow->setImage(UIImage::imageNamed("icon_jiantou_small"));
    card->addSubview(arrow);
}

void TLFHYMTXXYouHuiCell::setCellContent(const Ref<TLMHYMTXXYouHuiListModel>& message)
{
    labTitle->setText(message ? message->title : std::string());
    labBody->setText(message ? message->body : std::string());
}
