#pragma once

// Declarations of the account library's types, for headers that only name them.

#include "src/foundation/Forward.h"

class TLFBaseUserInfo;
class TLFISYZMReq;
class TLFUserInfo;
class TLFavoritesListModel;
