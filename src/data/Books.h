#pragma once

#include <vector>

#include "data/BookInfo.h"

// The bestiary list ("Book/bookList"), the same for every language.
struct Books {
    std::vector<BookInfo> bookList;

    template <class V>
    void visit(V& v) {
        v("bookList", bookList);
    }
};
