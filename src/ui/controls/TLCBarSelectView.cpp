/*
 * Lays out a row of filter titles and one shared option list, both table views fed by this object,
 * which tells them apart by address. The title table is turned on its side so that its rows run
 * across the screen. The tag of the open title's button, kept in intLastSelectButtonTag, is the
 * central state: it selects the options the list shows, the ticked row, the coloured title and
 * whether touches below the bar count. Taps on titles and backdrop and the delayed close after a
 * choice all go through titleBtnClicked, which changes that tag before the list's rows are
 * replaced.
 */
#include "src/ui/controls/TLCBarSelectView.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/QuarterTurnCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <numbers>

TULO_REGISTER_CLASS(TLCBarSelectView)

namespace {

constexpr const char* titleCellIdentifier = "buttonCell";
constexpr const char* optionCellIdentifier = "selectTblView";

std::vector<NSIndexPath> rowsUpTo(long count)
{
    std::vector<NSIndexPath> rows;
    for (long row = 0; row < count; ++row)
        rows.push_back(NSIndexPath::indexPathForRow(row, 0));
    return rows;
}

Ref<UIImageView> separatorLine(const CGRect& frame)
{
    auto line = std::make_shared<UIImageView>();
    line->initWithFrame(frame);
    line->setImage(UIImage::imageNamed("line"));
    return line;
}

}

TLCBarSelectView::TLCBarSelectView() = default;

TLCBarSelectView::~TLCBarSelectView() = default;

void TLCBarSelectView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setClipsToBounds(false);
    intLastSelectButtonTag = noListOpen;
    createMainView();
}

void TLCBarSelectView::createMainView()
{
    createTitileView();
    createSelectView();
}

void TLCBarSelectView::createTitileView()
{
    auto size = bounds().size;
    // The table is made with width and height swapped, because the quarter turn swaps them back on
    // screen. One point of the bar's height is left for the separator line.
    tabvTitle = TLBTableView::getWithFrame(
        CGRectMake(0, 0, size.height - 1, size.width), self<TLCBarSelectView>(), UITableViewStyle::Plain);
    // Turned a quarter counter-clockwise and moved over the top of the view, one point left of its edge.
    tabvTitle->setTransform(CGAffineTransformMakeRotation(-std::numbers::pi / 2));
    // The turn is about the centre, so the centre has to move too. For a bar of 320 by 44 the
    // table is 43 by 320 with its centre at (21.5, 160); the shift is 137.5 and the new centre
    // (159, 21.5), which puts the turned table at x -1 to 319 and y 0 to 43.
    double shift = (size.width - size.height - 1) / 2;
    auto center = tabvTitle->center();
    tabvTitle->setCenter(CGPointMake(center.x + shift, center.y - 1 - shift));
    tabvTitle->scrollEnabled = false;

    addSubview(separatorLine(CGRectMake(0, size.height - 1, ControlStyle::screenWidth(), 1)));
    addSubview(tabvTitle);
}

void TLCBarSelectView::createSelectView()
{
    double width = ControlStyle::screenWidth();
    auto frame = this->frame();
    // Starts at the bar's bottom edge, in the bar's own coordinates. The height reads the bar's
    // frame as screen coordinates: on a 568-point screen, a bar from 64 to 108 gets a backdrop 460
    // high.
    viewBack = std::make_shared<UIView>();
    viewBack->initWithFrame(
        CGRectMake(0, frame.size.height, width, ControlStyle::screenHeight() - CGRectGetMaxY(frame)));
    viewBack->setBackgroundColor(UIColor::colorWithRed(0, 0, 0, 0.5));
    viewBack->setHidden(true);
    addSubview(viewBack);

    tabvSelect = TLBTableView::getWithFrame(
        CGRectMake(0, 0, width, viewBack->frame().size.height), self<TLCBarSelectView>(), UITableViewStyle::Plain);
    tabvSelect->setBackgroundColor(UIColor::clearColor());
    tabvSelect->setClipsToBounds(false);
    tabvSelect->scrollEnabled = false;
    viewBack->addSubview(tabvSelect);

    control = std::make_shared<UIControl>();
    control->initWithFrame(CGRectZero);
    control->setBackgroundColor(UIColor::clearColor());
    control->addTarget(self<TLCBarSelectView>(), &TLCBarSelectView::controlClicked, UIControlEvents::TouchUpInside);
    viewBack->addSubview(control);
}

