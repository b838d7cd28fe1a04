#pragma once

#include "platform/core/DeviceProfile.h"
#include "platform/core/NSObject.h"

#include <atomic>
#include <functional>
#include <string>
#include <vector>

// One person of the address book as the app reads it: name parts and labelled phones. A copy: safe to hand to
// any thread.
struct ABRecord {
    long long recordID { 0 }; // From 1, in the address book's order.
    std::string lastName;
    std::string firstName;
    std::vector<std::pair<std::string, std::string>> phones; // Label, then the number as typed.
};

// The device's address book, headless: the people of the device profile, behind its contacts permission. A
// question that nobody answered (no permission decided yet) counts as a refusal and leaves the permission
// undecided, as a dismissed system question does. Access is answered on a global queue, as the system answers
// from a thread of its own. Made on the main thread.
class ABAddressBook final : public NSObject {
    TULO_OBJECT(ABAddressBook, NSObject)
public:
    using AccessCompletion = std::function<void(bool granted)>;

    static Ref<ABAddressBook> create();
    static PermissionState authorizationStatus();

    // The completion runs once, on a global queue.
    void requestAccess(AccessCompletion completion);
    // Every person, in order; nothing until an access request of this book was granted. Any thread.
    std::vector<ABRecord> copyArrayOfAllPeople() const;

private:
    std::atomic<bool> _isGranted { false };
    // The people as they were when the book was made, so that a global queue reads a copy.
    std::vector<ABRecord> _people;
};
