/*
 * Takes a character from rest, through an animated fall with a still picture, to a frame loop in a
 * child view. The fall's completion arrives at animationDid, which starts the loop and then tells
 * the caller; stopAnimate leads back to rest from either stage. isAnimationIng_ stays set from the
 * start of the fall until the stop, so it covers the loop as well. initWithFrame must come first,
 * because it makes the child view the other methods use.
 */
#include "src/ui/base/TLFReflashLunBoImagesView.h"

#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLFReflashLunBoImagesView)

namespace {

// Seconds of one frame loop and of the fall; the centre's y in points where the fall lands.
constexpr double loopDuration = 0.7;
constexpr double fallDuration = 0.3;
constexpr double landedCentreY = 40;

}

void TLFReflashLunBoImagesView::initWithFrame(const CGRect& frame)
{
    UIImageView::initWithFrame(frame);
    pointPositionOrigain_ = layer()->position;
    pointCenterOrigain_ = center();
    imgvLunBo_ = TLBImageView::getWithFrame(CGRectMake(0, 0, frame.size.width, frame.size.height));
    imgvLunBo_->setCommonContentMode(UIViewContentMode::ScaleAspectFit);
    imgvLunBo_->animationDuration = loopDuration;
    // Zero makes an image view repeat its frames until it is stopped.
    imgvLunBo_->animationRepeatCount = 0;
    addSubview(imgvLunBo_);
}

void TLFReflashLunBoImagesView::setAryImages(const std::vector<std::string>& names)
{
    if (names == _aryImages)
        return;
    _aryImages = names;
    std::vector<Ref<UIImage>> frames;
    for (auto& name : names) {
        // A name without a picture drops out of the loop, and the frames left share the same 0.7
        // seconds.
        if (auto image = UIImage::imageNamed(name))
            frames.push_back(std::move(image));
    }
    imgvLunBo_->animationImages = std::move(frames);
}

void TLFReflashLunBoImagesView::startXiaLuoAnimationisnetMode(bool netMode, bool canBegin, LandedBlock block)
{
    if (isAnimationIng_ || (netMode && !canBegin))
        return;
    // The block is kept from one fall to the next: passing an empty one leaves the earlier block
    // to run on landing.
    if (block)
        begainBlock_ = std::move(block);
    isAnimationIng_ = true;
    setImage(UIImage::imageNamed(strImageStatic));
    auto fall = ++_fall;
    auto protectedSelf = self<TLFReflashLunBoImagesView>();
    WeakRef<TLFReflashLunBoImagesView> weakSelf = protectedSelf;
    UIView::animateWithDuration(
        fallDuration, [&] { setCenter(CGPointMake(center().x, landedCentreY)); },
        [weakSelf, fall](bool) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->animationDid(fall);
        });
}

void TLFReflashLunBoImagesView::animationDid(unsigned long fall)
{
    // After a stop and a restart, two completions can be outstanding. If they belong to falls 1
    // and 2, the first finds _fall at 2 and leaves the new fall alone.
    if (fall != _fall)
        return;
    if (!isAnimationIng_) {
        // Stopped while falling.
        setCenter(pointCenterOrigain_);
        return;
    }
    startAnimate();
    if (begainBlock_) {
        // The block may stop the character and start it again with another block; running a copy
        // keeps the current one intact until it returns.
        auto landed = begainBlock_;
        landed();
    }
}

void TLFReflashLunBoImagesView::startAnimate()
{
    imgvLunBo_->setHidden(false);
    if (!imgvLunBo_->isAnimating()) {
        clearImage();
        imgvLunBo_->startAnimating();
    }
}

void TLFReflashLunBoImagesView::stopAnimate()
{
    isAnimationIng_ = false;
    layer()->position = pointPositionOrigain_;
    setCenter(pointCenterOrigain_);
    imgvLunBo_->setHidden(true);
    imgvLunBo_->stopAnimating();
}
