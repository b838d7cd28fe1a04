/*
 * Draws one prepaid card as a ticket in two looks and fills it from a card model. The look is
 * chosen while the labels are built and has to be passed again on filling, where it changes only
 * the validity caption. Building must come before filling, because filling writes straight to the
 * labels. The pill's place depends on its text, so filling only asks for a layout and the next
 * pass measures and centres it.
 */
#include "src/account/prepaid/XDKCardCell.h"

#include "src/account/prepaid/TLMXDKItemModel.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <cmath>

TULO_REGISTER_CLASS(XDKCardCell)

using ControlStyle::rgbColor;

namespace {

// The strip across the top of the ticket, and the bottom band of the validity, in points.
constexpr double stripHeight = 25;
// The part of the balance up to the decimal point is drawn at this size, the two decimals at the
// smaller one below.
constexpr double balanceFontSize = 25;
constexpr double decimalsFontSize = 12;

}

double XDKCardCell::cardHeight(double screenWidth)
{
    // A 414-point screen gives 132 * 414 / 375 = 145.728, so 145; 320 and 768 both give 132.
    if (screenWidth <= 375 || screenWidth >= 700)
        return 132;
    return std::floor(132 * screenWidth / 375);
}

std::string XDKCardCell::titleText(const std::string& title)
{
    // A title of 23 units is still shown and one of 24 is replaced; a character outside the basic
    // plane, such as most emoji, counts as two.
    auto length = Text::utf16Length(title);
    return length > 0 && length < 24 ? title : std::string(defaultTitle);
}

void XDKCardCell::buildTicket(Look look)
{
    bool isUsable = look == Look::Usable;
    // The list's table is inset by 10 points on each side, so the ticket is 20 narrower than the
    // screen.
    double width = ControlStyle::screenWidth() - 20;
    double height = cardHeight(ControlStyle::screenWidth());
    auto content = contentView();

    auto card = TLBView::getWithFrame(CGRectMake(0, 0, width, height));
    card->setBackgroundColor(UIColor::whiteColor());
    card->layer()->cornerRadius = 2;
    content->addSubview(card);

    // The strip reaches one point past the card on both sides.
    card->addSubview(TLBImageView::getWithFrame(CGRectMake(-1, 0, width + 2, stripHeight),
        UIImage::imageNamed(isUsable ? "xingdianka_red_tittle" : "xingdianka_gray_tittle")));
    auto stripColour = isUsable ? rgbColor(242, 242, 242) : rgbColor(235, 235, 235);
    double stripAlpha = isUsable ? 0.9 : 1;
    auto name = TLBLabel::getWithFrame(
        CGRectMake(10, 0, 32, stripHeight), "星点卡", stripColour, UIFont::systemFontOfSize(10), NSTextAlignment::Left);
    name->setAlpha(stripAlpha);
    card->addSubview(name);
    // Each piece starts from the right edge of the one before: the name ends at 42, the divider
    // runs from 45 to 45.5 and the total starts at 50.5. The total's width then makes it end
    // exactly at the card's right edge.
    auto divider = TLBView::getWithFrame(CGRectMake(name->frame().origin.x + name->frame().size.width + 3, 9, 0.5, 7));
    divider->setBackgroundColor(stripColour);
    divider->setAlpha(stripAlpha);
    card->addSubview(divider);
    double dividerRight = divider->frame().origin.x + divider->frame().size.width;
    lblAllMoney = TLBLabel::getWithFrame(
        CGRectMake(dividerRight + 5, 0, ControlStyle::screenWidth() - dividerRight - 25, stripHeight), "", stripColour,
        UIFont::systemFontOfSize(10), NSTextAlignment::Left);
    lblAllMoney->setAlpha(stripAlpha);
    card->addSubview(lblAllMoney);

    // The pill hangs 8 points below this label, so the height decides its top: 41 + 22 + 8 = 71
    // when usable, 73 when spent.
    lblYuE = TLBLabel::getWithFrame(CGRectMake(0, 41, width, isUsable ? 22 : 24), "",
        isUsable ? rgbColor(51, 51, 51) : rgbColor(204, 204, 204), UIFont::fontWithName("Arial", balanceFontSize),
        NSTextAlignment::Center);
    card->addSubview(lblYuE);

    // No frame is needed here, since layoutTitlePill measures the text and sets one.
    lblTitle
        = TLBLabel::getWithFrame(CGRectZero, defaultTitle, isUsable ? rgbColor(102, 102, 102) : rgbColor(204, 204, 204),
            UIFont::systemFontOfSize(10), NSTextAlignment::Center);
    lblTitle->layer()->borderWidth = 1;
    lblTitle->layer()->borderColor = rgbColor(230, 230, 230);
    card->addSubview(lblTitle);

    auto line = TLBView::getWithFrame(CGRectMake(0, height - 24, width, 0.5));
    line->setBackgroundColor(rgbColor(230, 230, 230));
    card->addSubview(line);

    // On a 132-point card the usable validity starts at 107, the spent one at 108.5, just under
    // the line.
    double timeTop = isUsable ? height - stripHeight : line->frame().origin.y + line->frame().size.height;
    lblTime = TLBLabel::getWithFrame(CGRectMake(10, timeTop, width - 10, stripHeight), "",
        isUsable ? rgbColor(102, 102, 102) : rgbColor(204, 204, 204), UIFont::systemFontOfSize(10),
        NSTextAlignment::Left);
    card->addSubview(lblTime);
}

