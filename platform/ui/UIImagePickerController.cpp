#include "platform/ui/UIImagePickerController.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/PermissionQuestion.h"
#include "platform/ui/PhotoLibrary.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIView.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(UIImagePickerController)

bool UIImagePickerController::isSourceTypeAvailable(UIImagePickerControllerSourceType sourceType)
{
    if (sourceType == UIImagePickerControllerSourceType::Camera)
        return DeviceProfile::shared().hasCamera;
    return true;
}

namespace {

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

void UIImagePickerController::viewDidLoad()
{
    UINavigationController::viewDidLoad();
    view()->setBackgroundColor(
        sourceType == UIImagePickerControllerSourceType::Camera ? UIColor::blackColor() : UIColor::whiteColor());
    PermissionQuestion::ask(permissionOf(sourceType), nullptr);
}

bool UIImagePickerController::isShowingPictures() const { return isLetIn(sourceType); }

bool UIImagePickerController::takePicture()
{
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
    auto albums = PhotoLibrary::shared().albums();
    // The picker offers photos only.
    std::vector<std::string> photos;
    for (auto& asset : albums.empty() ? std::vector<PhotoAsset> {} : albums.front().assets) {
        if (!asset.isVideo)
            photos.push_back(asset.url);
    }
    if (static_cast<size_t>(index) >= photos.size())
        return false;
    auto url = photos[static_cast<size_t>(index)];
    finish(PhotoLibrary::shared().fullResolutionImage(url), url);
    return true;
}

void UIImagePickerController::cancel()
{
    auto protectedSelf = self<UIImagePickerController>();
    if (auto listener = delegate.lock())
        listener->imagePickerControllerDidCancel(*this);
}

void UIImagePickerController::finish(const Ref<UIImage>& original, const std::string& referenceURL)
{
    if (!original)
        return;
    auto protectedSelf = self<UIImagePickerController>();
    UIImagePickerInfo info { { UIImagePickerControllerMediaType, Value(kUTTypeImage) },
        { UIImagePickerControllerOriginalImage, Value(original) } };
    if (!referenceURL.empty())
        info[UIImagePickerControllerReferenceURL] = Value(referenceURL);
    if (allowsEditing) {
        auto pixels = original->size();
        double side = std::min(pixels.width, pixels.height) * original->scale();
        CGRect square { (pixels.width * original->scale() - side) / 2, (pixels.height * original->scale() - side) / 2,
            side, side };
        info[UIImagePickerControllerEditedImage] = Value(ImagePixels::croppedImage(*original, square));
        info[UIImagePickerControllerCropRect] = Value(Json { square.origin.x, square.origin.y, side, side });
    }
    if (auto listener = delegate.lock())
        listener->imagePickerControllerDidFinishPickingMediaWithInfo(*this, info);
}
