#pragma once

#include "src/ui/controls/ControlFactory.h"
#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBTargetAction.h"

#include "platform/core/Json.h"
#include "platform/core/Result.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImageView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class ControlImageLoad;
class MBProfressHUD_SubLoadingView;

// The clear button that makes an image view tappable; the action handler reaches the view through it.
class TLBImageViewBtn : public UIButton {
    TULO_OBJECT(TLBImageViewBtn, UIButton)
public:
    WeakRef<TLBImageView> imgv;
};

// The view of every product, shop, banner and avatar picture: it loads a picture from a web address through the
// image downloader, showing a placeholder chosen by its height meanwhile, an optional loading animation and an
// error picture on failure, each in its own content mode. At most one load runs; a new load or the view's end
// cancels the previous one, so a reused cell never receives the previous row's picture. Main thread only.
class TLBImageView : public UIImageView {
    TULO_OBJECT(TLBImageView, UIImageView)
public:
    using ImageSuccess = std::function<void(const Ref<UIImage>& image)>;
    using ImageFailure = std::function<void(const Error& error)>;

    TLBImageView();
    // Cancels the running load.
    ~TLBImageView() override;

    template <class Self = TLBImageView> static Ref<Self> getWithFrame(const CGRect& frame)
    {
        auto view = std::make_shared<Self>();
        view->initWithFrame(frame);
        return view;
    }
    template <class Self = TLBImageView> static Ref<Self> getWithFrame(const CGRect& frame, const Ref<UIImage>& image)
    {
        auto view = std::make_shared<Self>();
        view->initWithFrame(frame, image);
        return view;
    }
    // The styles: I00 plain, I10 white, I20 grey (244, 244, 244), I30 the round avatar.
    template <class Self = TLBImageView> static Ref<Self> getTypeI00WithFrame(const CGRect& frame)
    {
        return getWithFrame<Self>(frame);
    }
    template <class Self = TLBImageView> static Ref<Self> getTypeI10WithFrame(const CGRect& frame)
    {
        auto view = getWithFrame<Self>(frame);
        view->applyStyle(StyleCode::I10);
        return view;
    }
    template <class Self = TLBImageView> static Ref<Self> getTypeI20WithFrame(const CGRect& frame)
    {
        auto view = getWithFrame<Self>(frame);
        view->applyStyle(StyleCode::I20);
        return view;
    }
    template <class Self = TLBImageView> static Ref<Self> getTypeI30WithFrame(const CGRect& frame)
    {
        auto view = getWithFrame<Self>(frame);
        view->applyStyle(StyleCode::I30);
        return view;
    }

    // The platform's initialiser, then initVariable, setCommonAttribute and setCustomAttribute.
    void initWithFrame(const CGRect& frame) override;
    virtual void initWithFrame(const CGRect& frame, const Ref<UIImage>& image);
    virtual void initVariable();
    virtual void setCommonAttribute();
    // The content modes, the default placeholder for the frame's height.
    virtual void setCustomAttribute();

    // Free parameters of the creator (a JSON object once used).
    Json& mdicParam();

    bool isShowPlaceholderImg { true };
    Ref<UIImage> imgPlaceholder;
    UIViewContentMode placeholderImgContentMode { UIViewContentMode::Center };
    Ref<UIImage> imgError;
    UIViewContentMode errorImgContentMode { UIViewContentMode::ScaleAspectFit };
    bool isShowLoading { false };
    bool isShowDismissAnimated { false };
    // Seconds.
    double fltAnimDuration { 0.5 };

    void setIsShowLoading(bool show) { isShowLoading = show; }
    void setIsShowPlaceholderImg(bool show) { isShowPlaceholderImg = show; }
    void setPlaceholderImage(const Ref<UIImage>& image) { imgPlaceholder = image; }
    void setPlaceholderImgContentMode(UIViewContentMode mode) { placeholderImgContentMode = mode; }
    void setErrorImage(const Ref<UIImage>& image) { imgError = image; }
    void setErrorImgContentMode(UIViewContentMode mode) { errorImgContentMode = mode; }
    UIViewContentMode commonContentMode() const { return _commonContentMode; }
    // Also applies the mode to the view at once.
    void setCommonContentMode(UIViewContentMode mode);

