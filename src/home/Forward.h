/*
 * Lets a header use these class names in pointers, references and function declarations without
 * including their definitions, which keeps include cycles and rebuilds down. The types stay
 * incomplete here: code that derives from one, holds one by value, calls its members or deletes
 * one needs the full definition first. A name must match its definition in spelling and namespace,
 * because a mismatch compiles here as a separate type and fails only where it is used. Including
 * this header also brings in the foundation and network declarations.
 */
#pragma once

// Declarations of the home library's types, for headers that only name them.

#include "src/foundation/Forward.h"
#include "src/network/Forward.h"

// Content page models, floor rules and content requests.
class TLFShouYeConfig;
class TLFSYJumpTypeFilter;
class TLMAreaFloorPhotoTemplet;
class TLMBigSmallTemplet;
class TLMBottomColumnItem;
class TLMCMSBottomColumnTemplet;
class TLMCMSCommonJumpAction;
class TLMCMSTopColumnTemplet;
class TLMCommonBottomColumnTemplet;
class TLMCommonTabTagItem;
class TLMDynamicChannelListItem;
class TLMFloorCarouselTemplet;
class TLMFloorPhotoTemplet;
class TLMFocusPhotoListItem;
class TLMGoodsBean;
class TLMGoodsCarouselTemplet;
class TLMGoodsListItem;
class TLMGoodsTemplet;
class TLMImgListItem;
class TLMPriceBean;
class TLMProductItem;
class TLMProductTemplet;
class TLMPromoWordListItem;
class TLMPromsCMS;
class TLMPromsCMSFloatBall;
class TLMPromsCMSPageInfo;
class TLMPromsCMSTempletItem;
class TLMRushBuyTemplet;
class TLMSYBaseFloor;
class TLMSYMargin;
class TLMShopTempletItem;
class TLMShortCutListItem;
class TLMShortCutPromoItem;
class TLMShortCutTemplet;
class TLMSingleGoodsTemplet;
class TLMTagGoodsListItem;
class TLMTagGoodsListTemplet;
class TLRPagePromsCMS;
class TLRPagePromsCMS_New;
class TLRPromsCMS_New;

// The home view model, cache, skins, side requests and pop-up.
class TLFHomePopView;
class TLFShouYeCache;
class TLFSYViewModel;
class TLMSYCaiNiXiHuanGoods;
class TLMSYCaiNiXiHuanHeader;
class TLMSYDefaultKeyWordItem;
class TLMSYDefaultKeyWords;
class TLMSYGuessULike;
class TLMSYGuessULikePageInfo;
class TLMSYPopHuoDong;
class TLMSYShopRecommend;
class TLRSYDefaultKeywords;
class TLRSYGuessULike;
class TLRSYHomePagePop;
class TLRSYShopRecommend;
