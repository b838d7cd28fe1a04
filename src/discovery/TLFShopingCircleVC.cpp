/*
 * Runs an animated scene in which bubbles, one per interest tag, fly out from the profile picture
 * to places on a ring while an astronaut and meteors cross the background. initViews builds the
 * views once; startAllAnimation and stopAllAnimation then run as the screen appears and disappears
 * or the app changes state. The bubble flights, meteors and astronaut carry a number under
 * animationKey, and animationDidStop reads it to choose what runs next, so the loops live on
 * callbacks and isClose breaks them. A tap on a bubble opens its goods list, and an upward gesture
 * closes the screen.
 */
#include "src/discovery/TLFShopingCircleVC.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/analytics/gateway/TLAppCount.h"
#include "src/discovery/DiscoverySupport.h"
#include "src/discovery/TLFProfileTool.h"
#include "src/discovery/TLFShopingCircleListVC.h"
#include "src/discovery/TLFTransformAnimation.h"
#include "src/discovery/TLMShopingCircleModel.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DelayedPerforms.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Random.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/CGPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanGestureRecognizer.h"
#include "platform/ui/UISwipeGestureRecognizer.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>

TULO_REGISTER_CLASS(
    TLFShopingCircleVC, TULO_METHOD("initWithArray:", [](TLFShopingCircleVC& screen, const Values& arguments) {
        // The account tab hands the tags over as their dictionaries.
        auto* list = arguments.empty() ? nullptr : arguments[0].json();
        // An argument that is missing or not an array leaves this empty; initWithArray then
        // answers false and the caller gets an empty Value instead of a screen.
        std::vector<Ref<TLMShopingCircleModel>> tags;
        if (list && list->is_array()) {
            for (auto& element : *list) {
                auto tag = std::make_shared<TLMShopingCircleModel>();
                tag->toSelf(element);
                tags.push_back(tag);
            }
        }
        return screen.initWithArray(tags) ? Value(screen.self()) : Value();
    }))

namespace {

constexpr double bubbleSide = 55;
constexpr double bubbleRadius = 27.5;
// Half the ring's side as a share of the screen width. On a 320-point screen that is 130 points,
// so the ring is 260 wide and the bubbles' centres lie 130 - 27.5 = 102.5 from the middle.
constexpr double ringScale = 130.0 / 320.0;
// In radians, about 30 degrees, so the first tag sits to the lower right of the middle rather than
// level with it.
constexpr double firstAngle = 0.523;
constexpr const char* appearKey = "AppearGroupAnimation";
constexpr const char* astronautAnimationKey = "astronaut";
constexpr const char* profileImageName = "mourentouxiang_shouye";

// Degrees on screen, clockwise from the positive x axis.
CGPoint orbitPoint(CGPoint centre, double radius, double degrees)
{
    // y grows downwards on screen, so 270 degrees is straight above the centre and 235 to its
    // upper left.
    double radians = degrees * std::numbers::pi / 180;
    return CGPointMake(float(centre.x + radius * std::cos(radians)), float(centre.y + radius * std::sin(radians)));
}

Ref<UIImage> bundlePicture(const char* name)
{
    auto path = NSBundle::mainBundle()->pathForResource(name, "png");
    auto picture = path.empty() ? nullptr : UIImage::imageWithContentsOfFile(path);
    return picture ? picture : UIImage::imageNamed(name);
}

Ref<TLBImageView> sceneView(const CGRect& frame, const char* picture)
{
    auto view = TLBImageView::getWithFrame(frame);
    view->setIsShowPlaceholderImg(false);
    if (picture)
        view->setImage(bundlePicture(picture));
    return view;
}

// The number an animation was tagged with, or -1 when it has none or the value is no integer. 0
// cannot stand for none because it is the first bubble's key.
long long keyOf(const CAAnimation& animation)
{
    auto value = animation.valueForAnyKey(TLFShopingCircleVC::animationKey);
    auto* number = value.json();
    return number && number->is_number_integer() ? JsonNumber::integerOr(*number, -1LL) : -1;
}

}

