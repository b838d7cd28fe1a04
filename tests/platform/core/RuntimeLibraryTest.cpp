/*
 * Looks functions up by name in a shared library opened at run time, and checks that a failed load
 * or look-up gives an answer the caller can test. The C library's strlen serves as the function
 * known to be present; loadOnce fills a struct of function pointers through a resolver and keeps
 * it for later calls.
 */
#include "platform/core/RuntimeLibrary.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(RuntimeLibraryTest, ResolvesTheFunctionsOfALoadedLibraryAndNothingElse)
{
    RuntimeLibrary library("libc.so.6");
    ASSERT_TRUE(library.isLoaded());
    decltype(&std::strlen) length = nullptr;
    ASSERT_TRUE(library.resolve("strlen", length));
    EXPECT_EQ(length("four"), 4u);

    // Starts from a good pointer, so that a failed look-up that overwrote it with null would show.
    decltype(&std::strlen) missing = length;
    EXPECT_FALSE(library.resolve("tulo_no_such_function", missing));
    EXPECT_EQ(missing, length) << "a failed look-up leaves the pointer as it was";
}

TEST(RuntimeLibraryTest, ALibraryThatCannotBeLoadedResolvesNothing)
{
    RuntimeLibrary library("libtulo-no-such-library.so.0");
    EXPECT_FALSE(library.isLoaded());
    decltype(&std::strlen) length = nullptr;
    EXPECT_FALSE(library.resolve("strlen", length));
    EXPECT_EQ(length, nullptr);
}

namespace {

struct RuntimeLibraryLength {
    decltype(&std::strlen) length { nullptr };
};
struct RuntimeLibraryIncomplete {
    decltype(&std::strlen) length { nullptr };
    decltype(&std::strlen) missing { nullptr };
};

// Counts the resolver's runs, so that the second loadOnce can be seen to answer from what the
// first one kept.
int runtimeLibraryResolutions = 0;

bool resolveRuntimeLibraryLength(const RuntimeLibrary& library, RuntimeLibraryLength& functions)
{
    ++runtimeLibraryResolutions;
    return library.resolve("strlen", functions.length);
}

}

TEST(RuntimeLibraryTest, LoadOnceResolvesOnTheFirstCallOnlyAndAnswersNothingWhenAFunctionIsMissing)
{
    auto* first = RuntimeLibrary::loadOnce<RuntimeLibraryLength>("libc.so.6", resolveRuntimeLibraryLength);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->length("four"), 4u);
    EXPECT_EQ(RuntimeLibrary::loadOnce<RuntimeLibraryLength>("libc.so.6", resolveRuntimeLibraryLength), first);
    EXPECT_EQ(runtimeLibraryResolutions, 1);

    // strlen resolves but the second name does not, so the resolver returns false and the
    // half-filled struct is withheld: a caller that gets a pointer need not check its members.
    EXPECT_EQ(RuntimeLibrary::loadOnce<RuntimeLibraryIncomplete>("libc.so.6",
                  [](const RuntimeLibrary& library, RuntimeLibraryIncomplete& functions) {
                      return library.resolve("strlen", functions.length)
                          && library.resolve("tulo_no_such_function", functions.missing);
                  }),
        nullptr);
}
