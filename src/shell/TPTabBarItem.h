#pragma once

#include "platform/core/NSObject.h"

#include <string>

// One item of the title-and-image bar: an optional title and the names of its two bundle images.
class TPTabBarItem : public NSObject {
    TULO_OBJECT(TPTabBarItem, NSObject)
public:
    static Ref<TPTabBarItem> tabBarItemWithTitle(
        const std::string& title, const std::string& normalImage, const std::string& highlightedImage);
    static Ref<TPTabBarItem> tabBarItemWithNormalImage(
        const std::string& normalImage, const std::string& highlightedImage);

    std::string title;
    std::string normalImage;
    // Shown while the item is highlighted or selected.
    std::string highlightedImage;
};
