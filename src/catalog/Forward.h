#pragma once

// Declarations of the catalog library's types, for headers that only name them.

#include "src/foundation/Forward.h"
#include "src/network/Forward.h"

// Filter models of a search reply.
class TLMBigFilter;
class TLMFilterCat;
class TLMFilterCon;
class TLMFilterSubCat;
class TLMFilterVal;
class TLMSpecialFilter;

// The filter panel, its rows and pickers.
class TLDGLFilterCell;
class TLFFilterAddressVC;
class TLFFilterChangeInventoryAddressDelegate;
class TLFFilterSelect4AddressVC;
class TLFGLCategoryCell;
class TLFGLCategoryCellDelegate;
class TLFGLCategoryVC;
class TLFGLCategoryVCDelegate;
class TLFGLFilterAllCatCell;
class TLFGLFilterBaseCell;
class TLFGLFilterBrandCell;
class TLFGLFilterBrandPinYinView;
class TLFGLFilterHeaderView;
class TLFGLFilterJiaGeCell;
class TLFGLFilterOtherCell;
class TLFGLFilterSpecialCell;
class TLFGLPeiSongAddressCell;
class TLFGLShaiXuanVC;
class TLFGLShaiXuanWindow;

// The goods list's query state, requests, bars, header, cells and more menu.
class TLFBrandBannerView;
class TLFGLHeaderView;
class TLFGLQuickFilterConListSingleView;
class TLFGLQuickFilterConListView;
class TLFGLQuickFilterHeaderView;
class TLFGLQuickFilterPullDownBtn;
class TLFGoodsListRecomItemCell;
class TLFGoodsListRecomItemView;
class TLFGoodsListSortView;
class TLFMoreItem;
class TLFMoreView;
class TLGLParameterModel;
class TLGoodGridCell;
class TLGoodListCell;
class TLGoodListCXRequest;
class TLGoodListRequest;
class TLGoodListSortBtn;
class TLGoodListVC;
class TLGoodListVCBCLdeleagte;
class TLPromImageView;

// The guess-you-like recommendations: request, reply models, table and rows.
class TLFProbablyLike;
class TLFRecommendCell;
class TLFRecommendCellFactory;
class TLFRecommendEmpty;
class TLFRecommendGoods;
class TLFRecommendView;
class TLMBigDataProductInfo;
class TLMBigDataProductList;
class TLMBigDataRequestParam;
class TLMHYSYReCommendPageInfo;
class TLRBigDataRecommend;
class TLFXiangSiGoodsListVC;
class TLFXiangsiGoodsCell;
class TLXiangSiSPCell;
class TLXiangSiSPVC;

// Search: requests and word lists.
class TLFSearchView;
class TLFSearchViewDelegate;
class TLMatchView;
class TLMatchViewDelegate;
class TLSearchHotRequest;
class TLSearchMatchRequest;
class TLSearchModuleVC;

// Voice search.
class SpeechSearchButton;
class TLYuYinRecognizeVC;
class VolumeView;

// The category tab's data.
class FLSecondPinpanCellDelegate;
class FLSecondSangpinCellDelegate;
class TLFenLeiVC;
class TL_FLCunChu;
class TL_FLErJIModel;
class TL_FLFirstCell;
class TL_FLErJiSanJiRequest;
class TL_FLSanJIModel;
class TL_FLSecondPinpanCell;
class TL_FLSecondSangpinCell;
class TL_FLYIJiModel;
class TL_FLYiJiRequest;
