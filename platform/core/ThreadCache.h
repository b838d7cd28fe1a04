#pragma once

// A cache of the calling thread's own, for the paths that answer the same question many times a second.
//
// A thread's thread_local objects end before the process's statics: on the main thread, a static that ends later
// (a screen held by a shared manager, say) may still ask, and a plain thread_local cache would then be read after
// its end. threadCache<T>() gives the thread's T, or nullptr once that thread's T has ended, when the caller
// answers without its cache. Each T is a cache of its own: give each use a type of its own.
template <class T> T* threadCache()
{
    // Trivially destructible, so it can still be read once the thread's other objects have ended.
    thread_local bool ended = false;
    struct Holder {
        T value;
        ~Holder() { ended = true; }
    };
    if (ended)
        return nullptr;
    thread_local Holder holder;
    return &holder.value;
}
