#pragma once

// Declarations of the foundation library's types, for headers that only name them.

#include "platform/core/Forward.h"

class KeyChainIDFA;
class ModelVusk;
class ModelVuskProperty;
class ModelVuskType;
class SBModel;
class TLBAppInfo;
class TLBCommonCrypto;
class TLBCommonTool;
class TLBKeyChain;
class TLBMacro_LogPrint;
class TLBPluginArguments;
class TLBTapGuard;
class TLBTool;
class TLBaseAppInfo;
class TLChineseToPinyin;
class TLComUtil;
class TLFCellHeightCache;
class TLSqlite;
struct InterfaceTableEntry;
struct ModelVuskArrayElement;
enum class TLE_DateType : unsigned long long;
enum class TLE_TimeShowType : unsigned long long;
