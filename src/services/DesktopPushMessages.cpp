/*
 * Stores the two handlers as a pair; setting replaces both, and clearing makes hasHandlers answer
 * false.
 */
#include "services/DesktopPushMessages.h"

namespace services {

void DesktopPushMessages::setHandlers(TokenHandler onToken, MessageHandler onMessage) {
    onToken_ = std::move(onToken);
    onMessage_ = std::move(onMessage);
}

void DesktopPushMessages::clearHandlers() {
    onToken_ = nullptr;
    onMessage_ = nullptr;
}

}  // namespace services
