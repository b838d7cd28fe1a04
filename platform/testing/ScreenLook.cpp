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
    treeViews.clear();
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

namespace {

// The trees last found with nothing to lay out, each with the layout changes so far then. A view needs layout only once
// it asks (setNeedsLayout, which a view added to a tree also asks), and every asking is counted: while the count
// stands, such a tree still has nothing to lay out. Held weakly, so that a tree gone is never taken for a new one in
// its place.
std::vector<std::pair<WeakRef<UIView>, std::uint64_t>>& treesLaidOut()
{
    thread_local std::vector<std::pair<WeakRef<UIView>, std::uint64_t>> laidOut;
    return laidOut;
}

}

void layOutWindowOf(const Ref<UIView>& view)
{
    Ref<UIView> root = view->window();
    if (!root)
        root = view;
    auto& laidOut = treesLaidOut();
    std::erase_if(laidOut, [](auto& tree) { return tree.first.expired(); });
    auto changes = layoutChangesSoFar();
    auto kept = std::find_if(laidOut.begin(), laidOut.end(), [&](auto& tree) { return tree.first.lock() == root; });
    if (kept != laidOut.end() && kept->second == changes)
        return;
    root->layoutIfNeeded();
    // Only a layout that found nothing to do leaves nothing to do: one that moved views may have asked for more.
    if (layoutChangesSoFar() != changes)
        return;
    if (kept != laidOut.end())
        kept->second = changes;
    else
        laidOut.emplace_back(root, changes);
}
