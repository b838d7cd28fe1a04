#pragma once

#include "platform/core/NSObject.h"
#include "platform/core/Value.h"

#include <mutex>

// The jumps out of web pages into native screens, handed in by the app delegate at launch and called by the web
// screen and TLURLHandle. A block not handed in yet answers yes (the page goes on loading) and does nothing
// else. Any thread.
class TLFWebJumpManage : public NSObject {
    TULO_OBJECT(TLFWebJumpManage, NSObject)
public:
    static Ref<TLFWebJumpManage> sharedManager();

    // (item dictionary, screen, parameter dictionary); its answer means nothing.
    Value::Callback jsJumpToTargetVC() const;
    // (URL parameters, screen, URL text) → flag: yes to let the page load.
    Value::Callback jumpToLoginVC() const;
    // (URL parameters, screen, URL text) → flag: yes to let the page load.
    Value::Callback wapJumpToClient() const;
    void setJsJumpToTargetVC(Value::Callback block);
    void setJumpToLoginVC(Value::Callback block);
    void setWapJumpToClient(Value::Callback block);

private:
    mutable std::mutex _mutex;
    Value::Callback _jsJumpToTargetVC; // Guarded by _mutex.
    Value::Callback _jumpToLoginVC; // Guarded by _mutex.
    Value::Callback _wapJumpToClient; // Guarded by _mutex.
};
