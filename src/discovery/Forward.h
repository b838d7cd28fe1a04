/*
 * A forward declaration is enough to hold a Ref or WeakRef to one of these types or to name it in
 * a function's signature; code that creates an object, calls its methods or derives from it must
 * include that class's own header.
 */
#pragma once

// Declarations of the discovery library's types, for headers that only name them.

class TLFJingXiVC;
class TLFJXCDBaseCell;
class TLFJXCDCircleView;
class TLFJXCDCommentCell;
class TLFJXCDContentCell;
class TLFJXCDMoreCommentCell;
class TLFJXCDTableView;
class TLFJXChaoDianVC;
class TLFJXXinFaXianVC;
class TLFProfileTool;
class TLMJXCDCommentRect;
class TLMJXCDCommment;
class TLMJXCDContentRect;
class TLMJXCDTagData;
class TLMJXCDUserInfo;
class TLMJXChaoDianData;
class TLMShopingCircleModel;
class TLRJXCDGetComment;
class TLRJXCDList;
class TLRShopCircleRequest;
class TLXFXBaseCell;
class TLXFXBlockModel;
class TLXFXChaoDianCell;
class TLXFXChaoDianModel;
class TLXFXCtrol;
class TLXFXFaXianXingCell;
class TLXFXFaXianXingModel;
class TLXFXLiWuTaoCell;
class TLXFXLiWuTaoModel;
class TLXFXRequest;
class TLXFXRuKouCell;
class TLXFXRuKouModel;
class TLXFXShouFaCell;
class TLXFXShouFaModel;
