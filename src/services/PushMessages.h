#pragma once

#include <functional>
#include <map>
#include <string>

namespace services {

// A push notification as it reaches the app: whether the user opened it, and its data.
struct PushMessage {
    bool notificationOpened = false;
    std::map<std::string, std::string> data;
};

// The push-messaging service: the device token and the messages, on the main thread.
class PushMessages {
  public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const PushMessage& message)>;

    virtual ~PushMessages() = default;

    virtual void setHandlers(TokenHandler onToken, MessageHandler onMessage) = 0;
    virtual void clearHandlers() = 0;
    virtual bool hasHandlers() const = 0;
};

}  // namespace services
