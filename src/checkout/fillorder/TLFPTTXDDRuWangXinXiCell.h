#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UITextField.h"

#include <string>

class TLBTextField;

// The "入网信息" row of a contract-phone order: the future subscriber's name and identity-card number, returned
// exactly as typed.
class TLFPTTXDDRuWangXinXiCell : public UITableViewCell, public UITextFieldDelegate {
    TULO_OBJECT(TLFPTTXDDRuWangXinXiCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Prefills "name" and "identificationNum" only from a non-empty dictionary and only while both fields are
    // empty, so typed text is never overwritten.
    void setupCellWithDic(const Json& owner);
    std::string getCardName() const;
    std::string getCardNo() const;

    std::optional<bool> textFieldShouldReturn(UITextField& field) override;

    Ref<TLBTextField> tfName;
    Ref<TLBTextField> tfNo;
};
