#pragma once

// What the phone itself keeps across the app's starts, beside the app's folders: the answers the person gave to the
// system's permission questions, and the clock, which carries on from where the last run left it (a phone's clock
// never runs back, so what the app stamped in one run lies in the past of the next). Main thread only.
namespace DeviceStateFile {

// The clock's time the last run on this phone ended at; nothing on a new phone.
double restoredClock(double newPhone);
// The permission answers of earlier runs into the device profile.
void restorePermissions();
// The clock's time and the permission answers, written over the last ones.
void save();

}
