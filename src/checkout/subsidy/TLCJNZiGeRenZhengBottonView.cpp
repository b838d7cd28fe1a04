/*
 * Builds a 44-point bar across the foot of the screen and relays taps on its one button to the
 * owner's block. No separate flag for the agreement is kept: canClick2Save writes the button's
 * enabled state and didUAgreeWithMe reads it back.
 */
#include "src/checkout/subsidy/TLCJNZiGeRenZhengBottonView.h"

#include "src/ui/controls/TLBButton.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLCJNZiGeRenZhengBottonView)

Ref<TLCJNZiGeRenZhengBottonView> TLCJNZiGeRenZhengBottonView::zgrzBottomViewCallBack(Block block)
{
    auto& device = DeviceProfile::shared();
    auto bar = std::make_shared<TLCJNZiGeRenZhengBottonView>();
    bar->initWithFrame(CGRectMake(0, device.screenHeight - 44, device.screenWidth, 44));
    bar->blockSave = std::move(block);
    bar->configBottomView();
    return bar;
}

void TLCJNZiGeRenZhengBottonView::configBottomView()
{
    // The 5-point left cap stays unstretched while the picture widens to the screen; a top cap of
    // 0 means no vertical stretching.
    if (auto image = UIImage::imageNamed("goodsDetail_bottom"))
        setImage(image->stretchableImageWithLeftCapWidth(5, 0));
    // Image views ignore touches by default, and the button inside would then get none.
    userInteractionEnabled = true;
    auto button = TLBButton::getTypeB21WithFrame(CGRectMake(10, 4, frame().size.width - 20, 36),
        { self<TLCJNZiGeRenZhengBottonView>(), &TLCJNZiGeRenZhengBottonView::btnSaveClick }, "保存");
    addSubview(button);
    btnSave = button;
}

void TLCJNZiGeRenZhengBottonView::canClick2Save(bool enabled)
{
    if (auto button = btnSave.lock())
        button->setEnabled(enabled);
}

bool TLCJNZiGeRenZhengBottonView::didUAgreeWithMe() const
{
    // A bar whose button was never made, or is gone, counts as not agreed.
    auto button = btnSave.lock();
    return button && button->isEnabled();
}

void TLCJNZiGeRenZhengBottonView::btnSaveClick(UIControl& sender)
{
    if (!sender.isEnabled())
        return;
    if (auto block = blockSave)
        block();
}
