"""Checks on the parsed screenplays and the home screen's text tables: jumps that land, chapters
that are reached, the branch shapes the game relies on, lines that fit the window, pattern ids
that exist and glyphs that a font can draw."""

from __future__ import annotations

import json
import math
import shutil
import subprocess
from pathlib import Path

from rules._delivery import delivered_sound
from rules._screenplay import POSITION_X, PRAVIK, Story, read_tsv

# Chapters at which an episode starts when the home screen or the episode list opens it.
ENTRY_CHAPTERS = {"Lv02": {0, 1, 2}, "Lv06a": {0, 1, 2}, "Lv06b": {0, 1, 2},
                  "Lv03": {0, 4, 5}, "Lv04": {0, 4, 5}, "Lv05": {0, 4, 5},
                  "Lv07a": {0, 1, 2, 3, 4, 5, 6}, "Lv07b": {0, 1, 2, 3, 4, 5, 6},
                  "tutorial": {0, 1}}

# The choices the branching rules depend on: {value: chapter} of the choice in chapter 0.
ROUTE_CHOICES = {"Lv03": {1: 1, 0: 2}, "Lv04": {1: 1, 0: 2}, "Lv05": {1: 1, 0: 2},
                 "Lv07a": {1: 1, 0: 4}, "Lv07b": {1: 1, 0: 4}}
PROLOGUE_CELLS = 20
# Steps 3, 5, 7 and 9 come from the balloons; the scenario raises the others.
TUTORIAL_STEPS = [0, 1, 2, 4, 6, 8, 10]
SHAKE_AT = {61: 1, 62: 2, 63: 3, 70: 1, 71: 2, 72: 3}
# Effects that end a busy state which an eye closing leaves behind (see the eyes check).
CLEARS_BUSY = {(1, None), (5, 10), (5, 11), (5, 12), (22, None), (24, None), (3, 6)}

ROW_WIDTH = 22.0  # full-width characters per row of the text window
ROWS = 3
PLAYER_NAME_WIDTH = 10.0

def text_rows(text: str) -> int:
    rows = 0
    for part in text.replace("ヒロイン", "\0").replace("ハルネ", "\0").split("\n"):
        width = 0.0
        for ch in part:
            if ch == "\0":
                width += PLAYER_NAME_WIDTH
            else:
                width += 0.5 if ord(ch) < 0x2000 or 0xFF61 <= ord(ch) <= 0xFF9F else 1.0
        rows += max(1, math.ceil(width / ROW_WIDTH))
    return rows


def story_problems(name: str, story: Story) -> list[str]:
    problems = list(story.errors)
    where = lambda c, i: f"{name}.story:{story.lines[c][i]}"  # noqa: E731
    count = len(story.chapters)
    reached = set(ENTRY_CHAPTERS.get(name, {0})) & set(range(count))
    todo = list(reached)
    while todo:
        c = todo.pop()
        for i, cell in enumerate(story.chapters[c]):
            targets = [e["next_scene_ids"][0] for e in cell.get("choice", [])]
            if "next_scene_index" in cell:
                targets.append(cell["next_scene_index"])
            for t in targets:
                if t >= count:
                    problems.append(f"{where(c, i)}: jump to chapter {t}, which does not exist")
                elif t not in reached:
                    reached.add(t)
                    todo.append(t)
    for c in range(count):
        if c not in reached:
            line = story.lines[c][0] if story.lines[c] else 0
            problems.append(f"{name}.story:{line}: nothing reaches chapter {c}")
        if not story.chapters[c]:
            problems.append(f"{name}.story: chapter {c} has no cells")
    for c, cells in enumerate(story.chapters):
        for i, cell in enumerate(cells):
            if text_rows(cell.get("text", "")) > ROWS:
                problems.append(f"{where(c, i)}: the line needs more than {ROWS} rows "
                                f"with a ten-character name")
            effects = [(e["id"], e["value_id"]) for e in cell.get("multi_effect", [])]
            if (3, 7) in effects:
                after = effects[effects.index((3, 7)) + 1:]
                if not any(e in CLEARS_BUSY or (e[0], None) in CLEARS_BUSY for e in after):
                    problems.append(f"{where(c, i)}: closing the eyes needs a shake, a veil "
                                    f"coming in or opening eyes after it in the same cell")
            xs = {POSITION_X[e["position"]] for e in cell.get("character", [])
                  if e["character_id"] <= 4}
            for eid, value in effects:
                if eid == 24 and POSITION_X[SHAKE_AT[value]] not in xs:
                    problems.append(f"{where(c, i)}: nobody stands where the shake is aimed")
    problems += route_problems(name, story)
    return problems


