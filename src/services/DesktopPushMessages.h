#pragma once

#include "services/PushMessages.h"

namespace services {

// A desktop has no push service: handlers are kept, and nothing ever arrives.
class DesktopPushMessages : public PushMessages {
  public:
    void setHandlers(TokenHandler onToken, MessageHandler onMessage) override;
    void clearHandlers() override;
    bool hasHandlers() const override { return static_cast<bool>(onMessage_); }

  private:
    TokenHandler onToken_;
    MessageHandler onMessage_;
};

}  // namespace services
