#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCategaryBar.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class TLFZSZXTagCell;
class TLMGoodsListItem;
class TLMPromsCMSTempletItem;
class TLRPagePromsCMS;
class TLRPromsCMS_New;

// The mobile-exclusive channel ("掌上专享"): one content page of banners, a goods carousel, picture floors and a
// tag floor, one table section each. The first tag's goods come with the page; another tag's goods are fetched
// when it is first selected and kept for the life of the screen. Pulling up at the bottom selects the next tag.
// Main thread.
class TLFZSZXMainVC : public SBViewController, public TLCategaryBarDelegate {
    TULO_OBJECT(TLFZSZXMainVC, SBViewController)
public:
    static constexpr const char* pageKey = "channelVz8G5sR025z";
    static constexpr const char* tagPageSize = "36";
    static constexpr const char* failureMessage = "网络被拐跑啦！";
    static constexpr double tagHeaderHeight = 45;
    static constexpr double sectionGap = 10;
    // Seconds before a pull-up's loading state ends.
    static constexpr double pullUpEndDelay = 0.3;

    ~TLFZSZXMainVC() override;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void initVariable();
    void initViews();
    void initNavView();
    void initMainViews();
    void btnClickBack(UIControl& sender);
    void goToTopOnClick(UIControl& sender);

    // The city division code of the stored delivery area; nothing when it is not known.
    static std::optional<std::string> cityDivisionCode();
    void req_URL_promscms();
    void reqSucc_URL_promscms(TLRPromsCMS_New& request);
    void reqFail_URL_promscms();
    void req_URL_pagePromscmsWithTempletId(const std::string& templetId, const std::string& moduleId, long long index);
    void updateTagCell();
    // The row height of the tag floor for the goods stored under the selected tag.
    double tagRowHeight();
    void categaryBarOptionalDelegateWithBtnIndex(TLCategaryBar& bar, long index) override;
    // The tag selection by a tap or a pull-up; nothing while offline.
    void selectTag(long long index);

    static void insertArray(const std::vector<Ref<TLMGoodsListItem>>& list,
        std::map<std::string, std::vector<Ref<TLMGoodsListItem>>>& dictionary, long long index);
    static std::optional<std::vector<Ref<TLMGoodsListItem>>> getArrayFromMutableDictionary(
        const std::map<std::string, std::vector<Ref<TLMGoodsListItem>>>& dictionary, long long index);

    // The table.
    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView&, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override { }
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) override;
    void didBeginLoadData(PullRefreshView& view) override;

    Ref<TLRPromsCMS_New> reqZhangShang;
    Ref<TLRPagePromsCMS> reqPageN;
    std::vector<Ref<TLMPromsCMSTempletItem>> aryTemps;
    std::vector<std::string> maryTagNames;
    std::vector<std::string> maryModuleId;
    std::string strTagTempletId;
    std::map<std::string, std::vector<Ref<TLMGoodsListItem>>> mdicTags;
    long long intIndexClicked { 0 };
    int cintCategorySection { 0 };
    Ref<TLCategaryBar> categaryBar;
    Ref<TLFZSZXTagCell> tagCell;
    bool isLoadingSucc { false };

private:
    void setPullUpTextsForTag(long long index);
    void endLoadingLater();
    Ref<UITableViewCell> cellForFloor(TLMPromsCMSTempletItem& floor, UITableView& table, long section);

    // Held while a tag's goods are on their way: a pull-up meanwhile would move on and call them off.
    TLBTapGuard _tagPageGuard;
};
