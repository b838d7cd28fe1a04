#include "platform/testing/ScreenLook.h"

#include "platform/core/Clock.h"
#include "platform/ui/LayoutPasses.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIWindow.h"

#include <algorithm>

namespace {
thread_local ScreenLook* lookInForce = nullptr;
}

ScreenLook::ScreenLook()
    : _owns(!lookInForce)
{
    if (!_owns)
        return;
    _viewChanges = viewChangesSoFar();
    _clockNow = Clock::now();
    lookInForce = this;
}

ScreenLook::~ScreenLook()
{
    if (_owns)
        lookInForce = nullptr;
}

ScreenLook* ScreenLook::current()
{
    auto* look = lookInForce;
    if (!look)
        return nullptr;
    auto changes = viewChangesSoFar();
    auto now = Clock::now();
    if (changes != look->_viewChanges || now != look->_clockNow) {
        look->forget();
        look->_viewChanges = changes;
        look->_clockNow = now;
    }
    return look;
}

void ScreenLook::forgetWhatWasSeen()
{
    if (lookInForce)
        lookInForce->forget();
}

void ScreenLook::forget()
{
    rects.clear();
    clips.clear();
    covers.clear();
    receivers.clear();
    hidersExtents.clear();
    laidOut.clear();
}

CGRect windowRectOf(const UIView& view)
{
    auto* look = ScreenLook::current();
    if (!look)
        return view.convertRectToView(view.bounds(), nullptr);
    auto [kept, isNew] = look->rects.try_emplace(&view);
    if (isNew)
        kept->second = view.convertRectToView(view.bounds(), nullptr);
    return kept->second;
}

void layOutWindowOf(const Ref<UIView>& view)
{
    Ref<UIView> root = view->window();
    if (!root)
        root = view;
    auto* look = ScreenLook::current();
    if (!look) {
        root->layoutIfNeeded();
        return;
    }
    if (std::find(look->laidOut.begin(), look->laidOut.end(), root.get()) != look->laidOut.end())
        return;
    auto changes = viewChangesSoFar();
    root->layoutIfNeeded();
    // Only a layout that found nothing to do leaves nothing to do: one that moved views may have asked for more (and
    // has made the look forget what it kept).
    if (viewChangesSoFar() == changes)
        look->laidOut.push_back(root.get());
}
