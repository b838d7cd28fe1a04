/*
 * Fills a bank-card row from a card model and keeps the card type right behind the title, whose
 * width changes with the bank's name. The arrow is separate from the card data and follows
 * setIsOne alone. getStrCardType is static because the cashier's pay row uses the same wording.
 */
#include "src/finance/wallet/TLCYBPQuickPayCell.h"

#include "src/finance/cashier/TLMYBPOrderModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLCYBPQuickPayCell)

void TLCYBPQuickPayCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    imgvBankIcon = TLBImageView::getTypeI00WithFrame(CGRect { 15, 10, 35, 35 });
    auto left = CGRectGetMaxX(imgvBankIcon->frame()) + 15;
    labCardTitle = TLBLabel::getWithFrame(
        CGRect { left, 10, 200, 15 }, "", ControlStyle::rgbColor(52, 52, 52), UIFont::systemFontOfSize(15));
    // This x is provisional, taken from the 200-point title; setModelBank moves the label once the
    // title is fitted.
    labCardType = TLBLabel::getWithFrame(CGRect { CGRectGetMaxX(labCardTitle->frame()) + 7, 10, 200, 14 }, "",
        ControlStyle::rgbColor(255, 126, 0), UIFont::systemFontOfSize(14));
    labCardDesc = TLBLabel::getWithFrame(CGRect { left, CGRectGetMaxY(labCardTitle->frame()) + 10, 14, 14 }, "",
        ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(14));
    // The element type is spelled out because the image view and the labels have different types
    // and need Ref<UIView> as their common one.
    for (const auto& view : std::initializer_list<Ref<UIView>> { imgvBankIcon, labCardTitle, labCardType, labCardDesc })
        contentView()->addSubview(view);
    // Sets the arrow at once, so a row whose owner never calls setIsOne still has one.
    setIsOne(false);
}

std::string TLCYBPQuickPayCell::getStrCardType(const std::string& code)
{
    if (code == "010")
        return "储蓄卡";
    if (code == "020")
        return "信用卡";
    // An empty text rather than the raw code, so an unknown type adds nothing readable to the row.
    return {};
}

void TLCYBPQuickPayCell::setModelBank(const Ref<TLMBankCardModel>& card)
{
    modelBank = card;
    // A null card is stored, but the labels and the icon are left as they are.
    if (!card)
        return;
    imgvBankIcon->setImageURL(card->bankIma);
    labCardTitle->setText(card->bankName + "(尾号" + card->cardNoShort + ")");
    labCardTitle->sizeToFit();
    labCardType->setText(getStrCardType(card->cardType));
    labCardType->sizeToFit();
    // The type label has to move after the title's sizeToFit: a title from 65 that is 140 wide
    // ends at 205, so the type starts at 212.
    auto typeFrame = labCardType->frame();
    typeFrame.origin.x = CGRectGetMaxX(labCardTitle->frame()) + 7;
    labCardType->setFrame(typeFrame);
    labCardDesc->setText(card->limitShow);
    labCardDesc->sizeToFit();
}

void TLCYBPQuickPayCell::setIsOne(bool one)
{
    isOne = one;
    setAccessoryType(one ? UITableViewCellAccessoryType::None : UITableViewCellAccessoryType::DisclosureIndicator);
}
