#pragma once

#include "src/ui/base/GoodsPageLink.h"

#include "platform/core/NSObject.h"

#include <string>

class TLMCMSCommonJumpAction;
class UIResponder;
class UIViewController;

// What the mobile-exclusive channel's floors do on a tap: find the screen they sit in, send the channel's
// tracking action, and open a content item or a goods. Main thread.
class TLFZSZXChannelJump {
public:
    static constexpr const char* goodsScreenClass = GoodsPage::className.data();
    static constexpr const char* hybridManager = "TLFHybridAppPodManager";
    static constexpr const char* hybridMethod = "judgeIsJumpToHybridAppPlugId:withNav:";

    // The responder itself when it is a screen, else the first screen up its responder chain.
    static Ref<UIViewController> selfViewController(const UIResponder& responder);
    // The channel's tracking action for a floor and a position.
    static void track(const std::string& templetName, long long position);
    // Pushes the product page of the goods on the screen's navigation controller.
    static void openGoods(const Ref<UIViewController>& screen, const std::string& productID, const std::string& skuID);
    // A goods item opens its product page; else the hybrid plug-in may take the item's id; else the item's
    // promotion page (the key as one path segment of the store's page address) or its own address.
    static void openItem(const Ref<UIViewController>& screen, const TLMCMSCommonJumpAction& item);
    // The address openItem gives the page opener.
    static std::string pageAddress(const TLMCMSCommonJumpAction& item);
    // The store's promotion page of a key: the key is one path segment of the address, whatever it holds.
    static std::string promotionPageURL(const std::string& keyProms);
};
