#!/usr/bin/env python3
"""Mashes the game through velmora-drive with random taps, drags, double taps, trips to the
background, day changes and network loss, and fails on a crash, a complaint, a negative count in
the saves, or a state that no tap can leave.

    tests/mash/mash.py --drive build/bin/velmora-drive --actions 2000 --seed 1 [--from DATA] [--debug]

A failure prints the seed, the action's number and the last actions, which replay it exactly.
"""
import argparse
import json
import random
import shutil
import subprocess
import sys
import tempfile
import time
from collections import Counter, deque
from pathlib import Path

# Keys whose -1 means "none" rather than a count.
NEGATIVE_ALLOWED = ("InterruptionStoryBranch", "ChoiceHistory", "HighLowMovieInterruptionExp")
STUCK_SECONDS = 90.0  # game time without anything to tap
SCREEN = (563, 1218)


class Crash(Exception):
    pass


class Game:
    def __init__(self, drive, data, seed, debug, extra=(), now="2026-12-29 10:00:00"):
        args = [drive, "--data-dir", str(data), "--seed", str(seed), "--now", now, *extra]
        if debug:
            args.append("--debug")
        # The log may hold answers of a server that sent rubbish.
        self.err = tempfile.TemporaryFile(mode="w+", errors="replace")
        self.p = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=self.err, text=True)

    def do(self, **req):
        try:
            self.p.stdin.write(json.dumps(req, ensure_ascii=False) + "\n")
            self.p.stdin.flush()
            line = self.p.stdout.readline()
        except BrokenPipeError:
            line = ""
        if not line:
            self.p.wait()
            self.err.seek(0)
            tail = self.err.read()[-3000:]
            raise Crash(f"the game died (exit {self.p.returncode}) on {req}\n{tail}")
        answer = json.loads(line)
        if not answer.get("ok", False):
            raise Crash(f"the driver refused {req}: {answer}")
        return answer

    def quit(self):
        """Quits as closing the window does; a failed exit or a sanitizer's report is a crash."""
        try:
            self.do(do="quit")
        except Crash:
            pass
        self.p.wait(timeout=60)
        self.err.seek(0)
        log = self.err.read()
        reports = [ln for ln in log.splitlines() if "runtime error:" in ln or "Sanitizer" in ln]
        if self.p.returncode != 0 or reports:
            raise Crash(f"the game quit with exit {self.p.returncode}\n" + "\n".join(reports[:20]))


def negatives(data):
    found = []
    for f in sorted((data / "files").glob("*.json")):
        try:
            table = json.loads(f.read_text(encoding="utf-8-sig"))
        except (ValueError, OSError):
            continue  # a file being replaced; the game's own loader judges it
        for k, v in zip(table.get("keys", []), table.get("values", [])):
            if k.startswith(NEGATIVE_ALLOWED):
                continue
            try:
                if float(v) < 0:
                    found.append(f"{f.name}: {k} = {v}")
            except (TypeError, ValueError):
                pass
    return found


def is_debug_tool(o):
    return any(f.startswith("Debug") or "._btnDebug" in f for f in o.get("fields", []))


def pick(rng, g, seen=None):
    """One random action, as the request to send. A look that finds something to tap is noted in
    `seen`: the game is waiting for the player then, however often it is busy at the checks."""
    roll = rng.random()
    if roll < 0.45:
        objs = [o for o in g.do(do="look")["objects"] if "tap" in o]
        if objs and seen is not None:
            seen.append(True)
        # A development build's tools are tried now and then only: the dialog catalogue's
        # arrows open a neighbour over every dialog, two ways up against one close, and a
        # tapper who took them as often as the rest would hardly leave the dialogs again.
        if rng.random() < 0.9:
            objs = [o for o in objs if not is_debug_tool(o)]
        if objs:
            x, y = rng.choice(objs)["tap"]
            return {"do": "tap", "x": x, "y": y}
    if roll < 0.70:
        return {"do": "tap", "x": rng.uniform(0, SCREEN[0]), "y": rng.uniform(0, SCREEN[1])}
    if roll < 0.75:
        a = [rng.uniform(0, SCREEN[0]), rng.uniform(0, SCREEN[1])]
        b = [rng.uniform(0, SCREEN[0]), rng.uniform(0, SCREEN[1])]
        return {"do": "drag", "from": a, "to": b, "seconds": rng.uniform(0.05, 0.6)}
    if roll < 0.80:
        return {"do": "double", "x": rng.uniform(0, SCREEN[0]), "y": rng.uniform(0, SCREEN[1])}
    if roll < 0.83:
        return {"do": "background", "seconds": rng.choice([5, 60, 3600, 8 * 3600, 86400, 2 * 86400])}
    if roll < 0.86:
        return {"do": "network", "up": rng.random() < 0.6}
    return {"do": "step", "seconds": rng.choice([0.1, 0.3, 1.0, 2.5, 6.0])}


