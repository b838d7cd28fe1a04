#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/TLProgressView.h"

#include <string>

class SBViewController;
class TLBImageView;
class TLBLabel;
class TLMJRPackageInf;
class UIGestureRecognizer;

// What a product row tells its owning screen, if the screen answers it.
class TLDJRPackageCellOwner {
public:
    virtual ~TLDJRPackageCellOwner() = default;
    // The ring of the row at the index path was tapped.
    virtual void btnJRPackageBuy(const NSIndexPath& indexPath) = 0;
    // The row's countdown ran out and its product is now open for purchase.
    virtual void timeEndUpdatePackageInf(const NSIndexPath& indexPath) = 0;
};

// The sold-share ring of a finance product row, with its state word and the share or the countdown under it. A
// tap sends btnPackageToBuy: to the target.
class TLCJRProgressV : public TLProgressView {
    TULO_OBJECT(TLCJRProgressV, TLProgressView)
public:
    void initWithFrame(
        const CGRect& frame, const std::string& content, const std::string& state, const Ref<NSObject>& target);

    Ref<TLBLabel> labState;
    Ref<TLBLabel> labContent;

private:
    void tapped(UIGestureRecognizer& sender);

    WeakRef<NSObject> _target;
};

// One finance product of the product lists and the wealth tab: family mark, name with up to two promotion tags,
// open amount, institution, yield, term and the sold-share ring or a stamp for closed states. A ring tap asks the
// owner (held weakly) to buy by btnJRPackageBuy: with the cell's index path; a countdown that runs out turns the
// product open for purchase and tells the owner by timeEndUpdatePackageInf:. Main thread.
class TLCJRLiCaiInfCell : public SBTableViewCell {
    TULO_OBJECT(TLCJRLiCaiInfCell, SBTableViewCell)
public:
    static constexpr double tagWidthCap = 82;

    void initWithStyle(
        UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<SBViewController>& owner);
    void setModPackage(const Ref<TLMJRPackageInf>& product);
    void setStrTimeHas(const std::string& timeHas);
    void btnPackageToBuy();

    Ref<TLMJRPackageInf> modPackage;
    std::string strTimeHas;
    Ref<TLBLabel> labMark;
    Ref<TLBLabel> labName;
    Ref<UIView> viewYHTags;
    Ref<TLBLabel> labMoneyAble;
    Ref<TLBLabel> labJiGou;
    Ref<UIView> viewLine;
    Ref<TLBLabel> labSYLValue;
    Ref<TLBLabel> labSYLTitle;
    Ref<TLBLabel> labQXValue;
    Ref<TLBLabel> labQXTitle;
    Ref<TLCJRProgressV> progressV;
    Ref<TLBImageView> imgvState;
    WeakRef<SBViewController> vcSuper;

private:
    void layTags(const TLMJRPackageInf& product);
    void applyState(const TLMJRPackageInf& product);
    void tellOwner(bool bought);
};
