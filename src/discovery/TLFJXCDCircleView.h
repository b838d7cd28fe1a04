#pragma once

#include "platform/ui/UIView.h"

class CALayer;

// The marker at a tag's point on a trend-shop photo: a still white dot inside a disc that grows and fades once a
// second. Always 22 × 22 points; the pulse stops while the app is in the background. Main thread.
class TLFJXCDCircleView : public UIView {
    TULO_OBJECT(TLFJXCDCircleView, UIView)
public:
    static constexpr double side = 22;
    static constexpr const char* animationKey = "keyGroup";

    ~TLFJXCDCircleView() override;

    void initWithFrame(const CGRect& frame) override;
    // Keeps the origin and forces the size.
    void setFrame(const CGRect& frame) override;
    void createView();
    void animatedToBackView();
    // Shows both layers again and restarts the pulse.
    void makeCircleFrame();
    // Collapses both layers and stops the pulse: the marker is invisible.
    void makeCircleFrameZero();
    void regNotification();
    void unregNotification();

    Ref<CALayer> layerBack_;
    Ref<CALayer> layerCenter_;
};
