#pragma once

// Declarations of the analytics library's types, for headers that only name them.

#include "platform/core/Forward.h"

class TLActivityMaiMa;
class TLAppCount;
class TLDianPuBCL;
class TLFCashierMaiMa;
class TLFJXPDMaiMa;
class TLFTQFillOrderBCL;
class TLFillOrderSecPageMaiMa;
class TLGengDuoFuWuBCL;
class TLPTGDBCL;
class TLQGMaiMa;
class TLSC_MaiMa;
class TLTuanGouMaiMa;
class TL_FL_BCL;
