#pragma once

#include "platform/ui/AlertPresenter.h"

#include <functional>
#include <string>
#include <vector>

// The system's own question before it dials a telephone URL handed over by an app: the number as the title,
// "取消" and "呼叫". Only "呼叫" places the call. Shown through the AlertPresenter, which keeps it alive while
// it is shown. Main thread only.
class CallConfirmation final : public PresentedAlert {
public:
    // `placeCall` runs once, when the user chooses "呼叫".
    CallConfirmation(std::string number, std::function<void()> placeCall);

    // The number a "tel" or "telprompt" URL dials, with its escapes undone ("%20" reads as a space).
    static std::string numberOfURL(const std::string& url);

    std::string alertTitle() const override { return _number; }
    std::string alertMessage() const override { return {}; }
    std::vector<std::string> alertButtonTitles() const override;
    void tapButtonAtIndex(long index) override;

private:
    std::string _number;
    std::function<void()> _placeCall;
};
