#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"
#include "src/cinema/cinemas/TLMainScllorViewCell.h"
#include "src/cinema/cinemas/TLYingYuanCouponCell.h"
#include "src/cinema/cinemas/TLYingYuanDetailHeadCell.h"
#include "src/cinema/core/TLBaseMovieVC.h"
#include "src/cinema/seats/TLYingYuanDetailXuanZuoCell.h"

#include "platform/ui/UIActionSheet.h"

#include <cstdint>
#include <string>
#include <vector>

class TLCActionSheet;
class TLHomeMovieListItem;
class TLMovieDetailItem;
class TLPaiQiItem;
class TLPaiQiListItem;
class TLPaiqiListRequest;
class TLYingPiaoListItem;
class TLYingPiaoListModel;
class TLYingPiaoListRequest;
class TLYingYuanDetailItem;
class TLYingYuanDetailRequest;
class UIImageView;
class UITableView;

// "影院详情": one cinema's name and address over a blurred picture with its map and phone icons, its vouchers when it
// sells any, the films it shows with their dates, and the chosen film's showtimes on the chosen date. A showtime
// opens seat selection and a voucher its order, each after a login when needed; the map icon opens the cinema's
// place. Main thread.
class TLYingYuanDetailVC : public TLBaseMovieVC,
                           public TLFMovieRequestOwner,
                           public TLYingYuanDetailHeadCellDelegate,
                           public TLMainScllorViewCellDelegate,
                           public TLYingYuanCouponCellDelegate,
                           public TLYingYuanDetailXuanZuoCellDelegate,
                           public UIActionSheetDelegate {
    TULO_OBJECT(TLYingYuanDetailVC, TLBaseMovieVC)
public:
    static constexpr const char* noFilmNotification = "scllorViewMovieEmtpy";
    static constexpr const char* noFilmText = "该影院没有影票哦";
    static constexpr double firstHeadHeight = 146;

    ~TLYingYuanDetailVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void initVariable();
    void initNecessaryViews();
    void initRequest();
    void initDuiHuanQuanRequest();
    void noNetReflash() override;
    void btnClickBack(UIControl& sender);

    void gestureTapStyle(std::uint64_t tag) override;
    void buyCouponClick() override;
    // A film of the strip was chosen: its showtimes and vouchers.
    void didSelectItem(const Ref<TLHomeMovieListItem>& film) override;
    void yingPiaoDetail(const Ref<TLHomeMovieListItem>& film) override;
    void paiqiDateIndex(std::int32_t index);
    void scllorViewScllorToIndex(std::int32_t index) override;
    void selectSetTabIndex(std::int32_t dateIndex, std::int32_t row) override;
    void clickBuy(const Ref<TLYingPiaoListItem>& voucher);
    void closeSheet();
    void tldOp_loginSuccessAndWillDismiss();
    void tldOp_noLoginAndCancel() { }
    void setEmptyMovie();
    // Seat selection for a showtime, or with none the voucher order.
    void gotoNetController(const Ref<TLPaiQiItem>& showtime);
    void actionSheetClickedButtonAtIndex(UIActionSheet& sheet, long buttonIndex) override;

    // The digits, "+" and "-" of a number; "" when it has none.
    static std::string dialable(const std::string& number);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    void requestFinished(const Json& result, TLFMovieBaseReq& request) override;
    void requestFail(const Json& result, TLFMovieBaseReq& request) override;

    std::string cinemaId;
    std::string cinemaName;
    Ref<TLMovieDetailItem> filmDetail;
    std::string strCityID;
    std::string strLastVPageName;

    Ref<TLYingYuanDetailItem> detailItem;
    WeakRef<TLHomeMovieListItem> selectMovie;
    std::vector<Ref<TLPaiQiListItem>> paiQiListArray;
    std::int32_t dateIndex { 0 };
    Ref<TLPaiQiItem> selectPaiqi;
    std::vector<Ref<TLYingPiaoListItem>> duiHuanQuanArray;
    Ref<TLYingPiaoListModel> yingPiaoListModel;
    Ref<TLYingPiaoListItem> yingpiaoItem;
    std::string strPageName;
    bool iselectXuanZuo { false };
    bool isSelectMovie { false };
    bool noYingPian { false };
    float headCellHeight { firstHeadHeight };

    Ref<TLYingYuanDetailRequest> yingYuanDetailRequest;
    Ref<TLPaiqiListRequest> paiQiListRequest;
    Ref<TLYingPiaoListRequest> yingPiaoListRequest;
    Ref<TLCActionSheet> sheet;
    Ref<UIImageView> imageHeadBackView;
    Ref<UITableView> movieDetailTabelView;
    // The film strip's row, made once.
    Ref<TLYingYuanDetailXuanZuoCell> xuanZuoCell;
    Ref<TLMainScllorViewCell> showtimePages;
    Ref<UIActionSheet> phoneSheet;

private:
    bool sellsVouchers() const;
    // The film strip's row while the table shows it.
    Ref<TLYingYuanDetailXuanZuoCell> shownXuanZuoCell() const;
    void handOverDates(const std::vector<std::string>& names);
    std::vector<std::string> dialableNumbers() const;
    void askForLogin();
};
