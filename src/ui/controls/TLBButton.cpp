/*
 * Builds the app's buttons and fills their picture from the web. A factory makes the button and
 * runs initWithFrame, which calls the set-up hooks; applyStyle then picks the table of font,
 * colours and background images for the style code and puts it on the button. setImageURL shows
 * the placeholder, drops the running load and starts the next one, whose result arrives through
 * setSlotImage, the one place that picks between image and background image. The subclasses at the
 * end change only where title and image sit.
 */
#include "src/ui/controls/TLBButton.h"

#include "src/ui/controls/ControlImageLoad.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <utility>
#include <vector>

TULO_REGISTER_CLASS(TLBButton)
TULO_REGISTER_CLASS(TLBButtonType31)
TULO_REGISTER_CLASS(TLBButtonSmallType31)
TULO_REGISTER_CLASS(TLBButtonType51)
TULO_REGISTER_CLASS(TLBButtonType52)
TULO_REGISTER_CLASS(TLCButton)

namespace {

// Style images stretch with caps of 10 points on every side; a missing bundle image stays missing.
// Pictures never change once made, so the stretched picture of one bundle picture serves every button styled with
// it: a page makes dozens of styled buttons from a few names. Kept by the picture it was made from, so a bundle
// picture handed out anew (its file changed) is stretched anew; a few dozen at most, as the styles name no more.
Ref<UIImage> stretchableImage(const char* name)
{
    auto image = UIImage::imageNamed(name);
    if (!image)
        return nullptr;
    struct Stretched {
        Ref<UIImage> source;
        Ref<UIImage> stretched;
    };
    // Never torn down: nothing of it may outlive the thread's pictures at the process's exit.
    thread_local auto* made = new std::vector<Stretched>;
    // Compares picture objects, not names. Each entry keeps its source alive, so a freed picture's
    // address cannot come back as another picture and match by accident.
    for (auto& entry : *made) {
        if (entry.source == image)
            return entry.stretched;
    }
    // The oldest goes first: clearing them all at the limit would drop the picture a button styled a moment ago
    // shares with the next one.
    if (made->size() >= 32)
        made->erase(made->begin());
    auto stretched = image->resizableImageWithCapInsets(UIEdgeInsetsMake(10, 10, 10, 10));
    // Room was made before this push, so the list never passes 32 entries. A hit does not move its
    // entry: age counts from the making, not from the last use.
    made->push_back({ image, stretched });
    return stretched;
}

using ColorMaker = Ref<UIColor> (*)();

Ref<UIColor> white() { return UIColor::whiteColor(); }

// The colour is a function, not a colour object, so the static tables hold no colours and each
// styling asks for them anew.
struct StateColor {
    UIControlState state;
    ColorMaker color;
};

struct StateImage {
    UIControlState state;
    const char* name;
};

// States left out of a table are not touched by applyStyle; a UIButton then falls back to its
// normal-state value.
struct ButtonLook {
    double fontSize;
    std::vector<StateColor> titleColors;
    std::vector<StateImage> backgroundImages;
};

constexpr auto Normal = UIControlState::Normal;
constexpr auto Highlighted = UIControlState::Highlighted;
constexpr auto Disabled = UIControlState::Disabled;
constexpr auto Selected = UIControlState::Selected;

}

TLBButton::TLBButton() = default;

TLBButton::~TLBButton()
{
    if (_imageLoad)
        _imageLoad->cancel();
}

void TLBButton::initWithFrame(const CGRect& frame)
{
    UIButton::initWithFrame(frame);
    // The platform's set-up has to come first, as initVariable reads the frame. Both hooks are
    // virtual and the factories call this after construction, so a subclass's versions are
    // reached.
    setCommonAttribute();
    initVariable();
}

void TLBButton::initWithFrame(const CGRect& frame, const TLBControlAction& action)
{
    // Goes through the virtual one-argument initialiser, so a subclass that overrides it is set up
    // the same way with or without an action.
    initWithFrame(frame);
    setTarget(action);
}

void TLBButton::setCommonAttribute()
{
    setBackgroundColor(UIColor::clearColor());
    opaque = true;
    exclusiveTouch = true;
    setClipsToBounds(true);
}

void TLBButton::setCustomAttribute() { }

void TLBButton::initVariable()
{
    isSetBgImg = false;
    isShowPlaceholderImg = true;
    isShowDismissAnimated = false;
    fltAnimDuration = 0.5;
    // A placeholder already present survives. Otherwise the height picks one: 99 points gives
    // default_49_11, 100 gives default_97_21. A later change of frame does not pick again.
    if (!imgPlaceholder)
        imgPlaceholder = UIImage::imageNamed(frame().size.height < 100 ? "default_49_11" : "default_97_21");
}

Json& TLBButton::mdicParam()
{
    if (!_mdicParam)
        _mdicParam = std::make_unique<Json>(Json::object());
    return *_mdicParam;
}

