/*
 * Checks that phone fields across the app reduce a number entered with its country code to the
 * eleven digits of the number itself, typed or pasted. A table pairs the name of a place with a
 * function that brings up its screen or view and returns the field; one loop then puts the same
 * entries through UIDriver into the field it gets. The functions run when the loop reaches their
 * row, not when the table is built, and the loop goes back to the root screen before the next. A
 * function that can't reach its field returns null, which ends the test.
 */
#include "tests/app/RunnerOverBackEnd.h"

#include "src/account/TLFMengDianKaSetPasswordVC.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/TLForgetPasswordViewController.h"
#include "src/account/funds/TLFAccountStreamOneStepView.h"
#include "src/account/registration/TLFRegistVC.h"
#include "src/account/registration/TLRegistViewController.h"
#include "src/account/security/TLActivateCodeViewController.h"
#include "src/account/security/TLReplacePhoneNumberVC.h"
#include "src/airtickets/booking/TLFJPBianJiShouHuoRenAddressVC.h"
#include "src/checkout/consignee/TLFPTBianJiShouHuoRenDiZhi.h"
#include "src/chat/screens/TLFZXKFChatLiuYanVC.h"
#include "src/checkout/consignee/TLPuTongBianJiShouHuoRenDiZhiVC.h"
#include "src/checkout/fillorder/TLFPTTXDDDZXDKYZXXCell.h"
#include "src/cinema/orders/DHQPayMessageCell.h"
#include "src/finance/cashier/TLFYBPCHolderInfoCell.h"
#include "src/finance/wallet/TLCWQDTexfCell.h"
#include "src/finance/wallet/TLFWQDBangCardVC.h"
#include "src/orders/modify/TLFXGDD_ShouHuoRenCell.h"
#include "src/promotions/flashsale/CustomAlertView.h"
#include "src/ui/base/SBViewController.h"
#include "src/topup/phone/TLCMobileTextField.h"
#include "src/ui/controls/TLTextFieldNumberPad.h"

#include "platform/core/ClassRegistry.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIViewController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Every field that takes a phone number, reached on its screen or in its view, under the runner's window.
class PhoneFieldsTest : public RunnerOverBackEnd {
protected:
    void SetUp() override { startRunner(); }

    // Makes the screen through the class registry and casts it to the type whose field the row
    // reads. Null or an object of another type comes back as null, before anything is pushed.
    template <class Screen> Ref<Screen> push(const char* className)
    {
        auto screen = std::dynamic_pointer_cast<Screen>(ClassRegistry::shared().create(className));
        if (!screen)
            return nullptr;
        runner->navigation()->pushViewController(screen, false);
        // The push is not animated, but the runner still gets 0.3 seconds with the screen in place
        // before the row reads its fields.
        run("wait 0.3");
        return screen;
    }
    // A view of its own (a cell, a dialog) on a plain screen.
    Ref<UIView> host()
    {
        auto screen = std::make_shared<UIViewController>();
        runner->navigation()->pushViewController(screen, false);
        run("wait 0.3");
        return screen->view();
    }
};

}

