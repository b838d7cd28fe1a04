#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UIView.h"

#include <string>

// A titled white panel that slides up from the bottom of the screen over a dimmed background and slides down
// when its close button is tapped; the caller puts its views into contentView. There is no tap on the dimmed
// background. The host is held weakly: it holds the panel once shown. Main thread only.
class TLPresentActionView : public UIView {
    TULO_OBJECT(TLPresentActionView, UIView)
public:
    // Seconds a slide takes.
    static constexpr double slideDuration = 0.377;

    TLPresentActionView();
    ~TLPresentActionView() override;

    // Builds the panel, height points high, for the host; it is not shown yet.
    void initWithHeight(double height, const Ref<UIView>& superView, const std::string& title);
    // Ignores the frame: a panel 293 points high for the application delegate's window, titled "活动详情".
    void initWithFrame(const CGRect& frame) override;

    // At most the main screen height less 104 points.
    void setLayer_height(double height);
    double layer_height() const { return _layer_height; }

    // Adds the dimmed background and the panel to the host and slides the panel up.
    void show();
    // The close button's action: slides the panel down, then takes it and the background out.
    void hidden();

    Ref<UIView> contentView;
    Ref<UIView> back;
    WeakRef<UIView> sView;

private:
    void closeTapped(UIControl& button);

    double _layer_height { 0 };
};