def route_problems(name: str, story: Story) -> list[str]:
    problems = []
    if name in ROUTE_CHOICES and story.chapters:
        choices = [c for c in story.chapters[0] if "choice" in c]
        got = {e["flags"][0]: e["next_scene_ids"][0] for c in choices for e in c["choice"]}
        if len(choices) != 1 or got != ROUTE_CHOICES[name]:
            problems.append(f"{name}.story: chapter 0 must end in one choice with value->chapter "
                            f"{ROUTE_CHOICES[name]}, has {got}")
        elif "choice" not in story.chapters[0][-1]:
            problems.append(f"{name}.story: the choice must be the last cell of chapter 0")
    if name in ("Lv03", "Lv04", "Lv05"):
        for c in (1, 2):
            if c >= len(story.chapters) or story.chapters[c][-1].get("next_scene_index") != 3:
                problems.append(f"{name}.story: chapter {c} must end with '-> 3'")
    if name == "Prologue" and story.chapters:
        cells = story.chapters[0]
        if len(cells) != PROLOGUE_CELLS or not all(c.get("text") for c in cells):
            problems.append(f"Prologue.story: chapter 0 needs {PROLOGUE_CELLS} cells with text, "
                            f"has {len(cells)}")
    if name == "tutorial" and story.chapters:
        steps = [c["event"]["tutorial"] for c in story.chapters[0]
                 if "tutorial" in c.get("event", {})]
        if steps != TUTORIAL_STEPS:
            problems.append(f"tutorial.story: chapter 0 must raise the steps {TUTORIAL_STEPS} in order, "
                            f"raises {steps}")
    return problems


def pattern_problems(name: str, story: Story, patterns: dict) -> list[str]:
    problems = []
    for c, cells in enumerate(story.chapters):
        for i, cell in enumerate(cells):
            for e in cell.get("character", []):
                table = patterns.get(str(e["character_id"]), {})
                for pid in e["pattern_ids"]:
                    if str(pid) not in table:
                        problems.append(f"{name}.story:{story.lines[c][i]}: character "
                                        f"{e['character_id']} has no pattern {pid}")
    return problems


# ---------------------------------------------------------------- the home screen's text tables

MINI_TYPES = ["Lv01", "Lv02", "Lv03", "Lv04", "Lv05", "Lv06A", "Lv06B", "Lv07Aa", "Lv07Ab",
              "Lv07Ba", "Lv07Bb"]
BALLOON_COUNTS = {"Serif": 12, "CallOut": 4}
BALLOON_WIDTH = 16  # characters a balloon holds on one line


def text_table_problems(src: Path) -> list[str]:
    problems = []

    def load(name):
        path = src / "infos" / f"{name}.json"
        if not path.exists():
            problems.append(f"infos/{name}.json: missing")
            return None
        return json.loads(path.read_text(encoding="utf-8"))

    balloons = load("HomeBalloon")
    for t in MINI_TYPES if balloons is not None else []:
        for kind, least in BALLOON_COUNTS.items():
            texts = balloons.get(t, {}).get(kind, [])
            if len(texts) < least:
                problems.append(f"infos/HomeBalloon.json: {t}.{kind} has {len(texts)} texts, "
                                f"needs {least}")
            for i, text in enumerate(texts):
                if max(len(row) for row in text.split("\n")) > BALLOON_WIDTH:
                    problems.append(f"infos/HomeBalloon.json: {t}.{kind}[{i}] is too long")
    level_up = load("LevelUp")
    for t in MINI_TYPES if level_up is not None else []:
        if not level_up.get(t, {}).get("Name") or not level_up.get(t, {}).get("MiniChara"):
            problems.append(f"infos/LevelUp.json: {t} needs a Name and a MiniChara")
    comments = load("ExpTankComments")
    if comments is not None:
        keys = [k for k in comments if k != "0.5_max"]
        if not keys or float(keys[0]) != 0 or [float(k) for k in keys] != sorted(
                float(k) for k in keys):
            problems.append("infos/ExpTankComments.json: thresholds must rise from 0")
        for k, entries in comments.items():
            for i, e in enumerate(entries):
                if not e.get("comments") or not isinstance(e.get("face_id"), int):
                    problems.append(f"infos/ExpTankComments.json: {k}[{i}] needs comments "
                                    f"and a face_id")
    tips = load("Tips")
    if tips is not None and (len(tips) < 10 or not all(t.get("title") and t.get("description")
                                                       for t in tips)):
        problems.append("infos/Tips.json: at least 10 tips, each with a title and description")
    return problems


