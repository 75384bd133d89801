"""Checks that every picture the templates and tables name resolves to something the game can
load: "ATLAS:SPRITE" to a sprite of a built atlas, "Sprites/..." to a built picture, and the
pictures the game shares (Sprites/Sns/NAME) to a file of the cache file that brings them."""

from __future__ import annotations

import json
import re
from pathlib import Path

from rules._delivery import SHARE_FOLDER, tree

TEMPLATE_FOLDERS = ("Prefabs", "Scenes")
REFERENCE = re.compile(r'"((?:SpriteAtlas|Sprites)/[^":]+)(?::([^"]+))?"')
# the ending screen shares Sprites/Sns/end1 .. end4
ENDING_SHARES = [f"end{n}" for n in range(1, 5)]


class Resolver:
    def __init__(self, out: Path):
        self.out = out
        self.atlases: dict[str, set[str] | None] = {}

    def sprites(self, atlas: str) -> set[str] | None:
        if atlas not in self.atlases:
            table = self.out / f"{atlas}.atlas.json"
            self.atlases[atlas] = set(json.loads(table.read_text())["sprites"]) \
                if table.exists() else None
        return self.atlases[atlas]

    def problem(self, path: str, sprite: str | None) -> str | None:
        if sprite is not None:
            found = self.sprites(path)
            if found is None:
                return f"{path} is no built atlas"
            return None if sprite in found else f"{path} has no sprite {sprite}"
        if (self.out / f"{path}.png").exists() or self.sprites(path) is not None:
            return None
        return f"{path} is no built picture"


def shared_pictures(out: Path) -> set[str]:
    """The names of the pictures that cache file 1 unpacks to."""
    folder = tree(out) / "1" / "files_Android" / SHARE_FOLDER
    return {p.stem for p in folder.glob("*.png")}


def template_problems(src: Path, out: Path) -> list[str]:
    resolver, problems = Resolver(out), []
    for folder in TEMPLATE_FOLDERS:
        for xml in sorted((src / folder).rglob("*.xml")):
            for n, line in enumerate(xml.read_text(encoding="utf-8").splitlines(), 1):
                for m in REFERENCE.finditer(line):
                    why = resolver.problem(m.group(1), m.group(2))
                    if why:
                        problems.append(f"{xml.relative_to(src)}:{n}: {why}")
    return problems


def share_problems(src: Path, out: Path) -> list[str]:
    have, problems = shared_pictures(out), []
    wanted = [("the ending screen (Sprites/Sns/endN)", name) for name in ENDING_SHARES]
    collection = src / "infos" / "Collection.json"
    if collection.exists():
        lines = collection.read_text(encoding="utf-8").splitlines()
        for n, line in enumerate(lines, 1):
            for m in re.finditer(r'"ShareImage"\s*:\s*"([^"]*)"', line):
                wanted.append((f"infos/Collection.json:{n}", m.group(1)))
    for where, name in wanted:
        if name not in have:
            problems.append(f"{where}: Sprites/Sns/{name} is in no cache file")
    return problems


def rules(src: Path, out: Path):
    return []


def check(src: Path, out: Path) -> list[str]:
    return template_problems(src, out) + share_problems(src, out)
