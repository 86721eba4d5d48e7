// The battle workload of the stress peer, run back to back with nothing drawn:
//   bench_stress [FRAMES]     (default 3600: 60 s of game time at 60 frames a second)
// Prints its figures one a line; the last is "cpu_us_per_frame N", the process CPU time
// spent on the frames (start-up excluded) divided by their number. Steady frames are those
// after the first 5 s in which no object was made or went.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "AllocationCounter.h"
#include "BattleStress.h"
#include "engine/Engine.h"

namespace {

constexpr int DEFAULT_FRAMES = 3600;
// The first rings fill the field and every list grows to its size; after this the battle
// is in its steady state.
constexpr int WARM_UP_FRAMES = 300;

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

int framesFrom(int argc, char** argv) {
    if (argc < 2) return DEFAULT_FRAMES;
    char* end = nullptr;
    long n = std::strtol(argv[1], &end, 10);
    return end && *end == '\0' && n > 0 && n <= 100000000 ? static_cast<int>(n) : -1;
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = framesFrom(argc, argv);
    if (frames < 0) {
        std::fprintf(stderr, "usage: bench_stress [FRAMES]\n");
        return 2;
    }
    const double started = cpuSeconds();
    BattleStress scene(0);
    if (!scene.ready()) {
        std::fprintf(stderr, "bench_stress: the battle did not start\n");
        return 1;
    }
    scene.stopDrawing();
    const double loopStart = cpuSeconds();
    const uint64_t allocStart = AllocationCounter::count();
    uint64_t quietFrames = 0, steadyFrames = 0, steadyAllocations = 0;
    for (int i = 0; i < frames; ++i) {
        const uint64_t before = AllocationCounter::count();
        const uint64_t madeBefore = scene.engine().lastId();
        const size_t countBefore = scene.engine().objectCount();
        scene.frame();
        const uint64_t made = AllocationCounter::count() - before;
        if (made == 0) ++quietFrames;
        // No object made or gone: the frames the battle spends just running.
        if (i >= WARM_UP_FRAMES && scene.engine().lastId() == madeBefore &&
            scene.engine().objectCount() == countBefore) {
            ++steadyFrames;
            steadyAllocations += made;
        }
    }
    const double loopEnd = cpuSeconds();
    const uint64_t allocations = AllocationCounter::count() - allocStart;
    std::printf("frames %d\n", frames);
    std::printf("startup_cpu_ms %.1f\n", (loopStart - started) * 1e3);
    std::printf("bullets %d\n", scene.liveBullets());
    std::printf("bats %d\n", scene.liveBats());
    std::printf("girl_free %d\n", scene.girlFree() ? 1 : 0);
    std::printf("allocations_per_frame %.2f\n", static_cast<double>(allocations) / frames);
    std::printf("frames_without_allocation %llu\n", static_cast<unsigned long long>(quietFrames));
    std::printf("steady_frames %llu\n", static_cast<unsigned long long>(steadyFrames));
    std::printf("steady_allocations_per_frame %.4f\n",
                steadyFrames ? static_cast<double>(steadyAllocations) / steadyFrames : 0.0);
    std::printf("cpu_us_per_frame %.1f\n", (loopEnd - loopStart) * 1e6 / frames);
    return 0;
}
