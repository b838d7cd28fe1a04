#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

#include <cstdint>
#include <optional>
#include <string>

class BrandSaleCountdown;
class TLBTableView;
class TL_ZPH_DaPaiDangReq;

// What the two kinds of tab page of the brand-sale channel share: brand activities as picture rows with a live
// countdown, pages of ten by pulling up, a reload by pulling down, a loading cover over the first page and the
// time spent in the background taken off the countdown. The channel screen sets `prop27`, `strURL` and
// `fltControllerH` before the view loads and shows the view in its paging area. Main thread.
class BrandSalePage : public SBViewController {
    TULO_OBJECT(BrandSalePage, SBViewController)
public:
    ~BrandSalePage() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void reqDaPaiDang_URL();
    void reqDaPaiDang_URLWithPage(std::int32_t page);
    void didBeginLoadData(PullRefreshView& pull) override;
    void init_MPZKTimer_Data();
    virtual void handleNotify() = 0;

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;

    std::string strURL;
    double fltControllerH { 0 };
    Json maryData = Json::array();
    Ref<TLBTableView> tabV;
    Ref<TL_ZPH_DaPaiDangReq> reqDaPaiDang;
    bool isStartTimer { false };
    std::int32_t page { 1 };

protected:
    // The countdown, made on first use with the page as its delegate.
    virtual Ref<BrandSaleCountdown> countdown() = 0;
    virtual std::string countdownTextOfRow(long row) const = 0;
    // The channel keyword the request sends; nothing for the big-brand page.
    virtual std::optional<std::string> requestKeyword() const { return std::nullopt; }
    virtual void sendPageView() = 0;
    // Whether a row of a reply is listed.
    virtual bool accepts(const Json& item) const = 0;
    // Retitles the countdown tag of every visible row.
    void retitleVisibleRows(bool withTagColour);
    // The countdown's rows, once a tick has been applied.
    void takeCountedRows();

private:
    void send(std::int32_t page, bool firstPage);
    void takeReply(const Json& items, bool firstPage);
    void showLoadingCover();
    void removeLoadingCover();

    Ref<UIView> _loadingCover;
    // Held while a page is on its way: a pull-up meanwhile would ask past the page still coming.
    TLBTapGuard _pageGuard;
};
