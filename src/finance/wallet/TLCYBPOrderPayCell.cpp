/*
 * Shows one payment mode in a shared layout of icon, name, description and arrow. The owner calls
 * setModelYBP or setModWQDPayInf, and each stores its model and refills the labels through
 * setTexts. The orange card-type tag is the one view that comes and goes: setCardType makes it
 * anew beside the name, and the branches without a card remove it. Since the tag is placed from
 * the name's frame, the texts have to be set before it.
 */
#include "src/finance/wallet/TLCYBPOrderPayCell.h"

#include "src/finance/cashier/TLMYBPOrderModel.h"
#include "src/finance/wallet/TLCYBPQuickPayCell.h"
#include "src/finance/wallet/TLMWQDTiXianInfoModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLCYBPOrderPayCell)

void TLCYBPOrderPayCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    imgvIcon = std::make_shared<TLBImageView>();
    imgvIcon->initWithFrame(CGRect { 20, 11.5, 37, 37 });
    imgvIcon->setImage(UIImage::imageNamed("YB_Pay_Icon"));
    auto left = CGRectGetMaxX(imgvIcon->frame()) + 20;
    // Both labels start with zero size; setTexts fits them to their text and moves the description
    // down.
    labPayName
        = TLBLabel::getWithFrame(CGRect { left, 11.5, 0, 0 }, "", UIColor::blackColor(), UIFont::systemFontOfSize(15));
    labDesc = TLBLabel::getWithFrame(
        CGRect { left, 11.5, 0, 0 }, "", ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(12));
    contentView()->addSubview(imgvIcon);
    contentView()->addSubview(labPayName);
    contentView()->addSubview(labDesc);
    auto arrow = UIImage::imageNamed("goodsDetail_jiantou");
    // Without the arrow image the accessory view is simply zero-sized.
    auto arrowSize = arrow ? arrow->size() : CGSize { 0, 0 };
    imgvMore = std::make_shared<TLBImageView>();
    imgvMore->initWithFrame(CGRect { 0, 0, arrowSize.width, arrowSize.height });
    imgvMore->setImage(arrow);
    setAccessoryView(imgvMore);
}

void TLCYBPOrderPayCell::setTexts(const std::string& name, const std::string& desc)
{
    labPayName->setText(name);
    labPayName->sizeToFit();
    labDesc->setText(desc);
    labDesc->sizeToFit();
    auto descFrame = labDesc->frame();
    // The description hangs 8 points below the fitted name: a name at 11.5 that is 18 high ends at
    // 29.5, which puts the description at 37.5.
    descFrame.origin.y = CGRectGetMaxY(labPayName->frame()) + 8;
    labDesc->setFrame(descFrame);
}

void TLCYBPOrderPayCell::removeCardType()
{
    if (labCardType)
        labCardType->removeFromSuperview();
    // Dropping the reference after taking the label off the view lets the next call see that there
    // is no tag.
    labCardType.reset();
}

void TLCYBPOrderPayCell::setModelYBP(const Ref<TLMYBPOrderModel>& order)
{
    modelYBP = order;
    // Only the first bound card is looked at. A null order, an empty list or a null first entry
    // all lead to the invitation below.
    if (order && !order->bindCard.empty() && order->bindCard.front()) {
        const auto& card = *order->bindCard.front();
        setTexts(card.bankName + "(尾号" + card.cardNoShort + ")", card.limitShow);
        // Must follow setTexts, which gives the name label the width the tag is placed against.
        setCardType(card.cardType);
        return;
    }
    removeCardType();
    imgvIcon->setImage(UIImage::imageNamed("YB_Pay_Icon"));
    setTexts("快捷支付", "支付更快捷，一步验证，无需网银");
}

void TLCYBPOrderPayCell::setCardType(const std::string& code)
{
    removeCardType();
    auto name = labPayName->frame();
    // Starts 6 points after the name and 3 points lower. A code that getStrCardType does not know
    // yields a tag with empty text.
    labCardType = TLBLabel::getWithFrame(CGRect { CGRectGetMaxX(name) + 6, name.origin.y + 3, 0, 0 },
        TLCYBPQuickPayCell::getStrCardType(code), ControlStyle::rgbColor(255, 128, 0), UIFont::systemFontOfSize(12));
    labCardType->sizeToFit();
    contentView()->addSubview(labCardType);
}

void TLCYBPOrderPayCell::setModWQDPayInf(const Ref<TLMWQDInf>& wallet)
{
    modWQDPayInf = wallet;
    // A row that showed a bound card before would otherwise keep its card-type tag beside the
    // wallet's name.
    removeCardType();
    imgvIcon->setImage(UIImage::imageNamed("wenqiandai"));
    // A null wallet counts as not open, so balance is read only when there is a wallet whose
    // isOpen is exactly "Y".
    auto isOpen = wallet && wallet->isOpen == "Y";
    setTexts("稳钱袋", isOpen ? "现有可用余额" + wallet->balance + "元" : std::string("立即开通，即可消费"));
}
