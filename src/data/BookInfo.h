#pragma once

#include <string>

// One bestiary entry. Its texts are keys into the "Lang/Book/" files; the chapter's normal
// clear reveals its name, and a boss entry offers that chapter's story.
struct BookInfo {
    std::string enemyId;
    std::string name;
    std::string detail;
    std::string thumbnail;
    std::string chapterId;
    bool boss = false;
    int openMoney = 0;

    template <class V>
    void visit(V& v) {
        v("enemyId", enemyId);
        v("name", name);
        v("detail", detail);
        v("thumbnail", thumbnail);
        v("chapterId", chapterId);
        v("boss", boss);
        v("openMoney", openMoney);
    }
};
