#include "platform/core/HeldCall.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

TEST(HeldCall, AKeptCallbackThatReplacesItselfRunsWholeAndTheNewOneAnswersNext)
{
    std::function<void(int)> kept;
    std::string heard;
    auto capture = std::make_shared<std::string>("first");
    std::weak_ptr<std::string> watch = capture;
    bool aliveAfterReplacing = false;
    kept = [&kept, &heard, &aliveAfterReplacing, watch, capture](int value) {
        // What it reads after the replacement is taken first, off its captures.
        auto watched = watch;
        auto* record = &heard;
        auto* alive = &aliveAfterReplacing;
        // A reload inside the handler configures it again with a new callback.
        kept = [record](int next) { *record += " second " + std::to_string(next); };
        *alive = !watched.expired();
        *record += (*alive ? *watched.lock() : std::string("gone")) + " " + std::to_string(value);
    };
    capture.reset();
    callHeld(kept, 1);
    EXPECT_TRUE(aliveAfterReplacing) << "the running callback was freed by its replacement";
    callHeld(kept, 2);
    EXPECT_EQ(heard, "first 1 second 2");
    kept = nullptr;
    callHeld(kept, 3);
    EXPECT_EQ(heard, "first 1 second 2");
}
