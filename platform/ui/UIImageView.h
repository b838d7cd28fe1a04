#pragma once

#include "platform/ui/UIView.h"

#include <vector>

// Shows an image, or plays a list of images on the platform clock. Not interactive by default.
class UIImageView : public UIView {
    TULO_OBJECT(UIImageView, UIView)
public:
    UIImageView();
    // initWithFrame with the image's size at the origin.
    virtual void initWithImage(const Ref<UIImage>& image);
    virtual void initWithImage(const Ref<UIImage>& image, const Ref<UIImage>& highlightedImage);

    const Ref<UIImage>& image() const { return _image; }
    virtual void setImage(const Ref<UIImage>& image);
    // Whether the code ever gave the view a picture (nullptr included: a name or file that gave none), as against a
    // view that only draws its colour.
    bool hasAskedForImage() const { return _hasAskedForImage; }
    // Shows no picture, as a view never given one: a button's image view in a state the button has no picture for.
    void clearImage();
    // The bundle picture of that name; an empty name asks for none and shows nothing, as clearImage does.
    void setImageNamed(const std::string& name);
    // Set by a loader while the picture it asked for is on its way, so that a view between its request and the
    // answer is not taken for one whose picture is missing.
    bool isWaitingForImage { false };
    // Set by a loader while the view shows a stand-in for the picture it asked for by address (the picture on its
    // way, or one that could not be loaded), so that a stand-in left for good can be told from a picture. Setting
    // or clearing the image clears it.
    bool showsStandIn { false };
    Ref<UIImage> highlightedImage;
    bool highlighted { false };

    std::vector<Ref<UIImage>> animationImages;
    std::vector<Ref<UIImage>> highlightedAnimationImages;
    // Seconds for one cycle; 0 gives 1/30 s per image.
    double animationDuration { 0 };
    // 0 repeats without end.
    long animationRepeatCount { 0 };
    void startAnimating();
    void stopAnimating();
    // False again once the repeats have run out on the clock.
    bool isAnimating() const;

    // What the view shows now: the animation frame at the clock's time while animating, else the
    // (highlighted) image.
    Ref<UIImage> displayedImage() const;

    void encodeWithCoder(NSCoder& coder) const override;
    void initWithCoder(const NSCoder& coder) override;

    CGSize sizeThatFits(CGSize size) const override;
    CGSize intrinsicContentSize() const override;

private:
    const std::vector<Ref<UIImage>>& currentAnimationImages() const;
    double cycleDuration() const;

    Ref<UIImage> _image;
    bool _hasAskedForImage { false };
    bool _isAnimating { false };
    double _animationStart { 0 };
};
