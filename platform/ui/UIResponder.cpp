/*
 * Keeps one weak, process-wide slot for the first responder, and by default hands touches and
 * motion along the chain that nextResponder forms. Both become and resign work on that slot, so
 * setting it for one responder takes it from another. An event that reaches the end of the chain
 * is dropped.
 */
#include "platform/ui/UIResponder.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(UIResponder)

namespace {

// The first responder of the process. Held weakly: a control that goes away stops being first responder.
WeakRef<UIResponder>& firstResponder()
{
    // Never destroyed: teardown that runs while the program exits may still reach it.
    static auto* responder = new WeakRef<UIResponder>;
    return *responder;
}

}

Ref<UIResponder> UIResponder::nextResponder() const { return nullptr; }

Ref<UIResponder> UIResponder::currentFirstResponder() { return firstResponder().lock(); }

bool UIResponder::isFirstResponder() const
{
    auto current = firstResponder().lock();
    return current && current.get() == this;
}

bool UIResponder::canBecomeFirstResponder() const { return false; }

bool UIResponder::canResignFirstResponder() const { return true; }

bool UIResponder::becomeFirstResponder()
{
    if (isFirstResponder())
        return true;
    if (!canBecomeFirstResponder())
        return false;
    // The holder gives up the slot before it is filled again. If it refuses, the slot is left
    // alone and the caller is told false.
    if (auto current = firstResponder().lock()) {
        if (!current->canResignFirstResponder() || !current->resignFirstResponder())
            return false;
    }
    firstResponder() = self<UIResponder>();
    return true;
}

bool UIResponder::resignFirstResponder()
{
    // The slot is cleared only by its holder; otherwise a responder without focus could take it
    // from the one that has it.
    if (isFirstResponder())
        firstResponder().reset();
    return true;
}

void UIResponder::touchesBegan(const UITouchSet& touches, const UIEvent* event)
{
    if (auto next = nextResponder())
        next->touchesBegan(touches, event);
}

void UIResponder::touchesMoved(const UITouchSet& touches, const UIEvent* event)
{
    if (auto next = nextResponder())
        next->touchesMoved(touches, event);
}

void UIResponder::touchesEnded(const UITouchSet& touches, const UIEvent* event)
{
    if (auto next = nextResponder())
        next->touchesEnded(touches, event);
}

void UIResponder::touchesCancelled(const UITouchSet& touches, const UIEvent* event)
{
    if (auto next = nextResponder())
        next->touchesCancelled(touches, event);
}

void UIResponder::motionEnded(long subtype, const UIEvent* event)
{
    if (auto next = nextResponder())
        next->motionEnded(subtype, event);
}
