#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>

// dynamic_cast for the casts made over and over on a hot path, such as a table asking for its delegate (a screen,
// whose class sits deep in a tree of bases) for every row. A cast walks the class tree each time; its answer depends
// only on the kind of cast, the object's class and where the given pointer lies within the object, and the last two
// are fixed by the virtual table that pointer's subobject points at (an object under construction or destruction
// points at a table of its own). Each thread keeps the last answers it worked out, as the step from the given pointer
// to the answer, in one small table shared by every kind of cast; an answer not kept is cast as usual. The virtual
// tables are the program's and its libraries', which stay loaded.
namespace CachedCastDetail {

struct Answer {
    const void* table { nullptr };
    const void* kind { nullptr };
    std::intptr_t step { 0 };
};
// The step of a cast that answers nothing; no object is that large.
constexpr std::intptr_t noObject = std::numeric_limits<std::intptr_t>::min();

// The two places an answer for that table and kind of cast may be kept in: a thread's table of 128 places (3 KB, all
// zeros at first, so a new thread pays nothing to set it up) in pairs, each pair keeping the last two answers that
// fell in it.
inline Answer* answersFor(const void* table, const void* kind)
{
    constexpr unsigned pairBits = 6;
    thread_local std::array<Answer, std::size_t { 2 } << pairBits> answers {};
    constexpr std::uint64_t spread = 0x9E3779B97F4A7C15u;
    auto key = (reinterpret_cast<std::uintptr_t>(table) ^ (reinterpret_cast<std::uintptr_t>(kind) * spread)) * spread;
    return &answers[2 * (key >> (64 - pairBits))];
}

// An address of its own for each kind of cast.
template <class Target, class Source> struct Kind {
    static constexpr char tag = 0;
};

}

template <class Target, class Source> Target* cachedDynamicCast(Source* object)
{
    static_assert(std::is_polymorphic_v<Source> && sizeof(std::uintptr_t) == 8);
    if (!object)
        return nullptr;
    // A polymorphic subobject begins with its table pointer.
    const void* table = nullptr;
    std::memcpy(&table, static_cast<const void*>(object), sizeof table);
    const void* kind = &CachedCastDetail::Kind<Target, Source>::tag;
    auto* pair = CachedCastDetail::answersFor(table, kind);
    auto from = reinterpret_cast<std::intptr_t>(object);
    for (auto* answer = pair; answer != pair + 2; ++answer) {
        if (answer->table == table && answer->kind == kind)
            return answer->step == CachedCastDetail::noObject ? nullptr : reinterpret_cast<Target*>(from + answer->step);
    }
    auto* cast = dynamic_cast<Target*>(object);
    pair[1] = pair[0];
    pair[0] = { table, kind, cast ? reinterpret_cast<std::intptr_t>(cast) - from : CachedCastDetail::noObject };
    return cast;
}

template <class Target, class Source>
std::shared_ptr<Target> cachedDynamicPointerCast(const std::shared_ptr<Source>& object)
{
    auto* cast = cachedDynamicCast<Target>(object.get());
    return cast ? std::shared_ptr<Target>(object, cast) : nullptr;
}
