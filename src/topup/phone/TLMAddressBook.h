#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/ABPeoplePickerNavigationController.h"

#include <functional>
#include <string>
#include <vector>

class ABAddressBook;
class UIViewController;

// The device contacts as the top-up tabs use them: one entry per mobile number, "13900005555-张三" (the digits, a
// hyphen, the last name then the first name), matching typed digits against the entries, and the system contact
// picker for one phone number. Entries are never logged.
class TLMAddressBook final : public NSObject, public ABPeoplePickerNavigationControllerDelegate {
    TULO_OBJECT(TLMAddressBook, NSObject)
public:
    using ContactsBlock = std::function<void(const std::vector<std::string>& entries)>;
    using PhoneBlock = std::function<void(const std::string& phone, const std::string& name)>;

    TLMAddressBook();

    // Asks for access; when granted, the block hears every entry on the address book's own thread (not the main
    // one). Denied: an alert on the main thread and no call.
    void aryAddressBookAllContacts(ContactsBlock block);
    // Access must already be granted.
    std::vector<std::string> aryAddressBookAllPeople() const;
    // The entries holding the digits anywhere (the name part too), at most the first 3.
    static std::vector<std::string> aryAddressBookIncludeNum(
        const std::string& digits, const std::vector<std::string>& people);
    // The name of the first entry whose number is the phone without blanks; "" when none.
    static std::string getPeopleNameWithPhone(const std::string& phone, const std::vector<std::string>& people);
    // Digits of a contact's number without a leading "86"; the entry's number part.
    static std::string mobileOfContactNumber(const std::string& number);
    // Asks for access, then presents the contact picker from the screen; the block hears a valid mobile number,
    // formatted "139 0000 5555", and the contact's name.
    void getFromAddressBookTo(const Ref<UIViewController>& screen, PhoneBlock block);

    void peoplePickerNavigationControllerDidCancel(ABPeoplePickerNavigationController& picker) override;
    void peoplePickerNavigationControllerDidSelectPerson(ABPeoplePickerNavigationController& picker,
        const ABRecord& person, ABPropertyID property, size_t identifier) override;

    Ref<ABAddressBook> addressBook;
    PhoneBlock SelectedPhone;
    bool isAllow { false };

private:
    static void showDeniedAlert();
};
