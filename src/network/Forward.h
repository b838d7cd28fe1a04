#pragma once

// Declarations of the network library's types, for headers that only name them.

#include "platform/core/Forward.h"

// Form-POST stack and cookie jar.
class SBASIDataRequest;
class SBRequest;
class TLBaseDataRequest;
class TLBaseDataRequestDelegate;
class TLFFIleModel;
class TLFFileGetHelp;
class TLFNetCookie;
class TLFRequestParam;
struct SBRequestUIHooks;

// Block stack, reachability, session, image cache, hosts.
class Reachability;
class TLBaseForRequest;
class TLBaseRequestDelegate;
class TLCNetworkManager;
class TLCURLCache;
class TLCsessionManager;
class TLFVirtualUtilURL;
class TLNetRequestModel;
class TLNetWorkBase;
class TLNetWorking;
struct TLNetWorkingUploadFile;
enum class TLNetMethod : unsigned long long;
enum class TLNetMode : long long;
enum class TLNetworkStatus : long long;
enum class TLRequestCheckResult : long long;