// The screen width is shared out evenly and cut to whole points: three filters on 320 points get
// 106 each, which leaves 2 over.
void TLCBarSelectView::setMaryTitle(const std::vector<std::vector<std::string>>& titles)
{
    _maryTitle = titles;
    // Without filters no title has a width.
    intCellWidth
        = titles.empty() ? 0 : static_cast<int>(ControlStyle::screenWidth() / static_cast<double>(titles.size()));
    // Choices already set survive new filters, even when their number differs; chosenIndex and
    // setSelectIndexOfSelectTablView cope with a vector that is too short.
    if (!_marySelecIndex)
        _marySelecIndex = std::vector<long>(titles.size(), 0);
}

void TLCBarSelectView::setMarySelecIndex(const std::vector<long>& indexes) { _marySelecIndex = indexes; }

void TLCBarSelectView::setBTitleViewCanClicked(bool canClick)
{
    _bTitleViewCanClicked = canClick;
    for (size_t filter = 0; filter < _maryTitle.size(); ++filter) {
        if (auto button = titleButton(static_cast<long>(titleButtonTagBase + static_cast<long long>(filter))))
            button->setEnabled(canClick);
    }
}

// Turns the open tag back into a filter index, so 11113 is filter 2. The range check covers a list
// left open while setMaryTitle put in fewer filters; the list then has no options.
std::optional<size_t> TLCBarSelectView::openFilter() const
{
    if (intLastSelectButtonTag == noListOpen)
        return std::nullopt;
    long filter = intLastSelectButtonTag - static_cast<long>(titleButtonTagBase);
    if (filter < 0 || static_cast<size_t>(filter) >= _maryTitle.size())
        return std::nullopt;
    return static_cast<size_t>(filter);
}

long TLCBarSelectView::chosenIndex(size_t filter) const
{
    if (!_marySelecIndex || filter >= _marySelecIndex->size())
        return 0;
    return (*_marySelecIndex)[filter];
}

std::string TLCBarSelectView::chosenTitle(size_t filter) const
{
    if (filter >= _maryTitle.size())
        return {};
    auto& options = _maryTitle[filter];
    long index = chosenIndex(filter);
    return index >= 0 && static_cast<size_t>(index) < options.size() ? options[static_cast<size_t>(index)]
                                                                     : std::string();
}

std::optional<std::vector<std::string>> TLCBarSelectView::dataSourceOfSelectTablView() const
{
    auto filter = openFilter();
    if (!filter)
        return std::nullopt;
    return _maryTitle[*filter];
}

long TLCBarSelectView::selectIndexOfSelectTablView() const
{
    auto filter = openFilter();
    return filter ? chosenIndex(*filter) : 0;
}

// Needs an open list, as the open filter is the one that gets the choice. With three filters and
// only {2} stored, choosing option 4 in filter 2 first pads to {2, 0, 0} and then gives {2, 0, 4}.
// The caller has to reload the tables to show it.
void TLCBarSelectView::setSelectIndexOfSelectTablView(long index)
{
    auto filter = openFilter();
    if (!filter)
        return;
    if (!_marySelecIndex)
        _marySelecIndex = std::vector<long>();
    // Filters without a choice yet count as option 0.
    if (_marySelecIndex->size() <= *filter)
        _marySelecIndex->resize(_maryTitle.size(), 0);
    (*_marySelecIndex)[*filter] = index;
}

