#pragma once

#include "src/orders/detail/Forward.h"
#include "src/orders/detail/OlderRowFrame.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/UITableViewCell.h"

#include <string>

class TLDDXQ_ShouHuoRenCellDelegate {
public:
    virtual ~TLDDXQ_ShouHuoRenCellDelegate() = default;
    virtual void enterShouHuoRenXinXi() = 0;
};

// The consignee row of the older order detail: name, mobile number (else the landline) and the address in up to
// two rows, with a modify control while the order may change. Personal data: never logged.
class TLDDXQ_ShouHuoRenCell : public UITableViewCell {
    TULO_OBJECT(TLDDXQ_ShouHuoRenCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Height in points; without a model only the frame and the title show.
    void shouHuoRenCell(double height, const Ref<TLDDXQ_JBXX_AddressInfoModel>& model);
    void btnXiuGaiClicked(UIControl& sender);

    WeakRef<TLDDXQ_ShouHuoRenCellDelegate> delegate;
    std::string strShowXiuGaiBtn;
    Ref<TLBLabel> labName;
    Ref<TLBLabel> labPhone;
    Ref<TLBLabel> labAddress;

private:
    OlderRowFrame _frame;
};
