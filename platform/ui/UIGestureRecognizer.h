#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"

enum class UIGestureRecognizerState { Possible, Began, Changed, Ended, Cancelled, Failed, Recognized = Ended };

// The base of gesture recognizers. The view it is added to owns it; it knows the view weakly.
class UIGestureRecognizer : public NSObject {
    TULO_OBJECT(UIGestureRecognizer, NSObject)
public:
    Ref<UIView> view() const { return _view.lock(); }

    bool enabled { true };
    bool cancelsTouchesInView { true };
    UIGestureRecognizerState state { UIGestureRecognizerState::Possible };

private:
    friend class UIView;
    WeakRef<UIView> _view;
};
