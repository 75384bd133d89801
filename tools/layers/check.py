#!/usr/bin/env python3
"""Checks that every #include in src/ and server/ points down the layers of docs/architecture.md.

engine < storage < framework < services < backend < story < home < features < debug < app: the
architecture's framework layer is two libraries, the services on top of the framework.
desktop implements the engine's platform and sees only the engine; only app wires it in.
server is the local backend, sharing no code with the game; only app embeds it.

Prints each include that breaks the order as file:line and exits 1; exits 0 when none does.
  python3 tools/layers/check.py [--root DIR]
"""

import argparse
import re
import sys
from pathlib import Path

ORDER = ["engine", "storage", "framework", "services", "backend", "story", "home", "features",
         "debug", "app"]
# The layers that stand beside the order, and who may include them besides themselves.
SIDE = {"desktop": {"sees": {"engine"}, "seen_by": {"app"}},
        "server": {"sees": set(), "seen_by": {"app"}}}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCES = (".h", ".cpp", ".in")


def layer_of_path(rel):
    """The layer of a file given by its path under the root, or None outside src/ and server/."""
    parts = rel.parts
    if parts[0] == "server":
        return "server"
    if parts[0] == "src" and len(parts) > 2:
        return parts[1]
    return None


def layer_of_include(root, source, name):
    """The layer that `#include "name"` in `source` reaches; None when it reaches no known file."""
    first = name.split("/")[0]
    if first == "velmora_server":
        return "server"
    if (root / "src" / name).is_file():
        return layer_of_path(Path("src") / name)
    beside = source.parent / name
    if beside.is_file():
        return layer_of_path(beside.resolve().relative_to(root))
    return None


def allowed(frm, to):
    if frm == to:
        return True
    if to in SIDE:
        return frm in SIDE[to]["seen_by"]
    if frm in SIDE:
        return to in SIDE[frm]["sees"]
    if frm not in ORDER or to not in ORDER:
        return False
    return ORDER.index(to) < ORDER.index(frm)


def check(root):
    problems = []
    for top in ("src", "server"):
        for source in sorted((root / top).rglob("*")):
            if source.suffix not in SOURCES or not source.is_file():
                continue
            rel = source.relative_to(root)
            frm = layer_of_path(rel)
            if frm is None:
                continue
            for no, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                to = layer_of_include(root, source, m.group(1))
                if to is not None and not allowed(frm, to):
                    problems.append(f"{rel}:{no}: {frm} includes {m.group(1)} of {to}")
    return problems


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", type=Path, default=Path(__file__).resolve().parents[2])
    args = ap.parse_args()
    root = args.root.resolve()
    problems = check(root)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} includes point up or across the layers", file=sys.stderr)
        return 1
    print("layers: every include points down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
