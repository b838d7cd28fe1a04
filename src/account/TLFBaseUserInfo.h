#pragma once

#include "src/foundation/SBModel.h"

// The login flags every screen consults: one shared instance for the whole process, which the shared user
// (TLFUserInfo::baseInfo) points at. Written on the main thread.
class TLFBaseUserInfo : public SBModel {
    TULO_OBJECT(TLFBaseUserInfo, SBModel)
public:
    // Made on first use; any thread.
    static Ref<TLFBaseUserInfo> shared();
    // Clears the flags of the shared instance.
    static void resetForTesting();

    // Clears all three flags.
    void baseLoginOut();

    // A user is logged in.
    bool isLogined { false };
    // An automatic login request is under way.
    bool isAutoLogin { false };
    // The current login came through an outside account rather than a password.
    bool isQuickLogin { false };
};
