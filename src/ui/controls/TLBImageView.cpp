/*
 * Shows one web picture at a time in an image view and keeps the content mode in step with what is
 * on show. A load puts up the placeholder, cancels the load before it, works out the address and
 * hands callbacks to ControlImageLoad, which holds the running load in _imageLoad. Placeholder,
 * loaded picture and error picture each pass through switchContentMode after setImage, so that a
 * mode chosen by a screen survives the changes. The waiting flag is raised before a start and
 * lowered by cancelling, finishing or failing.
 */
#include "src/ui/controls/TLBImageView.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/ui/base/MBProfressHUD_SubLoadingView.h"
#include "src/ui/controls/ControlImageLoad.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLBImageViewBtn)
TULO_REGISTER_CLASS(TLBImageView)

namespace {

// The placeholder that suits a picture of this height (points); nothing for small pictures.
const char* placeholderNameForHeight(double height)
{
    // The bounds are uneven: 75 still gives default_50, while 130 already gives default_100 and
    // 320 default_160.
    if (height < 55)
        return nullptr;
    if (height <= 75)
        return "default_50";
    if (height < 130)
        return "default_66";
    if (height < 320)
        return "default_100";
    return "default_160";
}

}

// Defined here, where ControlImageLoad is a complete type: the header only declares it, and the
// unique_ptr member needs the full type to destroy it.
TLBImageView::TLBImageView() = default;

TLBImageView::~TLBImageView()
{
    if (_imageLoad)
        _imageLoad->cancel();
}

void TLBImageView::initWithFrame(const CGRect& frame)
{
    UIImageView::initWithFrame(frame);
    // These run after the platform's initialiser because setCustomAttribute reads the frame's
    // height. They are virtual and reset the defaults, so settings made before initialisation are
    // lost.
    initVariable();
    setCommonAttribute();
    setCustomAttribute();
}

void TLBImageView::initWithFrame(const CGRect& frame, const Ref<UIImage>& image)
{
    initWithFrame(frame);
    setImage(image);
}

void TLBImageView::initVariable()
{
    isShowDismissAnimated = false;
    fltAnimDuration = 0.5;
}

void TLBImageView::setCommonAttribute()
{
    setBackgroundColor(UIColor::clearColor());
    setClipsToBounds(true);
}

void TLBImageView::setCustomAttribute()
{
    placeholderImgContentMode = UIViewContentMode::Center;
    errorImgContentMode = UIViewContentMode::ScaleAspectFit;
    _commonContentMode = UIViewContentMode::ScaleToFill;
    contentMode = _commonContentMode;
    // Equal to contentMode from the start, so that the first switch does not take the default for
    // a screen's own choice.
    _switchedContentMode = contentMode;
    // Below 55 points there is no name and imgPlaceholder is left as it was. The height is read
    // only here, so a later resize keeps the same placeholder.
    if (auto name = placeholderNameForHeight(frame().size.height))
        imgPlaceholder = UIImage::imageNamed(name);
    isShowPlaceholderImg = true;
}

void TLBImageView::applyStyle(StyleCode code)
{
    switch (code) {
    case StyleCode::I10:
        setBackgroundColor(UIColor::whiteColor());
        break;
    case StyleCode::I20:
        setBackgroundColor(ControlStyle::rgbColor(244, 244, 244));
        break;
    case StyleCode::I30: {
        auto avatar = UIImage::imageWithContentsOfFile(NSBundle::mainBundle()->pathForResource("touxiang", "png"));
        setImage(avatar);
        imgPlaceholder = avatar;
        placeholderImgContentMode = UIViewContentMode::ScaleToFill;
        // Half the width as radius makes a circle only of a square frame: 60 by 60 gets a radius
        // of 30.
        TLBExtension::setCornerRadius(*this, frame().size.width / 2, 0, nullptr);
        setClipsToBounds(true);
        break;
    }
    }
}

Json& TLBImageView::mdicParam()
{
    if (!_mdicParam)
        _mdicParam = std::make_unique<Json>(Json::object());
    return *_mdicParam;
}

void TLBImageView::setCommonContentMode(UIViewContentMode mode)
{
    _commonContentMode = mode;
    contentMode = mode;
    _switchedContentMode = mode;
}

void TLBImageView::switchContentMode(Shown shown)
{
    // A difference means that a screen set contentMode directly. With ScaleToFill as the last
    // switched mode and ScaleAspectFit set by the screen, ScaleAspectFit is stored, the
    // placeholder shows in Center, and the picture returns to ScaleAspectFit.
    if (contentMode != _switchedContentMode)
        _commonContentMode = contentMode;
    contentMode = shown == Shown::Placeholder ? placeholderImgContentMode
        : shown == Shown::Error               ? errorImgContentMode
                                              : _commonContentMode;
    _switchedContentMode = contentMode;
}

Ref<MBProfressHUD_SubLoadingView> TLBImageView::loadingView()
{
    if (!_loadingView) {
        auto size = frame().size;
        _loadingView = MBProfressHUD_SubLoadingView::makeStopped(CGRectMake(size.width / 2, size.height / 2, 20, 20));
        addSubview(_loadingView);
    }
    return _loadingView;
}

