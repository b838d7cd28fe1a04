/*
 * Flattens the device contacts into number-and-name strings that the top-up screens can search,
 * and runs the system picker for a single number. Both routes normalise a number with the same
 * function and then apply the same mobile check, so they accept the same numbers. The search
 * functions are static and work on the list the caller hands in. The object itself holds the
 * address book and the block waiting for a pick.
 */
#include "src/topup/phone/TLMAddressBook.h"

#include "src/foundation/TLBCheckRule.h"
#include "src/shell/TPTabBarManager.h"
#include "src/topup/phone/TLCMobileTextField.h"
#include "src/ui/base/TLToast.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/ABAddressBook.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

TULO_REGISTER_CLASS(TLMAddressBook, TULO_PROPERTY(isAllow))

namespace {

// A person with two valid mobiles gives two entries, and one with only landlines gives none. Order
// follows the address book.
std::vector<std::string> entriesOf(const std::vector<ABRecord>& people)
{
    std::vector<std::string> entries;
    for (const auto& person : people) {
        for (const auto& [label, number] : person.phones) {
            auto mobile = TLMAddressBook::mobileOfContactNumber(number);
            if (TLBCheckRule::tlCheckMobileNumber(mobile))
                entries.push_back(mobile + "-" + person.lastName + person.firstName);
        }
    }
    return entries;
}

}

TLMAddressBook::TLMAddressBook()
    : addressBook(ABAddressBook::create())
{
}

std::string TLMAddressBook::mobileOfContactNumber(const std::string& number)
{
    // A card writes a number in its own way ("+86 (139) 0000-1111"); it is read as a phone field reads a paste.
    return TLBCheckRule::mobileNumberText(number);
}

void TLMAddressBook::showDeniedAlert()
{
    // The access reply can arrive off the main thread, where views must not be touched.
    DispatchQueue::main()->async([] {
        auto alert = std::make_shared<UIAlertView>();
        alert->initWithTitle("没有通讯录访问权限", "请您在设置--隐私--通讯录中打开途洛在线的通讯录访问权限",
            WeakRef<UIAlertViewDelegate>(), std::string("知道了"), {});
        alert->show();
    });
}

void TLMAddressBook::aryAddressBookAllContacts(ContactsBlock block)
{
    // The callback holds the address book itself and not this object, so the contacts can still be
    // read if this object goes before the user answers.
    auto book = addressBook;
    book->requestAccess([book, block = std::move(block)](bool granted) {
        if (!granted) {
            showDeniedAlert();
            return;
        }
        if (block)
            block(entriesOf(book->copyArrayOfAllPeople()));
    });
}

std::vector<std::string> TLMAddressBook::aryAddressBookAllPeople() const
{
    return entriesOf(addressBook->copyArrayOfAllPeople());
}

std::vector<std::string> TLMAddressBook::aryAddressBookIncludeNum(
    const std::string& digits, const std::vector<std::string>& people)
{
    std::vector<std::string> matches;
    for (const auto& entry : people) {
        // A plain substring test: "0000" finds "13900005555-张三". Empty digits match every entry,
        // which yields the first three. Digits typed with blanks must be stripped by the caller,
        // since the number part has none.
        if (entry.find(digits) != std::string::npos)
            matches.push_back(entry);
        if (matches.size() == 3)
            break;
    }
    return matches;
}

std::string TLMAddressBook::getPeopleNameWithPhone(const std::string& phone, const std::vector<std::string>& people)
{
    std::string digits;
    for (char c : phone) {
        // Phone fields show "139 0000 5555" while entries hold "13900005555", so blanks go before
        // comparing.
        if (c != ' ')
            digits += c;
    }
    for (const auto& entry : people) {
        auto hyphen = entry.find('-');
        // The whole number must match: for "13900005555-张三" the hyphen is at 11 and the phone must
        // have those same 11 digits, so "139" finds nothing. Only the first hyphen splits, so a
        // name may contain one.
        if (hyphen != std::string::npos && entry.compare(0, hyphen, digits) == 0 && hyphen == digits.size())
            return entry.substr(hyphen + 1);
    }
    return {};
}

void TLMAddressBook::getFromAddressBookTo(const Ref<UIViewController>& screen, PhoneBlock block)
{
    // The permission question can stay open for long. Weak references let the screen and this
    // object go meanwhile, and then no picker is presented.
    WeakRef<UIViewController> weakScreen = screen;
    auto weakSelf = this->weakSelf<TLMAddressBook>();
    addressBook->requestAccess([weakSelf, weakScreen, block = std::move(block)](bool granted) {
        if (!granted) {
            showDeniedAlert();
            return;
        }
        DispatchQueue::main()->async([weakSelf, weakScreen, block] {
            auto strongSelf = weakSelf.lock();
            auto strongScreen = weakScreen.lock();
            if (!strongSelf || !strongScreen)
                return;
            // Replaces the block of any earlier request, so one pick is served at a time.
            strongSelf->SelectedPhone = block;
            auto picker = ABPeoplePickerNavigationController::pickerWithAddressBook(strongSelf->addressBook);
            picker->peoplePickerDelegate = strongSelf;
            picker->displayedProperties = { ABPropertyID::Phone };
            strongScreen->presentViewController(picker, true);
        });
    });
}

void TLMAddressBook::peoplePickerNavigationControllerDidCancel(ABPeoplePickerNavigationController& picker)
{
    picker.dismissViewControllerAnimated(true);
}

void TLMAddressBook::peoplePickerNavigationControllerDidSelectPerson(
    ABPeoplePickerNavigationController& picker, const ABRecord& person, ABPropertyID property, size_t identifier)
{
    // The identifier is used as an index into the phones, so it is checked before the access
    // below.
    if (property != ABPropertyID::Phone || identifier >= person.phones.size())
        return;
    auto mobile = mobileOfContactNumber(person.phones[identifier].second);
    // A number that fails is explained by a toast on the app's window; the block is not called and
    // the picker is not dismissed here.
    if (!TLBCheckRule::tlCheckMobileNumber(mobile)) {
        auto window = TPTabBarManager::share()->delegateWindow();
        if (window) {
            auto toast = std::make_shared<TLToast>();
            toast->initWithView(window, "只支持11位数字手机号", 1.5f);
            toast->show();
        }
        return;
    }
    // The block may drop the last outside reference to this object, so one is held until the
    // method ends.
    auto protectedSelf = self<TLMAddressBook>();
    if (SelectedPhone)
        SelectedPhone(TLCMobileTextField::formattedPhone(mobile), person.lastName + person.firstName);
    picker.dismissViewControllerAnimated(true);
}
