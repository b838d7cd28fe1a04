#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class TLBLabel;
class TLMP2PXiangQingModel;
class UIImageView;

// A caption and value row of the P2P product details; the row it shows comes from its index path. The value wraps
// at any character, and the row grows with it.
class TLFP2PXiangQingCell : public SBTableViewCell {
    TULO_OBJECT(TLFP2PXiangQingCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLFP2PXiangQingCellidentifier";

    void initCellContent();
    void setCellContent(const Ref<TLMP2PXiangQingModel>& model);
    // Points: 44 for one line, 54 for two, 15 × lines + 29 beyond.
    static double getCellHeight(const std::string& value);
    // The caption and value of a row (section 3's agreement row excepted), "--" for a value with nothing in it.
    static std::pair<std::string, std::string> rowContent(const TLMP2PXiangQingModel& model, long section, long row);

    Ref<TLBLabel> labKey;
    Ref<TLBLabel> labValue;
};

// The agreement row: caption, a blue link text and an arrow.
class TLFP2PXQTeShuCell : public SBTableViewCell {
    TULO_OBJECT(TLFP2PXQTeShuCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLFP2PXQTeShuCellidentifier";

    void initCellContent();
    void setCellContent(const std::string& caption, const std::string& link);
    static double getCellHeight() { return 44; }

    Ref<TLBLabel> labKey;
    Ref<TLBLabel> labValue;
    Ref<UIImageView> imgvMore;
};
