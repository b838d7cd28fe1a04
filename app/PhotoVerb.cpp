/*
 * Carries out one typed photo or crop command on the controller in front of the window, and
 * answers a problem text or an empty string. Both verbs start from frontController. The crop verb
 * goes on through topOf, since a crop view may be the top of a navigation stack, while the photo
 * verb casts the front controller itself to the picker.
 */
#include "app/PhotoVerb.h"

#include "platform/ui/ImageCropViewController.h"
#include "platform/ui/UIImagePickerController.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <charconv>

namespace {

// The controller the person sees: the one presented last over the window's root, down to a stack's top.
Ref<UIViewController> frontController(const UIWindow& window)
{
    auto controller = window.rootViewController();
    while (controller && controller->presentedViewController())
        controller = controller->presentedViewController();
    return controller;
}

Ref<UIViewController> topOf(const Ref<UIViewController>& controller)
{
    if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(controller))
        return navigation->topViewController();
    return controller;
}

}

std::string photoVerb(
    std::string_view action, const UIWindow& window, const std::function<std::string(size_t)>& pickOnTheScreen)
{
    auto front = frontController(window);
    auto picker = std::dynamic_pointer_cast<UIImagePickerController>(front);
    if (action == "take") {
        // A picker with controllers on its stack does not count as a camera, so "take" ends here.
        if (!picker || !picker->viewControllers().empty())
            return "no camera shows";
        if (!picker->isShowingPictures())
            return "the camera shows nothing: the app may not use it (photo cancel leaves)";
        return picker->takePicture() ? std::string() : "the picker has no camera to take with";
    }
    if (action == "cancel") {
        if (!picker)
            return "no picture picker shows";
        picker->cancel();
        return {};
    }
    if (action.substr(0, 5) == "pick ") {
        auto digits = action.substr(5);
        long number = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // The number must fill the whole text: "3x" parses as 3 but stops at the x, and is
        // refused. Refusing 0 and below also keeps the index and the cast to size_t from wrapping.
        if (error != std::errc() || end != digits.data() + digits.size() || number < 1)
            return "photo pick needs a photo number from 1";
        if (picker && !picker->isShowingPictures())
            return "the picker shows no photos: the app may not see them (photo cancel leaves)";
        // The picker counts from 0, so "pick 1" asks it for index 0, while pickOnTheScreen gets
        // the 1 as typed.
        if (picker)
            return picker->pickPhotoAtIndex(number - 1) ? std::string() : "the library has no such photo";
        return pickOnTheScreen(static_cast<size_t>(number));
    }
    return "photo needs take, pick N or cancel";
}

std::string cropVerb(const UIWindow& window)
{
    auto crop = std::dynamic_pointer_cast<ImageCropViewController>(topOf(frontController(window)));
    if (!crop)
        return "no crop view shows";
    crop->crop();
    return {};
}
