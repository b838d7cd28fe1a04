#include "src/promotions/groupbuy/TLFTGSYCollectionList.h"

#include "src/promotions/groupbuy/GroupBuySupport.h"
#include "src/promotions/groupbuy/TLFTGShouYeVC.h"

#include "src/analytics/tables/TLTuanGouMaiMa.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFTGSYCollectionList)

void TLFTGSYCollectionList::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    intCurIndex = 0;
    dicCellData = Json::object();
    setBackgroundColor(GroupBuySupport::hexColor("E6E6E6"));
}

void TLFTGSYCollectionList::scrollToItemWithIndex(long long index)
{
    if (index < 0 || index >= static_cast<long long>(arrayChildCategoryList.size()))
        return;
    intCurIndex = index;
    const auto& category = arrayChildCategoryList[static_cast<size_t>(index)];
    strCategaryName = GroupBuySupport::text(category, "categoryName");
    strCategaryId = GroupBuySupport::text(category, "categoryId");
    if (!viewGroupList) {
        viewGroupList = std::make_shared<TLFTGSYListSub>();
        viewGroupList->initWithFrame(CGRectMake(0, 0, frame().size.width, frame().size.height));
        addSubview(viewGroupList);
    }
    viewGroupList->delegate = std::static_pointer_cast<TLFTGSYListSubDelegate>(self<TLFTGSYCollectionList>());
    viewGroupList->rootVC = rootVc;
    viewGroupList->prop27 = prop27;
    viewGroupList->categoryName = strCategaryName;
    viewGroupList->categoryId = strCategaryId;
    viewGroupList->refreshPageDataWithIndex(index, dicCellData);
    sendTuanGouBCL();
}

void TLFTGSYCollectionList::sendTuanGouBCL()
{
    if (intCurIndex < 0 || intCurIndex >= static_cast<long long>(arrayChildCategoryList.size()))
        return;
    TLTuanGouMaiMa::TuanGouListTrackStateBCL(Json(prop27), Json(strCategaryName), 1);
}

void TLFTGSYCollectionList::requestSuccessWithPageDic(const Json& page, long long index)
{
    // Keyed by the sender, not by the page now on screen, so a late reply never fills another category's entry.
    dicCellData[std::to_string(index)] = page.is_object() ? page : Json::object();
}
