#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include "platform/ui/UITextField.h"

#include <string>

class TLBImageView;
class TLBLabel;
class TLBTextField;
class TLMJNZiGeRenZhengModel;
class UITableView;

// A titled input row of the certification form: 0 the real name, 1 the certificate type (not typed: the row opens
// the type list), 2 the identity-card number, 3 the other certificate's number. What is typed goes into the form
// when editing ends. Main thread.
class TLCJNZiGeRenZhengInfoCell : public SBTableViewCell, public UITextFieldDelegate {
    TULO_OBJECT(TLCJNZiGeRenZhengInfoCell, SBTableViewCell)
public:
    static Ref<TLCJNZiGeRenZhengInfoCell> zgrzInfoCell(UITableView& tableView, unsigned long infoType);

    void infoCellTitle(const std::string& title, const Ref<TLMJNZiGeRenZhengModel>& model);

    std::optional<bool> textFieldShouldEndEditing(UITextField& textField) override;
    std::optional<bool> textFieldShouldReturn(UITextField& textField) override;
    std::optional<bool> textField(UITextField& textField, NSRange range, const std::string& replacement) override;

    unsigned long enumInfoType { 0 };
    Ref<TLMJNZiGeRenZhengModel> modelJN;
    Ref<TLBLabel> labTitle;
    Ref<TLBTextField> txtfInfo;
    Ref<TLBImageView> imgvArrow;

private:
    void makeSubviews();
};
