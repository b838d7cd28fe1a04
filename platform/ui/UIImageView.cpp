/*
 * Keeps a still picture, an optional highlighted one and lists of animation frames, and works out
 * which to show when asked. No timer advances an animation: starting it records the clock's time,
 * and the frame and the end of the repeats are computed from the time elapsed since. Fitting and
 * intrinsic sizes follow the still picture alone, whatever frame or highlighted picture shows.
 */
#include "platform/ui/UIImageView.h"

#include "platform/core/Clock.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"

#include <cmath>

TULO_REGISTER_CLASS(UIImageView)

UIImageView::UIImageView() { userInteractionEnabled = false; }

void UIImageView::initWithImage(const Ref<UIImage>& image)
{
    initWithFrame(image ? CGRect { CGPointZero, image->size() } : CGRectZero);
    setImage(image);
}

void UIImageView::initWithImage(const Ref<UIImage>& image, const Ref<UIImage>& highlighted)
{
    initWithImage(image);
    highlightedImage = highlighted;
}

void UIImageView::setImage(const Ref<UIImage>& image)
{
    _image = image;
    // Set for nullptr too, so a name that gave no picture still counts as asked for; only
    // clearImage takes it back.
    _hasAskedForImage = true;
    showsStandIn = false;
}

void UIImageView::clearImage()
{
    _image = nullptr;
    _hasAskedForImage = false;
    showsStandIn = false;
}

void UIImageView::setImageNamed(const std::string& name)
{
    if (name.empty())
        clearImage();
    else
        setImage(UIImage::imageNamed(name));
}

const std::vector<Ref<UIImage>>& UIImageView::currentAnimationImages() const
{
    return highlighted && !highlightedAnimationImages.empty() ? highlightedAnimationImages : animationImages;
}

double UIImageView::cycleDuration() const
{
    auto& images = currentAnimationImages();
    // With no positive duration, 15 images make a cycle of 0.5 s.
    return animationDuration > 0 ? animationDuration : images.size() / 30.0;
}

void UIImageView::startAnimating()
{
    if (currentAnimationImages().empty())
        return;
    _isAnimating = true;
    // Starting again while already running goes back to the first frame and counts the repeats
    // anew.
    _animationStart = Clock::monotonicNow();
}

void UIImageView::stopAnimating() { _isAnimating = false; }

bool UIImageView::isAnimating() const
{
    if (!_isAnimating || currentAnimationImages().empty())
        return false;
    // Three repeats of a 0.5 s cycle end at 1.5 s; _isAnimating itself stays set, so the answer
    // comes from the clock.
    if (animationRepeatCount > 0 && Clock::monotonicNow() - _animationStart >= cycleDuration() * animationRepeatCount)
        return false;
    return true;
}

Ref<UIImage> UIImageView::displayedImage() const
{
    if (isAnimating()) {
        auto& images = currentAnimationImages();
        double cycle = cycleDuration();
        double elapsed = std::fmod(Clock::monotonicNow() - _animationStart, cycle);
        // Four images over 2 s last 0.5 s each: 5.2 s after the start is 1.2 s into the cycle,
        // index 2. The clamp below keeps a quotient rounded up to the count inside the list.
        auto index = static_cast<size_t>(elapsed / (cycle / images.size()));
        return images[std::min(index, images.size() - 1)];
    }
    if (highlighted && highlightedImage)
        return highlightedImage;
    return _image;
}

CGSize UIImageView::sizeThatFits(CGSize) const { return _image ? _image->size() : CGSizeZero; }

CGSize UIImageView::intrinsicContentSize() const
{
    return _image ? _image->size() : CGSize { UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric };
}

void UIImageView::encodeWithCoder(NSCoder& coder) const
{
    UIView::encodeWithCoder(coder);
    coder.encodeObject(_image, "image");
    coder.encodeObject(highlightedImage, "highlightedImage");
    coder.encodeBool(highlighted, "highlighted");
    coder.encodeObjects({ animationImages.begin(), animationImages.end() }, "animationImages");
    coder.encodeDouble(animationDuration, "animationDuration");
    coder.encodeInteger(animationRepeatCount, "animationRepeatCount");
}

void UIImageView::initWithCoder(const NSCoder& coder)
{
    UIView::initWithCoder(coder);
    // Marks the picture as asked for even when none is decoded.
    setImage(coder.decodeObjectOfClass<UIImage>("image"));
    highlightedImage = coder.decodeObjectOfClass<UIImage>("highlightedImage");
    highlighted = coder.decodeBool("highlighted");
    animationImages.clear();
    for (auto& object : coder.decodeObjects("animationImages")) {
        if (auto image = dynamicCast<UIImage>(object))
            animationImages.push_back(image);
    }
    animationDuration = coder.decodeDouble("animationDuration");
    animationRepeatCount = coder.decodeInteger("animationRepeatCount");
}
