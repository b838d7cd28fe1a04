#pragma once

#include "src/ui/base/SBTableViewCell.h"

class TLBLabel;
class TLMJRPackageInf;

// A newcomer product row of the finance home (69 points): family mark, name, yearly yield and term. The screen
// handles the row tap. Main thread.
class TLCJXVipInfCell : public SBTableViewCell {
    TULO_OBJECT(TLCJXVipInfCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModJRPackage(const Ref<TLMJRPackageInf>& product);

    Ref<TLMJRPackageInf> modJRPackage;
    Ref<TLBLabel> labMark;
    Ref<TLBLabel> labName;
    Ref<TLBLabel> labSYL;
    Ref<TLBLabel> labSYLTitle;
    Ref<TLBLabel> labQX;
    Ref<TLBLabel> labQXTitle;
};
