#pragma once

#include "platform/core/NSObject.h"

#include <functional>

class SBRequest;
class TLFMaiDianReq;

// Sends the beacons that tell the back end this device reached a point of the app (the guide, the home tab,
// the login screen), and runs the login plug-in's check whether a picture captcha is needed. Each kind keeps
// at most one pending request: a new call of a kind cancels the pending one, whose callbacks never run. Kinds
// do not affect each other. Beacons are fire-and-forget; failures are dropped silently. Main thread.
class TLFMaiDianManager final : public NSObject {
    TULO_OBJECT(TLFMaiDianManager, NSObject)
public:
    // Made on first use and kept for the process.
    static Ref<TLFMaiDianManager> shareMaiDianManager();
    // Cancels every pending request and forgets them.
    static void resetForTesting();

    void sendYinDaoYeReq();
    void sendHomeReq();
    void sendDengLuReq();
    // The block hears, on the main thread, whether a captcha is needed: false after any failure or when the
    // user cancels the progress indicator. A later call cancels this one's check, and this block is never called.
    void sendYZMReq(std::function<void(bool)> block);

    // The pending request of each kind, or nothing.
    Ref<TLFMaiDianReq> reqYinDao;
    Ref<TLFMaiDianReq> reqHome;
    Ref<TLFMaiDianReq> reqDenglu;
    // The captcha-need check of the account side, made by class name.
    Ref<SBRequest> reqYZM;

private:
    enum class Beacon { YinDao, Home, DengLu };
    Ref<TLFMaiDianReq>& pendingBeacon(Beacon);
    void sendBeacon(Beacon, const char* letter);
    void cancelAll();
};
