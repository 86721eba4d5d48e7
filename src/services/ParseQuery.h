#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace services {

// A find on one cloud class: equality and greater-than conditions, an order (highest first)
// and a limit, as the REST API's where/order/limit parameters.
class ParseQuery {
  public:
    explicit ParseQuery(std::string className) : className_(std::move(className)) {}

    ParseQuery& equalTo(const std::string& key, nlohmann::json value);
    ParseQuery& greaterThan(const std::string& key, nlohmann::json value);
    ParseQuery& orderByDescending(const std::string& key);
    ParseQuery& limit(int count);

    const std::string& className() const { return className_; }
    const nlohmann::json& where() const { return where_; }

    // "/classes/<name>?where=...&order=-key&limit=n", every value percent-encoded.
    std::string path() const;

  private:
    std::string className_;
    nlohmann::json where_ = nlohmann::json::object();
    std::string descendingKey_;
    std::optional<int> limit_;
};

}  // namespace services
