#pragma once

#include <string>

// One light type the sun can cast; built in code from LightTable, not read from a file.
struct LightInfo {
    std::string id;
    float speed = 0;  // the sun's turning speed
    int attack = 0;
    int time = 0;  // seconds once chosen; 0 is no limit
    std::string name;
    std::string detail;
    int money = 0;      // orb price per battle
    std::string img;    // "Lace/" + img
    bool used = false;  // per battle

    template <class V>
    void visit(V& v) {
        v("id", id);
        v("speed", speed);
        v("attack", attack);
        v("time", time);
        v("name", name);
        v("detail", detail);
        v("money", money);
        v("img", img);
        v("used", used);
    }
};
