/*
 * Describes a search as plain data, without running it: conditions gather in two lists and the
 * ordering in one key, which a backend reads through the accessors.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace services {

// A find on one cloud class: equality and greater-than conditions and an order, highest first.
class CloudQuery {
  public:
    struct Condition {
        std::string key;
        nlohmann::json value;
    };

    explicit CloudQuery(std::string className) : className_(std::move(className)) {}

    // Conditions add up, even for a key used before. Returning the query itself lets calls be
    // chained, as in equalTo("a", 1).greaterThan("b", 5).
    CloudQuery& equalTo(const std::string& key, nlohmann::json value) {
        equal_.push_back({key, std::move(value)});
        return *this;
    }
    CloudQuery& greaterThan(const std::string& key, nlohmann::json value) {
        greater_.push_back({key, std::move(value)});
        return *this;
    }
    // There is one ordering key: a later call replaces the earlier one, and it stays empty if none
    // is made.
    CloudQuery& orderByDescending(const std::string& key) {
        descendingKey_ = key;
        return *this;
    }

    const std::string& className() const { return className_; }
    const std::vector<Condition>& equalConditions() const { return equal_; }
    const std::vector<Condition>& greaterConditions() const { return greater_; }
    const std::string& descendingKey() const { return descendingKey_; }

  private:
    std::string className_;
    std::vector<Condition> equal_, greater_;
    std::string descendingKey_;
};

}  // namespace services
