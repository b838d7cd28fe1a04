#pragma once

#include "platform/net/HTTPRequestSerializer.h"

// As the form serializer, but a body carries the parameters as compact JSON ("application/json").
class JSONRequestSerializer final : public HTTPRequestSerializer {
    TULO_OBJECT(JSONRequestSerializer, HTTPRequestSerializer)
public:
    static Ref<JSONRequestSerializer> serializer();

protected:
    Result<std::pair<std::string, std::string>> bodyForParameters(const Json& parameters) const override;
};
