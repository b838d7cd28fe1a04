#pragma once

#include "src/ui/base/SBTableViewCell.h"

class TLBImageView;
class TLBLabel;
class TLMGuShouGaiShuModel;

// A caption and value row of a product overview; which fact it shows follows the row's index path, and its
// height is the model's (the value under three fifths of the row, 14 points above and below).
class TLCGSGaiShuInfoCell : public SBTableViewCell {
    TULO_OBJECT(TLCGSGaiShuInfoCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // After setIndexPath.
    void updateContentDataWithModel(const Ref<TLMGuShouGaiShuModel>& model);
    // Lays out a caption and value; the bill overview fills its own facts through it.
    void showCaption(const std::string& caption, const std::string& value, bool valueLeftAligned);

    Ref<TLBLabel> labLeft;
    Ref<TLBLabel> labRight;
    double fltOrignY { 0 };
};

// A key and value row with a disclosure arrow, 44 high.
class TLCGSGaiShuHasArrowCell : public SBTableViewCell {
    TULO_OBJECT(TLCGSGaiShuHasArrowCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setGuShouHasArrowCellContent(const std::string& key, const std::string& value);
    static double getCellHeight() { return 44; }

    Ref<TLBLabel> labCellValue;
    Ref<TLBLabel> labCellKey;
    Ref<TLBImageView> imgvMore;
};
