/*
 * Builds the brand row from a condition and measures it separately, so handleData and
 * cellHeightWithData have to follow the same layout rules. setIsShowAllBrand only stores its flag
 * and therefore has to come before handleData. A tap on a brand changes the shared query, and the
 * row is then rebuilt so that its chips and header show the new choice. Taps on the fold and
 * all-brands buttons only reach the delegate; the cell does not change isOpen or isShowAllBrand in
 * answer to them.
 */
#include "src/catalog/filter/TLFGLFilterBrandCell.h"

#include "src/catalog/filter/FilterRowLayout.h"
#include "src/catalog/filter/TLFGLFilterBrandPinYinView.h"
#include "src/catalog/filter/TLFGLFilterHeaderView.h"
#include "src/catalog/filter/TLMFilterCon.h"
#include "src/catalog/filter/TLMFilterVal.h"
#include "src/catalog/goodslist/TLGLParameterModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

#include <algorithm>
#include <string_view>

TULO_REGISTER_CLASS(TLFGLFilterBrandCell)

namespace {

constexpr std::string_view brandLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Nine hot brands give 6 folded and 9 open; four give 4 either way.
size_t shownHotCount(size_t hotCount, bool isOpen)
{
    return isOpen || hotCount < TLFGLFilterBrandCell::foldedHotCount ? hotCount : TLFGLFilterBrandCell::foldedHotCount;
}

// Where the full list or its button starts: under the hot rows.
double belowHotBrands(size_t shown)
{
    // Seven shown brands take three lines, so the result is 3 × 38 + 44 = 158; with none, only the
    // header's 44 remains.
    return shown == 0
        ? FilterRowLayout::rowHeight
        : static_cast<double>(FilterRowLayout::rowsOf(shown)) * FilterRowLayout::chipPitch + FilterRowLayout::rowHeight;
}

}

void TLFGLFilterBrandCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLFGLFilterBaseCell::initWithStyle(style, reuseIdentifier);
    viewHeader = std::make_shared<TLFGLFilterHeaderView>();
    viewHeader->initWithFrame(CGRectMake(0, 0, FilterRowLayout::panelWidth(), FilterRowLayout::rowHeight));
    // The header's initWithFrame creates btnFold, so the target can only be added after it.
    viewHeader->btnFold->addTarget(
        self<TLFGLFilterBrandCell>(), &TLFGLFilterBrandCell::btnFoldClicked, UIControlEvents::TouchUpInside);
    contentView()->addSubview(viewHeader);
}

// Layout, height and the tap handler each build this list anew. A chip's tag is an index into this
// list, not into filterValList, so the order and the limit must be the same for all three.
std::vector<Ref<TLMFilterVal>> TLFGLFilterBrandCell::hotFilterVarListWithModel(const TLMFilterCon& condition)
{
    std::vector<Ref<TLMFilterVal>> hot;
    for (const auto& value : condition.filterValList) {
        if (value && value->isHot == 1 && hot.size() < maximumHotCount)
            hot.push_back(value);
    }
    return hot;
}

std::vector<std::vector<Ref<TLMFilterVal>>> TLFGLFilterBrandCell::sortByFilterValListWithModel(
    const TLMFilterCon& condition)
{
    // Sorting works on a separate list, so the condition keeps its own order, on which the hot
    // chips depend.
    auto sorted = condition.copy()->filterValList;
    // The comparison below dereferences both values, so nulls have to go first.
    std::erase(sorted, nullptr);
    // Being stable, the sort keeps brands with the same letter in list order.
    std::stable_sort(sorted.begin(), sorted.end(),
        [](const Ref<TLMFilterVal>& a, const Ref<TLMFilterVal>& b) { return a->pinyin < b->pinyin; });
    std::vector<Ref<TLMFilterVal>> others;
    for (const auto& value : condition.filterValList) {
        if (!value)
            continue;
        // The empty test is needed because searching for an empty string succeeds at position 0.
        // The search is case-sensitive, so "a" goes under "#" while "A" keeps its letter.
        if (value->pinyin.empty() || brandLetters.find(value->pinyin) == std::string_view::npos) {
            // This writes to the condition's own value, even though the condition is const. The
            // letter view reads its caption from this field, and a later call finds "#" outside
            // the letters and groups the brand the same way again.
            value->pinyin = "#";
            others.push_back(value);
            std::erase(sorted, value);
        }
    }
    std::vector<std::vector<Ref<TLMFilterVal>>> groups;
    for (char letter : brandLetters) {
        std::vector<Ref<TLMFilterVal>> group;
        for (const auto& value : sorted) {
            if (value->pinyin.size() == 1 && value->pinyin[0] == letter)
                group.push_back(value);
        }
        if (!group.empty())
            groups.push_back(std::move(group));
    }
    if (!others.empty())
        groups.push_back(std::move(others));
    return groups;
}

void TLFGLFilterBrandCell::updateHeaderTitle()
{
    if (filterCon)
        viewHeader->setSelectValue(TLGLParameterModel::shared()->readNameWithFilterConId(filterCon->filterConId));
}

