/*
 * These helpers compute the filter panel's grid geometry and build the small parts its rows are
 * made of. A caller sizes a cell with rowsOf, places each chip with chipFrame and passes the same
 * index to makeChip, which stores it as the tag so that a tap can be traced back to its value.
 * Selection is not kept here but looked up in the shared query state.
 */
#include "src/catalog/filter/FilterRowLayout.h"

#include "src/catalog/filter/TLMFilterCon.h"
#include "src/catalog/filter/TLMFilterVal.h"
#include "src/catalog/goodslist/TLGLParameterModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

namespace FilterRowLayout {

double panelWidth() { return ControlStyle::screenWidth() - 50; }

// Adding 2 before the integer division rounds up: 0 chips need 0 rows, 3 need 1 and 4 need 2.
long rowsOf(size_t count) { return static_cast<long>((count + 2) / 3); }

CGRect chipFrame(size_t index, double top)
{
    // The 100 is the 50 points outside the panel, two side margins of 15 and two gaps of 10. At a
    // screen width of 400 a chip is 100 wide, and index 4 lands at x 125, one pitch below top.
    double width = (ControlStyle::screenWidth() - 100) / 3;
    return CGRectMake((width + 10) * static_cast<double>(index % 3) + 15,
        static_cast<double>(index / 3) * chipPitch + top, width, chipHeight);
}

Ref<TLBButton> makeChip(const CGRect& frame, const ChipAction& action, const std::string& title, size_t index)
{
    auto chip = TLBButton::getTypeB51WithFrame(frame, action, title);
    chip->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    chip->tag = static_cast<long long>(index);
    return chip;
}

Ref<TLBLabel> makeLabel(const CGRect& frame, const std::string& text, const Ref<UIColor>& color, double fontSize)
{
    return TLBLabel::getWithFrame(frame, text, color, UIFont::systemFontOfSize(fontSize));
}

Ref<UIImageView> makeRowArrow(double x, double height)
{
    auto arrow = std::make_shared<UIImageView>();
    // Half the leftover height goes above the arrow: a row of 44 puts it at y 15.
    arrow->initWithFrame(CGRectMake(x, (height - 14) / 2, 9, 14));
    arrow->setImage(UIImage::imageNamed("Details_Btn_Right"));
    return arrow;
}

bool isValueSelected(const TLMFilterCon& condition, const TLMFilterVal& value)
{
    return TLGLParameterModel::shared()->getFilterValModelWithFilterModel(condition, value.filterVal) != nullptr;
}

}
