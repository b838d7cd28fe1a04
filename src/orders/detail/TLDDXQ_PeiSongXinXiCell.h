#pragma once

#include "src/orders/detail/Forward.h"
#include "src/orders/detail/OlderRowFrame.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/UITableViewCell.h"

#include <string>

class TLDDXQ_PeiSongXinXiCellDelegate {
public:
    virtual ~TLDDXQ_PeiSongXinXiCellDelegate() = default;
    virtual void enterPeiSongFangShi() = 0;
};

// The delivery row of the older order detail: method, delivery time (up to two rows), whether the courier
// calls first and the remark, with a modify control while the order may change.
class TLDDXQ_PeiSongXinXiCell : public UITableViewCell {
    TULO_OBJECT(TLDDXQ_PeiSongXinXiCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Height in points; without a model only the frame and the title show.
    void peiSongXinXiCell(double height, const Ref<TLDDXQ_JBXX_DeliveryInfoModel>& model);
    void btnXiuGaiClicked(UIControl& sender);

    WeakRef<TLDDXQ_PeiSongXinXiCellDelegate> delegate;
    std::string strShowXiuGaiBtn;

private:
    OlderRowFrame _frame;
    Ref<UIView> _lines;
};
