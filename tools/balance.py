#!/usr/bin/env python3
"""The balance report's runs and tables; tools/balance.sh drives it.

  balance.py run BINARY CHAPTER MODE PLAYER SEED [--chapter-file F] [--cap N] [--results-dir D]
      one player's go at a chapter: the first try, then continues from the checkpoint the
      game-over screen offers until it is cleared or the cap is reached; one JSON line, printed
      or written to a file of its own in D
  balance.py report RESULTS.jsonl --md OUT.md [--png OUT.png] [--commit C] [--command CMD]
      the table (and the plot) from those lines
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

PLAYERS = {"plain": ["--autopilot"], "weak": ["--autopilot-weak"],
           "weak-lights": ["--autopilot-weak", "--buy-light", "Light3way"]}
# The weak bot as the player who reaches hard mode: it has cleared every chapter in normal mode
# and kept those orbs, and brings a seventh of them to each hard chapter, spending them and the
# chapter's own drops on the three-way light while a boss fights (docs/balance.md).
SAVINGS_PLAYERS = {"weak-lights"}
NORMAL_CLEAR_ORBS = {"Chapter01": 130, "Chapter02": 284, "Chapter03": 345, "Chapter04": 316,
                     "Chapter05": 416, "Chapter06": 531, "Chapter07": 575}
HARD_ONLY_PLAYERS = {"weak-lights"}
MODES = ("normal", "hard")
CONTINUE_SEED_STRIDE = 1000  # continue k of seed s plays seed s * stride + k
MAX_SECONDS = 1500
CHAPTER_LIST = "resources/Chapter/chapterList.json"


def parse_trace(lines):
    """What one try did, from its trace lines."""
    tried = {"cleared": False, "lost": False, "downs": 0, "checkpoint": None, "seconds": 0.0,
             "stuck": False, "orbs": None, "bought": 0}
    for line in lines:
        line = line.strip()
        if not line.startswith("{"):
            continue
        try:
            e = json.loads(line)
        except json.JSONDecodeError:
            continue
        ev = e.get("ev")
        if ev == "clear":
            tried["cleared"] = True
        elif ev == "gameover":
            tried["lost"] = True
        elif ev == "girl" and e.get("state") == "Normal":
            tried["downs"] += 1  # her "Normal" is the pose without the umbrella
        elif ev == "checkpoint" and e.get("saveId"):
            tried["checkpoint"] = e["saveId"]
        elif ev == "money":
            tried["orbs"] = e.get("value")
        elif ev == "sun_light" and e.get("id") not in (None, "LightNormal"):
            tried["bought"] += 1  # only the light panel puts on another light
        elif ev == "end":
            tried["seconds"] = float(e.get("seconds", 0))
            tried["stuck"] = e.get("reason") == "time"  # neither won nor lost in the time
    return tried


def cleared_before(chapter, mode):
    """The chapters a player has cleared on reaching this one: the earlier ones, and in hard
    mode (which opens after the last chapter) all of them."""
    try:
        with open(CHAPTER_LIST, encoding="utf-8") as f:
            ids = [c["chapterId"] for c in json.load(f)["chapterInfoList"]]
    except (OSError, ValueError, KeyError):
        return []
    if mode == "hard":
        return ids
    return ids[:ids.index(chapter)] if chapter in ids else []


def savings_share():
    """The orbs a player brings to one hard chapter: the normal clears' orbs, spread evenly."""
    return sum(NORMAL_CLEAR_ORBS.values()) // len(NORMAL_CLEAR_ORBS)


def sim_args(binary, chapter, mode, player, seed, data_dir, chapter_file, first=True):
    args = [binary, "sim", "--chapter", chapter, "--seed", str(seed)] + PLAYERS[player]
    for done in cleared_before(chapter, mode):
        args += ["--pref", f"KEY_CHAPTER_CLEAR_{done}=1"]
    if first and player in SAVINGS_PLAYERS:
        # Only before the first try: a continue keeps what is left in the store.
        args += ["--pref", f"KEY_MONEY={savings_share()}"]
    args += ["--data-dir", data_dir, "--max-seconds", str(MAX_SECONDS), "--trace", "-"]
    if chapter_file:
        args += ["--chapter-file", chapter_file]
    if mode == "hard":
        args.append("--hard")
    return args


