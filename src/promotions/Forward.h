#pragma once

// Declarations of the promotions library's types, for headers that only name them.

#include "src/product/Forward.h"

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
