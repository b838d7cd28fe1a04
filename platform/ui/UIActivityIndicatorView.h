#pragma once

#include "platform/ui/UIView.h"

enum class UIActivityIndicatorViewStyle { WhiteLarge = 0, White = 1, Gray = 2 };

// The spinning activity indicator: 37 points square in the large style, 20 otherwise. While stopped it is
// hidden when hidesWhenStopped is set (the default).
class UIActivityIndicatorView : public UIView {
    TULO_OBJECT(UIActivityIndicatorView, UIView)
public:
    // initWithFrame with the style's size at the origin.
    virtual void initWithActivityIndicatorStyle(UIActivityIndicatorViewStyle style);
    void initWithFrame(const CGRect& frame) override;

    UIActivityIndicatorViewStyle activityIndicatorViewStyle() const { return _style; }
    // Changes the look only; the frame stays.
    void setActivityIndicatorViewStyle(UIActivityIndicatorViewStyle style) { _style = style; }
    Ref<UIColor> color;

    bool hidesWhenStopped() const { return _hidesWhenStopped; }
    void setHidesWhenStopped(bool hides);
    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return _animating; }

    CGSize sizeThatFits(CGSize size) const override;

private:
    UIActivityIndicatorViewStyle _style { UIActivityIndicatorViewStyle::White };
    bool _hidesWhenStopped { true };
    bool _animating { false };
};
