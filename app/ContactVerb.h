#pragma once

#include <string>
#include <string_view>

class UIWindow;

// The address book of a run: a few people, with mobile, fixed-line and foreign-looking numbers, so that the
// contact picker and the number suggestions have something to show. Before the app launches.
void seedDeviceContacts();
// The runner's `contact NAME|cancel`: the person's act in the contact picker that shows now: the first phone of
// the person of that full name ("张三"), or cancel. Answers the problem, or "" when the act was done. Main thread.
std::string contactVerb(std::string_view action, const UIWindow& window);
