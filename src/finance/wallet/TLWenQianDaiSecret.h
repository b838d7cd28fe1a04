#pragma once

#include <optional>
#include <string>

// The wallet's gesture lock on this device, per logged-in user (by profile id): the gesture (one digit per grid
// point, 0 to 8 row by row), the tries left before the lock-out (5 to start) and the switch. All users' records live
// in one user-defaults entry, every value encrypted with the login key. Without a profile id nothing is read (no
// gesture, switch off, 5 tries) and nothing written. Main thread.
class TLWenQianDaiSecret {
public:
    static std::optional<std::string> getPassWord();
    static bool exist();
    // No sequence stores the empty object, which reads as no gesture.
    static bool changePassword(const std::optional<std::string>& sequence);
    // The gesture and the tries; the switch stays.
    static void clear();
    static int getShengYuShuRuCiShu();
    // False when no try is left; a missing counter counts as 5 and becomes 4.
    static bool reduceSecretNumber();
    static void removeSecretNumber();
    static bool getShouShiSwitch();
    static bool setShouShiSwitch(bool on);
};
