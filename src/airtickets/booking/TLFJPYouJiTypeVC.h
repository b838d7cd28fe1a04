#pragma once

#include "src/airtickets/booking/TLFJPYouJiTypeV.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

#include <cstdint>
#include <string>

class TLFJPZiQuRequest;

// "邮寄类型": express, post or an airport pick-up place for the itinerary. The choice reaches the fill order below
// only when the back button is tapped; nothing is written into any other screen. Main thread.
class TLFJPYouJiTypeVC : public SBViewController, public sendTypeSelectedDelegate {
    TULO_OBJECT(TLFJPYouJiTypeVC, SBViewController)
public:
    ~TLFJPYouJiTypeVC() override;
    void viewDidLoad() override;

    void req_Counters_URL();
    void btnClickBack(UIControl& sender);
    void explanationClicked(UIControl& sender);
    void selectedSendType(const NSIndexPath& indexPath) override;

    // Handed in: 2 express, 3 post, 4 pick-up; above 4 a place chosen here (its row + 2).
    std::int32_t intYouJi { 0 };
    std::string strGuiTaiId;
    Json arrJcs = Json::array();
    Ref<TLFJPYouJiTypeV> viewSendType;
    Json arrZiQu = Json::array();

private:
    Ref<TLFJPZiQuRequest> reqZiQu;
};