# The text fonts: M PLUS first, Noto Sans CJK for the glyphs it lacks.
FONTS = ["M PLUS 2", "Noto Sans CJK JP"]


def font_coverage() -> tuple[set[int], list[str]]:
    covered: set[int] = set()
    problems = []
    if not shutil.which("fc-match"):
        return covered, ["fc-match is missing: cannot check the glyphs"]
    for family in FONTS:
        found = subprocess.run(["fc-match", "-f", "%{family}|%{file}", family],
                               capture_output=True, text=True).stdout
        if not found.startswith(family):
            problems.append(f"font '{family}' is not installed")
            continue
        query = subprocess.run(["fc-query", "-f", "%{family}|%{charset}\n",
                                found.split("|", 1)[1]], capture_output=True, text=True).stdout
        for line in query.splitlines():
            if line.split("|")[0].split(",")[0] != family:
                continue
            for span in line.split("|", 1)[1].split():
                lo, _, hi = span.partition("-")
                covered.update(range(int(lo, 16), int(hi or lo, 16) + 1))
    return covered, problems


def glyph_problems(texts: list[tuple[str, str]]) -> list[str]:
    """texts: (where, text) pairs; reports each missing glyph once, at its first place."""
    covered, problems = font_coverage()
    if problems:
        return problems
    seen = set()
    for where, text in texts:
        for ch in text:
            if ch not in seen and ch != "\n" and ord(ch) not in covered:
                seen.add(ch)
                problems.append(f"{where}: no font has the glyph '{ch}' (U+{ord(ch):04X})")
    return problems


def all_texts(src: Path, stories: dict[str, Story]) -> list[tuple[str, str]]:
    texts = []
    for name, story in stories.items():
        for c, cells in enumerate(story.chapters):
            for i, cell in enumerate(cells):
                where = f"{name}.story:{story.lines[c][i]}"
                texts.append((where, cell.get("text", "")))
                texts += [(where, e["title"]) for e in cell.get("choice", [])]
    for table in ("conf_display_name",):
        texts += [(f"{table}.tsv:{n}", cols[1]) for n, cols in
                  read_tsv(src / PRAVIK / f"{table}.tsv")]

    def strings(value):
        if isinstance(value, str):
            yield value
        elif isinstance(value, dict):
            for v in value.values():
                yield from strings(v)
        elif isinstance(value, list):
            for v in value:
                yield from strings(v)

    for name in ("HomeBalloon", "ExpTankComments", "Tips", "LevelUp", "Collection"):
        path = src / "infos" / f"{name}.json"
        if path.exists():
            texts += [(f"infos/{name}.json", t) for t in
                      strings(json.loads(path.read_text(encoding="utf-8")))]
    return texts


# ---------------------------------------------------------------- pictures and sounds the tables name

OVERLAY_KEYS_FROM = 51  # keys of conf_bg_img from here on are overlay layers, not backgrounds
ASSET_SUFFIXES = (".png", ".jpg", ".ogg", ".wav", ".mp3")


def asset_problems(src: Path, out: Path) -> list[str]:
    """Every picture and sound a table names must be built. A folder is checked once the build
    makes it at all, so the scripts can be written before the art and music exist."""
    d = src / PRAVIK
    wanted: list[tuple[str, str, str]] = []  # (where, folder, file stem)
    for n, cols in read_tsv(d / "conf_bg_img.tsv"):
        folder = "Sprites/Story/Filter" if int(cols[0]) >= OVERLAY_KEYS_FROM \
            else "Sprites/Story/Background"
        wanted.append((f"conf_bg_img.tsv:{n}", folder, Path(cols[1]).stem))
    for table in ("conf_bgm", "conf_se"):
        wanted += [(f"{table}.tsv:{n}", "Sounds", Path(cols[1]).stem)
                   for n, cols in read_tsv(d / f"{table}.tsv")]
    wanted += [(f"cast.tsv:{n}", "Sprites/Story/Still", cols[1])
               for n, cols in read_tsv(d / "cast.tsv") if cols[0] == "still"]
    problems = []
    for where, folder, stem in wanted:
        base = out / folder
        if folder == "Sounds" and delivered_sound(out, stem):
            continue
        if base.is_dir() and not any((base / (stem + s)).exists() for s in ASSET_SUFFIXES):
            problems.append(f"{where}: {folder}/{stem} is not built")
    return problems
