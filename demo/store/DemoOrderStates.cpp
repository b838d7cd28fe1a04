/*
 * Keeps one word per module in a section of the demo state. What set writes, of turns back into a
 * State for a route to act on, and both reach it through DemoState::section, so a switch is
 * compared and saved like other state.
 */
#include "demo/store/DemoOrderStates.h"

#include "demo/store/DemoStore.h"

#include <nlohmann/json.hpp>

namespace DemoOrderStates {

namespace {

    constexpr const char* sectionName = "orderStates";
    constexpr const char* modules[]
        = { "cinema", "air", "scan", "crowdfunding", "topup", "gifts", "vouchers", "draws", "lottery" };

}

std::optional<std::string> set(DemoState& state, const std::string& module, const std::string& word)
{
    bool isKnown = false;
    for (const char* name : modules)
        isKnown = isKnown || module == name;
    if (!isKnown)
        return "orderstate knows the modules cinema, air, scan, crowdfunding, topup, gifts, vouchers, draws and "
               "lottery";
    if (word != "paid" && word != "unpaid" && word != "expired" && word != "cancelled" && word != "off")
        return "orderstate needs paid, unpaid, expired, cancelled or off";
    auto& section = state.section(sectionName);
    // Off is stored as absence, so it reads like a module never set.
    if (word == "off")
        section.erase(module);
    else
        section[module] = word;
    return std::nullopt;
}

State of(DemoState& state, const std::string& module)
{
    auto word = DemoJson::string(state.section(sectionName), module.c_str());
    if (word == "paid")
        return State::Paid;
    if (word == "unpaid")
        return State::Unpaid;
    if (word == "expired")
        return State::Expired;
    if (word == "cancelled")
        return State::Cancelled;
    // A missing entry reads as an empty string and ends here.
    return State::AsStored;
}

}
