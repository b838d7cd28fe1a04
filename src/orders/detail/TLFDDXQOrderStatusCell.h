#pragma once

#include "src/orders/detail/Forward.h"
#include "src/ui/base/TLFTableViewCell.h"

// The red band at the top of the order detail: status text and picture, the pay countdown and the server's
// note. The countdown follows the platform clock from the moment the reply was filled, so a restart, a
// re-layout, time spent elsewhere or in the background loses nothing. At zero it calls DDXQBlock with nothing,
// once. Its timer holds the cell weakly and stops with it.
class TLFDDXQOrderStatusCell : public TLFTableViewCell {
    TULO_OBJECT(TLFDDXQOrderStatusCell, TLFTableViewCell)
public:
    // Points: always 90.
    static double getCellHeightModel(const Ref<NSObject>& model);

    ~TLFDDXQOrderStatusCell() override;

    using TLFTableViewCell::setupCellModel;
    // No basic-info model or a zero height removes every content view.
    void setupCellModel(const Ref<NSObject>& model, double height) override;

    // Starts the one-second tick unless a valid timer runs.
    void startTimer();
    void updateTimer();
    void stopTimer() override;

    Ref<TLBImageView> imgv;
    Ref<TLBLabel> labStatus;
    Ref<TLBLabel> labTip;
    Ref<TLFTimerLabel> labTimer;
    // Seconds left to pay as last shown.
    long long payTime { 0 };
    Ref<NSTimer> timer;

private:
    // The head part whose pay window the countdown shows.
    Ref<TLDDXQ_JBXX_H_OrderHeadInfoModel> _payHead;
    bool _didReachZero { false };
};
