#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UIImageView.h"

#include <functional>
#include <string>
#include <vector>

// The refresh figure's character: it falls in from above showing a still picture, then runs a frame loop in a
// child view until it is stopped, which puts it back where it was made.
class TLFReflashLunBoImagesView : public UIImageView {
    TULO_OBJECT(TLFReflashLunBoImagesView, UIImageView)
public:
    using LandedBlock = std::function<void()>;

    // Remembers where the view was made and builds the frame-loop child (0.7 seconds a loop, repeating).
    void initWithFrame(const CGRect& frame) override;

    const std::vector<std::string>& aryImages() const { return _aryImages; }
    // Loads the named frames into the loop (only when the names differ from the current ones).
    void setAryImages(const std::vector<std::string>& names);
    // The picture shown while falling.
    std::string strImageStatic;

    // Starts a 0.3-second fall to a centre 40 points down; when it lands the loop starts and the block runs.
    // Nothing while a fall is under way, and nothing when `netMode` is set but `canBegin` is not.
    void startXiaLuoAnimationisnetMode(bool netMode, bool canBegin, LandedBlock block);
    void startAnimate();
    // Ends a fall or a run and puts the character back where it was made.
    void stopAnimate();

    const Ref<TLBImageView>& imgvLunBo() const { return imgvLunBo_; }
    bool isAnimationIng() const { return isAnimationIng_; }

private:
    void animationDid(unsigned long fall);

    Ref<TLBImageView> imgvLunBo_;
    bool isAnimationIng_ { false };
    CGPoint pointPositionOrigain_;
    CGPoint pointCenterOrigain_;
    LandedBlock begainBlock_;
    std::vector<std::string> _aryImages;
    // Counts falls, so that only the latest one's landing counts.
    unsigned long _fall { 0 };
};
