/*
 * Forward-declares shop classes so that headers can name them in pointers and references without
 * including their definitions.
 */
#pragma once

class TLCategoryCell;
class TLDPCategoryListView;
class TLDPCategoryListViewDelegate;
class TLDPCategorySectionView;
class TLDPGoodsGridCell;
class TLDPHomeBarVIew;
class TLDPHomeVC;
class TLDianPuGoodsListVC;
class TLDianPuSortView;
class TLFDPSearchCell;
class TLFDPSearchVC;
class TLFMerchantListVC;
class TLMDPSearch;
class TLNotResultView;
class TLRStoreRequest;
