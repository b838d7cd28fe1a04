// The passenger editor against the loopback back end on a manual clock: the name and identity card rules, the
// birthday an identity card holds, the order of the save checks, the add and update bodies, one save per tap,
// its own failure toasts and the leave prompt.

#include "tests/airtickets/AirTestSupport.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/airtickets/booking/TLFJPDengJiRenModel.h"
#include "src/airtickets/booking/TLFJPModifyDengJiRenVC.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/CustomDatePicker.h"
#include "src/ui/controls/CustomPickerView.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using AirTestSupport::paramsOf;

}

// Fixture for a real editor on a window, with the server answering on its own thread while the
// test drives the controls. A test calls open() first, since field(), type(), chooseType() and
// chooseBirthday() all reach through the editor it stores. Helpers that contain ASSERT_TRUE return
// void because the macro demands it, and a failed assertion there ends only the helper, so the
// test carries on after it.
class AirPassengerEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestSupport::setUpSandbox("AirPassengerEditorTest");
        ASSERT_TRUE(backEnd.start());
        NSBundle::mainBundle()->setSettingForTesting("TLFJPBaseURL", backEnd.baseURL());
        // Every path gets the same treatment, so add and update share the reply and the two flags.
        // The flags are read when a request arrives, which lets one test refuse a save and accept
        // the next without a new route.
        backEnd.routeOthers([this](const RecordedRequest& request) {
            // Bounded, so that a test that forgets to let the reply go fails rather than hangs.
            for (int wait = 0; wait < 2000 && isHoldingReplies; ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // Looked at after the wait, so a held request takes the value the flag has when it is
            // let go.
            if (failSaves)
                return FakeReply { .body = Json { { "isSuccess", "N" }, { "failReason", "500:busy" } }.dump() };
            // The reply echoes the request and puts certId 31 on top. The add body carries no
            // certId, so a listener that hears 31 must have been given the stored passenger and
            // not the typed entries.
            auto params = paramsOf(request);
            params["certId"] = 31;
            params["certName"] = params.value("certName", "") + "";
            return FakeReply { .body = Json { { "isSuccess", "Y" }, { "data", params } }.dump() };
        });
        // Time stands still from here until a test advances it, so each toast or delay has to be
        // passed by an explicit step.
        Clock::useManual(1709000000);
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        appDelegate = std::make_shared<AirTestSupport::AppDelegate>();
        appDelegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(appDelegate);
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(navigation);
        // The login is shared state outside the fixture, and the profileID ends up in the add body
        // as "P100". TearDown clears both so that the next test does not inherit them.
        TLFBaseUserInfo::shared()->isLogined = true;
        TLFUserInfo::shared()->profileID = "P100";
    }
    void TearDown() override
    {
        // Transitions and requests are brought to an end before the server stops and the sandbox
        // goes. The route's lambda holds this fixture's pointer, so the server has to stop while
        // the flags it reads still exist.
        UIViewController::finishTransitionsInFlight();
        window->setHidden(true);
        AlertPresenter::shared().resetForTesting();
        TestSupport::settleNetwork();
        backEnd.stop();
        UIApplication::sharedApplication()->setDelegate(nullptr);
        TLFBaseUserInfo::shared()->isLogined = false;
        TLFUserInfo::shared()->profileID.clear();
        NSBundle::resetForTesting();
        TestSupport::tearDownSandbox();
    }

    // Without a record the editor opens as page type 1, which adds; with one it is type 0, which
    // edits. Type, model and block are set before the push so that they are in place when the view
    // appears. A second call replaces the stored editor but leaves what was heard.
    Ref<TLFJPModifyDengJiRenVC> open(const Ref<TLFJPDengJiRenModel>& record = nullptr)
    {
        editor = std::make_shared<TLFJPModifyDengJiRenVC>();
        editor->pageType = record ? 0 : 1;
        editor->model = record;
        editor->modifyBlock = [this](const Values& arguments) {
            // A call without arguments is still recorded, as an empty Value, so the size of heard
            // equals the number of calls.
            heard.push_back(arguments.empty() ? Value() : arguments[0]);
            return Value();
        };
        navigation->pushViewController(editor, false);
        UIViewController::finishTransitionsInFlight();
        Clock::advance(0);
        return editor;
    }

    Ref<UITextField> field(long tag) { return editor->fieldWithTag(tag); }

    // Types and then leaves the field, which is what sets off the checks made at the end of
    // editing. Callers that want to replace an entry clear the field with setText("") first.
    void type(long tag, const std::string& text)
    {
        ASSERT_TRUE(UIDriver::typeText(field(tag), text));
        field(tag)->resignFirstResponder();
        Clock::advance(0);
    }

    // The row is the position in the picker, not the certType: row 0 shows 身份证 and is sent as
    // certType 1. The selection is set on the picker directly, and finish() confirms it as its
    // button would.
    void chooseType(long row)
    {
        ASSERT_TRUE(UIDriver::selectRow(editor->tableView(), NSIndexPath::indexPathForRow(0, 1)));
        auto picker = std::dynamic_pointer_cast<CustomPickerView>(UIDriver::findByClass(window, "CustomPickerView"));
        ASSERT_TRUE(picker);
        picker->selectRow = row;
        picker->finish();
        Clock::advance(0.5);
    }

    // The editor may refuse the day, so this helper does not check that the field took it. The
    // caller looks at the field or at alertMessage().
    void chooseBirthday(const std::string& day)
    {
        ASSERT_TRUE(UIDriver::selectRow(editor->tableView(), NSIndexPath::indexPathForRow(0, 3)));
        auto picker = std::dynamic_pointer_cast<CustomDatePicker>(UIDriver::findByClass(window, "CustomDatePicker"));
        ASSERT_TRUE(picker);
        picker->selectedValue = day;
        picker->finish();
        Clock::advance(0.5);
    }

    void save()
    {
        ASSERT_TRUE(UIDriver::tapText(window, "保存"));
        Clock::advance(0);
    }

    // Compares whole texts, so a label that merely contains the wanted words does not count.
    bool shows(const std::string& text)
    {
        Clock::advance(0);
        auto texts = UIDriver::visibleTexts(window);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // Empty when no alert is up, so a missing alert shows as a failed comparison and not as a null
    // access.
    std::string alertMessage()
    {
        auto alert = AlertPresenter::shared().topAlert();
        return alert ? alert->alertMessage() : std::string();
    }

    // Keeps the order of the recorded requests, which lets a test pick the second update by index.
    std::vector<RecordedRequest> sent(const std::string& path)
    {
        std::vector<RecordedRequest> found;
        for (auto& request : backEnd.requests())
            if (request.path == path)
                found.push_back(request);
        return found;
    }

    FakeBackEnd backEnd;
    std::shared_ptr<AirTestSupport::AppDelegate> appDelegate;
    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
    // Keeps the editor alive after it is popped, so comparing it with the top controller stays
    // meaningful.
    Ref<TLFJPModifyDengJiRenVC> editor;
    // What modifyBlock was given, collected over the whole test and not cleared between openings.
    std::vector<Value> heard;
    // Atomic because the test writes it while the server's thread may be reading it.
    std::atomic<bool> failSaves { false };
    // While set, the store holds its replies: what a test does meanwhile happens before them, however fast it is.
    std::atomic<bool> isHoldingReplies { false };
};

