#pragma once

#include "platform/core/Decimal.h"

#include <string>

// How the overseas shop sends its goods: the ways its checkout's delivery screen offers, what each costs, and where
// the goods leave from and when they arrive. The goods page words its freight and delivery from these, so that it
// promises what the fill order charges and the order's delivery does.
namespace DemoOverseas {

// The bonded warehouse, the checkout's choice unless the member picks another; it sends free of charge.
constexpr const char* bondedMethod = "HW_FREE";
constexpr const char* bondedName = "保税仓发货";
constexpr const char* bondedFreight = "0.00";
// Direct mail from abroad.
constexpr const char* directMethod = "HW_DIRECT";
constexpr const char* directName = "海外直邮";
constexpr const char* directFreight = "12.50";
// The goods page's delivery row: where the goods leave from and when they arrive.
constexpr const char* shipAddress = "香港保税仓发货";
constexpr const char* arrivalTime = "预计5-7个工作日送达";

// The import tax of a line of goods: each piece's at its goods' rate, in whole cents, times the count. The goods
// page states the piece's; the cart, the fill order and the order tax each line so and add up their lines', so that
// all of them show one figure.
inline Decimal tariffOf(const Decimal& unitPrice, const Decimal& rate, long long count = 1)
{
    return (unitPrice * rate).roundedToScale(2, RoundingMode::Plain) * Decimal::fromInteger(count);
}

// The overseas goods' tax rate, unless a goods carries its own.
constexpr const char* defaultRate = "0.119";

// A rate as the pages word it: "税率11.9%".
inline std::string rateText(const Decimal& rate)
{
    return "税率" + (rate * Decimal::fromInteger(100)).roundedToScale(1, RoundingMode::Plain).toString() + "%";
}

// The tax of a line, or of one piece, as the cart line and the goods page word it: "¥28.32（税率11.9%）".
inline std::string tariffText(const Decimal& tax, const Decimal& rate)
{
    return "¥" + tax.roundedToScale(2, RoundingMode::Plain).toString() + "（" + rateText(rate) + "）";
}

// The tax of one piece of a goods whose versions sell at several prices, as its goods page words it once for all of
// them, cheapest to dearest: "¥571.08-582.98（税率11.9%）"; one figure where they tax alike.
inline std::string tariffText(const Decimal& lowest, const Decimal& highest, const Decimal& rate)
{
    if (lowest == highest)
        return tariffText(lowest, rate);
    return "¥" + lowest.roundedToScale(2, RoundingMode::Plain).toString() + "-"
        + highest.roundedToScale(2, RoundingMode::Plain).toString() + "（" + rateText(rate) + "）";
}

// Customs take one overseas order up to this value of its goods and freight; a larger one is refused at its
// submission, as the goods page's tariff text states.
constexpr const char* transactionLimit = "5000";
// The refusal of an overseas order whose 个人信息 (the identity customs clears it for) was never given.
constexpr const char* identityMissingRefusal = "请填写个人信息，以便通报海关";
constexpr const char* overLimitRefusal = "跨境商品单次交易限值5000元（商品金额加运费），请减少商品后分开下单";

}
