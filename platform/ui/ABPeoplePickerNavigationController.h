#pragma once

#include "platform/ui/ABAddressBook.h"
#include "platform/ui/UINavigationController.h"

#include <string>
#include <vector>

class ABPeoplePickerNavigationController;

// The property a picker shows and hands back.
enum class ABPropertyID { Phone };

// Hears the person's act in the contact picker.
class ABPeoplePickerNavigationControllerDelegate {
public:
    virtual ~ABPeoplePickerNavigationControllerDelegate() = default;
    virtual void peoplePickerNavigationControllerDidCancel(ABPeoplePickerNavigationController&) { }
    // One value of a person's property was chosen: the property and the value's index in it.
    virtual void peoplePickerNavigationControllerDidSelectPerson(
        ABPeoplePickerNavigationController&, const ABRecord& person, ABPropertyID property, size_t identifier)
    {
    }
};

// The system contact picker, headless: the address book's people with their phones, presented by the app. The
// person taps a person's row, which picks that person's first phone (the picker never shows a person's detail
// page), or 取消 in the bar; `selectPerson` and `cancel` do the same for a caller that names the person. Main thread.
class ABPeoplePickerNavigationController final : public UINavigationController {
    TULO_OBJECT(ABPeoplePickerNavigationController, UINavigationController)
public:
    // A picker over the book's people.
    static Ref<ABPeoplePickerNavigationController> pickerWithAddressBook(const Ref<ABAddressBook>& book);

    std::vector<ABRecord> people() const;

    // The person's acts. `selectPerson` picks the first phone of the first person whose last and first name
    // together read `fullName`; false when there is none.
    bool selectPerson(const std::string& fullName);
    void cancel();

    WeakRef<ABPeoplePickerNavigationControllerDelegate> peoplePickerDelegate;
    std::vector<ABPropertyID> displayedProperties;

private:
    void choosePhone(const ABRecord& person);

    Ref<ABAddressBook> _addressBook;
};
