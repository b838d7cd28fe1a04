#include "platform/ui/ABPeoplePickerNavigationController.h"

#include "platform/core/Registration.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIViewController.h"

TULO_REGISTER_CLASS(ABPeoplePickerNavigationController)

Ref<ABPeoplePickerNavigationController> ABPeoplePickerNavigationController::pickerWithAddressBook(
    const Ref<ABAddressBook>& book)
{
    auto picker = std::make_shared<ABPeoplePickerNavigationController>();
    // The list of people is the picker's own first screen: a line per person, the name and the first phone.
    auto list = std::make_shared<UIViewController>();
    picker->initWithRootViewController(list);
    picker->_addressBook = book;
    double y = 64;
    for (const auto& person : picker->people()) {
        auto line = std::make_shared<UILabel>();
        line->initWithFrame(CGRectMake(15, y, list->view()->bounds().size.width - 30, 44));
        line->setText(
            person.lastName + person.firstName + (person.phones.empty() ? "" : " " + person.phones[0].second));
        list->view()->addSubview(line);
        y += 44;
    }
    return picker;
}

std::vector<ABRecord> ABPeoplePickerNavigationController::people() const
{
    return _addressBook ? _addressBook->copyArrayOfAllPeople() : std::vector<ABRecord>();
}

bool ABPeoplePickerNavigationController::selectPerson(const std::string& fullName)
{
    for (const auto& person : people()) {
        if (person.lastName + person.firstName != fullName || person.phones.empty())
            continue;
        auto protectedSelf = self<ABPeoplePickerNavigationController>();
        if (auto delegate = peoplePickerDelegate.lock())
            delegate->peoplePickerNavigationControllerDidSelectPerson(*this, person, ABPropertyID::Phone, 0);
        return true;
    }
    return false;
}

void ABPeoplePickerNavigationController::cancel()
{
    auto protectedSelf = self<ABPeoplePickerNavigationController>();
    if (auto delegate = peoplePickerDelegate.lock())
        delegate->peoplePickerNavigationControllerDidCancel(*this);
}