Ref<UIButton> TLCBarSelectView::titleButton(long tag) const
{
    return std::dynamic_pointer_cast<UIButton>(tabvTitle->viewWithTag(tag));
}

// Does nothing when the title has no button at the moment; titleTableView gives a row the same
// look from the open tag when it next fills the cell.
void TLCBarSelectView::setbtnColorAndImage(long tag, bool isShowSelectView)
{
    auto button = titleButton(tag);
    if (!button)
        return;
    button->setTitleColor(isShowSelectView ? ControlStyle::red() : ControlStyle::midGrey(), UIControlState::Normal);
    button->setImage(UIImage::imageNamed(isShowSelectView ? "ZC_Crowdfunding_Up01" : "ZC_Crowdfunding_Down02"),
        UIControlState::Normal);
}

void TLCBarSelectView::titleButtonTapped(UIControl& button)
{
    titleBtnClicked(std::dynamic_pointer_cast<UIButton>(button.self<UIControl>()));
}

void TLCBarSelectView::controlClicked(UIControl&) { titleBtnClicked(nullptr); }

void TLCBarSelectView::titleBtnClicked(const Ref<UIButton>& button)
{
    // Read before the open tag changes: openList and closeList have to delete exactly the rows the
    // table holds now, while the data source already answers for the new state.
    long optionsBefore = tabvSelect->numberOfRowsInSection(0);
    if (intLastSelectButtonTag == noListOpen) {
        if (!button)
            return;
        setbtnColorAndImage(static_cast<long>(button->tag), true);
        intLastSelectButtonTag = static_cast<long>(button->tag);
        viewBack->setHidden(false);
        openList(optionsBefore);
    } else if (button && button->tag != intLastSelectButtonTag) {
        setbtnColorAndImage(intLastSelectButtonTag, false);
        setbtnColorAndImage(static_cast<long>(button->tag), true);
        intLastSelectButtonTag = static_cast<long>(button->tag);
        viewBack->setHidden(false);
        openList(optionsBefore);
    } else {
        setbtnColorAndImage(intLastSelectButtonTag, false);
        // Cleared before closeList, so that the data source answers 0 rows by the time the table's
        // update ends.
        intLastSelectButtonTag = noListOpen;
        closeList(optionsBefore);
    }
}

void TLCBarSelectView::openList(long optionsBefore)
{
    if (auto parent = superview())
        parent->bringSubviewToFront(self<UIView>());
    double width = ControlStyle::screenWidth();
    auto options = dataSourceOfSelectTablView();
    auto count = static_cast<long>(options ? options->size() : 0);
    double listHeight = static_cast<double>(count) * optionRowHeight;
    tabvSelect->setFrame(CGRectMake(0, 0, width, listHeight));
    control->setFrame(CGRectMake(0, listHeight, width, viewBack->frame().size.height - listHeight));
    // Deletion and insertion go in one batch, whose result must match the data source: from 3
    // options to 5, rows 0 to 2 go, rows 0 to 4 come and the table counts 5. When no list was open
    // before, nothing is deleted.
    tabvSelect->beginUpdates();
    tabvSelect->deleteRowsAtIndexPaths(rowsUpTo(optionsBefore), UITableViewRowAnimation::None);
    tabvSelect->insertRowsAtIndexPaths(rowsUpTo(count), UITableViewRowAnimation::Bottom);
    tabvSelect->endUpdates();
}

void TLCBarSelectView::closeList(long optionsBefore)
{
    // The bar goes behind all its siblings, not back to the place it had before openList.
    if (auto parent = superview())
        parent->sendSubviewToBack(self<UIView>());
    tabvSelect->beginUpdates();
    tabvSelect->deleteRowsAtIndexPaths(rowsUpTo(optionsBefore), UITableViewRowAnimation::Bottom);
    tabvSelect->endUpdates();
    viewBack->setHidden(true);
}

