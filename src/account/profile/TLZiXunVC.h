#pragma once

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCBarSelectView.h"

#include <string>
#include <vector>

class SBRequest;

// "咨询回复": the questions the user asked about goods, each with the store's reply when there is one, filtered by
// question type and reply status and loaded ten at a time as the loading row comes into view. Main thread.
class TLZiXunVC : public SBViewController, public TLCBarSelectViewDelegate {
    TULO_OBJECT(TLZiXunVC, SBViewController)
public:
    static constexpr const char* path = "/profile/goodsQuestionList.jsp";
    static constexpr long pageSize = 10;

    ~TLZiXunVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void initData();
    void btnClickBack(UIControl& sender);
    void requestData();
    void requestMoreData();
    void selectViewSelectIndex(TLCBarSelectView& view, const std::vector<long>& selectIndexes) override;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewWillDisplayCell(UITableView& tableView, UITableViewCell& cell, const NSIndexPath& indexPath) override;

    Json dataArray;
    long pageIndex { 1 };
    bool showIndicator { false };
    bool loading { false };
    Ref<SBRequest> reqZiXun;
    std::vector<std::vector<std::string>> maryCategory;
    Json ziXunTypeMAry;
    long long categoryId { 0 };
    long long returnStatus { 0 };
    long long questionDate { 0 };
    Ref<TLCBarSelectView> barSelectView;

private:
    Json body() const;
    void send(bool isFirstPage);
    // Takes the reply's question types as the type column.
    void takeTypes(const Json& types);
    void showNoNet();
};
