/*
 * Builds the sort bar above the goods and the two-list category panel, and turns taps in them into
 * calls to their owners. In the bar a tap runs through clickBtn, which updates the button group,
 * moves the underline and then tells the weakly held delegate; selectBtnWithTag takes the same
 * path. In the panel both lists share one data source and delegate, and the right list is derived
 * from int4LeftSelected. A left tap just switches the right list, while a right tap writes the
 * choice into the models' flags, reports it and closes the panel.
 */
#include "src/cart/views/TLCSCCouDanSortView.h"

#include "src/cart/TLMSCCouDanModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLGoodListSortBtn.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UITapGestureRecognizer.h"

TULO_REGISTER_CLASS(TLCSCCouDanSortView)
TULO_REGISTER_CLASS(TLCSCCouDanCategoryView)

namespace {

constexpr double couDanBarHeight = 45;
constexpr double couDanListHeight = 352;
// Sets both the table rows and the height of the red marker. 352 / 38 is about 9.3, so nine full
// rows and part of a tenth fit before a list scrolls.
constexpr double couDanCategoryRowHeight = 38;
// The table callbacks test for the left tag and treat any other table as the right one.
constexpr long couDanLeftListTag = 1000;
constexpr long couDanRightListTag = 1001;
constexpr const char* couDanLeftCellIdentifier = "UITableViewCell1";
constexpr const char* couDanRightCellIdentifier = "UITableViewCell2";
// Looked up with viewWithTag inside a cell's content view, so no other view in there may carry
// this tag.
constexpr long couDanMarkerTag = 2000;

Ref<UIColor> couDanPanelGrey() { return ControlStyle::rgbColor(0xf2, 0xf2, 0xf2); }

}

void TLCSCCouDanSortView::init()
{
    double width = ControlStyle::screenWidth();
    double quarter = width / 4;
    initWithFrame(CGRectMake(0, 0, width, couDanBarHeight));
    setBackgroundColor(UIColor::whiteColor());
    const char* titles[] = { "全部分类", "价格", "销量", "评价" };
    // The tag equals the position in btnArray; clickBtn finds the category button by tag 0 and
    // sortBtnAtIndex by position, so the two must stay in step. On a 320-point screen the buttons
    // start at 0, 80, 160 and 240.
    for (long index = 0; index < 4; ++index) {
        auto button = std::make_shared<TLGoodListSortBtn>();
        button->initWithFrame(CGRectMake(quarter * index, 0, quarter, couDanBarHeight));
        button->titleLabel->setText(titles[index]);
        button->setIsUp(true);
        button->tag = index;
        button->addTarget(self<TLCSCCouDanSortView>(), &TLCSCCouDanSortView::clickBtn, UIControlEvents::TouchUpInside);
        addSubview(button);
        btnArray.push_back(button);
    }
    // The first state is set directly on the buttons, without clickBtn, so the delegate is not
    // called for it.
    btnArray[0]->setSelected(true);
    btnArray[0]->titleLabel->setTextColor(ControlStyle::red());
    btnArray[0]->upDownImage->setHidden(false);
    btnArray[1]->upDownImage->setHidden(false);
    // Has to come after setSelected, because the arrow picture depends on isSelected.
    updateTitle4Index0(*btnArray[0], false);

    flagView = std::make_shared<UIView>();
    // 42 + 3 reaches the bar's lower edge at 45. The underline lies over the buttons, so it takes
    // no touches and a tap on this strip still reaches the button beneath.
    flagView->initWithFrame(CGRectMake(0, 42, quarter, 3));
    flagView->setBackgroundColor(ControlStyle::red());
    flagView->userInteractionEnabled = false;
    addSubview(flagView);

    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRectMake(0, 44.5, width, 0.5));
    line->setBackgroundColor(UIColor::colorWithWhite(0.2, 0.2));
    addSubview(line);
}

