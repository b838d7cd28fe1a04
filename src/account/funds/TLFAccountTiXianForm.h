#pragma once

#include "platform/core/NSObject.h"

#include <optional>
#include <string>

// The withdrawal form records: what step two writes and step three and the withdrawal screen read. They live as
// long as the withdrawal screen, never on disk, so that account numbers, holders and amounts do not outlast the
// application they belong to. A record never written is missing. Main thread.
class TLFAccountTiXianForm : public NSObject {
    TULO_OBJECT(TLFAccountTiXianForm, NSObject)
public:
    // The records of the withdrawal screen the view was given; a form of its own for any other host.
    static Ref<TLFAccountTiXianForm> formOf(const Ref<NSObject>& host);

    std::optional<std::string> labBankChooseBankText;
    std::optional<std::string> labBankCode;
    // The account number as shown, spaces included.
    std::optional<std::string> labBankNumText;
    std::optional<std::string> textfCardNameText;
    // The amount as typed.
    std::optional<std::string> textfMoneyText;
    bool isTiXianZiGongSi { false };
    // Points: what step two's page needs plus 200.
    double fltSecondHeight { 0 };
};
