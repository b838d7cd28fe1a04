#pragma once

#include <string>

// Per-environment service addresses that the features call (the utility class's URL extension). Each reads
// the user default "environment" on every call; any thread.
namespace TLComUtilURL {

// The shop search service: its host for production, pre-production or UAT followed by "/p/asynSearch"; "" in
// SIT; production for anything else.
std::string getDPSearchURL();
// The share-the-charges page of the mobile web site, ending in "memberno=" for the caller to append the
// member's profile id; production, pre-production or UAT, anything else production.
std::string getShareUrl();

}
