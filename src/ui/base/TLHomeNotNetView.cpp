/*
 * Builds a picture, a hint line and a reload button on a clear layer over a grey background, then
 * fills in the picture and words for the failure being reported at that moment. showFailure can be
 * called again later to swap both in place. A tap on the button goes through refreshData to the
 * weakly held delegate, and does nothing when there is none.
 */
#include "src/ui/base/TLHomeNotNetView.h"

#include "src/network/RequestFailure.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLHomeNotNetView)

void TLHomeNotNetView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::colorWithRed(242 / 255.0, 242 / 255.0, 242 / 255.0, 1));
    double screenWidth = UIScreen::mainScreen()->bounds().size.width;

    backV = std::make_shared<UIView>();
    backV->initWithFrame(CGRectMake(0, 0, frame.size.width, frame.size.height));
    backV->setBackgroundColor(UIColor::clearColor());
    addSubview(backV);

    auto icon = std::make_shared<UIImageView>();
    // The image is set first because the positions below derive from the icon's frame. With a
    // picture 100 points tall, the icon ends at 170, the hint starts at 210 and the button at 245.
    icon->initWithImage(UIImage::imageNamed(TLCWarningView::noNetworkImageName));
    icon->setCenter(CGPointMake(screenWidth / 2, 120));
    backV->addSubview(icon);
    iconView = icon;

    zhuTishiLable = std::make_shared<UILabel>();
    zhuTishiLable->initWithFrame(CGRectMake(0, CGRectGetMaxY(icon->frame()) + 40, screenWidth, 20));
    zhuTishiLable->setBackgroundColor(UIColor::clearColor());
    zhuTishiLable->setTextColor(UIColor::colorWithRed(153 / 255.0, 153 / 255.0, 153 / 255.0, 1));
    zhuTishiLable->setTextAlignment(NSTextAlignment::Center);
    zhuTishiLable->setFont(UIFont::systemFontOfSize(14));
    backV->addSubview(zhuTishiLable);

    auto reload = TLBButton::getTypeB41WithFrame(
        CGRectMake((screenWidth - 108) / 2, CGRectGetMaxY(zhuTishiLable->frame()) + 15, 108, 40),
        TLBControlAction { self<TLHomeNotNetView>(), &TLHomeNotNetView::refreshData }, "重新加载");
    backV->addSubview(reload);
    // Comes last, since it writes to the icon and the hint line made above.
    showFailure(RequestFailure::beingReported());
}

void TLHomeNotNetView::showFailure(const RequestFailure& failure)
{
    auto shown = TLCWarningView::failurePicture(failure, "网络被拐跑啦！");
    if (iconView) {
        // sizeToFit changes the size for the new picture, so the centre is kept and put back to
        // hold the icon in its place.
        auto center = iconView->center();
        iconView->setImage(UIImage::imageNamed(shown.imageName));
        iconView->sizeToFit();
        iconView->setCenter(center);
    }
    if (zhuTishiLable)
        zhuTishiLable->setText(shown.message);
}

void TLHomeNotNetView::refreshData(UIControl&)
{
    // The delegate may remove this view during the call, which can drop the last other reference
    // to it; this one keeps it alive until the call returns.
    auto protectedSelf = self<TLHomeNotNetView>();
    if (auto delegate = this->delegate.lock())
        delegate->homeNotNetViewRefresh(*this);
}
