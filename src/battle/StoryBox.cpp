#include "battle/StoryBox.h"

#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace {
constexpr size_t SPEAKER_MAX = 24;  // bytes: "Name: " heads longer than this are words
constexpr size_t BALANCE_MIN = 36;  // lines shorter than this fit on one line
constexpr float NAME_ROOM = 36;     // design px the name takes above the words
constexpr float EDGE_ROOM = 10;     // design px kept clear of the frame, top and bottom

engine::UiRect* rectOf(engine::Component* c) {
    return c ? c->gameObject()->getComponent<engine::UiRect>() : nullptr;
}
}  // namespace

void StoryBox::readFields(const engine::FieldReader& r) {
    r.readComponent("text", text);
    r.readComponent("name", name);
    r.readComponent("box", box);
    r.readObjects("helpImages", helpImages);
    r.read("sideX", sideX);
    r.read("sideWidth", sideWidth);
    r.read("centreWidth", centreWidth);
}

StoryBox::Line StoryBox::splitSpeaker(const std::string& line) {
    for (const char* mark : {": ", "："}) {
        size_t at = line.find(mark);
        if (at == std::string::npos || at == 0 || at > SPEAKER_MAX) continue;
        std::string head = line.substr(0, at);
        if (head.find_first_of(".!?\n") != std::string::npos) continue;
        return {head, line.substr(at + std::char_traits<char>::length(mark))};
    }
    return splitQuoted(line);
}

// The Japanese way of writing a speaker: 執事「……」 — the name, then the words in brackets.
StoryBox::Line StoryBox::splitQuoted(const std::string& line) {
    static const std::string OPEN = "「", CLOSE = "」";
    size_t at = line.find(OPEN);
    if (at == std::string::npos || at == 0 || at > SPEAKER_MAX) return {"", line};
    if (line.size() < at + OPEN.size() + CLOSE.size()) return {"", line};
    if (line.compare(line.size() - CLOSE.size(), CLOSE.size(), CLOSE) != 0) return {"", line};
    std::string head = line.substr(0, at);
    if (head.find_first_of(".!?\n ") != std::string::npos) return {"", line};
    for (const char* stop : {"。", "、", "！", "？", "…", "」"}) {
        if (head.find(stop) != std::string::npos) return {"", line};  // words, not a name
    }
    size_t begin = at + OPEN.size();
    return {head, line.substr(begin, line.size() - CLOSE.size() - begin)};
}

std::string StoryBox::balance(const std::string& words) {
    if (words.size() < BALANCE_MIN || words.find('\n') != std::string::npos) return words;
    size_t mid = words.size() / 2;
    size_t before = words.rfind(' ', mid);
    size_t after = words.find(' ', mid);
    size_t at = before;
    if (at == std::string::npos || (after != std::string::npos && after - mid < mid - before)) {
        at = after;
    }
    if (at == std::string::npos) return words;  // no spaces (CJK): the wrapper breaks it
    std::string out = words;
    out[at] = '\n';
    return out;
}

void StoryBox::update() {
    takeLine();
    place();
    follow();
}

// A new line from the director: split off the speaker, balance the words.
void StoryBox::takeLine() {
    if (!text || text->text() == shown_) return;
    Line l = splitSpeaker(text->text());
    shown_ = balance(l.words);
    text->setText(shown_);
    if (name) name->setText(l.speaker);
    fitWords(!l.speaker.empty());
}

// Under a name the words keep the template's place; without one they take the name's room
// too, so three lines (a help line in the narrow side box) stay inside the frame.
void StoryBox::fitWords(bool named) {
    engine::UiRect* t = rectOf(text);
    engine::UiRect* b = gameObject()->getComponent<engine::UiRect>();
    if (!t || !b) return;
    if (!namedPlace_) namedPlace_ = Place{t->anchoredPosition(), t->sizeDelta().y};
    float h = named ? namedPlace_->height : b->sizeDelta().y - 2 * EDGE_ROOM;
    engine::Vec2 at = named ? namedPlace_->at : engine::Vec2{namedPlace_->at.x, 0};
    t->setAnchoredPosition(at);
    t->setSizeDelta({t->sizeDelta().x, h});
}

bool StoryBox::helpShown() const {
    for (engine::GameObject* o : helpImages) {
        if (o && o->activeInHierarchy()) return true;
    }
    return false;
}

void StoryBox::place() {
    float x = helpShown() ? sideX : 0;
    if (x == placedX_) return;
    placedX_ = x;
    float w = x == 0 ? centreWidth : sideWidth;
    if (engine::UiRect* r = gameObject()->getComponent<engine::UiRect>()) {
        engine::Vec2 at = r->anchoredPosition();
        r->setAnchoredPosition({x, at.y});
        r->setSizeDelta({w, r->sizeDelta().y});
    }
    if (engine::UiRect* t = rectOf(text)) t->setSizeDelta({w - 40, t->sizeDelta().y});
    if (engine::UiRect* n = rectOf(name)) n->setSizeDelta({w - 40, NAME_ROOM});
}

// The box and the name fade with the line the director fades.
void StoryBox::follow() {
    float a = text && !text->text().empty() ? text->color().a : 0;
    if (box) {
        engine::Color c = box->color();
        c.a = a * 0.92f;
        box->setColor(c);
    }
    if (name) {
        engine::Color c = name->color();
        c.a = a;
        name->setColor(c);
    }
}
