#pragma once

#include "tests/catalog/CatalogSamples.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITouch.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <string>

// A visible key window for the views under test, and a fresh query state.
class CatalogViewTest : public QueryStateTest {
protected:
    void TearDown() override
    {
        if (_window)
            _window->setHidden(true);
        _window.reset();
        QueryStateTest::TearDown();
    }

    Ref<UIWindow> window()
    {
        if (!_window) {
            _window = std::make_shared<UIWindow>();
            _window->initWithFrame(UIScreen::mainScreen()->bounds());
            _window->makeKeyAndVisible();
        }
        return _window;
    }

    // Puts the view into the window, so that the driver can tap what it holds.
    template <class View> const Ref<View>& show(const Ref<View>& view)
    {
        window()->addSubview(view);
        return view;
    }

    // A finger down and up at a point of the window, delivered to whatever hit testing finds there, as a person's
    // tap would be (the driver's tap insists on a given view).
    void tapAt(CGPoint point)
    {
        auto target = window();
        target->layoutIfNeeded();
        auto touch = std::make_shared<UITouch>();
        touch->setWindow(target);
        touch->setView(target->hitTest(point, nullptr));
        for (auto phase : { UITouchPhase::Began, UITouchPhase::Ended }) {
            touch->setPhase(phase);
            touch->setLocationInWindow(point);
            touch->setTimestamp(Clock::monotonicNow());
            UIEvent event { touch->timestamp(), { touch } };
            target->sendEvent(event);
        }
    }

    static std::string imageName(const Ref<UIImage>& image) { return image ? image->name() : "-"; }

private:
    Ref<UIWindow> _window;
};
