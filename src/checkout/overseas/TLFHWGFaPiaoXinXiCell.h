#pragma once

#include "platform/ui/UITableViewCell.h"

class TLBLabel;

// The overseas fill order's invoice row: only a hint, since overseas goods take no invoice; it opens nothing.
class TLFHWGFaPiaoXinXiCell : public UITableViewCell {
    TULO_OBJECT(TLFHWGFaPiaoXinXiCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void faPiaoXXCell(double height, const std::string& hint);

    Ref<UIView> viewGBg_;
    Ref<UIView> viewWBg_;
    Ref<TLBLabel> labName_;
    Ref<TLBLabel> labTiShi_;
};
