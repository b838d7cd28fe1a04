/*
 * Fills bar items through two factories: the titled one builds on the untitled one and then adds
 * the title, so an item made without a title keeps an empty string, which TPTabBarItemBtn takes as
 * a sign to show only the image.
 */
#include "src/shell/TPTabBarItem.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TPTabBarItem, TULO_PROPERTY(title), TULO_PROPERTY(normalImage), TULO_PROPERTY(highlightedImage))

Ref<TPTabBarItem> TPTabBarItem::tabBarItemWithTitle(
    const std::string& title, const std::string& normalImage, const std::string& highlightedImage)
{
    auto item = tabBarItemWithNormalImage(normalImage, highlightedImage);
    item->title = title;
    return item;
}

Ref<TPTabBarItem> TPTabBarItem::tabBarItemWithNormalImage(
    const std::string& normalImage, const std::string& highlightedImage)
{
    auto item = std::make_shared<TPTabBarItem>();
    item->normalImage = normalImage;
    item->highlightedImage = highlightedImage;
    return item;
}
