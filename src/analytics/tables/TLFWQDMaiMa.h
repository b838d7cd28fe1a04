#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

// Tracks the wallet: its home, bank cards, deposit and withdrawal with their results, statements, help and
// settings. Page states carry the channel "稳钱袋" (the account-centre page "我的金融") and prop27, empty
// when null; actions carry only the tapped element's path in eVar39. Null texts are written as empty texts; a
// code outside a row's table sends nothing.
class TLFWQDMaiMa final : public NSObject {
    TULO_OBJECT(TLFWQDMaiMa, NSObject)
public:
    static void stateWQDMaiMaShouYeProp27(const Json& prop27, bool isKaiHu, bool isShouYe);
    static void actionWQDMaiMaShouYeKaiShiZhuanQianClick();
    static void stateWQDMaiMaChiKanRenInfoProp27(const Json& prop27);
    static void stateWQDMaiMaSheZhiJieMianProp27(const Json& prop27);
    // Items: 0 account check, 1 card management, 2 phone number, 3 pay password, 4 gesture password, 5 help.
    static void actionWQDMaiMaSheZhiJieMianCellClickWithName(long item);
    static void stateWQDMaiMaChargeFillYeMianProp27(const Json& prop27, const Json& bankName);
    static void stateWQDMaiMaTiXianFillYeMianProp27(const Json& prop27, const Json& bankName);
    // Types: 0 deposit, 1 withdrawal, 2 bound card (which names no bank).
    static void stateWQDMaiMaSubmitSuccessProp27(const Json& prop27, long type, const Json& bankName);
    // Types: 0 deposit (the message enters the page name), 1 withdrawal.
    static void stateWQDMaiMaSubmitFaileProp27(
        const Json& prop27, long type, const Json& faileMessage, const Json& bankName);
    // Types: 0 deposit, 1 withdrawal.
    static void stateWQDMaiMaBankListJieMianProp27(const Json& prop27, long type);
    static void actionWQDMaiMaTiXianCardListCellClickWithTitle(const Json& title);
    static void actionWQDMaiMaTiXianListClickWithBankName(const Json& bankName);
    // Kinds: 0 trades, 1 deposits, 2 withdrawals, 3 payments, 4 frozen amounts.
    static void stateWQDMaiMaTradingInfoScreeningProp27(const Json& prop27, long screeningType);
    static void actionWQDMaiMaTiedCardSuccessJump();
    static void stateWQDMaiMaMyWenQianDaiProp27(const Json& prop27);
    // Types: 0 deposit help, 1 withdrawal help.
    static void stateWQDMaiMaBangZhuWapProp27(const Json& prop27, long type);
    static void stateWQDMaiMaBankCardChooseTypeProp27(const Json& prop27);
    static void stateWQDMaiMaManagerBankCardCellProp27(const Json& prop27);
    static void stateWQDMaiMaBankCardDetailProp27(const Json& prop27);
    static void actionWQDMaiMaJieBangCard();
};
