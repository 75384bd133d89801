#!/usr/bin/env python3
"""Measures the optimised game against the bare window (the floor) in one run and prints each
figure next to its limit. Needs DISPLAY (scripts/bench starts Xvfb) and the programs in build/bin.

    bench/bench.py --root . [--mash-actions 5000] [--no-playthroughs]
"""
import argparse
import datetime
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from drive_client import Drive, DriveError, balloons, fields, message, play_road, tappable  # noqa: E402
from frames import FrameLog, cpu_seconds, median, status_mb  # noqa: E402

SCREEN = "563x1218"
results = []  # (figure, measured text, limit text, met: True/False/None)


def report(figure, measured, limit, met):
    results.append((figure, measured, limit, met))
    mark = {True: "ok", False: "MISSED", None: "-"}[met]
    print(f"  {figure}: {measured}   (at most {limit})  {mark}", flush=True)


def japan_now(offset_hours=0.0):
    t = datetime.datetime.utcnow() + datetime.timedelta(hours=9 + offset_hours)
    return t.strftime("%Y-%m-%d %H:%M:%S")


def floor(root, runs=3):
    """The bare window, run a few times: each figure is the median of the runs, so that one
    slow start on a busy machine does not move every limit."""
    seen = {"start": [], "mb": [], "ms": []}
    for _ in range(runs):
        out = subprocess.run([str(root / "build/bin/bench-floor-window")], capture_output=True,
                             text=True, timeout=120)
        m = re.search(r"after ([\d.]+) s, (\d+) MB resident, ([\d.]+) ms", out.stdout)
        if not m:
            sys.exit(f"bench: the floor printed nothing usable: {out.stdout}{out.stderr}")
        print("  " + out.stdout.strip(), flush=True)
        for key, value in zip(("start", "mb", "ms"), m.groups()):
            seen[key].append(float(value))
    fl = {key: median(values) for key, values in seen.items()}
    print(f"  floor (median of {runs}): first picture after {fl['start']:.2f} s, "
          f"{fl['mb']:.0f} MB resident, {fl['ms']:.2f} ms a frame", flush=True)
    return fl


class WindowGame:
    """The real game in a window under the display, with its frame log."""

    def __init__(self, root, data, work, name):
        self.log = FrameLog(str(work / f"{name}.frames"))
        env = dict(os.environ, VELMORA_FRAME_LOG=self.log.path)
        self.out = open(work / f"{name}.log", "w")
        self.p = subprocess.Popen([str(root / "build/bin/velmora"), "--data-dir", str(data),
                                   "--screen", SCREEN], env=env, stdout=self.out,
                                  stderr=subprocess.STDOUT)
        self.window = None
        self.frames = []

    def pump(self):
        self.frames += self.log.read()
        if self.p.poll() is not None:
            raise RuntimeError(f"the game quit (status {self.p.returncode}); see its log")

    def wait(self, until, timeout):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            self.pump()
            if until():
                return True
            time.sleep(0.05)
        return False

    def scene(self):
        return self.frames[-1].scene if self.frames else ""

    def find_window(self):
        for _ in range(100):
            out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.p.pid),
                                  "--name", "^Velmora$"],
                                 capture_output=True, text=True)
            if out.stdout.split():
                self.window = out.stdout.split()[0]
                return
            time.sleep(0.1)
        raise RuntimeError("the game's window did not appear")

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", "--window", self.window, str(x), str(y),
                        "click", "1"], check=True)

    def rss(self):
        return status_mb(self.p.pid, "VmRSS")

    def stop(self):
        if self.p.poll() is None:
            self.p.terminate()
            try:
                self.p.wait(timeout=20)
            except subprocess.TimeoutExpired:
                self.p.kill()
                self.p.wait()
        self.out.close()


def window_title(root, work, fl):
    print("==> the window on an empty data directory", flush=True)
    g = WindowGame(root, work / "title-data", work, "title")
    try:
        if not g.wait(lambda: g.log.first_picture is not None, 60):
            raise RuntimeError("the window drew nothing in a minute")
        report("start to first picture", f"{g.log.first_picture:.2f} s",
               f"{2 * fl['start']:.2f} s (2 x floor)", g.log.first_picture <= 2 * fl["start"])
        if not g.wait(lambda: g.scene() == "ZarnTitleScene", 60):
            raise RuntimeError("the window never showed the title")
        time.sleep(5)  # the title's own animations have played
        mb = g.rss()
        report("resident memory at the title", f"{mb:.0f} MB", f"{2 * fl['mb']:.0f} MB",
               mb <= 2 * fl["mb"])
    finally:
        g.stop()


