"""The cache files that the local server hands out (see _delivery.py): each archive laid out in the
exporter's tree and copied into ServerContent, and the file-info table infos/FileInfos that tells
the game which bundle holds the music it no longer carries. The table infos/CacheFiles itself is
written by the game's exporter (velmora-cachefiles) in the program build."""

from __future__ import annotations

import json
import shutil
import zipfile
from pathlib import Path

from rule import Rule
from rules._delivery import (BUNDLE, BUNDLED_MUSIC, MUSIC_FOLDER, PLATFORMS, SHARE_FOLDER, archive,
                             bundled_music, served, share_picture, tree)
from rules.stills import PROFILES

# A fixed stamp keeps every archive byte-identical from one build to the next.
STAMP = (2020, 1, 1, 0, 0, 0)
SHARE_NAMES = [f"end{n}" for n in range(1, 5)] + sorted(PROFILES)


def _zip(target: Path, entries: list[tuple[str, Path]], compress: int) -> None:
    target.parent.mkdir(parents=True, exist_ok=True)
    with zipfile.ZipFile(target, "w") as z:
        for name, path in sorted(entries):
            info = zipfile.ZipInfo(name, STAMP)
            info.compress_type = compress
            z.writestr(info, path.read_bytes())


def _lay_out(number: int, folder: str, files: list[Path], out: Path) -> None:
    """The archive folder with its plain files, the archive beside it, and the served copy, for
    every platform."""
    for platform in PLATFORMS:
        base = tree(out) / str(number) / f"files_{platform}"
        shutil.rmtree(base, ignore_errors=True)
        (base / folder).mkdir(parents=True)
        for f in files:
            shutil.copyfile(f, base / folder / f.name)
        # pictures and Ogg are compressed already
        _zip(archive(out, number, platform), [(f"{folder}/{f.name}", f) for f in files],
             zipfile.ZIP_STORED)
        served(out, number, platform).parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(archive(out, number, platform), served(out, number, platform))


def _forget(paths: list[Path]) -> None:
    # What an older build left among the resources would be found before the download.
    for p in paths:
        p.unlink(missing_ok=True)


def _pictures(rule: Rule) -> None:
    out = rule.params["out"]
    _lay_out(1, SHARE_FOLDER, rule.inputs, out)
    _forget([out / "Sprites" / "Sns" / f"{p.stem}{s}" for p in rule.inputs
             for s in (".png", ".sprite.json")])


def _music(rule: Rule) -> None:
    out = rule.params["out"]
    with_bundle = tree(out) / "_staging" / BUNDLE
    _zip(with_bundle, [(f"Sounds/{p.name}", p) for p in rule.inputs], zipfile.ZIP_STORED)
    _lay_out(2, MUSIC_FOLDER, [with_bundle], out)
    sounds = {name: {"AssetBundle": BUNDLE} for name in BUNDLED_MUSIC}
    table = {"Files": {}, "SpriteAtlas": {}, "Sprites": {}, "Sounds": sounds, "All": sounds}
    rule.outputs[-1].write_text(json.dumps(table, indent=1), encoding="utf-8")
    _forget([out / "Sounds" / f"{name}.ogg" for name in BUNDLED_MUSIC])


def rules(src: Path, out: Path) -> list[Rule]:
    pictures = [share_picture(out, n) for n in SHARE_NAMES]
    music = [bundled_music(out, n) for n in BUNDLED_MUSIC]
    outs = lambda n: [p for pl in PLATFORMS for p in (archive(out, n, pl), served(out, n, pl))]  # noqa: E731
    return [
        Rule("cache file 1 (share pictures)", pictures, outs(1), _pictures, {"out": out}, stage=1),
        Rule("cache file 2 (ending music)", music, outs(2) + [out / "infos" / "FileInfos.json"],
             _music, {"out": out}, stage=1),
    ]
