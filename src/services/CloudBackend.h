#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "services/CloudQuery.h"
#include "services/CloudResult.h"

namespace services {

// The mobile backend: objects of named classes saved and found, server functions called.
// Every call returns at once and gets exactly one callback later, on the main thread.
class CloudBackend {
  public:
    using Callback = std::function<void(const CloudResult&)>;

    virtual ~CloudBackend() = default;

    // A new object of the class when objectId is empty, else an update of that object.
    virtual void save(const std::string& className, const std::string& objectId,
                      const nlohmann::json& fields, Callback done) = 0;
    virtual void find(const CloudQuery& query, Callback done) = 0;
    virtual void callFunction(const std::string& name, const nlohmann::json& params,
                              Callback done) = 0;
    // Runs the callbacks that are due; the runtime calls it every frame.
    virtual void poll() = 0;
};

}  // namespace services
