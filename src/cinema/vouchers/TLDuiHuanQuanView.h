#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"
#include "src/ui/base/PullRefreshView.h"

#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

#include <string>
#include <vector>

class TLBButton;
class TLBImageView;
class TLBLabel;
class TLBTableView;
class TLStrikeThroughLabel;
class TLYingPiaoListItem;
class TLYingPiaoListRequest;

// One voucher of a cinema's voucher panel: its name with the days it stays valid, the promotion mark, the price and
// the struck-out market price, "购买", and the description below. "购买" hands the voucher to the screen that owns
// the row when it answers clickBuy:. Main thread.
class TLYYDuiHuanQuanCell : public UITableViewCell {
    TULO_OBJECT(TLYYDuiHuanQuanCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void createView();
    void setContent(const Ref<TLYingPiaoListItem>& voucher);
    void btnClick(UIControl& sender);

    NSIndexPath indexPath;
    Ref<TLYingPiaoListItem> yingPiaoItem;
    Ref<TLBLabel> titleLabel;
    Ref<TLBImageView> onSaleIV;
    Ref<TLBLabel> priceLabel;
    Ref<TLStrikeThroughLabel> oldPriceLabel;
    Ref<TLBButton> buyBtn;
    Ref<TLBLabel> descriptionLabel;
};

// "兑换券": the vouchers a cinema sells for the chosen film, in the sheet its page opens. It starts with the page
// the cinema page loaded and loads the following pages of 10 when the user pulls up past the last row; the close
// button asks the owning screen to closeSheet. Main thread.
class TLDuiHuanQuanView : public UIView,
                          public UITableViewDataSource,
                          public UITableViewDelegate,
                          public PullRefreshViewDelegate,
                          public TLFMovieRequestOwner {
    TULO_OBJECT(TLDuiHuanQuanView, UIView)
public:
    static constexpr int pageSize = 10;

    ~TLDuiHuanQuanView() override;

    void initWithFrame(const CGRect& frame, const std::string& movieId, const std::string& movieHomeId,
        const std::vector<Ref<TLYingPiaoListItem>>& vouchers, bool hasMore);
    using UIView::initWithFrame;
    void createView();
    void CloseCurrentView(UIControl& sender);

    // The page after the vouchers held: 10 ask page 2, 15 page 3.
    static long long pageAfter(size_t vouchers);
    // The description's wrapped height plus the title line, at least 95 points.
    static CGFloat rowHeight(const Ref<TLYingPiaoListItem>& voucher);

    void didBeginLoadData(PullRefreshView& view) override;
    long tableViewNumberOfRowsInSection(UITableView&, long) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void requestFinished(const Json& result, TLFMovieBaseReq& request) override;
    void requestFail(const Json& result, TLFMovieBaseReq& request) override;

    std::string movieId;
    std::string movieHomeId;
    std::vector<Ref<TLYingPiaoListItem>> listArray;
    Ref<TLYingPiaoListRequest> pageRequest;
    Ref<TLBTableView> listTableView;
};
