#pragma once

#include "src/ui/base/SBViewController.h"

#include <mutex>
#include <string>
#include <vector>

class SBRequest;
class UITextView;

// Polls the production test addresses ("TEST IP") and logs every failure, newest on top: each cycle asks the
// first two addresses in turn, 2 seconds apart on the platform clock; a failure is asked again three times.
// The next cycle starts when the cycle's requests and repeat checks are done. Polling runs while the screen
// exists and stops with it; without a test address nothing is polled. Main thread.
class TLTestServerIPVC final : public SBViewController {
    TULO_OBJECT(TLTestServerIPVC, SBViewController)
public:
    static constexpr const char* testPath = "/supplement/encryptKey.jsp";
    static constexpr unsigned alarmSound = 1050;
    static constexpr double pauseSeconds = 2;

    ~TLTestServerIPVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // The addresses of the production entries of the environment list, less the first.
    static std::vector<std::string> testAddresses();
    // One poll cycle.
    void testApi();
    // Three further requests to a failed address, one after the other.
    void repeatRequestWithURL(const std::string& URL);
    // A log line with the time, on top of the log.
    void writeTextView(const std::string& message);

    std::vector<std::string> ips;
    Ref<UITextView> textView;
    std::vector<Ref<SBRequest>> maryRequest;
    std::vector<Ref<SBRequest>> maryRepeatRequest;
    // The cycle's requests and repeat checks still running, and whether its pauses are over.
    long pendingInCycle { 0 };
    bool isCyclePaused { false };

private:
    void back(UIControl&);
    void sendTestRequest(size_t index);
    void repeatRound(const std::string& URL, int roundsLeft);
    // One request or repeat check of the cycle ended.
    void leaveCycle();
    void startNextCycleIfDone();
    void drop(std::vector<Ref<SBRequest>>& list, const SBRequest& request);
    std::mutex _lock;
};
