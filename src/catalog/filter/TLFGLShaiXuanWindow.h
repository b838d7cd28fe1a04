#pragma once

#include "src/catalog/Forward.h"

#include "platform/ui/UIView.h"

#include <functional>

class UIControl;
class UIViewController;
class UIWindow;

// The host of the filter panel: a dimmed layer over the goods list and a window of its own, 50 points narrower
// than the screen, that slides in from the right. Closing, by the dimmed strip or by the panel, slides it out and
// then tells the goods list.
class TLFGLShaiXuanWindow : public UIView {
    TULO_OBJECT(TLFGLShaiXuanWindow, UIView)
public:
    // Seconds of the slide either way.
    static constexpr double slideDuration = 0.3;

    // Builds the host for the screen; nothing is shown yet.
    void initWithRootVC(const Ref<UIViewController>& screen);
    void showInView(const Ref<UIView>& view);
    // Slides the panel out; at the end drops the screen, gives the key back to the app's main window, removes the
    // host and calls blockCloseCompletion.
    void close();
    // Takes the panel away at once, applying nothing, when the goods list goes while it is open: the window
    // hides, the key goes back to the app's main window and the host leaves its superview.
    void dismissWithList();
    void ctrlBgClicked(UIControl& sender);

    std::function<void()> blockCloseCompletion;
    Ref<UIWindow> window;
    Ref<UIControl> ctrlBg;

private:
    // Hides the panel's window, gives the key back to the app's main window and removes the host.
    void takeDown();

    bool _isClosing { false };
};
