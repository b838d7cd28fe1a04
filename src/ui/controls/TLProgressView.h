#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UIView.h"

// A capsule progress bar or a progress ring, drawn in two colours.
class TLProgressView : public UIView {
    TULO_OBJECT(TLProgressView, UIView)
public:
    TLProgressView();

    // A non-zero radius rounds and clips the layer, a non-zero border width and a border colour go to the
    // layer; colours not given keep the defaults.
    static Ref<TLProgressView> getProgressViewWithFrame(const CGRect& frame, double radius, double borderWidth,
        const Ref<UIColor>& borderColor, const Ref<UIColor>& tintColor, const Ref<UIColor>& trackTintColor);
    // A bar in the default colours.
    static Ref<TLProgressView> getProgressVWithFrame(const CGRect& frame);
    // A ring: progress (255, 94, 94) over a track of (238, 238, 238).
    static Ref<TLProgressView> getCircleProgressVWithFrame(const CGRect& frame);

    double currentProgress() const { return _currentProgress; }
    // Redraws.
    void setCurrentProgress(double progress);
    // The progress colour; (132, 191, 233) by default. Setting it redraws.
    Ref<UIColor> tintColor() const { return _progressTintColor; }
    void setTintColor(const Ref<UIColor>& color);
    // The track colour; (230, 230, 230) by default. Setting it does not redraw.
    Ref<UIColor> trackTintColor;
    // The bar's full value. The ring counts 0 to 100 whatever it is.
    double maxValue { 100 };
    // Kept, not drawn: the factory puts its border on the layer.
    double borderWidth { 0 };
    Ref<UIColor> borderColor;
    bool isCircle { false };

    void drawRect(const CGRect& rect) override;
    // Clips and rounds the ends into a capsule on every layout.
    void layoutSubviews() override;

private:
    double _currentProgress { 0 };
    Ref<UIColor> _progressTintColor;
};
