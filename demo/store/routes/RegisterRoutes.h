#pragma once

#include "demo/store/DemoStore.h"

// The phone registration's SMS code: sending it to a new number and checking it. The account-security routes
// share these two paths and hand a call whose "operateType" is the registration's to these handlers.
namespace RegisterRoutes {

bool isRegistrationCall(const DemoCall& call);
DemoReply sendCode(const DemoCall& call, DemoState& state);
DemoReply checkCode(const DemoCall& call, DemoState& state);

// The login name of the account a store member card logs in as.
std::string cardAccountName(const std::string& cardNumber);
// The phone the member card of that account was bound to this run; empty for any other user.
std::string boundCardPhone(DemoState& state, const std::string& user);
// A bound card's account as the password login reads an account ("loginName", "password", "profile"): the card's
// password, its bound phone; null for any other user.
Json boundCardAccount(DemoState& state, const std::string& user);

}