void TLCSCCouDanSortView::clickBtn(UIControl& sender)
{
    // The delegate may drop the bar while handling the tap; this reference keeps it alive until
    // the method returns.
    auto protectedSelf = self<TLCSCCouDanSortView>();
    auto* tapped = dynamic_cast<TLGoodListSortBtn*>(&sender);
    if (!tapped)
        return;
    // Runs before the title update below, which reads the selected state to pick its arrow.
    TLGoodListSortBtn::chooseInGroup(btnArray, *tapped);
    // The category button is redrawn whichever button was tapped, since its arrow differs between
    // selected and unselected.
    for (const auto& button : btnArray) {
        if (button->tag == 0)
            updateTitle4Index0(*button, false);
    }
    // Only x changes: with a width of 320, tapping the button tagged 2 slides the underline to x =
    // 160.
    CGRect target = flagView->frame();
    target.origin.x = tapped->frame().origin.x;
    // The animation block holds its own reference to the underline and does not need the bar
    // itself.
    auto underline = flagView;
    UIView::animateWithDuration(0.25, [underline, target] { underline->setFrame(target); });
    // The delegate is told last, so it finds the group already switched. With the owner gone,
    // lock() yields null and the tap changes just the bar.
    if (auto listener = delegate.lock())
        listener->selectSortWithIndex(*tapped);
}

void TLCSCCouDanSortView::selectBtnWithTag(long index)
{
    // Goes through clickBtn, so the delegate hears this as well; an index without a button does
    // nothing.
    if (auto button = sortBtnAtIndex(index))
        clickBtn(*button);
}

Ref<TLGoodListSortBtn> TLCSCCouDanSortView::sortBtnAtIndex(long index) const
{
    // The size test covers a call before init, when btnArray is still empty.
    if (index < 0 || index > 3 || static_cast<size_t>(index) >= btnArray.size())
        return nullptr;
    return btnArray[static_cast<size_t>(index)];
}

// Picks the arrow, cuts the title to one row, then places the arrow behind the measured text. The
// direction matters only while the button is selected; unselected, it gets the same picture for
// either value of up.
void TLCSCCouDanSortView::updateTitle4Index0(TLGoodListSortBtn& button, bool up)
{
    const char* arrow = button.isSelected() ? (up ? "icon_Arrow1" : "icon_Arrow2_new") : "icon_Arrow2";
    button.upDownImage->setImage(UIImage::imageNamed(arrow));
    double width = ControlStyle::screenWidth();
    // The 18 points kept free make room for the arrow. At a width of 320 the text gets at most 62
    // points, so the arrow starts at 31 + 40 + 2 = 73 and ends at 79, inside the 80-point button.
    auto cut = TLBUITools::getTrunkStringForMore(button.titleLabel->text(), "", width / 4 - 18, 13, 1);
    // is_object is tested first because value() throws on JSON that is not an object. Without a
    // usable "str" the title stays as it was.
    auto title = cut.is_object() && cut.value("str", Json()).is_string() ? cut["str"].get<std::string>()
                                                                         : button.titleLabel->text();
    // The cut text replaces the label's text, so a later call starts from it; set the full new
    // title before calling this again.
    button.titleLabel->setText(title);
    double textWidth = TLBUITools::getTextFrameWithText(title, button.titleLabel->font(),
        CGSizeMake(width / 4 - 6, couDanBarHeight), NSLineBreakMode::ByCharWrapping)
                           .width;
    // width / 8 is the button's centre and textWidth / 2 the half of a centred title, which puts
    // the arrow 2 points after the text.
    button.upDownImage->setFrame(CGRectMake(textWidth / 2 + width / 8 + 2, 20, 6, 4));
}

Ref<TLCSCCouDanCategoryView> TLCSCCouDanCategoryView::couDanCategoryViewWithFrame(const CGRect& frame)
{
    auto panel = TLBView::getWithFrame<TLCSCCouDanCategoryView>(frame);
    panel->setBackgroundColor(UIColor::clearColor());
    return panel;
}

