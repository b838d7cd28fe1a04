#pragma once

#include "src/catalog/Forward.h"
#include "src/ui/base/SBTableViewCell.h"

#include "platform/ui/NSIndexPath.h"

class TLBButton;
class TLBImageView;
class UIControl;

class FLSecondPinpanCellDelegate {
public:
    virtual ~FLSecondPinpanCellDelegate() = default;
    virtual void pinPanJumpGoodListWithButton(TLBButton& button, const NSIndexPath& indexPath) = 0;
};

// A row of up to three brand pictures of the category pane; a tap reports the tile's button (tag 1 to 3).
class TL_FLSecondPinpanCell : public SBTableViewCell {
    TULO_OBJECT(TL_FLSecondPinpanCell, SBTableViewCell)
public:
    // The row height: tile height S × 4/7 plus 8.
    static double rowHeight();

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Tiles 2 and 3 are hidden without their model.
    void userDataWithTLFenLeiModel(
        const TL_FLSanJIModel& one, const TL_FLSanJIModel* two, const TL_FLSanJIModel* three);
    void buttonClicked(UIControl& sender);
    void setIndexPaths(const NSIndexPath& indexPath) { indexPaths = indexPath; }

    NSIndexPath indexPaths;
    WeakRef<FLSecondPinpanCellDelegate> delegate;
    Ref<TLBButton> butOne;
    Ref<TLBButton> butTwo;
    Ref<TLBButton> butThree;
    Ref<TLBImageView> imgvOne;
    Ref<TLBImageView> imgvTwo;
    Ref<TLBImageView> imgvThree;
    Ref<UIView> viewBeiJingOne;
    Ref<UIView> viewBeiJingTwo;
    Ref<UIView> viewBeiJingThree;
};