def home_ready(look):
    objects = look["objects"]
    if look["scene"] != "MainScene" or any(
            f.startswith("HomeTutorial.") for o in objects for f in o.get("fields") or []):
        return False
    return tappable(objects, "Home._btnTap") is not None


def drive_home(root, work, fl):
    """Plays a new player to the home screen in the driver; the data directory it leaves is
    where the window's home figures are taken."""
    print("==> the driver: a new player to the home screen", flush=True)
    data = work / "home-data"
    log = FrameLog(str(work / "drive-home.frames"))
    env = dict(os.environ, VELMORA_FRAME_LOG=log.path, SDL_VIDEODRIVER="offscreen")
    # Two hours behind Japan's clock, so that the window started later sees time go forwards.
    d = Drive(str(root / "build/bin/velmora-drive"), data, japan_now(-2), env=env)
    state = {"frames": [], "home": False, "tap": []}

    def tapped(field):
        frames = log.read()
        state["frames"] += frames
        if field == "Balloon._btnBalloonTap":
            state["tap"] += [f for f in frames if f.notes & {"down", "up"}]

    try:
        d.step(3)
        state["home"] = play_road(d, home_ready, limit=900, tapped=tapped)
        look = d.look()
        if not state["home"]:
            print(f"  the home screen without the tutorial was not reached: the tutorial stops "
                  f"at '{message(look['objects'])}' with nothing to tap", flush=True)
        # Balloons come while time passes.
        d.do(do="background", seconds=3600)
        d.step(3)
        state["frames"] += log.read()
        look = d.look()
        count = len(balloons(look["objects"]))
        state["where"] = where = "home" if state["home"] else "home, tutorial still on"
        state["count"] = count
        shots = [d.do(do="screenshot", path=str(work / f"home-{i}.png")) for i in range(5)]
        shutil.copy(work / "home-4.png", work / "home.png")
        calls = shots[-1]["draw_calls"]
        report(f"draw calls of the {where} screen with {count} balloons (driver)", f"{calls}",
               "30", calls <= 30)
        print(f"    (the driver's draw_ms, without waiting for the rasteriser: "
              f"{median([s['draw_ms'] for s in shots[1:]]):.2f} ms)")
        log.read()
        d.step(5)
        quiet = [f.update_us for f in log.read() if not f.notes]
        us = median(quiet)
        report(f"the same frame without drawing, {count} balloons (driver)", f"{us:.0f} µs",
               "50 µs", us <= 50)
        target = balloons(d.look()["objects"])
        if target:
            d.tap(*target[0]["tap"])
            tapped("Balloon._btnBalloonTap")
        if state["tap"]:
            taps = state["tap"]
            worst = max(taps, key=lambda f: f.update_us)
            ms = worst.update_us / 1000
            report(f"the frame of a balloon tap (driver, {len(taps) // 2} taps, the slowest "
                   f"press or release)", f"{ms:.2f} ms ({worst.update_cpu_us / 1000:.2f} ms of "
                   f"CPU; median {median([f.update_us for f in taps]) / 1000:.2f} ms, most CPU "
                   f"{max(f.update_cpu_us for f in taps) / 1000:.2f} ms)", "3 ms", ms <= 3)
        else:
            report("the frame of a balloon tap", "not measured: no balloon was tapped", "3 ms",
                   None)
    finally:
        d.quit()
        state["frames"] += log.read()
    return data, state


def window_home(root, work, fl, data, state):
    print("==> the window on the driver's data directory: title, home, minimised", flush=True)
    copy = work / "window-home-data"
    shutil.copytree(data, copy)
    g = WindowGame(root, copy, work, "home")
    try:
        g.find_window()
        if not g.wait(lambda: g.scene() == "ZarnTitleScene", 60):
            raise RuntimeError("the window never showed the title")
        # Where the title's start button takes a tap at 563x1218 (the driver's look says so);
        # it takes taps once the title's opening has played.
        for _ in range(15):
            g.click(282, 609)
            if g.wait(lambda: g.scene() != "ZarnTitleScene", 2):
                break
        if not g.wait(lambda: g.scene() == "MainScene", 60):
            raise RuntimeError(f"a click on the title did not lead home (scene {g.scene()})")
        time.sleep(6)
        g.pump()
        mb = g.rss()
        where = state.get("where", "home")
        report(f"resident memory at the {where}", f"{mb:.0f} MB", f"{2 * fl['mb']:.0f} MB",
               mb <= 2 * fl["mb"])
        # What the window showed while it was measured.
        subprocess.run(["import", "-window", g.window, str(work / "window-home.png")],
                       check=False)
        start = len(g.frames)
        time.sleep(3)
        g.pump()
        recent = g.frames[start:]
        drawn = [f for f in recent if f.drew]
        if drawn:
            ms = median([f.draw_us for f in drawn]) / 1000
            cpu = median([f.draw_cpu_us for f in drawn]) / 1000
            calls = int(median([f.calls for f in drawn]))
            report(f"drawing the {where} screen in the window",
                   f"{ms:.2f} ms ({cpu:.2f} ms of the main thread's CPU), {calls} draw calls, "
                   f"{len(drawn)} of {len(recent)} frames drew",
                   f"{3 * fl['ms']:.2f} ms, 30 draw calls", ms <= 3 * fl["ms"] and calls <= 30)
        us = median([f.update_us for f in recent])
        cpu = median([f.update_cpu_us for f in recent])
        report("the same frame without drawing (window)", f"{us:.0f} µs ({cpu:.0f} µs of CPU)",
               "50 µs", us <= 50)
        minimised(g)
    finally:
        g.stop()