void XDKCardCell::layoutSubviews()
{
    SBTableViewCell::layoutSubviews();
    layoutTitlePill();
}

void XDKCardCell::layoutTitlePill()
{
    // A layout pass may come before the ticket is built.
    if (!lblTitle || !lblYuE)
        return;
    lblTitle->sizeToFit();
    auto frame = lblTitle->frame();
    // The height must grow first, because the width then grows by the enlarged height to make room
    // for the round ends. A text of 120 by 12 becomes a pill of 138 by 18 with a corner radius of
    // 9.
    frame.size.height += 6;
    frame.size.width += frame.size.height;
    const auto& balance = lblYuE->frame();
    frame.origin.x = balance.origin.x + balance.size.width / 2 - frame.size.width / 2;
    frame.origin.y = balance.origin.y + balance.size.height + 8;
    lblTitle->setFrame(frame);
    lblTitle->layer()->cornerRadius = frame.size.height / 2;
}

void XDKCardCell::fillTicket(const TLMXDKItemModel& card, Look look)
{
    // The balance goes through decimal text, so "58" reads 58.00 exactly.
    auto balance = "¥ " + TLBMoneyCompute::twoPlacesOrUnknown(card.remainsAmount);
    lblYuE->setText(balance);
    // This size covers the whole text first and the ranges below then replace it. In "¥ 58.00" the
    // point is at 4, so units 0 to 3 get the large font, 5 and 6 the small one, and the point
    // itself stays at 17. Without a point the whole text stays at 17.
    lblYuE->setFont(UIFont::systemFontOfSize(17));
    auto point = Text::rangeOfString(balance, ".");
    if (point.location != NSNotFound) {
        lblYuE->setTextColor(nullptr, UIFont::fontWithName("Arial", balanceFontSize), NSMakeRange(0, point.location));
        lblYuE->setTextColor(
            nullptr, UIFont::fontWithName("Arial", decimalsFontSize), NSMakeRange(point.location + 1, 2));
    }
    lblAllMoney->setText("总额:" + card.totalAmount + "元");
    lblTime->setText(std::string("有效期:") + (look == Look::Usable ? " " : "") + card.startDate + "－" + card.endDate);
    lblTitle->setText(titleText(card.title));
    // A new title changes the pill's width, so it has to be measured again, also when the cell is
    // reused.
    setNeedsLayout();
}
