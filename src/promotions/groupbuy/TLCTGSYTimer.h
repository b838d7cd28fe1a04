#pragma once

#include "platform/core/NSObject.h"

#include <optional>
#include <string>
#include <vector>

class NSTimer;
class TLMTGGoodsDetail;

class TLCTGSYTimerDelegate {
public:
    virtual ~TLCTGSYTimerDelegate() = default;
    virtual void didupdataTimer() = 0;
};

// Counts down the remaining seconds of a list page's goods rows, one second a tick (told to the delegate), and
// turns them into the tiles' texts. A row without goods or a goods without a number counts as nothing left. One
// timer at most; the owner stops the clock before letting it go. Main thread.
class TLCTGSYTimer : public NSObject {
    TULO_OBJECT(TLCTGSYTimer, NSObject)
public:
    using Rows = std::vector<std::vector<Ref<TLMTGGoodsDetail>>>;

    ~TLCTGSYTimer() override;
    void start();
    void parserData();
    void stop();
    void dealWithData();
    void dealWithDataSubFromBackGround(long long seconds);
    // The texts of a row's goods; nothing for a row out of range.
    std::optional<std::vector<std::string>> getUpdateTimeArrayWithRow(long row) const;
    // The text of a remaining time: "已结束", the days rounded up, or hours, minutes and seconds.
    static std::string timeText(long long seconds);
    bool isRunning() const { return timer != nullptr; }

    Rows dataArray;
    Ref<NSTimer> timer;
    WeakRef<TLCTGSYTimerDelegate> delegate;
};
