/*
 * Draws a refresh figure as either a cached skin picture or a scene with a globe, a cloud, a sun
 * and a falling character. During a pull, oneByOneAnimation raises the globe and, once it is high
 * enough, either drops the character or fades in the cloud and sun. starSheepYearAnimation does
 * the other of the two when loading starts; the callback and isSpecial_ decide which comes when.
 * The character's landing sets the globe turning and calls the start callback.
 * stopSheepYearAnimation puts the scene back for the next pull.
 */
#include "src/ui/base/TLFRefresh_20151030_View.h"

#include "src/ui/base/TLFPiFuCatcheObj.h"
#include "src/ui/base/TLFReflashLunBoImagesView.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Registration.h"
#include "platform/ui/CAAnimation.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIImage.h"

#include <algorithm>
#include <numbers>
#include <utility>

TULO_REGISTER_CLASS(TLFRefresh_20151030_View)

namespace {

// Points.
constexpr double globeSide = 125;
constexpr double globeHiddenBelow = 50;
constexpr double pullFactor = 1.5;

}

void TLFRefresh_20151030_View::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    // With a skin the scene's views are not built and stay null. createView makes them together,
    // so the other methods test one of them to know whether the scene exists.
    if (hasSkin())
        showSkin();
    else
        createView();
}

bool TLFRefresh_20151030_View::hasSkin() const
{
    // The file is read again at each call, so a skin that arrives after the scene was built is
    // picked up at the next start.
    auto cache = TLFPiFuCatcheObj::getPiFuImageCacheReflesh();
    return cache && !cache->empty();
}

void TLFRefresh_20151030_View::showSkin()
{
    // The view and its picture are made once; later calls just put the view back if it has been
    // removed.
    if (!imaVBack_) {
        auto size = bounds().size;
        imaVBack_ = TLBImageView::getWithFrame(CGRectMake(0, 0, size.width, size.height));
        imaVBack_->setImage(TLFPiFuCatcheObj::cachedSkinImage());
        imaVBack_->setCommonContentMode(UIViewContentMode::ScaleToFill);
    }
    if (!imaVBack_->superview())
        addSubview(imaVBack_);
}

CGRect TLFRefresh_20151030_View::globeRestingFrame() const
{
    auto size = bounds().size;
    // In a header 320 wide and 60 high the globe rests at x 97.5 and y 110, which is 50 points
    // under the bottom edge.
    return CGRectMake((size.width - globeSide) / 2, size.height + globeHiddenBelow, globeSide, globeSide);
}

Ref<UIImageView> TLFRefresh_20151030_View::createImageViewFrame(const CGRect& frame, const char* imageName)
{
    auto imageView = std::make_shared<UIImageView>();
    imageView->initWithFrame(frame);
    imageView->setImage(UIImage::imageNamed(imageName));
    imageView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    return imageView;
}

void TLFRefresh_20151030_View::createView()
{
    autoresizesSubviews = true;
    auto size = bounds().size;
    double centreX = size.width / 2;

    imgvCenterCircle_ = TLBImageView::getWithFrame(globeRestingFrame(), UIImage::imageNamed("loading_diqiu"));
    imgvCenterCircle_->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    imgvCloud_ = createImageViewFrame(CGRectMake(centreX - 55, 15, 33, 28), "loading_yun");
    // The cloud and sun begin invisible and appear through addAnimationToimgCloudSun.
    imgvCloud_->layer()->opacity = 0;
    imgvSun_ = createImageViewFrame(CGRectMake(centreX + 35, 15, 24, 24), "loading_taiyang");
    imgvSun_->layer()->opacity = 0;

    imgvTopPeople_ = std::make_shared<TLFReflashLunBoImagesView>();
    // The character starts its own height of 52 points above the top edge. This is also the place
    // stopAnimate returns it to.
    imgvTopPeople_->initWithFrame(CGRectMake((size.width - 40) / 2, -52, 40, 52));
    // The names climb from 1 to 5 and come back to 1, so the loop ends on the picture it starts
    // with and repeats without a jump.
    imgvTopPeople_->setAryImages({ "loading_xiyiji1", "loading_xiyiji2", "loading_xiyiji3", "loading_xiyiji4",
        "loading_xiyiji5", "loading_xiyiji4", "loading_xiyiji3", "loading_xiyiji2", "loading_xiyiji1" });
    imgvTopPeople_->strImageStatic = "loading_xiyijiStatic";

    addSubview(imgvCenterCircle_);
    addSubview(imgvCloud_);
    addSubview(imgvSun_);
    addSubview(imgvTopPeople_);
}

