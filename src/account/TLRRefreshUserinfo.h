#pragma once

#include "platform/core/NSObject.h"

#include <functional>

class TLRUserProfileA;
class TLRUserProfileB;
class UIView;

// The account tab's profile refresh: profile A, then profile B, each merged into the user by its own reply hook.
// One refresh at a time. Main thread.
class TLRRefreshUserinfo : public NSObject {
    TULO_OBJECT(TLRRefreshUserinfo, NSObject)
public:
    ~TLRRefreshUserinfo() override;

    // Nothing unless a user is logged in and no refresh is pending. A failure of A or of B runs `failed`
    // (after B's, what A brought stays); B's success runs `success`; an expired session runs neither (the
    // session-expiry handling takes over). The view hosts the progress indicator (held weakly).
    void reqUserinfoABWithView(const Ref<UIView>& view, std::function<void()> success, std::function<void()> failed);

    Ref<TLRUserProfileA> reqUserinfoA;
    Ref<TLRUserProfileB> reqUserinfoB;

private:
    void sendB(const Ref<UIView>& view, std::function<void()> success, std::function<void()> failed);
};
