#pragma once

#include "platform/core/Decimal.h"
#include "platform/core/Json.h"

#include <string>

class DemoState;

// The member's prepaid cards of the run (PrepaidCardRoutes.cpp), as the account centre and the checkout read them.
namespace DemoPrepaid {

// The cards the member can use now, and those used up or expired.
long long usableCount(const std::string& user, DemoState& state);
long long spentCount(const std::string& user, DemoState& state);
// The balance of the cards applied to the member's checkout.
Decimal appliedAmount(const std::string& user, DemoState& state);
// Takes `amount` (what the fill order deducted of the applied cards) from the applied cards in their order, as the
// order is submitted: a card left at nothing is used up; the cards are no longer applied. What each card gave
// ([{"id", "amount"}]), for giving back.
Json spendApplied(const std::string& user, DemoState& state, const Decimal& amount);
// Gives the cards back what an order took of them ([{"id", "amount"}]), its order cancelled: a used-up card is usable
// again.
void giveBack(const std::string& user, DemoState& state, const Json& taken);
}
