#pragma once

#include "src/ui/controls/TLBTableViewCell.h"

#include <string>

class TLBImageView;
class TLBLabel;

// A finance row: a title, a right-aligned description before an arrow, and an optional grey line below (the
// fill orders' coupon row, the picker's activation row).
class TLCFXComCell : public TLBTableViewCell {
    TULO_OBJECT(TLCFXComCell, TLBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setStrTitle(const std::string& title);
    void setStrDesc(const std::string& desc);
    void setStrContent(const std::string& content);
    // Points: 45 without content; with it, the bottom of its one line plus 15.
    static double getCellHeightWithContent(const std::string& content);

    std::string strTitle;
    std::string strDesc;
    std::string strContent;
    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labDesc;
    Ref<TLBLabel> labContent;
    Ref<TLBImageView> imgvRight;
};
