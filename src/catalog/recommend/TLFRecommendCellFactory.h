#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Geometry.h"

#include <string>
#include <vector>

class NSIndexPath;
class SBViewController;
class TLMBigDataProductInfo;
class UITableView;
class UITableViewCell;

// What a recommendation table gives the factory for each row.
struct TLFRecommendCellParam {
    std::vector<Ref<TLMBigDataProductInfo>> goodList;
    std::string emptyImage;
    std::string emptyTip;
    WeakRef<SBViewController> superVC;
    std::string eVar13;
    std::string actionName;
    std::string boxId;
    std::string prop27;
    // The height the empty-state row centres its content in (points).
    long cellHeight { 0 };
};

// The rows of a recommendation table: section 0 holds the empty-state row and the "你可能喜欢" heading, each
// further section one pair of products. Main thread.
class TLFRecommendCellFactory : public NSObject {
    TULO_OBJECT(TLFRecommendCellFactory, NSObject)
public:
    // The row height for a table of that height (whole points). The empty-state row leaves room for the heading
    // and two thirds of a product row; when that is under 1 point it is W × 220 / 320 high.
    static CGFloat heightForTableView(UITableView& tableView, const NSIndexPath& indexPath, long viewHeight);
    // The configured row, reused by its class name.
    static Ref<UITableViewCell> cellForTableView(
        UITableView& tableView, const NSIndexPath& indexPath, const TLFRecommendCellParam& param);
};
