#pragma once

// Declarations of the network library's types, for headers that only name them.

#include "platform/core/Forward.h"

// Form-POST stack and cookie jar.
class SBASIDataRequest;
class SBRequest;
class TLBaseDataRequest;
class TLBaseDataRequestDelegate;
class TLFFIleModel;
class TLFNetCookie;
class TLFRequestParam;
struct SBRequestUIHooks;

// Block stack, reachability, session, image cache, hosts.
class Reachability;
class TLCNetworkManager;
class TLCURLCache;
class TLCsessionManager;
class TLNetRequestModel;
class TLNetWorkBase;
class TLNetWorking;
enum class TLNetworkStatus : long long;
