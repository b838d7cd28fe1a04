#pragma once

#include "src/product/Forward.h"
#include "src/ui/base/SBTableViewCell.h"

#include <functional>
#include <string>

// The base of every row of the goods page's table: white, without selection look or dividers, with the page
// model, the row data last handled and the block a row reports a tapped part through.
class TLFPTGoodsDetailBaseCell : public SBTableViewCell {
    TULO_OBJECT(TLFPTGoodsDetailBaseCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Shows the row data; the base shows nothing.
    virtual void handleData(const Ref<NSObject>& data);
    // The row's height for the data; the base row has none.
    virtual double cellHeightWithModel(const Ref<NSObject>& data);

    // A label of the rows' caption look (grey 162/164/166, system font 13) on the content view.
    Ref<UILabel> addTitleLabelWithTitle(const std::string& title, const CGRect& frame);
    // The arrow "Details_Btn_Right", 9 × 14 at the right edge of the screen, 12 from the top.
    Ref<UIImageView> addRightArrowIcon();

    double fltCellHeight { 0 }; // The height worked out for the current data.
    Ref<TLMPTGDModel> modelPTGD;
    Ref<NSObject> idModel; // The row data last laid out; the same object again skips the layout.
    std::function<void(long long)> blockTapAction; // Called with the index of the tapped part.
};
