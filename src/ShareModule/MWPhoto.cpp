#include "src/ShareModule/MWPhoto.h"

#include "src/ui/controls/TLBImageView.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(MWPhoto)

Ref<MWPhoto> MWPhoto::photoWithURL(const std::string& url)
{
    auto photo = std::make_shared<MWPhoto>();
    photo->_photoURL = url;
    return photo;
}

Ref<MWPhoto> MWPhoto::photoWithImage(const Ref<UIImage>& image)
{
    auto photo = std::make_shared<MWPhoto>();
    photo->_image = image;
    return photo;
}

void MWPhoto::loadUnderlyingImageAndNotify()
{
    if (_isLoading)
        return;
    if (_image || _underlyingImage) {
        _underlyingImage = _image ? _image : _underlyingImage;
        imageLoadingComplete();
        return;
    }
    _isLoading = true;
    auto weakSelf = this->weakSelf<MWPhoto>();
    TLBImageView::fetchImageURL(
        _photoURL,
        [weakSelf](const Ref<UIImage>& image) {
            if (auto strongSelf = weakSelf.lock()) {
                strongSelf->_underlyingImage = image;
                strongSelf->imageLoadingComplete();
            }
        },
        [weakSelf](const Error&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->imageLoadingComplete();
        });
}

void MWPhoto::unloadUnderlyingImage()
{
    _isLoading = false;
    _underlyingImage = nullptr;
}

void MWPhoto::imageLoadingComplete()
{
    _isLoading = false;
    auto protectedSelf = self<MWPhoto>();
    NSNotificationCenter::defaultCenter().postNotificationName(loadingDidEndNotification, protectedSelf);
}
