#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UIView.h"

// A view whose background is the platform's translucent blur, borrowed from a toolbar whose layer sits below
// all of the view's content. Only the layer is in the view: the toolbar is no subview and takes no touches.
class TLBlurView : public UIView {
    TULO_OBJECT(TLBlurView, UIView)
public:
    TLBlurView();
    ~TLBlurView() override;

    // Every initialiser ends in setup, so a view has its one toolbar whichever made it.
    // A view loaded from a stored interface description: the loader gives the frame afterwards.
    void initWithCoder();
    void initWithFrame(const CGRect& frame) override;
    // A zero frame.
    void init();

    // The blur follows the view's bounds.
    void layoutSubviews() override;

    // Clips to bounds and, when there is none yet, puts a toolbar of the view's bounds at the bottom of the
    // view's layer.
    void setup();

    const Ref<UIColor>& blurTintColor() const { return _blurTintColor; }
    // Tints the blur through the toolbar's bar tint colour.
    void setBlurTintColor(const Ref<UIColor>& color);

    const Ref<UIToolbar>& toolbar() const { return _toolbar; }

private:
    Ref<UIColor> _blurTintColor;
    Ref<UIToolbar> _toolbar;
};
