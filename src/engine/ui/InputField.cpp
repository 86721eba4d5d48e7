/*
 * Keeps the committed text, the caret and the IME composition, and mirrors them into a separate
 * Text element. Typed text, keys and caret moves change that state and then go through edited(),
 * which restarts the blink, refreshes the Text and scrolls it to the caret. Input is ignored until
 * focusGained; focusLost drops the composition and tells the end-edit listeners. The caret counts
 * code points while text_ is UTF-8, so edits decode, change and encode again.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/text/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputCaret.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {

// Typed text never carries line breaks or other control characters into a one-line field.
std::u32string printable(const std::string& utf8) {
    std::u32string s = utf8::decode(utf8);
    std::erase_if(s, [](char32_t c) { return c < 0x20 || c == 0x7F; });
    return s;
}

}  // namespace

void InputField::readFields(const FieldReader& r) {
    r.read("text", text_);
    r.read("characterLimit", limit_);
    r.read("caretColor", caretColor_);
    r.read("caretBlinkRate", blinkRate_);
    r.read("interactable", interactable_);
    r.readObject("textComponent", textRead_);
    r.readObject("placeholder", placeholderRead_);
    // Runs once the limit is read, so the loaded text is filtered and cut as well.
    setText(text_);
}

void InputField::bind() {
    // The raw pointers from reading are turned into refs here and then dropped, so a text element
    // destroyed later reads as null.
    if (textRead_) textObject_ = textRead_->ref();
    if (placeholderRead_) placeholderObject_ = placeholderRead_->ref();
    textRead_ = placeholderRead_ = nullptr;
}

void InputField::awake() {
    ensureCaret();
    refresh();
}

void InputField::ensureCaret() {
    Text* t = textComponent();
    // Looks for an existing caret first, so repeated calls with the same text element do not add a
    // second one.
    if (!t || t->gameObject()->getComponentInChildren<InputCaret>()) return;
    GameObject* caret = engine().createObject("Caret", &t->transform());
    caret->addComponent<UiRect>()->stretch();
    caret->addComponent<InputCaret>();
}

Text* InputField::textComponent() const {
    GameObject* o = textObject_.get();
    return o ? o->getComponent<Text>() : nullptr;
}

Text* InputField::placeholder() const {
    GameObject* o = placeholderObject_.get();
    return o ? o->getComponent<Text>() : nullptr;
}

void InputField::setTextComponent(Text* t) {
    textObject_ = t ? t->gameObject()->ref() : Ref<GameObject>{};
    if (t) t->setRichText(false);
    // Without a game object there is no engine to create the caret with; awake() makes it later.
    if (t && gameObject()) ensureCaret();
    refresh();
}

void InputField::setPlaceholder(Text* t) {
    placeholderObject_ = t ? t->gameObject()->ref() : Ref<GameObject>{};
    refresh();
}

double InputField::now() const {
    return gameObject() ? engine().time().unscaledTime() : 0;
}

void InputField::setText(const std::string& utf8) {
    std::u32string s = printable(utf8);
    // With a limit of 5, "abcdefg" becomes "abcde" and the caret lands at 5.
    if (limit_ > 0 && s.size() > static_cast<size_t>(limit_)) s.resize(static_cast<size_t>(limit_));
    std::string next = utf8::encode(s);
    bool changed = next != text_;
    text_ = std::move(next);
    caret_ = s.size();
    refresh();
    // Compares the filtered and cut text, so setting what is already there notifies nobody. The
    // display is refreshed before the listeners run.
    if (changed && gameObject()) changed_.invoke(text_);
}

void InputField::setCharacterLimit(int n) {
    limit_ = std::max(0, n);
    setText(text_);
}

void InputField::setCaret(size_t cp) {
    caret_ = std::min(cp, utf8::length(text_));
    edited();
}

std::string InputField::displayed() const {
    // The caret is turned into a byte offset before cutting: "ab" with the caret at 1 and the
    // composition "xy" gives "axyb".
    size_t at = utf8::offsetOf(text_, caret_);
    return text_.substr(0, at) + composition_ + text_.substr(at);
}

size_t InputField::compositionLength() const {
    return utf8::length(composition_);
}

size_t InputField::displayCaret() const {
    if (composition_.empty()) return caret_;
    // The cursor reported with the composition may lie outside it: with the caret at 3, two
    // composed characters and a cursor of 9, the result is 5.
    int c = std::clamp(compositionCursor_, 0, static_cast<int>(compositionLength()));
    return caret_ + static_cast<size_t>(c);
}

bool InputField::caretVisible() const {
    if (!focused_) return false;
    if (blinkRate_ <= 0) return true;
    // One blink period is twice the rate: at 0.53 the caret shows for 0.53 seconds, then hides
    // until 1.06.
    return std::fmod(now() - blinkStart_, blinkRate_ * 2.0) < blinkRate_;
}

void InputField::refresh() {
    std::string shown = displayed();
    if (Text* t = textComponent()) {
        t->setRichText(false);
        t->setText(shown);
    }
    // A composition counts as shown text, so the placeholder goes away before anything is
    // committed.
    if (Text* p = placeholder()) p->gameObject()->setActive(shown.empty());
}

void InputField::edited() {
    blinkStart_ = now();
    // The Text must hold the new string before the caret is measured against its layout.
    refresh();
    keepCaretInView();
}

void InputField::keepCaretInView() {
    Text* t = textComponent();
    if (!t || !t->gameObject()) return;
    const TextLayout::Result* layout = t->layout();
    if (!layout) return;
    float width = UiFrame::of(*t->gameObject()).w;
    float x = TextLayout::caretX(*layout, displayCaret());
    float scroll = t->scrollX();
    // Scrolls the least that shows the caret. With width 100 and scroll 0, a caret at 130 gives
    // 30; moving it back to 10 then gives 10.
    if (x - scroll > width) scroll = x - width;
    if (x - scroll < 0) scroll = x;
    // Text that fits whole goes back to the start, for example after deletions.
    if (layout->width <= width) scroll = 0;
    t->setScrollX(std::max(0.0f, scroll));
}

void InputField::update() {
    // Repeated each frame because the width can change without an edit, and an edit made while
    // there was no layout has not scrolled yet.
    if (focused_) keepCaretInView();
}

void InputField::pointerDown(const UiPointerEvent& e) {
    Text* t = textComponent();
    if (!focused_ || !t) return;
    // A press inside a focused field moves the caret to the nearest character edge.
    const TextLayout::Result* layout = t->layout();
    // During a composition the layout holds characters that text_ does not, so its positions would
    // not match caret indices.
    if (!layout || !composition_.empty()) return;
    UiFrame frame = UiFrame::of(*t->gameObject());
    // Adding the scroll turns the position within the frame into layout space, where caretX
    // measures.
    float x = frame.toLocal(e.position).x - frame.x + t->scrollX();
    size_t best = 0, count = utf8::length(text_);
    float bestDist = std::fabs(TextLayout::caretX(*layout, 0) - x);
    for (size_t i = 1; i <= count; ++i) {
        float d = std::fabs(TextLayout::caretX(*layout, i) - x);
        // With edges at 0, 10 and 20, a press at 14 picks index 1. On a tie the earlier edge
        // stays.
        if (d < bestDist) {
            best = i;
            bestDist = d;
        }
    }
    setCaret(best);
}

void InputField::focusGained() {
    focused_ = true;
    caret_ = utf8::length(text_);
    edited();
}

void InputField::focusLost() {
    // Makes a repeated call harmless, so the end-edit listeners hear of each edit once.
    if (!focused_) return;
    focused_ = false;
    // Uncommitted composition is discarded; the listeners below get committed text only.
    composition_.clear();
    refresh();
    if (Text* t = textComponent()) t->setScrollX(0);
    endEdit_.invoke(text_);
}

void InputField::endEdit() {
    auto* events = gameObject() ? engine().services().find<EventSystem>() : nullptr;
    // Goes through the event system when it holds this field as focused, so its focus and focused_
    // change together.
    if (events && events->focused() == gameObject()) {
        events->setFocus(nullptr);  // calls focusLost
    } else {
        focusLost();
    }
}

void InputField::textInput(const std::string& utf8) {
    if (!focused_) return;
    composition_.clear();
    std::u32string s = utf8::decode(text_);
    std::u32string add = printable(utf8);
    if (limit_ > 0) {
        size_t limit = static_cast<size_t>(limit_);
        // Tests for a full field first, since the unsigned subtraction would wrap. With a limit of
        // 5 and 4 characters present, a paste of 3 keeps 1.
        size_t room = s.size() >= limit ? 0 : limit - s.size();
        if (add.size() > room) add.resize(room);
    }
    s.insert(std::min(caret_, s.size()), add);
    caret_ += add.size();
    text_ = utf8::encode(s);
    edited();
    if (!add.empty()) changed_.invoke(text_);
}

void InputField::textEditing(const std::string& utf8, int cursor) {
    if (!focused_) return;
    // Composed text stays out of text_, so neither the limit nor the changed listeners apply until
    // it is committed.
    composition_ = utf8::encode(printable(utf8));
    compositionCursor_ = cursor;
    edited();
}

void InputField::key(UiKey k) {
    if (!focused_) return;
    // While the IME composes, it owns the editing keys.
    if (!composition_.empty() && k != UiKey::Escape) return;
    std::u32string s = utf8::decode(text_);
    size_t before = s.size();
    switch (k) {
        case UiKey::Backspace:
            // Steps the caret back first, then erases there: in "abc" with the caret at 2, "b"
            // goes and the caret is at 1.
            if (caret_ > 0) s.erase(--caret_, 1);
            break;
        case UiKey::Delete:
            if (caret_ < s.size()) s.erase(caret_, 1);
            break;
        case UiKey::Left:
            caret_ = caret_ > 0 ? caret_ - 1 : 0;
            break;
        case UiKey::Right:
            caret_ = std::min(caret_ + 1, s.size());
            break;
        case UiKey::Home:
            caret_ = 0;
            break;
        case UiKey::End:
            caret_ = s.size();
            break;
        case UiKey::Enter:
            // Submit listeners run while the field is still focused. Returning afterwards skips
            // the write-back below, which would overwrite a text they set.
            submit_.invoke(text_);
            endEdit();
            return;
        case UiKey::Escape:
            endEdit();
            return;
    }
    text_ = utf8::encode(s);
    edited();
    // The keys that reach this point can only shorten the text or move the caret, so an equal size
    // means no change to report.
    if (s.size() != before) changed_.invoke(text_);
}

}  // namespace engine
