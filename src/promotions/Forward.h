/*
 * Lets a header mention these classes without including their definitions, which shortens include
 * chains and allows two headers to refer to each other. Each name is an incomplete type here:
 * pointers, references and Ref members can be declared with it, but creating an object, calling a
 * member or deriving from the class needs its own header. The product library's names come along
 * through the include below.
 */
#pragma once

// Declarations of the promotions library's types, for headers that only name them.

#include "src/product/Forward.h"

// The names are declared in the global namespace and must be defined there too; a class of the
// same name inside a namespace would be a different type.
class TLFGDBottomYuYueQiangGouView;
class TLFSYQiangGouGoodsCell;
class TLFSYQiangGouPinDaoView;
class TLFSYQiangGouTimeView;
class TLQGBaseDataRequest;

// The rush-buy channel.
class TLCategarySlideBar;
class TLCQGListCell;
class TLFQGHeaderView;
class TLFQGLoadMoreView;
class TLFQGSYBaseCell;
class TLFQGSYBaseVC;
class TLFQGSYJump;
class TLFQGSYViewModel;
class TLFQGTimer;
class TLFQGTools;
class TLMBrandGoodsBeansItem;
class TLMBrandItem;
class TLMBrandsList;
class TLQGSYShouJiaoCell;
class TLQGSYSingleImageCell;
class TLQGSYThreeProductCell;

// The flash-sale goods page.
class TLCQGAttachInfoView;
class TLCQGBaseWebView;
class TLCQGBottomStatusView;
class TLCQGImgPhotoView;
class TLCQGPopMenuButton;
class TLCQGPopMenuView;
class TLCQGPushTipView;
class TLFQGDetaiSkuView;
class TLFQGDetailDiZhiCell;
class TLFQGDetailDianPuCell;
class TLFQGDetailGoodsInfoCell;
class TLFQGDetailGuiGeCell;
class TLFQGDetailMoreLikeCell;
class TLFQGDetailPingJiaCell;
class TLMQGDetailData;
class TLMQGDetailDianPuData;
class TLMQGDetailFrame;
class TLMQGDetailGoodsInfoData;
class TLMQGDetailPingJiaData;
class TLMoreLikeGoodsImg;

// The group-buy goods page.
class TLGoodsTimeCell;
class TLGroupDetailVC1405;
class TLGroupGoodsDetailCell;
class TLGroupSubDetailVC;
class TLGroupTimeView;
class TLPageControlGoodDetailView0;
class TLTGGoodsDetailDianPuCell;
class TLTGGoodsDetailPingJiaCell;
class TLTGGoodsDetailShuLiangCell;
class TLTGGoodsDetailSongZhiCell;
class TLTGGoodsDetailZiXunCell;
class TLTuanGouDetailFuWuCell;
class TLTuanGouDetailShuXingCell;
class TLTuanGouSkuSelectView;
