/*
 * Declares the cart library's classes and structs by name, so that a header can hold pointers or
 * references to them without their full definitions; code that touches their members must include
 * the defining header.
 */
#pragma once

// Declarations of the cart library's types, for headers that only name them.

#include "src/foundation/Forward.h"
#include "src/network/Forward.h"

class TLCartAddRequest;
class TLFSCGoodsPlugModel;
class TLFSCGuessLikeGoodsModel;
class TLFSCGuessLikeModel;
class TLFSCHomeNetWorkManager;
class TLFSCHomeNetWorkOperation;
class TLFSCHomeRequest;
class TLFSCInfoPlugModel;
class TLMSCEmptyPromModel;
class TLMSCGoodsModel;
class TLMSCInfoModel;
class TLMSCPinLeiModel;
class TLMSCShopInfoModel;
class TLMSCShopPromAddModel;
class TLMSCShopPromHuanGouModel;
class TLMSCWarrantyInfosModel;
class TLMShopInfoModel;
class TLMShopPromModel;
class TLRShopCartNumRequestObject;
struct TLFSCHomeParams;
struct TLFSCShopRowList;
