#pragma once

#include "src/product/TLMAppraise.h"
#include "src/ui/base/SBTableViewCell.h"

class TLBButton;
class TLBImageView;
class TLBLabel;
class TLBView;
class UIControl;
class UIGestureRecognizer;

// The card of one item awaiting review: picture and name on a grey panel (a tap opens the goods) and the
// "评价得闪星" button below it (opens the review form).
class TLCAppraiseListGoodCell : public SBTableViewCell {
    TULO_OBJECT(TLCAppraiseListGoodCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelAppraise(const Ref<TLMAppraise>& item);
    void btnClickedAppraise(UIControl& sender);
    void tapClickedDetail(UIGestureRecognizer& sender);

    WeakRef<TLDAppraiseDelegate> delegateAppraise;
    Ref<TLMAppraise> modelAppraise;
    Ref<TLBView> viewBack;
    Ref<TLBImageView> imgvGood;
    Ref<TLBLabel> labName;
    Ref<TLBButton> btnAppraise;
};
