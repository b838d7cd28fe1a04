/*
 * Lets a header name the checkout classes in pointers, references and Ref members without
 * including their full headers, which keeps includes few and breaks include cycles. The names of
 * the account and foundation libraries come along through their own forward headers. Code that
 * creates one of these objects, calls its methods or derives from it still has to include the
 * header that defines it.
 */
#pragma once

// Declarations of the checkout library's types, for headers that only name them.

#include "src/account/Forward.h"
#include "src/foundation/Forward.h"

// The preferred delivery area, regions and area pickers.
class TL4AddressModel;
class TLAddress4LevelDataManager;
class TLAddress4levelView;
// A base class must be complete, so a class that implements this delegate includes its definition
// and not just this declaration.
class TLAddress4levelViewCompleteDelegate;
class TLAddressModel;
class TLBaseSubFilterVC;
class TLBaseSubFilterVCDelegate;
class TLChangeBtnModel;
class TLF4LevelRegionView;
class TLFAddressGetCascadeAreaRq;
class TLFAddressListView;
class TLFAddressManagerView;
class TLFAddressView;
class TLFilterCityRequest;
class TLLevelSectionView;
class TLLocationManager;
class TLSelecterContentAddressView;
class TLSelecterToolsAddressView;
class TLSendToCityCell;
class TLSendToCityCellDelegate;
class TLSendToCityModel;
class TLSendToCitySubCell;
class TLSendToCityVC;

// Consignee addresses.
class TLFAddressListRequest;
class TLFAddressViewShouHuoDiZhiListModel;
class TLFAddressViewShouHuoDiZhiModel;
class TLFMTDelShouHuoDiZhiRequest;
class TLFMTSaveShouHuoDiZhiRequest;
class TLFMTShouHuoDiZhiRequest;
class TLFProfileAddressListRq;
class TLMMTShouHuoDiZhiListModel;
class TLMMTShouHuoDiZhiModel;

// Consignee lists and editors.
class TLAddressListCell;
class TLDShouHuoDiZhiDelegate;
class TLFPTBianJiShouHuoRenDiZhi;
class TLFShouHuoDiZhiCell;
class TLFShouHuoDiZhiVC;
class TLMyTuloBianJiDiZhiVC;
class TLPuTongBianJiShouHuoRenDiZhiVC;
class TLPuTongShouHuoRenXinXiVC;

// The ordinary fill order, its rows and requests, and the coupon screens.
class TLApplySuperCodeRequest;
// Each name must stay a class in the global namespace; one moved into a namespace would leave a
// second, unrelated type declared here.
class TLFApplyCouponRequest;
class TLFApplyCouponV2Request;
class TLFListCartCouponRequest;
class TLFMobileCheckoutDetailV2Request;
class TLFPPTXDDAddressCell;
class TLFPPTXDDFaPiaoXXCell;
class TLFPPTXDDGoodsCell;
class TLFPPTXDDPeiSongFSCell;
class TLFPPTXDDZhiFuFSCell;
class TLFPTTXDDDZXDKYZXXCell;
class TLFPTTXDDRuWangXieYiCell;
class TLFPTTXDDRuWangXinXiCell;
class TLFPTTXDDRuWangZiFeiCell;
class TLFPTTXDDTuloBeanRuleView;
class TLFPTTianXieDingDanVC;
class TLFPTYHQKeYongYHQuanVC;
class TLFPTYouHuiQuanVC;
class TLFPuTongSubmitOrder;
class TLFTXDDShiYongXDKCell;
class TLQueryUsedSuperCodeModel;
class TLQueryUsedSuperCodeRequest;
class TLRPresellCheck;
class TLRemoveSuperCodeRequest;
class TLSuperCodeListModel;
class TLXuanZeHongJuanVC;
