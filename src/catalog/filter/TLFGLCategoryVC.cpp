/*
 * This screen shows the filter's categories as table sections, with an extra section 0 for all
 * categories, so category i sits in section i + 1. The list is taken from the shared query state
 * at load, and each section has one row whose cell draws the buttons. Cells report the current
 * choice while being built, which fills selectBtnIndex and selectBtnTag. A tap comes back through
 * subFilterFinishWithCellIndexPath, which compares it with that record, tells the delegate if it
 * differs and pops the screen.
 */
#include "src/catalog/filter/TLFGLCategoryVC.h"

#include "src/catalog/filter/FilterPickerSupport.h"
#include "src/catalog/filter/FilterRowLayout.h"
#include "src/catalog/filter/TLMBigFilter.h"
#include "src/catalog/filter/TLMFilterCat.h"
#include "src/catalog/goodslist/TLGLParameterModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

TULO_REGISTER_CLASS(TLFGLCategoryVC)

namespace {

constexpr const char* categoryCellIdentifier = "TLFGLCategoryCell";

}

void TLFGLCategoryVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Heights are cached by section number, so they must go whenever the category list is read
    // anew.
    dicCellHeight.clear();
    auto filter = TLGLParameterModel::shared()->modelBigFilter;
    // Without a filter model the list is empty and just the all-categories section remains.
    filterCats = filter ? filter->filterCatList : std::vector<Ref<TLMFilterCat>> {};
    view()->setBackgroundColor(UIColor::whiteColor());
    view()->addSubview(FilterPickerSupport::makeBackButton(CGRectMake(0, 40, 100, 40),
        TLFGLCategoryCell::allCategoriesTitle, { self<TLFGLCategoryVC>(), &TLFGLCategoryVC::btnClickBack }));
    double width = FilterRowLayout::panelWidth();
    tableView = std::make_shared<UITableView>();
    tableView->initWithFrame(CGRectMake(0, 89, width, ControlStyle::screenHeight() - 89), UITableViewStyle::Plain);
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->showsVerticalScrollIndicator = true;
    tableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLFGLCategoryVC>()));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLFGLCategoryVC>()));
    view()->addSubview(tableView);
}

void TLFGLCategoryVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFGLCategoryVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Maps a section to its category: section 1 is filterCats[0]. Section 0 and sections past the end
// give null, which the cell, height and header code each handle.
Ref<TLMFilterCat> TLFGLCategoryVC::categoryOfSection(long section) const
{
    if (section < 1 || static_cast<size_t>(section - 1) >= filterCats.size())
        return nullptr;
    return filterCats[static_cast<size_t>(section - 1)];
}

std::optional<long> TLFGLCategoryVC::numberOfSectionsInTableView(UITableView&)
{
    // The added one is the all-categories section, which exists even when there are no categories.
    return static_cast<long>(filterCats.size()) + 1;
}

long TLFGLCategoryVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

Ref<UITableViewCell> TLFGLCategoryVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = reusableCell<TLFGLCategoryCell>(table, categoryCellIdentifier);
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    cell->setDelegate(std::static_pointer_cast<TLFGLCategoryCellDelegate>(self<TLFGLCategoryVC>()));
    // The index path, category and delegate have to be in place before setupBtns, which reads all
    // three to choose the layout and report the selection.
    cell->setIndexPath(indexPath);
    cell->filterCat = categoryOfSection(indexPath.section());
    cell->setupBtns();
    return cell;
}

std::optional<CGFloat> TLFGLCategoryVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto key = std::to_string(indexPath.section());
    auto cached = dicCellHeight.find(key);
    // A stored 0 counts as not cached, so a category without sub-categories is worked out again on
    // each call.
    if (cached != dicCellHeight.end() && cached->second != 0)
        return cached->second;
    double height = TLFGLCategoryCell::getCellHeightWithFilterCat(categoryOfSection(indexPath.section()));
    dicCellHeight[key] = height;
    return height;
}

