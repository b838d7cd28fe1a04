/*
 * Turns each call on the plug-in bus into one line of text in the bus's messages and answers with
 * an empty value. One function is registered for both selectors, so a test reads calls of either
 * kind in the order they came.
 */
#include "tests/finance/FinanceRecordingBus.h"

#include "src/foundation/TLBCommonTool.h"

#include "platform/core/Registration.h"
#include "platform/testing/ScreenStandIns.h"

#include <nlohmann/json.hpp>

namespace {

Value recordBusMessage(FinanceRecordingBus& bus, const Values& values)
{
    std::string message;
    // A name that is not plain data is recorded as a question mark.
    for (size_t index = 0; index < 2 && index < values.size(); ++index)
        message += (values[index].json() ? values[index].json()->get<std::string>() : std::string("?")) + " ";
    auto arguments = values.size() > 2 ? values[2].objectAs<TLBPluginArguments>() : nullptr;
    bus.messages.push_back(message + ScreenStandIns::describe(arguments ? arguments->values : Values {}));
    return Value();
}

}

// Messages that wait for an answer are recorded alike and answer nothing.
TULO_REGISTER_CLASS(FinanceRecordingBus,
    TULO_METHOD("synHandleMethodPluginName:MethodName:paramAray:", recordBusMessage),
    TULO_METHOD("synHandleMethodBackPluginName:MethodName:paramAray:", recordBusMessage))
