#pragma once

#include "src/airtickets/lists/TLFJPHangBanListVC.h"

#include <string>

// The return flights of a return trip once its outbound flight and cabin are chosen. Built like the outbound list,
// with these differences: the departure-time filter starts where the outbound flight lands when the return is on
// the outbound day, the calendar and the low prices never reach before the outbound day, and a booked cabin goes
// to the fill order with both legs, named after the outbound cities. Main thread.
class TLFJPHangBanFanListVC : public TLFJPHangBanListVC {
    TULO_OBJECT(TLFJPHangBanFanListVC, TLFJPHangBanListVC)
public:
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void initVariable() override;
    void initNecessaryViews() override;
    void shaiXuanWithCondition() override;
    void shaiXuanButtonClick() override;
    void toOrderOrFanTicketParamWithCW(const Ref<TLFJPCangWeiMod>& cabin, const Ref<TLFJPHangBanMod>& flight) override;
    // Both legs to the fill order.
    void toOrderParamWithCW(const Ref<TLFJPCangWeiMod>& cabin, const Ref<TLFJPHangBanMod>& flight);
    std::string getLowPriceBeginDate(const std::string& day) override;
    // Clips a departure-time range to flights leaving once the outbound flight has landed.
    std::string resetSXTime(const std::string& value);
    void fjpSearchMaiMaState() override;
    void fjpSearchFanMaiMaState();

    std::string quJPInf;
    Json quDic;
    Json dicQJt;
    std::string strQddsj;
    std::string strQfsj;

protected:
    Ref<TLFJPHangBanListV> makeListView(const CGRect& frame) override;
    CGRect noResultFrame() const override;
    void lowPriceFailed() override;
    bool nextDayAllowed(const std::string&) override { return true; }
    bool showsSortProgress() const override { return false; }
    bool emptiesRulesBeforeAsking() const override { return false; }
    void moveDay(const std::string& day) override;
    void prepareCalendar(TLFJPRiLiDateSelectVC& calendar) override;

private:
    bool isOnOutboundDay() const;
};
