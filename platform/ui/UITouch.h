#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

enum class UITouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger on the screen. Whoever delivers touches (the window) fills it in; handlers read it.
class UITouch final : public NSObject {
    TULO_OBJECT(UITouch, NSObject)
public:
    // The view the touch began in (found by hit testing) and the window it belongs to.
    Ref<UIView> view() const { return _view.lock(); }
    Ref<UIWindow> window() const { return _window.lock(); }
    UITouchPhase phase() const { return _phase; }
    unsigned long tapCount() const { return _tapCount; }
    // Seconds on the platform clock's monotonic time.
    double timestamp() const { return _timestamp; }

    // Points in the view's own coordinates; a null view answers window coordinates.
    CGPoint locationInView(const Ref<UIView>& view) const;
    CGPoint previousLocationInView(const Ref<UIView>& view) const;

    CGPoint locationInWindow() const { return _locationInWindow; }
    CGPoint previousLocationInWindow() const { return _previousLocationInWindow; }

    // For the deliverer of touches.
    void setView(const Ref<UIView>& view) { _view = view; }
    void setWindow(const Ref<UIWindow>& window) { _window = window; }
    void setPhase(UITouchPhase phase) { _phase = phase; }
    void setTapCount(unsigned long tapCount) { _tapCount = tapCount; }
    void setTimestamp(double timestamp) { _timestamp = timestamp; }
    // Moves the current location to the previous one; the first call sets both.
    void setLocationInWindow(CGPoint location);

private:
    WeakRef<UIView> _view;
    WeakRef<UIWindow> _window;
    UITouchPhase _phase { UITouchPhase::Began };
    unsigned long _tapCount { 1 };
    double _timestamp { 0 };
    bool _hasLocation { false };
    CGPoint _locationInWindow;
    CGPoint _previousLocationInWindow;
};

// The event that carries a batch of touches.
struct UIEvent {
    double timestamp { 0 };
    UITouchSet allTouches;
};
