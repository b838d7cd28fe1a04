/*
 * Builds the row of a coupon sheet and fills it for one coupon. initWithStyle makes the views with
 * empty texts, and setTicketItem then writes the item's values into them. A tap runs through
 * butClick to blockLingQu, which receives the current value of row, so the cell's owner has to set
 * both.
 */
#include "src/account/coupons/TLGoodsdetailLingQuJuanCell.h"

#include "src/account/coupons/CouponSupport.h"
#include "src/product/TLMPTGoodsDetailTicket.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLGoodsdetailLingQuJuanCell)

using CouponSupport::grey;
using CouponSupport::rgb;

void TLGoodsdetailLingQuJuanCell::initWithStyle(UITableViewCellStyle style, const std::string& identifier)
{
    SBTableViewCell::initWithStyle(style, identifier);
    setBackgroundColor(UIColor::whiteColor());
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = ControlStyle::screenWidth();
    auto content = contentView();
    imageV = TLBImageView::getTypeI10WithFrame(CGRectMake(15, 15, 55, 45));
    content->addSubview(imageV);
    labPrice = CouponSupport::label(
        CGRectMake(0, 0, 55, 45), "", UIFont::systemFontOfSize(15), grey(51), NSTextAlignment::Center);
    imageV->addSubview(labPrice);
    // The width leaves a gap of 5 before the button: on a screen 320 wide the name spans 80 to 245
    // and the button 250 to 305.
    labName = CouponSupport::label(
        CGRectMake(80, 15, width - 155, 30), "", UIFont::systemFontOfSize(12), grey(51), NSTextAlignment::Left);
    labName->numberOfLines = 2;
    content->addSubview(labName);
    labTime = CouponSupport::label(
        CGRectMake(80, 45, width - 155, 15), "", UIFont::systemFontOfSize(10), grey(153), NSTextAlignment::Left);
    content->addSubview(labTime);
    but = UIButton::buttonWithType(UIButtonType::Custom);
    but->setFrame(CGRectMake(width - 70, 24, 55, 25));
    but->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    but->layer()->cornerRadius = 2;
    but->layer()->masksToBounds = true;
    // One physical pixel: 0.5 points on a screen of scale 2.
    but->layer()->borderWidth = 1 / UIScreen::mainScreen()->scale();
    // The title colour follows the enabled state by itself; the layer's border does not, so
    // setTicketItem sets it for each state.
    but->setTitleColor(rgb(239, 28, 28), UIControlState::Normal);
    but->setTitleColor(grey(193), UIControlState::Disabled);
    but->addTarget(
        self<TLGoodsdetailLingQuJuanCell>(), &TLGoodsdetailLingQuJuanCell::butClick, UIControlEvents::TouchUpInside);
    content->addSubview(but);
}

void TLGoodsdetailLingQuJuanCell::setTicketItem(const Ref<TLMPTGoodsDetailTicketItem>& item, long long ticketType)
{
    ticketItem = item;
    enumTicketType = ticketType;
    if (!item)
        return;
    bool isBlue = ticketType == 1;
    auto badge = UIImage::imageNamed(isBlue ? "Details_Lab_Blue" : "Details_Lab_Shop");
    imageV->setImage(badge ? badge->stretchableImageWithLeftCapWidth(5, 2) : nullptr);
    labPrice->setTextColor(isBlue ? rgb(65, 170, 236) : rgb(112, 200, 35));
    auto price = "￥" + item->denomination;
    labPrice->setText(price);
    // The length includes the currency sign: "￥1000" has 5 units and stays at 15, "￥10000" has 6
    // and shrinks to 13 to fit the 55-wide badge.
    labPrice->setFont(UIFont::systemFontOfSize(Text::utf16Length(price) > 5 ? 13 : 15));
    labName->setText(item->ticketName);
    labTime->setText(item->effectiveDate);
    // Each case sets title, enabled state and border together, so nothing is left over from an
    // item drawn earlier in the same cell.
    switch (item->ticketState) {
    case 0:
        but->setTitle("领取", UIControlState::Normal);
        but->setEnabled(true);
        but->layer()->borderColor = rgb(239, 48, 48);
        break;
    case 1:
        but->setTitle("已领光", UIControlState::Normal);
        but->setEnabled(false);
        but->layer()->borderColor = grey(193);
        break;
    case 2:
        but->setTitle("已领取", UIControlState::Normal);
        but->setEnabled(false);
        but->layer()->borderColor = grey(193);
        break;
    default:
        // A state the server has not defined shows no button.
        but->setTitle("", UIControlState::Normal);
        but->setEnabled(false);
        but->layer()->borderColor = grey(193);
        break;
    }
}

// A disabled button sends no touch event, so this is reached by taps in ticketState 0, the one
// state that enables it.
void TLGoodsdetailLingQuJuanCell::butClick(UIControl&)
{
    if (blockLingQu)
        blockLingQu(row);
}
