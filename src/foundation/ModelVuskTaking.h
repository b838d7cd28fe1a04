#pragma once

#include "platform/core/Json.h"

class ModelVusk;

// Fills a model as toSelf does, from a reply its caller gives up: the texts and JSON values the model keeps are moved
// out of the reply rather than copied, so the reply's values are unspecified afterwards (its shape stays). For a
// request whose reply nothing reads once its model is mapped.
void toSelfTakingReply(ModelVusk& model, Json& reply);
