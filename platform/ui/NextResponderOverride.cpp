/*
 * Keeps one table for the whole process, from a view's address to the responder that follows it in
 * place of its superview.
 */
#include "platform/ui/NextResponderOverride.h"

#include "platform/ui/UIResponder.h"
#include "platform/ui/UIView.h"

#include <map>

namespace {

// Keyed by the view's address; an entry whose responder has gone reads as none.
std::map<const UIView*, WeakRef<UIResponder>>& overrides()
{
    static std::map<const UIView*, WeakRef<UIResponder>> table;
    return table;
}

}

void NextResponderOverride::set(const UIView& view, const Ref<UIResponder>& responder)
{
    // Null removes the entry instead of storing an empty one, so of() can return early once the
    // table is empty.
    if (responder)
        overrides()[&view] = responder;
    else
        overrides().erase(&view);
}

Ref<UIResponder> NextResponderOverride::of(const UIView& view)
{
    auto& table = overrides();
    if (table.empty())
        return nullptr;
    auto found = table.find(&view);
    return found == table.end() ? nullptr : found->second.lock();
}
