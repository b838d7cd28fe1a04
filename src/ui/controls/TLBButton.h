#pragma once

#include "src/ui/controls/ControlFactory.h"
#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBTargetAction.h"

#include "platform/core/Json.h"
#include "platform/core/Result.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIButton.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class ControlImageLoad;

// The button every screen builds on: a custom button with the app's style codes (the TuloType factories), free
// parameters and an index path for its action handler, and loading of its image or background image from a web
// address with a placeholder and an error image.
class TLBButton : public UIButton {
    TULO_OBJECT(TLBButton, UIButton)
public:
    using ImageSuccess = std::function<void(const Ref<UIImage>& image)>;
    using ImageFailure = std::function<void(const Error& error)>;

    TLBButton();
    // Cancels the running image load.
    ~TLBButton() override;

    // A new button of the class asked for, after its own set-up.
    template <class Self = TLBButton> static Ref<Self> getWithFrame(const CGRect& frame)
    {
        auto button = std::make_shared<Self>();
        button->initWithFrame(frame);
        return button;
    }
    // The same, sending the action on touch-up-inside.
    template <class Self = TLBButton> static Ref<Self> getWithFrame(const CGRect& frame, const TLBControlAction& action)
    {
        auto button = std::make_shared<Self>();
        button->initWithFrame(frame, action);
        return button;
    }

    // The platform's initialiser, then setCommonAttribute and initVariable.
    void initWithFrame(const CGRect& frame) override;
    virtual void initWithFrame(const CGRect& frame, const TLBControlAction& action);

    // Hooks of the base controls. setCustomAttribute is not called by TLBButton itself.
    virtual void setCommonAttribute();
    virtual void setCustomAttribute();
    virtual void initVariable();

    // Adds a touch-up-inside action.
    void setTarget(const TLBControlAction& action);
    void setNorImg(const Ref<UIImage>& image);
    void setNorBgImg(const Ref<UIImage>& image);
    void setNorBgImg(const Ref<UIImage>& image, const std::string& title, const Ref<UIColor>& titleColor,
        const Ref<UIFont>& titleFont);
    // Stores the image as the placeholder; no image leaves the current one.
    void setPlaceholderImage(const Ref<UIImage>& image);

    // Free parameters for the action handler (a JSON object once used); the button never reads them.
    Json& mdicParam();
    // The row the button sits in, so that one handler serves every row.
    std::optional<NSIndexPath> indexPath;
    // Loaded, placeholder and error images go to the normal-state background image instead of the image.
    bool isSetBgImg { false };
    // A new load first shows the placeholder.
    bool isShowPlaceholderImg { true };
    Ref<UIImage> imgPlaceholder;
    Ref<UIImage> imgError;
    // A loaded or error image fades in over fltAnimDuration seconds.
    bool isShowDismissAnimated { false };
    double fltAnimDuration { 0.5 };

    // Image loading. The options are the image downloader's flags.
    void setImageURL(const std::string& url);
    void setImageURL(const std::string& url, unsigned long options);
    // The blocks run on the main thread once the load ends, unless the button has gone or loads again first.
    void setImageURL(const std::string& url, ImageSuccess success, ImageFailure failure);
    void setImageURL(const std::string& url, unsigned long options, ImageSuccess success, ImageFailure failure);
    void cancelCurrentImageLoad();
    // Whether pictures may be downloaded at all (off in the user's no-image mode).
    virtual bool shouldShowImage() const;
    // The address to load for the text, or nothing.
    std::optional<std::string> changeImageUrl(const std::string& url) const;
    virtual void didFinishWithImage(const Ref<UIImage>& image);
    virtual void didFailWithError(const Error& error);
    // Fades the view in (alpha 0 to 1) or out (1 to 0) over fltAnimDuration seconds.
    void animationEaseIn(const Ref<UIView>& view);
    void animationEaseOut(const Ref<UIView>& view);

