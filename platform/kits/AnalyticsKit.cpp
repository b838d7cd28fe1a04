#include "platform/kits/AnalyticsKit.h"

#include "platform/kits/RecordingAnalyticsKit.h"

AnalyticsKit& AnalyticsKit::shared() { return RecordingAnalyticsKit::shared(); }
