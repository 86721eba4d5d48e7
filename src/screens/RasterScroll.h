#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/render/Renderer.h"

namespace engine {
class Image;
}

// A heat-haze wave over a UI image: its quad is cut into divX x divY cells and every row of
// grid points slides sideways by a sine that moves with time. Runs in the image's mesh hook;
// the three vertex lists live as long as the effect and only grow when the grid does.
class RasterScroll : public engine::Behaviour {
  public:
    int divX = 1;
    int divY = 32;
    float range = 124;
    float frequency = 0.24f;
    float speed = 8;

    void readFields(const engine::FieldReader& r) override;
    void awake() override;
    void update() override;
    void onDestroy() override;
    bool wantsUpdate() const override { return true; }

    void ModifyMesh(std::vector<engine::Vertex>& vertices, std::vector<int>& indices);
    // The triangle list of the waved grid, from an image's own triangle list.
    const std::vector<engine::Vertex>& GetRasterizedVertices(
        const std::vector<engine::Vertex>& input);
    engine::Vertex GetDividedVertex(int indexX, int indexY) const;
    engine::Image* Img();

    // The grid points and output triangles of the last mesh (tests, benchmarks).
    const std::vector<engine::Vertex>& gridVertices() const { return calcVerts; }
    const std::vector<engine::Vertex>& outputVertices() const { return newVerts; }
    // The wave's clock; the engine's scaled time unless a test sets it.
    void setTime(double t) { fixedTime_ = t; }

  private:
    double now() const;

    engine::Image* img = nullptr;
    bool imgLooked = false;
    engine::Vertex leftBottom{}, rightTop{};
    engine::Color color = engine::Color::white();
    std::vector<engine::Vertex> verts, calcVerts, newVerts;
    double fixedTime_ = -1;
};
