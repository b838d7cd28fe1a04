// The number field and the device contacts: formatting while typing, the digits-only rule, pasting, the owner
// label, contact entries, matching and the contact picker.

#include "src/topup/phone/TLCMobileTextField.h"
#include "src/topup/phone/TLMAddressBook.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBButton.h"
#include "tests/topup/TopUpTestSupport.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/ABAddressBook.h"
#include "platform/ui/ABPeoplePickerNavigationController.h"
#include "platform/ui/AlertPresenter.h"

namespace {

// Plays the screen that owns the field and writes down each delegate call as one string, in order
// of arrival, so a test can compare a whole sequence. A search keeps its text behind the word, so
// the search for an empty field reads "show " with the blank at the end.
class FieldListener final : public SBViewController, public TLDMobileTexfDelegate {
    TULO_OBJECT(FieldListener, SBViewController)
public:
    void tldShowPeopleWithPhone(const std::string& phone) override { calls.push_back("show " + phone); }
    void tldHiddenHistoryView() override { calls.push_back("hide"); }
    void tldReMCPhoneFiledDidBeginEditing(UITextField&) override { calls.push_back("begin"); }
    void tldReMCPhoneFieldDidEndEditing(UITextField&) override { calls.push_back("end"); }
    void btnToTXLClick(UIControl&) override { calls.push_back("contacts"); }
    std::vector<std::string> calls;
};

}

// Puts the field into the view of a pushed controller, because typing, pasting and focus are
// driven through the UI. The listener is both that controller and the field's delegate.
class TLCMobileTextFieldTest : public TopUpTest {
protected:
    void SetUp() override
    {
        TopUpTest::SetUp();
        listener = std::make_shared<FieldListener>();
        navigation->pushViewController(listener, false);
        UIViewController::finishTransitionsInFlight();
        field = std::make_shared<TLCMobileTextField>();
        field->initWithFrame(CGRectMake(10, 100, 300, 40), listener);
        listener->view()->addSubview(field);
    }
    void TearDown() override
    {
        // The alert presenter is shared, so an alert left open by one test would still be on top
        // in the next.
        AlertPresenter::shared().resetForTesting();
        TopUpTest::TearDown();
    }
    std::string shown() const { return field->texfNo->text(); }

    Ref<FieldListener> listener;
    Ref<TLCMobileTextField> field;
};

TEST_F(TLCMobileTextFieldTest, TypingFormatsTheNumberAndTheEleventhDigitEndsEditing)
{
    ASSERT_TRUE(UIDriver::typeText(field->texfNo, "13905"));
    EXPECT_EQ(shown(), "139 05");
    // "139 05" is six characters, so the caret stands behind the last digit; the inserted blank
    // has to move it along.
    EXPECT_EQ(field->texfNo->selectedRange().location, 6u);
    // The start of editing brings an empty search and "begin". One and two digits hide the list,
    // and from the third on the search goes out with the digits alone: "1390", not "139 0".
    EXPECT_EQ(listener->calls,
        (std::vector<std::string> { "show ", "begin", "hide", "hide", "show 139", "show 1390", "show 13905" }));
    // Typing reports success although the field refuses the letter, so the text is what has to be
    // checked.
    ASSERT_TRUE(UIDriver::typeText(field->texfNo, "a"));
    EXPECT_EQ(shown(), "139 05");
    ASSERT_TRUE(UIDriver::typeText(field->texfNo, "00555"));
    EXPECT_EQ(shown(), "139 0500 555");
    EXPECT_TRUE(field->isRespond());
    listener->calls.clear();
    // The digits so far make ten, 1390500555, and the field is still being edited. This one
    // completes the number: the list is hidden and editing ends, with no search for the full
    // number.
    ASSERT_TRUE(UIDriver::typeText(field->texfNo, "5"));
    EXPECT_EQ(shown(), "139 0500 5555");
    EXPECT_FALSE(field->isRespond());
    EXPECT_EQ(listener->calls, (std::vector<std::string> { "hide", "end" }));
}

