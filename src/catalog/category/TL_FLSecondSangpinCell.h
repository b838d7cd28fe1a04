#pragma once

#include "src/catalog/Forward.h"
#include "src/ui/base/SBTableViewCell.h"

#include "platform/ui/NSIndexPath.h"

class TLBButton;
class TLBImageView;
class UIControl;
class UILabel;

class FLSecondSangpinCellDelegate {
public:
    virtual ~FLSecondSangpinCellDelegate() = default;
    virtual void shangPinJumpGoodListWithButton(TLBButton& button, const NSIndexPath& indexPath) = 0;
};

// A row of up to three goods types of the category pane, each a picture with its name below; every tile of the
// row is as tall as the tallest name needs. A tap reports the tile's button (tag 1 to 3).
class TL_FLSecondSangpinCell : public SBTableViewCell {
    TULO_OBJECT(TL_FLSecondSangpinCell, SBTableViewCell)
public:
    // The height, in points, of the name wrapped to a tile's label width in system font 11.
    static double jiSuanLableHeightWithNSString(const std::string& text);
    // The tallest of the names; an absent model counts 0.
    static double jiSuanLableHeightWithModel(
        const TL_FLSanJIModel* one, const TL_FLSanJIModel* two, const TL_FLSanJIModel* three);
    // The row height for those tiles: the tallest name, the tile side and 13 points of margins.
    static double rowHeightWithModel(
        const TL_FLSanJIModel* one, const TL_FLSanJIModel* two, const TL_FLSanJIModel* three);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Tiles 2 and 3 are hidden without their model; the names are red in the recent section, grey elsewhere.
    void userDataWithTLFenLeiModel(
        const TL_FLSanJIModel& one, const TL_FLSanJIModel* two, const TL_FLSanJIModel* three, bool isZhuiJinShiYong);
    void buttonClicked(UIControl& sender);
    void setIndexPaths(const NSIndexPath& indexPath) { indexPaths = indexPath; }

    NSIndexPath indexPaths;
    WeakRef<FLSecondSangpinCellDelegate> delegate;
    Ref<TLBButton> butOne;
    Ref<TLBButton> butTwo;
    Ref<TLBButton> butThree;
    Ref<UILabel> labOne;
    Ref<UILabel> labTwo;
    Ref<UILabel> labThree;
    Ref<TLBImageView> imgvOne;
    Ref<TLBImageView> imgvTwo;
    Ref<TLBImageView> imgvThree;
    Ref<UIView> viewBeiJingOne;
    Ref<UIView> viewBeiJingTwo;
    Ref<UIView> viewBeiJingThree;
};
