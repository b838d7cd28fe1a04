#pragma once

// Declarations of the account library's types, for headers that only name them.

#include "src/foundation/Forward.h"

class TLFAutoLoginBaseVC;
class TLFBaseUserInfo;
class TLFHYShouYeVC;
class TLFISYZMReq;
class TLFJumpToMyTulo;
class TLFLoginRegisterCommon;
class TLFLoginRegisterManager;
class TLFLoginVC;
class TLFAvailableCouponRequest;
class TLFQuanListModel;
class TLFQuanModel;
class TLFShouYeBaseVC;
class TLFShopListModel;
class TLFUserInfo;
class TLFUserProfileARequest;
class TLAddUserCollectionRequest;
class TLDeleteUserCollectionRequest;
class TLMJumpToMyTuloParam;
class TLFavoritesListModel;
class TLRAutoLogin;
class TLRRefreshUserinfo;
class TLRUserProfileA;
class TLRUserProfileB;