TEST_F(AirPassengerEditorTest, NamesPassOnlyInTheAllowedForms)
{
    // Latin letters alone fail, but pass with a slash between two parts or after a Chinese
    // character. A leading slash, an underscore, a space and a digit are each refused even next to
    // a valid Chinese name.
    struct Case {
        const char* name;
        bool isValid;
    } cases[] = { { "张三", true }, { "Varno/Tek", true }, { "李qingtian", true }, { "Varno", false },
        { "/张三", false }, { "张三_", false }, { "张 三", false }, { "张三1", false } };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TLFJPModifyDengJiRenVC::isValidName(row.name), row.isValid);
    }
}

TEST_F(AirPassengerEditorTest, AnIdentityCardGivesItsBirthdayInBothLengths)
{
    // In 18 characters the date is the eight digits after the first six: 110101 19900228 1234. In
    // 15 characters it is six digits with "19" put in front: 110101 900228 123 gives 1990-02-28.
    // Any date of the right shape is returned, even 1990-02-30, and only isPossibleDate refuses
    // it. 2000 was a leap year and 1900 was not, hence the two 29 February rows.
    struct Case {
        const char* number;
        std::optional<std::string> birthday;
        bool isPossible;
    } cases[] = { { "110101199002281234", "1990-02-28", true }, { "11010119900230123X", "1990-02-30", false },
        { "110101200002291234", "2000-02-29", true }, { "110101190002291234", "1900-02-29", false },
        { "110101900228123", "1990-02-28", true }, { "1101011990", std::nullopt, false } };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.number);
        auto birthday = TLFJPModifyDengJiRenVC::birthdayOfCertNum(row.number);
        EXPECT_EQ(birthday, row.birthday);
        // A number without a birthday counts as not possible, and the && keeps the empty optional
        // from being dereferenced.
        EXPECT_EQ(birthday && TLFJPModifyDengJiRenVC::isPossibleDate(*birthday), row.isPossible);
    }
}

