/*
 * Lists search suggestions in a table and reports the tapped one to the delegate. setKeywords
 * stores the array and reloads; the row count, the cells and the tap handler all read that same
 * array. matchCategoryName decides whether a row is a plain word or a search within a category,
 * for drawing and for tapping alike. Scrolling calls keyBlock, if one is set.
 */
#include "src/catalog/search/TLMatchView.h"

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <cstdio>

TULO_REGISTER_CLASS(TLMatchView)

namespace {

// The category name of a "search within category" suggestion, when it has one.
std::optional<std::string> matchCategoryName(const Json& suggestion)
{
    if (!suggestion.is_object())
        return std::nullopt;
    auto category = suggestion.find("catList");
    // Only the presence of catName is checked, so a value of whatever type makes this a category
    // suggestion.
    if (category == suggestion.end() || !category->is_object() || !category->contains("catName"))
        return std::nullopt;
    return JsonField::textOrNumberAsJson(*category, "catName");
}

}

TLMatchView::~TLMatchView() { delegate.reset(); }

void TLMatchView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    // Made before the table, which receives this view and may ask for the row count, and that
    // dereferences the list.
    _keywords = std::make_unique<Json>(Json::array());
    tableView = TLBTableView::getWithFrame(
        CGRectMake(0, 0, frame.size.width, frame.size.height), self<TLMatchView>(), UITableViewStyle::Plain);
    addSubview(tableView);
}

void TLMatchView::setKeywords(const Json& keywords)
{
    if (!keywords.is_array())
        return;
    *_keywords = keywords;
    tableView->reloadData();
}

const Json& TLMatchView::keywords() const { return *_keywords; }

long TLMatchView::tableViewNumberOfRowsInSection(UITableView&, long) { return static_cast<long>(_keywords->size()); }

Ref<UITableViewCell> TLMatchView::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    char identifier[48];
    std::snprintf(identifier, sizeof identifier, "MatchCell%ld%ld", indexPath.row(), indexPath.section());
    // Cells are created afresh and not dequeued, so the label added below cannot pile up on a
    // reused one.
    auto cell = std::make_shared<SBTableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Value1, identifier);
    cell->textLabel()->setFont(UIFont::systemFontOfSize(14));
    cell->detailTextLabel()->setFont(UIFont::systemFontOfSize(14));
    cell->isFirstCellFltX0 = false;

    auto row = static_cast<size_t>(indexPath.row());
    // A row beyond the list is drawn from an empty object, as a plain suggestion.
    Json suggestion = row < _keywords->size() ? (*_keywords)[row] : Json::object();
    auto label = TLBLabel::getWithFrame(CGRectMake(15, 0, ControlStyle::screenWidth() - 50, 44), "",
        ControlStyle::midGrey(), UIFont::systemFontOfSize(16), NSTextAlignment::Left);
    if (auto categoryName = matchCategoryName(suggestion)) {
        label->setText("在 " + *categoryName + " 分类中搜索");
        // The red range skips the first character and covers the space and the name: for 手机 it is
        // start 1, length 3. Lengths are in UTF-16 units, since the six UTF-8 bytes of that name
        // would overshoot.
        if (Text::utf16Length(label->text()) >= 2)
            label->setTextColor(ControlStyle::red(), UIFont::systemFontOfSize(16),
                NSMakeRange(1, Text::utf16Length(*categoryName) + 1));
    } else {
        label->setText(JsonField::textOrNumberAsJson(suggestion, "keyword"));
        label->setTextColor(UIColor::blackColor());
        cell->detailTextLabel()->setText("约" + JsonField::textOrNumberAsJson(suggestion, "count") + "条记录");
    }
    cell->contentView()->addSubview(label);
    return cell;
}

void TLMatchView::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // The search screen releases this view while handling the tap; the local reference keeps it
    // and its list alive until the call returns.
    auto protectedSelf = self<TLMatchView>();
    auto listener = delegate.lock();
    auto row = static_cast<size_t>(indexPath.row());
    if (!listener || row >= _keywords->size())
        return;
    const Json& suggestion = (*_keywords)[row];
    std::optional<std::string> catId;
    // The same test as for drawing, so a category id goes out just for rows that show a category.
    // It also proves that "catList" exists, which operator[] on a const Json requires.
    if (matchCategoryName(suggestion))
        catId = JsonField::textOrNumberAsJson(suggestion["catList"], "catID");
    listener->matchView(*this, JsonField::textOrNumberAsJson(suggestion, "keyword"), catId);
}

void TLMatchView::scrollViewDidScroll(UIScrollView&)
{
    if (keyBlock)
        keyBlock();
}
