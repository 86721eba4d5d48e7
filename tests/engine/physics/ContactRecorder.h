#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/ContactSink.h"
#include "engine/physics/ContactWorld.h"

namespace engine::test {

// Logs what a ContactWorld reports as "stay 1 2" / "exit 2 1" (self data, then other data) and
// optionally runs a hook inside each callback.
class ContactRecorder : public ContactSink {
  public:
    using Hook = std::function<void(bool stay, ColliderId self, ColliderId other)>;

    std::vector<std::string> log;
    Hook hook;

    void contactStay(ColliderId self, uint64_t selfData, ColliderId other,
                     uint64_t otherData) override {
        record("stay", selfData, otherData);
        if (hook) hook(true, self, other);
    }
    void contactExit(ColliderId self, uint64_t selfData, ColliderId other,
                     uint64_t otherData) override {
        record("exit", selfData, otherData);
        if (hook) hook(false, self, other);
    }

    // One fixed step; returns what it reported.
    std::vector<std::string> step(ContactWorld& world) {
        log.clear();
        world.step(0.02f);
        return log;
    }

  private:
    void record(const char* kind, uint64_t self, uint64_t other) {
        log.push_back(std::string(kind) + " " + std::to_string(self) + " " + std::to_string(other));
    }
};

}  // namespace engine::test