std::optional<CGFloat> TLFGLCategoryVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // Must agree with the header view below: section 0 has no header, the others have one 44
    // points high.
    return section == 0 ? 0.0 : 44.0;
}

Ref<UIView> TLFGLCategoryVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    auto category = categoryOfSection(section);
    if (section == 0)
        return nullptr;
    double width = FilterRowLayout::panelWidth();
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, width, 44));
    header->setBackgroundColor(UIColor::whiteColor());
    auto line = std::make_shared<UIView>();
    // Starting at 15 with a width of panel - 65, the line stops 50 points short of the panel's
    // right edge.
    line->initWithFrame(CGRectMake(15, 0, width - 65, 1));
    line->setBackgroundColor(ControlStyle::rgbColor(224, 224, 224));
    header->addSubview(line);
    // A null category leaves the text empty, and its header still shows the dividing line.
    std::string text;
    if (category)
        text = category->catName + "(" + std::to_string(category->count) + ")";
    auto label = TLBLabel::getWithFrame(CGRectMake(15, 0, width - 65, 44));
    auto attributed = NSMutableAttributedString::create(text,
        { { NSFontAttributeName, Value(UIFont::systemFontOfSize(14)) },
            { NSForegroundColorAttributeName, Value(ControlStyle::darkGrey()) } });
    // The whole text starts at 14 points in dark grey; from the first bracket to the end it is
    // then restyled smaller and lighter.
    auto bracket = Text::rangeOfString(text, "(");
    if (bracket.length > 0) {
        // The range is counted in UTF-16 units, not in the bytes of std::string, which differ for
        // Chinese names: "鞋(12)" is 7 bytes but 5 units, so the grey part starts at 1 and is 4
        // long.
        NSRange grey { bracket.location, Text::utf16Length(text) - bracket.location };
        attributed->addAttributes({ { NSFontAttributeName, Value(UIFont::systemFontOfSize(12)) },
                                      { NSForegroundColorAttributeName, Value(ControlStyle::placeholderGrey()) } },
            grey);
    }
    label->setAttributedText(attributed);
    header->addSubview(label);
    return header;
}

// Called from setupBtns, so the record stays unset until a cell that holds the current choice has
// been built, for instance while its row is still off screen.
void TLFGLCategoryVC::findSelectedCellIndexPath(const NSIndexPath& indexPath, long long buttonTag)
{
    selectBtnIndex = indexPath;
    selectBtnTag = buttonTag;
}

void TLFGLCategoryVC::subFilterFinishWithCellIndexPath(const NSIndexPath& indexPath, long long buttonTag)
{
    // The delegate call or the pop may drop the last other reference to this controller, which is
    // still used afterwards.
    auto protectedSelf = self<TLFGLCategoryVC>();
    // With nothing recorded, the old choice is taken as section 0 and tag 0. No button has that
    // pair, since the one in section 0 carries allCategoriesTag, so a first tap counts as a
    // change.
    auto previous = selectBtnIndex.value_or(NSIndexPath(0, 0));
    long long previousTag = selectBtnIndex ? selectBtnTag : 0;
    if (selectBtnIndex) {
        // The table has a cell just for rows on display. For a row scrolled away the cast gives
        // null, and setupBtns sets its state from the query when it is built again.
        if (auto cell = std::dynamic_pointer_cast<TLFGLCategoryCell>(tableView->cellForRowAtIndexPath(previous)))
            cell->unselectedOtherBtnWithBtnTag(previousTag);
    }
    // Tags restart at 0 in each category, so the section has to be compared too: tag 2 in section
    // 1 and tag 2 in section 3 are different choices.
    bool changed = previous.section() != indexPath.section() || previousTag != buttonTag;
    if (changed) {
        // The cell has already written the new category into the query, so the listener can read
        // it there. Tapping the current choice again skips this call and just closes the picker.
        if (auto listener = delegate.lock())
            listener->didChangeFilterCateGory();
    }
    selectBtnIndex = indexPath;
    selectBtnTag = buttonTag;
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
