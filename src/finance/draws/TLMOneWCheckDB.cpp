/*
 * Runs the purchase check of a draw and hands the result to a block, putting the login sheet first
 * when nobody is logged in. The arguments are stored before the login test, so the login callback
 * can send the same check again. Replies pass through a guard tied to the pending request before
 * they reach the block or the toast.
 */
#include "src/finance/draws/TLMOneWCheckDB.h"

#include "src/account/TLFLoginTool.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/draws/DrawSupport.h"
#include "src/finance/draws/TLMJROneWList.h"
#include "src/finance/draws/TLROneWinningList.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

namespace {

// Reads an argument only when it is a JSON string. A missing argument, a null or the number 5
// gives nullopt, while "" stays an empty string.
std::optional<std::string> checkOptionalText(const Values& arguments, size_t index)
{
    auto* json = index < arguments.size() ? arguments[index].json() : nullptr;
    if (!json || !json->is_string())
        return std::nullopt;
    return json->get<std::string>();
}

}

TULO_REGISTER_CLASS(TLMOneWCheckDB,
    TULO_METHOD("initWithSuperVC:",
        [](TLMOneWCheckDB& loader, const Values& arguments) {
            loader.initWithSuperVC(arguments.empty() ? nullptr : arguments[0].object());
            return Value();
        }),
    TULO_METHOD("reqCheckGoodWithCode:buyCount:buyMoney:result:",
        [](TLMOneWCheckDB& loader, const Values& arguments) {
            // A copy of the block goes into the lambda, since the arguments belong to this call
            // and the reply comes later.
            Value block = arguments.size() > 3 ? arguments[3] : Value();
            loader.reqCheckGoodWithCode(checkOptionalText(arguments, 0).value_or(""), checkOptionalText(arguments, 1),
                checkOptionalText(arguments, 2),
                [block](const Ref<TLMOneWCheck>& check, const std::string& serverTime) {
                    // A null check is passed on as an empty Value, so the caller still gets both
                    // arguments.
                    block.call({ check ? Value(check) : Value(), Value(serverTime) });
                });
            return Value();
        }),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss", [](TLMOneWCheckDB& loader, const Values&) {
        loader.tldOp_loginSuccessAndWillDismiss();
        return Value();
    }))

void TLMOneWCheckDB::initWithSuperVC(const Ref<NSObject>& screen)
{
    // An object of another class casts to null and leaves no screen.
    vcSuper = std::dynamic_pointer_cast<SBViewController>(screen);
}

void TLMOneWCheckDB::reqCheckGoodWithCode(const std::string& packageNo, const std::optional<std::string>& buyCount,
    const std::optional<std::string>& buyMoney, CheckBlock result)
{
    // Stored before the login test, because tldOp_loginSuccessAndWillDismiss repeats the check
    // from these fields.
    strPackageNo = packageNo;
    strBuyCount = buyCount;
    strBuyMoney = buyMoney;
    blockCheckSuccess = std::move(result);
    auto screen = vcSuper.lock();
    if (!financeUserLoggedIn()) {
        // With the screen gone no login sheet opens, and the call ends with the check only stored.
        if (screen)
            TLFLoginTool::toLoginVCWithCurrentVC(screen, self<NSObject>(), Json(), nullptr);
        return;
    }
    if (reqGoodCheck)
        reqGoodCheck->cancelRequest();
    auto check = std::make_shared<TLROneWCheck>();
    // Failures are toasted by the handler below instead.
    check->setIsNotShowToastView(true);
    if (screen)
        check->setNetHUDShowView(screen->view());
    check->strPackageNo = strPackageNo;
    // An absent count or amount goes out as "", so a card's pre-check sends both keys empty.
    check->buyLotteryTimes = strBuyCount.value_or("");
    check->buyMoney = strBuyMoney.value_or("");
    reqGoodCheck = check;
    auto current = financeWhileCurrent(self<TLMOneWCheckDB>(), &TLMOneWCheckDB::reqGoodCheck, check);
    check->reqSuccess(
        [current](TLBaseDataRequest& done, long long) {
            auto strongSelf = current();
            if (!strongSelf)
                return;
            auto model = static_cast<TLROneWCheck&>(done).modCheck;
            // The block is copied first: it may start another check, which overwrites
            // blockCheckSuccess while the old block is still running.
            auto block = strongSelf->blockCheckSuccess;
            if (block)
                block(model, model ? model->serverTime : std::string());
        },
        [current](TLBaseDataRequest& done, long long) {
            if (auto strongSelf = current())
                DrawSupport::toastFailure(strongSelf->vcSuper, done.idHandleredResult);
        },
        nullptr);
}

void TLMOneWCheckDB::tldOp_loginSuccessAndWillDismiss()
{
    // Holds the loader for the whole call, which passes references to its own fields.
    auto protectedSelf = self<TLMOneWCheckDB>();
    reqCheckGoodWithCode(strPackageNo, strBuyCount, strBuyMoney, blockCheckSuccess);
}