void TLBButton::setTarget(const TLBControlAction& action)
{
    if (action)
        addControlAction(*this, action, UIControlEvents::TouchUpInside);
}

void TLBButton::setNorImg(const Ref<UIImage>& image) { setImage(image, UIControlState::Normal); }

void TLBButton::setNorBgImg(const Ref<UIImage>& image) { setBackgroundImage(image, UIControlState::Normal); }

void TLBButton::setNorBgImg(
    const Ref<UIImage>& image, const std::string& title, const Ref<UIColor>& titleColor, const Ref<UIFont>& titleFont)
{
    setBackgroundImage(image, UIControlState::Normal);
    setTitle(title, UIControlState::Normal);
    setTitleColor(titleColor, UIControlState::Normal);
    titleLabel()->setFont(titleFont);
}

void TLBButton::setPlaceholderImage(const Ref<UIImage>& image)
{
    if (image)
        imgPlaceholder = image;
}

void TLBButton::setSlotImage(const Ref<UIImage>& image)
{
    // The flag is read when an image is put in, not when its load starts, so it has to keep its
    // value while a load runs; switching it in between leaves the placeholder in the other slot.
    if (isSetBgImg)
        setBackgroundImage(image, UIControlState::Normal);
    else
        setImage(image, UIControlState::Normal);
}

void TLBButton::setImageURL(const std::string& url) { setImageURL(url, 0, nullptr, nullptr); }

void TLBButton::setImageURL(const std::string& url, unsigned long options)
{
    setImageURL(url, options, nullptr, nullptr);
}

void TLBButton::setImageURL(const std::string& url, ImageSuccess success, ImageFailure failure)
{
    setImageURL(url, 0, std::move(success), std::move(failure));
}

void TLBButton::setImageURL(const std::string& url, unsigned long options, ImageSuccess success, ImageFailure failure)
{
    // The placeholder goes in before the address is judged, so a button without a loadable address
    // still shows it. With isShowPlaceholderImg off, the former picture stays until the new one
    // arrives.
    if (isShowPlaceholderImg)
        setSlotImage(imgPlaceholder);
    // Cancelled even when no new load follows, or a picture from the former address could still
    // land here, as in a reused cell.
    cancelCurrentImageLoad();
    auto address = changeImageUrl(url);
    // Without an address, or with downloads switched off, the call ends here and neither block
    // runs.
    if (!address)
        return;
    // The load gets the button weakly, so a slow download does not keep a button alive whose
    // screen is gone.
    WeakRef<TLBButton> weakSelf = self<TLBButton>();
    ControlImageLoad::startInto(_imageLoad, _loadGeneration, *address, options,
        ControlImageLoad::forControl(weakSelf, options, std::move(success), std::move(failure),
            [](TLBButton& button, const Ref<UIImage>& image) {
                // No picture falls back to imgError; if that is unset too, the slot is emptied and
                // the placeholder goes away.
                button.setSlotImage(image ? image : button.imgError);
                button.setNeedsLayout();
            }));
}

void TLBButton::cancelCurrentImageLoad() { ControlImageLoad::cancel(_imageLoad); }

bool TLBButton::shouldShowImage() const { return ControlImageLoad::isImageDownloadAllowed(); }

std::optional<std::string> TLBButton::changeImageUrl(const std::string& url) const
{
    if (!shouldShowImage())
        return std::nullopt;
    return ControlImageLoad::imageAddress(url);
}

void TLBButton::didFinishWithImage(const Ref<UIImage>& image)
{
    // An image without height is treated as no image: the slot stays as it is and no fade runs.
    if (!image || image->size().height <= 0)
        return;
    setSlotImage(image);
    if (isShowDismissAnimated)
        animationEaseIn(self<UIView>());
}

void TLBButton::didFailWithError(const Error&)
{
    // Without an error image the present picture stays, and it is not faded either.
    if (!imgError)
        return;
    setSlotImage(imgError);
    if (isShowDismissAnimated)
        animationEaseIn(self<UIView>());
}

void TLBButton::animationEaseIn(const Ref<UIView>& view) { ControlStyle::fadeView(view, 0, 1, fltAnimDuration); }

void TLBButton::animationEaseOut(const Ref<UIView>& view) { ControlStyle::fadeView(view, 1, 0, fltAnimDuration); }

Ref<TLBButton> TLBButton::getTypeB31WithFrame(
    const CGRect& frame, const TLBControlAction& action, const std::string& title)
{
    return applyStyle(getWithFrame<TLBButtonType31>(frame, action), StyleCode::B31, title);
}

Ref<TLBButton> TLBButton::getTypeB51WithFrame(
    const CGRect& frame, const TLBControlAction& action, const std::string& title)
{
    return applyStyle(getWithFrame<TLBButtonType51>(frame, action), StyleCode::B51, title);
}