    // The loading animation, made on first use with its corner at the view's centre.
    Ref<MBProfressHUD_SubLoadingView> loadingView();
    // The tap button, once addTarget made it.
    const Ref<TLBImageViewBtn>& btn() const { return _btn; }
    // Makes the view tappable: the first call covers it with a clear button that sends the action on
    // touch-up-inside; later calls change nothing.
    void addTarget(const TLBControlAction& action);

    // Loading. The options are the image downloader's flags. The blocks run on the main thread when the load
    // ends, unless the view has gone or loaded again first.
    void setImageURL(const std::string& url);
    void setImageURL(const std::string& url, unsigned long options);
    void setImageURL(const std::string& url, ImageSuccess success, ImageFailure failure);
    void setImageURL(const std::string& url, unsigned long options, ImageSuccess success, ImageFailure failure);
    void cancelCurrentImageLoad();
    virtual bool shouldShowImage() const;
    std::optional<std::string> changeImageUrl(const std::string& url) const;
    virtual void didFinishWithImage(const Ref<UIImage>& image);
    virtual void didFailWithError(const Error& error);
    void animationEaseIn(const Ref<UIView>& view);
    void animationEaseOut(const Ref<UIView>& view);
    // The class operation setImageURL:success:failure: — a picture fetched without a view, not cancellable;
    // the success block hears only of a picture of some height.
    static void fetchImageURL(const std::string& url, ImageSuccess success, ImageFailure failure);

    void layoutSubviews() override;

private:
    enum class StyleCode { I10, I20, I30 };
    void applyStyle(StyleCode code);
    // The view switches its content mode as it shows its placeholder, its picture or its error picture. A mode a
    // screen gave the view itself since the view last switched it (contentMode, not setCommonContentMode) is the
    // screen's choice for the picture, kept from then on.
    enum class Shown { Placeholder, Picture, Error };
    void switchContentMode(Shown shown);

    std::unique_ptr<Json> _mdicParam;
    UIViewContentMode _commonContentMode { UIViewContentMode::ScaleToFill };
    // The mode the view last gave itself.
    UIViewContentMode _switchedContentMode { UIViewContentMode::ScaleToFill };
    Ref<MBProfressHUD_SubLoadingView> _loadingView;
    Ref<TLBImageViewBtn> _btn;
    // The running load, kept under "UIImageViewImageLoad" on the platform.
    std::unique_ptr<ControlImageLoad> _imageLoad;
    // Counts loads: a cached picture reports within the start, and its block may start the next load.
    unsigned long long _loadGeneration { 0 };
};

// Redeclares the factories in a subclass of TLBImageView (see ControlFactory.h).
#define TLB_IMAGE_VIEW_FACTORIES(ClassName)                                                                          \
public:                                                                                                              \
    TLB_FORWARD_FACTORY(TLBImageView, ClassName, getWithFrame, (const CGRect& frame), (frame))                       \
    TLB_FORWARD_FACTORY(TLBImageView, ClassName, getWithFrame,                                                       \
        (const CGRect& frame, const Ref<UIImage>& image),                                                            \
        (frame, image))                                                                                              \
    TLB_FORWARD_FACTORY(TLBImageView, ClassName, getTypeI00WithFrame, (const CGRect& frame), (frame))                \
    TLB_FORWARD_FACTORY(TLBImageView, ClassName, getTypeI10WithFrame, (const CGRect& frame), (frame))                \
    TLB_FORWARD_FACTORY(TLBImageView, ClassName, getTypeI20WithFrame, (const CGRect& frame), (frame))                \
    TLB_FORWARD_FACTORY(TLBImageView, ClassName, getTypeI30WithFrame, (const CGRect& frame), (frame))                \
                                                                                                                     \
private:
