/*
 * Sets the look shared by the filter rows; the subclasses call this initWithStyle first and then
 * add their own views to the content view.
 */
#include "src/catalog/filter/TLFGLFilterBaseCell.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

TULO_REGISTER_CLASS(TLFGLFilterBaseCell)

void TLFGLFilterBaseCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    setBackgroundColor(UIColor::whiteColor());
    contentView()->setBackgroundColor(UIColor::whiteColor());
    selectionStyle = UITableViewCellSelectionStyle::None;
    setIsShowDivider(true);
}
