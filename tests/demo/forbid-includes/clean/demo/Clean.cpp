#include "demo/store/DemoStore.h"
#include "platform/core/Json.h"
// #include "src/foundation/TLBTool.h" in a comment is no include.
