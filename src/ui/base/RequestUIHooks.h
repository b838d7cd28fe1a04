#pragma once

// Fills the request stacks' UI hooks with the screen base's progress indicator and toast. It runs by itself
// when the screen base loads; tests call it again after emptying the hooks. Main thread only.
void installRequestUIHooks();
