#!/usr/bin/env python3
"""Contact sheets of the built pictures, for looking at the art side by side: every standing
figure in each outfit, each face and the shadow, the eye frames, the backgrounds and prologue
pictures, the stills and the share pictures. Figures are stacked from their atlas sprites as the
story draws them (each sprite's pivot marks one point of the figure's frame), so a sheet shows
what the game shows.

    python3 tools/art/contact_sheet.py [--resources build/resources] [--out build/contact]
                                       [--every N]

Writes figures.png, eyes.png, places.png and stills.png into the output folder. With --every N it
writes only everyN.png: character N in every outfit with every face and the gloom, one row per
outfit, for checking that each face sits on each outfit."""

from __future__ import annotations

import argparse
import json
import subprocess
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TILE = 300  # width of one tile on a sheet
FRAME = (896, 1600)  # the figures' frame in atlas pixels before density
NEUTRAL_FACE = "101"
SHADOW = "900"


def run(*cmd) -> None:
    subprocess.run([str(c) for c in cmd], check=True, capture_output=True)


class Figure:
    def __init__(self, resources: Path, number: int):
        base = resources / "SpriteAtlas" / "Story" / f"Character{number:02d}"
        self.png = base.with_suffix(".png")
        self.sprites = json.loads(base.with_suffix(".atlas.json").read_text())["sprites"]
        self.pieces: dict[str, Path] = {}

    def piece(self, name: str, tmp: Path) -> Path:
        """The sprite cut out of the atlas, once per sheet."""
        if name not in self.pieces:
            x, y, w, h = self.sprites[name]["rect"]
            self.pieces[name] = tmp / f"{self.png.stem}_{name}.png"
            run("convert", self.png, "-crop", f"{w}x{h}+{x}+{y}", "+repage", self.pieces[name])
        return self.pieces[name]

    def compose(self, parts: list[str], target: Path, tmp: Path, tile: int = TILE) -> None:
        """Stacks the named sprites so that their pivots meet, as the renderer places them."""
        layers = []
        anchor = (1000, 1400)  # where the pivots meet on the canvas
        for name in parts:
            s = self.sprites.get(name)
            if s is None:
                continue
            _, _, w, h = s["rect"]
            px, py = s["pivot"]
            piece = self.piece(name, tmp)
            left = anchor[0] - round(px * w)
            top = anchor[1] - round((1 - py) * h)
            layers += ["-page", f"+{left}+{top}", piece]
        run("convert", "-size", "2000x2400", "xc:#f4f1f6", *layers, "-flatten", "-trim", "+repage",
            "-resize", f"{tile}x", target)


def names(patterns: dict, pid: str) -> list[str]:
    return [p.rsplit(".", 1)[0] for p in patterns.get(pid, [])]


def face_parts(patterns: dict, pid: str) -> list[str]:
    """A face's parts; the gloom is shown over the neutral face."""
    if pid == SHADOW:
        return names(patterns, NEUTRAL_FACE) + names(patterns, pid)
    return names(patterns, pid)


def label_font() -> str:
    """A font file for the tiles' labels: ImageMagick's default font is often not installed."""
    found = subprocess.run(["fc-match", "-f", "%{file}", "M PLUS 2"], capture_output=True, text=True)
    return found.stdout.strip() or "DejaVu-Sans"


def sheet(tiles: list[tuple[Path, str]], target: Path, columns: int,
          tile: int = TILE) -> None:
    args = ["-font", label_font()]
    for path, label in tiles:
        args += ["-label", label, path]
    run("montage", *args, "-tile", f"{columns}x", "-geometry", f"{tile}x+6+6",
        "-background", "#ffffff", "-pointsize", "14", target)
    print(f"wrote {target}")


def figures(resources: Path, out: Path, tmp: Path) -> None:
    table = json.loads((resources / "infos/pravik/conf_character").read_text())
    tiles, eyes = [], []
    for number in range(1, 5):
        fig = Figure(resources, number)
        patterns = table[str(number)]
        outfits = [p for p in patterns if int(p) < 100]
        faces = [p for p in patterns if 100 < int(p) < 900]
        for pid in outfits:
            t = tmp / f"f{number}_o{pid}.png"
            fig.compose(names(patterns, pid) + names(patterns, NEUTRAL_FACE), t, tmp)
            tiles.append((t, f"{number} outfit {pid}"))
        for pid in faces + ([SHADOW] if SHADOW in patterns else []):
            t = tmp / f"f{number}_e{pid}.png"
            fig.compose(names(patterns, outfits[0]) + face_parts(patterns, pid), t, tmp)
            tiles.append((t, f"{number} face {pid}"))
        for n in range(1, 11):
            t = tmp / f"f{number}_eye{n}.png"
            fig.compose(names(patterns, outfits[0]) + [f"chara{number:02d}_eye{n:02d}"], t, tmp)
            run("convert", t, "-gravity", "north", "-crop", f"{TILE}x{TILE // 2}+0+{TILE // 10}",
                "+repage", t)
            eyes.append((t, f"{number} eye{n:02d}"))
    sheet(tiles, out / "figures.png", 10)
    sheet(eyes, out / "eyes.png", 10)


def every_face(resources: Path, out: Path, tmp: Path, number: int) -> None:
    """One character in every outfit (rows) with every face and the gloom (columns)."""
    patterns = json.loads((resources / "infos/pravik/conf_character").read_text())[str(number)]
    fig = Figure(resources, number)
    outfits = [p for p in patterns if int(p) < 100]
    faces = [p for p in patterns if 100 < int(p) < 900] + ([SHADOW] if SHADOW in patterns else [])
    tiles = []
    for outfit in outfits:
        for pid in faces:
            t = tmp / f"every{number}_{outfit}_{pid}.png"
            fig.compose(names(patterns, outfit) + face_parts(patterns, pid), t, tmp, tile=200)
            tiles.append((t, f"outfit {outfit} face {pid}"))
    sheet(tiles, out / f"every{number}.png", len(faces), tile=200)


def pictures(folders: list[Path], tmp: Path, prefix: str) -> list[tuple[Path, str]]:
    tiles = []
    for folder in folders:
        for png in sorted(folder.glob("*.png")):
            t = tmp / f"{prefix}_{folder.name}_{png.name}"
            run("convert", png, "-background", "#808080", "-flatten", "-resize", f"{TILE}x", t)
            tiles.append((t, png.stem))
    return tiles


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    ap.add_argument("--resources", type=Path, default=ROOT / "build" / "resources")
    ap.add_argument("--out", type=Path, default=ROOT / "build" / "contact")
    ap.add_argument("--every", type=int, metavar="N",
                    help="only the sheet of character N in every outfit with every face")
    args = ap.parse_args()
    res = args.resources
    args.out.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as d:
        tmp = Path(d)
        if args.every:
            every_face(res, args.out, tmp, args.every)
            return 0
        figures(res, args.out, tmp)
        story = res / "Sprites" / "Story"
        sheet(pictures([story / "Background", story / "Prologue", res / "Sprites" / "Home",
                        res / "Sprites" / "Title", res / "Sprites" / "EndRoll"], tmp, "p"),
              args.out / "places.png", 8)
        share = res.parent / "cachefiles" / "_staging" / "Sns"
        sheet(pictures([story / "Still", share], tmp, "s"), args.out / "stills.png", 8)
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