void TLFRefresh_20151030_View::oneByOneAnimation(double distance, bool canBeginAnimation)
{
    // After the character has landed, further pulls no longer move the globe.
    if (isPeopleRunIng || !imgvCenterCircle_)
        return;
    double height = bounds().size.height;
    // At 60 high and a pull of 40, the top is 110 - 60 = 50, so 10 points of globe show. A
    // negative distance counts as zero.
    double top = height + globeHiddenBelow - pullFactor * std::max(distance, 0.0);
    // True once the globe's centre is above the bottom edge, which takes a pull of more than (50 +
    // 62.5) / 1.5 = 75 points whatever the header's height. From there the globe stops with
    // exactly half of it showing.
    if (top + globeSide / 2 < height) {
        top = height - globeSide / 2;
        // Further pulls come through here again; the flags inside both callees let the first one
        // act and ignore the rest until a stop. The fall also waits for canBeginAnimation, because
        // it is asked for in net mode.
        if (!blockAnimationStart_ || isSpecial_)
            addAnimationToimgCloudSun();
        else
            letCharacterFall(true, canBeginAnimation);
    }
    auto frame = globeRestingFrame();
    frame.origin.y = top;
    imgvCenterCircle_->setFrame(frame);
}

void TLFRefresh_20151030_View::letCharacterFall(bool netMode, bool canBegin)
{
    // This view owns the character and the character keeps the block, so a strong capture would
    // keep both alive.
    WeakRef<TLFRefresh_20151030_View> weakSelf = self<TLFRefresh_20151030_View>();
    imgvTopPeople_->startXiaLuoAnimationisnetMode(netMode, canBegin, [weakSelf] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        // Set before the callback runs, so a pull reported from inside it already finds the globe
        // fixed.
        strongSelf->isPeopleRunIng = true;
        strongSelf->addAnimationToimgvCenterCircle();
        strongSelf->startDelegate();
    });
}

void TLFRefresh_20151030_View::starSheepYearAnimation()
{
    // A skin has nothing to animate, so the callback is called at once and isAnimationing_ is left
    // as it was.
    if (hasSkin()) {
        showSkin();
        startDelegate();
        return;
    }
    if (isAnimationing_ || !imgvTopPeople_)
        return;
    isAnimationing_ = true;
    // With a callback and no special flag the fall belongs to the pull, which leaves the cloud and
    // sun for loading. Otherwise the character falls now, and passing true for canBegin means that
    // net mode does not hold it back.
    if (blockAnimationStart_ && !isSpecial_)
        addAnimationToimgCloudSun();
    else
        letCharacterFall(static_cast<bool>(blockAnimationStart_), true);
}

void TLFRefresh_20151030_View::addAnimationToimgCloudSun()
{
    if (isAddAnimationForCloud_ || !imgvCloud_)
        return;
    isAddAnimationForCloud_ = true;
    const std::pair<Ref<UIImageView>, const char*> fades[]
        = { { imgvCloud_, "animation_imgvCloud" }, { imgvSun_, "animation_imgvSun" } };
    for (auto& [imageView, key] : fades) {
        auto fade = CABasicAnimation::animationWithKeyPath("opacity");
        fade->fromValue = 0.0;
        fade->toValue = 1.0;
        fade->duration = 1;
        fade->repeatCount = 1;
        fade->autoreverses = false;
        fade->removedOnCompletion = false;
        fade->fillMode = kCAFillModeForwards;
        imageView->layer()->addAnimation(fade, key);
        // The fade stays at its end; the layer holds that value too, so readers see what is shown.
        imageView->layer()->opacity = 1;
    }
}

void TLFRefresh_20151030_View::addAnimationToimgvCenterCircle()
{
    auto rotation = CABasicAnimation::animationWithKeyPath("transform.rotation.z");
    rotation->fromValue = 0.0;
    // A full turn ends at the angle it began with, so the repeats join smoothly, at three seconds
    // a turn.
    rotation->toValue = -2 * std::numbers::pi;
    rotation->duration = 3;
    rotation->repeatCount = CAAnimationRepeatForever;
    rotation->autoreverses = false;
    rotation->removedOnCompletion = true;
    imgvCenterCircle_->layer()->addAnimation(rotation, "rotation-layer");
}

void TLFRefresh_20151030_View::startDelegate()
{
    if (blockAnimationStart_) {
        // Called through a copy, so the function stays alive even if the stored callback is
        // replaced while it runs.
        auto start = blockAnimationStart_;
        start();
    }
}

void TLFRefresh_20151030_View::stopSheepYearAnimation()
{
    // The flags are cleared before the check for a scene, so a header showing a skin is reset too.
    isPeopleRunIng = false;
    isAnimationing_ = false;
    isAddAnimationForCloud_ = false;
    if (auto parent = superview())
        parent->layer()->removeAllAnimations();
    if (!imgvTopPeople_)
        return;
    imgvTopPeople_->stopAnimate();
    imgvCenterCircle_->layer()->removeAnimationForKey("rotation-layer");
    imgvCloud_->layer()->opacity = 0;
    imgvSun_->layer()->opacity = 0;
    // The finished fades were kept on their layers and would go on hiding the opacity of 0 set
    // above. Removing them under the keys they were added with lets it show.
    imgvSun_->layer()->removeAnimationForKey("animation_imgvSun");
    imgvCloud_->layer()->removeAnimationForKey("animation_imgvCloud");
    imgvCenterCircle_->setFrame(globeRestingFrame());
}

bool TLFRefresh_20151030_View::getIsAnimationing() const { return isAnimationing_; }
