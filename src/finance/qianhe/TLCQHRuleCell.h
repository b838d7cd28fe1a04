#pragma once

#include "src/ui/controls/TLBTableViewCell.h"

#include <string>

class UIButton;
class UIImageView;

// The rules picture of the QianHe detail with its "more" button, whose tap the detail screen answers. Main thread.
class TLCQHRuleCell : public TLBTableViewCell {
    TULO_OBJECT(TLCQHRuleCell, TLBTableViewCell)
public:
    // The screen becomes the button's target; the cell keeps it weakly.
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<NSObject>& vcQHDetail);
    // Points: the picture at the screen's width, the line and the button. Missing artwork has no height.
    static double getHeightOfQHRuleHeight();

    Ref<UIImageView> imgvRule;
    Ref<UIButton> btnMore;

private:
    void moreTapped(UIControl& sender);

    WeakRef<NSObject> _vcQHDetail;
};

// The first row of the QianHe home: three pictograms of how QianHe works. The home answers its tap.
class TLCQHPlayRuleCell : public TLBTableViewCell {
    TULO_OBJECT(TLCQHPlayRuleCell, TLBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
};