long TLCBarSelectView::tableViewNumberOfRowsInSection(UITableView& table, long)
{
    if (&table == tabvTitle.get())
        return static_cast<long>(_maryTitle.size());
    auto options = dataSourceOfSelectTablView();
    return static_cast<long>(options ? options->size() : 0);
}

std::optional<long> TLCBarSelectView::numberOfSectionsInTableView(UITableView&) { return 1; }

std::optional<CGFloat> TLCBarSelectView::tableViewHeightForRowAtIndexPath(UITableView& table, const NSIndexPath&)
{
    // In the turned table a row's height is the title's width on screen.
    return &table == tabvTitle.get() ? static_cast<double>(intCellWidth) : optionRowHeight;
}

Ref<UITableViewCell> TLCBarSelectView::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    return &table == tabvTitle.get() ? titleTableView(table, indexPath) : selectTablView(table, indexPath);
}

Ref<UITableViewCell> TLCBarSelectView::titleTableView(UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = table.dequeueReusableCellWithIdentifier(titleCellIdentifier);
    Ref<UIButton> button;
    if (!cell) {
        cell = std::make_shared<QuarterTurnCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, titleCellIdentifier);
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        button = TLBButton::getWithFrame(CGRectMake(5, 5, intCellWidth - 10, 34),
            TLBControlAction { self<TLCBarSelectView>(), &TLCBarSelectView::titleButtonTapped });
        button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        button->adjustsImageWhenHighlighted = false;
        button->setBackgroundColor(UIColor::clearColor());
        cell->contentView()->addSubview(button);
    } else {
        // A reused cell already has its button, the first one in its content view; making another
        // would stack them.
        for (auto& view : cell->contentView()->subviews()) {
            if ((button = std::dynamic_pointer_cast<UIButton>(view)))
                break;
        }
    }
    if (!button)
        return cell;
    auto filter = static_cast<size_t>(indexPath.row());
    // The tag and the open or closed look follow the row, whichever cell the table hands back.
    button->tag = titleButtonTagBase + indexPath.row();
    bool isOpen = button->tag == intLastSelectButtonTag;
    button->setTitleColor(isOpen ? ControlStyle::red() : ControlStyle::midGrey(), UIControlState::Normal);
    button->setImage(
        UIImage::imageNamed(isOpen ? "ZC_Crowdfunding_Up01" : "ZC_Crowdfunding_Down02"), UIControlState::Normal);
    auto title = chosenTitle(filter);
    button->setTitle(title, UIControlState::Normal);
    double titleWidth = TextMetrics::sizeWithFont(
        title, UIFont::systemFontOfSize(14), CGSizeMake(intCellWidth, 1000), NSLineBreakMode::ByWordWrapping)
                            .width;
    // A button puts its image left of its title; the insets swap them. The title moves 12 points
    // left and the image moves right by the title's width, so with an image 12 points wide and a
    // title of 40, the title fills 0 to 40 and the image 40 to 52.
    button->setTitleEdgeInsets(UIEdgeInsetsMake(0, -12, 0, 12));
    button->setImageEdgeInsets(UIEdgeInsetsMake(0, titleWidth, 0, -titleWidth));
    return cell;
}