def play_once(args):
    done = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                          check=False)
    return parse_trace(done.stdout.splitlines())


def run_chain(a):
    """The first try and the continues after it, on one save store as a player keeps it."""
    data_dir = tempfile.mkdtemp(prefix="brellith-balance-")
    try:
        base = sim_args(a.binary, a.chapter, a.mode, a.player, a.seed, data_dir, a.chapter_file)
        first = play_once(base)
        tries, last, total = [first], first, first["seconds"]
        while not last["cleared"] and len(tries) <= a.cap:
            k = len(tries)
            args = sim_args(a.binary, a.chapter, a.mode, a.player,
                            a.seed * CONTINUE_SEED_STRIDE + k, data_dir, a.chapter_file, False)
            if last["checkpoint"]:
                args += ["--save-id", last["checkpoint"]]
            last = play_once(args)
            tries.append(last)
            total += last["seconds"]
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)
    return {
        "chapter": a.chapter, "mode": a.mode, "player": a.player, "seed": a.seed,
        "first_clear": first["cleared"], "cleared": last["cleared"],
        "downs": first["downs"], "continues": len(tries) - 1,
        "stuck": sum(t["stuck"] for t in tries),
        "first_seconds": first["seconds"], "seconds": round(total, 3),
        "orbs": last["orbs"], "bought": sum(t["bought"] for t in tries),
    }


def summarize(rows):
    """One line of the table per chapter, mode and player."""
    groups = {}
    for r in rows:
        groups.setdefault((r["chapter"], r["mode"], r["player"]), []).append(r)
    out = []
    for (chapter, mode, player), rs in sorted(groups.items(),
                                              key=lambda kv: (kv[0][0], MODES.index(kv[0][1]),
                                                              kv[0][2])):
        downs = [r["downs"] for r in rs]
        out.append({
            "chapter": chapter, "mode": mode, "player": player, "runs": len(rs),
            "clear_rate": sum(r["first_clear"] for r in rs) / len(rs),
            "downs_mean": statistics.mean(downs), "downs_median": statistics.median(downs),
            "continues_mean": statistics.mean(r["continues"] for r in rs),
            "never_cleared": sum(not r["cleared"] for r in rs),
            "stuck": sum(r.get("stuck", 0) for r in rs),
            "seconds_median": statistics.median(r["seconds"] for r in rs),
            "bought_mean": statistics.mean(r.get("bought", 0) for r in rs),
        })
    return out


def table(summary, cap):
    head = ("| chapter | mode | player | runs | first-try clears | downs mean | downs median "
            f"| continues mean | not cleared after {cap} | tries at the time limit | median time (s) "
            "| lights bought mean |")
    lines = [head, "|---|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|"]
    for s in summary:
        lines.append(
            f"| {s['chapter']} | {s['mode']} | {s['player']} | {s['runs']} "
            f"| {s['clear_rate'] * 100:.0f} % | {s['downs_mean']:.1f} | {s['downs_median']:g} "
            f"| {s['continues_mean']:.2f} | {s['never_cleared']} | {s['stuck']} "
            f"| {s['seconds_median']:.0f} | {s['bought_mean']:.1f} |")
    return "\n".join(lines)


def plot(summary, path):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    chapters = sorted({s["chapter"] for s in summary})
    fig, (top, bottom) = plt.subplots(2, 1, figsize=(9, 7.5), sharex=True)
    styles = {("plain", "normal"): ("tab:blue", "-o"), ("plain", "hard"): ("tab:blue", "--s"),
              ("weak", "normal"): ("tab:red", "-o"), ("weak", "hard"): ("tab:red", "--s"),
              ("weak-lights", "hard"): ("tab:green", "--^")}
    for (player, mode), (color, style) in styles.items():
        rows = {s["chapter"]: s for s in summary if s["player"] == player and s["mode"] == mode}
        xs = [i for i, c in enumerate(chapters) if c in rows]
        if not xs:
            continue
        label = f"{player} bot, {mode}"
        top.plot(xs, [rows[chapters[i]]["clear_rate"] * 100 for i in xs], style, color=color,
                 label=label)
        bottom.plot(xs, [rows[chapters[i]]["downs_mean"] for i in xs], style, color=color,
                    label=label)
    top.set_ylabel("first-try clear rate (%)")
    top.set_ylim(-5, 105)
    top.set_title("Brellith balance: the autopilot over each chapter")
    bottom.set_ylabel("girl downs per first try (mean)")
    bottom.set_ylim(bottom=0)
    bottom.set_xticks(range(len(chapters)))
    bottom.set_xticklabels(chapters)
    for ax in (top, bottom):
        ax.grid(alpha=0.3)
    # One legend under both panels, where it covers no line.
    handles, labels = top.get_legend_handles_labels()
    fig.legend(handles, labels, loc="lower center", ncol=5, fontsize=9, frameon=False)
    fig.tight_layout(rect=(0, 0.04, 1, 1))
    fig.savefig(path, dpi=100)


