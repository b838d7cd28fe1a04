#pragma once

#include "src/home/activities/BrandSalePage.h"
#include "src/home/activities/TLZhenPinHuiTimer.h"

// A channel tab of the brand-sale channel: the brand activities of one channel keyword. Ended activities stay
// listed as "已结束"; a tap opens the activity's goods list of the brand-sale service, whatever its kind.
class TL_ZPH_SuperVC : public BrandSalePage, public TLZhenPinHuiTimerDelegate {
    TULO_OBJECT(TL_ZPH_SuperVC, BrandSalePage)
public:
    static constexpr const char* goodsPath = "/promotion/videdoz/vipGoods.jsp";

    ~TL_ZPH_SuperVC() override;

    void handleNotify() override;
    void didupdataTimer() override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    static bool isSuppertType(long long kind);

    std::string strKeyword;
    std::string strTapName;
    Ref<TLZhenPinHuiTimer> ZhenPinHuiTimer;

protected:
    Ref<BrandSaleCountdown> countdown() override;
    std::string countdownTextOfRow(long row) const override;
    std::optional<std::string> requestKeyword() const override { return strKeyword; }
    void sendPageView() override;
    bool accepts(const Json& item) const override;
};
