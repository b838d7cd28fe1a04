#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>

// dynamic_cast for the casts made over and over on a hot path, such as a table asking for its delegate (a screen,
// whose class sits deep in a tree of bases) for every row. A cast walks the class tree each time; its answer depends
// only on the object's class and on where the given pointer lies within the object, and both are fixed by the virtual
// table that pointer's subobject points at (an object under construction or destruction points at a table of its
// own). Each thread keeps, per kind of cast, the answers for the last few tables it met, as the step from the given
// pointer to the answer; a table not kept is cast as usual. The tables are the program's and its libraries', which
// stay loaded.
template <class Target, class Source> Target* cachedDynamicCast(Source* object)
{
    static_assert(std::is_polymorphic_v<Source>);
    if (!object)
        return nullptr;
    // A polymorphic subobject begins with its table pointer.
    const void* table = nullptr;
    std::memcpy(&table, static_cast<const void*>(object), sizeof table);
    struct Answer {
        const void* table { nullptr };
        std::intptr_t step { 0 };
        bool isNull { true };
    };
    constexpr std::size_t keptAnswers = 8;
    thread_local std::array<Answer, keptAnswers> answers {};
    thread_local std::size_t nextAnswer = 0;
    auto from = reinterpret_cast<std::intptr_t>(object);
    for (auto& answer : answers) {
        if (answer.table == table)
            return answer.isNull ? nullptr : reinterpret_cast<Target*>(from + answer.step);
    }
    auto* cast = dynamic_cast<Target*>(object);
    auto& kept = answers[nextAnswer];
    nextAnswer = (nextAnswer + 1) % keptAnswers;
    kept = { table, cast ? reinterpret_cast<std::intptr_t>(cast) - from : 0, cast == nullptr };
    return cast;
}

template <class Target, class Source>
std::shared_ptr<Target> cachedDynamicPointerCast(const std::shared_ptr<Source>& object)
{
    auto* cast = cachedDynamicCast<Target>(object.get());
    return cast ? std::shared_ptr<Target>(object, cast) : nullptr;
}
