#pragma once

#include <string>
#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

// A textured triangle mesh in the object's local world units (beams, the raster scroll).
// Vertex colours are multiplied by the component's colour. Template fields: `texture`,
// `positions`, `uvs`, `indices` (numbers).
class MeshRenderer : public Drawable {
  public:
    struct MeshVertex {
        Vec2 pos;
        Vec2 uv;
        Color color = Color::white();
    };

    void readFields(const FieldReader& r) override;
    void draw(DrawContext& ctx) override;

    // Indices outside the vertex list drop their triangle.
    void setMesh(std::vector<MeshVertex> vertices, std::vector<int> indices);
    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

    const std::string& texturePath() const { return texturePath_; }
    void setTexture(const std::string& path);
    // A texture made elsewhere (a generated strip); wins over the path.
    void setTexture(TexturePtr texture);

  private:
    const Texture* texture();

    std::vector<MeshVertex> vertices_;
    std::vector<int> indices_;
    std::string texturePath_;
    TexturePtr texture_;
    bool loaded_ = false;
};

}  // namespace engine
