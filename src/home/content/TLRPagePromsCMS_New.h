#pragma once

#include "src/home/content/TLRPromsCMS_New.h"

// The next slice of a content page: the same fields and reply handling on the page-slice path.
class TLRPagePromsCMS_New : public TLRPromsCMS_New {
    TULO_OBJECT(TLRPagePromsCMS_New, TLRPromsCMS_New)
public:
    static constexpr const char* slicePath = "/promotion/promscms/pagePromscms.jsp";

protected:
    std::string requestPath() const override { return slicePath; }
};
