/*
 * Checks that accelerometer samples reach a manager's handler through its queue and that played
 * system sounds are kept in order. The motion test delivers one sample and then runs the main
 * queue, so it can tell queued delivery from an immediate call. The sound record is shared state,
 * so its test clears it first and last.
 */
#include "platform/ui/CMMotionManager.h"

#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/ui/AudioServices.h"

#include <gtest/gtest.h>

namespace {

TEST(CMMotionManager, SamplesReachActiveManagersOnTheirQueueOnly)
{
    std::vector<double> heard;
    auto active = std::make_shared<CMMotionManager>();
    auto stopped = std::make_shared<CMMotionManager>();
    auto dropped = std::make_shared<CMMotionManager>();
    for (auto* manager : { &active, &stopped, &dropped }) {
        (*manager)->startAccelerometerUpdatesToQueue(
            DispatchQueue::main(), [&heard](const CMAccelerometerData& data) { heard.push_back(data.acceleration.z); });
    }
    stopped->stopAccelerometerUpdates();
    EXPECT_FALSE(stopped->isAccelerometerActive());
    CMMotionManager::deliverAccelerationForTesting({ 0, 0, 2.5 });
    // Released after the sample was delivered but before the queue runs, so its handler must stay
    // silent too: three managers started, one value heard.
    dropped = nullptr;
    EXPECT_TRUE(heard.empty()) << "delivered on the main queue, not at once";
    // Advancing by zero runs the waiting main queue work.
    Clock::advance(0);
    EXPECT_EQ(heard, std::vector<double> { 2.5 });
}

TEST(AudioServices, PlayedSoundsAreRecordedInOrder)
{
    AudioServicesRecord::resetForTesting();
    AudioServicesPlaySystemSound(1351);
    AudioServicesPlaySystemSound(1007);
    EXPECT_EQ(AudioServicesRecord::playedSounds(), (std::vector<SystemSoundID> { 1351, 1007 }));
    AudioServicesRecord::resetForTesting();
    EXPECT_TRUE(AudioServicesRecord::playedSounds().empty());
}

}
