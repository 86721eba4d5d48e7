/*
 * Reads the command line and does the one thing its mode asks for. The listing modes print to
 * standard output and return without starting the game, a headless run returns its own result as
 * the exit code, and only the game mode leaves the switch to reach runGame.
 */
#include <fmt/format.h>

#include <cstdio>

#include "app/CommandLine.h"
#include "app/GameMain.h"
#include "app/GameRegistry.h"
#include "app/SimRunner.h"
#include "battle/triggers/TriggerTable.h"
#include "data/GameDefine.h"
#include "enemies/EnemyKinds.h"
#include "engine/ComponentRegistry.h"

int main(int argc, char** argv) {
    CommandLine cl = CommandLine::parse(argc, argv);
    switch (cl.mode) {
        case CommandLine::Mode::Exit:
            // Text that goes with exit code 0 is regular output; with another code it goes to the
            // error stream, out of the way of piped output.
            std::fputs((cl.message + "\n").c_str(), cl.exitCode == 0 ? stdout : stderr);
            return cl.exitCode;
        case CommandLine::Mode::Sim:
            return SimRunner(cl.sim).run();
        case CommandLine::Mode::ListComponents: {
            engine::ComponentRegistry registry;
            registerGameComponents(registry);
            for (const auto& name : registry.names()) std::puts(name.c_str());
            return 0;
        }
        case CommandLine::Mode::ListTriggers:
            for (const auto& row : triggerTable()) fmt::print("{}\n", row.id);
            return 0;
        case CommandLine::Mode::ListEnemies:
            for (const EnemyKind& k : EnemyKinds::all()) {
                std::printf("%d\t%s\t%s\n", static_cast<int>(k.id), k.templatePath,
                            k.componentType);
            }
            return 0;
        case CommandLine::Mode::ListCollisionCategories:
            for (const auto& name : GameDefine::COLLISION_CATEGORIES) std::puts(name.c_str());
            return 0;
        case CommandLine::Mode::Game:
            break;
    }
    // argc may be 0, and argv[0] is then no usable name.
    return runGame(cl.game, argc > 0 ? argv[0] : "brellith");
}
