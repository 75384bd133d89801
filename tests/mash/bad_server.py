#!/usr/bin/env python3
"""Plays the game by taps through a proxy that spoils the server's answers: backend answers cut
short, with flipped bytes, wrong types, missing or extra entries, odd numbers or statuses, empty
or late; damaged cache archives and pictures; broken, huge or oddly encoded notice pages.

Rounds alternate: a clean one plays on and leaves a good save, a spoilt one must keep it. All
rounds share one data directory and one velmora-server. A round fails on a crash or a sanitizer's
report, a complaint, a screen that no tap leaves, a save that is lost or no longer reads, or a
saved count lower than before (items aside, which the player spends; a development build's round
is held only to saves that read, as its tools reset progress on purpose). A clear error dialog or
a fallback is the right answer.

    tests/mash/bad_server.py --drive build/bin/velmora-drive --rounds 20 --seed 1 [--slow]

--slow lets answers come after the game's time-outs (20 s for a backend request, 60 s for the
time), which the game waits for in real time. A failure prints the round, its seed and what the
proxy spoilt in it; the same seed replays it.
"""
import argparse
import datetime
import random
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(HERE.parent / "play"))
import mash  # noqa: E402
from mangler import Mangler  # noqa: E402
from game import GameError, Screen  # noqa: E402
from bot import Bot, PLANS  # noqa: E402
from kill_run import compare  # noqa: E402
import saves  # noqa: E402

# Buttons that lead to what the server feeds: the transfer dialog, the cache download, the
# notices and the gift box, and the ways back to the title.
WANTED = ("ZarnTitleScene._btnInheritance", "InheritanceDialog.", "ZarnTitleScene._btnMainScene",
          "ZarnTitleScene._btnCacheClear", "ZarnDownloadScene.", "Footer._btnMypage",
          "Mypage._btnNotice", "Mypage._btnPresent", "PresentBox.", "GiftDialog.",
          "Mypage._btnTitleBack", "DialogManager._btnClose", "DebugButtons._btnPravikUpdate",
          "DebugButtons._btnNotice", "DebugButtons._btnGiftDialog")
SCREEN = mash.SCREEN


