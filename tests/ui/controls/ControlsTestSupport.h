#pragma once

#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// A bundle of its own for each test (the style images, placeholders and strings tables the controls name,
// as plain pictures of known sizes) and a visible key window to put views in.
class ControlsTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A PNG of that many points at scale 1.
    static std::string pngOfSize(int width, int height);
    // Adds an image to the test's bundle.
    void addBundleImage(const std::string& name, int width, int height);
    // The visible key window, the size of the screen.
    Ref<UIWindow> window();

private:
    std::string _resources;
    Ref<UIWindow> _window;
};

// The bundle name of an image, "-" for none.
std::string imageName(const Ref<UIImage>& image);

// A finger down at one point and up at another (window coordinates), delivered by the window as the user's
// touch would be: to the view under the first point.
void touchDownAndUp(UIWindow& window, CGPoint down, CGPoint up);

// A finger drag from a point (window coordinates) as a person drags: moved by `translation` in steps of at
// most 10 points, 0.01 seconds of tracking time apart, the last step at `velocity` (points per second) or
// nearly at rest for none, then lifted. `beforeLift` runs while the finger is still down.
void dragFrom(UIWindow& window, CGPoint start, CGPoint translation, CGPoint velocity = {},
    const std::function<void()>& beforeLift = nullptr);

template <class View> Ref<View> makeView(const CGRect& frame)
{
    auto view = std::make_shared<View>();
    view->initWithFrame(frame);
    return view;
}

// Readable geometry in failure messages.
inline void PrintTo(const CGRect& rect, std::ostream* stream) { *stream << NSStringFromCGRect(rect); }
inline void PrintTo(const CGPoint& point, std::ostream* stream) { *stream << NSStringFromCGPoint(point); }
inline void PrintTo(const UIEdgeInsets& insets, std::ostream* stream) { *stream << NSStringFromUIEdgeInsets(insets); }
