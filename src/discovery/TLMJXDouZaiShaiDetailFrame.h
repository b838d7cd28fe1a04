#pragma once

#include "src/foundation/SBModel.h"

#include "platform/ui/Geometry.h"

#include <string>

// One reply to a shared-order post, as the reply list sends it, or as the reply screen makes it for a reply the
// server has not listed yet.
class TLMJXDouZaiShaiDetailData : public SBModel {
    TULO_OBJECT(TLMJXDouZaiShaiDetailData, SBModel)
public:
    std::string userName;
    std::string content;
    // Shown as sent; "审核中" for a reply written here.
    std::string replyTime;
};

// The layout of one reply row, computed when the record is set; points.
class TLMJXDouZaiShaiDetailFrame : public SBModel {
    TULO_OBJECT(TLMJXDouZaiShaiDetailFrame, SBModel)
public:
    const Ref<TLMJXDouZaiShaiDetailData>& modelData() const { return _modelData; }
    void setModelData(const Ref<TLMJXDouZaiShaiDetailData>& record);

    CGRect rectImgvUser;
    CGRect rectLabName;
    CGRect rectLabTime;
    CGRect rectLabContent;
    double fltCellH { 0 };
    // The reply was written on this device and added here, not listed by the server.
    bool isJiaModel { false };

private:
    Ref<TLMJXDouZaiShaiDetailData> _modelData;
};
