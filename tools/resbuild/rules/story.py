"""The story: turns the screenplays (resources/infos/pravik/*.story) and the name tables (*.tsv)
into the episode and table JSON that the story player reads, and checks that every name a
script uses exists, every jump lands and every chapter can be reached.

The screenplay format is described in docs/story.md."""

from __future__ import annotations

import json
import math
import re
import shutil
import subprocess
from dataclasses import dataclass, field
from pathlib import Path

from rule import Rule

PRAVIK = Path("infos/pravik")
TABLES = ["conf_display_name", "conf_bg_img", "conf_bgm", "conf_se"]
STORY_FILES = ["Prologue", "Lv01", "tutorial", "Lv02", "Lv03", "Lv04", "Lv05", "Lv06a", "Lv06b",
               "Lv07a", "Lv07b", "End1", "End2", "End3", "End4", "Special01", "Special02"]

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

POSITIONS = {"left": 1, "center": 2, "right": 3}
POSITION_X = {1: -340, 2: 0, 3: 320}
ANIMATIONS = {"fadein": 1, "fadeout": 2, "silhouette-in": 3, "silhouette-out": 4,
              "silhouette-on": 5, "silhouette-off": 6, "silhouette-fadeout": 7, "shake-on": 8,
              "blur-on": 9, "blur-off": 10}
LEAVING = {2, 7}
SHAKE_AT = {61: 1, 62: 2, 63: 3, 70: 1, 71: 2, 72: 3}
FADES = {"to-black": 1, "from-black": 2, "to-white": 3, "from-white": 4}
EFFECTS = {
    "shake": (1, {"short": 1, "medium": 2, "long": 3}),
    "eyes": (3, {"open": 6, "close": 7}),
    "sepia": (4, {"on": 8, "off": 9}),
    "veil": (5, {"white-in": 10, "black-in": 11, "red-in": 12, "off": 31, "white": 48,
                 "black": 49, "red": 50}),
    "vibe": (10, {"": 20}),
    "flash-red": (12, {"1": 24, "2": 25, "3": 26}),
    "flash-white": (13, {"1": 27, "2": 28, "3": 29}),
    "flash-black": (17, {"1": 39, "2": 40, "3": 41}),
    "blur": (21, {"on": 55, "off": 56}),
    "sleep": (22, {"on": 57, "off": 58}),
    "light": (23, {"on": 59, "off": 60}),
    "jump": (24, {"left": 61, "center": 62, "right": 63}),
    "sway": (24, {"left": 70, "center": 71, "right": 72}),
}
# Effects that end a busy state which an eye closing leaves behind (see the eyes check).
CLEARS_BUSY = {(1, None), (5, 10), (5, 11), (5, 12), (22, None), (24, None), (3, 6)}

ROW_WIDTH = 22.0  # full-width characters per row of the text window
ROWS = 3
PLAYER_NAME_WIDTH = 10.0
DEFAULT_DURATION = 0.5


class ScriptError(Exception):
    pass


@dataclass
class Tables:
    names: dict[str, int] = field(default_factory=dict)
    bgs: dict[str, int] = field(default_factory=dict)
    bgms: dict[str, int] = field(default_factory=dict)
    ses: dict[str, int] = field(default_factory=dict)
    charas: dict[str, int] = field(default_factory=dict)
    outfits: dict[tuple[str, str], int] = field(default_factory=dict)
    faces: dict[tuple[str, str], int] = field(default_factory=dict)
    stills: dict[str, tuple[int, int]] = field(default_factory=dict)


def read_tsv(path: Path) -> list[tuple[int, list[str]]]:
    rows = []
    for n, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if line.strip() and not line.startswith("#"):
            rows.append((n, line.split("\t")))
    return rows


def load_tables(src: Path) -> Tables:
    d = src / PRAVIK
    t = Tables()
    for _, cols in read_tsv(d / "conf_display_name.tsv"):
        t.names[cols[1]] = int(cols[0])
    for attr, table in (("bgs", "conf_bg_img"), ("bgms", "conf_bgm"), ("ses", "conf_se")):
        target = getattr(t, attr)
        for _, cols in read_tsv(d / f"{table}.tsv"):
            key = int(cols[0])
            target[Path(cols[1]).stem] = key
            for alias in cols[2:]:
                target[alias] = key
    for _, cols in read_tsv(d / "cast.tsv"):
        kind = cols[0]
        if kind == "chara":
            t.charas[cols[1]] = int(cols[2])
        elif kind == "outfit":
            t.outfits[(cols[1], cols[2])] = int(cols[3])
        elif kind == "face":
            t.faces[(cols[1], cols[2])] = int(cols[3])
        elif kind == "still":
            t.stills[cols[1]] = (int(cols[2]), int(cols[3]))
    return t


