#include "src/checkout/subsidy/TLMJNZiGeRenZhengModel.h"

#include "platform/core/Registration.h"
#include "platform/core/Value.h"

#include <charconv>

TULO_REGISTER_CLASS(TLMJNZiGeRenZhengCardModel, TULO_PROPERTY(type), TULO_PROPERTY(label), TULO_PROPERTY(isSelect))
TULO_REGISTER_CLASS(TLMJNZiGeRenZhengInfoModel, TULO_PROPERTY(allowanceInfoId), TULO_PROPERTY(name),
    TULO_PROPERTY(cardBean), TULO_PROPERTY(idCardNo), TULO_PROPERTY(otherCardNo), TULO_PROPERTY(picServPath),
    TULO_PROPERTY(idCardFrontUrl), TULO_PROPERTY(idCardbackUrl), TULO_PROPERTY(otherUrl), TULO_PROPERTY(mess1),
    TULO_PROPERTY(mess2))
TULO_REGISTER_CLASS(TLMJNZiGeRenZhengGetInfoModel, TULO_PROPERTY(name), TULO_PROPERTY(cardType),
    TULO_PROPERTY(idCardNo), TULO_PROPERTY(cardNo), TULO_PROPERTY(idCardFrontUrl), TULO_PROPERTY(idCardbackUrl),
    TULO_PROPERTY(otherUrl))
TULO_REGISTER_CLASS(TLMJNZiGeRenZhengModel)

namespace TLJNZGRZCertificate {

namespace {

    // Per type: the upload and the modify caption of the other photo.
    constexpr const char* otherCaptions[][2] = {
        { "", "" },
        { "上传军官证", "修改军官证" },
        { "上传居住证", "修改居住证" },
        { "上传暂住证", "修改暂住证" },
    };

}

const std::vector<std::string>& names()
{
    static const std::vector<std::string> table { "京籍身份证", "驻京军人证", "北京居住证", "北京暂住证" };
    return table;
}

bool isKnown(unsigned long type) { return type < names().size(); }

std::string nameOf(unsigned long type) { return isKnown(type) ? names()[type] : std::string(); }

std::string serverCode(unsigned long type) { return std::to_string(type + 1); }

std::string otherCaption(unsigned long type, bool isModify)
{
    return isKnown(type) ? otherCaptions[type][isModify ? 1 : 0] : std::string();
}

}

Ref<TLMJNZiGeRenZhengModel> TLMJNZiGeRenZhengModel::demo()
{
    auto form = std::make_shared<TLMJNZiGeRenZhengModel>();
    form->intCellCount = 9;
    form->strJNDesc = "按照北京市商务委节能减排政策规定，您在购买节能补贴商品时，请提供实名信息和证件照片并通过审核，"
                      "收货时需本人签收并出示证件原件供配送员审验。";
    form->strRealNameTitle = "真实姓名:";
    form->strCertificateTypeTitle = "证件类型:";
    form->strIDCardNumTitle = "身份证号码:";
    form->strSerialNumTitle = "证件编号:";
    form->strUploadTitle = "请上传证件照片";
    form->strUploadDesc = "您的身份信息将予以加密保护，仅用于办理本次节能减排业务。";
    form->setEnumCertificateType(TLJNZGRZCertificateTypeIDCard);
    form->strIDCardFront = TLJNZGRZUploadIDCardFront;
    form->strIDCardReverse = TLJNZGRZUploadIDCardReverse;
    form->strOther = "上传军官证";
    form->isAgree = true;
    return form;
}

void TLMJNZiGeRenZhengModel::setEnumCertificateType(unsigned long type)
{
    _enumCertificateType = type;
    intCellCount = type == TLJNZGRZCertificateTypeIDCard ? 9 : 11;
    if (TLJNZGRZCertificate::isKnown(type))
        strOther = TLJNZGRZCertificate::otherCaption(type, false);
}

void TLMJNZiGeRenZhengModel::setStrIDCardFrontPath(const std::optional<std::string>& path)
{
    _strIDCardFrontPath = path;
    if (path)
        strIDCardFront = TLJNZGRZModifyIDCardFront;
}

void TLMJNZiGeRenZhengModel::setStrIDCardReversePath(const std::optional<std::string>& path)
{
    _strIDCardReversePath = path;
    if (path)
        strIDCardReverse = TLJNZGRZModifyIDCardReverse;
}

void TLMJNZiGeRenZhengModel::setStrOtherPath(const std::optional<std::string>& path)
{
    _strOtherPath = path;
    if (path && _enumCertificateType != TLJNZGRZCertificateTypeIDCard
        && TLJNZGRZCertificate::isKnown(_enumCertificateType))
        strOther = TLJNZGRZCertificate::otherCaption(_enumCertificateType, true);
}

const std::optional<std::string>& TLMJNZiGeRenZhengModel::pathOf(unsigned long slot) const
{
    switch (slot) {
    case TLJNZGRZImageSlotIDCardFront:
        return _strIDCardFrontPath;
    case TLJNZGRZImageSlotIDCardReverse:
        return _strIDCardReversePath;
    default:
        return _strOtherPath;
    }
}

void TLMJNZiGeRenZhengModel::setPathOf(unsigned long slot, const std::optional<std::string>& path)
{
    switch (slot) {
    case TLJNZGRZImageSlotIDCardFront:
        setStrIDCardFrontPath(path);
        break;
    case TLJNZGRZImageSlotIDCardReverse:
        setStrIDCardReversePath(path);
        break;
    case TLJNZGRZImageSlotOther:
        setStrOtherPath(path);
        break;
    default:
        break;
    }
}

void TLMJNZiGeRenZhengModel::fillFrom(const TLMJNZiGeRenZhengInfoModel& info)
{
    for (auto& card : info.cardBean) {
        if (!card || card->isSelect != "Y")
            continue;
        // An entry naming no known type ("1" to "4") would index past the names table: it is passed over.
        unsigned long code = 0;
        auto [end, error] = std::from_chars(card->type.data(), card->type.data() + card->type.size(), code);
        if (error != std::errc() || end != card->type.data() + card->type.size() || code < 1
            || !TLJNZGRZCertificate::isKnown(code - 1))
            continue;
        setEnumCertificateType(code - 1);
    }
    allowanceInfoId = info.allowanceInfoId;
    strRealName = info.name;
    strIDCardNum = info.idCardNo;
    strSerialNum = info.otherCardNo;
    strServPath = info.picServPath;
    // A photo the record lacks (an empty text) is no photo: its row keeps the upload caption.
    auto pathOrNone
        = [](const std::string& path) { return path.empty() ? std::nullopt : std::optional<std::string>(path); };
    setStrIDCardFrontPath(pathOrNone(info.idCardFrontUrl));
    setStrIDCardReversePath(pathOrNone(info.idCardbackUrl));
    setStrOtherPath(pathOrNone(info.otherUrl));
}
