/*
 * Shows a list of names in a panel at the bottom of the screen, above a half-transparent shade,
 * and reports the row the user picks. The current row is one value shared by all instances, so a
 * new chooser opens with the last choice marked. Rows count from 0 inside and from 1 outside:
 * setRow subtracts one and the delegate call adds one. The table must exist before setRow or
 * chooseFirstRow, which reload it, so the view has to be initialised first.
 */
#include "src/ui/controls/TLChooseStatuesVIew.h"

#include "src/ui/base/ScreenCover.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UIWindow.h"

TULO_REGISTER_CLASS(TLChooseStatuesVIew)

namespace {

// The static lives inside the function, so it is set to 0 on first use and outlives any single
// chooser. It is returned by reference so that callers can assign to it.
long& sharedCurrentRow()
{
    static long row = 0;
    return row;
}

Ref<UIImageView> separatorLine(double width)
{
    auto line = std::make_shared<UIImageView>();
    // Takes the last point of a 50-point strip, inset by 15 on the left: at width 320 it runs from
    // x 15 to 320. It serves both the panel's header and the rows.
    line->initWithFrame(CGRectMake(15, 49, width - 15, 1));
    line->setImage(UIImage::imageNamed("line"));
    return line;
}

}

TLChooseStatuesVIew::TLChooseStatuesVIew() = default;

TLChooseStatuesVIew::~TLChooseStatuesVIew() = default;

long TLChooseStatuesVIew::currentRow() { return sharedCurrentRow(); }

void TLChooseStatuesVIew::resetForTesting() { sharedCurrentRow() = 0; }

void TLChooseStatuesVIew::initWithFrame(const CGRect&)
{
    // The frame passed in is ignored and the view covers the whole screen. This comes before
    // initViews, which sizes the shade from bounds().
    UIView::initWithFrame(UIScreen::mainScreen()->bounds());
    initViews();
}

void TLChooseStatuesVIew::initViews()
{
    double width = ControlStyle::screenWidth();
    double screenHeight = ControlStyle::screenHeight();
    setBackgroundColor(UIColor::clearColor());

    // A separate view carries the shade, added before the panel so that the panel is drawn over it
    // at full strength.
    auto shade = std::make_shared<UIView>();
    shade->initWithFrame(bounds());
    shade->setBackgroundColor(UIColor::colorWithRed(0, 0, 0, 0.5));
    addSubview(shade);

    auto panel = std::make_shared<UIView>();
    panel->initWithFrame(CGRectMake(0, screenHeight - panelHeight, width, panelHeight));
    panel->setBackgroundColor(UIColor::whiteColor());
    addSubview(panel);

    panel->addSubview(separatorLine(width));

    auto closeButton = UIButton::buttonWithType(UIButtonType::Custom);
    closeButton->setFrame(CGRectMake(width - 25, 15, 22, 22));
    closeButton->setBackgroundImage(UIImage::imageNamed("icon_cha"), UIControlState::Normal);
    closeButton->setBackgroundImage(UIImage::imageNamed("icon_cha"), UIControlState::Highlighted);
    closeButton->addTarget(
        self<TLChooseStatuesVIew>(), &TLChooseStatuesVIew::closeSelf, UIControlEvents::TouchUpInside);
    panel->addSubview(closeButton);

    chooseTableView = std::make_shared<UITableView>();
    // Starts right below the 50-point header, whose last point is the separator line, and fills
    // the rest of the panel.
    chooseTableView->initWithFrame(CGRectMake(0, 50, width, panelHeight - 50), UITableViewStyle::Plain);
    chooseTableView->setBackgroundColor(UIColor::whiteColor());
    chooseTableView->backgroundView = nullptr;
    chooseTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    chooseTableView->setDataSource(self<TLChooseStatuesVIew>());
    chooseTableView->setDelegate(self<TLChooseStatuesVIew>());
    panel->addSubview(chooseTableView);
}

void TLChooseStatuesVIew::setArrDataSource(const std::vector<std::string>& names)
{
    _arrDataSource = names;
    // The table's methods read this copy. The table is not reloaded here; setRow and
    // chooseFirstRow do that.
    dataArray = names;
}

void TLChooseStatuesVIew::show() { ScreenCover::showOnKeyWindow(nullptr, self<UIView>()); }

// Only hides the view: it is not taken out of its superview here, and the shared row stays as it
// is.
void TLChooseStatuesVIew::dismiss() { setHidden(true); }

void TLChooseStatuesVIew::closeSelf(UIControl&) { dismiss(); }

void TLChooseStatuesVIew::setRow(unsigned long row)
{
    // setRow(3) marks row 2, the same number the delegate gets when row 2 is picked. setRow(0)
    // gives -1, which matches no row, so none is marked.
    sharedCurrentRow() = static_cast<long>(row) - 1;
    chooseTableView->reloadData();
}

void TLChooseStatuesVIew::chooseFirstRow()
{
    sharedCurrentRow() = 0;
    chooseTableView->reloadData();
}

long TLChooseStatuesVIew::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(dataArray.size());
}

std::optional<long> TLChooseStatuesVIew::numberOfSectionsInTableView(UITableView&) { return 1; }

std::optional<CGFloat> TLChooseStatuesVIew::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return rowHeight;
}

Ref<UITableViewCell> TLChooseStatuesVIew::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    double width = ControlStyle::screenWidth();
    // Decides the colours below. As cells are built anew, a reload is enough to move the mark
    // after the shared row has changed.
    bool isCurrent = indexPath.row() == sharedCurrentRow();
    // Every row gets a new cell: the rows are few and the chooser short-lived.
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "");
    cell->setBackgroundColor(UIColor::clearColor());

    auto background = std::make_shared<UIView>();
    background->initWithFrame(CGRectMake(0, 0, width, rowHeight));
    background->setBackgroundColor(isCurrent ? UIColor::whiteColor() : UIColor::clearColor());
    cell->contentView()->addSubview(background);

    auto label = cell->textLabel();
    label->setFont(UIFont::systemFontOfSize(15));
    label->setTextAlignment(NSTextAlignment::Left);
    // A row outside the names still gets a cell, just without text.
    if (indexPath.row() >= 0 && static_cast<size_t>(indexPath.row()) < dataArray.size())
        label->setText(dataArray[static_cast<size_t>(indexPath.row())]);
    label->setTextColor(isCurrent ? ControlStyle::red() : UIColor::blackColor());

    // Added after the background view, which would otherwise cover the line.
    cell->contentView()->addSubview(separatorLine(width));
    return cell;
}

void TLChooseStatuesVIew::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    // The listener may release the chooser, and dismiss() still has to run afterwards.
    auto protectedSelf = self<TLChooseStatuesVIew>();
    table.deselectRowAtIndexPath(indexPath, true);
    // Stored before the listener is called, so currentRow() already returns the new choice there,
    // counted from 0.
    sharedCurrentRow() = indexPath.row();
    // There may be no cell for the row at this moment, so the result is checked before it is
    // coloured.
    if (auto cell = table.cellForRowAtIndexPath(indexPath))
        cell->textLabel()->setTextColor(ControlStyle::red());
    if (auto listener = delegate.lock())
        listener->ChooseStatuesViewDidChooseIndex(indexPath.row() + 1);
    dismiss();
}
