/*
 * Turns argc and argv into a CommandLine value: a mode, an exit code with a message, and the
 * options for the game or the sim. parse binds each option to a field of the result, lets CLI11
 * fill and check them, then picks the mode from the flags and the subcommand. Bad input and --help
 * come back as Mode::Exit with a text rather than as an exception or a process exit, so the caller
 * does the printing.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

#include <CLI/CLI.hpp>

#include "engine/device/AppInfo.h"

namespace {

// Checks the text as the float it is stored in: a value beyond float (1e39) or not a
// number at all (nan, inf) is refused rather than turned into a run that never ends.
// Longer than any run; a frame count of it still fits an int at any allowed frame rate.
constexpr float MOST_SECONDS = 1.0e6f;

// CLI11 takes an empty string as accepted and other text as the error to show. allowZero is
// captured by value because the validator runs after this function has returned.
CLI::Validator finiteFloat(bool allowZero) {
    return CLI::Validator(
        [allowZero](std::string& text) -> std::string {
            float value = 0;
            const char* end = text.data() + text.size();
            auto [used, ec] = std::from_chars(text.data(), end, value);
            // from_chars reads "nan" and "inf" without an error, so isfinite has to catch them;
            // used != end refuses trailing text such as "5s". This must come before the range
            // test, since comparisons with NaN are false and would let it through.
            if (ec != std::errc() || used != end || !std::isfinite(value)) {
                return "not a finite number: " + text;
            }
            // At the top of the range, 1e6 seconds at 1000 frames per second make 1e9 frames,
            // below the limit of a 32-bit int, 2147483647.
            if (value < 0 || (!allowZero && value == 0) || value > MOST_SECONDS) {
                return "out of range: " + text;
            }
            return "";
        },
        allowZero ? "NONNEGATIVE" : "POSITIVE");
}

// Chosen as the settings screen chooses it: stored, and the texts reloaded at once.
void addLangOption(CLI::App& app, std::string& lang) {
    // transform, not check: IsMember ignores case and rewrites the text to the listed spelling, so
    // "English" is stored as "english".
    app.add_option("--lang", lang, "language: japanese, english, korea, zh_cn or zh_tw")
        ->transform(
            CLI::IsMember({"japanese", "english", "korea", "zh_cn", "zh_tw"}, CLI::ignore_case));
}

void addServerOption(CLI::App& app, std::string& file) {
    app.add_option("--server", file,
                   "talk to the cloud backend this client file names (server/run/client.json)");
}

// The options keep references into g, which has to live until parsing is done. A field whose
// option is not given keeps its default.
void addGameOptions(CLI::App& app, GameOptions& g) {
    app.add_option("--scene", g.scene, "start at this scene (e.g. Gallery, MainScene)");
    app.add_flag("--headless", g.headless, "run without a window or sound");
    app.add_option("--screenshot", g.screenshot, "write a PNG of the screen and exit");
    app.add_option("--after", g.after, "seconds to wait before the screenshot")
        ->check(finiteFloat(true));
    // The check runs on each value of the list. Times at or past --after are accepted here and
    // skipped later, in shootAlong.
    app.add_option("--also-at", g.alsoAt,
                   "earlier seconds of the same run to shoot too (STEM-T.png beside the last)")
        ->check(finiteFloat(true));
    app.add_option("--data-dir", g.dataDir, "folder of the save store and the log");
    app.add_option("--resources", g.resources,
                   "content folder to use instead of the installed one");
    app.add_option("--chapter", g.chapter, "chapter to battle in with --scene MainScene");
    app.add_flag("--hard", g.hard, "hard mode for --chapter or --scene");
    app.add_option("--chapter-file", g.chapterFile, "play this chapter file (as --chapter)");
    app.add_option("--input", g.input, "hold schedule in seconds, e.g. 0.5-2.0,3-4.25");
    app.add_flag("--autopilot", g.autopilot, "let the bot turn the sun");
    app.add_option("--act", g.acts, "T:ACTION, press a control at time T (as in sim)");
    app.add_option("--seed", g.seed, "random seed");
    addLangOption(app, g.lang);
    addServerOption(app, g.server);
    app.add_option("--record", g.record,
                   "record the run into FILE, to be played again with sim --replay FILE");
    app.add_option("--trace", g.trace, "write the trace as JSON lines to FILE, or - for stdout");
}

// A replay brings its own start, seed and store: the options that would change them are refused.
void addReplayOption(CLI::App& sim, SimOptions& s) {
    // get_option throws for a name not yet added, so this has to run after the other sim options
    // are in place. --follow, --trace, --resources and --draw-count are not in the list and can go
    // with a replay.
    CLI::Option* replay =
        sim.add_option("--replay", s.replay, "play a run recorded with `brellith --record FILE`");
    for (const char* name :
         {"--scene", "--chapter", "--chapter-file", "--hard", "--seed", "--fps", "--max-seconds",
          "--data-dir", "--pref", "--save-id", "--input", "--autopilot", "--autopilot-weak",
          "--buy-light", "--act", "--lang", "--server"}) {
        replay->excludes(sim.get_option(name));
    }
}

// Many names repeat those of the game but fill another struct: in "brellith --seed 3 sim" the 3
// goes to the game's options and the sim keeps seed 1.
void addSimOptions(CLI::App& sim, SimOptions& s) {
    sim.add_option("--scene", s.scene, "start at this scene and follow the next ones");
    sim.add_option("--chapter", s.chapter, "chapter id of the chapter list");
    sim.add_option("--chapter-file", s.chapterFile, "play this chapter file");
    sim.add_flag("--hard", s.hard, "hard mode");
    sim.add_option("--seed", s.seed, "random seed (default 1)");
    sim.add_option("--fps", s.fps, "frames per unscaled second (default 60)")
        ->check(CLI::Range(1, 1000));
    sim.add_option("--max-seconds", s.maxSeconds, "stop after this many unscaled seconds")
        ->check(finiteFloat(false));
    sim.add_option("--data-dir", s.dataDir, "save store folder (default: a fresh temporary one)");
    sim.add_option("--pref", s.prefs, "KEY=VALUE stored before the run (repeatable)");
    sim.add_option("--save-id", s.saveId, "start as a continue from this checkpoint");
    sim.add_option("--input", s.input, "hold schedule in unscaled seconds, e.g. 0.5-2.0,3-4.25");
    sim.add_flag("--autopilot", s.autopilot, "a bot turns the sun toward the most urgent enemy");
    sim.add_flag("--autopilot-weak", s.autopilotWeak,
                 "the bot as a weaker player: it reacts late and aims a little off");
    sim.add_option(
        "--buy-light", s.buyLight,
        "with a bot: buy this light (e.g. Light3way) while a boss fights, as orbs allow");
    sim.add_option("--act", s.acts, "T:ACTION, press a control at unscaled time T (repeatable)");
    sim.add_flag("--follow", s.follow, "keep running through the next scenes");
    sim.add_option("--trace", s.trace, "write the trace as JSON lines to FILE, or - for stdout");
    sim.add_option("--resources", s.resources, "content folder");
    addLangOption(sim, s.lang);
    addServerOption(sim, s.server);
    sim.add_flag("--draw-count", s.drawCount,
                 "draw every frame (headless) and print the number of draw calls on stderr");
    addReplayOption(sim, s);
}

}  // namespace

CommandLine CommandLine::parse(int argc, char** argv) {
    CommandLine cl;
    CLI::App app{"Brellith: a girl, her umbrella and the Sun against the creatures of the night.",
                 "brellith"};
    bool version = false, listComponents = false, listTriggers = false, listEnemies = false,
         listCategories = false;
    app.add_flag("--version", version, "print the version and exit");
    app.add_flag("--list-components", listComponents,
                 "print every component type templates may name, and exit");
    app.add_flag("--list-triggers", listTriggers,
                 "print every trigger id chapters may name, and exit");
    app.add_flag("--list-enemies", listEnemies,
                 "print every enemy id with its template and component type, and exit");
    app.add_flag("--list-collision-categories", listCategories,
                 "print every collision category colliders may name, and exit");
    addGameOptions(app, cl.game);
    CLI::App* sim = app.add_subcommand("sim", "run the game headless and write a trace");
    addSimOptions(*sim, cl.sim);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so its handler has to stand first; otherwise --help
        // would end as an error with exit code 2. Here exitCode stays 0.
        cl.mode = Mode::Exit;
        cl.message = app.help();
        return cl;
    } catch (const CLI::ParseError& e) {
        cl.mode = Mode::Exit;
        cl.exitCode = 2;
        cl.message = std::string("brellith: ") + e.what() + " (see --help)";
        return cl;
    }
    // The flags are tested in order and the first one set wins, even over sim: --version with
    // --list-enemies prints the version.
    if (version) {
        cl.mode = Mode::Exit;
        cl.message = "brellith " + engine::AppInfo::version();
        return cl;
    }
    if (listComponents) {
        cl.mode = Mode::ListComponents;
        return cl;
    }
    if (listTriggers) {
        cl.mode = Mode::ListTriggers;
        return cl;
    }
    if (listEnemies) {
        cl.mode = Mode::ListEnemies;
        return cl;
    }
    if (listCategories) {
        cl.mode = Mode::ListCollisionCategories;
        return cl;
    }
    // parsed is true once the word sim was on the command line; without it the game runs.
    cl.mode = sim->parsed() ? Mode::Sim : Mode::Game;
    return cl;
}
