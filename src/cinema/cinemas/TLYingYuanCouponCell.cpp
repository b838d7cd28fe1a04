/*
 * Shows a cinema's voucher offer in a white band and reports taps on its buy button. setcontent
 * turns the voucher list into a text, and setcoupLabelText picks one of two layouts by comparing
 * that text with noVouchers. Rows are reused, so each layout sets everything the other one
 * changes.
 */
#include "src/cinema/cinemas/TLYingYuanCouponCell.h"

#include "src/cinema/api/TLPaiQiListmodel.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

#include <cstdio>

TULO_REGISTER_CLASS(TLYingYuanCouponCell)

namespace {

double couponRowWidth() { return UIScreen::mainScreen()->bounds().size.width; }

}

void TLYingYuanCouponCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    contentView()->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    double width = couponRowWidth();
    auto band = std::make_shared<UIView>();
    // The band covers 12 to 57 of the 69-point row, leaving 12 grey points above and below.
    band->initWithFrame(CGRectMake(0, 12, width, 45));
    band->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(band);

    auto icon = std::make_shared<UIImageView>();
    icon->initWithFrame(CGRectMake(12, 13, 16, 16));
    icon->setImage(UIImage::imageNamed("movieQuan1"));
    band->addSubview(icon);
    auto caption = TLBLabel::getWithFrame(CGRectMake(35, 6, 60, 33), "兑换券", UIColor::blackColor(),
        UIFont::systemFontOfSize(14), NSTextAlignment::Left);
    band->addSubview(caption);

    priceLabel = TLBLabel::getWithFrame(CGRectMake(width - 155, 6, width - 220, 33), "",
        ControlStyle::rgbColor(199, 0, 0), UIFont::systemFontOfSize(13), NSTextAlignment::Left);
    priceLabel->numberOfLines = 1;
    priceLabel->tag = 1000;
    band->addSubview(priceLabel);

    // 8.5 centres the 28-point button in the 45-point band, and its right edge stands 15 points
    // from the screen's.
    buyCouponBtn = TLBButton::getTypeB10WithFrame(CGRectMake(width - 15 - 56, 8.5, 56, 28),
        TLBControlAction { self<TLYingYuanCouponCell>(), &TLYingYuanCouponCell::buyCoupon }, "购券");
    buyCouponBtn->setTitleColor(ControlStyle::rgbColor(153, 153, 153), UIControlState::Disabled);
    // The 10-point caps keep the picture's corners unstretched.
    if (auto image = UIImage::imageNamed("box_yanzhengma"))
        buyCouponBtn->setBackgroundImage(image->stretchableImageWithLeftCapWidth(10, 10), UIControlState::Disabled);
    band->addSubview(buyCouponBtn);
}

void TLYingYuanCouponCell::setcontent(const std::vector<Ref<TLYingPiaoListItem>>& vouchers)
{
    // The list is stored before the check, so an empty one also replaces the former vouchers.
    duiHuanQuanArray = vouchers;
    // A null first entry counts as no vouchers, whatever follows it.
    if (vouchers.empty() || !vouchers.front()) {
        setcoupLabelText(noVouchers);
        return;
    }
    // The server's first voucher, not the cheapest.
    setcoupLabelText("￥" + TLBMoneyCompute::twoPlaces(Decimal::fromDouble(vouchers.front()->ticketPrice)) + "起");
}

void TLYingYuanCouponCell::setcoupLabelText(const std::string& text)
{
    double width = couponRowWidth();
    priceLabel->setText(text);
    // The text's content selects the layout, so a caller passing the same words gets the layout
    // without a button.
    if (text == noVouchers) {
        buyCouponBtn->setEnabled(false);
        buyCouponBtn->setHidden(true);
        // The label shrinks to its text so that it can end 15 points from the edge: on a 320-point
        // screen a 70-point text starts at 235 and ends at 305, where the button would end.
        auto size = TextMetrics::sizeWithFont(text, priceLabel->font());
        auto frame = priceLabel->frame();
        frame.size.width = size.width;
        frame.origin.x = width - 15 - size.width;
        priceLabel->setFrame(frame);
        priceLabel->setTextColor(ControlStyle::rgbColor(153, 153, 153));
        return;
    }
    buyCouponBtn->setEnabled(true);
    buyCouponBtn->setHidden(false);
    // A reused row may still have the narrow frame of the other layout; x, width and height are
    // set anew and only y is kept.
    auto frame = priceLabel->frame();
    priceLabel->setFrame(CGRectMake(width - 155, frame.origin.y, width - 220, 33));
    priceLabel->setTextColor(ControlStyle::rgbColor(239, 48, 48));
}

void TLYingYuanCouponCell::buyCoupon(UIControl&)
{
    // The delegate is held weakly, and once it is gone a tap does nothing.
    if (auto listener = delegate.lock())
        listener->buyCouponClick();
}