TLFShopingCircleVC::~TLFShopingCircleVC()
{
    NSNotificationCenter::defaultCenter().removeObserver(this);
    DelayedPerforms::shared().cancelPreviousPerformRequestsWithTarget(*this);
}

bool TLFShopingCircleVC::initWithArray(const std::vector<Ref<TLMShopingCircleModel>>& tags)
{
    if (tags.empty())
        return false;
    // The scene has six colours and six places; a seventh tag and any after it are left out.
    aryOfTag.assign(tags.begin(), tags.begin() + static_cast<long>(std::min(tags.size(), maximumTags)));
    return true;
}

// The middle of the ring and of the profile picture, 8 points above the middle of the screen and
// rounded up: 320 by 568 gives (160, 276).
CGPoint TLFShopingCircleVC::circleCentre()
{
    return CGPointMake(
        std::ceil(float(ControlStyle::screenWidth() / 2)), std::ceil(float(ControlStyle::screenHeight() / 2 - 8)));
}

double TLFShopingCircleVC::ringRadius() { return ControlStyle::screenWidth() * ringScale - bubbleRadius; }

// Spreads count places evenly round the ring, clockwise on screen. With four tags they lie near
// 30, 120, 210 and 300 degrees. The max keeps a count of 0 from dividing by zero.
CGPoint TLFShopingCircleVC::tagPosition(size_t index, size_t count)
{
    auto centre = circleCentre();
    double angle = double(index) * 2 * std::numbers::pi / double(std::max<size_t>(count, 1)) + firstAngle;
    return CGPointMake(
        float(centre.x + ringRadius() * std::cos(angle)), float(centre.y + ringRadius() * std::sin(angle)));
}

// Finds a bubble by its view tag, bubbleTagBase plus the index, so no separate list of labels is
// kept. The answer is null before the views exist or for an index beyond the tags, and callers
// have to check for it.
Ref<UILabel> TLFShopingCircleVC::bubble(size_t index) const
{
    if (!imgvBack || index >= aryOfTag.size())
        return nullptr;
    return std::dynamic_pointer_cast<UILabel>(imgvBack->viewWithTag(bubbleTagBase + static_cast<long long>(index)));
}

void TLFShopingCircleVC::viewDidLoad()
{
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    initVariable();
    initViews();
    if (auto navigation = navigationController())
        navigation->delegate = std::static_pointer_cast<UINavigationControllerDelegate>(self<TLFShopingCircleVC>());
    regNotification();
}

void TLFShopingCircleVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false, false);
}

void TLFShopingCircleVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    startAllAnimation();
}

void TLFShopingCircleVC::viewWillDisappear(bool animated)
{
    SBViewController::viewWillDisappear(animated);
    if (auto navigation = navigationController())
        navigation->delegate.reset();
}

void TLFShopingCircleVC::viewDidDisappear(bool animated)
{
    SBViewController::viewDidDisappear(animated);
    stopAllAnimation();
}

void TLFShopingCircleVC::initVariable()
{
    aryOfLabelColor.clear();
    for (auto* hex : { "FF5B5B", "4DABDB", "47D0AE", "91C441", "FFB034", "FF8534" })
        aryOfLabelColor.push_back(TLBExtension::tlColorWithHexString(hex));
}

