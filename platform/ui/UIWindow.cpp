#include "platform/ui/UIWindow.h"

#include "platform/core/Registration.h"
#include "platform/ui/GestureArena.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UITouch.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIViewControllerTransitioning.h"

#include <cmath>

TULO_REGISTER_CLASS(UIWindow)

void UIWindow::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    UIView::setHidden(true);
    moveToWindow(self<UIWindow>());
}

void UIWindow::setRootViewController(const Ref<UIViewController>& controller)
{
    if (controller == _rootViewController)
        return;
    auto protectedSelf = self<UIWindow>();
    auto outgoing = _rootViewController;
    auto isVisible = !isHidden();
    auto incomingView = controller ? controller->view() : nullptr;
    if (isVisible) {
        if (outgoing)
            outgoing->beginAppearanceTransition(false, false);
        if (controller)
            controller->beginAppearanceTransition(true, false);
    }
    if (outgoing && outgoing->isViewLoaded() && outgoing->view()->superview().get() == this)
        outgoing->view()->removeFromSuperview();
    _rootViewController = controller;
    if (incomingView) {
        incomingView->setFrame(bounds());
        insertSubview(incomingView, 0);
    }
    if (isVisible) {
        if (outgoing)
            outgoing->endAppearanceTransition();
        if (controller)
            controller->endAppearanceTransition();
    }
}

void UIWindow::makeKeyAndVisible()
{
    makeKeyWindow();
    setHidden(false);
}

void UIWindow::makeKeyWindow() { UIApplication::sharedApplication()->windowDidBecomeKey(self<UIWindow>()); }

bool UIWindow::isKeyWindow() const { return UIApplication::sharedApplication()->keyWindow().get() == this; }

void UIWindow::setHidden(bool hidden)
{
    if (hidden == isHidden())
        return;
    auto protectedSelf = self<UIWindow>();
    UIView::setHidden(hidden);
    auto application = UIApplication::sharedApplication();
    if (hidden) {
        if (_rootViewController) {
            _rootViewController->beginAppearanceTransition(false, false);
            _rootViewController->endAppearanceTransition();
        }
        application->windowDidBecomeHidden(*this);
    } else {
        application->windowDidBecomeVisible(protectedSelf);
        if (_rootViewController) {
            _rootViewController->beginAppearanceTransition(true, false);
            _rootViewController->endAppearanceTransition();
        }
    }
}

void UIWindow::sendEvent(const UIEvent& event)
{
    struct Delivery {
        Ref<UIView> view;
        UITouchPhase phase;
        UITouchSet touches;
    };

    auto protectedSelf = self<UIWindow>();
    layoutIfNeeded();
    // As on a phone, a finger that comes down while a screen is still moving in or out (an animated push, pop,
    // presentation or dismissal) meets the moving screen, which takes no touch: the touch reaches no view.
    bool screenIsMoving = ViewControllerTransitions::isAnyInFlight();
    for (auto& touch : event.allTouches) {
        if (!touch || touch->phase() != UITouchPhase::Began)
            continue;
        touch->setWindow(protectedSelf);
        if (screenIsMoving)
            touch->setView(nullptr);
        else if (!touch->view())
            touch->setView(hitTest(touch->locationInWindow(), &event));
    }
    countTaps(event);
    // Gesture recognizers of the touched views and their ancestors see the touches first; they may hold back
    // the views' share or cancel it. Touches of views without recognizers all pass.
    auto touchesForViews = GestureArena::shared().routeEvent(event);
    std::vector<Delivery> deliveries;
    for (auto& touch : touchesForViews) {
        if (!touch || touch->phase() == UITouchPhase::Stationary)
            continue;
        auto view = touch->view();
        if (!view)
            continue;
        auto batch = std::find_if(deliveries.begin(), deliveries.end(),
            [&](const Delivery& delivery) { return delivery.view == view && delivery.phase == touch->phase(); });
        if (batch == deliveries.end())
            deliveries.push_back({ view, touch->phase(), { touch } });
        else
            batch->touches.push_back(touch);
    }
    for (auto& delivery : deliveries) {
        switch (delivery.phase) {
        case UITouchPhase::Began:
            delivery.view->touchesBegan(delivery.touches, &event);
            break;
        case UITouchPhase::Moved:
            delivery.view->touchesMoved(delivery.touches, &event);
            break;
        case UITouchPhase::Ended:
            delivery.view->touchesEnded(delivery.touches, &event);
            break;
        case UITouchPhase::Cancelled:
            delivery.view->touchesCancelled(delivery.touches, &event);
            break;
        case UITouchPhase::Stationary:
            break;
        }
    }
}

void UIWindow::countTaps(const UIEvent& event)
{
    // One finger coming down again soon on the same view, close to where it lifted, continues the series.
    if (event.allTouches.size() != 1 || !event.allTouches.front())
        return;
    auto& touch = event.allTouches.front();
    auto location = touch->locationInWindow();
    if (touch->phase() == UITouchPhase::Began) {
        auto view = touch->view();
        bool continues = view && _lastTap.view.lock() == view
            && touch->timestamp() - _lastTap.time <= multipleTapInterval
            && std::abs(location.x - _lastTap.location.x) <= multipleTapDistance
            && std::abs(location.y - _lastTap.location.y) <= multipleTapDistance;
        touch->setTapCount(continues ? _lastTap.count + 1 : 1);
    } else if (touch->phase() == UITouchPhase::Ended) {
        _lastTap = { touch->view(), touch->tapCount(), touch->timestamp(), location };
    }
}

Ref<UIResponder> UIWindow::nextResponder() const { return UIApplication::sharedApplication(); }
