#pragma once

#include "src/ui/controls/TLBImageView.h"

#include <functional>
#include <string>

class TLBButton;
class UIControl;
class UIGestureRecognizer;

// One square picture slot of an upload row. The owner sets its state, picture reference and server URL and
// answers its four handlers; the slot only shows the state and turns taps into handler calls. Main thread.
class TLFAddPhotoImgv : public TLBImageView {
    TULO_OBJECT(TLFAddPhotoImgv, TLBImageView)
    TLB_IMAGE_VIEW_FACTORIES(TLFAddPhotoImgv)
public:
    // States, bit values.
    static constexpr long long addFirst = 2; // The add tile while the row holds no picture.
    static constexpr long long addNext = 4; // The add tile after the last picture.
    static constexpr long long empty = 8;
    static constexpr long long waiting = 16; // Chosen, waiting for its upload.
    static constexpr long long uploading = 32;
    static constexpr long long failed = 64;
    static constexpr long long uploaded = 128;

    // What a form says when it is sent while a picture's upload failed: the picture waits for the person, who
    // sends it again with a tap or removes it, never for the network.
    static constexpr const char* failedUploadMessage = "有图片上传失败，请点击图片重新上传或删除";

    using SlotBlock = std::function<void(TLFAddPhotoImgv&)>;

    using TLBImageView::initWithFrame;
    void initWithFrame(const CGRect& frame) override;
    Ref<UIView> hitTest(CGPoint point, const UIEvent* event) override;

    long long statusOfImgv() const { return _statusOfImgv; }
    void setStatusOfImgv(long long status);
    // Loads the thumbnail of strImageAlbumUrl into the main view.
    void uploadImage();
    void tapMain(UIGestureRecognizer& sender);
    void btnClickedDelete(UIControl& sender);

    std::string strImageAlbumUrl;
    std::string strImageServerUrl;
    std::function<void()> openPhotoBolck;
    SlotBlock browseEventBlock;
    SlotBlock reuploadPhotoBlock;
    SlotBlock deletePhotoBlock;
    Ref<UIImageView> imgvMain;
    Ref<UIImageView> imgvSub;
    Ref<UIImageView> imgvAlpha;
    Ref<TLBButton> btnDelete;

private:
    long long _statusOfImgv { 0 };
};