def minimised(g):
    notes = len(g.log.notes)
    subprocess.run(["xdotool", "windowminimize", g.window], check=False)
    time.sleep(1)
    g.pump()
    how = "minimised"
    if "background" not in " ".join(g.log.notes[notes:]):
        # Without a window manager nobody iconifies the window; unmapping it is the same event
        # path for the game (it is hidden).
        subprocess.run(["xdotool", "windowunmap", g.window], check=False)
        time.sleep(1)
        g.pump()
        how = "hidden (no window manager to minimise it)"
    if "background" not in " ".join(g.log.notes[notes:]):
        report("CPU while minimised", "not measured: the game did not go to the background",
               "1 %", None)
        return
    seconds = 5.0
    before = cpu_seconds(g.p.pid)
    time.sleep(seconds)
    used = cpu_seconds(g.p.pid) - before
    pct = 100 * used / seconds
    report(f"CPU while {how}", f"{pct:.2f} % of a core over {seconds:.0f} s", "1 %", pct <= 1)


def children(pid):
    try:
        with open(f"/proc/{pid}/task/{pid}/children") as f:
            return [int(p) for p in f.read().split()]
    except OSError:
        return []


def mash(root, work, fl, actions):
    print(f"==> a long mashing run ({actions} actions) in the driver", flush=True)
    log = FrameLog(str(work / "mash.frames"))
    env = dict(os.environ, VELMORA_FRAME_LOG=log.path, PYTHONUNBUFFERED="1")
    p = subprocess.Popen([sys.executable, str(root / "tests/mash/mash.py"), "--drive",
                          str(root / "build/bin/velmora-drive"), "--actions", str(actions),
                          "--seed", "3"], env=env, stdout=subprocess.PIPE,
                         stderr=subprocess.STDOUT, text=True)
    lines = []
    reader = threading.Thread(target=lambda: lines.extend(p.stdout), daemon=True)
    reader.start()
    # Resident memory sampled four times a second while the bot plays. Once it reports a
    # failure it draws a picture of the last screen, which loads every texture: samples from
    # then on are not play.
    samples = []
    while p.poll() is None and not any(line.startswith("mash: FAILED") for line in lines):
        for c in children(p.pid):
            rss = status_mb(c, "VmRSS")
            if rss:
                samples.append(rss)
        time.sleep(0.25)
    p.wait()
    reader.join(timeout=10)
    print("  " + "".join(line for line in lines if not line.startswith("   ")).strip()
          .replace("\n", "\n  "), flush=True)
    if len(samples) > 8:
        samples = samples[:-4]  # the last second may already hold the failure's picture
        peak = max(samples)
        report("peak resident memory over a long mashing run (driver: nothing drawn, so no "
               "textures)", f"{peak:.0f} MB", f"{3 * fl['mb']:.0f} MB (3 x floor)",
               peak <= 3 * fl["mb"])
        half = len(samples) // 2
        growth = samples[-1] - samples[half]
        report("growth over the second half of the mashing run (not endings: no player bot)",
               f"{growth:+.1f} MB ({samples[half]:.0f} to {samples[-1]:.0f} MB)", "5 MB",
               growth <= 5)
    return log.read()


