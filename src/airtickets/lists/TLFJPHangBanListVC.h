#pragma once

#include "src/airtickets/lists/TLFJPBottomButtonsView.h"
#include "src/airtickets/lists/TLFJPHangBanListV.h"
#include "src/airtickets/lists/TLFJPTuiQianV.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/UIAlertView.h"

#include <optional>
#include <string>

class CalendarDayModel;
class NSTimer;
class TLCJPNoResultView;
class TLFJPCangWeiMod;
class TLFJPHangBanMod;
class TLFJPLowPriceReq;
class TLFJPRiLiDateSelectVC;
class TLFJPSearchDB;
class TLFJPSearchReq;
class TLFJPTuiQianReq;

// The flights of one search: the one-way trip or the outbound leg of a return trip. `arrSearchParams` holds 6
// texts for one way (departure and arrival city codes, the date, the cabin code, the two city names) and 7 for a
// return trip (the return date after the cabin code); a missing item reads as the empty text. The screen keeps the
// search reply and rebuilds the list from it whenever the filter or the order changes, or the screen comes back
// into view; a result shown for 20 minutes is searched again. A booked cabin goes, after a login, to the fill
// order by its class name, or for a return trip to the return flights. Main thread.
class TLFJPHangBanListVC : public SBViewController,
                           public HangBanListVDelegate,
                           public BottomButtonsDelegate,
                           public TuiQianDelegate,
                           public UIAlertViewDelegate {
    TULO_OBJECT(TLFJPHangBanListVC, SBViewController)
public:
    static constexpr const char* fillOrderClassName = "TLFJPTianXieOrderVC";
    // Seconds a result may stay on screen before its prices count as old.
    static constexpr double staleSeconds = 1200;
    // Points.
    static constexpr double rulesHeight = 328;

    ~TLFJPHangBanListVC() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    virtual void initVariable();
    virtual void initNecessaryViews();
    void req_FJPSearch_URL();
    void req_FJPLowPrice_URL();
    virtual void shaiXuanWithCondition();
    void listHB_PaiXuWith(unsigned long order);
    void lastDayButtonClick() override;
    void nextDayButtonClick() override;
    void toDiJiaRiLiVC(UIControl& sender);
    void shaiXuanButtonClick() override;
    void priceButtonClick(unsigned long order) override;
    void timeButtonClick(unsigned long order) override;
    void showBottomButtonView() override;
    void hiddenBottomButtonView() override;
    void tuiQianClick(const Json& rules) override;
    void req_FJPTuiQian_URL(const Ref<TLFJPTuiQianReq>& request);
    void showTuiQianView();
    void closeView() override;
    void yuDingClick(TLFJPCangWeiCell& cell) override;
    void tldOp_loginSuccessAndWillDismiss();
    virtual void toOrderOrFanTicketParamWithCW(const Ref<TLFJPCangWeiMod>& cabin, const Ref<TLFJPHangBanMod>& flight);
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;
    void btnClickBack(UIControl& sender);
    void showNotFJPView();
    void deleteNotFJPView();
    void showTimeOutView();

    // Day rules on "yyyy-MM-dd" texts.
    virtual std::string getLowPriceBeginDate(const std::string& day);
    static std::string getLowPriceEndDate(const std::string& begin);
    static std::string getLastDate(const std::string& day);
    static std::string gettomorrowDate(const std::string& day);
    // "周日" to "周六"; empty for a text that is no date.
    static std::string getWeekdayFromDate(const std::string& day);
    // 1 "价格降序", 2 "时间升序", 3 "时间降序", anything else "价格升序".
    static std::string orderTypeWithViewType(unsigned long order);
    virtual void fjpSearchMaiMaState();

    // The search text at the index; empty when missing or not a text.
    std::string searchItem(long index) const;
    long searchItemCount() const;
    bool isReturnTrip() const { return searchItemCount() == 7; }
    void setDicSXInf(const Json& conditions);
    void setIsShuaXin(bool value) { isShuaXin = value; }
    bool isTimerRunning() const;

    Json arrSearchParams;
    std::string depTime;
    Ref<CalendarDayModel> goDate;
    std::string strWflx;
    std::string strPageName;
    std::string strLastViewPageName;
    Json dicSXInf;
    unsigned long viewType { 4 };
    Ref<TLFJPSearchReq> reqSearch;
    Ref<TLFJPLowPriceReq> reqDiJia;
    Ref<TLFJPTuiQianReq> reqTuiGaiQian;
    // The reply's flights; null before the first reply and after the calendar was opened.
    Json arrHbRequestInf;
    Json lowPriceArr = Json::array();
    bool isShuaXin { false };
    Ref<NSTimer> myTimer;
    Ref<TLFJPCangWeiMod> cwmod;
    Ref<TLFJPHangBanMod> hbmod;
    Ref<TLFJPHangBanListV> listMainView;
    Ref<TLFJPBottomButtonsView> bottomView;
    Ref<TLFJPTuiQianV> tuiView;
    Ref<UIView> bg;
    Ref<TLCJPNoResultView> notView;
    // The centred title of a return trip.
    Ref<UILabel> titleLabel;

protected:
    // The list view of this kind of list.
    virtual Ref<TLFJPHangBanListV> makeListView(const CGRect& frame);
    virtual CGRect noResultFrame() const;
    // A store of the search reply's "data"; an empty store for no data.
    static Ref<TLFJPSearchDB> storeOfData(const Json& data);
    Json searchData() const;
    void sendLowPriceRequest();
    virtual void lowPriceFailed();
    // The calendar's bounds for this list.
    virtual void prepareCalendar(TLFJPRiLiDateSelectVC& calendar);
    virtual bool nextDayAllowed(const std::string& next);
    virtual bool showsSortProgress() const { return true; }
    // The rules sheet is emptied while the next cabin's rules are on their way.
    virtual bool emptiesRulesBeforeAsking() const { return true; }
    virtual void moveDay(const std::string& day);
    // The centred label of a return trip: the first 2 characters small, longer texts cut to 11 and "..".
    void makeTripTitle(const std::string& text);
    void restartTimer();
    void stopTimer();
    void hiddenJinDuView();
    // The trip dictionary and the leg dictionary of a booked cabin.
    Json tripOf(const TLFJPCangWeiMod& cabin, const TLFJPHangBanMod& flight) const;
    Json legOf(const TLFJPHangBanMod& flight) const;
    void pushByName(const char* className, const Json& values);
};
