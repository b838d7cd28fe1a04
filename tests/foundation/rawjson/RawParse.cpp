// Not compiled: what the raw-parse check must find.
#include <nlohmann/json.hpp>

nlohmann::json fromOutside(const std::string& text) { return nlohmann::json::parse(text, nullptr, false); }
