#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the command line asked for. Parsing never exits the process itself: main decides.
struct GameOptions {
    std::string scene;              // first scene; empty = the game's first scene
    bool headless = false;          // null renderer, null audio
    std::string screenshot;         // write a screenshot here ...
    float after = 1.0f;             // ... after this many seconds, then exit
    std::vector<float> alsoAt;      // earlier shots on the way, as STEM-T.png beside it
    std::string dataDir;            // save store folder
    std::string resources;          // content folder
    std::string chapter;            // battle chapter for --scene MainScene
    std::string chapterFile;        // play this chapter file as --chapter (default Chapter01)
    std::string input;              // hold schedule, as in sim
    bool autopilot = false;         // the sim's bot plays (for looking at a battle)
    std::vector<std::string> acts;  // T:ACTION presses, as in sim
    bool hard = false;
    std::optional<uint32_t> seed;
    std::string lang;    // a language file name ("japanese"...); empty = as stored
    std::string server;  // the cloud backend's client file; empty = offline
    std::string record;  // write a replay of the run here (docs/sim.md)
    std::string trace;   // write the run's trace here, or "-" for stdout
};

struct SimOptions {
    std::string scene;
    std::string chapter;
    std::string chapterFile;
    bool hard = false;
    uint32_t seed = 1;
    int fps = 60;
    float maxSeconds = 600;
    std::string dataDir;
    std::vector<std::string> prefs;  // KEY=VALUE
    std::string saveId;
    std::string input;
    bool autopilot = false;
    bool autopilotWeak = false;  // the bot as a weaker player: late, slow to switch, a little off
    std::string buyLight;  // the bot buys this light through the panel while a boss fights (the
                           // plain one back while she is down)
    std::vector<std::string> acts;  // T:ACTION
    bool follow = false;
    std::string trace;
    std::string resources;
    std::string lang;
    std::string server;
    // Draw every frame into the null renderer and tell how many draw calls it made; without
    // it nothing is drawn, which the game's logic never notices.
    bool drawCount = false;
    std::string replay;  // play this recording of `brellith --record`
};

struct CommandLine {
    enum class Mode {
        Game,
        Sim,
        Exit,
        ListComponents,
        ListTriggers,
        ListEnemies,
        ListCollisionCategories
    };
    Mode mode = Mode::Game;
    int exitCode = 0;  // for Mode::Exit
    std::string message;
    GameOptions game;
    SimOptions sim;

    static CommandLine parse(int argc, char** argv);
};
