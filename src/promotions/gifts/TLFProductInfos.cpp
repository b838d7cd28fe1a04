#include "src/promotions/gifts/TLFProductInfos.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFProductInfos, TULO_PROPERTY(name), TULO_PROPERTY(imgUrl))
