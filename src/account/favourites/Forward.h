#pragma once

// The favourites screen's classes.
class TLDShouCangEditDelegate;
class TLDShouCangSegement;
class TLFDianPuCell;
class TLFDianPuRecommetCollectionCell;
class TLFNoShouCangView;
class TLFSelectAllView;
class TLFShangPingCell;
class TLFShangPingRecommetCollectionCell;
class TLFShouCangCell;
class TLFShouCangReCommendCell;
class TLFShouCangSegement;
class TLFShouCangTitleView;
class TLFShouCangVC;
class TLMShouCangDianPuGoodModel;
class TLMShouCangDianPuModel;
class TLMShouCangPromModel;
class TLMShouCangShaiXuanModel;
class TLMShouCangShangPinModel;
class TLRShouCangDianPuRequest;
class TLRShouCangShangPingRequest;
