#pragma once

#include "platform/core/NSObject.h"

#include <functional>
#include <vector>

class SBViewController;
class UIView;

// The warning views of the order screens, changed on a later turn of the main queue as the screens do it: the
// no-network view over a hidden table, taken away again when the network is back, and the load-failed view.
// The retries run `reload` on the screen while it lives. Main thread.
namespace OrderScreenWarnings {

using Reload = std::function<void(SBViewController& screen)>;

// Hides the screen's table and the further views, then shows the no-network view.
void showNoNetwork(SBViewController& screen, Reload reload, std::vector<WeakRef<UIView>> alsoHidden = {});
// Shows the table and the further views again and removes the warning view.
void hideNoNetwork(SBViewController& screen, std::vector<WeakRef<UIView>> alsoShown = {});
void showLoadFailed(SBViewController& screen, Reload reload);

}
