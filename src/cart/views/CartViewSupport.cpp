/*
 * Gathers the measurements, colours, fonts and pictures shared by the cart's views, together with
 * the common layout of its bottom sheets. A sheet gets its list and button from
 * cartSheetListAndOK, and cartSheetTextHeight measures text for its rows. The functions keep no
 * state of their own: sizes are taken from the screen or from the view passed in at the time of
 * the call.
 */
#include "src/cart/views/CartViewSupport.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSBundle.h"
#include "platform/core/Value.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace CartViewSupport {

double cartScreenWidth() { return ControlStyle::screenWidth(); }

double cartScreenHeight() { return ControlStyle::screenHeight(); }

// Only the three colour parts are divided by 255; alpha is passed on as it is, on 0-1. So (255, 0,
// 0) becomes red 1, green 0, blue 0, alpha 1.
Ref<UIColor> cartRGB(double red, double green, double blue, double alpha)
{
    return UIColor::colorWithRed(red / 255, green / 255, blue / 255, alpha);
}

Ref<UIColor> cartHex(std::string_view text) { return TLBExtension::tlColorWithHexString(text); }

Ref<UIFont> cartFont(double size) { return UIFont::systemFontOfSize(size); }

// The type is tested first because nlohmann's get throws when a null or a number is read as a
// string. Such values give "", so a JSON 5 is not turned into "5".
std::string cartTextOf(const Json& value) { return value.is_string() ? value.get<std::string>() : std::string(); }

double cartHairline() { return TLBUITools::scaleAdaptWidth(0.5); }

CGFloat cartBottomOf(const CGRect& frame) { return frame.origin.y + frame.size.height; }

CGFloat cartRightOf(const CGRect& frame) { return frame.origin.x + frame.size.width; }

// An empty path means the main bundle has no such png, and the lookup by name takes over.
Ref<UIImage> cartBundleImage(const std::string& name)
{
    auto path = NSBundle::mainBundle()->pathForResource(name, "png");
    return path.empty() ? UIImage::imageNamed(name) : UIImage::imageWithContentsOfFile(path);
}

// The sheet's height is read once, here, so the sheet needs its final frame before the call. The
// width comes from the screen, not from the sheet.
CartSheetParts cartSheetListAndOK(UIView& sheet, const Ref<NSObject>& target, const TLBControlAction& action)
{
    double width = cartScreenWidth();
    double height = sheet.frame().size.height;
    CartSheetParts parts;
    // With a sheet 400 points high the list ends at 289, and the button runs from 299 to 340,
    // which leaves 10 points above it and 60 below.
    parts.list = TLBTableView::getWithFrame(CGRectMake(0, 0, width, height - 111), target, UITableViewStyle::Plain);
    parts.list->setBackgroundColor(UIColor::whiteColor());
    parts.list->backgroundView = nullptr;
    parts.list->showsVerticalScrollIndicator = false;
    // The rows draw their own dividers.
    parts.list->separatorColor = UIColor::clearColor();
    sheet.addSubview(parts.list);
    parts.ok = TLBButton::getTypeB20WithFrame(CGRectMake(15, height - 101, width - 30, 41), action, "确定");
    parts.ok->titleLabel()->setFont(cartFont(18));
    sheet.addSubview(parts.ok);
    return parts;
}

double cartSheetTextHeight(const std::string& text)
{
    // The height limit is practically unbounded, so the text wraps at the width alone and is
    // measured in full. On a screen 375 points wide that width is 306.
    return TLBUITools::getTextFrameWithText(text, cartFont(13),
        CGSize { cartScreenWidth() - 69, std::numeric_limits<float>::max() }, NSLineBreakMode::ByCharWrapping)
        .height;
}

Ref<UIView> cartAppWindow()
{
    // The shell sits above the cart, so its window is reached by name.
    auto& registry = ClassRegistry::shared();
    // Each step is checked before the next: the class, its shared instance, the method, and that
    // the result is a view. If one of them is missing, control falls through to the key window.
    if (auto* manager = registry.find("TPTabBarManager"); manager && manager->sharedInstance) {
        if (auto shared = manager->sharedInstance()) {
            if (registry.findInstanceMethod(shared->className(), "delegateWindow")) {
                if (auto window
                    = std::dynamic_pointer_cast<UIView>(registry.performOn(*shared, "delegateWindow", {}).object()))
                    return window;
            }
        }
    }
    return UIApplication::sharedApplication()->keyWindow();
}

}
