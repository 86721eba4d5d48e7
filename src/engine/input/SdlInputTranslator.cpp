/*
 * Turns SDL events into calls on Input, mapping window positions to design pixels through a
 * letterbox that is refitted when either size changes. handle() sorts events by type and passes
 * those it does not list to the gamepad translator. The last mouse position is kept for wheel
 * events, and finger slots and the primary finger are remembered from touch to lift. Window events
 * return false even when they were acted on here.
 */
#include "engine/input/SdlInputTranslator.h"

#include "engine/input/Input.h"

namespace engine {

void SdlInputTranslator::setWindowSize(int width, int height) {
    width_ = static_cast<float>(width);
    height_ = static_cast<float>(height);
    box_ = Letterbox::fit(design_, width_, height_);
}

void SdlInputTranslator::setDesignSize(DesignSize design) {
    design_ = design;
    box_ = Letterbox::fit(design_, width_, height_);
}

// A finger's number is its slot index plus 1, since 0 is the mouse and also means "not found"
// here. Freed slots are reused first: with fingers 1 and 2 down, lifting 1 and touching again
// gives 1.
int SdlInputTranslator::pointerId(SDL_FingerID id, bool allocate) {
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (used_[i] && slots_[i] == id) return static_cast<int>(i) + 1;
    }
    if (!allocate) return 0;
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (!used_[i]) {
            slots_[i] = id;
            used_[i] = true;
            return static_cast<int>(i) + 1;
        }
    }
    slots_.push_back(id);
    used_.push_back(true);
    return static_cast<int>(slots_.size());
}

void SdlInputTranslator::mouseButton(const SDL_MouseButtonEvent& b, Input& input) {
    if (b.button != SDL_BUTTON_LEFT) return;
    mouse_ = box_.toDesign({static_cast<float>(b.x), static_cast<float>(b.y)});
    PointerEvent p;
    p.type = b.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down : PointerEvent::Type::Up;
    p.pos = mouse_;
    // The pointer number and primary flag keep their defaults, 0 and true, which mark the mouse.
    input.pushPointer(p);
}

void SdlInputTranslator::finger(const SDL_TouchFingerEvent& f, Input& input) {
    PointerEvent p;
    // SDL gives finger positions as fractions of the window: 0.5 across a width of 1280 is 640.
    p.pos = box_.toDesign({f.x * width_, f.y * height_});
    if (f.type == SDL_FINGERDOWN) {
        p.type = PointerEvent::Type::Down;
        p.pointer = pointerId(f.fingerId, true);
        // Later fingers do not take over while the primary is down. After it lifts, the next
        // finger to touch becomes primary, not one already resting on the screen.
        if (!hasPrimary_) {
            hasPrimary_ = true;
            primary_ = f.fingerId;
        }
    } else {
        p.type = f.type == SDL_FINGERUP ? PointerEvent::Type::Up : PointerEvent::Type::Move;
        p.pointer = pointerId(f.fingerId, false);
        if (p.pointer == 0) return;  // a finger we never saw go down
    }
    // Worked out before the lift clears hasPrimary_, so the primary finger's own Up is still
    // primary and ends the hold in Input.
    p.primary = hasPrimary_ && primary_ == f.fingerId;
    if (f.type == SDL_FINGERUP) {
        // The number is at least 1 here, because unknown fingers have already returned.
        used_[static_cast<size_t>(p.pointer - 1)] = false;
        if (p.primary) hasPrimary_ = false;
    }
    input.pushPointer(p);
}

void SdlInputTranslator::key(const SDL_KeyboardEvent& k, Input& input) {
    bool down = k.type == SDL_KEYDOWN;
    input.pushKey(
        {static_cast<int>(k.keysym.sym), down, k.repeat != 0, static_cast<int>(k.keysym.mod)});
    if (!down) return;
    // Arrow keys step again on each auto-repeat, while Escape goes back once per press.
    switch (k.keysym.sym) {
        case SDLK_UP:
            input.pushNav({NavEvent::Type::Up});
            break;
        case SDLK_DOWN:
            input.pushNav({NavEvent::Type::Down});
            break;
        case SDLK_LEFT:
            input.pushNav({NavEvent::Type::Left});
            break;
        case SDLK_RIGHT:
            input.pushNav({NavEvent::Type::Right});
            break;
        case SDLK_ESCAPE:
            if (!k.repeat) input.pushNav({NavEvent::Type::Back});
            break;
        default:
            break;
    }
}

bool SdlInputTranslator::handle(const SDL_Event& e, Input& input) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can make mouse events out of touches; these are dropped because the finger
            // events already report them, and one tap would count twice.
            if (e.button.which != SDL_TOUCH_MOUSEID) mouseButton(e.button, input);
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            mouse_ =
                box_.toDesign({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            input.pushPointer({PointerEvent::Type::Move, mouse_, {}, 0, true});
            return true;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            input.pushPointer(
                {PointerEvent::Type::Wheel, mouse_, {e.wheel.preciseX, e.wheel.preciseY}, 0, true});
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            // The reverse case: touches that SDL made from the mouse.
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID) finger(e.tfinger, input);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            key(e.key, input);
            return true;
        case SDL_TEXTINPUT:
            input.pushText({TextEvent::Type::Input, e.text.text, 0, 0});
            return true;
        case SDL_TEXTEDITING:
            input.pushText({TextEvent::Type::Editing, e.edit.text, e.edit.start, e.edit.length});
            return true;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                pads_.releaseAll();
                input.releaseAll();
            }
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                setWindowSize(e.window.data1, e.window.data2);
            }
            return false;
        default:
            return pads_.handle(e, input);
    }
}

}  // namespace engine