void TLCSCCouDanCategoryView::initWithFrame(const CGRect& frame)
{
    TLBView::initWithFrame(frame);
    int4LeftSelected = -1;
    int4RightSelected = -1;
    // Added before the lists, so it lies under them: taps on a list go to the table, and taps
    // beside or below reach this background and close the panel.
    viewBG = TLBView::getWithFrame(CGRectMake(0, 0, frame.size.width, frame.size.height));
    viewBG->setBackgroundColor(UIColor::colorWithWhite(0, 0.5));
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLCSCCouDanCategoryView>(), &TLCSCCouDanCategoryView::tapBackground);
    viewBG->addGestureRecognizer(tap);
    addSubview(viewBG);

    double width = frame.size.width;
    const struct {
        double x;
        double width;
        long tag;
        // The lists split the width 40 to 60: at 320 the left one takes 128 points and the right
        // one starts there with 192. The grey flag also decides which member receives the table.
        bool grey;
    } lists[] = { { 0, width * 0.4, couDanLeftListTag, false }, { width * 0.4, width * 0.6, couDanRightListTag, true } };
    for (const auto& list : lists) {
        auto table = std::make_shared<UITableView>();
        table->initWithFrame(CGRectMake(list.x, 0, list.width, couDanListHeight), UITableViewStyle::Plain);
        table->tag = list.tag;
        table->setRowHeight(couDanCategoryRowHeight);
        table->separatorStyle = UITableViewCellSeparatorStyle::None;
        table->setBackgroundColor(list.grey ? couDanPanelGrey() : UIColor::whiteColor());
        table->setDataSource(self<TLCSCCouDanCategoryView>());
        table->setDelegate(self<TLCSCCouDanCategoryView>());
        // The panel's subviews keep the table alive; tvLeft and tvRight are weak, which is why
        // their users lock them first.
        addSubview(table);
        (list.grey ? tvRight : tvLeft) = table;
    }
}

void TLCSCCouDanCategoryView::tapBackground(UIGestureRecognizer&) { dismissSelf(); }

void TLCSCCouDanCategoryView::dismissSelf()
{
    // Leaving the superview may release the last other reference to the panel, and blockRemoveCart
    // is a member that is still read afterwards.
    auto protectedSelf = self<TLCSCCouDanCategoryView>();
    removeFromSuperview();
    if (blockRemoveCart)
        blockRemoveCart();
}

void TLCSCCouDanCategoryView::setAryCategory(const std::vector<Ref<TLMSCCouDanCategoryModel>>& categories)
{
    _aryCategory = categories;
    // Rebuilt from the models' flags. If several top categories are flagged, the last one wins; if
    // none is, the value stays -1 and the lists treat row 0 as chosen.
    int4LeftSelected = -1;
    for (size_t index = 0; index < _aryCategory.size(); ++index) {
        if (_aryCategory[index] && _aryCategory[index]->blIsSelected)
            int4LeftSelected = static_cast<long>(index);
    }
    if (auto left = tvLeft.lock()) {
        // The reload comes before the scroll, so that the table knows the new rows when asked to
        // show one of them.
        left->reloadData();
        if (int4LeftSelected >= 0)
            left->scrollToRowAtIndexPath(
                NSIndexPath::indexPathForRow(int4LeftSelected, 0), UITableViewScrollPosition::Top, false);
    }
    if (auto right = tvRight.lock())
        right->reloadData();
}

const std::vector<Ref<TLMSCCouDanCategoryModel>>& TLCSCCouDanCategoryView::rightCategories() const
{
    // A static empty list gives the returned reference something lasting to point to when there is
    // no category or the entry is null.
    static const std::vector<Ref<TLMSCCouDanCategoryModel>> none;
    // -1 means that nothing was chosen yet and falls back to the first category, as the left
    // list's highlighting does.
    size_t top = int4LeftSelected >= 0 ? static_cast<size_t>(int4LeftSelected) : 0;
    if (top >= _aryCategory.size() || !_aryCategory[top])
        return none;
    return _aryCategory[top]->catList;
}

long TLCSCCouDanCategoryView::tableViewNumberOfRowsInSection(UITableView& table, long)
{
    return static_cast<long>(table.tag == couDanLeftListTag ? _aryCategory.size() : rightCategories().size());
}