def report(a):
    with open(a.results, encoding="utf-8") as f:
        rows = [json.loads(l) for l in f if l.strip().startswith("{")]
    summary = summarize(rows)
    md = ["# Balance", "",
          f"Generated by `tools/balance.sh` from commit `{a.commit}` with {a.seeds} seeds per chapter, mode and player.",
          "Re-run it with:", "", "```sh", a.command, "```", "",
          "Each run is one bot's go at a chapter from a fresh save store: the first try, then, "
          "while it is lost, continues from the checkpoint the game-over screen offers "
          f"(the chapter's start before the first one), at most {a.cap}. The plain bot is "
          "`sim --autopilot`; the weak one is `sim --autopilot-weak` (it acts on what it saw "
          "0.25-0.4 s before, takes 0.2 s more to go after a new creature and aims a few "
          "degrees off, from the run's seed). The weak-lights rows are the weak bot as the player "
          "who reaches hard mode: it brings a seventh of the orbs the seven normal clears give "
          f"({savings_share()} of {sum(NORMAL_CLEAR_ORBS.values())}; the plain bot's median per "
          "chapter) and, while a boss fights and the sun carries the plain light, buys the "
          "three-way light (150 orbs, 60 s) through the light panel with them and the chapter's "
          "own drops, again each time it runs out, but only once she has kept her umbrella 4 s "
          "with no creature near her (the switch holds the sun still 2 s); while she is down it "
          "takes the plain light back (free), as the three-way shots burn her beside the beam. "
          "Its rows start with no shop umbrella, as the other rows do. The lights column counts "
          "its buys over all the tries. Downs are the girl's knock-downs in the first "
          "try; the time is all the tries' seconds together, to the clear or the cap. A try that "
          f"neither wins nor loses in {MAX_SECONDS} s ends there and counts as a continue.", "",
          table(summary, a.cap), ""]
    if a.notes and os.path.exists(a.notes):
        with open(a.notes, encoding="utf-8") as f:
            md += [f.read().rstrip(), ""]
    if a.png:
        md += [f"![clear rate and downs per chapter]({os.path.basename(a.png)})", ""]
        plot(summary, a.png)
    with open(a.md, "w", encoding="utf-8") as f:
        f.write("\n".join(md))


def main(argv):
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    sub = p.add_subparsers(dest="what", required=True)
    r = sub.add_parser("run")
    r.add_argument("binary")
    r.add_argument("chapter")
    r.add_argument("mode", choices=MODES)
    r.add_argument("player", choices=sorted(PLAYERS))
    r.add_argument("seed", type=int)
    r.add_argument("--chapter-file", default="")
    r.add_argument("--cap", type=int, default=5)
    r.add_argument("--results-dir", default="", help="write the line to a file of its own here")
    t = sub.add_parser("report")
    t.add_argument("results")
    t.add_argument("--md", required=True)
    t.add_argument("--png", default="")
    t.add_argument("--notes", default="", help="a Markdown file put under the table")
    t.add_argument("--commit", default="unknown")
    t.add_argument("--seeds", type=int, default=0)
    t.add_argument("--cap", type=int, default=5)
    t.add_argument("--command", default="tools/balance.sh")
    a = p.parse_args(argv)
    if a.what == "run":
        line = json.dumps(run_chain(a)) + "\n"
        if a.results_dir:
            # One file a run: parallel runs never share a stream.
            name = f"{a.chapter}-{a.mode}-{a.player}-{a.seed}.json"
            with open(os.path.join(a.results_dir, name), "w", encoding="utf-8") as f:
                f.write(line)
        else:
            sys.stdout.write(line)
    else:
        report(a)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