TEST_F(AirPassengerEditorTest, SavingChecksTheFieldsInOrderAndAddsOnce)
{
    open();
    EXPECT_TRUE(shows("新增登机人"));
    save();
    EXPECT_TRUE(shows("请填写姓名"));
    Clock::advance(2);

    type(TLFJPModifyDengJiRenVC::nameFieldTag, "Varno");
    EXPECT_TRUE(shows("请输入正确的姓名"));
    // The next save must raise the same words again, so the first toast has to be gone or it would
    // satisfy the second expectation.
    Clock::advance(2);
    save();
    EXPECT_TRUE(shows("请输入正确的姓名"));
    Clock::advance(2);

    field(TLFJPModifyDengJiRenVC::nameFieldTag)->setText("");
    type(TLFJPModifyDengJiRenVC::nameFieldTag, "张三");
    save();
    EXPECT_TRUE(shows("请填写证件类型"));
    Clock::advance(2);
    chooseType(0);
    EXPECT_EQ(field(TLFJPModifyDengJiRenVC::typeFieldTag)->text(), "身份证");

    // Typing watches the number: the eighteenth character fills the birthday, an impossible date is named.
    ASSERT_TRUE(UIDriver::typeText(field(TLFJPModifyDengJiRenVC::numberFieldTag), "110101199002301234"));
    Clock::advance(0);
    EXPECT_TRUE(shows("请输入正确的身份证出生日期"));
    // The digits 19900230 are read as a date but not written to the birthday field, which stays
    // empty.
    EXPECT_EQ(field(TLFJPModifyDengJiRenVC::birthdayFieldTag)->text(), "");
    Clock::advance(2);
    field(TLFJPModifyDengJiRenVC::numberFieldTag)->setText("");
    ASSERT_TRUE(UIDriver::typeText(field(TLFJPModifyDengJiRenVC::numberFieldTag), "110101199002281234"));
    EXPECT_EQ(field(TLFJPModifyDengJiRenVC::birthdayFieldTag)->text(), "1990-02-28");
    field(TLFJPModifyDengJiRenVC::numberFieldTag)->resignFirstResponder();

    chooseBirthday("1990-03-01");
    EXPECT_EQ(alertMessage(), "出生日期与身份证不符");
    AlertPresenter::shared().resetForTesting();
    // The refused day leaves the birthday taken from the number in place.
    EXPECT_EQ(field(TLFJPModifyDengJiRenVC::birthdayFieldTag)->text(), "1990-02-28");

    // Two taps before the reply store one passenger (the second one as a tap that reaches the button through the
    // loading indicator).
    isHoldingReplies = true;
    save();
    auto sender = UIButton::buttonWithType(UIButtonType::Custom);
    editor->saveBtnClicked(*sender);
    // Must come before the network is settled: a held reply would otherwise wait out its whole
    // bound, 2000 steps of 5 ms or about ten seconds.
    isHoldingReplies = false;
    EXPECT_TRUE(TestSupport::settleNetwork());
    Clock::advance(0.5);
    auto adds = sent("/travel_api/member/certificates/add");
    ASSERT_EQ(adds.size(), 1u);
    // The whole body is compared, so an extra key fails the test as surely as a missing one.
    EXPECT_EQ(paramsOf(adds[0]),
        (Json { { "profileID", "P100" }, { "certName", "张三" }, { "certType", 1 }, { "certNum", "110101199002281234" },
            { "birthDay", "1990-02-28" } }));
    ASSERT_EQ(heard.size(), 1u);
    ASSERT_TRUE(heard[0].json());
    EXPECT_EQ(heard[0].json()->value("certId", 0), 31);
    UIViewController::finishTransitionsInFlight();
    EXPECT_NE(navigation->topViewController(), editor);
}