def playthroughs(root, work, fl):
    """The player bot of tests/play through all four endings, the story reset after each of the
    first three, in the driver, with the resident memory sampled four times a second: the peak
    over the whole play and the growth from the second ending to the fourth, each taken right
    when the ending is reached."""
    print("==> the player bot in the driver: four playthroughs to their endings", flush=True)
    sys.path.insert(0, str(root / "tests/play"))
    from game import Game, GameError  # noqa: E402
    from bot import Bot, PLANS  # noqa: E402
    import play_endings  # noqa: E402
    data = work / "play-data"
    data.mkdir()
    log = FrameLog(str(work / "play.frames"))
    os.environ["VELMORA_DRIVE"] = str(root / "build/bin/velmora-drive")
    os.environ["VELMORA_FRAME_LOG"] = log.path
    try:
        g = Game(str(data), seed=1)
    finally:
        del os.environ["VELMORA_FRAME_LOG"]
    samples, at_ending = [], {}
    done = threading.Event()

    def sample():
        while not done.is_set():
            rss = status_mb(g.proc.pid, "VmRSS")
            if rss:
                samples.append(rss)
            time.sleep(0.25)

    sampler = threading.Thread(target=sample, daemon=True)
    sampler.start()
    bot = Bot(g, PLANS["End1"])
    began = time.monotonic()
    try:
        for i, ending in enumerate(play_endings.ORDER):
            play_endings.play_to(bot, ending, limit=4 * 3600)
            at_ending[ending] = status_mb(g.proc.pid, "VmRSS")
            print(f"  {ending} after {time.monotonic() - began:.0f} s: "
                  f"{at_ending[ending]:.0f} MB resident", flush=True)
            if i + 1 < len(play_endings.ORDER):
                play_endings.take_reset(bot, limit=600)
            bot.skip_stories = True
        peak = status_mb(g.proc.pid, "VmHWM")
    except GameError as e:
        raise RuntimeError(f"the player bot stopped: {e}") from e
    finally:
        done.set()
        sampler.join(timeout=5)
        g.quit()
    peak = max([peak or 0] + samples)
    report("peak resident memory over four playthroughs (driver: home is not drawn; the story's "
           "pictures are on its offscreen GPU)", f"{peak:.0f} MB",
           f"{3 * fl['mb']:.0f} MB (3 x floor)", peak <= 3 * fl["mb"])
    growth = at_ending["End4"] - at_ending["End2"]
    report("growth from the second playthrough to the fourth (at their endings)",
           f"{growth:+.1f} MB ({at_ending['End2']:.0f} to {at_ending['End4']:.0f} MB)", "5 MB",
           growth <= 5)
    return log.read()


def longest(frames):
    """The longest frame that is neither part of a fade nor of a scene load. A load takes two
    frames: the one at whose end the new scene is made, and the next, in which its components
    start."""
    after_load = [False] + ["load" in f.notes for f in frames[:-1]]
    inside = [f for f, after in zip(frames, after_load)
              if not after and not f.notes & {"load", "fade"}]
    if not inside:
        return
    worst = sorted(inside, key=lambda f: f.update_us, reverse=True)[:3]
    ms = worst[0].update_us / 1000
    report(f"the longest frame outside a fade or a scene load, without drawing (driver, "
           f"{len(inside)} of {len(frames)} frames)", f"{ms:.1f} ms", "33 ms", ms <= 33)
    for f in worst:
        print(f"    {f.update_us / 1000:.1f} ms ({f.update_cpu_us / 1000:.1f} ms of CPU) in "
              f"{f.scene} {','.join(sorted(f.notes))}")
    load = max(frames, key=lambda f: f.update_us)
    print(f"    (with loads and fades: {load.update_us / 1000:.1f} ms in {load.scene} "
          f"{','.join(sorted(load.notes))})")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", default=".")
    ap.add_argument("--mash-actions", type=int, default=5000)
    ap.add_argument("--no-playthroughs", dest="playthroughs", action="store_false",
                    help="leave out the four playthroughs to the endings")
    args = ap.parse_args()
    root = Path(args.root).resolve()
    work = Path(tempfile.mkdtemp(prefix="velmora-bench-"))
    print("==> the floor: a bare window blending three full-screen layers", flush=True)
    fl = floor(root)
    try:
        window_title(root, work, fl)
        data, state = drive_home(root, work, fl)
        window_home(root, work, fl, data, state)
        frames = state["frames"]
        if args.playthroughs:
            frames = frames + playthroughs(root, work, fl)
        if args.mash_actions > 0:
            frames = frames + mash(root, work, fl, args.mash_actions)
        longest(frames)
    except (RuntimeError, DriveError, subprocess.SubprocessError) as e:
        print(f"bench: stopped: {e} (logs in {work})")
        return 1
    missed = [r[0] for r in results if r[3] is False]
    print(f"bench: {len(results)} figures, {len(missed)} missed" +
          (": " + "; ".join(missed) if missed else ""))
    shots = root / "build/screenshots"
    shots.mkdir(parents=True, exist_ok=True)
    for name in ("home", "window-home"):
        if (work / f"{name}.png").exists():
            shutil.copy(work / f"{name}.png", shots / f"bench-{name}.png")
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
