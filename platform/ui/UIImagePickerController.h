#pragma once

#include "platform/core/Value.h"
#include "platform/ui/UINavigationController.h"

#include <map>
#include <string>

class UIImagePickerController;

enum class UIImagePickerControllerSourceType { PhotoLibrary = 0, Camera = 1, SavedPhotosAlbum = 2 };
enum class UIImagePickerControllerCameraDevice { Rear = 0, Front = 1 };
enum class UIImagePickerControllerCameraFlashMode { Off = -1, Auto = 0, On = 1 };
enum class UIImagePickerControllerCameraCaptureMode { Photo = 0, Video = 1 };

// The keys of the info dictionary a finished pick hands its delegate.
inline constexpr const char* UIImagePickerControllerMediaType = "UIImagePickerControllerMediaType";
inline constexpr const char* UIImagePickerControllerOriginalImage = "UIImagePickerControllerOriginalImage";
inline constexpr const char* UIImagePickerControllerEditedImage = "UIImagePickerControllerEditedImage";
inline constexpr const char* UIImagePickerControllerCropRect = "UIImagePickerControllerCropRect";
inline constexpr const char* UIImagePickerControllerReferenceURL = "UIImagePickerControllerReferenceURL";
inline constexpr const char* kUTTypeImage = "public.image";

using UIImagePickerInfo = std::map<std::string, Value>;

// What the picker tells its delegate: a picture taken or chosen, or the user's cancel. The delegate dismisses
// the picker (or pushes onto it); the picker does neither on its own.
class UIImagePickerControllerDelegate {
public:
    virtual ~UIImagePickerControllerDelegate() = default;
    virtual void imagePickerControllerDidFinishPickingMediaWithInfo(UIImagePickerController&, const UIImagePickerInfo&)
    {
    }
    virtual void imagePickerControllerDidCancel(UIImagePickerController&) { }
};

// The system's picture picker: the camera, or the photo library's pictures (PhotoLibrary). Headless there is
// nobody behind the camera: the person's shot, choice or cancel comes from the UI driver or the runner
// (takePicture, pickPhotoAtIndex, cancel). The picker's own page is its view; what the app pushes onto it (a crop
// view) goes on its stack. With allowsEditing the info also holds the edited image, the
// largest centred square of the picture, and its crop rect. Main thread.
class UIImagePickerController : public UINavigationController, public UINavigationControllerDelegate {
    TULO_OBJECT(UIImagePickerController, UINavigationController)
public:
    // The camera needs the device profile's camera; the library and the album are always there.
    static bool isSourceTypeAvailable(UIImagePickerControllerSourceType sourceType);

    UIImagePickerControllerSourceType sourceType { UIImagePickerControllerSourceType::PhotoLibrary };
    std::vector<std::string> mediaTypes { kUTTypeImage };
    bool allowsEditing { false };
    bool showsCameraControls { true };
    UIImagePickerControllerCameraDevice cameraDevice { UIImagePickerControllerCameraDevice::Rear };
    UIImagePickerControllerCameraFlashMode cameraFlashMode { UIImagePickerControllerCameraFlashMode::Auto };
    UIImagePickerControllerCameraCaptureMode cameraCaptureMode { UIImagePickerControllerCameraCaptureMode::Photo };
    WeakRef<UIImagePickerControllerDelegate> delegate;

    // The person's acts. Each answers false (and tells nobody) when the picker cannot do it: no camera to take
    // with, a library source to shoot with, an index outside the library's pictures, or no permission (the system's
    // question still waiting, or refused).
    bool takePicture();
    // Index from 0, in the library's order.
    bool pickPhotoAtIndex(long index);
    // Whether the person let the app at the photos or the camera the picker shows: false while the system's
    // question waits and after a refusal, when the picker offers nothing but cancel.
    bool isShowingPictures() const;
    void cancel();

    void viewDidLoad() override;
    // The picker's own page shows only while nothing the app pushed lies over it.
    void navigationControllerWillShowViewController(UINavigationController&, UIViewController&, bool animated) override;

private:
    // The picker's own page as the person's answer leaves it: a bar with "取消", then the library's photos (each a
    // button "照片 N") or the camera's shutter "拍照" once let in, the system's word on how to allow it once refused.
    void showPage();
    void finish(const Ref<UIImage>& original, const std::string& referenceURL);

    Ref<UIView> _page;
};
