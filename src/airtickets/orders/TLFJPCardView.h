#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UIImageView.h"

#include <string>
#include <vector>

class TLFJPOrderDetailJT;
class TLFJPOrderDetailTicketModel;
class UILabel;

// One flight drawn as a printed ticket: airline and flight number on top, the two ends with time, date, airport
// and terminal around the plane, the duration and the first stopover, and cabin, aircraft and meal at the bottom.
class TLFJPCardView : public UIImageView {
    TULO_OBJECT(TLFJPCardView, UIImageView)
public:
    void initWithFrame(const CGRect& frame) override;
    // Fills the card; the same ticket again changes nothing.
    void setTicket(const Ref<TLFJPOrderDetailTicketModel>& ticket);

    // "约 2小时35分" of "2h35m"; a text outside the days-hours-minutes form shows what it can.
    static std::string getFormatDayHourMinute(const Json& duration);
    // Shows "经停 • <airport>" of the first stopover, or hides the label and answers "".
    std::string getJingTingStr(const std::vector<Ref<TLFJPOrderDetailJT>>& stops);
    static std::string getCangWeiType(const std::string& cabin, const std::string& subCabin);
    static std::string getJiXingType(const std::string& size, const std::string& code);

    Ref<TLFJPOrderDetailTicketModel> ticket;
    Ref<UILabel> goOrBackLab;
    Ref<UILabel> airlineCompanyLab;
    Ref<UILabel> qiFeiAirportLab;
    Ref<UILabel> qiFeiTimeLab;
    Ref<UILabel> qiFeiDateLab;
    Ref<UILabel> diDaAirportLab;
    Ref<UILabel> diDaTimeLab;
    Ref<UILabel> diDaDateLab;
    Ref<UILabel> jingTing;
    Ref<UIImageView> plane;
    Ref<UILabel> durationLab;
    Ref<UIImageView> line;
    Ref<UILabel> cangWeiLab;
    Ref<UILabel> jiXingLab;
    Ref<UILabel> haveFoodLab;
};
