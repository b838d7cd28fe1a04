#pragma once

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCTimer.h"

#include <cstdint>
#include <vector>

class TLBaseDataRequest;

// A sample of a list countdown driven by the shared countdown timer: the server time of each page's reply
// starts the timer, and every second the visible orders in the countdown state show their time left. The
// trade-list request belongs to a feature area, so it is made by class name.
class TLFYSTimerVC : public SBViewController, public TLDTimerDelegate {
    TULO_OBJECT(TLFYSTimerVC, SBViewController)
public:
    ~TLFYSTimerVC() override;

    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLoad() override;

    void initVariable();
    void reqSucc_URL_PJJiaoYiDan(TLBaseDataRequest& request);
    void reqFail_URL_PJJiaoYiDan(TLBaseDataRequest& request);
    // Cancels the running request and sends a new one for the current page; nothing when the request class is
    // not linked in.
    void req_URL_PJJiaoYiDan();
    // Pops the screen and stops the timer.
    void btnClickBack(UIControl& sender);
    void tldOpDelayTime(const std::vector<double>& elapsedSeconds) override;

    Ref<TLCTimer> timerDemo;
    Ref<TLBaseDataRequest> reqJiaoYiDan;
    std::int64_t intReqCurrentPage { 0 };
    // The order models of the list, one per section.
    std::vector<Ref<NSObject>> maryOrderList;
};
