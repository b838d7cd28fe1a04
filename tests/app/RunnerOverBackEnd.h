#pragma once

#include "app/AppRunner.h"

#include "platform/core/NSOperationQueue.h"
#include "platform/testing/FakeBackEnd.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

// An operation that sends what it is given, from the operation queue's thread.
class SendingOperation final : public NSOperation {
public:
    explicit SendingOperation(std::function<void()> send)
        : _send(std::move(send))
    {
    }
    void main() override { _send(); }

private:
    std::function<void()> _send;
};

// The runner over a loopback fake back end, which TULO_MOBILE_HOST names while the runner lives.
class RunnerOverBackEnd : public testing::Test {
protected:
    // Starts the back end, with the routes set before, and the runner from the root.
    void startRunner(AppRunnerRoot root = AppRunnerRoot::Specimens)
    {
        ASSERT_TRUE(backEnd.start());
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
        runner = std::make_unique<AppRunner>(out, root);
    }
    void TearDown() override
    {
        runner.reset();
        unsetenv("TULO_MOBILE_HOST");
        backEnd.stop();
    }

    // The output of one command.
    std::string run(const std::string& line)
    {
        out.str("");
        runner->run(line);
        return out.str();
    }

    FakeBackEnd backEnd;
    std::ostringstream out;
    std::unique_ptr<AppRunner> runner;
};
