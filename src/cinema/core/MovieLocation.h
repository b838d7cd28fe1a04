#pragma once

#include <optional>
#include <string>

// The module entry's and the root's calls on the cinema location service and its shared city state.
namespace MovieLocation {

// A web page opens a cinema page: the service forgets its fix and works in the page's city (with the page's city
// name where it gives one).
void useCityOfWebPage(const std::string& regionID, const std::optional<std::string>& regionName);
void sendLocation();
// The module root goes away: failures are reported again and a fix is taken afresh next time.
void leaveModule();

}
