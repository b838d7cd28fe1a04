/*
 * Shows a page under the navigation stack with a cancel button and, once permission allows, either
 * a shutter or a grid of photos. Loading the view asks for permission, and the page is built at
 * once or when the answer arrives. Taps lead to takePicture or pickPhotoAtIndex, which check
 * access again and hand the image to finish. From there, as from cancel, the result goes to the
 * delegate; the picker does not dismiss itself here.
 */
#include "platform/ui/UIImagePickerController.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/PermissionQuestion.h"
#include "platform/ui/PhotoLibrary.h"
#include "platform/ui/SystemScreenBar.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIView.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(UIImagePickerController)

bool UIImagePickerController::isSourceTypeAvailable(UIImagePickerControllerSourceType sourceType)
{
    if (sourceType == UIImagePickerControllerSourceType::Camera)
        return DeviceProfile::shared().hasCamera;
    return true;
}

namespace {

// Every source type other than the camera shares the photos permission.
PermissionKind permissionOf(UIImagePickerControllerSourceType source)
{
    return source == UIImagePickerControllerSourceType::Camera ? PermissionKind::Camera : PermissionKind::Photos;
}

// The picker shows its pictures or its camera only once the person has let the app in: while the system's
// question waits, or after a refusal, it offers nothing but cancel.
bool isLetIn(UIImagePickerControllerSourceType source)
{
    auto kind = permissionOf(source);
    auto state = PermissionQuestion::stateOf(kind);
    return !PermissionQuestion::isDue(kind) && state != PermissionState::Denied && state != PermissionState::Restricted;
}

}

namespace {

// Kept as a double for the width arithmetic in showPage, which casts it to an integer to work out
// rows and columns.
constexpr double thumbnailsPerRow = 4;
constexpr double thumbnailGap = 2;

Ref<UILabel> lockLine(const std::string& text, double top, double width, double fontSize, const Ref<UIColor>& colour)
{
    auto line = std::make_shared<UILabel>();
    line->initWithFrame(CGRectMake(20, top, width - 40, 24));
    line->setText(text);
    line->setFont(UIFont::systemFontOfSize(fontSize));
    line->setTextColor(colour);
    line->setTextAlignment(NSTextAlignment::Center);
    return line;
}

// The library's photos in the picker's order.
std::vector<std::string> photoURLs()
{
    // Only the first album is read, with its videos left out. A thumbnail's index is a position in
    // this filtered list, so showPage and pickPhotoAtIndex must both take their photos from here
    // to mean the same picture by the same number.
    auto albums = PhotoLibrary::shared().albums();
    std::vector<std::string> photos;
    // The conditional yields a temporary vector, which the range-for keeps alive for the whole
    // loop; with no albums it is empty and front() is not reached.
    for (auto& asset : albums.empty() ? std::vector<PhotoAsset> {} : albums.front().assets) {
        if (!asset.isVideo)
            photos.push_back(asset.url);
    }
    return photos;
}

}

void UIImagePickerController::viewDidLoad()
{
    UINavigationController::viewDidLoad();
    bool isCamera = sourceType == UIImagePickerControllerSourceType::Camera;
    view()->setBackgroundColor(isCamera ? UIColor::blackColor() : UIColor::whiteColor());
    // The callback holds the picker weakly, so a waiting question does not keep it alive; an
    // answer that comes after it is gone does nothing.
    WeakRef<UIImagePickerController> weakPicker = self<UIImagePickerController>();
    // The qualified name selects the base class's delegate. The picker listens to its own
    // navigation through it to hide the page, while the unqualified delegate is the app's
    // listener, which cancel and finish call.
    UINavigationController::delegate
        = std::static_pointer_cast<UINavigationControllerDelegate>(self<UIImagePickerController>());
    // When a question is asked, the page waits for the callback; otherwise it is built straight
    // away.
    auto asked = PermissionQuestion::ask(permissionOf(sourceType), [weakPicker](PermissionState) {
        if (auto picker = weakPicker.lock())
            picker->showPage();
    });
    if (!asked)
        showPage();
}

