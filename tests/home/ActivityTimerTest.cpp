/*
 * Checks the countdown behind the rush buy rows and the label that shows it in three boxes.
 * TLTimer lowers delayTime in its own dataArray and tells its delegate about removed rows and
 * ticks. Clock::advance moves time on without waiting, so one second stands for one tick, and the
 * texts and remaining times are read back from the timer afterwards.
 */
#include "src/home/activities/TLTimeLabel.h"
#include "src/home/activities/TLTimer.h"

#include "platform/core/Clock.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// The delay is Json because replies may hold it as text or as a number. Type 1 together with state
// 1 is the running rush buy that can run out.
Json goods(int type, int state, Json delay)
{
    return { { "goodType", type }, { "saleState", state }, { "delayTime", std::move(delay) } };
}

// Both callbacks write to one list, so a test can check their order as well as their number.
class Listener final : public NSObject, public GroupStateChangedDelegate {
public:
    void didGroupStateChangedRowNum(int index) override { events.push_back("removed " + std::to_string(index)); }
    void didupdataTimer() override { events.push_back("tick"); }
    std::vector<std::string> events;
};

// The members are created before the constructor body runs, so the timer and the listener exist
// when they are joined there.
struct TimerFixture {
    TimerFixture(Json list)
    {
        timer->dataArray = std::move(list);
        timer->delegate = std::static_pointer_cast<GroupStateChangedDelegate>(listener);
    }
    Ref<TLTimer> timer = std::make_shared<TLTimer>();
    Ref<Listener> listener = std::make_shared<Listener>();
};

}

TEST(TLTimer, TwoRunOutInOneTickEachWithItsIndexAtRemoval)
{
    TimerFixture fixture(Json::array({ goods(1, 1, "9"), goods(1, 1, 0), goods(0, 0, "0"), goods(1, 1, "0") }));
    fixture.timer->start();
    Clock::advance(1);
    // The second item leaves at index 1, which moves the last one from 3 to 2, and that is the
    // index it reports. The tick comes once, after the removals.
    EXPECT_EQ(fixture.listener->events, (std::vector<std::string> { "removed 1", "removed 2", "tick" }));
    ASSERT_EQ(fixture.timer->dataArray.size(), 2u);
    EXPECT_EQ(fixture.timer->dataArray[0]["delayTime"], "8");
    // Goods that are no running rush buy count on below zero and stay.
    EXPECT_EQ(fixture.timer->dataArray[1]["delayTime"], "-1");
}

TEST(TLTimer, OtherGoodsCountBelowZeroAndStay)
{
    // Each item misses type 1 or state 1, so none of them is removed: 1 - 3 = -2.
    TimerFixture fixture(Json::array({ goods(1, 2, "1"), goods(0, 1, "1"), goods(2, 0, "1") }));
    fixture.timer->start();
    Clock::advance(3);
    ASSERT_EQ(fixture.timer->dataArray.size(), 3u);
    for (auto& entry : fixture.timer->dataArray)
        EXPECT_EQ(entry["delayTime"], "-2");
    EXPECT_EQ(fixture.timer->getUpdateTimeWithRow(0), "00:00:00");
}

TEST(TLTimer, AnEmptiedListStopsAndALaterStartRunsAgain)
{
    TimerFixture fixture(Json::array({ goods(1, 1, "1") }));
    fixture.timer->start();
    Clock::advance(1);
    // The first tick brings the time to 0 and the row stays for one more second. The next tick
    // removes it.
    EXPECT_EQ(fixture.timer->getUpdateTimeWithRow(0), "00:00:00");
    Clock::advance(1);
    EXPECT_TRUE(fixture.timer->dataArray.empty());
    EXPECT_FALSE(fixture.timer->isRunning());
    // The tick that empties the list reports the removal but no update.
    EXPECT_EQ(fixture.listener->events, (std::vector<std::string> { "tick", "removed 0" }));
    fixture.timer->dataArray = Json::array({ goods(1, 1, "5") });
    fixture.timer->start();
    EXPECT_TRUE(fixture.timer->isRunning());
    Clock::advance(1);
    EXPECT_EQ(fixture.timer->dataArray[0]["delayTime"], "4");
}

TEST(TLTimer, TheBackgroundIsSubtractedFromRunningRushBuysOnly)
{
    TimerFixture fixture(Json::array({ goods(1, 1, "100"), goods(1, 2, "100"), goods(1, 1, "1"), goods(0, 0, "100") }));
    // 100 - 30 = 70, and 1 - 30 is below zero, so that row goes. The other two keep their 100, and
    // the last of them moves up to index 2.
    fixture.timer->dealWithDataSubFromBackGround(30);
    ASSERT_EQ(fixture.timer->dataArray.size(), 3u);
    EXPECT_EQ(fixture.timer->dataArray[0]["delayTime"], "70");
    EXPECT_EQ(fixture.timer->dataArray[1]["delayTime"], "100");
    EXPECT_EQ(fixture.timer->dataArray[2]["delayTime"], "100");
    EXPECT_EQ(fixture.listener->events, (std::vector<std::string> { "removed 2" }));
}

TEST(TLTimer, CountdownTexts)
{
    struct Case {
        Json delay;
        const char* text;
    };
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. 400000 seconds are 111 hours, 6 minutes
    // and 40 seconds: the hours stop at 99 while the rest is kept. A row past the end gives an
    // empty text.
    for (const auto& each : std::vector<Case> { { "3725", "01:02:05" }, { 399600 + 400, "99:06:40" },
             { "-5", "00:00:00" }, { "59", "00:00:59" }, { "36000", "10:00:00" } }) {
        SCOPED_TRACE(each.delay.dump());
        TimerFixture fixture(Json::array({ goods(1, 1, each.delay) }));
        EXPECT_EQ(fixture.timer->getUpdateTimeWithRow(0), each.text);
        EXPECT_EQ(fixture.timer->getUpdateTimeWithRow(1), "");
    }
}

TEST(TLTimer, GoingAwayStopsTheTimer)
{
    auto listener = std::make_shared<Listener>();
    {
        auto timer = std::make_shared<TLTimer>();
        timer->dataArray = Json::array({ goods(1, 1, "9") });
        timer->delegate = std::static_pointer_cast<GroupStateChangedDelegate>(listener);
        timer->start();
    }
    // The block's end dropped the test's reference to the timer, so these two seconds must bring
    // no callbacks.
    Clock::advance(2);
    EXPECT_TRUE(listener->events.empty());
}

TEST(TLTimeLabel, TwoPartsLeaveTheSecondsBox)
{
    auto label = std::make_shared<TLTimeLabel>();
    label->initWithFrame(CGRectMake(40, 50, 10, 10));
    // The size is fixed, and the frame passed in has no effect.
    EXPECT_EQ(label->frame(), CGRectMake(0, 0, 90, 22));
    label->setText("01:02:03");
    label->setText("12:34");
    EXPECT_EQ(label->hourLabel->text(), "12");
    EXPECT_EQ(label->minuteLabel->text(), "34");
    // A text of two parts fills hours and minutes, and the seconds keep the value of the earlier
    // text.
    EXPECT_EQ(label->secondLabel->text(), "03");
    EXPECT_EQ(label->secondLabel->frame(), CGRectMake(70, 0, 20, 22));
}
