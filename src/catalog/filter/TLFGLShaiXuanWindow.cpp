/*
 * Hosts the panel in a second window, so two things have to leave together: the host view, which
 * sits in the goods list's view with the dimmed layer, and the window, which stands on its own.
 * initWithRootVC comes first, then showInView slides the window in. close slides it out and ends
 * in takeDown and the callback; dismissWithList goes to takeDown directly. Once _isClosing is set,
 * close does nothing more.
 */
#include "src/catalog/filter/TLFGLShaiXuanWindow.h"

#include "src/shell/TPTabBarManager.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIWindow.h"

TULO_REGISTER_CLASS(TLFGLShaiXuanWindow)

void TLFGLShaiXuanWindow::initWithRootVC(const Ref<UIViewController>& screen)
{
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    initWithFrame(CGRectMake(0, 0, width, height));
    setBackgroundColor(UIColor::clearColor());
    ctrlBg = std::make_shared<UIControl>();
    ctrlBg->initWithFrame(bounds());
    ctrlBg->setBackgroundColor(UIColor::colorWithWhite(0, 0.6));
    ctrlBg->addTarget(self<TLFGLShaiXuanWindow>(), &TLFGLShaiXuanWindow::ctrlBgClicked, UIControlEvents::TouchUpInside);
    addSubview(ctrlBg);

    window = std::make_shared<UIWindow>();
    // Starts just past the right edge: on a 375-point screen the window is 325 wide at x = 375,
    // and showInView moves it to x = 50, where it ends flush with the edge.
    window->initWithFrame(CGRectMake(width, 0, width - 50, height));
    window->setBackgroundColor(UIColor::clearColor());
    window->windowLevel = UIWindowLevelNormal;
    window->makeKeyAndVisible();
    auto navigation = std::make_shared<SBNavigationController>();
    navigation->initWithRootViewController(screen);
    window->setRootViewController(navigation);
    screen->view()->setFrame(window->bounds());
}

void TLFGLShaiXuanWindow::showInView(const Ref<UIView>& view)
{
    view->addSubview(self<TLFGLShaiXuanWindow>());
    auto panel = window;
    UIView::animateWithDuration(slideDuration, [panel] {
        auto frame = panel->frame();
        frame.origin.x = 50;
        panel->setFrame(frame);
    });
}

void TLFGLShaiXuanWindow::ctrlBgClicked(UIControl&) { close(); }

void TLFGLShaiXuanWindow::dismissWithList()
{
    if (!window)
        return;
    // Makes a later close() return at once, so no slide starts on a hidden window.
    _isClosing = true;
    auto protectedSelf = self<TLFGLShaiXuanWindow>();
    takeDown();
}

// Editing has to end while the root controller and its fields are still in the window. The host is
// removed last, as that may drop its last outside owner; both callers hold a Ref meanwhile.
void TLFGLShaiXuanWindow::takeDown()
{
    // A price being typed is stored before the goods list looks at the query.
    window->endEditing(true);
    window->setRootViewController(nullptr);
    window->setHidden(true);
    if (ctrlBg)
        ctrlBg->removeFromSuperview();
    ctrlBg.reset();
    if (auto mainWindow = TPTabBarManager::share()->delegateWindow())
        mainWindow->makeKeyWindow();
    removeFromSuperview();
}

void TLFGLShaiXuanWindow::close()
{
    if (_isClosing || !window)
        return;
    _isClosing = true;
    auto panel = window;
    double width = ControlStyle::screenWidth();
    // The host stays alive until the slide ends, whoever else lets it go.
    auto protectedSelf = self<TLFGLShaiXuanWindow>();
    UIView::animateWithDuration(
        slideDuration,
        [panel, width] {
            auto frame = panel->frame();
            frame.origin.x = width;
            panel->setFrame(frame);
        },
        [protectedSelf](bool) {
            // The callback runs after takeDown, when editing has ended and the key has been handed
            // back.
            protectedSelf->takeDown();
            if (protectedSelf->blockCloseCompletion)
                protectedSelf->blockCloseCompletion();
        });
}
