#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

class CircularProgressShapeView;
class UIColor;

// A circular progress view: shows a value from 0 to 1, animates towards new values one queued step at a time
// and fires its finish block when a step reaches 1. Main thread; the step queue is guarded by a lock because
// steps may be queued while the runner works through them.
class TLFDownLoadProgressView : public UIView {
    TULO_OBJECT(TLFDownLoadProgressView, UIView)
public:
    using FinishBlock = std::function<void(bool isFinish, bool isSuccess)>;
    // The key of the running progress animation on the shape layer.
    static constexpr const char* progressAnimationKey = "TLFDownLoadProgressAnimation";

    ~TLFDownLoadProgressView() override;

    void initWithFrame(const CGRect& frame) override;
    void initWithCoder(const NSCoder& coder) override;
    void layoutSubviews() override;
    void drawRect(const CGRect& rect) override;

    double progress() const { return _progress; }
    void setProgress(double value);
    void setProgress(double value, bool isFinish, bool isSuccess, bool animated);
    void animateToProgress(double value, bool isFinish, bool isSuccess);
    // The step runner; the step is the one whose animation has just ended, or nothing.
    void beginAnimation(const std::optional<Json>& step);
    void stopAnimation();

    bool isNiShiZhen() const { return _isNiShiZhen; }
    void setIsNiShiZhen(bool value);
    void setStrokeColor(const Ref<UIColor>& color);
    void setBorderColor(const Ref<UIColor>& color);
    double lineWidth() const { return _lineWidth; }
    void setLineWidth(double width);
    double borderWidth() const { return _borderWidth; }
    void setBorderWidth(double width);
    const Ref<UIView>& centralView() const { return _centralView; }
    void setCentralView(const Ref<UIView>& view);
    double radius() const { return bounds().size.width / 2; }
    void setRadius(double radius);
    // The steps still queued, oldest first.
    std::vector<Json> pendingSteps() const;

    Ref<UIColor> progressBackgroundColor;
    double animationDuration { 0.3 }; // Seconds of one animated step.
    FinishBlock progressAnimationFinishBlock;
    Ref<CircularProgressShapeView> progressView;

private:
    void setDefaults();
    void updateShapeView();

    mutable std::mutex _stepLock;
    std::vector<Json> maryProgresss; // Guarded by _stepLock.
    bool _isNiShiZhen { false };
    double _lineWidth { 10 };
    double _borderWidth { 0 };
    double _progress { 0 };
    Ref<UIColor> _strokeColor;
    Ref<UIColor> _borderColor;
    Ref<UIView> _centralView;
};
