/*
 * Reads the number out of a telephone URL and places the call only after a confirming tap. A tap
 * counts only while the presenter shows the alert.
 */
#include "platform/ui/CallConfirmation.h"

#include "platform/core/Encoding.h"

#include <memory>

namespace {

constexpr long callConfirmationCancelIndex = 0;
constexpr long callConfirmationCallIndex = 1;

}

CallConfirmation::CallConfirmation(std::string number, std::function<void()> placeCall)
    : _number(std::move(number))
    , _placeCall(std::move(placeCall))
{
}

std::string CallConfirmation::numberOfURL(const std::string& url)
{
    auto colon = url.find(':');
    std::string rest = colon == std::string::npos ? url : url.substr(colon + 1);
    if (rest.starts_with("//"))
        rest.erase(0, 2);
    std::string number;
    for (size_t index = 0; index < rest.size(); ++index) {
        // "%2B" becomes 2 * 16 + 11 = 43, a plus sign. A cut-off or malformed escape is copied as
        // it stands.
        if (rest[index] == '%' && index + 2 < rest.size()) {
            int high = Encoding::hexDigitValue(rest[index + 1]);
            int low = Encoding::hexDigitValue(rest[index + 2]);
            if (high >= 0 && low >= 0) {
                number += static_cast<char>(high * 16 + low);
                index += 2;
                continue;
            }
        }
        number += rest[index];
    }
    return number;
}

std::vector<std::string> CallConfirmation::alertButtonTitles() const { return { "取消", "呼叫" }; }

void CallConfirmation::tapButtonAtIndex(long index)
{
    auto& presenter = AlertPresenter::shared();
    if (!presenter.isShown(*this) || (index != callConfirmationCancelIndex && index != callConfirmationCallIndex))
        return;
    // The presenter holds the last reference: keep this alive until the choice is handled.
    auto protectedSelf = presenter.take(*this);
    if (index == callConfirmationCallIndex && _placeCall) {
        // Moved out and cleared before the call, so a tap that arrives during it finds nothing
        // left to run.
        auto placeCall = std::move(_placeCall);
        _placeCall = nullptr;
        placeCall();
    }
}
