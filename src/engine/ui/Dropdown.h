#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/ui/BackKeyHandler.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class GameObject;
class Text;

// A choice among texts. Its caption (the first Text among its children unless one is
// named) shows the chosen option. A click opens the list as its own canvas on top of every
// other (LIST_SORT_ORDER), below the drop-down or above it when there is no room; choosing
// an option or clicking anywhere outside the list closes it. The list scrolls when it holds
// more than maxVisibleItems. A click sound (a resource path, as a Button's) answers the
// click that opens the list and the choice of an option; a click outside stays quiet. The
// back key closes an open list without a choice.
class Dropdown : public Component, public PointerHandler, public BackKeyHandler {
  public:
    static constexpr int LIST_SORT_ORDER = 30000;

    void readFields(const FieldReader& r) override;
    void bind() override;
    void awake() override { refreshCaption(); }
    void onDestroy() override { close(); }
    void onActiveChanged(bool active) override {
        if (!active) close();
    }

    const std::vector<std::string>& options() const { return options_; }
    void setOptions(std::vector<std::string> options);
    // The chosen index, -1 with no options.
    int value() const { return value_; }
    // Clamped to the options; listeners hear of real changes only when notify is on.
    void setValue(int v, bool notify = true);

    int addListener(std::function<void(int)> f) { return listeners_.add(std::move(f)); }
    void removeListener(int id) { listeners_.remove(id); }
    void removeAllListeners() { listeners_.clear(); }

    void open();
    void close();
    bool isOpen() const { return static_cast<bool>(list_); }
    // The open list's canvas object, or null.
    GameObject* list() const { return list_.get(); }
    // The buttons of the open list, in option order.
    std::vector<GameObject*> items() const;

    Text* caption() const;
    bool interactable() const override { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    float itemHeight() const;
    void setItemHeight(float px) { itemHeight_ = px; }
    int maxVisibleItems() const { return maxVisible_; }
    void setMaxVisibleItems(int n) { maxVisible_ = n < 1 ? 1 : n; }
    void setListColors(Color list, Color item, Color selected);
    const std::string& clickSound() const { return clickSound_; }
    float clickVolume() const { return clickVolume_; }
    void setClickSound(std::string path, float volume = 1.0f);

    bool handlesPress() const override { return true; }
    void pointerClick(const UiPointerEvent&) override;
    bool backKeyPressed() override;

  private:
    void refreshCaption();
    void choose(int index);
    GameObject* buildPanel(GameObject* root, const DesignRect& below);
    void buildItems(GameObject* content);
    void playClickSound();

    std::vector<std::string> options_;
    int value_ = 0;
    bool interactable_ = true;
    float itemHeight_ = 0;
    int maxVisible_ = 6;
    Color listColor_{0.10f, 0.09f, 0.22f, 0.96f};
    Color itemColor_{0.18f, 0.16f, 0.36f, 1};
    Color selectedColor_{0.36f, 0.30f, 0.62f, 1};
    std::string clickSound_;
    float clickVolume_ = 1.0f;
    GameObject* captionRead_ = nullptr;
    Ref<GameObject> captionObject_;
    Ref<GameObject> list_;
    Listeners<int> listeners_;
};

}  // namespace engine
