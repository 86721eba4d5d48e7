#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/TextInputTarget.h"

namespace engine {

class GameObject;
class Text;

// A one-line text field. A press focuses it (the event system then sends it typed text);
// while an IME composes, the composition shows at the caret, underlined, and is replaced by
// what is committed. characterLimit counts code points of the committed text (0: none).
// Enter, Escape or focus moving elsewhere end the edit and call the end-edit listeners; Enter
// alone also calls the submit listeners first (what a keyboard's Done key means).
// The caret is drawn by an InputCaret on a child of the text element (made at wake-up when
// the template has none).
class InputField : public Behaviour, public PointerHandler, public TextInputTarget {
  public:
    void readFields(const FieldReader& r) override;
    void bind() override;
    void awake() override;
    void update() override;

    const std::string& text() const { return text_; }
    // Cut to the limit; the caret goes to the end.
    void setText(const std::string& utf8);
    int characterLimit() const { return limit_; }
    void setCharacterLimit(int n);
    // Caret position in code points of the committed text.
    size_t caret() const { return caret_; }
    void setCaret(size_t cp);
    const std::string& composition() const { return composition_; }
    bool focused() const { return focused_; }

    // What the text element shows: committed text with the composition at the caret.
    std::string displayed() const;
    // Caret and composition in code points of displayed().
    size_t displayCaret() const;
    size_t compositionStart() const { return caret_; }
    size_t compositionLength() const;
    // True in the visible half of the blink (restarted by every edit).
    bool caretVisible() const;
    Color caretColor() const { return caretColor_; }

    Text* textComponent() const;
    Text* placeholder() const;
    void setTextComponent(Text* t);
    void setPlaceholder(Text* t);

    int addEndEditListener(std::function<void(const std::string&)> f) {
        return endEdit_.add(std::move(f));
    }
    int addValueChangedListener(std::function<void(const std::string&)> f) {
        return changed_.add(std::move(f));
    }
    int addSubmitListener(std::function<void(const std::string&)> f) {
        return submit_.add(std::move(f));
    }
    void removeAllListeners() {
        endEdit_.clear();
        changed_.clear();
        submit_.clear();
    }

    bool interactable() const override { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    bool handlesPress() const override { return true; }
    bool handlesFocus() const override { return true; }
    void pointerDown(const UiPointerEvent& e) override;
    void focusGained() override;
    void focusLost() override;

    void textInput(const std::string& utf8) override;
    void textEditing(const std::string& utf8, int cursor) override;
    void key(UiKey k) override;

  private:
    void refresh();
    void ensureCaret();
    void edited();
    void endEdit();
    void keepCaretInView();
    double now() const;

    std::string text_, composition_;
    size_t caret_ = 0;
    int compositionCursor_ = 0;
    int limit_ = 0;
    bool focused_ = false, interactable_ = true;
    float blinkRate_ = 0.53f;
    double blinkStart_ = 0;
    Color caretColor_ = Color::white();
    GameObject* textRead_ = nullptr;
    GameObject* placeholderRead_ = nullptr;
    Ref<GameObject> textObject_, placeholderObject_;
    Listeners<const std::string&> endEdit_, changed_, submit_;
};

}  // namespace engine
