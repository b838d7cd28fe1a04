/*
 * Builds a fixed 44-point row once in initWithStyle; handleData afterwards only swaps the text of
 * the value label, so it must run after initWithStyle has made that label.
 */
#include "src/catalog/filter/TLFGLFilterAllCatCell.h"

#include "src/catalog/filter/FilterRowLayout.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(TLFGLFilterAllCatCell)

void TLFGLFilterAllCatCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLFGLFilterBaseCell::initWithStyle(style, reuseIdentifier);
    double width = ControlStyle::screenWidth();
    double height = cellHeightWithData();
    contentView()->addSubview(
        FilterRowLayout::makeLabel(CGRectMake(15, 0, 100, height), "所有类目", ControlStyle::darkGrey(), 14));
    // Starts where the title's frame ends (15 + 100) and ends at width - 84, which leaves 10
    // before the arrow's x of width - 74.
    labValue = FilterRowLayout::makeLabel(CGRectMake(115, 0, width - 199, height), "", ControlStyle::red(), 13);
    labValue->setTextAlignment(NSTextAlignment::Right);
    contentView()->addSubview(labValue);
    contentView()->addSubview(FilterRowLayout::makeRowArrow(width - 74, height));
}

void TLFGLFilterAllCatCell::handleData(const std::optional<std::string>& categoryName)
{
    // No category clears the label, so a reused row does not keep the previous name.
    labValue->setText(categoryName.value_or(""));
}
