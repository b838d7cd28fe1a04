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
