#pragma once

#include "platform/core/NSObject.h"

#include <functional>

class SBViewController;
class UIView;

// A chat entry's wait for the chat account's login: one wait at a time, so a new one replaces the pending one and
// one login opens one chat. Main thread.
class TLFZXKFChatLoginWait final {
public:
    ~TLFZXKFChatLoginWait() { stop(); }

    // The block hears whether the login succeeded; the wait goes on until stopped.
    void start(std::function<void(bool isSuccess)> finished);
    void stop();

private:
    Ref<NSObject> _observer;
};

// Shows or hides, on the main queue's next turn, the screen's "客服登录中..." indicator, which leaves the screen
// usable, and the status bar's activity mark. `shown` hears the screen's view while the indicator shows, nothing
// once it is hidden; nothing happens to a screen that is gone by then.
void showChatLoginWaiting(const WeakRef<SBViewController>& screen, bool show,
    std::function<void(const Ref<UIView>& hudView)> shown);