// Builds the scene from back to front, as later subviews cover earlier ones. The profile picture
// is added last, so bubbles that wait at the centre are behind it.
void TLFShopingCircleVC::initViews()
{
    auto protectedSelf = self<TLFShopingCircleVC>();
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    auto centre = circleCentre();
    imgvBack = sceneView(CGRectMake(0, 0, width, height), "shopingCircle");
    view()->addSubview(imgvBack);
    createNavBarViewWithTitle(std::string());
    createNavLeftBtnWithItem(std::string(), TLBControlAction { protectedSelf, &TLFShopingCircleVC::btnClickBack });
    if (superNavBarView) {
        superNavBarView->setBackgroundColor(UIColor::clearColor());
        if (superNavBarView->imgvBackGround)
            superNavBarView->imgvBackGround->setHidden(true);
        if (superNavBarView->viewBottomLine)
            superNavBarView->viewBottomLine->setHidden(true);
        if (auto back = superNavBarView->btnLeft())
            back->setImage(bundlePicture("nav_btn_back_bai"), UIControlState::Normal);
    }
    double ringSide = 2 * width * ringScale;
    imgvCircle = sceneView(CGRectMake(0, 0, ringSide, ringSide), "shopingCircle_Circle");
    imgvCircle->setCenter(centre);
    imgvBack->addSubview(imgvCircle);
    imgvMoon = sceneView(CGRectMake((width - 281) / 2, height - 89, 281, 89), "shopingCircle_Moon");
    imgvBack->addSubview(imgvMoon);
    // Both meteors rest just beyond the right edge, at x equal to the screen width. Their
    // animations change only what is shown, not the views' own positions, so after a crossing they
    // are out of sight again.
    imgvMeteorite = sceneView(CGRectMake(width, 0, 35, 37), nullptr);
    imgvMeteorite->setBackgroundColor(UIColor::clearColor());
    imgvMeteorite->setCommonContentMode(UIViewContentMode::ScaleAspectFit);
    imgvBack->addSubview(imgvMeteorite);
    imgvFastMeteorite = sceneView(CGRectMake(width, 0, 23, 23), "shopingCircle_Fast_Meteorite");
    imgvFastMeteorite->setBackgroundColor(UIColor::clearColor());
    imgvFastMeteorite->setAlpha(0.7);
    imgvFastMeteorite->setCommonContentMode(UIViewContentMode::ScaleAspectFit);
    imgvBack->addSubview(imgvFastMeteorite);
    imgvAstronaut = sceneView(CGRectMake(0, 0, 35, 45), "shopingCircle_Astronaut");
    imgvBack->addSubview(imgvAstronaut);
    for (size_t index = 0; index < aryOfTag.size(); ++index) {
        auto label = std::make_shared<UILabel>();
        label->initWithFrame(CGRectMake(0, 0, bubbleSide, bubbleSide));
        // aryOfTag holds no more than maximumTags entries, which keeps the index within the
        // colours that initVariable has set up before this.
        auto& colour = aryOfLabelColor[index];
        label->setBackgroundColor(colour);
        label->layer()->borderWidth = 1;
        label->layer()->borderColor = colour;
        label->layer()->cornerRadius = bubbleRadius;
        label->setClipsToBounds(true);
        label->tag = bubbleTagBase + static_cast<long long>(index);
        label->setTextColor(UIColor::whiteColor());
        label->setFont(UIFont::boldSystemFontOfSize(10));
        label->setTextAlignment(NSTextAlignment::Center);
        // Two lines match the break that addNewLineForString puts into names of 4 or more
        // characters.
        label->numberOfLines = 2;
        label->setText(TLFProfileTool::addNewLineForString(aryOfTag[index] ? aryOfTag[index]->tagName : ""));
        label->setCenter(tagPosition(index, aryOfTag.size()));
        imgvBack->addSubview(label);
    }
    imgvProfile = sceneView(CGRectMake(0, 0, bubbleSide, bubbleSide), nullptr);
    imgvProfile->layer()->cornerRadius = bubbleRadius;
    imgvProfile->layer()->borderWidth = 1;
    imgvProfile->layer()->borderColor = UIColor::whiteColor();
    imgvProfile->setClipsToBounds(true);
    imgvProfile->setPlaceholderImage(bundlePicture(profileImageName));
    auto user = TLFUserInfo::shared();
    if (DiscoverySupport::isLoggedIn() && !user->memberIcon.empty()) {
        WeakRef<TLBImageView> weakProfile = imgvProfile;
        imgvProfile->setImageURL(user->memberIcon, nullptr, [weakProfile](const Error&) {
            if (auto profile = weakProfile.lock())
                profile->setImage(UIImage::imageNamed(profileImageName));
        });
    } else {
        imgvProfile->setImage(UIImage::imageNamed(profileImageName));
    }
    imgvProfile->setCenter(centre);
    imgvBack->addSubview(imgvProfile);

    // Image views ignore touches by default; without this the recognizers added below would not
    // fire.
    imgvBack->userInteractionEnabled = true;
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(protectedSelf, &TLFShopingCircleVC::gestapTouchTag);
    imgvBack->addGestureRecognizer(tap);
    // Below system version 7 a plain swipe up closes the screen. From 7 on a pan does, and as its
    // delegate this screen decides in gestureRecognizerShouldBegin whether it may start.
    if (ControlStyle::systemVersion() < 7) {
        auto swipe = std::make_shared<UISwipeGestureRecognizer>();
        swipe->initWithTarget(protectedSelf, &TLFShopingCircleVC::gesSwipeTouchUp);
        swipe->direction = UISwipeGestureRecognizerDirectionUp;
        imgvBack->addGestureRecognizer(swipe);
    } else {
        auto pan = std::make_shared<UIPanGestureRecognizer>();
        pan->initWithTarget(protectedSelf, &TLFShopingCircleVC::gesPanTouchUp);
        pan->delegate = std::static_pointer_cast<UIGestureRecognizerDelegate>(protectedSelf);
        imgvBack->addGestureRecognizer(pan);
    }
}

