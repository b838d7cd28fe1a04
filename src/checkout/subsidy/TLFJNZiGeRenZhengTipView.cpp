/*
 * Builds the photo-example overlay from the back to the front: zgrzTipView() sizes it to the
 * screen, configTipView() adds the dimming and setEnumType() then places the card above it. The
 * card lays out its own title, close button and pictures and knows nothing of the overlay; its
 * button runs blockBtnCloseClick, which the overlay fills with the fade and removal. The view tree
 * keeps the card and pictures alive, and the members refer to them weakly.
 */
#include "src/checkout/subsidy/TLFJNZiGeRenZhengTipView.h"

#include "src/checkout/subsidy/TLMJNZiGeRenZhengModel.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLFJNZiGeRenZhengTipView)

namespace {

using TipCard = TLFJNZiGeRenZhengTipView::TipView;

// The third sample of each type; none for the identity card alone.
const char* otherSample(unsigned long type)
{
    static constexpr const char* samples[] = { nullptr, "junguanzheng", "juzhuzheng", "zanzhuzheng" };
    // The range is checked before the table is read, so a type above 3 gives no picture instead of
    // reading past the end.
    return type < 4 ? samples[type] : nullptr;
}

}

Ref<TLFJNZiGeRenZhengTipView> TLFJNZiGeRenZhengTipView::zgrzTipView(unsigned long type)
{
    auto& device = DeviceProfile::shared();
    auto overlay = std::make_shared<TLFJNZiGeRenZhengTipView>();
    overlay->initWithFrame(CGRectMake(0, 0, device.screenWidth, device.screenHeight));
    overlay->configTipView();
    overlay->setEnumType(type);
    return overlay;
}

// The heights are the bottom edges of the last picture in the card: 172 + 92 = 264 with two
// pictures and 279 + 92 = 371 with three. Moving a picture means changing these too.
double TLFJNZiGeRenZhengTipView::cardHeight(unsigned long type) { return type == 0 ? 264 : 371; }

void TLFJNZiGeRenZhengTipView::configTipView()
{
    setBackgroundColor(UIColor::clearColor());
    userInteractionEnabled = true;
    // The dimming is a view of its own because a view's alpha also applies to its subviews; set on
    // the overlay, 0.4 would make the card see-through as well.
    auto dimming = TLBView::getWithFrame(bounds());
    dimming->setBackgroundColor(UIColor::blackColor());
    dimming->setAlpha(0.4);
    addSubview(dimming);
}

void TLFJNZiGeRenZhengTipView::setEnumType(unsigned long type)
{
    auto size = bounds().size;
    auto height = cardHeight(type);
    // Centres the card vertically with 20 points at each side: on a 320 by 568 screen type 0 gives
    // y = (568 - 264) / 2 = 152 and a width of 280.
    auto card = TipView::tipView(CGRectMake(20, (size.height - height) / 2, size.width - 40, height), type);
    // The overlay's view tree holds the card and the card holds this block, so a strong reference
    // back would keep all of them alive after removal.
    card->blockBtnCloseClick = [weakOverlay = weakSelf<TLFJNZiGeRenZhengTipView>()] {
        auto overlay = weakOverlay.lock();
        if (!overlay)
            return;
        // The overlay is removed in the completion step; removed earlier, it would vanish without
        // fading.
        UIView::animateWithDuration(
            fadeSeconds,
            [weakOverlay] {
                if (auto overlay = weakOverlay.lock())
                    overlay->setAlpha(0);
            },
            [weakOverlay](bool) {
                if (auto overlay = weakOverlay.lock())
                    overlay->removeFromSuperview();
            });
    };
    addSubview(card);
    _card = card;
}

Ref<TipCard> TipCard::tipView(const CGRect& frame, unsigned long type)
{
    auto card = std::make_shared<TipCard>();
    card->initWithFrame(frame);
    // Comes after initWithFrame(), which lays out the parts common to all types; this adds only
    // the third picture.
    card->setEnumType(type);
    return card;
}

void TipCard::initWithFrame(const CGRect& frame)
{
    TLBImageView::initWithFrame(frame);
    configTipView(frame.size);
    userInteractionEnabled = true;
    setBackgroundColor(UIColor::whiteColor());
}

void TipCard::configTipView(const CGSize& size)
{
    layer()->cornerRadius = 4;
    setClipsToBounds(true);
    auto title = TLBLabel::getWithFrame(CGRectMake(0, 0, size.width, 50), "上传图片示例",
        UIColor::colorWithRed(51 / 255.0, 51 / 255.0, 51 / 255.0, 1), UIFont::systemFontOfSize(16),
        NSTextAlignment::Center);
    addSubview(title);
    auto close
        = TLBButton::getWithFrame(CGRectMake(size.width - 50, 0, 50, 50), { self<TipCard>(), &TipCard::btnCloseClick });
    close->setImage(UIImage::imageNamed("nav_btn_close_wap"), UIControlState::Normal);
    close->setImage(UIImage::imageNamed("nav_btn_close_wap"), UIControlState::Highlighted);
    close->accessibilityLabel = "关闭";
    addSubview(close);
    addSubview(TLBImageView::getWithFrame(CGRectMake(15, 65, 270, 92), UIImage::imageNamed("shenfengzheng1")));
    auto reverse = TLBImageView::getWithFrame(CGRectMake(15, 172, 270, 92), UIImage::imageNamed("shenfengzheng2"));
    addSubview(reverse);
    imgvReverse = reverse;
}

void TipCard::setEnumType(unsigned long type)
{
    // Adds a picture without taking an earlier one away, so it is meant to run once per card.
    auto* sample = otherSample(type);
    if (!sample)
        return;
    auto other = TLBImageView::getWithFrame(CGRectMake(15, 279, 270, 92), UIImage::imageNamed(sample));
    addSubview(other);
    imgvOther = other;
}

void TipCard::btnCloseClick(UIControl&)
{
    // Runs a local copy, so the function stays valid even if the call releases the card that
    // stores it.
    if (auto block = blockBtnCloseClick)
        block();
}
