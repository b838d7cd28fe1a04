/*
 * Runs the requests of a form that moves money and gives its table the row and footer heights. A
 * flag in the form marks an order under way: sendOrder raises it, and the reply, the failure or
 * the end block from watchOrderEnd lowers it. The request handlers hold the form weakly and lock
 * it when they run, so an answer that comes after the form is gone does nothing. The amount field
 * is unlocked again by a refused order or by the end of the footer's countdown.
 */
#include "src/finance/wallet/WalletMoneyForm.h"

#include "src/finance/wallet/TLCWQDMoneyRows.h"
#include "src/finance/wallet/TLFWQDChargeVC.h"
#include "src/finance/wallet/TLFWQDHomeVC.h"
#include "src/finance/wallet/TLRWQDMoneyRequests.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/ui/UINavigationController.h"

#include <algorithm>

void WalletMoneyForm::setAmountFieldEnabled(bool enabled)
{
    // Before the amount's row is shown there is no field, and the wish is dropped, not kept for
    // later.
    if (auto amount = moneyFormAmountView())
        amount->textfFillMoney->setEnabled(enabled);
}

void WalletMoneyForm::sendTradingCode(const Ref<WalletMoneyForm>& form, TLRWQDTradingCodeRequest& request)
{
    WeakRef<WalletMoneyForm> weakForm = form;
    request.reqSuccess(
        [weakForm](TLBaseDataRequest& done, long long) {
            auto strongForm = weakForm.lock();
            if (!strongForm)
                return;
            // The cast holds only while the handler is given the request that was sent, whose type
            // the parameter fixes.
            walletCodeSent(strongForm->moneyFormScreen(), strongForm->moneyFormAmountView(), *strongForm->codeFooter(),
                static_cast<TLRWQDTradingCodeRequest&>(done).strLeftSec);
        },
        [weakForm](TLBaseDataRequest& done, long long) {
            if (auto strongForm = weakForm.lock()) {
                auto& screen = strongForm->moneyFormScreen();
                screen.showToastWithView(screen.view(), static_cast<TLRWQDTradingCodeRequest&>(done).strError);
            }
        },
        nullptr);
}

void WalletMoneyForm::watchOrderEnd(const Ref<WalletMoneyForm>& form, TLBaseDataRequest& request)
{
    // Covers an ending that runs neither handler of sendOrder, which would leave the flag raised
    // and the form unable to send.
    request.addBlockRequestEnded([weakForm = WeakRef<WalletMoneyForm>(form)] {
        if (auto strongForm = weakForm.lock())
            strongForm->_isSendingOrder = false;
    });
}

namespace {

void walletBackToHome(SBViewController& screen)
{
    auto navigation = screen.navigationController();
    if (!navigation)
        return;
    // Looks for the home screen in the stack; when it is not there, the form goes back a single
    // step.
    for (auto& below : navigation->viewControllers()) {
        if (std::dynamic_pointer_cast<TLFWQDHomeVC>(below)) {
            navigation->popToViewController(below, true);
            return;
        }
    }
    navigation->popViewControllerAnimated(true);
}

}

void WalletMoneyForm::sendOrder(
    const Ref<WalletMoneyForm>& form, TLBaseDataRequest& request, long long type, OrderTexts texts, OrderError error)
{
    // Raised before the request goes out, so that a second confirmation already finds it.
    form->_isSendingOrder = true;
    WeakRef<WalletMoneyForm> weakForm = form;
    request.reqSuccess(
        [weakForm, type, texts = std::move(texts)](TLBaseDataRequest& done, long long) {
            auto strongForm = weakForm.lock();
            if (!strongForm)
                return;
            strongForm->_isSendingOrder = false;
            auto [title, desc] = texts(done);
            walletPushResult(strongForm->moneyFormScreen(), *strongForm->codeFooter(), type, title, desc,
                strongForm->moneyFormBankName(), strongForm->moneyFormPageName());
        },
        [weakForm, error = std::move(error)](TLBaseDataRequest& done, long long) {
            auto strongForm = weakForm.lock();
            if (!strongForm)
                return;
            strongForm->_isSendingOrder = false;
            auto& screen = strongForm->moneyFormScreen();
            // A deposit or a withdrawal whose answer was lost may have been made: the form is left for the wallet's
            // home, which reads its totals again on the way back, rather than offering the same money again.
            if (done.failure().readAgainIfLost([&screen] { walletBackToHome(screen); })) {
                TLBUITools::showToastWithMessage(std::string(RequestFailure::networkMessage));
                return;
            }
            strongForm->setAmountFieldEnabled(true);
            screen.showToastWithView(screen.view(), error(done));
        },
        nullptr);
}

Ref<TLCWQDCodeFooterView> WalletMoneyForm::makeCodeFooter(const Ref<WalletMoneyForm>& form,
    const WeakRef<WQDTiXianYanZMDeleget>& owner, std::function<void(const std::string&)> codeTyped)
{
    // The form hands this footer out as its own, so a strong reference here could keep both alive
    // for good.
    return TLCWQDCodeFooterView::formFooter(owner, std::move(codeTyped), [weakForm = WeakRef<WalletMoneyForm>(form)] {
        if (auto strongForm = weakForm.lock())
            strongForm->setAmountFieldEnabled(true);
    });
}

CGFloat walletFormRowHeight(long section, CGFloat amountRowHeight)
{
    // The third section has a row of height 0 because its content is the footer below. A section
    // outside 0 to 3 takes the nearest entry: 7 gives 64.
    const CGFloat heights[] = { amountRowHeight, 74, 0, 64 };
    return heights[std::clamp<long>(section, 0, 3)];
}

CGFloat walletFormFooterHeight(long section) { return section == 2 ? 98 : 0; }
