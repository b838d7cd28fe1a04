#pragma once

#include <optional>
#include <string>

class DemoState;
struct DemoCall;
struct DemoReply;

// The amount due of a pay entity that the user's scan of a scan-to-pay code turned into orders this run; nothing for
// any other id or one another member scanned.
std::optional<std::string> demoScanPayAmount(DemoState& state, const std::string& pentityId, const std::string& user);
// The scratch-card page of the mobile site's "/index.php" ("ctl" "guaguacard"), which checks the code's "crystr".
DemoReply demoScratchCardPage(const DemoCall& call);