// Stops the scene when the app enters the background and starts it afresh, from the bubbles'
// flight, when the app becomes active. The blocks hold the screen weakly, so they do not keep it
// alive.
void TLFShopingCircleVC::regNotification()
{
    auto& centre = NSNotificationCenter::defaultCenter();
    WeakRef<TLFShopingCircleVC> weakSelf = self<TLFShopingCircleVC>();
    centre.addObserver(
        self<TLFShopingCircleVC>(), "applicationDidEnterBackground", nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->stopAllAnimation();
        });
    centre.addObserver(
        self<TLFShopingCircleVC>(), "applicationDidBecomeActive", nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->startAllAnimation();
        });
}

void TLFShopingCircleVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(false);
}

void TLFShopingCircleVC::gesSwipeTouchUp(UIGestureRecognizer&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(false);
}

// Plays the scene from its beginning. Only the bubbles and the astronaut set off here; the drift
// and the meteors wait for a bubble to land, in animationDidStop.
void TLFShopingCircleVC::startAllAnimation()
{
    if (!imgvBack)
        return;
    resetPositionOfTagLabel();
    animateOfAppear();
    animationAstronaut(*imgvAstronaut);
    isClose = false;
}

void TLFShopingCircleVC::resetPositionOfTagLabel()
{
    for (size_t index = 0; index < aryOfTag.size(); ++index) {
        if (auto label = bubble(index))
            label->setCenter(circleCentre());
    }
}

void TLFShopingCircleVC::animateOfAppear()
{
    for (size_t index = 0; index < aryOfTag.size(); ++index) {
        auto label = bubble(index);
        if (!label)
            continue;
        auto place = tagPosition(index, aryOfTag.size());
        // The label is put at its final place before the flight is added, because the animation
        // changes only what is shown. When the flight ends and is removed, the bubble is already
        // where it landed.
        label->setCenter(place);
        label->setHidden(false);
        animateLabel(*label, place, circleCentre(), true);
    }
}

void TLFShopingCircleVC::animateLabel(UIView& label, CGPoint from, CGPoint to, bool isSetDelegate)
{
    auto flight = CAKeyframeAnimation::animationWithKeyPath("position");
    // The curve runs from its second point to its first, so the bubble starts at to and ends at
    // from. That is why animateOfAppear passes the place on the ring first and the centre second.
    flight->path = TLFProfileTool::createCGPathFromLab(from, to);
    auto scale = CABasicAnimation::animationWithKeyPath("transform.scale");
    scale->fromValue = Value(0.2);
    scale->toValue = Value(1.0);
    auto group = CAAnimationGroup::animation();
    // One group, so that the flight and the growth from a fifth to full size share flightSeconds
    // and report a single end.
    group->animations = { flight, scale };
    group->duration = flightSeconds;
    if (isSetDelegate) {
        group->delegate = std::static_pointer_cast<CAAnimationDelegate>(self<TLFShopingCircleVC>());
        group->setValueForAnyKey(animationKey, Value(label.tag - bubbleTagBase));
    }
    label.layer()->addAnimation(group, appearKey);
}

