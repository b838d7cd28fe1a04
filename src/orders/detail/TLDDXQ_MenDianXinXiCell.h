#pragma once

#include "src/orders/detail/OlderRowFrame.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/UITableViewCell.h"

#include <string>

// The pick-up store row of the older order detail (in place of the delivery row for collection at a store): the
// store's address in up to five rows and, when there is one, the electronic sign-for code beside its caption.
class TLDDXQ_MenDianXinXiCell : public UITableViewCell {
    TULO_OBJECT(TLDDXQ_MenDianXinXiCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Height in points; reads tulostoreaddress and decipheringCode, set first.
    void menDianXinXiCell(double height);

    std::string tulostoreaddress;
    std::string decipheringCode;
    Ref<TLBLabel> labAddress;
    Ref<TLBLabel> labCodeTitle;
    Ref<TLBLabel> labCode;

private:
    OlderRowFrame _frame;
};