Ref<TLBButton> TLBButton::getTypeB52WithFrame(
    const CGRect& frame, const TLBControlAction& action, const std::string& title)
{
    return applyStyle(getWithFrame<TLBButtonType52>(frame, action), StyleCode::B52, title);
}

// Works in two passes over the code: the first only picks a table, the second adds what a table
// does not hold, such as alignment, the selected-state tick and a background colour. Answers the
// button it was given.
Ref<TLBButton> TLBButton::applyStyle(const Ref<TLBButton>& button, StyleCode code, const std::string& title)
{
    using namespace ControlStyle;
    // The looks are made once: a button styled is made with every cell and bar that shows one.
    static const ButtonLook b30 { 14,
        { { Normal, darkGrey }, { Highlighted, darkGrey }, { Disabled, lightGrey }, { Selected, red } },
        { { Normal, "btn_30_normal" }, { Selected, "btn_30_select" }, { Disabled, "btn_30_disable" } } };
    // Every enumerator has its own case, so this empty look only gives the pointer a valid start.
    static const ButtonLook plain { 14, {}, {} };
    const ButtonLook* look = &plain;
    switch (code) {
    case StyleCode::B10:
        {
            // Static, so the address put into look outlives the block; a table like this is made
            // when its code is first used.
            static const ButtonLook chosen { 14, { { Normal, red }, { Highlighted, white } },
                { { Normal, "btn_10_normal" }, { Highlighted, "btn_10_highlighted" } } };
            look = &chosen;
        }
        break;
    case StyleCode::B20:
        {
            static const ButtonLook chosen { 14, { { Normal, white }, { Disabled, white } },
                { { Normal, "btn_20_normal" }, { Disabled, "btn_20_disable" } } };
            look = &chosen;
        }
        break;
    case StyleCode::B21:
        {
            static const ButtonLook chosen { 14, { { Normal, white } }, { { Normal, "btn_20_normal" } } };
            look = &chosen;
        }
        break;
    case StyleCode::B22:
        {
            static const ButtonLook chosen { 14, { { Normal, white }, { Disabled, white } },
                { { Normal, "btn_22_normal" }, { Disabled, "btn_20_disable" } } };
            look = &chosen;
        }
        break;
    case StyleCode::B23:
        {
            static const ButtonLook chosen { 14, { { Normal, white }, { Disabled, white } },
                { { Normal, "btn_23_normal" }, { Disabled, "btn_20_disable" } } };
            look = &chosen;
        }
        break;
    case StyleCode::B30:
    case StyleCode::B31:
        // B31 takes the B30 table whole and differs only in its class and the second pass.
        look = &b30;
        break;
    case StyleCode::B32:
        {
            static const ButtonLook chosen { 14, { { Normal, darkGrey }, { Highlighted, lightGrey }, { Selected, red } },
                { { Normal, "btn_30_normal" }, { Selected, "btn_30_select" }, { Highlighted, "btn_30_disable" } } };
            look = &chosen;
        }
        break;
    case StyleCode::B40:
        {
            static const ButtonLook chosen { 14, { { Normal, darkGrey }, { Highlighted, darkGrey }, { Disabled, lightGrey } },
                { { Normal, "btn_40_normal" }, { Highlighted, "btn_40_select" } } };
            look = &chosen;
        }
        break;
    case StyleCode::B41:
        {
            static const ButtonLook chosen { 14, { { Normal, midGrey }, { Highlighted, midGrey }, { Disabled, lightGrey }, { Selected, white } },
                { { Normal, "btn_40_normal" }, { Highlighted, "btn_40_highlighted" }, { Selected, "btn_40_selected" } } };
            look = &chosen;
        }
        break;
    case StyleCode::B51:
        {
            static const ButtonLook chosen { 14, { { Normal, midGrey }, { Highlighted, midGrey }, { Disabled, lightGrey }, { Selected, red } },
                { { Normal, "btn_50_normal" }, { Selected, "btn_30_select" } } };
            look = &chosen;
        }
        break;
    case StyleCode::B52:
        {
            // The only background image is the selected one; in other states the white background
            // colour set further down shows.
            static const ButtonLook chosen { 14, { { Normal, midGrey }, { Highlighted, midGrey }, { Selected, red } },
                { { Selected, "btn_52_select" } } };
            look = &chosen;
        }
        break;
    case StyleCode::B60:
        {
            static const ButtonLook chosen { 14, { { Normal, midGrey }, { Highlighted, midGrey }, { Selected, white } },
                { { Normal, "btn_60_selected" }, { Highlighted, "btn_60_selected" }, { Selected, "btn_40_selected" } } };
            look = &chosen;
        }
        break;
    case StyleCode::B70:
        {
            static const ButtonLook chosen { 16, { { Normal, white }, { Disabled, white } },
                { { Normal, "btn_hongzhijiao_up" }, { Selected, "btn_hongzhijiao_down" },
                    { Disabled, "btn_hongzhijiao_disable" } } };
            look = &chosen;
        }
        break;
    }

    auto label = button->titleLabel();
    label->setFont(UIFont::systemFontOfSize(look->fontSize));
    for (auto& titleColor : look->titleColors)
        button->setTitleColor(titleColor.color(), titleColor.state);
    button->setTitle(title, UIControlState::Normal);
    for (auto& image : look->backgroundImages)
        button->setBackgroundImage(stretchableImage(image.name), image.state);

    switch (code) {
    case StyleCode::B31:
        label->setTextAlignment(NSTextAlignment::Center);
        button->setImage(UIImage::imageNamed("btn_31_select_jiaobiao"), UIControlState::Selected);
        // The title's rectangle covers the whole button and so overlaps the badge's corner; the
        // image view must be in front to stay visible.
        button->bringSubviewToFront(button->imageView());
        break;
    case StyleCode::B51:
        label->setTextAlignment(NSTextAlignment::Center);
        label->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
        button->setImage(UIImage::imageNamed("btn_50_select_duihao"), UIControlState::Selected);
        break;
    case StyleCode::B52:
        button->setBackgroundColor(UIColor::whiteColor());
        label->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
        button->setImage(UIImage::imageNamed("btn_50_select_duihao"), UIControlState::Selected);
        break;
    case StyleCode::B60:
        label->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
        break;
    default:
        break;
    }
    return button;
}

