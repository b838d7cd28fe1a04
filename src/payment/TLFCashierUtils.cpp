/*
 * Turns a desk's pay rows and the store's replies into what the cashier shows. getBankName decides
 * which codes are listed, and filterOrderPayType leans on it to drop rows and to split the rest
 * into a top group and the others. refusalReason pulls the store's words out of a reply, and
 * showLoadFailure picks its warning by whether it was given such words.
 */
#include "src/payment/TLFCashierUtils.h"

#include "src/payment/TLMCashierDeskModel.h"

#include "src/ui/base/SBViewController.h"

#include "platform/core/Registration.h"
#include "platform/core/NSBundle.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFCashierUtils)

std::string TLFCashierUtils::getBankName(const std::string& bankCode, const std::string& payMode)
{
    if (bankCode == "WEIXINPAY")
        return payMode == "090" ? "微信代付" : "微信";
    if (bankCode == "UNIONPAY")
        return payMode == "030" ? "银联分期" : "银联在线";
    static const std::pair<const char*, const char*> cashierBankNames[] = { { "YSTPAY", "银商通" }, { "WQD", "稳钱袋" },
        { "HWALIPAY", "国际支付宝" }, { "ALIPAY", "支付宝" }, { "BESTPAY", "翼支付" }, { "TENPAY", "财付通" },
        { "BILLPAY", "快钱" }, { "UMPAY", "和包支付" }, { "CMBCHINAY", "招商一网通" } };
    for (auto& [code, name] : cashierBankNames) {
        if (bankCode == code)
            return name;
    }
    return {};
}

TLFCashierUtils::PayGroups TLFCashierUtils::filterOrderPayType(const TLMCashierDeskModel& desk, bool showAll)
{
    auto count = static_cast<long long>(desk.payList.size());
    if (count == 0)
        return {};
    auto showNum = desk.showNumber();
    // A desk that gives no positive number sets no limit: showNum becomes count, so the cut below
    // never applies.
    if (showNum < 1)
        showNum = count;
    std::vector<Ref<TLMPayManagerModel>> top;
    std::vector<Ref<TLMPayManagerModel>> others;
    for (long long i = 0; i < count; ++i) {
        auto& row = desk.payList[static_cast<size_t>(i)];
        if (!row || getBankName(row->bankCode, row->payMode).empty())
            continue;
        (row->isTop == "1" ? top : others).push_back(row);
        // With 6 listed rows and showNum 3, the rows at 0, 1 and 2 are kept, then a blank model is
        // added as the more row. A dropped row skips this test, so if the row at 2 is dropped, the
        // walk stops after the row at 3 instead.
        if (!showAll && showNum <= i + 1 && showNum < count) {
            others.push_back(std::make_shared<TLMPayManagerModel>());
            break;
        }
    }
    PayGroups groups;
    if (!top.empty())
        groups.push_back(std::move(top));
    if (!others.empty())
        groups.push_back(std::move(others));
    return groups;
}

std::optional<std::string> TLFCashierUtils::refusalReason(const Json& reply)
{
    if (!reply.is_object())
        return std::nullopt;
    auto reason = reply.find("failReason");
    // The type is tested before get, which throws on a value that is not a string.
    if (reason == reply.end() || !reason->is_string() || reason->get<std::string>().empty())
        return std::nullopt;
    return reason->get<std::string>();
}

void TLFCashierUtils::showLoadFailure(
    SBViewController& screen, const std::optional<std::string>& reason, std::function<void(long)> retry)
{
    if (!reason || reason->empty()) {
        screen.showNoNetOnSelfWithRrefresh(std::move(retry));
        return;
    }
    auto reload = NSBundle::mainBundle()->localizedStringForKey("WarningNoNet.Button", "", "WarningView");
    // The store answered: its words go under the picture of a refusal, not under one of a missing network.
    screen.showWarningViewWithImg(
        UIImage::imageNamed("warning_noResult"), std::nullopt, *reason, { reload }, std::move(retry));
}
