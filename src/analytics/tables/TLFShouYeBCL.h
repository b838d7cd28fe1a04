#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

// Tracks the home tab: its page, the taps on its navigation bar, the selection of the bottom tabs, the home
// pop-up and its lucky-draw game, and the opening of local notifications.
class TLFShouYeBCL final : public NSObject {
    TULO_OBJECT(TLFShouYeBCL, NSObject)
public:
    static void SYTrackStateBCL();
    // Positions count from 1.
    static void SYNavBarBCLWithIndex(long index);
    // The tab's position, 1 (home) to 5 (account); the cart (4) and the account (5) carry no "eVar3".
    static void SYBottomViewBCLWithIndex(long index);
    // Null names the pop-up itself; any text, "" included, names the control used.
    static void goodLuckClickBCL(const Json& text);
    static void sendPushBCLWithName(const Json& name);
    static void SYHomePopHuoDongBCL();
};
