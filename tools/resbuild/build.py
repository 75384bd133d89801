#!/usr/bin/env python3
"""Builds the game's resources: turns the sources under resources/ into what the game loads.

Each module in rules/ contributes rules through `rules(src, out)`. A rule names its inputs, its
outputs and a module-level function that makes the outputs; it runs when an output is missing or
older than an input or than the module that defines it. Every source that no rule takes as input
is copied as it is. Rules run in parallel, stage by stage (see rule.py)."""

from __future__ import annotations

import argparse
import importlib
import os
import shutil
import sys
import time
from concurrent.futures import ProcessPoolExecutor, as_completed
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from rule import Rule  # noqa: E402

HERE = Path(__file__).resolve().parent
IGNORED_SUFFIXES = {".md", ".py", ".pyc"}


def load_rule_modules():
    modules = []
    for path in sorted((HERE / "rules").glob("*.py")):
        if path.name.startswith("_"):
            continue
        modules.append((path, importlib.import_module(f"rules.{path.stem}")))
    return modules


def stale(rule: Rule, stamp: float) -> bool:
    newest = max([stamp] + [p.stat().st_mtime for p in rule.inputs if p.exists()])
    for out in rule.outputs:
        if not out.exists() or out.stat().st_mtime < newest:
            return True
    return False


def run_rule(rule: Rule) -> str:
    for out in rule.outputs:
        out.parent.mkdir(parents=True, exist_ok=True)
    rule.action(rule)
    return rule.name


def copy_rule(rule: Rule) -> None:
    shutil.copyfile(rule.inputs[0], rule.outputs[0])


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--src", type=Path, required=True)
    ap.add_argument("--out", type=Path, required=True)
    ap.add_argument("-j", "--jobs", type=int, default=os.cpu_count())
    args = ap.parse_args()
    src, out = args.src.resolve(), args.out.resolve()
    out.mkdir(parents=True, exist_ok=True)

    rules: list[tuple[Rule, float]] = []
    claimed: set[Path] = set()
    for path, module in load_rule_modules():
        stamp = path.stat().st_mtime
        for r in module.rules(src, out):
            rules.append((r, stamp))
            claimed.update(p.resolve() for p in r.inputs)
        claimed.update(p.resolve() for p in getattr(module, "claims", lambda s: [])(src))

    for f in sorted(src.rglob("*")):
        if f.is_file() and f.resolve() not in claimed and f.suffix not in IGNORED_SUFFIXES:
            rel = f.relative_to(src)
            rules.append((Rule(f"copy {rel}", [f], [out / rel], copy_rule), 0.0))

    started = time.monotonic()
    failures = ran = 0
    with ProcessPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for stage in sorted({r.stage for r, _ in rules}):
            # staleness is judged only now, once the stages before have written their outputs
            todo = [r for r, stamp in rules if r.stage == stage and stale(r, stamp)]
            futures = {pool.submit(run_rule, r): r for r in todo}
            for n, fut in enumerate(as_completed(futures), 1):
                r = futures[fut]
                try:
                    fut.result()
                    if not r.name.startswith("copy ") or n == len(todo):
                        print(f"[{ran + n}] {r.name}", flush=True)
                except Exception as e:  # one message per broken source, then go on
                    failures += 1
                    print(f"error: {r.name}: {e}", file=sys.stderr, flush=True)
                    for o in r.outputs:
                        o.unlink(missing_ok=True)
            ran += len(todo)
    print(f"resources: {ran} of {len(rules)} rules ran in {time.monotonic() - started:.1f} s"
          + (f", {failures} failed" if failures else ""))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