Ref<UITableViewCell> TLCBarSelectView::selectTablView(UITableView& table, const NSIndexPath& indexPath)
{
    double width = ControlStyle::screenWidth();
    auto cell = table.dequeueReusableCellWithIdentifier(optionCellIdentifier);
    // Only the fixed parts are made here; text, colour and tick are set below on every pass, since
    // a reused cell still shows its former row.
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, optionCellIdentifier);
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->contentView()->setBackgroundColor(UIColor::whiteColor());
        auto check = TLBImageView::getWithFrame(CGRectMake(width - 30, 17, 15, 11));
        check->setBackgroundColor(UIColor::clearColor());
        check->tag = checkImageTag;
        cell->contentView()->addSubview(check);
        cell->contentView()->addSubview(separatorLine(CGRectMake(15, 43, width - 15, 1)));
        auto label = TLBLabel::getWithFrame(CGRectMake(15, 0, width - 100, 15));
        label->setCenter(CGPointMake(label->center().x, optionRowHeight / 2));
        label->tag = optionLabelTag;
        label->setFont(UIFont::systemFontOfSize(14));
        label->setTextAlignment(NSTextAlignment::Left);
        cell->contentView()->addSubview(label);
    }
    auto options = dataSourceOfSelectTablView();
    long row = indexPath.row();
    bool isChosen = row == selectIndexOfSelectTablView();
    if (auto label = std::dynamic_pointer_cast<UILabel>(cell->viewWithTag(optionLabelTag))) {
        bool hasOption = options && row >= 0 && static_cast<size_t>(row) < options->size();
        label->setText(hasOption ? (*options)[static_cast<size_t>(row)] : std::string());
        label->setTextColor(isChosen ? ControlStyle::red() : ControlStyle::midGrey());
    }
    // Only the chosen row shows its tick; the others have none to show, not a picture gone missing.
    if (auto check = std::dynamic_pointer_cast<UIImageView>(cell->viewWithTag(checkImageTag))) {
        check->setImage(UIImage::imageNamed("ZCSX_Crowdfunding_Choose"));
        check->setHidden(!isChosen);
    }
    return cell;
}

void TLCBarSelectView::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    if (&table != tabvSelect.get())
        return;
    // Keeps the view alive to the end of this method, even if the listener lets go of the last
    // reference to it.
    auto protectedSelf = self<TLCBarSelectView>();
    // Stored first, because both reloads read the choice: the list for its tick and the bar for
    // its title.
    setSelectIndexOfSelectTablView(indexPath.row());
    tabvSelect->reloadData();
    tabvTitle->reloadData();
    if (intLastSelectButtonTag != noListOpen) {
        WeakRef<TLCBarSelectView> weakSelf = self<TLCBarSelectView>();
        long openTag = intLastSelectButtonTag;
        // The block holds the view weakly, so a pending close does not keep it alive. Two quick
        // choices queue two closes; the first clears the tag, and the second then finds another
        // tag than its own and does nothing. If the title's button is gone by then, the null
        // passed on closes the list just the same.
        DispatchQueue::main()->after(closeDelay, [weakSelf, openTag] {
            auto strongSelf = weakSelf.lock();
            // Only the list the choice was made in closes; one closed or switched meanwhile is left as it is.
            if (strongSelf && strongSelf->intLastSelectButtonTag == openTag)
                strongSelf->titleBtnClicked(strongSelf->titleButton(openTag));
        });
    }
    // The listener hears of a choice even when the option was already chosen, and before the list
    // has closed. It gets a copy of the choices.
    if (auto listener = delegate.lock())
        listener->selectViewSelectIndex(*this, _marySelecIndex.value_or(std::vector<long>()));
}

Ref<UIView> TLCBarSelectView::hitTest(CGPoint point, const UIEvent* event)
{
    if (auto hit = UIView::hitTest(point, event))
        return hit;
    // The base class also finds nothing in a hidden or disabled view, so those cases are ruled out
    // again before the area below the bar is tried.
    if (intLastSelectButtonTag == noListOpen || isHidden() || !userInteractionEnabled)
        return nullptr;
    // The list and the backdrop lie below the view's frame; they take touches while a list is open.
    // The deepest view under the touch, as for any view inside the bounds: a row of the list, not the list.
    if (auto listPoint = convertPointToView(point, tabvSelect); tabvSelect->pointInside(listPoint, event)) {
        auto row = tabvSelect->hitTest(listPoint, event);
        return row ? row : tabvSelect;
    }
    if (control->pointInside(convertPointToView(point, control), event))
        return control;
    return nullptr;
}