TEST_F(TLCMobileTextFieldTest, ANumberTypedAsTheContactsListWritesItKeepsItsDigitsAlone)
{
    struct Row {
        const char* typed;
        const char* shown;
        bool isEditing;
    };
    // The country code shows while it is typed and goes once whole; separators change nothing.
    for (auto row : { Row { "+86 139-0000-5555", "139 0000 5555", false }, Row { "+8", "+8", true },
             Row { "+86", "+86", true }, Row { "+86 1", "1", true }, Row { "139-0000", "139 0000", true },
             Row { "86139", "861 39", true }, Row { "1+39", "139", true } }) {
        SCOPED_TRACE(row.typed);
        field->setStrPhone("");
        // In "+86 1" the prefix stays until the 1 arrives and leaves "1". "86139" has no plus, so
        // its 86 counts as ordinary digits and is grouped as "861 39". In "1+39" the plus is not
        // at the start and is dropped.
        ASSERT_TRUE(UIDriver::typeText(field->texfNo, row.typed));
        EXPECT_EQ(shown(), row.shown);
        EXPECT_EQ(field->isRespond(), row.isEditing);
    }
    // Pasted whole, as typed.
    field->setStrPhone("");
    UIDriver::showKeyboard(field->texfNo);
    ASSERT_TRUE(UIDriver::paste(field->texfNo, "+86 139-0000-5555"));
    EXPECT_EQ(shown(), "139 0000 5555");
}

TEST_F(TLCMobileTextFieldTest, DeletingOverTheBlankTakesTheDigitBeforeIt)
{
    ASSERT_TRUE(UIDriver::typeText(field->texfNo, "1390"));
    EXPECT_EQ(shown(), "139 0");
    // Position 4 lies between the blank at 3 and the 0. Deleting the blank alone would change
    // nothing, since formatting puts it back, so the 9 goes: "130" is left, with the caret at 2
    // where the 9 stood.
    field->texfNo->setSelectedRange({ 4, 0 });
    listener->calls.clear();
    ASSERT_TRUE(UIDriver::deleteBackward(field->texfNo));
    EXPECT_EQ(shown(), "130");
    EXPECT_EQ(field->texfNo->selectedRange().location, 2u);
    EXPECT_EQ(listener->calls, (std::vector<std::string> { "show 130" }));
}

TEST_F(TLCMobileTextFieldTest, PastingTakesElevenDigitsAndRefusesTwelve)
{
    UIDriver::showKeyboard(field->texfNo);
    ASSERT_TRUE(UIDriver::paste(field->texfNo, "13900005555"));
    EXPECT_EQ(shown(), "139 0000 5555");
    field->btnCleanText(*field->btnClean);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(listener->calls.back(), "show ");
    UIDriver::showKeyboard(field->texfNo);
    // Twelve digits are refused as a whole and not cut to the first eleven, though the paste
    // itself reports success.
    ASSERT_TRUE(UIDriver::paste(field->texfNo, "139000055551"));
    EXPECT_EQ(shown(), "");
    field->setStrPhone("13900005555");
    EXPECT_EQ(shown(), "139 0000 5555");
    // Bare digits go in, but strPhone then holds the grouped text, so it does not compare equal to
    // plain digits.
    EXPECT_EQ(field->strPhone, "139 0000 5555");
    field->setStrPhone("");
    EXPECT_EQ(shown(), "");
}

TEST_F(TLCMobileTextFieldTest, ContactEntriesKeepMobileNumbersOnly)
{
    DeviceProfile::shared().contactsPermission = PermissionState::Authorized;
    // Without its dash the home number has eleven digits too, 01066660000, so length alone does
    // not decide what stays. A person with two mobile numbers gives two entries.
    DeviceProfile::shared().contacts
        = { { "张", "三", { { "mobile", "+86 139-0000-5555" }, { "home", "010-66660000" } } },
              { "李", "四", { { "mobile", "13900001111" }, { "iPhone", "13900002222" } } },
              { "王", "", { { "mobile", "13911113900" } } }, { "", "139", { { "mobile", "18600001111" } } } };
    auto book = std::make_shared<TLMAddressBook>();
    // The list arrives later through the callback; the optional tells "not called yet" from
    // "called with an empty list".
    std::optional<std::vector<std::string>> entries;
    book->aryAddressBookAllContacts([&](const std::vector<std::string>& list) { entries = list; });
    ASSERT_TRUE(TestSupport::runUntil([&] { return entries.has_value(); }));
    EXPECT_EQ(*entries,
        (std::vector<std::string> {
            "13900005555-张三", "13900001111-李四", "13900002222-李四", "13911113900-王", "18600001111-139" }));
    // The name "139" does not count as a match for 18600001111. The expected list also leaves out
    // 13911113900, where 139 stands at the start and again further in.
    EXPECT_EQ(TLMAddressBook::aryAddressBookIncludeNum("139", *entries),
        (std::vector<std::string> { "13900005555-张三", "13900001111-李四", "13900002222-李四" }));
    EXPECT_EQ(TLMAddressBook::getPeopleNameWithPhone("139 0000 5555", *entries), "张三");
    // Blanks in the number do not matter, but it has to be complete: these ten digits begin
    // 13900005555 and still find nobody.
    EXPECT_EQ(TLMAddressBook::getPeopleNameWithPhone("1390000555", *entries), "");
}