void TLCSCCouDanCategoryView::styleLeftCell(UITableViewCell& cell, bool chosen)
{
    cell.setBackgroundColor(chosen ? couDanPanelGrey() : UIColor::whiteColor());
    cell.textLabel()->setTextColor(chosen ? ControlStyle::red() : ControlStyle::darkGrey());
    // Cells are reused, so the marker is looked up before one is made. It is created the first
    // time a cell is chosen and afterwards just shown or hidden.
    Ref<UIView> marker = cell.contentView()->viewWithTag(couDanMarkerTag);
    if (!marker && chosen) {
        marker = std::make_shared<UIView>();
        marker->initWithFrame(CGRectMake(0, 0, 3, couDanCategoryRowHeight));
        marker->setBackgroundColor(ControlStyle::red());
        marker->tag = couDanMarkerTag;
        cell.contentView()->addSubview(marker);
    }
    if (marker)
        marker->setHidden(!chosen);
}

Ref<UITableViewCell> TLCSCCouDanCategoryView::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    bool left = table.tag == couDanLeftListTag;
    const char* identifier = left ? couDanLeftCellIdentifier : couDanRightCellIdentifier;
    auto cell = table.dequeueReusableCellWithIdentifier(identifier);
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->textLabel()->setFont(UIFont::systemFontOfSize(14));
        if (!left)
            cell->setBackgroundColor(couDanPanelGrey());
    }
    const auto& entries = left ? _aryCategory : rightCategories();
    auto row = static_cast<size_t>(indexPath.row());
    // A row beyond the list or a null entry gives an empty cell.
    auto entry = row < entries.size() ? entries[row] : nullptr;
    cell->textLabel()->setText(entry ? entry->catName : std::string());
    if (left) {
        long chosen = int4LeftSelected >= 0 ? int4LeftSelected : 0;
        styleLeftCell(*cell, indexPath.row() == chosen);
    } else {
        cell->textLabel()->setTextColor(entry && entry->blIsSelected ? ControlStyle::red() : ControlStyle::darkGrey());
    }
    return cell;
}

std::optional<CGFloat> TLCSCCouDanCategoryView::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return couDanCategoryRowHeight;
}

void TLCSCCouDanCategoryView::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    // dismissSelf and the owner's callback may release the panel while this method still uses its
    // members.
    auto protectedSelf = self<TLCSCCouDanCategoryView>();
    if (table.tag == couDanLeftListTag) {
        // The old row is unstyled before the tapped one is styled, so tapping the chosen row again
        // leaves it highlighted. Rows scrolled out of view have no cell here and get their style
        // when they are next requested.
        long previous = int4LeftSelected >= 0 ? int4LeftSelected : 0;
        if (auto old = table.cellForRowAtIndexPath(NSIndexPath::indexPathForRow(previous, 0)))
            styleLeftCell(*old, false);
        if (auto tapped = table.cellForRowAtIndexPath(indexPath))
            styleLeftCell(*tapped, true);
        // Must be set before the right list reloads, since rightCategories reads it. The models'
        // flags stay untouched, so closing the panel now keeps the earlier choice.
        int4LeftSelected = indexPath.row();
        if (auto right = tvRight.lock())
            right->reloadData();
        return;
    }
    int4RightSelected = indexPath.row();
    // With no left tap and no flag the right list showed category 0, so the pick belongs to that
    // one.
    if (int4LeftSelected < 0)
        int4LeftSelected = 0;
    // Leaves one chosen pair across the whole tree: for left 2 and right 1, category 2 and its
    // sub-category 1 are flagged and the flags of the others are cleared, including those of an
    // earlier choice.
    for (size_t top = 0; top < _aryCategory.size(); ++top) {
        if (!_aryCategory[top])
            continue;
        bool chosenTop = static_cast<long>(top) == int4LeftSelected;
        _aryCategory[top]->blIsSelected = chosenTop;
        for (size_t sub = 0; sub < _aryCategory[top]->catList.size(); ++sub) {
            if (_aryCategory[top]->catList[sub])
                _aryCategory[top]->catList[sub]->blIsSelected = chosenTop && static_cast<long>(sub) == int4RightSelected;
        }
    }
    table.reloadData();
    const auto& entries = rightCategories();
    auto row = static_cast<size_t>(indexPath.row());
    auto entry = row < entries.size() ? entries[row] : nullptr;
    // The choice is reported before dismissSelf reports the removal, so the owner hears the two in
    // that order.
    if (blockSelectedCategory)
        blockSelectedCategory(entry ? entry->catId : std::string(), entry ? entry->catName : std::string());
    dismissSelf();
}