void TLFShopingCircleVC::animationOfBubble()
{
    for (size_t index = 0; index < aryOfTag.size(); ++index) {
        if (auto label = bubble(index))
            TLFProfileTool::animationOfLabel(*label);
    }
}

void TLFShopingCircleVC::stopAnimationOfBubble()
{
    for (size_t index = 0; index < aryOfTag.size(); ++index) {
        if (auto label = bubble(index))
            label->layer()->removeAllAnimations();
    }
}

// Moves the astronaut over the moon on an arc of radius 190 around a point 66 below the screen's
// bottom edge, from 235 to 315 degrees. The arc is made of random pieces, so that runs vary. On a
// 320 by 568 screen it starts near (51, 478), about level with the moon's top at 479.
void TLFShopingCircleVC::animationAstronaut(UIView& view)
{
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    CGPoint orbit = CGPointMake(width / 2, height + 66);
    constexpr double radius = 190;
    constexpr double lastAngle = 315;
    double angle = 235;
    auto start = orbitPoint(orbit, radius, angle);
    view.setCenter(start);
    view.setHidden(false);
    auto path = CGPath::create();
    path->moveToPoint(start);
    int segments = 0;
    bool reachedEnd = false;
    // A random step can be 0 degrees, so the number of pieces is capped to make sure that the loop
    // ends.
    while (!reachedEnd && segments < 1000) {
        // Steps of up to 29 degrees, cut off at 315. The 80 degrees thus take at least three
        // pieces, for example 29, 29 and 22.
        double next = std::min(angle + double(PlatformRandom::random() % 30), lastAngle);
        // The control point lies halfway in angle and 250 or more from the orbit's centre, well
        // outside the circle of 190, so the piece bows outwards.
        auto control = orbitPoint(orbit, 250 + double(PlatformRandom::random() % 70), (angle + next) / 2);
        path->addQuadCurveToPoint(control, orbitPoint(orbit, radius, next));
        ++segments;
        reachedEnd = next >= lastAngle;
        angle = next;
    }
    auto flight = CAKeyframeAnimation::animationWithKeyPath("position");
    flight->path = path;
    auto turn = CABasicAnimation::animationWithKeyPath("transform.rotation");
    turn->toValue = Value(1.0471976);
    auto group = CAAnimationGroup::animation();
    group->animations = { flight, turn };
    group->autoreverses = true;
    // Ten seconds for each piece but one: three pieces give 20 seconds out and, with autoreverses,
    // the same again back.
    group->duration = 10.0 * (segments - 1);
    group->delegate = std::static_pointer_cast<CAAnimationDelegate>(self<TLFShopingCircleVC>());
    group->setValueForAnyKey(animationKey, Value(astronautKey));
    view.layer()->addAnimation(group, astronautAnimationKey);
}

void TLFShopingCircleVC::animationMeteorite(UIView& view)
{
    double width = ControlStyle::screenWidth();
    // The crossing starts at a random height in the upper two thirds of the screen. A height of
    // 568 gives a band of 378, so y is 0 to 377. The lower limit of 1 keeps the remainder from
    // dividing by zero.
    long band = 2 * static_cast<long>(std::floor(ControlStyle::screenHeight() / 3));
    double y = double(PlatformRandom::random() % std::max(band, 1L));
    auto crossing = CABasicAnimation::animationWithKeyPath("position");
    crossing->fromValue = Value(Json::array({ width, y }));
    // The position is the view's centre, so at -35 the 35-point picture is wholly past the left
    // edge. On the way it sinks by as much as the screen is wide.
    crossing->toValue = Value(Json::array({ -35.0, y + width }));
    crossing->duration = 20;
    crossing->delegate = std::static_pointer_cast<CAAnimationDelegate>(self<TLFShopingCircleVC>());
    crossing->setValueForAnyKey(animationKey, Value(slowMeteorKey));
    view.layer()->addAnimation(crossing, "meteorite");
    // The picture frames are started once and then repeat without end, a repeat count of 0, while
    // crossings come and go. stopAllAnimation clears the flag so that the next start of the scene
    // loads them again. A frame whose picture is not found is left out.
    if (!isStarMeteorite) {
        std::vector<Ref<UIImage>> frames;
        for (int frame = 1; frame <= 7; ++frame) {
            if (auto picture = UIImage::imageNamed("shopingCircle_meteorite" + std::to_string(frame)))
                frames.push_back(picture);
        }
        imgvMeteorite->animationImages = frames;
        imgvMeteorite->animationDuration = 0.3;
        imgvMeteorite->animationRepeatCount = 0;
        imgvMeteorite->startAnimating();
        isStarMeteorite = true;
    }
}

