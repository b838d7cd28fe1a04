#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"

// A link of the responder chain: views, view controllers, the window and the application. Touches that a
// responder does not handle go on to its next responder.
class UIResponder : public NSObject {
    TULO_OBJECT(UIResponder, NSObject)
public:
    // The next link of the chain, or nullptr at its end.
    virtual Ref<UIResponder> nextResponder() const;

    // The one first responder of the process (the control that takes typing), if any.
    static Ref<UIResponder> currentFirstResponder();
    bool isFirstResponder() const;
    virtual bool canBecomeFirstResponder() const;
    virtual bool canResignFirstResponder() const;
    // Refused when this responder cannot become first responder or the current one will not resign; the
    // current one is told to resign first.
    virtual bool becomeFirstResponder();
    // Answers true also when this responder was not the first responder.
    virtual bool resignFirstResponder();

    // Each passes the touches on to the next responder unless overridden. `event` may be nullptr.
    virtual void touchesBegan(const UITouchSet& touches, const UIEvent* event);
    virtual void touchesMoved(const UITouchSet& touches, const UIEvent* event);
    virtual void touchesEnded(const UITouchSet& touches, const UIEvent* event);
    virtual void touchesCancelled(const UITouchSet& touches, const UIEvent* event);

    // The subtype of a device shake.
    static constexpr long motionShake = 1;
    // A device motion has ended; passed on to the next responder unless overridden. `event` may be nullptr.
    virtual void motionEnded(long subtype, const UIEvent* event);
};
