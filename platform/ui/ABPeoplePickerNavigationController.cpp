#include "platform/ui/ABPeoplePickerNavigationController.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIViewController.h"

TULO_REGISTER_CLASS(ABPeoplePickerNavigationController)

Ref<ABPeoplePickerNavigationController> ABPeoplePickerNavigationController::pickerWithAddressBook(
    const Ref<ABAddressBook>& book)
{
    auto picker = std::make_shared<ABPeoplePickerNavigationController>();
    // The list of people is the picker's own first screen: a line per person, the name and the first phone.
    // It looks as the phone's own does: white, its title on a light bar, a hairline under each line.
    auto list = std::make_shared<UIViewController>();
    picker->initWithRootViewController(list);
    picker->_addressBook = book;
    auto& page = *list->view();
    double width = page.bounds().size.width;
    page.setBackgroundColor(UIColor::whiteColor());
    auto bar = std::make_shared<UIView>();
    bar->initWithFrame(CGRectMake(0, 0, width, 64));
    bar->setBackgroundColor(UIColor::colorWithRed(0.97, 0.97, 0.97, 1));
    page.addSubview(bar);
    auto title = std::make_shared<UILabel>();
    title->initWithFrame(CGRectMake(0, 20, width, 44));
    title->setTextAlignment(NSTextAlignment::Center);
    title->setFont(UIFont::boldSystemFontOfSize(17));
    title->setText("通讯录");
    bar->addSubview(title);
    auto hairline = [&](double y) {
        auto line = std::make_shared<UIView>();
        line->initWithFrame(CGRectMake(0, y, width, 0.5));
        line->setBackgroundColor(UIColor::colorWithRed(0.8, 0.8, 0.8, 1));
        page.addSubview(line);
    };
    hairline(63.5);
    double y = 64;
    for (const auto& person : picker->people()) {
        auto line = std::make_shared<UILabel>();
        line->initWithFrame(CGRectMake(15, y, width - 30, 44));
        line->setText(
            person.lastName + person.firstName + (person.phones.empty() ? "" : " " + person.phones[0].second));
        page.addSubview(line);
        y += 44;
        hairline(y - 0.5);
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
