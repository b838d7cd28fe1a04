#pragma once

#include "src/ui/base/Forward.h"

#include "platform/core/NSObject.h"

#include <functional>

// What a screen lays over the whole app (a sheet, picker or dialog on a window, a window of its own) goes with the
// screen that shows it: otherwise a screen that leaves while it is open (a notification's 查看, another app opening
// a link, back) leaves it covering every tab. The screen is found from what the caller knows: the screen itself, a
// view inside it, or else the screen in front when the cover shows. Main thread only.
namespace ScreenCover {

// The screen in front: the last of the app's screens to appear that has not disappeared since; nullptr when none is.
Ref<SBViewController> frontScreen();
// The nearest screen whose view holds the view (the view itself included); nullptr when none does (a window, the
// navigation's own view).
Ref<SBViewController> screenHolding(const UIView& view);
// The owner when it is a screen, the screen holding it when it is a view inside one, otherwise the screen in front.
Ref<SBViewController> screenOf(const Ref<NSObject>& owner);

// `close` runs once when the owner's screen goes (SBViewController::closesWithScreen): it holds what it closes
// weakly and does nothing once that has gone by itself. With no screen to go with (the app still starting), nothing
// ties it.
void closesWith(const Ref<NSObject>& owner, std::function<void()> close);
// For a cover put on `host`: when no screen holds the host (a window), `close` runs when the screen in front goes.
// A cover inside a screen's view goes with that view and is left alone.
void closesWithHost(const Ref<UIView>& host, std::function<void()> close);
// The cover, already laid over the app, leaves its superview when the owner's screen goes, unless it has left it or
// moved by then.
void removesWith(const Ref<NSObject>& owner, const Ref<UIView>& cover);
// Lays the cover on top of the key window (nothing without one) and ties it to the owner's screen as removesWith
// does. Showing a cover already there only brings it to the top.
void showOnKeyWindow(const Ref<NSObject>& owner, const Ref<UIView>& cover);

}
