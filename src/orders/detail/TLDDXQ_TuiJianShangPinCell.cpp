/*
 * Shows two goods side by side as cards that are emptied and rebuilt on every tuiJianShangPinCell
 * call. The call also stores both items, because a tap comes later and its handler reads "sid" and
 * "pid" from the stored item before handing them to the owner's block. The background and the two
 * card views are made once and stay.
 */
#include "src/orders/detail/TLDDXQ_TuiJianShangPinCell.h"

#include "src/foundation/TLBMoneyCompute.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLDDXQ_TuiJianShangPinCell)

void TLDDXQ_TuiJianShangPinCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    using namespace OrderDetailLayout;
    selectionStyle = UITableViewCellSelectionStyle::None;
    viewBg = plainView(CGRectZero, rgb(242, 242, 242));
    contentView()->addSubview(viewBg);
    viewLeft = plainView(CGRectZero, UIColor::whiteColor());
    viewRight = plainView(CGRectZero, UIColor::whiteColor());
    viewBg->addSubview(viewLeft);
    viewBg->addSubview(viewRight);
}

void TLDDXQ_TuiJianShangPinCell::tuiJianShangPinCell(double height, const Json& left, const Json& right)
{
    using namespace OrderDetailLayout;
    double width = screenWidth();
    // Leaves 5 points at each edge and between the cards: on 320 points each card is 152.5 wide,
    // the left one from 5 to 157.5 and the right one from 162.5 to 315.
    double cardWidth = (width - 15) / 2;
    leftItem = left;
    rightItem = right;
    viewBg->setFrame(height > 0 ? CGRectMake(0, 0, width, height) : CGRectZero);
    viewLeft->setFrame(CGRectMake(5, 0, cardWidth, height - 5));
    viewRight->setFrame(CGRectMake(width - 5 - cardWidth, 0, cardWidth, height - 5));
    fillCard(*viewLeft, left, 1);
    fillCard(*viewRight, right, 2);
}

void TLDDXQ_TuiJianShangPinCell::fillCard(UIView& card, const Json& item, long tag)
{
    using namespace OrderDetailLayout;
    removeAllSubviews(card);
    // Anything that is not a dictionary, null included, hides its card, so a row can show a single
    // item. The card is shown again when a later call brings one.
    card.setHidden(!item.is_object());
    if (!item.is_object())
        return;
    double width = screenWidth();
    double cardWidth = card.frame().size.width;
    // The picture scales with the screen, not the card: its side is 130 on a 320-point screen and
    // about 152 on 375.
    double side = width * 130 / 320;
    auto picture = TLBImageView::getWithFrame(CGRectMake((cardWidth - side) / 2, 10, side, side));
    auto url = JsonField::textOrNumber(item, "iurl");
    if (!url.empty())
        picture->setImageURL(url);
    card.addSubview(picture);
    auto name = label(
        CGRectMake(9, side + 20, cardWidth - 18, twoRowHeight(JsonField::textOrNumber(item, "pn"), cardWidth - 18)),
        JsonField::textOrNumber(item, "pn"), UIColor::colorWithWhite(0.2, 1), 13);
    name->numberOfLines = 2;
    card.addSubview(name);
    // Placed from the name's bottom edge, so the name must have its frame first; a shorter name
    // moves the price up.
    auto price = label(CGRectMake(9, CGRectGetMaxY(name->frame()) + 10, cardWidth - 18, 16),
        "¥" + TLBMoneyCompute::readableAmount(item, "price"), UIColor::colorWithRed(0.937, 0.188, 0.188, 1), 16);
    card.addSubview(price);
    // Covers the whole card and is added last, above picture and texts, so that a tap anywhere on
    // the card reaches it. Tag 1 picks the left handler, any other tag the right one.
    auto button = TLBButton::getWithFrame(CGRectMake(0, 0, cardWidth, card.frame().size.height),
        tag == 1
            ? TLBControlAction { self<TLDDXQ_TuiJianShangPinCell>(), &TLDDXQ_TuiJianShangPinCell::btnLShopClicked }
            : TLBControlAction { self<TLDDXQ_TuiJianShangPinCell>(), &TLDDXQ_TuiJianShangPinCell::btnRShopClicked });
    button->tag = tag;
    card.addSubview(button);
}

void TLDDXQ_TuiJianShangPinCell::btnLShopClicked(TLBButton& sender)
{
    // Keeps the cell, and with it the block and leftItem, alive until the block returns.
    auto protectedSelf = self<TLDDXQ_TuiJianShangPinCell>();
    if (blockBtnLShopClick)
        blockBtnLShopClick(sender, JsonField::textOrNumber(leftItem, "sid"), JsonField::textOrNumber(leftItem, "pid"));
}

void TLDDXQ_TuiJianShangPinCell::btnRShopClicked(TLBButton& sender)
{
    auto protectedSelf = self<TLDDXQ_TuiJianShangPinCell>();
    if (blockBtnRShopClick)
        blockBtnRShopClick(
            sender, JsonField::textOrNumber(rightItem, "sid"), JsonField::textOrNumber(rightItem, "pid"));
}
