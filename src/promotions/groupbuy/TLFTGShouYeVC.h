#pragma once

#include "src/network/SBRequest.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/UIScrollView.h"

#include <string>
#include <vector>

class TLFTGCategarySelect;
class TLMTGCategary;
class TLFTGSYList;
class TLFTGSYCollectionList;

// The channel's category list; its decoded reply is copied into dicResult on the pipeline's queue.
class TLRTGCategary : public SBRequest {
    TULO_OBJECT(TLRTGCategary, SBRequest)
public:
    static constexpr const char* path = "/groupon/grouponSearch/display/filter/newGroupOnFilterPanel.jsp";

    std::string getStrRequestURL() override;
    void handleReqSuccResult() override;

    Json dicResult;
    // The reply as its record; the screen reads dicResult.
    Ref<TLMTGCategary> categaryModel;
};

// Told by page 1 (or the pager) which title it now shows: 0 is the channel's content page, n the child n - 1.
class TLFTGSYCollectionListDelegate {
public:
    virtual ~TLFTGSYCollectionListDelegate() = default;
    virtual void collectionViewScrollToIndex(long long index) = 0;
};

// The group-buy channel home: the category bar under the navigation bar over a pager of two pages, the channel's
// content floors ("团购首页") and one goods list page per child category (at most 19). The bar, the pager and
// the pager's swipes follow each other. Built once, on the first category answer or a failure while connected.
// Main thread.
class TLFTGShouYeVC : public SBViewController, public TLFTGSYCollectionListDelegate {
    TULO_OBJECT(TLFTGShouYeVC, SBViewController)
public:
    static constexpr double navHeight = 64;
    static constexpr double barHeight = 45;
    static constexpr size_t maxChildCategories = 19;
    static constexpr const char* homeTitle = "团购首页";

    ~TLFTGShouYeVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void initNavView();
    void btnClickBack(UIControl& sender);
    void rightBtnClick(UIControl& sender);

    void req_queryGroupCategary_URL();
    void reqSucc_URL_Categary(TLRTGCategary& request);
    void reqFail_URL_Categary();
    void creatMainView();
    void initCatergaryViewWithCategoryData(const std::vector<std::string>& titles);
    void setScrollViewContentSize();
    void scrollToCurPageWithIndex(long long index);
    void scrollToGroupSYListViewWithCellIndex(long long index);
    void collectionViewScrollToIndex(long long index) override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;

    // The three sort entries every goods list page is given.
    static Json sortList();
    // The child categories of a category reply, at most 19 ("categoryList"[0]."childCategoryList").
    static std::vector<Json> childCategories(const Json& reply);

    std::string prop27;
    Ref<TLFTGCategarySelect> viewCategarySelect;
    Ref<UIScrollView> scrvTGShouYe;
    Ref<TLFTGSYList> viewGroupHome;
    Ref<TLFTGSYCollectionList> viewGroupSYList;
    Ref<TLRTGCategary> reqTGCategary;
    std::vector<Json> aryChildCategoryList;
    Json arraySortList = Json::array();
    long long intLastScrollIndex { 0 };
};