void TLBImageView::addTarget(const TLBControlAction& action)
{
    // Image views ignore touches by default, and the button inside would get none either.
    userInteractionEnabled = true;
    if (_btn)
        return;
    _btn = std::make_shared<TLBImageViewBtn>();
    _btn->initWithFrame(bounds());
    _btn->setBackgroundColor(UIColor::clearColor());
    // A weak link back: the view owns the button, so a strong one would keep both alive for good.
    _btn->imgv = self<TLBImageView>();
    if (action)
        addControlAction(*_btn, action, UIControlEvents::TouchUpInside);
    addSubview(_btn);
}

void TLBImageView::layoutSubviews()
{
    UIImageView::layoutSubviews();
    if (_btn)
        _btn->setFrame(bounds());
}

void TLBImageView::setImageURL(const std::string& url) { setImageURL(url, 0, nullptr, nullptr); }

void TLBImageView::setImageURL(const std::string& url, unsigned long options)
{
    setImageURL(url, options, nullptr, nullptr);
}

void TLBImageView::setImageURL(const std::string& url, ImageSuccess success, ImageFailure failure)
{
    setImageURL(url, 0, std::move(success), std::move(failure));
}

void TLBImageView::setImageURL(
    const std::string& url, unsigned long options, ImageSuccess success, ImageFailure failure)
{
    bool showsPlaceholder = isShowPlaceholderImg && imgPlaceholder;
    if (showsPlaceholder) {
        setImage(imgPlaceholder);
        switchContentMode(Shown::Placeholder);
    }
    // Before the address check, so that a call without a usable address also stops the previous
    // load and its picture cannot arrive late.
    cancelCurrentImageLoad();
    auto address = changeImageUrl(url);
    if (!address)
        return;
    // The placeholder stands in for a picture on its way; with no address it is the picture of none.
    showsStandIn = showsPlaceholder;
    if (isShowLoading)
        loadingView()->startAnimation();
    // Set before the start, since a cached picture may report inside it; set afterwards, the flag
    // would stay up with nothing left to lower it.
    isWaitingForImage = true;
    // Weak, because the view owns the load and the load's callbacks must not own the view in turn.
    WeakRef<TLBImageView> weakSelf = self<TLBImageView>();
    ControlImageLoad::startInto(_imageLoad, _loadGeneration, *address, options,
        ControlImageLoad::forControl(
            weakSelf, options, std::move(success), std::move(failure),
            [](TLBImageView& view, const Ref<UIImage>& image) {
                if (!image)
                    return;
                view.setImage(image);
                view.switchContentMode(Shown::Picture);
                view.setNeedsLayout();
            },
            [](TLBImageView& view) {
                // Reads the field, not loadingView(), so that ending a load never creates the
                // animation view.
                if (view.isShowLoading && view._loadingView)
                    view._loadingView->stopAnimation();
            }));
}

void TLBImageView::cancelCurrentImageLoad()
{
    ControlImageLoad::cancel(_imageLoad);
    isWaitingForImage = false;
}

bool TLBImageView::shouldShowImage() const { return ControlImageLoad::isImageDownloadAllowed(); }

std::optional<std::string> TLBImageView::changeImageUrl(const std::string& url) const
{
    // The virtual check comes first, so a subclass can refuse loads for its own views; either
    // refusal makes setImageURL return without calling a block.
    if (!shouldShowImage())
        return std::nullopt;
    return ControlImageLoad::imageAddress(url);
}

void TLBImageView::didFinishWithImage(const Ref<UIImage>& image)
{
    isWaitingForImage = false;
    // An empty result still ends the waiting but leaves the current image and mode alone.
    if (!image || image->size().height <= 0)
        return;
    setImage(image);
    switchContentMode(Shown::Picture);
    if (isShowDismissAnimated)
        animationEaseIn(self<UIView>());
}

void TLBImageView::didFailWithError(const Error&)
{
    isWaitingForImage = false;
    // Without an error picture, whatever is on show stays, normally the placeholder.
    if (!imgError)
        return;
    setImage(imgError);
    switchContentMode(Shown::Error);
    if (isShowDismissAnimated)
        animationEaseIn(self<UIView>());
}

void TLBImageView::animationEaseIn(const Ref<UIView>& view) { ControlStyle::fadeView(view, 0, 1, fltAnimDuration); }

void TLBImageView::animationEaseOut(const Ref<UIView>& view) { ControlStyle::fadeView(view, 1, 0, fltAnimDuration); }

void TLBImageView::fetchImageURL(const std::string& url, ImageSuccess success, ImageFailure failure)
{
    // Asks the loader directly, as there is no view whose shouldShowImage could answer. A refusal
    // here or a missing address below ends the call without either block.
    if (!ControlImageLoad::isImageDownloadAllowed())
        return;
    auto address = ControlImageLoad::imageAddress(url);
    if (!address)
        return;
    ControlImageLoad::startDetached(*address,
        [success = std::move(success), failure = std::move(failure)](
            const Ref<UIImage>& image, const std::optional<Error>& error, bool finished) {
            // An error wins over any image. An unfinished result, or one with no image or zero
            // height and no error, reaches neither block. Each block is tested first because
            // calling an empty std::function throws.
            if (error) {
                if (failure)
                    failure(*error);
            } else if (finished && image && image->size().height > 0 && success) {
                success(image);
            }
        });
}
