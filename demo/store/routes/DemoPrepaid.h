#pragma once

#include "platform/core/Decimal.h"

#include <string>

class DemoState;

// The member's prepaid cards of the run (PrepaidCardRoutes.cpp), as the account centre and the checkout read them.
namespace DemoPrepaid {

// The cards the member can use now, and those used up or expired.
long long usableCount(const std::string& user, DemoState& state);
long long spentCount(const std::string& user, DemoState& state);
// The balance of the cards applied to the member's checkout.
Decimal appliedAmount(const std::string& user, DemoState& state);

}