def start_server(bin_dir, work):
    # The content is the built resources' whichever build the server comes from.
    content = HERE.parent.parent / "build" / "resources" / "ServerContent"
    proc = subprocess.Popen([str(bin_dir / "velmora-server"), "--data-dir", str(work / "server"),
                             "--port", "0", "--content-dir", str(content)],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    line = proc.stdout.readline().strip()
    if not line.startswith("listening on "):
        proc.kill()
        sys.exit(f"bad_server: velmora-server did not start: {line!r}")
    return proc, line[len("listening on "):]


def japan_now():
    now = datetime.datetime.now(datetime.timezone(datetime.timedelta(hours=9)))
    return now.strftime("%Y-%m-%d %H:%M:%S")


class Round:
    """One life of the game on the shared data directory, driven through the proxy."""

    def __init__(self, args, base, data, seed, debug):
        # The game's clock starts at the server's, which is the real one.
        self.g = mash.Game(args.drive, data, seed, debug, extra=["--backend", base, "--content", base],
                           now=japan_now())
        self.data_dir = str(data)
        self.seconds = 0.0

    # The player bot's requests, on mash's game.
    def do(self, **req):
        return self.g.do(**req)

    def step(self, seconds):
        self.g.do(do="step", seconds=seconds)
        self.seconds += seconds

    def background(self, seconds):
        self.g.do(do="background", seconds=seconds)
        self.seconds += seconds

    def tap_point(self, point):
        self.g.do(do="tap", x=point[0], y=point[1])
        self.seconds += 2 / 60

    def look(self):
        reply = self.g.do(do="look")
        return Screen(reply.get("scene", ""), reply["objects"])


def wanted(o):
    return any(f.startswith(WANTED) for f in o.get("fields", []))


def type_into(r, o, rng):
    """Fills a field of the transfer dialog: an id or a password of the right shape, or not."""
    fields = o.get("fields", [])
    if not any("_inputField" in f for f in fields):
        return
    size = 16 if any("UserId" in f for f in fields) else 12
    text = "".join(rng.choice("abcdefghijklmnopqrstuvwxyz0123456789") for _ in range(size))
    try:
        r.do(do="type", text=rng.choice([text, text[:5], "", "ハル", "' OR 1=1 --"]))
    except mash.Crash as e:
        if "refused" not in str(e):
            raise


def play(r, actions, rng, until_footer=False):
    """Taps as a curious player: the player bot's moves, taps on what leads to the server's
    answers, and random taps; raises mash.Crash on a fault. With `until_footer` the player bot
    alone plays until the home screen's footer shows, so that My page can be reached later."""
    bot = Bot(r, PLANS["End1"], stuck_after=1e9)
    bot.skip_stories = True
    bot.wait_away = 5.0
    idle = 0.0
    r.step(3)
    end = 1000 if until_footer else actions
    n = 0
    while n < end:
        n += 1
        screen = r.look()
        tappable = screen.tappable()
        if tappable:
            idle = 0.0
        if until_footer and screen.with_field("Footer._btnMypage"):
            until_footer = False
            end = n + actions
        roll = 0.0 if until_footer else rng.random()
        goals = [o for o in tappable if wanted(o)]
        # Of a development build's tools only those that fetch something are tapped.
        tappable = [o for o in tappable if wanted(o) or not mash.is_debug_tool(o)]
        try:
            if roll < 0.3:
                bot.move()
            elif roll < 0.7 and goals:
                o = rng.choice(goals)
                r.tap_point(o["tap"])
                type_into(r, o, rng)
                r.step(rng.choice([0.3, 1.0, 2.0]))
            elif roll < 0.88 and tappable:
                o = rng.choice(tappable)
                r.tap_point(o["tap"])
                type_into(r, o, rng)
                r.step(0.5)
            elif roll < 0.94:
                r.tap_point([rng.uniform(0, SCREEN[0]), rng.uniform(0, SCREEN[1])])
            else:
                r.step(rng.choice([1.0, 3.0, 8.0]))
        except GameError:
            pass  # the player bot found no way on: judged below, by what is left to tap
        if not tappable:
            r.step(2)
            idle += 2
            if idle > mash.STUCK_SECONDS:
                raise mash.Crash(f"nothing to tap for {idle:.0f} s in {screen.scene}")
        if n % 10 == 0 or n == end:
            for e in r.do(do="journal")["events"]:
                if e.get("kind") == "complaint":
                    raise mash.Crash(f"complaint: {e.get('text')}")


def saved(data):
    """The saves as the player's backup tool reads them; a save that does not read is a fault."""
    try:
        return saves.read_all(str(data))
    except (ValueError, KeyError, UnicodeDecodeError) as e:
        raise mash.Crash(f"a save no longer reads: {e}")


def run(args):
    bin_dir = Path(args.drive).resolve().parent
    work = Path(tempfile.mkdtemp(prefix="velmora-bad-server-"))
    data = work / "data"
    data.mkdir()
    server, upstream = start_server(bin_dir, work)
    proxy = Mangler(upstream, seed=args.seed, rate=args.rate, slow=args.slow)
    base = proxy.start()
    rng = random.Random(args.seed)
    started = time.monotonic()
    spoilt = 0
    r = None
    try:
        for n in range(1, args.rounds + 1):
            spoiling = n % 2 == 0  # the first round is clean: a good save exists from then on
            seed = args.seed * 1000 + n
            debug = args.debug or (args.mixed and n % 4 in (2, 3))
            proxy.begin(n, spoiling)
            if spoiling:
                # An empty cache downloads its archives and pictures again, now through rubbish.
                shutil.rmtree(data / "cache", ignore_errors=True)
            before = saved(data)
            files = {p.name for p in (data / "files").glob("*")} if (data / "files").exists() \
                else set()
            r = Round(args, base, data, seed, debug)
            play(r, args.actions, random.Random(seed), until_footer=n == 1)
            r.g.quit()
            after = saved(data)
            gone = [f for f in files if not (data / "files" / f).exists()
                    and not f.endswith((".tmp", ".new"))]
            # Items are spent by the player; a development build's tools reset progress on
            # purpose. Neither may cost a save that reads.
            faults = [] if debug else [f for f in compare(before, after) if "zarn_item_no_" not in f]
            faults += [f"{f} is gone" for f in gone]
            if faults:
                raise mash.Crash("the good save suffered: " + "; ".join(faults))
            spoilt += len(proxy.log) if spoiling else 0
            if args.verbose:
                print(f"round {n} ({'spoilt' if spoiling else 'clean'}"
                      f"{', debug' if debug else ''}): asked {dict(proxy.counts)}", flush=True)
                for line in proxy.log:
                    print("   spoilt:", line)
    except mash.Crash as c:
        print(f"bad_server: FAILED in round {n} (seed {args.seed}, "
              f"{'spoilt' if spoiling else 'clean'}{', debug' if debug else ''}): {c}")
        for line in proxy.log[-30:]:
            print("   spoilt:", line)
        if r and r.g.p.poll() is None:
            try:
                r.g.do(do="screenshot", path=str(work / "last.png"))
            except mash.Crash:
                pass
            r.g.p.kill()
        if r:
            r.g.err.seek(0)
            (work / "log.txt").write_text(r.g.err.read()[-300000:], encoding="utf-8")
        print(f"data, log.txt and last.png kept in {work}")
        return 1
    finally:
        proxy.stop()
        server.terminate()
        server.wait(timeout=30)
    took = time.monotonic() - started
    print(f"bad_server: {args.rounds} rounds, seed {args.seed}, {spoilt} answers spoilt, "
          f"{took:.0f} s, no fault")
    shutil.rmtree(work, ignore_errors=True)
    return 0


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    ap.add_argument("--drive", default="build/bin/velmora-drive")
    ap.add_argument("--rounds", type=int, default=20)
    ap.add_argument("--actions", type=int, default=60, help="actions in each round")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--rate", type=float, default=0.5, help="share of answers spoilt")
    ap.add_argument("--slow", action="store_true", help="let answers come after the time-outs")
    ap.add_argument("--debug", action="store_true", help="every round as a development build")
    ap.add_argument("--mixed", action="store_true", help="half the rounds as a development build")
    ap.add_argument("--verbose", action="store_true")
    sys.exit(run(ap.parse_args()))


if __name__ == "__main__":
    main()
