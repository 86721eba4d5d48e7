/*
 * Assembles controls as small object trees. Each builder makes a root element with a UiRect and a
 * graphic, adds the children, and attaches the component that drives them, whose pointer it
 * returns. image and text rest on element, and the larger controls rest on image and text. The
 * parent must not be null, since the engine is reached through it.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {

// Awake and bind wait until a whole control exists, as they do for templates.
class BuildScope {
  public:
    explicit BuildScope(Engine& e) : e_(e) { e_.beginBuild(); }
    // Runs as the builder returns, after the last setter, so a control's bind and awake find its
    // parts already connected.
    ~BuildScope() { e_.endBuild(); }

  private:
    Engine& e_;
};

UiRect* place(GameObject* obj, const UiPlace& at) {
    auto* r = obj->addComponent<UiRect>();
    r->setAnchors(at.anchorMin, at.anchorMax);
    r->setPivot(at.pivot);
    r->setSizeDelta(at.size);
    r->setAnchoredPosition(at.position);
    return r;
}

}  // namespace

UiPlace UiPlace::fill(float left, float bottom, float right, float top) {
    UiPlace p;
    p.anchorMin = {0, 0};
    p.anchorMax = {1, 1};
    // Size is added to the span between the anchors, so margins count as negative: fill(8, 4, 8,
    // 4) in a 200 by 50 parent gives 184 by 42.
    p.size = {-(left + right), -(bottom + top)};
    // Uneven margins move the centre: left 10 and right 30 in a parent 100 wide give width 60 and
    // offset -10, so the rect spans 10 to 70.
    p.position = {left - (left + right) * 0.5f, bottom - (bottom + top) * 0.5f};
    return p;
}

GameObject* UiBuilder::canvas(Engine& engine, const std::string& name, int sortOrder) {
    // Has no parent and gets no UiRect; UiFrame takes a root canvas's rectangle from the design
    // size.
    GameObject* obj = engine.createObject(name);
    obj->addComponent<Canvas>()->setSortOrder(sortOrder);
    return obj;
}

GameObject* UiBuilder::element(GameObject* parent, const std::string& name, const UiPlace& at) {
    GameObject* obj = parent->engine().createObject(name, &parent->transform());
    place(obj, at);
    return obj;
}

Image* UiBuilder::image(GameObject* parent, const std::string& name, const UiPlace& at, Color color,
                        const std::string& sprite) {
    auto* img = element(parent, name, at)->addComponent<Image>();
    img->setColor(color);
    if (!sprite.empty()) img->setSprite(sprite);
    return img;
}

Text* UiBuilder::text(GameObject* parent, const std::string& name, const UiPlace& at,
                      const std::string& content, int fontSize, TextAlign align) {
    auto* t = element(parent, name, at)->addComponent<Text>();
    t->setText(content);
    t->setFontSize(fontSize);
    t->setAlignment(align);
    // Only a starting colour: inputField, for one, recolours its hint afterwards.
    t->setColor(INK);
    return t;
}

Button* UiBuilder::button(GameObject* parent, const std::string& name, const UiPlace& at,
                          const std::string& label, int fontSize) {
    BuildScope scope(parent->engine());
    Image* face = image(parent, name, at, FACE);
    text(face->gameObject(), "Label", UiPlace::fill(8, 4, 8, 4), label, fontSize);
    // Goes on the face object itself, so the image and the button share one rect and the label is
    // their child.
    return face->gameObject()->addComponent<Button>();
}

Slider* UiBuilder::slider(GameObject* parent, const std::string& name, const UiPlace& at,
                          Color fill, bool interactive) {
    BuildScope scope(parent->engine());
    Image* back = image(parent, name, at, PANEL);
    Image* bar = image(back->gameObject(), "Fill", UiPlace::fill(), fill);
    // The bar covers the background, which carries the Slider, so it must not catch the pointer
    // itself.
    bar->setRaycastTarget(false);
    auto* s = back->gameObject()->addComponent<Slider>();
    // Width mode suits the bar's 0..1 anchors and zero size: at value 0.25 in the range 0..1 the
    // right anchor moves to 0.25 and the bar covers a quarter.
    s->setFill(bar->gameObject(), Slider::FillMode::Width);
    s->setInteractable(interactive);
    // A display-only bar should not take presses meant for what lies behind it.
    if (!interactive) back->setRaycastTarget(false);
    return s;
}

ScrollView* UiBuilder::scrollView(GameObject* parent, const std::string& name, const UiPlace& at,
                                  float contentHeight) {
    BuildScope scope(parent->engine());
    Image* view = image(parent, name, at, PANEL);
    // Clips the content, which is usually taller than the view.
    view->gameObject()->addComponent<RectMask>();
    UiPlace top;
    // Both anchors lie on the view's top edge and the pivot is at the content's top, so it hangs
    // downwards: 600 tall in a view of 200, it reaches 400 below the view. The zero width adds
    // nothing to the anchor span, which keeps it as wide as the view.
    top.anchorMin = {0, 1};
    top.anchorMax = {1, 1};
    top.pivot = {0.5f, 1};
    top.size = {0, contentHeight};
    GameObject* content = element(view->gameObject(), "Content", top);
    auto* sv = view->gameObject()->addComponent<ScrollView>();
    sv->setContent(content);
    return sv;
}

Dropdown* UiBuilder::dropdown(GameObject* parent, const std::string& name, const UiPlace& at,
                              std::vector<std::string> options, int fontSize) {
    BuildScope scope(parent->engine());
    Image* face = image(parent, name, at, FACE);
    text(face->gameObject(), "Caption", UiPlace::fill(12, 2, 12, 2), "", fontSize,
         TextAlign::MiddleLeft);
    // The caption already exists at this point, and the open scope holds back bind and awake until
    // the options are set as well.
    auto* d = face->gameObject()->addComponent<Dropdown>();
    d->setOptions(std::move(options));
    return d;
}

InputField* UiBuilder::inputField(GameObject* parent, const std::string& name, const UiPlace& at,
                                  const std::string& placeholder, int fontSize) {
    BuildScope scope(parent->engine());
    Image* face = image(parent, name, at, PANEL);
    // Sits on the face, so it clips both the hint and the typed text.
    face->gameObject()->addComponent<RectMask>();
    Text* hint = text(face->gameObject(), "Placeholder", UiPlace::fill(12, 2, 12, 2), placeholder,
                      fontSize, TextAlign::MiddleLeft);
    hint->setColor(FAINT);
    hint->setWrap(false);
    // Uses the same margins, size and alignment as the hint, so typed text appears exactly where
    // the hint stood. Without wrapping, a long entry stays on one line and runs past the edge,
    // where the mask cuts it.
    Text* body = text(face->gameObject(), "Text", UiPlace::fill(12, 2, 12, 2), "", fontSize,
                      TextAlign::MiddleLeft);
    body->setWrap(false);
    auto* field = face->gameObject()->addComponent<InputField>();
    field->setTextComponent(body);
    field->setPlaceholder(hint);
    return field;
}

}  // namespace engine
