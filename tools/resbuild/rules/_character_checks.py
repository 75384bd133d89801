"""Checks on the pattern table conf_character: every part of a story character is a sprite of
its atlas, every still part a built still picture, and every eye frame that the eye animation can
ask for (the frame tables of the story's eye settings) a sprite of the character's atlas."""

from __future__ import annotations

import json
import re
from pathlib import Path

STORY_CHARACTERS = range(1, 5)
STILLS_FROM = 101
CODES = [f"eye{n:02d}" for n in range(1, 11)]
# eye code: (frames after the switch frame, frames of one blink, closing frames)
FIRST = {"eye01": ["eye02", "eye01"], "eye02": ["eye09", "eye02"], "eye03": ["eye04", "eye03"],
         "eye04": ["eye10", "eye04"], "eye07": ["eye02", "eye07"], "eye08": ["eye04", "eye08"]}
BLINK = {"eye01": ["eye01", "eye02", "eye05"], "eye02": ["eye02", "eye09", "eye05"],
         "eye03": ["eye03", "eye04", "eye05"], "eye04": ["eye04", "eye10", "eye05"]}
LAST = {"eye01": ["eye01", "eye02"], "eye02": ["eye02", "eye09"], "eye03": ["eye03", "eye04"],
        "eye04": ["eye04", "eye10"], "eye07": ["eye07", "eye02"], "eye08": ["eye08", "eye04"],
        "eye05": ["eye05", "eye02", "eye01"], "eye06": ["eye05", "eye02", "eye01"]}


def code_of(name: str) -> str | None:
    return next((c for c in CODES if c in name), None)


def eye_frames(eye: str, before: str, character: int) -> set[str]:
    """The frame codes shown when the eye part `eye` follows `before` (either may be empty)."""
    e, b = code_of(eye), code_of(before)
    frames: set[str] = set()
    if e == "eye08" and character != 3:
        e = None
    if e in FIRST:
        frames |= {"eye06" if b == "eye06" else "eye05", *FIRST[e]}
    elif e == "eye05" or (e == "eye06" and b != "eye06"):
        frames.add(e)
    frames |= set(BLINK.get(e, []))
    if b == "eye08" and character != 3:
        b = None
    if b in ("eye05", "eye06"):
        # closing frames only towards the other of the two
        if e == ("eye06" if b == "eye05" else "eye05"):
            frames |= set(LAST[b])
    elif b in LAST:
        frames |= set(LAST[b])
    return frames


def _sprites(out: Path, character: int) -> dict | None:
    path = out / "SpriteAtlas" / "Story" / f"Character{character:02d}.atlas.json"
    return json.loads(path.read_text()).get("sprites", {}) if path.exists() else None


def character_problems(patterns: dict, out: Path, where: str) -> list[str]:
    problems = []
    for key, table in patterns.items():
        character = int(key)
        if character in STORY_CHARACTERS:
            sprites = _sprites(out, character)
            if sprites is None:
                problems.append(f"{where}: {key}: SpriteAtlas/Story/Character{character:02d} is not built")
                continue
            eyes = sorted({re.sub(r"\.(png|jpg)$", "", p) for parts in table.values()
                           for p in parts if "eye" in p})
            for pid, parts in table.items():
                for part in parts:
                    name = re.sub(r"\.(png|jpg)", "", part)
                    if name not in sprites:
                        problems.append(f"{where}: {key}/{pid}: part {name} is no sprite of "
                                        f"Character{character:02d}")
            for eye in eyes:
                prefix = eye[:eye.index("_")] if "_" in eye else eye
                for before in ["", *eyes]:
                    for frame in sorted(eye_frames(eye, before, character)):
                        if f"{prefix}_{frame}" not in sprites:
                            problems.append(f"{where}: {key}: eye {eye} after '{before}' shows "
                                            f"frame {prefix}_{frame}, which Character"
                                            f"{character:02d} lacks")
        elif character >= STILLS_FROM:
            for pid, parts in table.items():
                for part in parts:
                    name = re.sub(r"\.(png|jpg)", "", part)
                    if not (out / "Sprites" / "Story" / "Still" / f"{name}.png").exists():
                        problems.append(f"{where}: {key}/{pid}: still Sprites/Story/Still/{name} "
                                        f"is not built")
    # one line per missing frame is enough
    return list(dict.fromkeys(problems))