// The same slanting crossing as the slow meteor's, but in 0.6 seconds instead of 20 and with one
// fixed picture. The next one follows after a pause, by way of animationDidStop.
void TLFShopingCircleVC::animationFastMeteorite(UIView& view)
{
    double width = ControlStyle::screenWidth();
    long band = 2 * static_cast<long>(std::floor(ControlStyle::screenHeight() / 3));
    double y = double(PlatformRandom::random() % std::max(band, 1L));
    auto crossing = CABasicAnimation::animationWithKeyPath("position");
    crossing->fromValue = Value(Json::array({ width, y }));
    crossing->toValue = Value(Json::array({ -23.0, y + width }));
    crossing->duration = 0.6;
    crossing->delegate = std::static_pointer_cast<CAAnimationDelegate>(self<TLFShopingCircleVC>());
    crossing->setValueForAnyKey(animationKey, Value(fastMeteorKey));
    view.layer()->addAnimation(crossing, "fastMeteorite");
}

void TLFShopingCircleVC::stopAllAnimation()
{
    // Set before any animation is removed: a removal also ends in animationDidStop, which would
    // otherwise start the next round.
    isClose = true;
    if (!imgvBack)
        return;
    // animationMeteorite leaves the flag set whenever it runs, so a cleared flag means there is no
    // slow crossing to remove.
    if (isStarMeteorite) {
        imgvMeteorite->stopAnimating();
        imgvMeteorite->layer()->removeAllAnimations();
        isStarMeteorite = false;
    }
    imgvFastMeteorite->layer()->removeAllAnimations();
    imgvAstronaut->layer()->removeAllAnimations();
    stopAnimationOfBubble();
    resetPositionOfTagLabel();
    // A fast meteor may be waiting out its pause, and its delayed start must not fire on a stopped
    // scene.
    DelayedPerforms::shared().cancelPreviousPerformRequestsWithTarget(*this);
}

// Chooses what follows by the key the animation carries. Whether it ran to its end is not looked
// at; isClose alone tells a stopped scene from a running one.
void TLFShopingCircleVC::animationDidStop(CAAnimation& animation, bool)
{
    if (isClose)
        return;
    auto key = keyOf(animation);
    if (key < 0)
        return;
    auto protectedSelf = self<TLFShopingCircleVC>();
    if (key < static_cast<long long>(aryOfTag.size()) && key < bubbleTagBase) {
        if (auto label = bubble(static_cast<size_t>(key)))
            label->setCenter(tagPosition(static_cast<size_t>(key), aryOfTag.size()));
        // One landing sets off the rest. The bubbles fly for the same time, so a single key is
        // enough, and the drift and the meteors are not started again for each bubble.
        if (key == fourthTag) {
            animationOfBubble();
            animationMeteorite(*imgvMeteorite);
            animationFastMeteorite(*imgvFastMeteorite);
        }
    } else if (key == slowMeteorKey) {
        animationMeteorite(*imgvMeteorite);
    } else if (key == fastMeteorKey) {
        WeakRef<TLFShopingCircleVC> weakSelf = protectedSelf;
        DelayedPerforms::shared().performAfterDelay(protectedSelf, fastMeteorPause, [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->animationFastMeteorite(*strongSelf->imgvFastMeteorite);
        });
    } else if (key == astronautKey) {
        animationAstronaut(*imgvAstronaut);
    }
}

