#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"
#include "src/cinema/core/TLBaseMovieVC.h"
#include "src/cinema/orders/TLXuanZuoDetailVC.h"

#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UITableViewCell.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TLBButton;
class TLBTableView;
class TLOrderListItem;
class TLOrderListParam;
class TLOrderListRequest;
class UIImageView;
class UILabel;

// Told that the "去支付" of a card was tapped, with the card's row.
class TLXuanZuoOrderDelegate {
public:
    virtual ~TLXuanZuoOrderDelegate() = default;
    virtual void clickPayButton(std::int32_t row) = 0;
};

// The card of a seat order: film, cinema and hall, showtime, tickets and seats, its state, its amount and, while
// it waits for payment, "去支付". Its height follows its texts.
class TLXuanZuoOrderCell : public UITableViewCell {
    TULO_OBJECT(TLXuanZuoOrderCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setContent(const Ref<TLOrderListItem>& order);
    void setFootLineHidden(bool hidden);
    void setIndexPath(const NSIndexPath& path) { indexPath = path; }
    void setDelegate(const WeakRef<TLXuanZuoOrderDelegate>& listener) { delegate = listener; }
    void payButtonClicked(UIControl& sender);
    // Shows the order as ended, cancelled or closed: its state's text and no pay button.
    void showEnded(const TLOrderListItem& order);
    // The row's height for the order, from its first product line.
    static double heightForOrder(const TLOrderListItem& order);
    // The height of the text wrapped at the width in the system font of the size; 0 for no text.
    static double wrappedHeight(const std::string& text, double size, double width);

    Ref<UIView> backGroundView;
    Ref<UILabel> movieTitleLabel;
    Ref<UILabel> movieAddressLabel;
    Ref<UILabel> movieDateLabel;
    Ref<UILabel> movieDetailLabel;
    Ref<UILabel> paymentStateLabel;
    Ref<UILabel> orderPriceLabel;
    Ref<TLBButton> payButton;
    NSIndexPath indexPath;
    WeakRef<TLXuanZuoOrderDelegate> delegate;

protected:
    // The title at the top, the other lines 5 points apart below it, each as high as its text at its width; then
    // the dashes, the amount, the pay button, and the card and the cell ending below them.
    void layOutLines(const std::vector<std::pair<Ref<UILabel>, double>>& lines);

    Ref<UILabel> _dashes;
    Ref<UILabel> _priceCaption;
    Ref<UIImageView> _cardLine;
    Ref<UIImageView> _footLine;
};

// "选座票订单": the member's seat orders, ten a page, more on a pull up. A row opens the order's detail; "去支付"
// its pay confirmation. An order the detail reports ended is marked on its own row. Main thread.
class NSTimer;

class TLXuanZuoOrderVC : public TLBaseMovieVC,
                         public TLFMovieRequestOwner,
                         public TLXuanZuoOrderDelegate,
                         public TLXuanZuoDetailVCdelegate {
    TULO_OBJECT(TLXuanZuoOrderVC, TLBaseMovieVC)
public:
    static constexpr const char* emptyText = "还不和对象看电影吗？要闹哪样？\n赶紧买票下单吧";

    ~TLXuanZuoOrderVC() override;
    void viewDidLoad() override;
    void noNetReflash() override { initRequest(); }
    // The list over from page 1.
    void initRequest();
    void didBeginLoadData(PullRefreshView& view) override;
    void clickPayButton(std::int32_t row) override;
    void btnClickBack(UIControl& sender);
    void xuanZuoCancelOrder(const std::string& orderID) override;
    // The page that follows the orders held: (held ÷ 10) + 1, or + 2 past a short page.
    static long long nextPageIndex(size_t held);

    void requestFinished(const Json& result, TLFMovieBaseReq& request) override;
    void requestFail(const Json& result, TLFMovieBaseReq& request) override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override { return 1; }
    long tableViewNumberOfRowsInSection(UITableView&, long) override { return static_cast<long>(orderArray.size()); }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    // Marks the order of the row cancelled, on its card too when the card is shown.
    static void markCancelled(const Ref<UITableView>& table, const NSIndexPath& indexPath, TLOrderListItem& order);

    // Back from the background, or once the first of its orders waiting for payment passes its time, the list is
    // read again while it shows, so that it stops offering 去支付 on an order the store has closed.
    void readAgainWhenPayable();
    void scheduleLapseRead();
    // Marks every row whose time to pay ran out closed, on its card too.
    void closeLapsedRows();
    // A read again in place: the rows shown stay until its first page replaces them.
    bool _replacesRowsOnReply { false };

    Ref<TLBTableView> xuanZuoTableView;
    Ref<NSTimer> lapseTimer;
    Ref<TLOrderListRequest> orderListRequest;
    std::vector<Ref<TLOrderListItem>> orderArray;

protected:
    // What a kind of list changes: its title, its query, its empty text, its cards and the screens a row opens.
    virtual const char* screenTitle() const { return "选座票订单"; }
    virtual void fillQuery(TLOrderListParam& query) const;
    virtual std::string emptyMessage() const { return emptyText; }
    virtual Ref<UITableViewCell> cellForOrder(UITableView& tableView, const Ref<TLOrderListItem>& order);
    virtual double heightOf(const TLOrderListItem& order) const;
    virtual void openDetail(const Ref<TLOrderListItem>& order, const NSIndexPath& indexPath);
    virtual void openPay(const TLOrderListItem& order);
    // Marks the order that ended as cancelled on its row: the order named, else none.
    void markEnded(const std::string& orderID, bool setPayStatus);
    // The cancel block for a detail opened from the row.
    std::function<void()> cancelBlockFor(const Ref<TLOrderListItem>& order, const NSIndexPath& indexPath) const;
    void startPage(long long pageIndex, bool withIndicator);
};
