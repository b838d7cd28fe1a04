#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLCategaryBar.h"

#include "platform/core/Json.h"

#include <optional>
#include <string>

class SBRequest;

// One half of a consultation row: an icon, a text and a time line under it. Its height follows the text.
class TLFShangPinZiXunQAndAView : public UIView {
    TULO_OBJECT(TLFShangPinZiXunQAndAView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    // Sets the icon and texts, measures the text and makes the view as tall as its time line's bottom.
    void show(const std::string& icon, const std::string& content, const std::string& time);

    Ref<TLBImageView> imgvIcon;
    Ref<TLBLabel> labContent;
    Ref<TLBLabel> labTime;
};

// A question with the store's answer, separated by a hairline.
class TLFShangPinZiXunCell : public SBTableViewCell {
    TULO_OBJECT(TLFShangPinZiXunCell, SBTableViewCell)
public:
    static constexpr long long hairlineTag = 201510131545;
    static constexpr const char* noAnswer = "暂无回答，谢谢！";

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Nothing for anything but a non-empty dictionary.
    void setData(const Json& question);
    // Shows the question and answers the answer view's bottom.
    double heightWithData(const Json& question);

    Ref<TLFShangPinZiXunQAndAView> viewShangPinZiXunQ_;
    Ref<TLFShangPinZiXunQAndAView> viewShangPinZiXunA_;
};

// The questions shoppers asked about one goods and the store's answers, by category, ten a page, with the
// button that opens the ask screen. Main thread only: further pages too are sent from the main thread, so the
// paging state is never shared with another thread.
class TLShangPinZiXunVC : public SBViewController, public TLCategaryBarDelegate {
    TULO_OBJECT(TLShangPinZiXunVC, SBViewController)
public:
    static constexpr const char* path = "/product/goodsQuestion.jsp";
    static constexpr int pageSize = 10;
    static constexpr double askButtonHeight = 45;

    ~TLShangPinZiXunVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void post_goodsQuestion_URL();
    void requestMoreData();
    void req_GoodsQuestion_URL(const Json& params);
    void req_GoodsQuestion_More_URL(const Json& params);
    void updateTable();
    void zixunBtnClicked(UIControl& sender);
    void btnClickBack(UIControl& sender);
    void goToTop(UIControl& sender);
    void categaryBarOptionalDelegateWithBtnIndex(TLCategaryBar& bar, long index) override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView&, long section) override;
    void tableViewWillDisplayCell(UITableView&, UITableViewCell&, const NSIndexPath& indexPath) override;
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    std::string goodsId;
    std::optional<std::string> keyWord;
    Json dataArray = Json::array();
    Json quesNumArray = Json::array();
    int pageIndex { 1 };
    bool showIndicator { false };
    bool loading { false };
    long long categoryId { 0 };
    bool isFristGetData { true };
    Ref<TLCategaryBar> categaryBar;
    Ref<SBRequest> reqGoodsQuestion;
    Ref<TLBButton> btnZiXun;

private:
    void buildCategaryBar(const Json& categories);
    Json pageParams(bool firstPage) const;
    void send(const Json& params, bool withIndicator, bool firstPage);
    bool isFirstRequest_ { true };
};
