#include "battle/StoryBox.h"

#include "battle/MainController.h"
#include "enemies/Enemy.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteBounds.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace {
constexpr size_t SPEAKER_MAX = 24;  // bytes: "Name: " heads longer than this are words
constexpr size_t BALANCE_MIN = 36;  // lines narrower than this (in Latin letters) fit on one line
constexpr float NAME_ROOM = 36;     // design px the name takes above the words
constexpr float NEXT_GAP = 16;      // design px between the box and the next-line button

// About how many Latin letters wide: a kana, hanzi or hangul is two, anything else one.
size_t letterWidth(const std::string& words) {
    size_t width = 0;
    for (unsigned char c : words) {
        if ((c & 0xC0) == 0x80) continue;  // inside a character
        width += c >= 0xE0 ? 2 : 1;
    }
    return width;
}

size_t dist(size_t a, size_t b) {
    return a > b ? a - b : b - a;
}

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
    r.read("sideFontSize", sideFontSize);
    r.readComponent("mainController", mainController);
    r.readObject("next", next);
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
    if (letterWidth(words) < BALANCE_MIN || words.find('\n') != std::string::npos) return words;
    size_t mid = words.size() / 2;
    size_t before = words.rfind(' ', mid);
    size_t after = words.find(' ', mid);
    size_t at = before;
    if (at == std::string::npos || (after != std::string::npos && after - mid < mid - before)) {
        at = after;
    }
    if (at == std::string::npos) return balanceAtMarks(words);
    std::string out = words;
    out[at] = '\n';
    return out;
}

// Chinese and Japanese write no spaces: the line breaks after the comma or stop nearest its
// middle, so the wrapper does not cut a word in two. None inside the line: it is left alone.
std::string StoryBox::balanceAtMarks(const std::string& words) {
    static const char* const MARKS[] = {"、", "。", "，", "！", "？", "…", "；", "："};
    size_t mid = words.size() / 2, best = std::string::npos;
    for (const char* mark : MARKS) {
        size_t len = std::char_traits<char>::length(mark);
        for (size_t at = words.find(mark); at != std::string::npos; at = words.find(mark, at + 1)) {
            size_t end = at + len;
            if (words.compare(end, len, mark) == 0) continue;  // "……": after the last one
            if (end >= words.size()) continue;
            if (best == std::string::npos || dist(end, mid) < dist(best, mid)) best = end;
        }
    }
    if (best == std::string::npos) return words;
    return words.substr(0, best) + "\n" + words.substr(best);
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

// The boss as the camera shows it; nothing while there is none.
std::optional<engine::DesignRect> StoryBox::subjectArea() const {
    if (!mainController || !mainController->mainCamera) return std::nullopt;
    const Enemy* boss = mainController->currentBoss();
    auto* camera = mainController->mainCamera->getComponent<engine::Camera>();
    if (!boss || !camera || boss->gameObject()->isDestroyed()) return std::nullopt;
    return engine::SpriteBounds::of(*boss->gameObject(), *camera);
}

void StoryBox::place() {
    engine::UiRect* r = gameObject()->getComponent<engine::UiRect>();
    if (!r) return;
    engine::DesignSize screen = engine().designSize();
    StoryBoxPlaces places(centreWidth, sideWidth, sideX, screen.w());
    float top = screen.h() * 0.5f - r->anchoredPosition().y - r->sizeDelta().y * 0.5f;
    StoryBoxPlaces::Place p = places.choose(subjectArea(), {top, top + r->sizeDelta().y},
                                            helpShown(), placed_.value_or(places.centre()));
    if (p == placed_) return;
    placed_ = p;
    apply(p);
    placeNext(*r);
}

void StoryBox::apply(StoryBoxPlaces::Place p) {
    if (engine::UiRect* r = gameObject()->getComponent<engine::UiRect>()) {
        r->setAnchoredPosition({p.x, r->anchoredPosition().y});
        r->setSizeDelta({p.width, r->sizeDelta().y});
    }
    float inner = p.width - TEXT_MARGIN;
    if (engine::UiRect* t = rectOf(text)) t->setSizeDelta({inner, t->sizeDelta().y});
    // A size smaller in the narrow box leaves its frame the margin the centred one has.
    if (text) {
        if (centreFontSize_ == 0) centreFontSize_ = text->fontSize();
        bool narrow = p.width < centreWidth && sideFontSize > 0;
        text->setFontSize(narrow ? sideFontSize : centreFontSize_);
    }
    if (engine::UiRect* n = rectOf(name)) n->setSizeDelta({inner, NAME_ROOM});
}

// Under the box's bottom-right corner, its right edge on the box's, clear of the frame.
void StoryBox::placeNext(engine::UiRect& boxRect) {
    engine::UiRect* n = next ? next->getComponent<engine::UiRect>() : nullptr;
    if (!n) return;
    engine::Vec2 b = boxRect.anchoredPosition(), bs = boxRect.sizeDelta(), ns = n->sizeDelta();
    n->setAnchoredPosition({b.x + (bs.x - ns.x) * 0.5f, b.y - (bs.y + ns.y) * 0.5f - NEXT_GAP});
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
