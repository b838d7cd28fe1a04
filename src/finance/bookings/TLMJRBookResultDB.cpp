#include "src/finance/bookings/TLMJRBookResultDB.h"

#include "src/account/TLFLoginTool.h"
#include "src/finance/bookings/TLCJRBookTexfCell.h"
#include "src/finance/bookings/TLMJRBookOrder.h"
#include "src/finance/bookings/TLRJRBookFillOrder.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/wallet/TLCWQDPassWordView.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

TULO_REGISTER_CLASS(TLMJRBookResultDB, TULO_METHOD("tldOp_loginSuccessAndWillDismiss", [](TLMJRBookResultDB& self, const Values&) {
    self.tldOp_loginSuccessAndWillDismiss();
    return Value();
}))

std::string TLJRBookAmount::line(const std::string& amount)
{
    auto value = Decimal::fromString(amount);
    if (value.isNaN())
        value = Decimal::zero();
    auto text = value.roundedToScale(2, RoundingMode::Plain).toString();
    auto dot = text.find('.');
    if (dot == std::string::npos)
        text += ".00";
    else
        text.append(2 - (text.size() - dot - 1), '0');
    return "预约金额" + text + "元";
}

void TLMJRBookResultDB::initWithSuperVC(const Ref<SBViewController>& form) { vcSuper = form; }

void TLMJRBookResultDB::req_JinRongBook_Check(const std::string& amount, bool isOnlyCheck)
{
    auto form = vcSuper.lock();
    if (!form)
        return;
    if (viewWQDPop)
        viewWQDPop->clearAllContentInf();
    if (reqCheck && reqCheck->yuyueAmount == amount && viewWQDPop && !viewWQDPop->isEnd) {
        // The code already sent stays valid: the same pop-up comes back.
        viewWQDPop->setHidden(false);
        viewWQDPop->setStrMoney(TLJRBookAmount::line(amount));
        form->view()->addSubview(viewWQDPop);
        return;
    }
    _strYuYueId.clear();
    if (reqCheck)
        reqCheck->cancelRequest();
    reqCheck = std::make_shared<TLRJRBookCheckCode>();
    reqCheck->setIsNotShowToastView(true);
    reqCheck->setHttpReqType(0);
    reqCheck->setReqMode(1);
    reqCheck->yuyueAmount = amount;
    reqCheck->enumType = isOnlyCheck ? 2 : 3;
    reqCheck->setNetHUDShowView(form->view());
    auto isCurrent = financeWhileCurrent(self<TLMJRBookResultDB>(), &TLMJRBookResultDB::reqCheck, reqCheck);
    reqCheck->reqSuccess(
        [isCurrent, amount](TLBaseDataRequest& done, long long) {
            auto strongSelf = isCurrent();
            auto form = strongSelf ? strongSelf->vcSuper.lock() : nullptr;
            if (!form)
                return;
            auto check = static_cast<TLRJRBookCheckCode&>(done).modCheck;
            strongSelf->showPayViewWithAmount(amount);
            if (strongSelf->viewWQDPop && check) {
                strongSelf->viewWQDPop->startTimeDown(std::atof(check->countDown.c_str()), check->rtnTime);
                strongSelf->viewWQDPop->setStrTSMessage("验证码已发送至稳钱袋绑定手机:" + check->mobile);
            }
            strongSelf->_strYuYueId = check ? check->yuyueId : std::string();
        },
        [isCurrent](TLBaseDataRequest& done, long long) {
            auto strongSelf = isCurrent();
            auto form = strongSelf ? strongSelf->vcSuper.lock() : nullptr;
            if (!form)
                return;
            auto check = static_cast<TLRJRBookCheckCode&>(done).modCheck;
            if (strongSelf->alertWQDStateWithErrorCode(check ? check->failType : std::string()))
                form->showToastWithMessage(financeResDesc(done.idHandleredResult));
        },
        nullptr);
}

void TLMJRBookResultDB::showPayViewWithAmount(const std::string& amount)
{
    auto form = vcSuper.lock();
    if (!form)
        return;
    strPayAmount = amount;
    if (!financeUserLoggedIn()) {
        TLFLoginTool::toLoginVCWithCurrentVC(form->navigationController(), self<TLMJRBookResultDB>(), Json(), {});
        return;
    }
    if (!viewWQDPop) {
        viewWQDPop = std::make_shared<TLCWQDPassWordView>();
        viewWQDPop->initWithPay(form, "请输入验证码", "", false);
        viewWQDPop->isChongFa = true;
        viewWQDPop->isNotLimit = true;
    }
    viewWQDPop->setHidden(false);
    viewWQDPop->setStrMoney(TLJRBookAmount::line(amount));
    form->view()->addSubview(viewWQDPop);
}

bool TLMJRBookResultDB::alertWQDStateWithErrorCode(const std::string& failType)
{
    strFailCode = failType;
    const char* message = failType == "1" ? noWalletMessage : failType == "2" ? lowBalanceMessage : nullptr;
    if (!message)
        return true;
    if (auto form = vcSuper.lock())
        form->showAlertWithMessage(message, std::static_pointer_cast<UIAlertViewDelegate>(self<TLMJRBookResultDB>()),
            std::string("取消"), std::string("确认"));
    return false;
}

void TLMJRBookResultDB::alertViewClickedButtonAtIndex(UIAlertView&, long buttonIndex)
{
    if (buttonIndex == 1)
        TLCJRBookTexfCell::buttonWQDStateClick(strFailCode, vcSuper.lock(), strPageName);
}

void TLMJRBookResultDB::hiddenWQDPopView()
{
    if (!viewWQDPop)
        return;
    viewWQDPop->setHidden(true);
    viewWQDPop->removeFromSuperview();
}

std::string TLMJRBookResultDB::strCode() const { return viewWQDPop ? viewWQDPop->strCheckCode() : std::string(); }

void TLMJRBookResultDB::tldOp_loginSuccessAndWillDismiss() { showPayViewWithAmount(strPayAmount); }
