#pragma once

#include "platform/core/Json.h"
#include "src/ui/base/SBTableViewCell.h"

#include <cstdint>
#include <string>

class TLBLabel;
class TLFJPOrderDetailBaoXiaoInfoModel;
class TLFJPOrderDetailPeopleInfoModel;
class TLLsitLabel;
class UIImageView;

// A passenger of an air-ticket order: name, certificate with its number masked, the ticket numbers of the outbound
// and return flights, and insurance. The certificate number is never shown whole.
class TLFJPOrderDetailPeopleInfoCell : public SBTableViewCell {
    TULO_OBJECT(TLFJPOrderDetailPeopleInfoCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setPeopleInfo(const Ref<TLFJPOrderDetailPeopleInfoModel>& passenger);
    static std::string getCertType(std::int32_t certType);
    // The number with everything between a head and a tail kept by certificate type replaced by "*", one per
    // character; a number no longer than head and tail shows as it is.
    static std::string getCertEncrypt(const TLFJPOrderDetailPeopleInfoModel& passenger);

    Ref<TLFJPOrderDetailPeopleInfoModel> peopleInfo;
    Ref<TLLsitLabel> listLab;
};

// How the reimbursement voucher of an air-ticket order is delivered, and where.
class TLFJPOrderDetailBaoXiaoInfoCell : public SBTableViewCell {
    TULO_OBJECT(TLFJPOrderDetailBaoXiaoInfoCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setBaoXiaoInfo(const Ref<TLFJPOrderDetailBaoXiaoInfoModel>& voucher);
    static std::string getDeliverType(std::int32_t deliver);
    // Name, phone and address on three lines.
    static std::string getDeliverAddress(const TLFJPOrderDetailBaoXiaoInfoModel& voucher);

    Ref<TLFJPOrderDetailBaoXiaoInfoModel> baoXiaoInfo;
    Ref<TLLsitLabel> listLab;
};

// A plain row of the order detail: a title, an optional red value ("title" and "info" of its dictionary) and an
// arrow the screen shows where the row opens something.
class TLFJPOrderDetailSimpleCell : public SBTableViewCell {
    TULO_OBJECT(TLFJPOrderDetailSimpleCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setCellDict(const Json& dictionary);

    Json cellDict;
    Ref<TLBLabel> firstLab;
    Ref<TLBLabel> secondLab;
    Ref<UIImageView> accessoryImgV;
};
