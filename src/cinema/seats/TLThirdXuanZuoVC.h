#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"
#include "src/cinema/core/TLBaseMovieVC.h"
#include "src/cinema/seats/TLCinimaChangCiView.h"

#include <cstdint>
#include <string>
#include <vector>

class TLBButton;
class TLCActionSheet;
class TLLockSeatRequest;
class TLPaiQiItem;
class TLPaiQiListItem;
class TLThirdXuanZuoNewView;
class TLZuoWeiListItem;
class TLZuoWeiListModel;
class TLZuoWeiListRequest;
class UIControl;
class UIImageView;
class UILabel;

// "选座": the seat map of one showtime under its time, price and hall, the picked seats and their total below it,
// another showtime of the cinema through "更改场次", and "确定", which holds the picked seats on the server and opens
// the order confirmation with the lock's number. While a lock is on its way "确定" and "更改场次" do nothing, so the
// seats the server may already hold are never asked for again, and the confirmation always gets the showtime they
// belong to. Leaving releases nothing. Main thread.
class TLThirdXuanZuoVC : public TLBaseMovieVC, public TLFMovieRequestOwner, public TLCinimaChangCiViewDelegate {
    TULO_OBJECT(TLThirdXuanZuoVC, TLBaseMovieVC)
public:
    static constexpr const char* pageName = "电影票:在线选座";
    static constexpr long long confirmTag = 100101;
    static constexpr long long seatStripLabelTag = 10002;

    ~TLThirdXuanZuoVC() override;

    void viewDidLoad() override;
    void noNetReflash() override;

    void initRequest();
    void initLockSeatRequest();
    void cancelBtnClick(UIControl& sender);
    void changeChangeBtnCiClick(UIControl& sender);
    void ConfirmClick(UIControl& sender);
    void jumpToOrderDown();

    void reflashZuoWeiView(const std::string& foretellID, const std::string& showDateName, std::int32_t index) override;
    void closeCurrentView() override;

    void requestFinished(const Json& result, TLFMovieBaseReq& request) override;
    void requestFail(const Json& result, TLFMovieBaseReq& request) override;

    // "MM-dd (day name) HH:mm" of a "yyyy-MM-dd HH:mm:ss" time; the day name is taken as it stands.
    static std::string showTimeText(const std::string& showDate, const std::string& dayName);
    // Whether the showtime is still on sale now; marks it so.
    static bool timercha(TLPaiQiItem& showtime);
    // "¥%.2f/%ld张" of price × count, counted in decimals.
    static std::string totalText(double price, size_t count);

    std::string foretellID;
    std::string showDateName;
    std::vector<Ref<TLPaiQiListItem>> paqiArray;
    std::int32_t dateIndex { 0 };
    std::string cinemaName;
    std::string filmName;
    std::string strLastVPageName;
    long long fromVC { 0 };

    Ref<TLZuoWeiListRequest> zuoWeiListRequest;
    Ref<TLLockSeatRequest> lockSeatRequest;
    Ref<TLZuoWeiListModel> zuoZweiListModel;
    std::vector<Ref<TLZuoWeiListItem>> setArray;
    std::string seatID;
    std::string orderID;
    std::string strPageName;
    bool isMM { false };

    Ref<TLThirdXuanZuoNewView> selectView;
    Ref<TLCActionSheet> sheet;
    Ref<UIView> headView;
    Ref<UILabel> headLabel;
    Ref<UILabel> priceLabel;
    Ref<UILabel> subLabel;
    Ref<UIImageView> footView;
    Ref<UILabel> TotalPriceLabel;
    Ref<TLBButton> configerButton;
    Ref<UIView> seatListView;

private:
    // The showtime the map on screen was loaded for; another foretellID means the map is stale.
    std::string _mapForetellID;

    bool isMapCurrent() const { return selectView && _mapForetellID == foretellID; }
    void createViews();
    void setContentForHeadView(const Ref<TLPaiQiItem>& showtime);
    void createSelectView();
    void seatPicked(const Ref<TLZuoWeiListItem>& seat);
    void seatReleased(const Ref<TLZuoWeiListItem>& seat);
    void refreshTotals();
    void xuanzuoLoadMaiMaState();
    bool isLocking() const;
};