TEST_F(TLCMobileTextFieldTest, DeniedContactsShowTheAlertAndThePickerTakesMobileNumbersOnly)
{
    DeviceProfile::shared().contactsPermission = PermissionState::Denied;
    auto book = std::make_shared<TLMAddressBook>();
    bool called = false;
    book->aryAddressBookAllContacts([&](const std::vector<std::string>&) { called = true; });
    ASSERT_TRUE(TestSupport::runUntil([] { return AlertPresenter::shared().topAlert() != nullptr; }));
    EXPECT_EQ(AlertPresenter::shared().topAlert()->alertTitle(), "没有通讯录访问权限");
    // Denied access ends in the alert and the callback stays silent, so a caller must not wait for
    // an empty list.
    EXPECT_FALSE(called);
    AlertPresenter::shared().resetForTesting();

    DeviceProfile::shared().contactsPermission = PermissionState::Authorized;
    DeviceProfile::shared().contacts
        = { { "赵", "六", { { "work", "010-88886666" } } }, { "张", "三", { { "mobile", "+86 139-0000-5555" } } } };
    book = std::make_shared<TLMAddressBook>();
    std::vector<std::string> picked;
    book->getFromAddressBookTo(
        listener, [&](const std::string& phone, const std::string& name) { picked.push_back(phone + " " + name); });
    ASSERT_TRUE(TestSupport::runUntil([&] { return listener->presentedViewController() != nullptr; }));
    UIViewController::finishTransitionsInFlight();
    auto picker = std::dynamic_pointer_cast<ABPeoplePickerNavigationController>(listener->presentedViewController());
    ASSERT_TRUE(picker);
    // Selecting works in the picker for both people; what differs is the answer. A landline gives
    // a toast and leaves the picker open for another choice, while a mobile number is handed over
    // once, grouped and without +86, and closes it.
    EXPECT_TRUE(picker->selectPerson("赵六"));
    EXPECT_TRUE(picked.empty());
    EXPECT_TRUE(UIDriver::findByText(TPTabBarManager::share()->delegateWindow(), "只支持11位数字手机号"));
    EXPECT_TRUE(listener->presentedViewController());
    EXPECT_TRUE(picker->selectPerson("张三"));
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(picked, (std::vector<std::string> { "139 0000 5555 张三" }));
    EXPECT_FALSE(listener->presentedViewController());
}

TEST_F(TLCMobileTextFieldTest, ElevenDigitsThatAreNoMobileNumberAreNamedWhenEditingEnds)
{
    // The listener is already on the navigation stack from SetUp and has to leave it before it can
    // become a child of another controller.
    navigation->popToRootViewControllerAnimated(false);
    auto parent = std::make_shared<SBViewController>();
    navigation->pushViewController(parent, false);
    UIViewController::finishTransitionsInFlight();
    parent->addChildViewController(listener);
    parent->view()->addSubview(listener->view());
    UIDriver::showKeyboard(field->texfNo);
    // Eleven digits starting with 2 pass the length rule and are grouped as usual, so the owner
    // label is what tells the user that the number is unknown.
    ASSERT_TRUE(UIDriver::paste(field->texfNo, "23900005555"));
    UIDriver::hideKeyboard();
    EXPECT_EQ(shown(), "239 0000 5555");
    EXPECT_TRUE(UIDriver::findByText(parent->view(), "未知运营商和地区"));
}
