#include <cstdio>

int main() {
    std::puts("brellith");
    return 0;
}