TEST_F(PhoneFieldsTest, EveryPhoneFieldKeepsTheNumberTypedOrPastedWithTheCountryCode)
{
    // An aggregate, so a row with two entries keeps the default `shown` and a third entry replaces
    // it, as "139 1234 5678" does for the fields that group the digits.
    struct Row {
        const char* name;
        // What a function changes outside its own screen is not put back by the loop: the
        // withdrawal's row clears the shared member's mobile, and the rows after it run with that.
        std::function<Ref<UITextField>()> field;
        // What the field shows of the number: the digits, or the top-up's groups.
        std::string shown = "13912345678";
    };
    // Declared outside the table because the bank card's row returns just the field. That form is
    // never pushed, so a pointer local to the function would let go of it before the loop types.
    // The functions capture by reference, so it must also come before `rows`.
    Ref<TLFWQDBangCardVC> cardForm;
    const Row rows[] {
        { "the checkout's address form",
            [&] {
                // This name and TLMyTuloBianJiDiZhiVC in the next row are both opened as
                // TLOlderConsigneeFormVC; registered as an unrelated type, either would give null
                // and fail its row.
                auto screen = push<TLOlderConsigneeFormVC>("TLPuTongBianJiShouHuoRenDiZhiVC");
                return screen ? screen->fieldPhone : nullptr;
            } },
        { "the account's address form",
            [&] {
                auto screen = push<TLOlderConsigneeFormVC>("TLMyTuloBianJiDiZhiVC");
                return screen ? screen->fieldPhone : nullptr;
            } },
        { "the address editor",
            [&] {
                auto screen = push<TLFPTBianJiShouHuoRenDiZhi>("TLFPTBianJiShouHuoRenDiZhi");
                return screen ? screen->_textFieldPhoneNum : nullptr;
            } },
        { "the flights' address form",
            [&]() -> Ref<UITextField> {
                // The return type is written out because the two returns, a bare nullptr and a
                // Ref, would not deduce to one type.
                auto screen = push<TLFJPBianJiShouHuoRenAddressVC>("TLFJPBianJiShouHuoRenAddressVC");
                if (!screen)
                    return nullptr;
                // The field is found by its tag in the view, not through a member. The cast turns
                // a tagged view that is no text field into null, so the row fails instead of
                // typing into the wrong view.
                return std::dynamic_pointer_cast<UITextField>(
                    UIDriver::findByTag(screen->view(), TLFJPBianJiShouHuoRenAddressVC::mobileFieldTag));
            } },
        { "the quick registration",
            [&] {
                auto screen = push<TLRegistViewController>("TLRegistViewController");
                return screen ? screen->phoneText : nullptr;
            } },
        { "the registration",
            [&]() -> Ref<UITextField> {
                auto screen = push<TLFRegistVC>("TLFRegistVC");
                return screen ? screen->textfPhoneNumber : nullptr;
            } },
        { "the password recovery",
            [&]() -> Ref<UITextField> {
                auto screen = push<TLForgetPasswordViewController>("TLForgetPasswordViewController");
                return screen ? screen->phoneNumberTextField : nullptr;
            } },
        { "the phone change",
            [&] {
                auto screen = push<TLReplacePhoneNumberVC>("TLReplacePhoneNumberVC");
                // An empty Ref, not nullptr, gives both returns the one type that the function
                // deduces.
                if (!screen)
                    return Ref<UITextField>();
                // The new number's page, once the bound one has been confirmed.
                screen->mainScrollView->setContentOffset(CGPoint { screen->mainScrollView->frame().size.width, 0 });
                return screen->phoneTextFeild;
            } },
        { "the phone verification",
            [&]() -> Ref<UITextField> {
                auto screen = push<TLActivateCodeViewController>("TLActivateCodeViewController");
                return screen ? screen->phoneText : nullptr;
            } },
        { "the withdrawal's code to the phone",
            [&]() -> Ref<UITextField> {
                // A member without a bound number types the one to send the code to.
                TLFUserInfo::shared()->mobile.clear();
                auto screen = std::make_shared<SBViewController>();
                runner->navigation()->pushViewController(screen, false);
                run("wait 0.3");
                // Made only after the member's number has been cleared, so the view is built for a
                // member without one.
                auto step = std::make_shared<TLFAccountStreamOneStepView>();
                step->initWithFrame(CGRectMake(0, 64, 320, 400), screen);
                screen->view()->addSubview(step);
                return step->textfPhoneNumber;
            } },
        { "the store card's kept phone",
            [&]() -> Ref<UITextField> {
                // Pushed as a plain UIViewController, since only its view is searched. The cell is
                // looked up under one class name and cast to TLFMenDianKaFieldCell, the type
                // through which `field` is read.
                auto screen = push<UIViewController>("TLFMengDianKaSetPasswordVC");
                if (!screen)
                    return nullptr;
                auto cell = std::dynamic_pointer_cast<TLFMenDianKaFieldCell>(
                    UIDriver::findByClass(screen->view(), "TLFMenDianKaPhoneCell"));
                return cell ? Ref<UITextField>(cell->field) : nullptr;
            } },
        { "the service's message",
            [&]() -> Ref<UITextField> {
                auto screen = push<TLFZXKFChatLiuYanVC>("TLFZXKFChatLiuYanVC");
                return screen ? Ref<UITextField>(screen->textfPhoneNum_) : nullptr;
            } },
        { "the order change",
            [&]() -> Ref<UITextField> {
                // No table makes this cell, so the row itself gives it a style and a frame and
                // puts it on a plain screen. The other rows that test a cell alone go the same
                // way.
                auto cell = std::make_shared<TLFXGDD_ShouHuoRenCell>();
                cell->initWithStyle(UITableViewCellStyle::Default, "consignee");
                cell->setFrame(CGRectMake(0, 64, 320, 300));
                host()->addSubview(cell);
                return cell->tfShouJiHao;
            } },
        { "the electronic card's number",
            [&]() -> Ref<UITextField> {
                auto cell = std::make_shared<TLFPTTXDDDZXDKYZXXCell>();
                cell->initWithStyle(UITableViewCellStyle::Default, "ecard");
                cell->setFrame(CGRectMake(0, 64, 320, TLFPTTXDDDZXDKYZXXCell::cellHeight()));
                host()->addSubview(cell);
                return cell->tfMobile;
            } },
        { "the cinema's number for the codes",
            [&] {
                auto cell = std::make_shared<DHQPayMessageCell>();
                cell->initWithStyle(UITableViewCellStyle::Default, "pay");
                cell->setFrame(CGRectMake(0, 64, 320, DHQPayMessageCell::discountHeight));
                cell->phoneTextField->setText("");
                host()->addSubview(cell);
                return cell->phoneTextField;
            },
            "" },
        { "the flash sale's code alert",
            [&]() -> Ref<UITextField> {
                // Called for the screen it pushes; the view it returns is not needed, as the alert
                // is put up by showView and not added to a view here.
                host();
                auto alert = std::make_shared<CustomAlertView>();
                alert->initWithdelegate(nullptr, "G1", "S1");
                alert->showView();
                return alert->textViewMobile;
            } },
        { "the bank card's phone",
            [&]() -> Ref<UITextField> {
                // The form lets its fields be edited while the card is being bound.
                cardForm = std::make_shared<TLFWQDBangCardVC>();
                cardForm->isAllowEdit = true;
                auto cell = std::make_shared<TLCWQDTexfCell>();
                cell->initWithStyle(UITableViewCellStyle::Default, "phone", cardForm);
                cell->setEnumInputType(5);
                cell->setFrame(CGRectMake(0, 64, 320, 50));
                host()->addSubview(cell);
                return cell->texfInput;
            },
            "139 1234 5678" },
        { "the cashier's card holder",
            [&]() -> Ref<UITextField> {
                auto cell = std::make_shared<TLFYBPCHolderInfoCell>();
                cell->initWithStyle(UITableViewCellStyle::Default, "holder");
                cell->setEnumInfoType(2);
                cell->setFrame(CGRectMake(0, 64, 320, 50));
                host()->addSubview(cell);
                return cell->textfInfo;
            },
            "139 1234 5678" },
        { "the top-up",
            [&]() -> Ref<UITextField> {
                auto field = std::make_shared<TLCMobileTextField>();
                // The empty WeakRef leaves the field without a delegate, so the number has to come
                // out right with nobody listening. The loop types into the inner texfNo, not into
                // this view around it.
                field->initWithFrame(CGRectMake(10, 80, 300, 40), WeakRef<TLDMobileTexfDelegate>());
                host()->addSubview(field);
                return field->texfNo;
            },
            "139 1234 5678" },
    };
    for (auto& row : rows) {
        // The rows share the assertions below, so a failure there names its place and its entry
        // only through these traces.
        SCOPED_TRACE(row.name);
        auto field = row.field();
        // A null field would be used right below, so the test stops here and the rows after this
        // one are not run.
        ASSERT_TRUE(field);
        // Dropping the signs alone is not enough: it leaves 8613912345678 and 008613912345678.
        // Cutting those to eleven digits is wrong too, giving 86139123456 and 00861391234, so the
        // prefix itself has to go.
        for (auto typed : { "+86 139 1234 5678", "0086-139-1234-5678" }) {
            SCOPED_TRACE(typed);
            field->setText("");
            auto status = UIDriver::typeText(field, typed);
            EXPECT_TRUE(status.ok()) << (status.ok() ? "" : status.error().message);
            // An empty `shown`, as in the cinema's row, stands for the plain digits, the same as
            // the default.
            EXPECT_EQ(field->text(), row.shown.empty() ? "13912345678" : row.shown);
            UIDriver::hideKeyboard();
            // Emptied again before the paste: with the typed number still there, a paste that did
            // nothing would pass the check below.
            field->setText("");
            status = UIDriver::paste(field, typed);
            EXPECT_TRUE(status.ok()) << (status.ok() ? "" : status.error().message);
            EXPECT_EQ(field->text(), row.shown.empty() ? "13912345678" : row.shown);
            UIDriver::hideKeyboard();
        }
        // Takes off the screens the row pushed, so the next row starts from the root.
        runner->navigation()->popToRootViewControllerAnimated(false);
        run("wait 0.3");
    }
}
