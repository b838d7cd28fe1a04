#pragma once

#include "src/foundation/SBModel.h"

#include <optional>
#include <string>
#include <vector>

// The certificate a shopper certifies with for the energy-saving subsidy; the value indexes the names table and
// is sent as the value plus one ("cardType").
enum TLJNZGRZCertificateType : unsigned long {
    TLJNZGRZCertificateTypeIDCard = 0,
    TLJNZGRZCertificateTypeMilitaryCard = 1,
    TLJNZGRZCertificateTypeResidencePermit = 2,
    TLJNZGRZCertificateTypeTemporaryPermit = 3,
};

// The three photos of a certification: both sides of the identity card and the other certificate.
enum TLJNZGRZImageSlot : unsigned long {
    TLJNZGRZImageSlotIDCardFront = 0,
    TLJNZGRZImageSlotIDCardReverse = 1,
    TLJNZGRZImageSlotOther = 2,
};

namespace TLJNZGRZCertificate {

// "京籍身份证", "驻京军人证", "北京居住证", "北京暂住证".
const std::vector<std::string>& names();
// The name of the type; "" outside the table.
std::string nameOf(unsigned long type);
// The server code of the type ("1" to "4").
std::string serverCode(unsigned long type);
// Whether the type is one of the table's.
bool isKnown(unsigned long type);
// The caption of the other certificate's photo row, before (upload) or after an upload (modify); "" for type 0
// and outside the table.
std::string otherCaption(unsigned long type, bool isModify);

}

// The identity-card photo captions, before and after an upload.
inline constexpr const char* TLJNZGRZUploadIDCardFront = "上传身份证正面";
inline constexpr const char* TLJNZGRZUploadIDCardReverse = "上传身份证背面";
inline constexpr const char* TLJNZGRZModifyIDCardFront = "修改身份证正面";
inline constexpr const char* TLJNZGRZModifyIDCardReverse = "修改身份证背面";

// One certificate type of the saved record: its server code, the server's name and "Y" on the user's type.
class TLMJNZiGeRenZhengCardModel : public SBModel {
    TULO_OBJECT(TLMJNZiGeRenZhengCardModel, SBModel)
public:
    std::string type;
    std::string label;
    std::string isSelect;
};

// The certification record the server keeps for the user ("allowanceInfo.jsp").
class TLMJNZiGeRenZhengInfoModel : public SBModel {
    TULO_OBJECT(TLMJNZiGeRenZhengInfoModel, SBModel)
public:
    std::string allowanceInfoId;
    std::string name;
    std::vector<Ref<TLMJNZiGeRenZhengCardModel>> cardBean;
    std::string idCardNo;
    std::string otherCardNo;
    std::string picServPath;
    std::string idCardFrontUrl;
    std::string idCardbackUrl;
    std::string otherUrl;
    std::string mess1;
    std::string mess2;
};

// The record in its flat form.
class TLMJNZiGeRenZhengGetInfoModel : public SBModel {
    TULO_OBJECT(TLMJNZiGeRenZhengGetInfoModel, SBModel)
public:
    std::string name;
    std::string cardType;
    std::string idCardNo;
    std::string cardNo;
    std::string idCardFrontUrl;
    std::string idCardbackUrl;
    std::string otherUrl;
};

// The certification form that the screen and its cells edit in place. Texts that may be unset are optional;
// four setters keep the row count and the photo captions in step.
class TLMJNZiGeRenZhengModel : public SBModel {
    TULO_OBJECT(TLMJNZiGeRenZhengModel, SBModel)
public:
    // A new form with the defaults: type 0, nine rows, the upload captions and the agreement ticked.
    static Ref<TLMJNZiGeRenZhengModel> demo();

    std::optional<std::string> allowanceInfoId;
    long long intCellCount { 9 };
    std::optional<std::string> strJNDesc;
    std::optional<std::string> strRealNameTitle;
    std::optional<std::string> strRealName;
    std::optional<std::string> strCertificateTypeTitle;
    unsigned long enumCertificateType() const { return _enumCertificateType; }
    void setEnumCertificateType(unsigned long type);
    std::optional<std::string> strIDCardNumTitle;
    std::optional<std::string> strIDCardNum;
    std::optional<std::string> strSerialNumTitle;
    std::optional<std::string> strSerialNum;
    std::optional<std::string> strUploadTitle;
    std::optional<std::string> strUploadDesc;
    std::optional<std::string> strServPath;
    const std::optional<std::string>& strIDCardFrontPath() const { return _strIDCardFrontPath; }
    void setStrIDCardFrontPath(const std::optional<std::string>& path);
    std::optional<std::string> strIDCardFront;
    const std::optional<std::string>& strIDCardReversePath() const { return _strIDCardReversePath; }
    void setStrIDCardReversePath(const std::optional<std::string>& path);
    std::optional<std::string> strIDCardReverse;
    const std::optional<std::string>& strOtherPath() const { return _strOtherPath; }
    void setStrOtherPath(const std::optional<std::string>& path);
    std::optional<std::string> strOther;
    bool isAgree { true };

    // Copies the saved record in: the marked type, the ids, name, numbers and picture prefix, then the photo
    // paths through their setters.
    void fillFrom(const TLMJNZiGeRenZhengInfoModel& info);
    // The path of the slot's photo.
    const std::optional<std::string>& pathOf(unsigned long slot) const;
    void setPathOf(unsigned long slot, const std::optional<std::string>& path);

private:
    unsigned long _enumCertificateType { 0 };
    std::optional<std::string> _strIDCardFrontPath;
    std::optional<std::string> _strIDCardReversePath;
    std::optional<std::string> _strOtherPath;
};
