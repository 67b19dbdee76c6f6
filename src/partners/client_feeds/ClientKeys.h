#pragma once

#include <string>

namespace quorrin::gateway {

// A client's key: its city in upper case, then "-VO" for a client of VO (type "1") or "-VD"
// for one of VD (type "2"); a client of every type ("0") has the city alone. Windows-1252.
std::string ClientKey(const std::string& city, const std::string& clientType);

// The vehicle types of a client: "0" when its TypeVO is empty.
std::string ClientType(const std::string& typeVO);

// A ";"-separated list of keys or cities that is asked for whole items only: after "LILLE-VO"
// the list does not hold "LILLE", and "LILLERS" does not hold "LILLE".
class ItemList {
public:
    void Add(const std::string& item) { text_ += ";" + item; }
    bool Contains(const std::string& item) const;

private:
    std::string text_;
};

}  // namespace quorrin::gateway