def table_json(path: Path) -> dict:
    out = {}
    for _, cols in read_tsv(path):
        key = cols[0]
        if path.stem == "conf_display_name":
            out[key] = {"name": cols[1]}
        elif path.stem == "conf_bg_img":
            out[key] = {"file_name": cols[1]}
        else:
            out[key] = cols[1]
    return out


# ---------------------------------------------------------------- screenplay parsing

@dataclass
class Actor:
    position: int
    outfit: int
    face: int
    gray: bool = False


@dataclass
class Pending:
    """Directions gathered for the next cell."""
    bg: list[int] | None = None
    music: dict = field(default_factory=dict)
    se: list[dict] = field(default_factory=list)
    fade: int = 0
    effects: list[dict] = field(default_factory=list)
    duration: float | None = None
    auto: bool = False
    event: dict = field(default_factory=dict)
    anims: dict[str, tuple[int, float]] = field(default_factory=dict)
    leaving: set[str] = field(default_factory=set)
    still: tuple[int, int, int, float] | None = None


@dataclass
class Story:
    chapters: list[list[dict]]
    lines: list[list[int]]  # source line of each cell
    errors: list[str]


class Parser:
    def __init__(self, path: Path, tables: Tables):
        self.path, self.t = path, tables
        self.chapters: list[list[dict]] = []
        self.lines: list[list[int]] = []
        self.errors: list[str] = []
        self.stage: dict[str, Actor] = {}
        self.last_outfit: dict[str, int] = {}
        self.bg: list[int] | None = None
        self.loop_se: int | None = None
        self.still: tuple[int, int] | None = None
        self.p = Pending()
        self.line = 0

    def fail(self, message: str) -> None:
        self.errors.append(f"{self.path.name}:{self.line}: {message}")

    def lookup(self, table: dict, name: str, what: str):
        if name not in table:
            self.fail(f"unknown {what} '{name}'")
            return None
        return table[name]

    def parse(self) -> Story:
        for self.line, raw in enumerate(self.path.read_text(encoding="utf-8").splitlines(), 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            if line.startswith("==="):
                self.chapter(line)
            elif not self.chapters:
                self.fail("text before the first chapter heading '=== 0'")
            elif line.startswith("["):
                for d in re.findall(r"\[([^\]]*)\]", line):
                    self.direction(d.split())
                if re.sub(r"\[[^\]]*\]", "", line).strip():
                    self.fail("text after a direction; put the line on its own row")
            elif line.startswith("?"):
                self.choice(line[1:].strip())
            elif line.startswith("->"):
                self.jump(line[2:].strip())
            elif line.startswith("("):
                self.pause(line)
            else:
                self.speech(line)
        return Story(self.chapters, self.lines, self.errors)

    def chapter(self, line: str) -> None:
        m = re.match(r"===\s*(\d+)", line)
        if not m or int(m.group(1)) != len(self.chapters):
            self.fail(f"chapters are numbered in order: expected '=== {len(self.chapters)}'")
        self.chapters.append([])
        self.lines.append([])
        # Each chapter can open an episode of its own, so the stage starts empty.
        self.stage, self.still, self.loop_se, self.bg = {}, None, None, None

    def add(self, cell: dict) -> None:
        self.chapters[-1].append(cell)
        self.lines[-1].append(self.line)

    # -- directions

    def direction(self, words: list[str]) -> None:
        if not words:
            return
        head, args = words[0], words[1:]
        handler = getattr(self, "d_" + head.replace("-", "_"), None)
        if handler is None:
            self.fail(f"unknown direction '{head}'")
            return
        handler(args)

    def number(self, word: str) -> float | None:
        try:
            return float(word)
        except ValueError:
            return None

    def d_bg(self, args):
        if not args:
            self.fail("[bg] needs a background")
            return
        durations = [a for a in args if self.number(a) is not None]
        names = [a for a in args if self.number(a) is None and a not in ("+", "none")]
        ids = [self.lookup(self.t.bgs, n, "background") for n in names]
        if durations:
            self.p.duration = float(durations[0])
        if None not in ids:
            self.p.bg = ids

    def d_music(self, args):
        if not args:
            self.fail("[music] needs a piece, 'off' or 'fadeout'")
        elif args[0] == "off":
            self.p.music = {"bgm_off": True}
            if len(args) > 1:
                self.p.duration = float(args[1])
        elif args[0] == "fadeout":
            self.p.music = {"bgm_fadeout": True,
                            "bgm_fadeout_duration": float(args[1]) if len(args) > 1 else 1.0}
        else:
            key = self.lookup(self.t.bgms, args[0], "music")
            if key is not None:
                self.p.music = {"bgm_id": key}

    def d_se(self, args):
        if not args:
            self.fail("[se] needs a sound")
            return
        key = self.lookup(self.t.ses, args[0], "sound")
        if key is None:
            return
        entry = {"se_id": key, "play_state": 0, "play_timing": 0, "repeat_flg": False}
        rest = args[1:]
        while rest:
            w = rest.pop(0)
            if w == "loop":
                entry["repeat_flg"] = True
            elif w == "end":
                entry["play_state"] = 1
            elif w == "at" and rest and rest[0].isdigit():
                entry["play_state"], entry["play_timing"] = 2, int(rest.pop(0))
            else:
                self.fail(f"[se] does not know '{w}'")
        self.p.se.append(entry)

    def d_loop(self, args):
        if args == ["off"]:
            self.loop_se = None
        elif args:
            self.loop_se = self.lookup(self.t.ses, args[0], "sound")
        else:
            self.fail("[loop] needs a sound or 'off'")

    def d_fade(self, args):
        if not args or args[0] not in FADES:
            self.fail(f"[fade] takes one of {', '.join(FADES)}")
            return
        self.p.fade = FADES[args[0]]
        if len(args) > 1:
            self.p.duration = float(args[1])

    def d_fx(self, args):
        if not args or args[0] not in EFFECTS:
            self.fail(f"unknown effect '{' '.join(args)}'")
            return
        eid, values = EFFECTS[args[0]]
        rest = args[1:]
        value_word = rest.pop(0) if rest and rest[0] in values else ""
        if value_word not in values:
            self.fail(f"[fx {args[0]}] takes one of {', '.join(values)}")
            return
        while rest:
            w = rest.pop(0)
            if w.startswith("@") and w[1:].isdigit():
                self.p.event["delay_effect"] = int(w[1:])
            elif self.number(w) is not None:
                self.p.duration = float(w)
            else:
                self.fail(f"[fx {args[0]}] does not know '{w}'")
        self.p.effects.append({"id": eid, "value_id": values[value_word]})

    def d_time(self, args):
        self.p.duration = float(args[0])

    def d_auto(self, args):
        self.p.auto = True
        if args:
            self.p.duration = float(args[0])

    def d_wait(self, args):
        self.p.event["tap_wait_time"] = float(args[0])

    def d_instant(self, args):
        self.p.event["text_anim_skip"] = True

    def d_shade(self, args):
        self.p.event["tree_shadow"] = args == ["on"]

    def d_tutorial(self, args):
        self.p.event["tutorial"] = int(args[0])

    def actor_words(self, name, args, actor: Actor):
        for w in args:
            if w in POSITIONS:
                actor.position = POSITIONS[w]
            elif (name, w) in self.t.outfits:
                actor.outfit = self.last_outfit[name] = self.t.outfits[(name, w)]
            elif (name, w) in self.t.faces:
                actor.face = self.t.faces[(name, w)]
            elif w in ANIMATIONS:
                prev = self.p.anims.get(name, (0, DEFAULT_DURATION))
                self.p.anims[name] = (ANIMATIONS[w], prev[1])
            elif w == "gray":
                actor.gray = True
            elif w == "color":
                actor.gray = False
            elif self.number(w) is not None:
                prev = self.p.anims.get(name, (0, DEFAULT_DURATION))
                self.p.anims[name] = (prev[0], float(w))
            else:
                self.fail(f"'{w}' is no position, outfit, face or animation of {name}")

    def cast_name(self, args) -> str | None:
        if not args:
            self.fail("the direction needs a character")
            return None
        name = args[0]
        if name not in self.t.charas:
            self.fail(f"unknown character '{name}'")
            return None
        return name

    def d_enter(self, args):
        name = self.cast_name(args)
        if name is None:
            return
        actor = Actor(2, self.last_outfit.get(name, 1), 101)
        self.actor_words(name, args[1:], actor)
        self.stage[name] = actor
        self.p.leaving.discard(name)

    def on_stage(self, args) -> str | None:
        name = self.cast_name(args)
        if name is not None and name not in self.stage:
            self.fail(f"{name} is not on stage")
            return None
        return name

    def d_exit(self, args):
        name = self.on_stage(args)
        if name is None:
            return
        self.actor_words(name, args[1:], self.stage[name])
        if self.p.anims.get(name, (0, 0))[0] in LEAVING:
            self.p.leaving.add(name)
        else:
            del self.stage[name]
            self.p.anims.pop(name, None)

    def d_set(self, args):
        name = self.on_stage(args)
        if name is not None:
            self.actor_words(name, args[1:], self.stage[name])

    d_face = d_move = d_anim = d_outfit = d_gray = d_set

    def d_clear(self, args):
        self.stage.clear()

    def d_still(self, args):
        if args == ["off"]:
            self.still = None
            return
        if not args:
            self.fail("[still] needs a picture or 'off'")
            return
        found = self.lookup(self.t.stills, args[0], "still")
        if found is None:
            return
        anim, dur = 0, DEFAULT_DURATION
        for w in args[1:]:
            if w in ANIMATIONS:
                anim = ANIMATIONS[w]
            elif self.number(w) is not None:
                dur = float(w)
            else:
                self.fail(f"[still] does not know '{w}'")
        self.still = found
        self.p.still = (found[0], found[1], anim, dur)

    # -- cells

    def characters(self) -> list[dict]:
        entries = []
        for name, a in self.stage.items():
            anim, dur = self.p.anims.get(name, (0, DEFAULT_DURATION))
            entries.append({"character_id": self.t.charas[name], "pattern_ids": [a.outfit, a.face],
                            "pattern_id": a.outfit, "position": a.position, "animation": anim,
                            "duration": dur, "grayscale": a.gray})
        if self.still is not None:
            anim, dur = 0, DEFAULT_DURATION
            if self.p.still is not None:
                anim, dur = self.p.still[2], self.p.still[3]
            entries.insert(0, {"character_id": self.still[0], "pattern_ids": [self.still[1]],
                               "pattern_id": self.still[1], "position": 2, "animation": anim,
                               "duration": dur, "grayscale": False})
        return entries

    def cell(self, text: str, name_id: int, box: bool) -> None:
        p = self.p
        if p.bg is not None:
            self.bg = p.bg
        if self.bg is None:
            self.fail("no background yet: give one with [bg ...] or [bg none]")
            self.bg = []
        se = list(p.se)
        if self.loop_se is not None and not any(e["repeat_flg"] for e in se):
            se.insert(0, {"se_id": self.loop_se, "play_state": 0, "play_timing": 0,
                          "repeat_flg": True})
        cell = {"auto": p.auto, "text": text, "scale": 1.0, "name_id": name_id,
                "bgm_id": p.music.get("bgm_id", 0), "bgm_off": p.music.get("bgm_off", False),
                "bgm_fadeout": p.music.get("bgm_fadeout", False),
                "bgm_fadeout_duration": p.music.get("bgm_fadeout_duration", 0.0),
                "effect_id": p.fade,
                "effect_duration": p.duration if p.duration is not None else DEFAULT_DURATION,
                "is_box_visible": box, "voice": "", "se": se,
                "bg_id": [str(b) for b in self.bg], "character": self.characters(),
                "event": dict(p.event), "multi_effect": list(p.effects)}
        self.add(cell)
        for name in p.leaving:
            self.stage.pop(name, None)
        self.p = Pending()

    def speech(self, line: str) -> None:
        m = re.match(r"^([^:：()（）]*)(?:[(（]([^)）]*)[)）])?\s*[:：]\s?(.*)$", line)
        if not m:
            self.fail("a line is 'name: text', 'name(face): text' or ': text'")
            return
        speaker, face, text = m.group(1).strip(), m.group(2), m.group(3).strip()
        name_id = 0
        if speaker:
            name_id = self.lookup(self.t.names, speaker, "speaker") or 0
        if face:
            if speaker not in self.stage:
                self.fail(f"{speaker} is not on stage to change face")
            elif (speaker, face) not in self.t.faces:
                self.fail(f"{speaker} has no face '{face}'")
            else:
                self.stage[speaker].face = self.t.faces[(speaker, face)]
        if not text:
            self.fail("a speech line needs text")
        self.cell(text.replace("\\n", "\n"), name_id, True)

    def pause(self, line: str) -> None:
        m = re.match(r"^\(pause(?:\s+([\d.]+))?\)$", line)
        if not m:
            self.fail("a staging cell is '(pause)' or '(pause SECONDS)'")
            return
        if m.group(1):
            self.p.auto = True
            self.p.duration = float(m.group(1))
        self.cell("", 0, False)

    def choice(self, rest: str) -> None:
        m = re.match(r"^(-?\d+)\s+(.+?)\s*->\s*(\d+)$", rest)
        if not m:
            self.fail("a choice is '? VALUE title -> CHAPTER'")
            return
        entry = {"title": m.group(2), "flags": [int(m.group(1))],
                 "next_scene_ids": [int(m.group(3))]}
        cells = self.chapters[-1]
        if cells and "choice" in cells[-1] and self.lines[-1][-1] == self.line - 1:
            cells[-1]["choice"].append(entry)
            self.lines[-1][-1] = self.line
        else:
            self.add({"choice": [entry]})

    def jump(self, rest: str) -> None:
        if not rest.isdigit():
            self.fail("a jump is '-> CHAPTER'")
            return
        self.add({"next_scene_index": int(rest)})


# ---------------------------------------------------------------- checks on a parsed story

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


# ---------------------------------------------------------------- build rules

def build_story(rule: Rule) -> None:
    src = rule.params["src"]
    story = Parser(rule.inputs[0], load_tables(src)).parse()
    if story.errors:
        raise ScriptError("; ".join(story.errors))
    rule.outputs[0].write_text(json.dumps(story.chapters, ensure_ascii=False, indent=1),
                               encoding="utf-8")


def build_table(rule: Rule) -> None:
    rule.outputs[0].write_text(json.dumps(table_json(rule.inputs[0]), ensure_ascii=False,
                                          indent=1), encoding="utf-8")


def table_sources(src: Path) -> list[Path]:
    d = src / PRAVIK
    return [d / f"{t}.tsv" for t in TABLES] + [d / "cast.tsv"]


def rules(src: Path, out: Path) -> list[Rule]:
    d = src / PRAVIK
    result = []
    for path in sorted(d.glob("*.story")):
        result.append(Rule(f"story {path.name}", [path] + table_sources(src),
                           [out / PRAVIK / f"{path.stem}.json"], build_story, {"src": src}))
    for t in TABLES:
        result.append(Rule(f"table {t}", [d / f"{t}.tsv"], [out / PRAVIK / f"{t}.json"],
                           build_table))
    return result


def claims(src: Path) -> list[Path]:
    return [src / PRAVIK / "cast.tsv"]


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


def check(src: Path, out: Path) -> list[str]:
    d = src / PRAVIK
    if not d.is_dir():
        return []
    tables = load_tables(src)
    problems = text_table_problems(src)
    present = {p.stem for p in d.glob("*.story")}
    for missing in sorted(set(STORY_FILES) - present):
        problems.append(f"{PRAVIK}/{missing}.story: missing")
    patterns_file = out / PRAVIK / "conf_character.json"
    patterns = json.loads(patterns_file.read_text(encoding="utf-8")) \
        if patterns_file.exists() else None
    stories = {}
    for path in sorted(d.glob("*.story")):
        story = stories[path.stem] = Parser(path, tables).parse()
        problems += story_problems(path.stem, story)
        if patterns is not None:
            problems += pattern_problems(path.stem, story, patterns)
    return problems + glyph_problems(all_texts(src, stories))
