/*
 * Decides height and content of a recommendation table's rows from the index path alone, keeping
 * no state between calls. Both methods split the table the same way, so a change to the sections
 * or rows of one must be made in the other.
 */
#include "src/catalog/recommend/TLFRecommendCellFactory.h"

#include "src/catalog/recommend/RecommendLayout.h"
#include "src/catalog/recommend/TLFProbablyLike.h"
#include "src/catalog/recommend/TLFRecommendCell.h"
#include "src/catalog/recommend/TLFRecommendEmpty.h"
#include "src/ui/controls/TLBTableViewCell.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UITableView.h"

#include <cmath>

TULO_REGISTER_CLASS(TLFRecommendCellFactory)

namespace {

constexpr double recommendHeadingHeight = 44;
constexpr const char* recommendPlainIdentifier = "Empty";

// Gives a reused row if the table has one of the right type, otherwise a new one. A reused row
// still carries its last content, so the caller must set every value again.
template <class Cell> Ref<Cell> recommendDequeue(UITableView& tableView, const char* identifier)
{
    if (auto reused = std::dynamic_pointer_cast<Cell>(tableView.dequeueReusableCellWithIdentifier(identifier)))
        return reused;
    auto cell = std::make_shared<Cell>();
    cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    return cell;
}

}

// With 240-point tiles, a table 568 high gives the first row 568 - 44 - 160 = 364 points. A table
// 200 high would give -4, so the fallback applies: 220 points on a 320-point screen.
CGFloat TLFRecommendCellFactory::heightForTableView(UITableView&, const NSIndexPath& indexPath, long viewHeight)
{
    if (indexPath.section() >= 1)
        return RecommendLayout::tileHeight();
    if (indexPath.row() == 0) {
        // In single precision, as the row has always been measured.
        float height = std::ceil(static_cast<float>(viewHeight - recommendHeadingHeight)
            - 2.0f / 3.0f * static_cast<float>(RecommendLayout::tileHeight()));
        return height < 1 ? RecommendLayout::screenWidth() * 220 / 320 : height;
    }
    return indexPath.row() == 1 ? recommendHeadingHeight : 0;
}

Ref<UITableViewCell> TLFRecommendCellFactory::cellForTableView(
    UITableView& tableView, const NSIndexPath& indexPath, const TLFRecommendCellParam& param)
{
    if (indexPath.section() >= 1) {
        auto cell = recommendDequeue<TLFRecommendCell>(tableView, TLFRecommendCell::reuseIdentifier);
        // The index path and start section must be in place before the list is set, because
        // setting it computes the pair from them.
        cell->setIndexPath(indexPath);
        cell->intStartSection = 1;
        cell->superVC = param.superVC;
        cell->streVar13 = param.eVar13;
        cell->strActionName = param.actionName;
        cell->strBoxID = param.boxId;
        cell->strProp27 = param.prop27;
        cell->setAryRecommendList(param.goodList);
        return cell;
    }
    if (indexPath.row() == 0) {
        auto cell = recommendDequeue<TLFRecommendEmpty>(tableView, TLFRecommendEmpty::reuseIdentifier);
        // This height only positions the content; the row's real height comes from
        // heightForTableView.
        cell->setIntCellHeight(param.cellHeight);
        cell->setStrEmptyImagePath(param.emptyImage);
        cell->setStrEmptyTip(param.emptyTip);
        return cell;
    }
    if (indexPath.row() == 1)
        return recommendDequeue<TLFProbablyLike>(tableView, TLFProbablyLike::reuseIdentifier);
    return recommendDequeue<TLBTableViewCell>(tableView, recommendPlainIdentifier);
}
