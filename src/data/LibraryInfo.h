#pragma once

#include <string>

// One library page, already in its file's language.
struct LibraryInfo {
    std::string title;
    std::string detail;
    std::string img;  // under "Textures/Library/"

    template <class V>
    void visit(V& v) {
        v("title", title);
        v("detail", detail);
        v("img", img);
    }
};