// Builds the page afresh on each call, replacing the earlier one. Title and cancel are added
// before the permission checks, so the person can leave in every state.
void UIImagePickerController::showPage()
{
    // The page goes under whatever the app has pushed onto the picker (a crop view).
    if (_page)
        _page->removeFromSuperview();
    auto bounds = view()->bounds();
    bool isCamera = sourceType == UIImagePickerControllerSourceType::Camera;
    auto ink = isCamera ? UIColor::whiteColor() : UIColor::blackColor();
    _page = std::make_shared<UIView>();
    _page->initWithFrame(bounds);
    view()->insertSubview(_page, 0);
    _page->addSubview(SystemScreenBar::title(isCamera ? "" : "照片", bounds.size.width, ink));
    WeakRef<UIImagePickerController> weakPicker = self<UIImagePickerController>();
    _page->addSubview(SystemScreenBar::button(
        "取消", bounds.size.width - 70,
        [weakPicker] {
            if (auto picker = weakPicker.lock())
                picker->cancel();
        },
        isCamera ? UIColor::whiteColor() : nullptr));
    if (PermissionQuestion::isDue(permissionOf(sourceType)))
        return;
    // The question is no longer due at this point, so what remains is a refusal or a restriction.
    if (!isLetIn(sourceType)) {
        // What the system says in the picker of an app that is refused, and where to let it in.
        auto grey = UIColor::colorWithWhite(0.5, 1);
        _page->addSubview(lockLine(isCamera ? "此应用没有权限访问您的相机。" : "此应用没有权限访问您的照片或视频。",
            bounds.size.height / 2 - 40, bounds.size.width, 15, ink));
        _page->addSubview(
            lockLine(isCamera ? "您可以在“设置-隐私-相机”中启用访问。" : "您可以在“设置-隐私-照片”中启用访问。",
                bounds.size.height / 2 - 10, bounds.size.width, 13, grey));
        return;
    }
    if (isCamera) {
        auto shutter = UIButton::buttonWithType(UIButtonType::Custom);
        // Centred across the page, with 20 points left below it (86 - 66); the corner radius of
        // 33, half the side, makes it a circle.
        shutter->setFrame(CGRectMake(bounds.size.width / 2 - 33, bounds.size.height - 86, 66, 66));
        shutter->setBackgroundColor(UIColor::whiteColor());
        shutter->layer()->cornerRadius = 33;
        shutter->accessibilityLabel = "拍照";
        shutter->addTarget(
            WeakRef<NSObject> {},
            [weakPicker](UIControl&) {
                if (auto picker = weakPicker.lock())
                    picker->takePicture();
            },
            UIControlEvents::TouchUpInside);
        _page->addSubview(shutter);
        return;
    }
    auto grid = std::make_shared<UIScrollView>();
    grid->initWithFrame(
        CGRectMake(0, SystemScreenBar::height, bounds.size.width, bounds.size.height - SystemScreenBar::height));
    _page->addSubview(grid);
    // Four thumbnails have three gaps between them: a width of 320 gives (320 - 6) / 4 = 78.5 a
    // side. Index 5 then falls in column 1, row 1, at (80.5, 80.5).
    double side = (bounds.size.width - thumbnailGap * (thumbnailsPerRow - 1)) / thumbnailsPerRow;
    auto photos = photoURLs();
    for (size_t index = 0; index < photos.size(); ++index) {
        auto column = static_cast<double>(index % static_cast<size_t>(thumbnailsPerRow));
        auto row = static_cast<double>(index / static_cast<size_t>(thumbnailsPerRow));
        auto thumbnail = UIButton::buttonWithType(UIButtonType::Custom);
        thumbnail->setFrame(CGRectMake(column * (side + thumbnailGap), row * (side + thumbnailGap), side, side));
        thumbnail->setImage(PhotoLibrary::shared().thumbnail(photos[index]), UIControlState::Normal);
        thumbnail->accessibilityLabel = "照片 " + std::to_string(index + 1);
        auto number = static_cast<long>(index);
        // The index is captured by value, since the loop's variables are gone by the time of a
        // tap. The weak picker also avoids a cycle, as the picker owns the page that holds these
        // buttons.
        thumbnail->addTarget(
            WeakRef<NSObject> {},
            [weakPicker, number](UIControl&) {
                if (auto picker = weakPicker.lock())
                    picker->pickPhotoAtIndex(number);
            },
            UIControlEvents::TouchUpInside);
        grid->addSubview(thumbnail);
    }
    // A part-filled row counts as a whole one: 9 photos make 3 rows, so at a side of 78.5 the
    // content is 241.5 high, including a gap under the last row.
    auto rows = std::ceil(static_cast<double>(photos.size()) / thumbnailsPerRow);
    grid->setContentSize(CGSizeMake(bounds.size.width, rows * (side + thumbnailGap)));
}

