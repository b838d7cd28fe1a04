#pragma once

#include "demo/store/routes/FinanceRoutes.h"

#include <string>

class DemoState;

// The stock, orders, trades and holdings of a finance family whose orders wait at the cashier (bills, fixed income):
// one piece of code, the families' differences as the table's fields. The run's orders live in the family's own
// state section; the seeds come from its data file.
struct FinanceFamilyTable {
    const char* section; // The run's state: "financeBill".
    const char* dataName; // demo/data/finance/NAME.json.
    const char* packageType; // "010".
    const char* orderPrefix; // Of the order numbers, before the day they were placed and the run's count: "PJO".
    const char* orderType; // The cashier's order type: "26".
    const char* minimum; // Yuan.
    const char* limit; // Yuan, one order.
    const char* unit; // Yuan: what an order's amount grows by.
    double paySeconds; // An order's pay time.
    const char* payNoteKey; // The order's note: "payNote" with `payNote`, or "payLimitNote".
    const char* payNote;
    const char* seedPayLimitNote; // The note of a seed awaiting payment.
    const char* maturityNote; // What the pay result tells of the end: where the money goes, as the detail says.
    Json seedOrderFields; // What else an adopted seed's order records.
    const char* contractFolder; // On the finance web host: "/pj".
    Json tradeFields; // What else every trade of the run shows.
    bool isPaidByWalletRecord; // The wallet's record of paid orders says an order is paid, besides the order itself.

    // The family's product of the list by the parameters' "packageNo"; null for another family's or none.
    Json product(const Json& params, DemoState& state) const;
    // What is left of the product in the run: its list amount until an order lowers it.
    Decimal left(const Json& product, DemoState& state) const;
    // An order checked against the minimum, the limit and what is left, with the coupon sent, then taken from what
    // is left: the refusal in the service's words, or the order's number with what it pays and what is left.
    struct Placed {
        DemoFinance::Answer refusal {};
        std::string orderNo {};
        std::string pay {};
        Decimal remaining {};
    };
    Placed placeOrder(const Json& product, const Json& params, DemoState& state) const;
    // The member's trades, newest first: the member's orders of the run, then the seeds the member owns. A seed
    // awaiting payment becomes an order of the run the first time its owner asks for the list, its seconds left
    // counted from then, so that the cashier can pay it.
    Json trades(DemoState& state, const std::string& user) const;
    // The member's holdings: the member's paid orders of the run (each with the earnings its rate and term make),
    // then the seeds when the member owns them.
    Json holdings(DemoState& state, const std::string& user) const;
    // The family's data file, its dates on the app's clock.
    Json data() const;
    // The state of the run's order: "B002" once paid, else as its pay time says.
    std::string stateOf(DemoState& state, const std::string& orderNo, const Json& order) const;

    // What every family's answers about one product say alike, each with its unit; a family adds its own words.
    // The detail: the product's number, name and state, what one unit costs and one order may spend, when it is
    // bought and bears interest, its rate and term, what was issued, is sold and is left, how many bought it and
    // what a share of it says.
    Json saleFigures(const Json& product, DemoState& state) const;
    // The buy check: the product's state and what is sold and left now.
    Json stockFigures(const Json& product, DemoState& state) const;
    // The fill order: the product's name and rate, what is left, the least, most and unit an order spends, and the
    // member's coupons for the family.
    Json fillOrderFigures(const Json& product, DemoState& state) const;
    // A placed order: its number, product and amount, what is left, and that it awaits payment.
    Json placedFigures(const Json& product, const Placed& placed) const;
};

namespace DemoFinance {

const FinanceFamilyTable& billTable();
const FinanceFamilyTable& fixedIncomeTable();
// The family whose cashier order type is `orderType` ("26"); null for another.
const FinanceFamilyTable* familyTableOfOrderType(const std::string& orderType);

}
