/*
 * Builds the contact picker's screen once, from the people its address book gives at that moment,
 * and passes the person's act on to the delegate. A tapped row and selectPerson both end in
 * choosePhone, and the bar's button ends in cancel. The rows are not rebuilt later, while people()
 * and selectPerson ask the book afresh on each call. Access therefore has to be granted to the
 * book before the picker is made, or the list stays empty.
 */
#include "platform/ui/ABPeoplePickerNavigationController.h"

#include "platform/core/Registration.h"
#include "platform/ui/SystemScreenBar.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIViewController.h"

TULO_REGISTER_CLASS(ABPeoplePickerNavigationController)

namespace {

constexpr double personRowHeight = 44; // Points.

Ref<UILabel> personRowLabel(
    const std::string& text, const CGRect& frame, const Ref<UIFont>& font, const Ref<UIColor>& ink)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setFont(font);
    label->setTextColor(ink);
    label->setText(text);
    return label;
}

}

Ref<ABPeoplePickerNavigationController> ABPeoplePickerNavigationController::pickerWithAddressBook(
    const Ref<ABAddressBook>& book)
{
    auto picker = std::make_shared<ABPeoplePickerNavigationController>();
    // The list of people is the picker's own first screen, as the phone's: white, its title on a light bar with 取消
    // at the right, a row per person (the name, then the first phone in grey) with a hairline under each; a row
    // takes a finger's tap, and a person without a phone has nothing to pick.
    auto list = std::make_shared<UIViewController>();
    picker->initWithRootViewController(list);
    // Must be set before the rows are built below: people() reads the book through this field and
    // gives an empty list while it is null.
    picker->_addressBook = book;
    auto& page = *list->view();
    auto bounds = page.bounds();
    double width = bounds.size.width;
    page.setBackgroundColor(UIColor::whiteColor());
    auto hairlineColour = UIColor::colorWithRed(0.8, 0.8, 0.8, 1);
    // Captures the width and the colour by reference, so it is for use within this call only.
    auto hairline = [&](UIView& on, double y) {
        auto line = std::make_shared<UIView>();
        line->initWithFrame(CGRectMake(0, y, width, 0.5));
        line->setBackgroundColor(hairlineColour);
        on.addSubview(line);
    };

    // The handlers below belong to views inside the picker's own screen. A strong reference in
    // them would close a cycle and keep the picker alive for good.
    WeakRef<ABPeoplePickerNavigationController> weakPicker = picker;
    auto bar = std::make_shared<UIView>();
    bar->initWithFrame(CGRectMake(0, 0, width, SystemScreenBar::height));
    bar->setBackgroundColor(UIColor::colorWithRed(0.97, 0.97, 0.97, 1));
    page.addSubview(bar);
    bar->addSubview(SystemScreenBar::title("通讯录", width));
    bar->addSubview(SystemScreenBar::button("取消", width - 70, [weakPicker] {
        if (auto strongPicker = weakPicker.lock())
            strongPicker->cancel();
    }));
    hairline(*bar, SystemScreenBar::height - 0.5);

    auto rows = std::make_shared<UIScrollView>();
    rows->initWithFrame(CGRectMake(0, SystemScreenBar::height, width, bounds.size.height - SystemScreenBar::height));
    page.addSubview(rows);
    auto people = picker->people();
    auto grey = UIColor::colorWithWhite(0.55, 1);
    for (size_t index = 0; index < people.size(); ++index) {
        const auto& person = people[index];
        // Rows are laid out by index: the third person (index 2) starts at 88, and the hairline at
        // 131.5 fills the last half point before the next row at 132.
        double y = static_cast<double>(index) * personRowHeight;
        auto row = UIButton::buttonWithType(UIButtonType::Custom);
        row->setFrame(CGRectMake(0, y, width, personRowHeight));
        // A disabled row sends no tap, which keeps choosePhone from being called for a person
        // whose phone list is empty.
        row->setEnabled(!person.phones.empty());
        auto name = person.lastName + person.firstName;
        // Name and phone share the row in halves with a margin of 15 at the outer edges: at a
        // width of 320 the name runs from 15 to 160 and the phone from 160 to 305.
        row->addSubview(personRowLabel(name, CGRectMake(15, 0, width / 2 - 15, personRowHeight),
            UIFont::boldSystemFontOfSize(17), person.phones.empty() ? grey : UIColor::blackColor()));
        if (!person.phones.empty()) {
            auto phone = personRowLabel(person.phones[0].second,
                CGRectMake(width / 2, 0, width / 2 - 15, personRowHeight), UIFont::systemFontOfSize(15), grey);
            phone->setTextAlignment(NSTextAlignment::Right);
            row->addSubview(phone);
        }
        // The handler takes its own copy of the person, because `people` is local and gone by the
        // time a row is tapped.
        row->addTarget(
            WeakRef<NSObject> {},
            [weakPicker, person](UIControl&) {
                if (auto strongPicker = weakPicker.lock())
                    strongPicker->choosePhone(person);
            },
            UIControlEvents::TouchUpInside);
        rows->addSubview(row);
        hairline(*rows, y + personRowHeight - 0.5);
    }
    // Without a content size the list would not scroll; ten people make it 440 points tall.
    rows->setContentSize(CGSizeMake(width, static_cast<double>(people.size()) * personRowHeight));

    return picker;
}

std::vector<ABRecord> ABPeoplePickerNavigationController::people() const
{
    return _addressBook ? _addressBook->copyArrayOfAllPeople() : std::vector<ABRecord>();
}

bool ABPeoplePickerNavigationController::selectPerson(const std::string& fullName)
{
    for (const auto& person : people()) {
        // The names are joined with nothing between them, last name first. Someone without a phone
        // is passed over rather than ending the search, so of two people with the same name the
        // second is picked when only that one has a phone.
        if (person.lastName + person.firstName != fullName || person.phones.empty())
            continue;
        choosePhone(person);
        return true;
    }
    return false;
}

void ABPeoplePickerNavigationController::choosePhone(const ABRecord& person)
{
    // The delegate may let go of the picker while it handles the call; this reference keeps
    // `*this` valid until the call returns. The 0 below is the index of the first phone, so
    // callers must pass a person who has one.
    auto protectedSelf = self<ABPeoplePickerNavigationController>();
    if (auto delegate = peoplePickerDelegate.lock())
        delegate->peoplePickerNavigationControllerDidSelectPerson(*this, person, ABPropertyID::Phone, 0);
}

void ABPeoplePickerNavigationController::cancel()
{
    // Held for the same reason as in choosePhone: a delegate usually dismisses the picker here.
    auto protectedSelf = self<ABPeoplePickerNavigationController>();
    if (auto delegate = peoplePickerDelegate.lock())
        delegate->peoplePickerNavigationControllerDidCancel(*this);
}
