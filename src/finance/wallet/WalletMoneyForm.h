#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Geometry.h"

#include <functional>
#include <string>
#include <utility>

class SBViewController;
class TLBaseDataRequest;
class TLCWQDCodeFooterView;
class TLCWQDFillMoneyView;
class TLRWQDTradingCodeRequest;
class WQDTiXianYanZMDeleget;

// What the deposit and the withdrawal screens share around their requests: the trading code's send, the money
// order's send with its one-at-a-time guard, and the code footer whose countdown unlocks the amount. Each screen
// hands over its own parts; the shared handlers hold the screen weakly. Main thread.
class WalletMoneyForm {
public:
    virtual ~WalletMoneyForm() = default;

    virtual SBViewController& moneyFormScreen() = 0;
    // The amount field; null before its row is shown.
    virtual Ref<TLCWQDFillMoneyView> moneyFormAmountView() = 0;
    // The code section's footer, made on first use.
    virtual Ref<TLCWQDCodeFooterView> codeFooter() = 0;
    // What the result screen shows besides the reply: the card's bank and the form's tracking name.
    virtual std::string moneyFormBankName() = 0;
    virtual std::string moneyFormPageName() = 0;

    void setAmountFieldEnabled(bool enabled);
    bool isSendingOrder() const { return _isSendingOrder; }

    // The result screen's title and description read from an order's reply, and the message of a refusal.
    using OrderTexts = std::function<std::pair<std::string, std::string>(TLBaseDataRequest& done)>;
    using OrderError = std::function<std::string(TLBaseDataRequest& done)>;

    // Sends the trading code: once it went out, the toast, the amount locked and the countdown; else the service's
    // message.
    static void sendTradingCode(const Ref<WalletMoneyForm>& form, TLRWQDTradingCodeRequest& request);
    // For a new order request: however its send ends, an expired session included, the next confirmation may send.
    static void watchOrderEnd(const Ref<WalletMoneyForm>& form, TLBaseDataRequest& request);
    // Sends the filled order (type 1 deposit, 2 withdrawal): the reply opens the result screen, a refusal unlocks
    // the amount and shows its message. The caller sends nothing while one runs (isSendingOrder).
    static void sendOrder(const Ref<WalletMoneyForm>& form, TLBaseDataRequest& request, long long type,
        OrderTexts texts, OrderError error);
    // A form's code footer: the send button asks the owner, the typed code goes to the block, and the end of the
    // countdown unlocks the amount.
    static Ref<TLCWQDCodeFooterView> makeCodeFooter(const Ref<WalletMoneyForm>& form,
        const WeakRef<WQDTiXianYanZMDeleget>& owner, std::function<void(const std::string&)> codeTyped);

private:
    bool _isSendingOrder { false };
};

// A money form's row heights (the amount's row differs), its 20-point section gaps and the code footer's 98 points
// under the third section.
CGFloat walletFormRowHeight(long section, CGFloat amountRowHeight);
inline constexpr CGFloat walletFormHeaderHeight = 20;
CGFloat walletFormFooterHeight(long section);
