/*
 * Shows a choice from a list of options. Opening builds a separate canvas holding a full-screen
 * blocker, a scrolling panel and one button per option; closing destroys it, so no row outlives
 * one opening. The selected index and the caption change together in setValue, which choose calls
 * after closing the list. Buttons in the list hold only a weak pointer to the dropdown, since the
 * list is not its child.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusStart.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiRect.h"

namespace engine {

void Dropdown::readFields(const FieldReader& r) {
    r.read("options", options_);
    r.read("value", value_);
    r.read("interactable", interactable_);
    r.read("itemHeight", itemHeight_);
    r.read("maxVisibleItems", maxVisible_);
    r.read("listColor", listColor_);
    r.read("itemColor", itemColor_);
    r.read("selectedColor", selectedColor_);
    r.readObject("caption", captionRead_);
    std::string sound = clickSound_;
    float volume = clickVolume_;
    r.read("clickSound", sound);
    r.read("clickVolume", volume);
    setClickSound(std::move(sound), volume);
    // Brings the value just read into the range of the options, without telling listeners: 9 with
    // three options becomes 2.
    setValue(value_, false);
}

void Dropdown::setClickSound(std::string path, float volume) {
    clickSound_ = std::move(path);
    clickVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void Dropdown::playClickSound() {
    // Unlike a button, a dropdown plays its sound even with no listeners, because opening the list
    // is an action in itself.
    if (clickSound_.empty() || !gameObject()) return;
    if (auto* audio = engine().services().find<AudioSystem>())
        audio->playOnce(clickSound_, clickVolume_);
}

void Dropdown::bind() {
    if (captionRead_) captionObject_ = captionRead_->ref();
    captionRead_ = nullptr;
}

Text* Dropdown::caption() const {
    // A named caption wins; without one, or once it is gone, the first Text found below the
    // children serves.
    if (GameObject* o = captionObject_.get()) return o->getComponent<Text>();
    for (Transform* t : transform().children()) {
        if (auto* text = t->gameObject()->getComponentInChildren<Text>()) return text;
    }
    return nullptr;
}

void Dropdown::setOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // The index is kept where it still fits and clamped where it does not, silently, so a caller
    // who cares has to read the value afterwards.
    setValue(value_, false);
    if (isOpen()) {
        // The rows were built from the old options, so an open list is closed and built anew.
        close();
        open();
    }
}

void Dropdown::setValue(int v, bool notify) {
    // No options gives -1, which clears the caption. Options set later move -1 to 0, so the first
    // one becomes selected.
    int clamped = options_.empty() ? -1 : std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
    bool changed = clamped != value_;
    value_ = clamped;
    // Runs even when the index is unchanged, as the text at that index may be new.
    refreshCaption();
    if (changed && notify) listeners_.invoke(value_);
}

void Dropdown::refreshCaption() {
    if (!gameObject()) return;
    if (Text* t = caption()) t->setText(value_ >= 0 ? options_[static_cast<size_t>(value_)] : "");
}

float Dropdown::itemHeight() const {
    // A positive setting wins, then the height of the dropdown's own rectangle, then 40, so rows
    // do not collapse when that rectangle has no height.
    if (itemHeight_ > 0) return itemHeight_;
    float h = UiFrame::of(*gameObject()).screenRect().h;
    return h > 0 ? h : 40;
}

void Dropdown::setListColors(Color list, Color item, Color selected) {
    listColor_ = list;
    itemColor_ = item;
    selectedColor_ = selected;
}

void Dropdown::pointerClick(const UiPointerEvent&) {
    if (isOpen()) {
        // Only opening plays the sound; a click that closes the list is silent.
        close();
    } else if (!options_.empty()) {
        playClickSound();
        open();
    }
}

bool Dropdown::backKeyPressed() {
    if (!isOpen()) return false;
    close();
    return true;
}

std::vector<GameObject*> Dropdown::items() const {
    std::vector<GameObject*> out;
    GameObject* root = list_.get();
    // The path has to match the names given to the blocker in open and to the panel in buildPanel.
    // A closed list gives an empty result.
    GameObject* content = root ? root->findChild("Blocker/List/Content") : nullptr;
    if (!content) return out;
    for (Transform* t : content->transform().children()) out.push_back(t->gameObject());
    return out;
}

void Dropdown::open() {
    if (isOpen() || options_.empty() || !gameObject()) return;
    Engine& e = engine();
    e.beginBuild();
    GameObject* root = UiBuilder::canvas(e, gameObject()->name() + " List", LIST_SORT_ORDER);
    // A clear full-screen button under the list: a click anywhere else closes it.
    Image* blocker = UiBuilder::image(root, "Blocker", UiPlace::fill(), Color{0, 0, 0, 0});
    auto* catcher = blocker->gameObject()->addComponent<Button>();
    // One colour for every state keeps the default grey pressed tint off the blocker. It has no
    // click sound, so closing this way is silent.
    catcher->setColors(Color::white(), Color::white(), Color::white());
    std::weak_ptr<Component> self = weak_from_this();
    // The locked pointer also keeps the dropdown alive until close returns.
    catcher->addListener([self] {
        if (auto d = self.lock()) static_cast<Dropdown*>(d.get())->close();
    });
    GameObject* content =
        buildPanel(blocker->gameObject(), UiFrame::of(*gameObject()).screenRect());
    buildItems(content);
    list_ = root->ref();
    e.endBuild();
    if (auto* sv = content->transform().parent()->gameObject()->getComponent<ScrollView>()) {
        // Scrolls so that the selected row shows. With 10 options and 4 visible, 6 are hidden:
        // value 0 gives 1 (the top), value 3 gives 0.5, and value 8 is clamped to 6 and gives 0
        // (the bottom). With nothing hidden the division is skipped.
        int hidden = static_cast<int>(options_.size()) - maxVisible_;
        if (hidden > 0)
            sv->setNormalizedPosition(1 - static_cast<float>(std::clamp(value_, 0, hidden)) /
                                              static_cast<float>(hidden));
    }
}

GameObject* Dropdown::buildPanel(GameObject* parent, const DesignRect& at) {
    float itemH = itemHeight();
    // The panel is only as tall as the visible rows, while the content given to the scroll view is
    // as tall as all of them.
    int visible = std::min(static_cast<int>(options_.size()), maxVisible_);
    float listH = itemH * static_cast<float>(visible);
    DesignSize design = engine().designSize();
    float top = at.y + at.h;
    // The list opens below the dropdown and flips above only if it would pass the bottom edge and
    // there is room above. In a 640 high area, a dropdown at y 500, 40 high, with a 200 high list
    // would reach 740, so top becomes 300. If neither side fits, it stays below.
    if (top + listH > design.h() && at.y - listH >= 0) top = at.y - listH;
    UiPlace p;
    p.pivot = {0, 1};
    p.size = {at.w, listH};
    // The blocker fills the canvas, so its centre is the design area's centre.
    p.position = {at.x - design.w() * 0.5f, design.h() * 0.5f - top};
    ScrollView* sv =
        UiBuilder::scrollView(parent, "List", p, itemH * static_cast<float>(options_.size()));
    sv->gameObject()->getComponent<Image>()->setColor(listColor_);
    return sv->content();
}

void Dropdown::buildItems(GameObject* content) {
    float itemH = itemHeight();
    Text* cap = caption();
    std::weak_ptr<Component> self = weak_from_this();
    for (size_t i = 0; i < options_.size(); ++i) {
        UiPlace row;
        // Anchored to both ends of the content's top edge with a width of 0, so a row is as wide
        // as the content. Rows stack downwards: at height 40, row 2 sits at -80.
        row.anchorMin = {0, 1};
        row.anchorMax = {1, 1};
        row.pivot = {0.5f, 1};
        row.size = {0, itemH};
        row.position = {0, -itemH * static_cast<float>(i)};
        Button* b = UiBuilder::button(content, "Item " + std::to_string(i), row, options_[i],
                                      cap ? cap->fontSize() : UiBuilder::FONT_SIZE);
        // This sets the graphic's own colour; the button's state tint is set separately, so
        // pressing a row does not lose its selected colour.
        b->targetGraphic()->setColor(static_cast<int>(i) == value_ ? selectedColor_ : itemColor_);
        // The pad's focus opens on the chosen row, as the colour does.
        if (static_cast<int>(i) == value_) b->gameObject()->addComponent<FocusStart>();
        if (Text* label = b->label()) {
            // Rows line up with the caption's text.
            if (auto* r = label->gameObject()->getComponent<UiRect>()) r->stretch(12, 2, 12, 2);
            label->setAlignment(TextAlign::MiddleLeft);
            if (cap) {
                label->setFont(cap->fontPath());
                label->setColor(cap->color());
            }
        }
        // The row's button plays the click before the choice runs, as every button does.
        b->setClickSound(clickSound_, clickVolume_);
        // Copied into the listener by value, so each row keeps its own number after the loop moves
        // on.
        int index = static_cast<int>(i);
        b->addListener([self, index] {
            if (auto d = self.lock()) static_cast<Dropdown*>(d.get())->choose(index);
        });
    }
}

void Dropdown::choose(int index) {
    // Closed before the listeners run, so one that calls setOptions finds no open list to rebuild,
    // and one that opens the list again does not have it closed afterwards.
    close();
    setValue(index);
}

void Dropdown::close() {
    // The pointer is fetched before the reference is reset. A second call finds no root and
    // returns, so closing twice does no harm.
    GameObject* root = list_.get();
    list_.reset();
    if (!root || root->isDestroyed()) return;
    // Hidden now, gone at the end of the frame.
    root->setActive(false);
    root->engine().destroy(root);
}

}  // namespace engine
