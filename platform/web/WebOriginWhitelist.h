#pragma once

#include <string>
#include <vector>

// Which URLs a hybrid page may navigate to and talk from. Each entry is an origin pattern "scheme://host[:port]
// [/path]": a scheme without a host ("https://") allows every host of that scheme; a host beginning "*." allows
// that domain and its subdomains; a bare host name ("m.tulo.example") allows it over http and https; "*" allows
// everything. A path allows itself and everything below it. Entries that cannot be read are skipped.
class WebOriginWhitelist {
public:
    WebOriginWhitelist() = default;
    explicit WebOriginWhitelist(const std::vector<std::string>& entries);

    bool URLIsAllowed(const std::string& URL) const;
    const std::vector<std::string>& entries() const { return _entries; }

private:
    struct Pattern {
        std::vector<std::string> schemes; // Empty: any scheme.
        std::string host; // Empty: any host. Lower case.
        bool matchesSubdomains { false };
        int port { -1 }; // -1: any port.
        std::string path; // Empty: any path.
    };

    std::vector<std::string> _entries;
    std::vector<Pattern> _patterns;
};
