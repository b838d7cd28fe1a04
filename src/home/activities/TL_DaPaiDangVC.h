#pragma once

#include "src/home/activities/BrandSalePage.h"
#include "src/home/activities/TLMingPinZheKouTimer.h"

// The first tab of the brand-sale channel, "大牌down": the current brand activities of the activity list,
// shops and web pages included. An activity leaves its row the second its time is up; a tap opens it by its
// kind, on the channel screen's navigation.
class TL_DaPaiDangVC : public BrandSalePage, public TLMingPinZheKouTimerDelegate {
    TULO_OBJECT(TL_DaPaiDangVC, BrandSalePage)
public:
    ~TL_DaPaiDangVC() override;

    void handleNotify() override;
    void deleteRowsAtActivity(long index) override;
    void didupdataTimer() override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    // Kinds listed on the page: those of the activity list, shops (49) and web pages (50).
    static bool isSuppertType(long long kind);
    // Over: not a shop or web page, and no time left.
    static bool isDelayTimeEnd(const Json& item);

    Ref<TLMingPinZheKouTimer> MPZKTimer;

protected:
    Ref<BrandSaleCountdown> countdown() override;
    std::string countdownTextOfRow(long row) const override;
    void sendPageView() override;
    bool accepts(const Json& item) const override;
};