void TLFGLFilterBrandCell::handleData(const Ref<TLMFilterCon>& condition, bool open)
{
    filterCon = condition;
    isOpen = open;
    // Removing a view changes the content view's list, so the loop runs over a copy. The header
    // stays because it is made once, with its fold target attached.
    for (auto& subview : std::vector(contentView()->subviews())) {
        if (subview != viewHeader)
            subview->removeFromSuperview();
    }
    if (!condition)
        return;
    viewHeader->setTitle(condition->filterConName);
    viewHeader->setOpen(isOpen);
    updateHeaderTitle();
    auto hot = hotFilterVarListWithModel(*condition);
    size_t shown = shownHotCount(hot.size(), isOpen);
    // The count is already cut for the folded state: nine hot brands folded give 6 and keep the
    // button, five hide it.
    viewHeader->btnFold->setHidden(shown < foldedHotCount);
    for (size_t index = 0; index < shown; ++index) {
        auto chip = FilterRowLayout::makeChip(FilterRowLayout::chipFrame(index, FilterRowLayout::rowHeight),
            { self<TLFGLFilterBrandCell>(), &TLFGLFilterBrandCell::btnFilterHotBrandClicked },
            hot[index]->filterValName, index);
        chip->setSelected(FilterRowLayout::isValueSelected(*condition, *hot[index]));
        contentView()->addSubview(chip);
    }
    if (!isOpen)
        return;
    // Everything from here on is placed by a running top edge that starts beneath the last line of
    // hot chips.
    double top = belowHotBrands(shown);
    double panelWidth = FilterRowLayout::panelWidth();
    if (isShowAllBrand) {
        auto line = std::make_shared<UIView>();
        line->initWithFrame(CGRectMake(15, top - 0.5, panelWidth - 15, 0.5));
        line->setBackgroundColor(ControlStyle::rgbColor(224, 224, 224));
        contentView()->addSubview(line);
        // The cell's content view holds the letter view, which holds this block; a strong
        // reference back to the cell would keep all of them alive in a cycle.
        WeakRef<TLFGLFilterBrandCell> weakSelf = self<TLFGLFilterBrandCell>();
        for (const auto& group : sortByFilterValListWithModel(*condition)) {
            auto view = std::make_shared<TLFGLFilterBrandPinYinView>();
            double height = TLFGLFilterBrandPinYinView::heightWithData(group);
            view->initWithFrame(CGRectMake(0, top, panelWidth, height));
            view->handleDataWithModel(condition, group);
            // Rebuilding the whole row, not just this letter, also updates the header and a hot
            // chip that stands for the same brand.
            view->blockFilterValBtnClicked = [weakSelf] {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->handleData(strongSelf->filterCon, strongSelf->isOpen);
            };
            contentView()->addSubview(view);
            top += height;
        }
    } else if (condition->filterValList.size() > maximumHotCount) {
        // The limit counts all values of the condition, hot or not: thirteen bring the button,
        // twelve do not.
        auto button = TLBButton::getTypeB41WithFrame(CGRectMake((panelWidth - 145) / 2, top, 145, 28),
            { self<TLFGLFilterBrandCell>(), &TLFGLFilterBrandCell::btnAllBrandClicked }, "全部品牌");
        button->titleLabel()->setFont(UIFont::systemFontOfSize(13));
        contentView()->addSubview(button);
    }
}

// Has to add up the same parts that handleData places, or the row's content would be cut off or
// leave a gap.
double TLFGLFilterBrandCell::cellHeightWithData(const Ref<TLMFilterCon>& condition, bool showAll, bool open)
{
    if (!condition)
        return FilterRowLayout::rowHeight;
    size_t hotCount = hotFilterVarListWithModel(*condition).size();
    // Equal to the general formula for six chips: two lines of 38 plus the 44 header.
    if (!open && hotCount >= foldedHotCount)
        return 120;
    double height = belowHotBrands(shownHotCount(hotCount, open));
    if (!open)
        return height;
    if (showAll) {
        // Grouping again here yields the heights by which handleData advances from letter to
        // letter; the 10 added afterwards is space below the last one.
        for (const auto& group : sortByFilterValListWithModel(*condition))
            height += TLFGLFilterBrandPinYinView::heightWithData(group);
        return height + 10;
    }
    // The 38 is the 28-point button plus 10 below it.
    return condition->filterValList.size() > maximumHotCount ? height + 38 : height;
}

void TLFGLFilterBrandCell::btnFilterHotBrandClicked(UIControl& sender)
{
    // Laying the row out again drops the tapped chip.
    auto protectedSelf = self<TLFGLFilterBrandCell>();
    auto protectedSender = sender.self<UIControl>();
    if (!filterCon)
        return;
    auto hot = hotFilterVarListWithModel(*filterCon);
    auto index = static_cast<size_t>(sender.tag);
    // The list is built afresh on each tap, so a tag from an earlier layout is checked before it
    // is used.
    if (index >= hot.size())
        return;
    auto query = TLGLParameterModel::shared();
    query->isHandled = true;
    // The chip still has its state from before the tap, so the negation selects an unselected
    // brand and drops a selected one. The rebuild that follows sets the chip's new look.
    query->handleModelWithFilterModel(*filterCon, hot[index], !sender.isSelected());
    handleData(filterCon, isOpen);
}

void TLFGLFilterBrandCell::btnAllBrandClicked(UIControl&)
{
    // Keeps the cell alive until the handler returns, even if the listener lets go of it.
    auto protectedSelf = self<TLFGLFilterBrandCell>();
    if (auto listener = delegate.lock())
        listener->filterBrandCellDidClickedAllBrandBtn();
}

void TLFGLFilterBrandCell::btnFoldClicked(UIControl&)
{
    auto protectedSelf = self<TLFGLFilterBrandCell>();
    // Without an index path the listener could not tell which row to fold, so nothing is sent.
    if (auto listener = delegate.lock(); listener && indexPath())
        listener->filterCellDidClickedFoldBtn(*indexPath());
}
