#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/ui/CAAnimation.h"
#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewControllerTransitioning.h"

#include <vector>

class TLBImageView;
class TLMShopingCircleModel;
class UIColor;
class UILabel;

// The shopping circle: a night sky with a ring, a moon, the user's round profile picture in the middle and up to
// six tag bubbles on the ring. On every appearance the tags fly out of the picture to their places, then drift;
// an astronaut floats over the moon and two meteors cross the sky. A bubble opens its tag's goods; an upward
// push closes the scene with the account page sliding up over it. Animation ends and the meteor's delayed
// restart reach the screen weakly. Main thread.
class TLFShopingCircleVC : public SBViewController,
                           public UINavigationControllerDelegate,
                           public UINavigationControllerAnimationDelegate,
                           public UIGestureRecognizerDelegate,
                           public CAAnimationDelegate {
    TULO_OBJECT(TLFShopingCircleVC, SBViewController)
public:
    // Bubble i is the subview of imgvBack with this view tag plus i.
    static constexpr long long bubbleTagBase = 84723;
    static constexpr size_t maximumTags = 6;
    static constexpr const char* animationKey = "animationKey";
    static constexpr long long astronautKey = 10;
    static constexpr long long fastMeteorKey = 20;
    static constexpr long long slowMeteorKey = 30;
    // The tag whose landing starts the drift and the meteors.
    static constexpr long long fourthTag = 3;
    // Seconds.
    static constexpr double flightSeconds = 0.5;
    static constexpr double fastMeteorPause = 2.5;
    // The tracking path of a tag tap, also the goods list's previous page.
    static constexpr const char* tagTrackingPath = "我的途洛:我的途洛首页:我的购物圈:用户标签";

    ~TLFShopingCircleVC() override;

    // False, leaving no usable screen, without tags; keeps the first six.
    bool initWithArray(const std::vector<Ref<TLMShopingCircleModel>>& tags);

    // The scene's geometry on the main screen: the centre of the picture and ring, and tag i of n on the ring.
    static CGPoint circleCentre();
    static double ringRadius();
    static CGPoint tagPosition(size_t index, size_t count);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void initVariable();
    void initViews();
    void regNotification();
    void btnClickBack(UIControl& sender);
    void gesSwipeTouchUp(UIGestureRecognizer& sender);
    void gesPanTouchUp(UIGestureRecognizer& sender);
    void gestapTouchTag(UIGestureRecognizer& sender);

    void startAllAnimation();
    void stopAllAnimation();
    void resetPositionOfTagLabel();
    void animateOfAppear();
    void animateLabel(UIView& label, CGPoint from, CGPoint to, bool isSetDelegate);
    void animationOfBubble();
    void stopAnimationOfBubble();
    void animationAstronaut(UIView& view);
    void animationMeteorite(UIView& view);
    void animationFastMeteorite(UIView& view);

    void animationDidStop(CAAnimation& animation, bool finished) override;
    Ref<UIViewControllerAnimatedTransitioning> navigationControllerAnimationControllerForOperation(
        UINavigationController& navigation, UINavigationControllerOperation operation, UIViewController& from,
        UIViewController& to) override;
    std::optional<bool> gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override;

    // What a finished close gesture does, by its progress (0 to 1) and vertical speed (points a second).
    static bool shouldCloseAfterPan(double progress, double verticalVelocity);
    // The bubble of tag i; nothing beyond the tags.
    Ref<UILabel> bubble(size_t index) const;

    std::vector<Ref<TLMShopingCircleModel>> aryOfTag;
    std::vector<Ref<UIColor>> aryOfLabelColor;
    Ref<TLBImageView> imgvBack;
    Ref<TLBImageView> imgvCircle;
    Ref<TLBImageView> imgvMoon;
    Ref<TLBImageView> imgvMeteorite;
    Ref<TLBImageView> imgvFastMeteorite;
    Ref<TLBImageView> imgvAstronaut;
    Ref<TLBImageView> imgvProfile;
    bool isStarMeteorite { false };
    bool isClose { false };
};
