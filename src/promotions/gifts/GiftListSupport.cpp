/*
 * Builds the empty state that the gift lists share and pushes the pages they open. The functions
 * keep no state: each caller passes its own screen, whose navigation controller takes the new
 * page, and a screen outside a navigation controller opens nothing. The button of the empty view
 * leads to openGiftClasses.
 */
#include "src/promotions/gifts/GiftListSupport.h"

#include "src/hybrid/web/TLWebViewController.h"
#include "src/orders/list/OrderListByName.h"
#include "src/promotions/gifts/GiftViews.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/ClassRegistry.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"

namespace GiftListSupport {

// On a screen 568 points high the list gets 568 - 64 - 45 = 459 points.
CGRect listFrame() { return CGRectMake(0, 0, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64 - 45); }

Ref<UIView> emptyView(const std::string& pictureName, const std::string& text, SBViewController& list)
{
    double width = ControlStyle::screenWidth();
    auto empty = std::make_shared<UIView>();
    empty->initWithFrame(listFrame());
    empty->setBackgroundColor(ControlStyle::listBackground());
    auto picture = std::make_shared<UIImageView>();
    // The picture sits 109 points above the screen's middle. On a 320 x 568 screen it starts at x
    // 120, y 135, so the label follows at 224 and the button at 264.
    picture->initWithFrame(CGRectMake((width - 80) / 2, (ControlStyle::screenHeight() - 80) / 2 - 109, 80, 80));
    picture->setImage(GiftViews::bundlePNG(pictureName));
    empty->addSubview(picture);
    auto label = GiftViews::label(
        CGRectMake(0, CGRectGetMaxY(picture->frame()) + 9, width, 20), text, ControlStyle::placeholderGrey(), 14);
    label->setTextAlignment(NSTextAlignment::Center);
    empty->addSubview(label);
    // The list may own this view and so the button's block; a strong capture would then keep both
    // alive for good. A tap after the list is gone does nothing.
    WeakRef<SBViewController> weakList = list.self<SBViewController>();
    auto button
        = TLBButton::getTypeB40WithFrame(CGRectMake((width - 100) / 2, CGRectGetMaxY(label->frame()) + 20, 100, 32),
            TLBControlAction([weakList](UIControl&) {
                if (auto strongList = weakList.lock())
                    openGiftClasses(*strongList);
            }),
            "快去选礼物");
    empty->addSubview(button);
    return empty;
}

void openGiftClasses(SBViewController& list)
{
    auto page = std::make_shared<TLWebViewController>();
    page->initWithURL(JumpSupport::mobileWebHost() + "/gift_class.html", "送礼物");
    if (auto navigation = list.navigationController())
        navigation->pushViewController(page, true);
}

void openTracking(SBViewController& list, const std::string& orderId, const std::string& shippingGroupId)
{
    auto tracking = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFDingDanGenZongVC"));
    if (!tracking)
        return;
    // Both ids go in before the push, so the screen has them when it loads its view.
    OrderListByName::set(*tracking, "strOrderId", Value(orderId));
    OrderListByName::set(*tracking, "strShippingGroupId", Value(shippingGroupId));
    if (auto navigation = list.navigationController())
        navigation->pushViewController(tracking, true);
}

}