void TLFShopingCircleVC::gestapTouchTag(UIGestureRecognizer& recognizer)
{
    auto protectedSelf = self<TLFShopingCircleVC>();
    // Layers hit-test in their superlayer's coordinates; a moving bubble is hit where it is seen.
    auto holder = imgvBack->superview();
    auto point = recognizer.locationInView(holder ? holder : imgvBack);
    auto hit = imgvBack->layer()->presentationLayer()->hitTest(point);
    if (!hit)
        return;
    for (size_t index = 0; index < aryOfTag.size(); ++index) {
        auto label = bubble(index);
        // The layer hit is compared by identity with the bubble's own. A hit on something else,
        // such as the moon or the profile picture, matches no bubble and does nothing.
        if (!label || hit != label->layer()->presentationLayer())
            continue;
        auto& tag = aryOfTag[index];
        std::string path = tagTrackingPath;
        TLAppCount::sendAction(path, Json { { "eVar39", path + ":" + (tag ? tag->tagName : std::string()) } });
        auto list = std::make_shared<TLFShopingCircleListVC>();
        list->initWithShopingCircleModel(tag);
        list->prop27 = path;
        if (auto navigation = navigationController())
            navigation->pushViewController(list, true);
        return;
    }
}

// Speed is looked at first, with up as negative: faster than 300 points per second upwards closes
// at any distance, faster than 300 downwards keeps the screen. In between the distance counts too:
// at speed 0, progress 0.9 closes and 0.1 does not.
bool TLFShopingCircleVC::shouldCloseAfterPan(double progress, double verticalVelocity)
{
    if (verticalVelocity < -300)
        return true;
    if (verticalVelocity > 300)
        return false;
    return progress > 0.8 || (progress >= 0.2 && verticalVelocity > 0);
}

std::optional<bool> TLFShopingCircleVC::gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer)
{
    auto navigation = navigationController();
    auto* pan = dynamic_cast<UIPanGestureRecognizer*>(&recognizer);
    // Closing needs a second controller on the stack to return to, and no pan is begun while
    // another transition is running.
    if (!navigation || !pan || ViewControllerTransitions::isAnyInFlight() || navigation->viewControllers().size() < 2)
        return false;
    // Negative is upwards, so a pan that sets off downwards or exactly sideways is turned down.
    return pan->velocityInView(view()).y < 0;
}

void TLFShopingCircleVC::gesPanTouchUp(UIGestureRecognizer& recognizer)
{
    auto state = recognizer.state();
    auto* pan = dynamic_cast<UIPanGestureRecognizer*>(&recognizer);
    // The pan is judged once, when it is over; the screen does not follow the finger. A cancelled
    // pan is treated like an ended one.
    if (!pan || (state != UIGestureRecognizerState::Ended && state != UIGestureRecognizerState::Cancelled))
        return;
    double travel = std::fabs(pan->translationInView(view()).y);
    // Four tenths of the view's height count as the full way. On 568 points that is 227.2, so a
    // slow pan over 190 points gives about 0.84, enough to close.
    double progress = std::min(travel / (0.4 * view()->frame().size.height), 1.0);
    double velocity = pan->velocityInView(view()).y;
    if (!shouldCloseAfterPan(progress, velocity))
        return;
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Supplies the custom animation just for popping this screen. Null leaves the navigation
// controller to its standard transition, as when a goods list is pushed.
Ref<UIViewControllerAnimatedTransitioning> TLFShopingCircleVC::navigationControllerAnimationControllerForOperation(
    UINavigationController&, UINavigationControllerOperation operation, UIViewController& from, UIViewController&)
{
    if (operation != UINavigationControllerOperation::Pop || &from != this)
        return nullptr;
    auto animator = std::make_shared<TLFTransformAnimation>();
    animator->type = 1;
    return animator;
}
