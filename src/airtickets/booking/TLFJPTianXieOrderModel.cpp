/*
 * Fills a priced order from reply JSON and turns its flight legs back into request parameters.
 * fromData maps the reply first and then visits the passengers again for their insurance.
 * getDicParam sends every amount through amountNumber, which makes a JSON number of the decimal
 * text.
 */
#include "src/airtickets/booking/TLFJPTianXieOrderModel.h"

#include "src/airtickets/booking/TLFJPDengJiRenModel.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJPTicketsInfModel, TULO_PROPERTY(adFare), TULO_PROPERTY(adFareTulo), TULO_PROPERTY(adTuloCode),
    TULO_PROPERTY(c), TULO_PROPERTY(chFare), TULO_PROPERTY(chFareTulo), TULO_PROPERTY(cs), TULO_PROPERTY(ddhzl),
    TULO_PROPERTY(ddjc), TULO_PROPERTY(ddjcdm), TULO_PROPERTY(ddsj), TULO_PROPERTY(etryf), TULO_PROPERTY(gx),
    TULO_PROPERTY(gyh), TULO_PROPERTY(gys), TULO_PROPERTY(hbh), TULO_PROPERTY(hkgs), TULO_PROPERTY(hkgsdm),
    TULO_PROPERTY(jcyj), TULO_PROPERTY(jjf), TULO_PROPERTY(jtcs), TULO_PROPERTY(jxdm), TULO_PROPERTY(jxdx),
    TULO_PROPERTY(qfhzl), TULO_PROPERTY(qfjc), TULO_PROPERTY(qfjcdm), TULO_PROPERTY(qfsj), TULO_PROPERTY(ryf),
    TULO_PROPERTY(sy), TULO_PROPERTY(xcls), TULO_PROPERTY(yej), TULO_PROPERTY(zc), TULO_PROPERTY(zk),
    TULO_PROPERTY(zkkz))

TULO_REGISTER_CLASS(TLFJPTianXieOrderModel, TULO_PROPERTY(yfje), TULO_PROPERTY(bxzfs), TULO_PROPERTY(bxdj),
    TULO_PROPERTY(zjzj), TULO_PROPERTY(tickets), TULO_PROPERTY(scdjrxx))

Json TLFJPTicketsInfModel::getDicParam() const
{
    // These six go out even when they are zero or false, unlike the texts further down.
    Json params { { "cs", cs }, { "gx", gx }, { "jtcs", jtcs }, { "sy", sy }, { "zk", zk }, { "zkkz", zkkz } };
    // An amount that is empty or no number goes out as 0, so its key is always present.
    for (auto [key, amount] : { std::pair<const char*, const std::string*> { "adFare", &adFare },
             { "adFareTulo", &adFareTulo }, { "chFare", &chFare }, { "chFareTulo", &chFareTulo }, { "etryf", &etryf },
             { "jcyj", &jcyj }, { "jjf", &jjf }, { "ryf", &ryf }, { "yej", &yej } })
        params[key] = TLFJPTianXieOrderModel::amountNumber(*amount);
    for (auto [key, text] :
        { std::pair<const char*, const std::string*> { "adTuloCode", &adTuloCode }, { "c", &c }, { "ddhzl", &ddhzl },
            { "ddjc", &ddjc }, { "ddjcdm", &ddjcdm }, { "ddsj", &ddsj }, { "gyh", &gyh }, { "hbh", &hbh },
            { "hkgs", &hkgs }, { "hkgsdm", &hkgsdm }, { "jxdm", &jxdm }, { "jxdx", &jxdx }, { "qfhzl", &qfhzl },
            { "qfjc", &qfjc }, { "qfjcdm", &qfjcdm }, { "qfsj", &qfsj }, { "xcls", &xcls }, { "zc", &zc } }) {
        if (!text->empty())
            params[key] = *text;
    }
    return params;
}

// An order that no reply has filled therefore holds one empty ticket and one empty passenger: both
// sizes are 1, not 0.
TLFJPTianXieOrderModel::TLFJPTianXieOrderModel()
    : tickets { std::make_shared<TLFJPTicketsInfModel>() }
    , scdjrxx { std::make_shared<TLFJPDengJiRenModel>() }
{
}

Ref<TLFJPTianXieOrderModel> TLFJPTianXieOrderModel::fromData(const Json& data)
{
    auto order = std::make_shared<TLFJPTianXieOrderModel>();
    // This must run before the loop, which pairs the passenger records it creates with the reply's
    // entries by index.
    order->toSelf(data);
    // value() throws on JSON that is not an object, hence the test in front of it.
    auto passengers = data.is_object() ? data.value("scdjrxx", Json()) : Json();
    if (passengers.is_array()) {
        // Both lengths bound the loop, so with 2 records and 3 entries only the first two are
        // paired.
        for (size_t index = 0; index < order->scdjrxx.size() && index < passengers.size(); ++index)
            order->scdjrxx[index]->toSelfWithInsurance(passengers[index]);
    }
    return order;
}

Json TLFJPTianXieOrderModel::amountNumber(const std::string& amount)
{
    auto value = Decimal::fromString(amount);
    if (amount.empty() || value.isNaN())
        return 0;
    // The shortest double text of a decimal is its own digits, so the number goes out as the reply wrote it.
    return JsonDescription::parse(value.toString()).value_or(Json(0));
}