CGRect TLBButtonType31::titleRectForContentRect(const CGRect&) const
{
    return CGRectMake(0, 0, frame().size.width, frame().size.height);
}

CGRect TLBButtonType31::imageRectForContentRect(const CGRect&) const { return CGRectMake(0, 0, 21, 21); }

// The tick sits in the top left corner; while it shows, the title is centred in the room beside it, clear of it.
CGRect TLBButtonSmallType31::titleRectForContentRect(const CGRect&) const
{
    // A button 80 points wide gives the title x 13 and width 67 with a tick, and the full 80
    // without. The current state's image is asked for, so the title can shift when the button is
    // selected.
    double left = imageForState(state()) ? cornerTickSide : 0;
    return CGRectMake(left, 0, frame().size.width - left, frame().size.height);
}

CGRect TLBButtonSmallType31::imageRectForContentRect(const CGRect&) const
{
    return CGRectMake(0, 0, cornerTickSide, cornerTickSide);
}

TLBButtonType51::Rects TLBButtonType51::layoutRects() const
{
    double width = frame().size.width;
    double height = frame().size.height;
    CGSize imageSize;
    if (auto image = imageForState(state()))
        imageSize = image->size();
    // No picture for the state: the title gets the button less 2 points at each side.
    if (imageSize.width == 0)
        return { CGRectMake(2, 0, width - 4, height), CGRectZero };
    // titleLabel() makes the button's parts on first use, which is why the platform's accessor is not const.
    auto font = const_cast<TLBButtonType51*>(this)->titleLabel()->font();
    if (!font)
        font = UIFont::systemFontOfSize(14);
    // Room for the title is the width less the image, the 3-point gap and 2 points at each side.
    // At width 100 with a 12-point image that is 81; a title that long starts at x 2 and its image
    // ends at 98. The normal title is measured whatever the state.
    double titleWidth = TLBUITools::getTextFrameWithText(titleForState(UIControlState::Normal), font,
        { width - 3 - 4 - imageSize.width, height }, NSLineBreakMode::ByTruncatingTail)
                            .width;
    // Centres title, gap and image as one block: width 100, title 40 and image 12 give left 22.5,
    // the image from 65.5 to 77.5, and 22.5 points free on the right.
    double left = (width - titleWidth - imageSize.width - 3) / 2;
    return { CGRectMake(left, 0, titleWidth, height),
        CGRectMake(titleWidth + left + 3, (height - imageSize.height) / 2, imageSize.width, imageSize.height) };
}

CGRect TLBButtonType51::titleRectForContentRect(const CGRect&) const { return layoutRects().title; }

CGRect TLBButtonType51::imageRectForContentRect(const CGRect&) const { return layoutRects().image; }

CGRect TLBButtonType52::titleRectForContentRect(const CGRect&) const
{
    // At width 100 the title runs from 5 to 80 and the tick from 85 to 95, leaving 5 points
    // between them and 5 after.
    return CGRectMake(5, 0, frame().size.width - 25, frame().size.height);
}

CGRect TLBButtonType52::imageRectForContentRect(const CGRect&) const
{
    double width = frame().size.width;
    double height = frame().size.height;
    return CGRectMake(width - 15, (height - 10) / 2, 10, 10);
}
