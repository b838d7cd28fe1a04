#pragma once

#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <string>

class SBViewController;
class UIControl;

// What the two gift lists share: their empty view and the gift classes page it opens.
namespace GiftListSupport {

// The list's frame under the tab bar of the my-gifts screen, in points.
CGRect listFrame();
// The grey empty view with its picture, text and "快去选礼物", whose tap opens the gift classes page.
Ref<UIView> emptyView(const std::string& pictureName, const std::string& text, SBViewController& list);
// Pushes the gift classes page of the mobile web host, titled "送礼物".
void openGiftClasses(SBViewController& list);
// Pushes the order tracking of the gift's shipping group (a screen reached by name; nothing without it).
void openTracking(SBViewController& list, const std::string& orderId, const std::string& shippingGroupId);

}
