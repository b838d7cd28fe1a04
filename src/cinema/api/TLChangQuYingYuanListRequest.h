#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"

class TLYingYuanListParam;

// The cinemas the member visits often ("cinema_getOftenGoList"): page, the position (sent also when empty) and the
// film where there is one. Without a login the member is a single space. The reply is read with
// TLYingYuanListModel.
class TLChangQuYingYuanListRequest : public TLFMovieBaseReq {
    TULO_OBJECT(TLChangQuYingYuanListRequest, TLFMovieBaseReq)
public:
    TLChangQuYingYuanListRequest();
    Json getDicParam() override;

    Ref<TLYingYuanListParam> param;
};
