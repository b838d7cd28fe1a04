/*
 * Answers windowRectOf from a per-thread cache held by the outermost living WindowRectsKept, or
 * straight from convertRectToView when there is none. A changed layout pass count empties the
 * cache before it is read.
 */
#include "platform/testing/WindowRects.h"

#include "platform/ui/LayoutPasses.h"
#include "platform/ui/UIView.h"

namespace {
thread_local WindowRectsKept::Kept* keptRects = nullptr;
}

WindowRectsKept::WindowRectsKept()
    : _owns(!keptRects)
{
    if (_owns) {
        _kept.layoutPasses = layoutPassesSoFar();
        keptRects = &_kept;
    }
}

WindowRectsKept::~WindowRectsKept()
{
    // A nested keeper leaves the pointer alone, since it still leads to the outer keeper's
    // rectangles.
    if (_owns)
        keptRects = nullptr;
}

CGRect windowRectOf(const UIView& view)
{
    if (!keptRects)
        return view.convertRectToView(view.bounds(), nullptr);
    if (auto passes = layoutPassesSoFar(); passes != keptRects->layoutPasses) {
        keptRects->rects.clear();
        keptRects->layoutPasses = passes;
    }
    auto [kept, isNew] = keptRects->rects.try_emplace(&view);
    if (isNew)
        kept->second = view.convertRectToView(view.bounds(), nullptr);
    return kept->second;
}
