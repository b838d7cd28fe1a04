#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIView.h"

#include <optional>
#include <string>

class NSTimer;
class SBRequest;
class TLTextFieldNumberPad;
class UIButton;
class UIControl;
class UIGestureRecognizer;
class UILabel;
class UIViewController;

// What the reservation dialog tells its owner. An owner that is not of this class (the goods page) is sent
// "didYanzhengSuccess" by name when it answers it.
class CustomerAlertDelegate {
public:
    virtual ~CustomerAlertDelegate() = default;
    // The server booked the reservation; sent right after the success alert shows.
    virtual void didYanzhengSuccess() = 0;
    // Declared for a failed check; the dialog tells the shopper instead and never sends it.
    virtual void didYanzhengfaild() = 0;
    // The booking's answer was lost, and the server may have booked it: the dialog has closed, and the owner reads
    // the reservation again. An owner of another class is sent "didLoseReserveAnswer" by name when it answers it.
    virtual void didLoseReserveAnswer() = 0;
};

// The dialog in which a logged-in shopper reserves a goods for a coming rush sale: a mobile number, an SMS code
// sent to it (then a 60-second lock on a second code), a check of the code and the booking. Input faults are
// toasted on the dialog and never sent. The mobile number and the code are never logged. Main thread.
class CustomAlertView : public UIView, public UITextFieldDelegate, public UIAlertViewDelegate {
    TULO_OBJECT(CustomAlertView, UIView)
public:
    static constexpr const char* codePath = "/profile/generateMobileVerifictioncode.jsp";
    static constexpr const char* checkPath = "/profile/common/validateMobileVerifyCode.jsp";
    static constexpr const char* reservePath = "/profile/reserve/reserveCheck.jsp";
    static constexpr double cardY = 165; // Points.
    static constexpr double cardHeight = 212;
    static constexpr double toastSeconds = 1.5;

    // Stops the resend timer.
    ~CustomAlertView() override;

    // Builds the dialog over the key window (or the first window) for the owner, the goods number and the SKU.
    void initWithdelegate(const Ref<NSObject>& owner, const std::string& productId, const std::string& skuId);
    void showView();
    // Ends editing, stops the resend timer and removes the dialog at once.
    void dismissMyAlertView();

    void ButtonPress(UIControl& sender);
    void tapClicked(UIGestureRecognizer& sender);
    void getCodeClick();
    void checkMobileCode();
    void YyandQgClick();
    void requestCode();
    void RequestcheckMobileCode();
    void post_YuYue_URL();
    // Nothing stands for a reply that was no dictionary.
    void dataAnalysis_getCode_With(const std::optional<Json>& reply);
    void dataAnalysis_CkeckCode_With(const std::optional<Json>& reply);
    void dataAnalysis_YuYue_With(const std::optional<Json>& reply);
    // Toasts the first fault: no number, a wrong number, no code, a wrong code.
    bool isReady();
    // Whether every character is a Latin letter, a digit or the underscore.
    static bool ishaveTeShuzifu(const std::string& code);
    void starjishi();
    void jishi();
    // Seconds since 1970 as "yyyy-MM-dd HH:mm:ss" in Shanghai time.
    static std::string shijianchuoFromdate(long long seconds);

    std::optional<bool> textField(UITextField& textField, NSRange range, const std::string& string) override;
    void textFieldDidBeginEditing(UITextField& textField) override;
    std::optional<bool> textFieldShouldReturn(UITextField& textField) override;
    void alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex) override;

    WeakRef<NSObject> delegate;
    WeakRef<UIViewController> TlputongVc;
    std::string CusProductId;
    std::string CusSkuId;
    Ref<UIView> bgview;
    Ref<UIView> CusShowView;
    Ref<UILabel> titleLal;
    Ref<TLTextFieldNumberPad> textViewMobile;
    Ref<TLTextFieldNumberPad> textViewCode;
    Ref<UIButton> codeButton;
    Ref<UIButton> cancleButton;
    Ref<UIButton> ensureButton;
    Ref<SBRequest> reqGenerateMobileVerifictioncode;
    Ref<SBRequest> reqValidateMobileVerifyCode;
    Ref<SBRequest> reqReserveCheck;
    double secondsPerDay { 60 };
    int hour { 0 };
    int minute { 0 };
    int second { 0 };
    Ref<NSTimer> yytimer;
    Ref<UIAlertView> successAlert;

private:
    void initNessaryView();
    void moveCard(double y);
    void endEditing();
    void showToast(const std::string& text);
    void showProgress();
    void hideProgress();
    // Sends a signed form POST without a view; both outcomes reach `step` with the reply dictionary or nothing.
    Ref<SBRequest> send(
        const char* path, const Json& params, void (CustomAlertView::*step)(const std::optional<Json>&));
    void tellOwnerOfSuccess();
    void tellOwnerOfLostAnswer();
};
