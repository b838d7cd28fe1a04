#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class TLBLabel;
class TLMJRPackageInf;

// A featured product row of the finance home (74 points): family mark, yearly yield, period and promotion texts.
// The screen handles the row tap. Main thread.
class TLCJXLiCaiInfCell : public SBTableViewCell {
    TULO_OBJECT(TLCJXLiCaiInfCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModJRPackage(const Ref<TLMJRPackageInf>& product);
    // The family mark of a product type; empty for a type outside the families.
    static std::string getJRPackageType(const std::string& packageType);
    // The mark label both featured cells show at (15, 16).
    static Ref<TLBLabel> makeMarkLabel();

    Ref<TLMJRPackageInf> modJRPackage;
    Ref<TLBLabel> labMark;
    Ref<TLBLabel> labSYLValue;
    Ref<TLBLabel> labSYLTitle;
    Ref<TLBLabel> labTime;
    Ref<TLBLabel> labCX;
};
