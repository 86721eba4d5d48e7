#pragma once

namespace engine {

// The editing keys a focused input field understands.
enum class UiKey { Backspace, Delete, Enter, Escape, Left, Right, Home, End };

}  // namespace engine
