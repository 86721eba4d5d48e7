#pragma once

#include <string>
#include <vector>

#include "engine/text/TextAlign.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Font;
class FontLibrary;

// A text in its element's rect: font by resource path and pixel size (through the
// FontLibrary service), colour, alignment, wrapping, "\n" breaks, line spacing and the inline
// <color=#rrggbb[aa]> marks. Laid-out quads are kept until the text, font, size, rect, colour
// or alignment change, and the screen mesh until the element moves, so a still label costs
// only its draw call. Texts do not catch the pointer unless raycastTarget is set.
class Text : public Graphic {
  public:
    Text() : Graphic(false) {}
    void readFields(const FieldReader& r) override;
    void draw(UiDrawContext& ctx, const UiFrame& frame) override;

    const std::string& text() const { return text_; }
    void setText(std::string t);
    const std::string& fontPath() const { return fontPath_; }
    void setFont(std::string path);
    int fontSize() const { return fontSize_; }
    void setFontSize(int px);
    TextAlign alignment() const { return align_; }
    void setAlignment(TextAlign a);
    bool wrap() const { return wrap_; }
    void setWrap(bool on);
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float s);
    bool richText() const { return richText_; }
    void setRichText(bool on);
    // Shifts the drawn text left by this many pixels (an input field keeps its caret in view).
    float scrollX() const { return scrollX_; }
    void setScrollX(float px);

    // The font through the FontLibrary service; null when there is none.
    Font* font() const;
    // The layout for the element's current rect (laid out now if needed); null without a font.
    const TextLayout::Result* layout();
    // Width and height the text takes in the current rect.
    Vec2 preferredSize();

  private:
    // What a layout depends on besides the fields whose setters drop it.
    struct LayoutKey {
        const Font* font = nullptr;
        float w = 0, h = 0;
        bool operator==(const LayoutKey&) const = default;
    };
    struct MeshKey {
        Color color;
        float x = 0, top = 0, scroll = 0;
        bool operator==(const MeshKey&) const = default;
    };

    FontLibrary* library() const;
    Font* resolveFont(FontLibrary* fonts) const;
    const TextLayout::Result* layoutFor(Font* f, float w, float h);
    void buildLocal(FontLibrary& fonts, Font& f, const UiFrame& frame);
    void drawBatches(UiDrawContext& ctx, FontLibrary& fonts, Font& f,
                     std::vector<TextMesh::Batch>& batches);
    void invalidate() {
        layoutValid_ = false;
        fontKnown_ = false;
    }

    std::string text_;
    std::string fontPath_;
    int fontSize_ = 24;
    TextAlign align_ = TextAlign::UpperLeft;
    bool wrap_ = true;
    float lineSpacing_ = 1.0f;
    bool richText_ = true;
    float scrollX_ = 0;

    mutable Font* font_ = nullptr;
    mutable bool fontKnown_ = false;
    LayoutKey layoutKey_;
    bool layoutValid_ = false;
    TextLayout::Result layout_;
    MeshKey meshKey_;
    bool meshValid_ = false;
    std::vector<TextMesh::Batch> local_;
    Affine2 screenAt_;
    bool screenValid_ = false;
    std::vector<TextMesh::Batch> screen_;
};

}  // namespace engine
