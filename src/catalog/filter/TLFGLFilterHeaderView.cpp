/*
 * Lays out the head shared by the condition rows. initWithFrame creates the parts with labels of
 * zero width; setTitle then measures the title and gives both labels their frames, so a value set
 * before it has no room to show. The fold button gets its target from the owning cell.
 */
#include "src/catalog/filter/TLFGLFilterHeaderView.h"

#include "src/catalog/filter/FilterRowLayout.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <algorithm>
#include <numbers>

TULO_REGISTER_CLASS(TLFGLFilterHeaderView)

void TLFGLFilterHeaderView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    double height = FilterRowLayout::rowHeight;
    labTitle = FilterRowLayout::makeLabel(CGRectMake(15, 0, 0, height), "", ControlStyle::darkGrey(), 14);
    addSubview(labTitle);
    labValue = FilterRowLayout::makeLabel(CGRectMake(15, 0, 0, height), "", ControlStyle::red(), 13);
    labValue->setTextAlignment(NSTextAlignment::Right);
    addSubview(labValue);
    btnFold = TLBButton::getWithFrame(CGRectMake(frame.size.width - 44, 0, 44, height));
    btnFold->setImage(UIImage::imageNamed("Details_Btn_Right"), UIControlState::Normal);
    addSubview(btnFold);
    // Needs btnFold, so it comes last.
    setOpen(false);
}

void TLFGLFilterHeaderView::setTitle(const std::string& title)
{
    double panelWidth = FilterRowLayout::panelWidth();
    labTitle->setText(title);
    auto size = TLBExtension::tlSizeWithFont(
        title, labTitle->font(), CGSizeMake(panelWidth / 2, 20), static_cast<long>(NSLineBreakMode::ByWordWrapping));
    // In a panel of 300, a title 60 wide puts the value at 85 with a width of 300 - 44 - 85 = 171.
    // A title cut to 150 leaves it 81.
    double titleWidth = std::min(size.width, panelWidth / 2);
    labTitle->setFrame(CGRectMake(15, 0, titleWidth, FilterRowLayout::rowHeight));
    double valueX = 15 + titleWidth + 10;
    labValue->setFrame(CGRectMake(valueX, 0, std::max(0.0, panelWidth - 44 - valueX), FilterRowLayout::rowHeight));
}

void TLFGLFilterHeaderView::setSelectValue(const std::string& value) { labValue->setText(value); }

void TLFGLFilterHeaderView::setOpen(bool isOpen)
{
    // The picture points right; a quarter turn clockwise points it down.
    double angle = isOpen ? -std::numbers::pi / 2 : std::numbers::pi / 2;
    // The turn is absolute, not added to the previous one, so repeated calls with the same state
    // change nothing.
    if (auto image = btnFold->imageView())
        image->setTransform(CGAffineTransformMakeRotation(angle));
}
