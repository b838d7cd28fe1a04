/*
 * Builds a voucher row's labels and buttons once, in initWithStyle, and refills them in setModel
 * each time the row is used for a voucher. Both buttons share one handler, which passes the tapped
 * button on to the list; the tag set in setModel is what tells the list which action and which
 * voucher were meant. initWithStyle has to run before setModel, which uses the views without
 * checking them.
 */
#include "src/checkout/vouchers/TLZheKouQuanListCell.h"

#include "src/checkout/vouchers/TLZheKouQuanListVC.h"
#include "src/checkout/vouchers/ZheKouQuanRequests.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLZheKouQuanListCell)

namespace {

Ref<UILabel> voucherLabel(const CGRect& frame, const Ref<UIFont>& font, const Ref<UIColor>& colour)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setFont(font);
    label->setTextColor(colour);
    label->setTextAlignment(NSTextAlignment::Center);
    label->setBackgroundColor(UIColor::clearColor());
    return label;
}

}

void TLZheKouQuanListCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    setBackgroundColor(UIColor::clearColor());
    contentView()->setBackgroundColor(UIColor::clearColor());
    selectionStyle = UITableViewCellSelectionStyle::None;
    // The horizontal layout scales with the picture's width. On a 320-point screen the width is
    // 290: the labels run from 75.9 to 212.2 and the buttons from 225.1 to 297.9, inside the
    // picture's right edge at 305.
    double width = ControlStyle::screenWidth() - 30;
    auto background = std::make_shared<UIImageView>();
    background->initWithFrame(CGRectMake(15, 0, width, 108));
    background->setImage(UIImage::imageNamed("zheKouQuan_list"));
    contentView()->addSubview(background);
    double labelX = width * 0.21 + 15;
    double labelWidth = width * 0.47;
    auto orange = ControlStyle::rgbColor(240, 115, 87);
    priceLabel
        = voucherLabel(CGRectMake(labelX, 21, labelWidth, 30), UIFont::boldSystemFontOfSize(34), UIColor::whiteColor());
    jiFenLabel = voucherLabel(CGRectMake(labelX, 56, labelWidth, 15), UIFont::boldSystemFontOfSize(13), orange);
    buyLabel = voucherLabel(CGRectMake(labelX, 74, labelWidth, 15), UIFont::boldSystemFontOfSize(13), orange);
    contentView()->addSubview(priceLabel);
    contentView()->addSubview(jiFenLabel);
    contentView()->addSubview(buyLabel);
    double buttonX = width * 0.69 + 25;
    double buttonWidth = width * 0.32 - 20;
    auto makeButton = [&](const char* title, double y) {
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->setFrame(CGRectMake(buttonX, y, buttonWidth, 55));
        button->setTitle(title, UIControlState::Normal);
        button->setTitleColor(ControlStyle::rgbColor(204, 89, 62), UIControlState::Normal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(16));
        button->addTarget(
            self<TLZheKouQuanListCell>(), &TLZheKouQuanListCell::buttonTapped, UIControlEvents::TouchUpInside);
        contentView()->addSubview(button);
        return button;
    };
    jiFenButton = makeButton("兑换", 0);
    buyButton = makeButton("购买", 55);
}

// A null voucher blanks the three texts, so a reused cell does not go on showing its previous
// voucher. The tags are rewritten on every call for the same reason: an old tag would act on
// another section's voucher.
void TLZheKouQuanListCell::setModel(const Ref<TLZheKouQuanListModel>& voucher, long section)
{
    model = voucher;
    jiFenButton->tag = TLZheKouQuanListVC::exchangeButtonTag + section;
    buyButton->tag = TLZheKouQuanListVC::purchaseButtonTag + section;
    priceLabel->setText(voucher ? voucher->priceText() : std::string());
    jiFenLabel->setText(voucher ? voucher->jiFenText() : std::string());
    buyLabel->setText(voucher ? voucher->buyText() : std::string());
}

void TLZheKouQuanListCell::buttonTapped(UIControl& sender)
{
    // The list is held weakly, since it keeps the table that holds this cell; once the list is
    // gone a tap does nothing.
    if (auto list = listVC.lock())
        list->buttonClicked(sender);
}