def run(args):
    rng = random.Random(args.seed)
    work = Path(tempfile.mkdtemp(prefix="velmora-mash-"))
    data = work / "data"
    if args.start:
        shutil.copytree(args.start, data)
    else:
        data.mkdir()
    g = Game(args.drive, data, args.seed, args.debug)
    recent = deque(maxlen=20)
    scenes = Counter()
    idle = 0.0
    n = 0
    started = time.monotonic()
    try:
        g.do(do="step", seconds=3)
        for n in range(1, args.actions + 1):
            seen = []
            req = pick(rng, g, seen)
            if seen:
                idle = 0.0
            recent.append(req)
            if req["do"] == "double":
                g.do(do="tap", x=req["x"], y=req["y"])
                g.do(do="tap", x=req["x"], y=req["y"])
            else:
                g.do(**req)
            if req["do"] == "step":
                idle += req["seconds"]
            if n % 25 == 0:
                if rng.random() < 0.3:
                    g.do(do="network", up=True)  # long outages are tried, but not for ever
                look = g.do(do="look")
                scenes[look.get("scene", "?")] += 1
                if any("tap" in o for o in look["objects"]):
                    idle = 0.0
                else:
                    g.do(do="step", seconds=5)
                    idle += 5
                    if idle > STUCK_SECONDS:
                        raise Crash(f"nothing to tap for {idle:.0f} s in {look.get('scene')}")
                for e in g.do(do="journal")["events"]:
                    if e.get("kind") == "complaint":
                        raise Crash(f"complaint: {e.get('text')}")
                bad = negatives(data)
                if bad:
                    raise Crash("negative counts: " + "; ".join(bad))
        g.quit()
    except Crash as c:
        print(f"mash: FAILED at action {n} (seed {args.seed}): {c}")
        print("last actions:")
        for r in recent:
            print("  ", json.dumps(r, ensure_ascii=False))
        if g.p.poll() is None:  # still alive: keep what the player would see
            try:
                g.do(do="screenshot", path=str(work / "last.png"))
                names = [o.get("name") for o in g.do(do="look")["objects"] if o.get("rect")]
                (work / "last-look.txt").write_text("\n".join(map(str, names)), encoding="utf-8")
                g.err.seek(0)
                (work / "log.txt").write_text(g.err.read()[-200000:], encoding="utf-8")
            except Crash:
                pass
        print(f"data, last.png and last-look.txt kept in {work}")
        return 1
    took = time.monotonic() - started
    seen = ", ".join(f"{k} {v}" for k, v in scenes.most_common())
    print(f"mash: {args.actions} actions, seed {args.seed}, {took:.0f} s, no fault; scenes: {seen}")
    if args.keep:
        shutil.copytree(data, args.keep, dirs_exist_ok=True)
    shutil.rmtree(work, ignore_errors=True)
    return 0


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    ap.add_argument("--drive", default="build/bin/velmora-drive")
    ap.add_argument("--actions", type=int, default=2000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--from", dest="start", help="start from a copy of this data directory")
    ap.add_argument("--keep", help="copy the final data directory here")
    ap.add_argument("--debug", action="store_true", help="run as a development build")
    sys.exit(run(ap.parse_args()))


if __name__ == "__main__":
    main()
