#pragma once

#include "demo/store/routes/DemoCatalogue.h"

#include <string>
#include <vector>

class DemoState;

// What a shop's home shows, for the pages that show the shop beside it (the home page's shop floor).
namespace DemoShopHomes {

// The goods the shop's home shows, in its order: the marketplace shop's goods whose goods pages name it, the
// overseas shop's goods of the shelves.
std::vector<const DemoCatalogue::ShelfGoods*> shownGoods(const DemoCatalogue::Shop& shop);
// The visits of the shop's home: those it had before the demo's members (a seeded base) and every opening since.
long long visitsOf(DemoState& state, const std::string& shopId);
// The visits as the shop floor words them: the figure, in 万 with one decimal from ten thousand.
std::string visitsText(long long visits);

}
