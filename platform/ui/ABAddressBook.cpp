/*
 * Copies the device profile's contacts into a book when it is made, and hands them out once that
 * same book's access request has been granted. A request goes through PermissionQuestion first;
 * when no question is put, it settles `_isGranted` from the profile and then reports on a global
 * queue.
 */
#include "platform/ui/ABAddressBook.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/PermissionQuestion.h"

TULO_REGISTER_CLASS(ABAddressBook)

Ref<ABAddressBook> ABAddressBook::create()
{
    auto book = std::make_shared<ABAddressBook>();
    long long identifier = 0;
    for (const auto& contact : DeviceProfile::shared().contacts)
        book->_people.push_back({ ++identifier, contact.lastName, contact.firstName, contact.phones });
    return book;
}

PermissionState ABAddressBook::authorizationStatus() { return DeviceProfile::shared().contactsPermission; }

void ABAddressBook::requestAccess(AccessCompletion completion)
{
    // The book waits for the answer with the question, as a phone's does even when its caller has let it go.
    auto asked = PermissionQuestion::ask(PermissionKind::Contacts,
        [book = self<ABAddressBook>(), completion](PermissionState) { book->requestAccess(completion); });
    // The answer calls requestAccess again, so the completion waits for that second pass. The
    // question got a copy because this pass still needs the completion when nothing was asked.
    if (asked)
        return;
    bool granted = authorizationStatus() == PermissionState::Authorized;
    // Set before the completion is queued, so that a completion which reads the people at once
    // finds them.
    _isGranted = granted;
    DispatchQueue::global()->async([completion = std::move(completion), granted] {
        if (completion)
            completion(granted);
    });
}

std::vector<ABRecord> ABAddressBook::copyArrayOfAllPeople() const
{
    if (!_isGranted)
        return {};
    return _people;
}
