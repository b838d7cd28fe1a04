#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/ui/UITextField.h"

class SBRequest;
class UIControl;

// A bar code typed by hand: looked up as the scanner looks up a read code, or, as "Pro_<goods>_<sku>", opened as
// that goods page.
class TLQRScan_InputCodeVC : public SBViewController, public UITextFieldDelegate {
    TULO_OBJECT(TLQRScan_InputCodeVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void finishBtnClicked();
    void finishBtnClick(UIControl&) { finishBtnClicked(); }
    void btnClickBack(UIControl&);
    std::optional<bool> textFieldShouldReturn(UITextField& textField) override;
    // The lookup's reply for the code typed.
    void doWithResult(const std::string& code, const Json& reply);

    Ref<UITextField> textField;
    Ref<SBRequest> reqBarcode;
};
