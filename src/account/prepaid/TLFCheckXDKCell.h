#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"

class TLBButton;
class TLBLabel;
class UIControl;

// One electronic card of an order: amount, number, password with its copy link, status and validity. A missing
// or null value shows as empty text.
class TLFCheckXDKCell : public UITableViewCell {
    TULO_OBJECT(TLFCheckXDKCell, UITableViewCell)
public:
    static constexpr double rowHeight = 148;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setupWithDic(const Json& card);
    // Puts the password on the general pasteboard and says whether it stuck.
    void actionCopy(UIControl& sender);

    Ref<TLBLabel> lblAmount;
    Ref<TLBLabel> lblCardNo;
    Ref<TLBLabel> lblPassword;
    Ref<TLBButton> btnCopy;
    Ref<TLBLabel> lblStatus;
    Ref<TLBLabel> lblValidity;
};
