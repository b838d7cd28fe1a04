#pragma once

#include <string>
#include <vector>

class DemoState;

// The favourites the logged-in user keeps during a run, shared by the favourites routes and the goods pages'
// inventory reply.
namespace DemoFavourites {

// The favourite's id of that goods and SKU for the user; empty when the user keeps none.
std::string favouriteIdOf(DemoState& state, const std::string& user, const std::string& goodsNo,
    const std::string& skuID);
// Keeps that goods and SKU among the user's favourites, newest first, unless it is kept already: its favourite's id,
// or empty for a goods the store does not sell under that number and SKU.
std::string keep(DemoState& state, const std::string& user, const std::string& goodsNo, const std::string& skuID);
// How many goods the user keeps in this run.
long long countOf(DemoState& state, const std::string& user);
// How many shops the user keeps in this run.
long long shopCountOf(DemoState& state, const std::string& user);
// The ids of the shops the user keeps, in the order the favourite shops list shows them.
std::vector<std::string> shopIdsOf(DemoState& state, const std::string& user);
// The shop's followers, which its goods pages' shop row and the favourite shops list show: the followers it had
// before the demo's members (a seeded base) and the members keeping it now.
long long shopFollowersOf(DemoState& state, const std::string& shopId);
}
