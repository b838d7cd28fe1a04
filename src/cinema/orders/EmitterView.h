#pragma once

#include "platform/ui/UIView.h"

class CAEmitterLayer;

// A burst of small red hearts from the view's centre, shown over a couple seat when it is picked. It emits from
// creation until it is removed. Main thread.
class EmitterView : public UIView {
    TULO_OBJECT(EmitterView, UIView)
public:
    EmitterView();
    static const char* layerClass() { return "CAEmitterLayer"; }

    void initWithFrame(const CGRect& frame) override;

    // The view's own layer.
    Ref<CAEmitterLayer> fireEmitter;
};
