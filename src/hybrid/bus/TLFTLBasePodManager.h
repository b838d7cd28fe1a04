#pragma once

#include "src/hybrid/bus/TLFBasePodManager.h"

// A module manager outside the plug-in table: the bus does not reach it.
class TLFTLBasePodManager final : public TLFBasePodManager {
    TULO_OBJECT(TLFTLBasePodManager, TLFBasePodManager)
public:
    static Ref<TLFTLBasePodManager> singleManager() { return sharedManagerOf<TLFTLBasePodManager>(); }

    // Makes the screen the tab bar manager's presenting screen.
    static void setCurrentVCToAppDelegate(const Ref<NSObject>& screen);

    void writeWillCallLogAry() { }
    void writeWillCallLogDic() { }
    void writeWillCallLogObj() { }
    void showBottomView(const Value&, const Value&) { }
};
