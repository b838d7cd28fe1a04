#pragma once

#include "src/orders/detail/OlderRowFrame.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/UITableViewCell.h"

#include <functional>

// The customer-service row of the older order detail: "联系客服" on the left while customer service is open (greyed,
// its taps swallowed, while nobody is online) and "客服电话" on the right.
class TLDDXQ_PhoneCallCell : public UITableViewCell {
    TULO_OBJECT(TLDDXQ_PhoneCallCell, UITableViewCell)
public:
    using ButtonBlock = std::function<void(TLBButton& button)>;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Height in points; 0 leaves the row without background or band.
    void phoneCallCell(double height);
    // Places the contact button and hides it while `isOpen` (the screen passes "not open").
    void setIsOpen(bool isOpen);
    void setIsOnline(bool isOnline);
    void btnCallClick(TLBButton& sender);
    void btnKeFuClick(TLBButton& sender);

    ButtonBlock blockBtnCallClick;
    ButtonBlock blockBtnKeFuCallClick;
    Ref<TLBButton> btnKeFu;
    Ref<TLBButton> btnCall;
    Ref<UIView> viewMask;

private:
    OlderRowFrame _frame;
};
