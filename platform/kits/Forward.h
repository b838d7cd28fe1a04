#pragma once

// Declarations of platform/kits's types, for headers that only name them.

#include "platform/core/Forward.h"

class BMKGeneralDelegate;
class BMKMapManager;
class BaiDuAppSearch;
class IFlySpeechUtility;
