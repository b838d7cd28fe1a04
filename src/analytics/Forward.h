#pragma once

// Declarations of the analytics library's types, for headers that only name them.

#include "platform/core/Forward.h"

class TLActivityMaiMa;
class TLAppCount;
class TLCaiPiaoBCL1503;
class TLDianPuBCL;
class TLFCashierMaiMa;
class TLFHybridBCL;
class TLFJXPDMaiMa;
class TLFQGSYBCL;
class TLFSCHomeMaiMa;
class TLFTQFillOrderBCL;
class TLFillOrderSecPageMaiMa;
class TLGengDuoFuWuBCL;
class TLGoodListBCL;
class TLLocalLogDetailVC;
class TLLocalLogVC;
class TLLogHelper;
class TLMCrashBackTrace;
class TLMCrashInfo;
class TLMexceptionManager;
class TLPTGDBCL;
class TLQGMaiMa;
class TLRYYMobileadActive;
class TLSC_MaiMa;
class TLTuanGouMaiMa;
class TLWebBCLParams1503;
class TLWepBCL1503;
class TL_FL_BCL;

// Login, order, top-up, wallet, finance, crowdfunding, chat and cashier tables.
class TLFLoginRegisterBCL;
class TLFMCMaiMa;
class TLFP2PMaiMa;
class TLFPJMaiMa;
class TLFWQDMaiMa;
class TLFYBPMaiMa;
class TLFZXKFMaiMa;
class TLGSMaiMa;
class TLMJinRongMaiMa;
class TLMQHMaiMa;
class TLSYTOrderScuBCL1505;
class TLZCMaiMa;
