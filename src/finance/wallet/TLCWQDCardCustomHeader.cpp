/*
 * Builds a card header in two steps: initWithFrame creates a background picture, an icon and two
 * labels, and updateBankInfoWithImageString later writes one card's data into them. The background
 * takes its size from the given frame, while the icon and labels are placed by the screen width.
 * The update uses the views that initWithFrame made, so that has to run first.
 */
#include "src/finance/wallet/TLCWQDCardCustomHeader.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLCWQDCardCustomHeader)

void TLCWQDCardCustomHeader::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    auto width = financeScreenWidth();
    auto margin = width <= 414 ? 40.0 : 80.0;
    auto background = std::make_shared<TLBImageView>();
    background->initWithFrame(CGRect { 0, 0, frame.size.width, frame.size.height });
    background->setImage(UIImage::imageNamed("yinhangkabeijing"));
    addSubview(background);
    imgBankIcon = std::make_shared<TLBImageView>();
    imgBankIcon->initWithFrame(CGRect { margin, 30, 30, 30 });
    addSubview(imgBankIcon);
    labBanKName = TLBLabel::getWithFrame(
        CGRect { margin + 40, 30, 150, 32 }, "", ControlStyle::rgbColor(3, 51, 51), UIFont::fontWithName("Arial", 15));
    labBanKName->adjustsFontSizeToFitWidth = true;
    addSubview(labBanKName);
    // The top is 30 + 32 - 10 - 20 = 32, so this label ends at 52, ten points above the name's
    // bottom edge at 62.
    labBankLastNum = TLBLabel::getWithFrame(CGRect { width - margin - 100, 30 + 32 - 10 - 20, 100, 20 }, "",
        ControlStyle::rgbColor(153, 153, 153), UIFont::fontWithName("Arial", 13), NSTextAlignment::Right);
    labBankLastNum->adjustsFontSizeToFitWidth = true;
    addSubview(labBankLastNum);
}

void TLCWQDCardCustomHeader::updateBankInfoWithImageString(
    const std::string& icon, const std::string& name, const std::string& cardType, const std::string& number)
{
    // With an empty icon the picture set earlier stays.
    if (!icon.empty())
        imgBankIcon->setImageURL(icon);
    labBanKName->setText(name);
    labBankLastNum->setText(cardType + "(" + number + ")");
}
