"""The screenplay parser: reads one story file and its name tables into the chapters and cells
that the story player reads. The format is described in docs/story.md."""

from __future__ import annotations

import re
from dataclasses import dataclass, field
from pathlib import Path

PRAVIK = Path("infos/pravik")

POSITIONS = {"left": 1, "center": 2, "right": 3}
POSITION_X = {1: -340, 2: 0, 3: 320}
ANIMATIONS = {"fadein": 1, "fadeout": 2, "silhouette-in": 3, "silhouette-out": 4,
              "silhouette-on": 5, "silhouette-off": 6, "silhouette-fadeout": 7, "shake-on": 8,
              "blur-on": 9, "blur-off": 10}
LEAVING = {2, 7}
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
