#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace services {

// An object of a cloud class to save: a new one when it has no object id, otherwise an update
// of the object with that id. Fields keep the order they were set in.
class ParseObject {
  public:
    explicit ParseObject(std::string className, std::string objectId = {})
        : className_(std::move(className)), objectId_(std::move(objectId)) {}

    template <typename T>
    ParseObject& set(const std::string& key, T&& value) {
        fields_[key] = std::forward<T>(value);
        return *this;
    }

    const std::string& className() const { return className_; }
    const std::string& objectId() const { return objectId_; }
    const nlohmann::ordered_json& fields() const { return fields_; }

  private:
    std::string className_;
    std::string objectId_;
    nlohmann::ordered_json fields_ = nlohmann::ordered_json::object();
};

}  // namespace services
