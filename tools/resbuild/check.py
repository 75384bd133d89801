#!/usr/bin/env python3
"""Checks the built resources. Each module in rules/ may define `check(src, out)`, which returns
a list of problems, each naming its file and, where it has one, its cell or line."""

from __future__ import annotations

import argparse
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from build import load_rule_modules  # noqa: E402


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--src", type=Path, required=True)
    ap.add_argument("--out", type=Path, required=True)
    args = ap.parse_args()
    problems: list[str] = []
    checked = 0
    for _, module in load_rule_modules():
        if hasattr(module, "check"):
            checked += 1
            problems += module.check(args.src.resolve(), args.out.resolve())
    for p in problems:
        print(p, file=sys.stderr)
    print(f"resource checks: {checked} checkers, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
