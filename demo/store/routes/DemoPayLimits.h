#pragma once

#include <string>

// Each kind of order's one time limit, in seconds: how long an order placed now waits for its payment (a contract
// phone's number, how long it is held for the fill order's submission after it was chosen). The time a cashier or a
// page states and the time the store enforces are this one figure: every route that words or enforces a kind's
// limit reads it here, so a promise of a day is never cancelled in an hour.
namespace DemoPayLimits {

enum class Kind {
    // Goods of the cart, bought at once, overseas, a presale's deposit, gifts, discount vouchers, scan to pay, lottery.
    Ordinary,
    // Paid offline at a bank counter (公司转账) or a post office (邮局汇款): the slip takes a day to arrive.
    Remittance,
    Draw,
    ContractNumber,
    CinemaSeats,
    CinemaVouchers,
    AirTickets,
    TopUp,
    Crowdfunding,
    FinanceBill,
    FinanceFixedIncome,
    FinanceP2P,
    QianHe,
};

struct Limit {
    Kind kind;
    const char* name;
    long long seconds;
};

inline constexpr Limit limits[] = {
    { Kind::Ordinary, "ordinary", 60 * 60 },
    { Kind::Remittance, "remittance", 24 * 60 * 60 },
    { Kind::Draw, "draws", 60 * 60 },
    { Kind::ContractNumber, "contractNumber", 15 * 60 },
    { Kind::CinemaSeats, "cinemaSeats", 15 * 60 },
    { Kind::CinemaVouchers, "cinemaVouchers", 12 * 60 * 60 },
    { Kind::AirTickets, "airTickets", 30 * 60 },
    { Kind::TopUp, "topUp", 30 * 60 },
    { Kind::Crowdfunding, "crowdfunding", 30 * 60 },
    { Kind::FinanceBill, "financeBill", 30 * 60 },
    { Kind::FinanceFixedIncome, "financeFixedIncome", 15 * 60 },
    { Kind::FinanceP2P, "financeP2P", 30 * 60 },
    { Kind::QianHe, "qianHe", 30 * 60 },
};

constexpr long long seconds(Kind kind)
{
    for (const auto& limit : limits)
        if (limit.kind == kind)
            return limit.seconds;
    return 0;
}

// The kind of an order of the member's lists by the way its fill order chose to pay it ("payModeID").
constexpr Kind kindOfPayMode(const std::string& payModeID)
{
    return payModeID == "companyTransfer" || payModeID == "mailRemittance" ? Kind::Remittance : Kind::Ordinary;
}

}
