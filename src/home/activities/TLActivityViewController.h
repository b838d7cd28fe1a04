#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

#include <cstdint>

class SBRequest;
class TLActivityMaiMa;

// "名品折扣": the store's current promotion activities, ten a page, one banner row per activity with its name
// and dates; a tap opens the activity in the screen of its kind. A new day, noticed when the app becomes
// active with the list on top, reloads the first page. Main thread.
class TLActivityViewController : public SBViewController {
    TULO_OBJECT(TLActivityViewController, SBViewController)
public:
    static constexpr std::int32_t pageSize = 10;
    static constexpr const char* listPath = "/mobile/activities/activitiesList.jsp";
    // The tracking name while no opener has set a title.
    static constexpr const char* trackingName = "名品折扣";

    ~TLActivityViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void requestData();
    void requestMoreData();
    void req_ActivitiesList_URL(const Json& params);
    void req_ActivitiesList_More_URL(const Json& params);
    void drawTableView();
    void updateTable();
    void handleNotify();
    void update();
    void sendBCL();
    void btnClickBack(UIControl&);

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewWillDisplayCell(UITableView&, UITableViewCell&, const NSIndexPath& indexPath) override;

    // The activity's period as "MM.dd-MM.dd" from its "yyyy-MM-dd HH:mm:ss" dates.
    static std::string periodText(const Json& item);

    Json dataArray; // null until a page brings activities
    std::int32_t pageIndex { 0 };
    bool showIndicator { false };
    bool isLoading { false };
    bool shouldUpdateTable { false };
    Ref<UITableView> tView;
    Ref<TLActivityMaiMa> activityMaiMa;
    Ref<SBRequest> reqActivitiesList;

private:
    void send(const Json& params, bool firstPage);
    void takeFirstPage(const Json& reply);
    void takeNextPage(const Json& reply, bool succeeded);
    size_t itemCount() const { return dataArray.is_array() ? dataArray.size() : 0; }
    Ref<UITableViewCell> activityCell(const Json& item);
    Ref<UITableViewCell> messageCell();
};
