#pragma once

// Declarations of the foundation library's types, for headers that only name them.

#include "platform/core/Forward.h"

class ModelVusk;
class ModelVuskProperty;
class ModelVuskType;
class SBModel;
class TLBCommonCrypto;
class TLBMacro_LogPrint;
class TLChineseToPinyin;
class TLFCellHeightCache;
struct ModelVuskArrayElement;
