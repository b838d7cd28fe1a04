#pragma once

#include "src/ui/base/Forward.h"

#include "platform/core/Value.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// What the indicator shows.
enum class MBProgressHUDMode {
    Indeterminate = 0, // The platform's large white activity indicator.
    Determinate = 1, // A pie.
    AnnularDeterminate = 2, // A ring.
    CustomView = 3, // customView: the branded loading animation unless a caller sets another.
    Text = 4, // No indicator: the caption only.
};

enum class MBProgressHUDAnimation { Fade = 0, Zoom = 1 };

// Both methods are optional; the defaults do nothing, which is all the indicator does for a delegate that lacks
// them.
class MBProgressHUDDelegate {
public:
    virtual ~MBProgressHUDDelegate() = default;
    // The indicator has finished hiding.
    virtual void hudWasHidden(MBProgressHUD&) { }
    // The cancel button was tapped; the delegate stops its work and hides the indicator.
    virtual void cancelReqWasHidden(MBProgressHUD&) { }
};

// The loading indicator laid over a host view: a small light grey box centred on the screen with the branded
// loading animation, a caption under the box, an optional cancel button on the box's corner, and touches either
// blocked (except the bar's back button) or passed to the screen beneath (except the bar band).
//
// Made with std::make_shared and initWithView; created invisible, shown with show, hidden with hide (and by
// default removed from its host once hidden). Main thread only; the observed properties (mode, customView, texts,
// fonts, progress) may be set from another thread and are applied on the main thread.
class MBProgressHUD : public UIView {
    TULO_OBJECT(MBProgressHUD, UIView)
public:
    using CompletionBlock = std::function<void()>;

    MBProgressHUD();
    ~MBProgressHUD() override;

    // A new indicator over the view, added as its last subview and shown.
    static Ref<MBProgressHUD> showHUDAddedTo(const Ref<UIView>& view, bool animated);
    // Hides (and removes) the frontmost indicator among the view's direct subviews; false when there is none.
    static bool hideHUDForView(const Ref<UIView>& view, bool animated);
    // Hides (and removes) every indicator among the view's direct subviews; answers how many there were.
    static unsigned long hideAllHUDsForView(const Ref<UIView>& view, bool animated);
    // The frontmost indicator among the view's direct subviews, or nullptr.
    static Ref<MBProgressHUD> HUDForView(const Ref<UIView>& view);
    static std::vector<Ref<MBProgressHUD>> allHUDsForView(const Ref<UIView>& view);

    // Makes the branded loading animation the indicator (custom-view mode).
    void addTuloEffectLoad();
    // Shows the cancel button on the box's top-left corner (made on the first YES) or hides it.
    void setIsCanCancel(bool canCancel);
    bool isCanCancel() const { return _isCanCancel; }
    // The box is always light translucent grey: the colour passed is ignored.
    void setColor(const Ref<UIColor>& color);
    const Ref<UIColor>& color() const { return _color; }
    // The indicator always covers its whole host: the flag passed is ignored and stays false.
    void setIsNotMask(bool notMask);
    bool isNotMask() const { return _isNotMask; }
    void btnClickCancel(UIControl& sender);

    void initWithFrame(const CGRect& frame) override;
    // The view's bounds as frame, or the main screen's bounds for nullptr.
    void initWithView(const Ref<UIView>& view);
    void initWithWindow(const Ref<UIWindow>& window);

    void show(bool animated);
    // Waits out the rest of minShowTime when the indicator has not been visible that long.
    void hide(bool animated);
    void hide(bool animated, double afterDelaySeconds);
    void hideDelayed(bool animated);

    // Runs the target's selector (with the object as its one argument) on a background thread while the
    // indicator shows, then hides it on the main thread.
    void showWhileExecuting(
        const std::string& selector, const Ref<NSObject>& target, const Value& object, bool animated);
    // Runs the block on the queue (the global queue when none) while the indicator shows, then hides it on the
    // main thread; the completion runs once the indicator has hidden.
    void showAnimated(bool animated, std::function<void()> block);
    void showAnimated(bool animated, std::function<void()> block, CompletionBlock completion);
    void showAnimated(bool animated, std::function<void()> block, Ref<DispatchQueue> queue);
    void showAnimated(bool animated, std::function<void()> block, Ref<DispatchQueue> queue, CompletionBlock completion);

