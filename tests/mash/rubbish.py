#!/usr/bin/env python3
"""Feeds the game damaged saves and preferences: each round takes a copy of a played data
directory, damages one of its files, starts the game on it, plays a little and quits. The game
must neither crash nor lose the good copy that it keeps beside a save.

    tests/mash/rubbish.py --drive build/bin/velmora-drive [--from DATA] --rounds 20 --seed 1

Without --from, a short mash from an empty directory plays the game a little first.
"""
import argparse
import json
import random
import shutil
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import mash  # noqa: E402


def damage(rng, data):
    """Damages one file of the data directory; says what it did."""
    files = sorted(p for p in (data / "files").glob("*") if p.is_file())
    prefs = data / "preferences.json"
    if prefs.exists():
        files.append(prefs)
    target = rng.choice(files)
    raw = bytearray(target.read_bytes())
    kind = rng.choice(["truncate", "flip", "junk", "empty", "types", "huge"])
    if kind == "truncate" and raw:
        raw = raw[: rng.randrange(len(raw))]
    elif kind == "flip" and raw:
        for _ in range(rng.randint(1, 8)):
            raw[rng.randrange(len(raw))] ^= 1 << rng.randrange(8)
    elif kind == "junk":
        at = rng.randrange(len(raw) + 1)
        raw[at:at] = bytes(rng.randrange(256) for _ in range(rng.randint(1, 64)))
    elif kind == "empty":
        raw = bytearray()
    else:
        try:
            table = json.loads(raw.decode("utf-8-sig"))
            values = table.get("values") if isinstance(table, dict) else None
        except ValueError:
            values = None
        if not values:
            raw = bytearray(b"[]")
        else:
            i = rng.randrange(len(values))
            values[i] = rng.choice([None, 12, [], {}, True]) if kind == "types" else \
                rng.choice(["99999999999999999999", "-2147483649", "1e309", "NaN", "-1"])
            raw = bytearray(json.dumps(table, ensure_ascii=False).encode("utf-8"))
    target.write_bytes(bytes(raw))
    return f"{kind} {target.name}"


def played(args):
    """A data directory that a short mash has played into, for a run without --from."""
    base = Path(tempfile.mkdtemp(prefix="velmora-rubbish-base-")) / "data"
    mashed = argparse.Namespace(drive=args.drive, actions=1500, seed=args.seed, start=None,
                                keep=str(base), debug=False)
    if mash.run(mashed) != 0:
        sys.exit(1)
    return base


def run(args):
    rng = random.Random(args.seed)
    base = Path(args.start) if args.start else played(args)
    for r in range(1, args.rounds + 1):
        work = Path(tempfile.mkdtemp(prefix="velmora-rubbish-"))
        data = work / "data"
        shutil.copytree(base, data)
        what = damage(rng, data)
        backups = {p.name: p.read_bytes() for p in (data / "files").glob("*.bk")}
        g = mash.Game(args.drive, data, args.seed + r, False)
        try:
            g.do(do="step", seconds=8)
            for _ in range(30):
                objs = [o for o in g.do(do="look")["objects"] if "tap" in o]
                if objs:
                    x, y = rng.choice(objs)["tap"]
                    g.do(do="tap", x=x, y=y)
                g.do(do="step", seconds=0.5)
            g.quit()
        except mash.Crash as c:
            print(f"rubbish: FAILED in round {r} ({what}): {c}\ndata kept in {work}")
            return 1
        # A backup may be replaced by a newer good save, but never by nothing.
        for name, before in backups.items():
            after = data / "files" / name
            if before and not (after.exists() and after.stat().st_size > 0):
                print(f"rubbish: FAILED in round {r} ({what}): the good copy {name} is gone")
                return 1
        shutil.rmtree(work, ignore_errors=True)
    if not args.start:
        shutil.rmtree(base.parent, ignore_errors=True)
    print(f"rubbish: {args.rounds} damaged starts, seed {args.seed}, no crash, no lost backup")
    return 0


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    ap.add_argument("--drive", default="build/bin/velmora-drive")
    ap.add_argument("--from", dest="start", help="a played data directory (default: mash one)")
    ap.add_argument("--rounds", type=int, default=20)
    ap.add_argument("--seed", type=int, default=1)
    sys.exit(run(ap.parse_args()))


if __name__ == "__main__":
    main()