// The page is visible only while the navigation stack is empty; a controller pushed by the app
// hides it. Before showPage has run there is no page to hide.
void UIImagePickerController::navigationControllerWillShowViewController(
    UINavigationController&, UIViewController&, bool)
{
    if (_page)
        _page->setHidden(!viewControllers().empty());
}

bool UIImagePickerController::isShowingPictures() const { return isLetIn(sourceType); }

bool UIImagePickerController::takePicture()
{
    // Repeats the checks here because this method can be called without the shutter button, which
    // exists only when access is granted.
    if (sourceType != UIImagePickerControllerSourceType::Camera
        || !isSourceTypeAvailable(UIImagePickerControllerSourceType::Camera) || !isLetIn(sourceType))
        return false;
    finish(PhotoLibrary::shared().cameraPicture(), {});
    return true;
}

bool UIImagePickerController::pickPhotoAtIndex(long index)
{
    if (sourceType == UIImagePickerControllerSourceType::Camera || index < 0 || !isLetIn(sourceType))
        return false;
    // The picker offers photos only.
    auto photos = photoURLs();
    // With 3 photos, indices 0 to 2 are accepted; an empty library accepts none.
    if (static_cast<size_t>(index) >= photos.size())
        return false;
    auto url = photos[static_cast<size_t>(index)];
    // The URL goes along as the reference URL, which a camera picture does not have.
    finish(PhotoLibrary::shared().fullResolutionImage(url), url);
    return true;
}

void UIImagePickerController::cancel()
{
    // Holds the picker alive through the call, since the delegate may release the last other
    // reference to it.
    auto protectedSelf = self<UIImagePickerController>();
    if (auto listener = delegate.lock())
        listener->imagePickerControllerDidCancel(*this);
}

void UIImagePickerController::finish(const Ref<UIImage>& original, const std::string& referenceURL)
{
    // Without an image the delegate is not called at all.
    if (!original)
        return;
    auto protectedSelf = self<UIImagePickerController>();
    UIImagePickerInfo info { { UIImagePickerControllerMediaType, Value(kUTTypeImage) },
        { UIImagePickerControllerOriginalImage, Value(original) } };
    if (!referenceURL.empty())
        info[UIImagePickerControllerReferenceURL] = Value(referenceURL);
    if (allowsEditing) {
        // The size is in points, so it is multiplied by the scale to get a centred square in
        // pixels. An image of 400 × 300 points at scale 2 is 800 × 600 pixels: the side is 600 and
        // the origin (100, 0).
        auto pixels = original->size();
        double side = std::min(pixels.width, pixels.height) * original->scale();
        CGRect square { (pixels.width * original->scale() - side) / 2, (pixels.height * original->scale() - side) / 2,
            side, side };
        info[UIImagePickerControllerEditedImage] = Value(ImagePixels::croppedImage(*original, square));
        // The crop rect is passed as x, y, width and height in pixels, here [100, 0, 600, 600] for
        // that example.
        info[UIImagePickerControllerCropRect] = Value(Json { square.origin.x, square.origin.y, side, side });
    }
    if (auto listener = delegate.lock())
        listener->imagePickerControllerDidFinishPickingMediaWithInfo(*this, info);
}
