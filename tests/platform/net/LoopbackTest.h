/*
 * Gives network tests a fixture with a running fake back end, and a helper that turns an error
 * kind into text. SetUp and TearDown both clear the shared transfer engine, cookie storage and
 * cache, so no test sees what another left there. Tests build their addresses with url(), which
 * points at the fake back end.
 */
#pragma once

#include "platform/core/Result.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/net/NSURLCache.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

inline std::string errorKindName(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::Transport:
        return "Transport";
    case ErrorKind::HttpStatus:
        return "HttpStatus";
    case ErrorKind::TimedOut:
        return "TimedOut";
    case ErrorKind::Cancelled:
        return "Cancelled";
    case ErrorKind::BadReply:
        return "BadReply";
    case ErrorKind::SessionExpired:
        return "SessionExpired";
    case ErrorKind::InvalidInput:
        return "InvalidInput";
    case ErrorKind::NotFound:
        return "NotFound";
    case ErrorKind::Io:
        return "Io";
    }
    // Reached only by a value outside the cases above.
    return "?";
}

// A fake back end for the test, and network singletons that start and end empty.
class LoopbackTest : public testing::Test {
protected:
    void SetUp() override
    {
        resetNetwork();
        // A fatal failure here skips the test body, but GoogleTest still runs TearDown.
        ASSERT_TRUE(backEnd.start());
    }
    void TearDown() override
    {
        // The network objects are cleared while the back end is still up.
        resetNetwork();
        backEnd.stop();
    }
    static void resetNetwork()
    {
        HTTPTransferEngine::shared().resetForTesting();
        NSHTTPCookieStorage::resetForTesting();
        NSURLCache::resetForTesting();
    }
    std::string url(const std::string& path) const { return backEnd.baseURL() + path; }

    FakeBackEnd backEnd;
};
