#pragma once

#include "src/foundation/SBModel.h"
#include "src/network/SBRequest.h"

#include <string>
#include <vector>

// One batch of top-up coupons to collect: `parv` in fen, `enat` and `expt` the validity in milliseconds, `num` of
// `tnum` left, `getnum` per user (0 no limit), `getable` non-zero while the user may collect. The three measures
// are made when the batch is read.
class TLMMobileGetCouponListModel : public SBModel {
    TULO_OBJECT(TLMMobileGetCouponListModel, SBModel)
public:
    // The remaining share, `num` / `tnum` within 0 to 1 (an empty batch of 0 counts as none left).
    double remainingShare() const;
    // The whole per cent shown: 1 for a share from 0.05 % up to 1 %, 0 below.
    int remainingPercent() const;

    long long btid { 0 };
    long long parv { 0 };
    std::string area;
    std::string oper;
    long long enat { 0 };
    long long expt { 0 };
    int num { 0 };
    int tnum { 0 };
    int uamt { 0 };
    std::string explain;
    int getnum { 0 };
    int getable { 0 };
    double intArea { 0 };
    double intPriceWidth { 0 };
    double intLimitWidth { 0 };
};

// The batch after a collect.
class TLMMobileGetCouponModel : public SBModel {
    TULO_OBJECT(TLMMobileGetCouponModel, SBModel)
public:
    int num { 0 };
    int tnum { 0 };
    int getable { 0 };
};

// "couponlist": a page of the top-up coupon batches to collect. The reply's page and size overwrite the asked ones.
class TLRMobileGetCouponList : public SBRequest {
    TULO_OBJECT(TLRMobileGetCouponList, SBRequest)
public:
    TLRMobileGetCouponList();

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    long long intCoupon { 10 };
    long long intGetPage { 1 };
    int intTpage { 0 };
    std::vector<Ref<TLMMobileGetCouponListModel>> maryGetCouponList;
};

// "getcoupon": collects one coupon of a batch.
class TLRMobileGetCoupon : public SBRequest {
    TULO_OBJECT(TLRMobileGetCoupon, SBRequest)
public:
    TLRMobileGetCoupon();

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    long long intBatch { 0 };
    Ref<TLMMobileGetCouponModel> couponModel;
};
