#pragma once

#include "src/promotions/groupbuy/TLFTGSYListSub.h"

#include "platform/core/Json.h"
#include "platform/ui/UIView.h"

#include <string>
#include <vector>

class SBViewController;
class TLFTGSYCollectionListDelegate;

// The channel home's second page: the child categories' goods lists, one category at a time in a reused list
// page, with each category's last loaded state cached under its index so that a category shown again needs no
// request. A page's report is stored under the index of the page that sent it. Main thread.
class TLFTGSYCollectionList : public UIView, public TLFTGSYListSubDelegate {
    TULO_OBJECT(TLFTGSYCollectionList, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    // Shows the child category of a page index (bar index − 1) and records its page state.
    void scrollToItemWithIndex(long long index);
    void sendTuanGouBCL();
    void requestSuccessWithPageDic(const Json& page, long long index) override;

    WeakRef<SBViewController> rootVc;
    std::string prop27;
    WeakRef<TLFTGSYCollectionListDelegate> delegate;
    Json arraySortList = Json::array();
    std::vector<Json> arrayChildCategoryList;
    long long intCurIndex { 0 };
    std::string strCategaryName;
    std::string strCategaryId;
    Json dicCellData = Json::object();
    Ref<TLFTGSYListSub> viewGroupList;
};
