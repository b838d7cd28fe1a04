#pragma once

#include <utility>

// Runs a kept callback through a copy of it. The callback may put a new one in its place while it runs (a send from
// inside a reply's handler, a reload that ends an editing, a pop that starts the next screen's request): the one
// running stays whole until it returns, and the new one answers from the next call on.
template <class Callback, class... Arguments> void callHeld(const Callback& kept, Arguments&&... arguments)
{
    if (!kept)
        return;
    auto running = kept;
    running(std::forward<Arguments>(arguments)...);
}