TEST_F(AirPassengerEditorTest, EditingUpdatesTheRecordAndAFailureStaysWithItsOwnToast)
{
    auto record = std::make_shared<TLFJPDengJiRenModel>();
    record->certId = 12;
    record->certName = "Smith/John";
    record->certType = 2;
    record->certNum = "E1234567";
    record->birthDay = "1980-05-06";
    record->sex = 1;
    open(record);
    EXPECT_TRUE(shows("修改登机人"));
    EXPECT_TRUE(shows("护照"));
    // A passport takes any birthday; the record handed in takes it only once it is saved.
    chooseBirthday("1981-01-02");
    EXPECT_EQ(field(TLFJPModifyDengJiRenVC::birthdayFieldTag)->text(), "1981-01-02");
    EXPECT_EQ(record->birthDay, "1980-05-06");

    failSaves = true;
    save();
    EXPECT_TRUE(TestSupport::settleNetwork());
    Clock::advance(0.2);
    EXPECT_TRUE(shows("修改登机人失败"));
    // The refusal carries the reason "500:busy", yet the general busy text must not appear beside
    // the editor's own toast.
    EXPECT_FALSE(shows("服务器繁忙，请稍后再试"));
    EXPECT_EQ(navigation->topViewController(), editor);
    EXPECT_EQ(record->birthDay, "1980-05-06") << "a failed save changes nothing";
    Clock::advance(2);

    failSaves = false;
    save();
    EXPECT_TRUE(TestSupport::settleNetwork());
    Clock::advance(0.5);
    auto updates = sent("/travel_api/member/certificates/update");
    // Two, because the refused save reached the store as well; the accepted one is the second.
    ASSERT_EQ(updates.size(), 2u);
    auto body = paramsOf(updates[1]);
    // Update sends its numbers as text. Reading with a string default makes the JSON library throw
    // if the value were a number, whereas the add body holds certType as the number 1.
    EXPECT_EQ(body.value("certId", ""), "12");
    EXPECT_EQ(body.value("certType", ""), "2");
    EXPECT_EQ(body.value("birthDay", ""), "1981-01-02");
    // The record has a sex set, so its absence shows that the body is not simply the whole record.
    EXPECT_FALSE(body.contains("sex"));
    ASSERT_EQ(heard.size(), 1u);
    // After an update the listener gets the very record that was handed in, already changed; after
    // an add it gets JSON from the reply.
    EXPECT_EQ(heard[0].object(), record);
    EXPECT_EQ(record->birthDay, "1981-01-02");
    EXPECT_EQ(record->certName, "Smith/John");
}