    // The TuloType styles: each makes the button with getWithFrame(frame, action) of the class it is called on
    // (B31, B51 and B52 always of their own subclasses) and gives it the look of its code.
    template <class Self = TLBButton>
    static Ref<Self> getTypeB10WithFrame(const CGRect& frame, const TLBControlAction& action, const std::string& title)
    {
        return makeStyled<Self>(StyleCode::B10, frame, action, title);
    }
    template <class Self = TLBButton>
    static Ref<Self> getTypeB20WithFrame(const CGRect& frame, const TLBControlAction& action, const std::string& title)
    {
        return makeStyled<Self>(StyleCode::B20, frame, action, title);
    }
    template <class Self = TLBButton>
    static Ref<Self> getTypeB21WithFrame(const CGRect& frame, const TLBControlAction& action, const std::string& title)
    {
        return makeStyled<Self>(StyleCode::B21, frame, action, title);
    }
    template <class Self = TLBButton>
    static Ref<Self> getTypeB22WithFrame(const CGRect& frame, const TLBControlAction& action, const std::string& title)
    {
        return makeStyled<Self>(StyleCode::B22, frame, action, title);
    }
    template <class Self = TLBButton>
    static Ref<Self> getTypeB23WithFrame(const CGRect& frame, const TLBControlAction& action, const std::string& title)
    {
        return makeStyled<Self>(StyleCode::B23, frame, action, title);
    }
    template <class Self = TLBButton>
    static Ref<Self> getTypeB30WithFrame(const CGRect& frame, const TLBControlAction& action, const std::string& title)
    {
        return makeStyled<Self>(StyleCode::B30, frame, action, title);
    }
    static Ref<TLBButton> getTypeB31WithFrame(
        const CGRect& frame, const TLBControlAction& action, const std::string& title);
    template <class Self = TLBButton>
    static Ref<Self> getTypeB32WithFrame(const CGRect& frame, const TLBControlAction& action, const std::string& title)
    {
        return makeStyled<Self>(StyleCode::B32, frame, action, title);
    }
    template <class Self = TLBButton>
    static Ref<Self> getTypeB40WithFrame(const CGRect& frame, const TLBControlAction& action, const std::string& title)
    {
        return makeStyled<Self>(StyleCode::B40, frame, action, title);
    }
    template <class Self = TLBButton>
    static Ref<Self> getTypeB41WithFrame(const CGRect& frame, const TLBControlAction& action, const std::string& title)
    {
        return makeStyled<Self>(StyleCode::B41, frame, action, title);
    }
    static Ref<TLBButton> getTypeB51WithFrame(
        const CGRect& frame, const TLBControlAction& action, const std::string& title);
    static Ref<TLBButton> getTypeB52WithFrame(
        const CGRect& frame, const TLBControlAction& action, const std::string& title);
    template <class Self = TLBButton>
    static Ref<Self> getTypeB60WithFrame(const CGRect& frame, const TLBControlAction& action, const std::string& title)
    {
        return makeStyled<Self>(StyleCode::B60, frame, action, title);
    }
    template <class Self = TLBButton>
    static Ref<Self> getTypeB70WithFrame(const CGRect& frame, const TLBControlAction& action, const std::string& title)
    {
        return makeStyled<Self>(StyleCode::B70, frame, action, title);
    }

private:
    enum class StyleCode { B10, B20, B21, B22, B23, B30, B31, B32, B40, B41, B51, B52, B60, B70 };
    static Ref<TLBButton> applyStyle(const Ref<TLBButton>& button, StyleCode code, const std::string& title);
    template <class Self>
    static Ref<Self> makeStyled(
        StyleCode code, const CGRect& frame, const TLBControlAction& action, const std::string& title)
    {
        auto button = getWithFrame<Self>(frame, action);
        applyStyle(button, code, title);
        return button;
    }

    // Puts an image into the slot that loads go to (the normal-state image or background image).
    void setSlotImage(const Ref<UIImage>& image);

    std::unique_ptr<Json> _mdicParam;
    // The running load, kept under "UIImageViewImageLoad" on the platform.
    std::unique_ptr<ControlImageLoad> _imageLoad;
    // Counts loads: a cached picture reports within the start, and its block may start the next load.
    unsigned long long _loadGeneration { 0 };
};