    // The observed properties.
    MBProgressHUDMode mode() const { return _mode; }
    void setMode(MBProgressHUDMode mode);
    const Ref<UIView>& customView() const { return _customView; }
    void setCustomView(const Ref<UIView>& view);
    const std::string& labelText() const { return _labelText; }
    void setLabelText(const std::string& text);
    const Ref<UIFont>& labelFont() const { return _labelFont; }
    void setLabelFont(const Ref<UIFont>& font);
    const std::string& detailsLabelText() const { return _detailsLabelText; }
    void setDetailsLabelText(const std::string& text);
    const Ref<UIFont>& detailsLabelFont() const { return _detailsLabelFont; }
    void setDetailsLabelFont(const Ref<UIFont>& font);
    float progress() const { return _progress; }
    void setProgress(float progress);

    MBProgressHUDAnimation animationType { MBProgressHUDAnimation::Fade };
    WeakRef<MBProgressHUDDelegate> delegate;
    float opacity { 0.8f };
    // Points the box is moved from the centre.
    float xOffset { 0 };
    float yOffset { 0 };
    // Points between the box's edge and its contents.
    float margin { 5 };
    bool dimBackground { false };
    // Seconds before an indicator shown for a task becomes visible.
    float graceTime { 0 };
    // Seconds an indicator stays visible at least, once it is.
    float minShowTime { 0 };
    bool taskInProgress { false };
    bool removeFromSuperViewOnHide { true };
    CGSize minSize;
    bool square { false };
    // Touches pass to the views beneath except at the status and navigation bar band and the cancel button.
    bool isCanTouchNextView { false };
    // When its height is above 0, layout makes it the whole frame of the indicator.
    CGRect rectTotailFrame;
    // An optional image view whose "red" animation is removed with the indicator.
    Ref<UIImageView> imgView;
    CompletionBlock completionBlock;

    // The box size worked out by the last layout.
    CGSize size() const { return _size; }
    const Ref<UIView>& indicator() const { return _indicator; }
    // Seconds since 1970 when the indicator became visible; nothing while it is not.
    std::optional<double> showStarted() const { return _showStarted; }
    // The caption and the cancel button (nullptr until the first setIsCanCancel(true)).
    const Ref<UILabel>& label() const { return _label; }
    const Ref<UILabel>& detailsLabel() const { return _detailsLabel; }
    const Ref<UIButton>& btnCancel() const { return _btnCancel; }
    bool isFinished() const { return _isFinished; }
    // The replacement box laid under the indicator when the drawn box would not fit; made on first use.
    Ref<UIView> viewBack();
    // Where the box is drawn, in the indicator's coordinates, as of the last drawing.
    CGRect boxRect() const { return _boxRect; }

    // Lays the box out once per showing; hide lets the next showing lay it out afresh.
    void layoutSubviews() override;
    // Nothing is painted headless: this works out the box and switches to the replacement box when the box does
    // not fit. Runs at the layout pass after setNeedsDisplay.
    void drawRect(const CGRect& rect) override;
    void setNeedsDisplay();
    bool pointInside(CGPoint point, const UIEvent* event) override;

private:
    void setupLabels();
    void updateIndicators();
    void updateUIForKeypath(std::string_view keyPath);
    // Runs the change on the main thread (at once when already there).
    void applyOnMainThread(std::function<void(MBProgressHUD&)> change);
    // Sets the field and updates the views for the key path, on the main thread.
    template <class T>
    void setOnMainThread(T MBProgressHUD::*field, std::type_identity_t<T> value, const char* keyPath);
    void handleGraceTimer();
    void handleMinShowTimer();
    void showUsingAnimation(bool animated);
    void hideUsingAnimation(bool animated);
    void done();
    void launchExecution();
    void cleanUp();
    CGRect cancelButtonFrame() const;
    void giveBackLoadingView();

    MBProgressHUDMode _mode { MBProgressHUDMode::Indeterminate };
    Ref<UIView> _customView;
    std::string _labelText;
    Ref<UIFont> _labelFont;
    std::string _detailsLabelText;
    Ref<UIFont> _detailsLabelFont;
    float _progress { 0 };
    Ref<UIColor> _color;
    bool _isNotMask { false };
    bool _isCanCancel { false };

    Ref<UILabel> _label;
    Ref<UILabel> _detailsLabel;
    Ref<UIView> _indicator;
    // The branded view that addTuloEffectLoad made, given back for the next indicator when this one goes.
    const UIView* _ownLoadingView { nullptr };
    Ref<UIButton> _btnCancel;
    Ref<UIView> _viewBack;
    Ref<NSTimer> _graceTimer;
    Ref<NSTimer> _minShowTimer;
    std::optional<double> _showStarted;
    CGSize _size;
    CGRect _boxRect;
    CGAffineTransform _rotationTransform { CGAffineTransformIdentity };
    bool _isFinished { false };
    bool _useAnimation { false };
    bool hasChangeSelfFrame_ { false };
    bool _needsDisplay { true };

    std::string _methodForExecution;
    Ref<NSObject> _targetForExecution;
    Value _objectForExecution;
};