// Entries left unsaved, refused ones among them, leave the record handed in as it was, whichever way the editor is
// left; the record the opener shows and books is never a half-made edit.
TEST_F(AirPassengerEditorTest, EntriesLeftUnsavedLeaveTheRecordAsItWas)
{
    struct Row {
        const char* name;
        bool failsTheSave; // A save is tried first and the store refuses it.
    } rows[] = { { "left with back", false }, { "left after a refused save", true } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto record = std::make_shared<TLFJPDengJiRenModel>();
        record->certId = 12;
        record->certName = "张三";
        record->certType = 1;
        record->certNum = "110101199001011234";
        record->birthDay = "1990-01-01";
        open(record);
        // Lays the table out at once, so that its cells and the fields in them can be found by
        // tag.
        editor->tableView()->layoutIfNeeded();
        ASSERT_TRUE(field(TLFJPModifyDengJiRenVC::nameFieldTag));
        field(TLFJPModifyDengJiRenVC::nameFieldTag)->setText("");
        type(TLFJPModifyDengJiRenVC::nameFieldTag, "李大");
        field(TLFJPModifyDengJiRenVC::numberFieldTag)->setText("");
        // The refused save needs a number that passes the editor's own checks, or it would never
        // reach the store; its birthday, 1990-02-28, also differs from the record's. The other row
        // leaves with the impossible 1990-02-30 still typed in.
        type(TLFJPModifyDengJiRenVC::numberFieldTag, row.failsTheSave ? "110101199002281234" : "110101199002301234");
        Clock::advance(2);
        if (row.failsTheSave) {
            failSaves = true;
            save();
            EXPECT_TRUE(TestSupport::settleNetwork());
            Clock::advance(2);
            failSaves = false;
        }
        auto back = UIDriver::findByTag(editor->view(), SBNavigationBarView::leftButtonTag);
        ASSERT_TRUE(UIDriver::tap(back));
        Clock::advance(0);
        ASSERT_TRUE(UIDriver::tapAlertButton("确定"));
        UIViewController::finishTransitionsInFlight();
        EXPECT_EQ(std::tuple(record->certName, record->certNum, record->birthDay),
            std::tuple(std::string("张三"), std::string("110101199001011234"), std::string("1990-01-01")));
        // heard is shared by both rows, so a call made in the first would still show in the
        // second.
        EXPECT_TRUE(heard.empty());
    }
}

TEST_F(AirPassengerEditorTest, AShortIdentityNumberRefusesEveryBirthdayAndLeavingAsksFirst)
{
    auto record = std::make_shared<TLFJPDengJiRenModel>();
    record->certName = "张三";
    record->certType = 7;
    open(record);
    EXPECT_TRUE(shows("户口本、出生证"));
    chooseType(0);
    // Four characters hold no birthday, so there is nothing a chosen day could agree with.
    type(TLFJPModifyDengJiRenVC::numberFieldTag, "1101");
    Clock::advance(2);
    chooseBirthday("1990-01-01");
    EXPECT_EQ(alertMessage(), "出生日期与身份证不符");
    // Clears the birthday alert, so that the next top alert can only be the leave prompt.
    AlertPresenter::shared().resetForTesting();

    auto back = UIDriver::findByTag(editor->view(), SBNavigationBarView::leftButtonTag);
    ASSERT_TRUE(UIDriver::tap(back));
    Clock::advance(0);
    ASSERT_TRUE(AlertPresenter::shared().topAlert());
    EXPECT_EQ(AlertPresenter::shared().topAlert()->alertTitle(), "离开后将不保留填写信息 ");
    ASSERT_TRUE(UIDriver::tapAlertButton("取消"));
    EXPECT_EQ(navigation->topViewController(), editor);
    // Cancelling must not use the prompt up: the second tap has to ask again.
    ASSERT_TRUE(UIDriver::tap(back));
    Clock::advance(0);
    ASSERT_TRUE(UIDriver::tapAlertButton("确定"));
    UIViewController::finishTransitionsInFlight();
    EXPECT_NE(navigation->topViewController(), editor);
    EXPECT_TRUE(backEnd.requests().empty());
}