// Redeclares the factories in a subclass of TLBButton (see ControlFactory.h); B31, B51 and B52 make their own
// classes wherever they are called and are not redeclared.
#define TLB_BUTTON_FACTORIES(ClassName)                                                                                \
public:                                                                                                                \
    TLB_FORWARD_FACTORY(TLBButton, ClassName, getWithFrame, (const CGRect& frame), (frame))                            \
    TLB_FORWARD_FACTORY(                                                                                               \
        TLBButton, ClassName, getWithFrame, (const CGRect& frame, const TLBControlAction& action), (frame, action))    \
    TLB_BUTTON_STYLE_FACTORY(ClassName, 10)                                                                            \
    TLB_BUTTON_STYLE_FACTORY(ClassName, 20)                                                                            \
    TLB_BUTTON_STYLE_FACTORY(ClassName, 21)                                                                            \
    TLB_BUTTON_STYLE_FACTORY(ClassName, 22)                                                                            \
    TLB_BUTTON_STYLE_FACTORY(ClassName, 23)                                                                            \
    TLB_BUTTON_STYLE_FACTORY(ClassName, 30)                                                                            \
    TLB_BUTTON_STYLE_FACTORY(ClassName, 32)                                                                            \
    TLB_BUTTON_STYLE_FACTORY(ClassName, 40)                                                                            \
    TLB_BUTTON_STYLE_FACTORY(ClassName, 41)                                                                            \
    TLB_BUTTON_STYLE_FACTORY(ClassName, 60)                                                                            \
    TLB_BUTTON_STYLE_FACTORY(ClassName, 70)                                                                            \
                                                                                                                       \
private:

#define TLB_BUTTON_STYLE_FACTORY(ClassName, code)                                                                      \
    TLB_FORWARD_FACTORY(TLBButton, ClassName, getTypeB##code##WithFrame,                                               \
        (const CGRect& frame, const TLBControlAction& action, const std::string& title), (frame, action, title))

// The B31 look: the title over the whole button, the 21-point badge at the top left.
class TLBButtonType31 : public TLBButton {
    TULO_OBJECT(TLBButtonType31, TLBButton)
    TLB_BUTTON_FACTORIES(TLBButtonType31)
public:
    CGRect titleRectForContentRect(const CGRect& contentRect) const override;
    CGRect imageRectForContentRect(const CGRect& contentRect) const override;
};

// The B31 look with a 13-point badge, for list cells.
class TLBButtonSmallType31 : public TLBButton {
    TULO_OBJECT(TLBButtonSmallType31, TLBButton)
    TLB_BUTTON_FACTORIES(TLBButtonSmallType31)
public:
    static constexpr double cornerTickSide = 13; // Points.
    CGRect titleRectForContentRect(const CGRect& contentRect) const override;
    CGRect imageRectForContentRect(const CGRect& contentRect) const override;
};

// The B51 look: title and tick centred together, the tick 3 points right of the title.
class TLBButtonType51 : public TLBButton {
    TULO_OBJECT(TLBButtonType51, TLBButton)
    TLB_BUTTON_FACTORIES(TLBButtonType51)
public:
    CGRect titleRectForContentRect(const CGRect& contentRect) const override;
    CGRect imageRectForContentRect(const CGRect& contentRect) const override;

private:
    struct Rects {
        CGRect title;
        CGRect image;
    };
    Rects layoutRects() const;
};

// The B52 look: the title from 5 points in, the 10-point tick at the right edge.
class TLBButtonType52 : public TLBButton {
    TULO_OBJECT(TLBButtonType52, TLBButton)
    TLB_BUTTON_FACTORIES(TLBButtonType52)
public:
    CGRect titleRectForContentRect(const CGRect& contentRect) const override;
    CGRect imageRectForContentRect(const CGRect& contentRect) const override;
};

// A button that remembers whether it is lit (the SKU sheet's attribute buttons).
class TLCButton : public TLBButton {
    TULO_OBJECT(TLCButton, TLBButton)
    TLB_BUTTON_FACTORIES(TLCButton)
public:
    bool isLighted { false };
};
