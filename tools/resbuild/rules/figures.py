"""Layered drawings: one SVG holds a whole figure in one coordinate frame, and every top-level group
of it becomes one sprite of a packed atlas, cropped to what it draws.

A drawing is a file named `_NAME.svg`. Its root gives the frame (width, height or viewBox), the
render density (data-density), the pixels per unit (data-ppu) and the frame point that every
sprite's pivot marks (data-origin "x y", in frame units from the top left; default the centre).
Because each pivot marks that one point, parts placed at the same position stack exactly.

Each top-level <g> with an id becomes a sprite named by its id (or by data-name). A group may
  data-pivot-at  "x y"  mark its own point instead of the origin (a joint of a jointed figure)
  data-set       "A B"  belong to the atlases A and B instead of the drawing's own atlas NAME
Groups whose id begins with "_" are guides and helpers, never sprites. The root's <defs> go with
every sprite; a group may also <use> any element defined inside another group."""

from __future__ import annotations

import copy
import subprocess
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

from rule import Rule
from svg import SVG_NS, _number, pack_atlas, rsvg

FOLDERS = ("SpriteAtlas/Story", "Psb")
GRID = 4  # crop boxes snap to this many units, so that pixel edges and pivots stay exact
MARGIN = 8  # units of air around what a part draws
PROBE_DENSITY = 0.25

ET.register_namespace("", SVG_NS)
ET.register_namespace("xlink", "http://www.w3.org/1999/xlink")


def _q(tag: str) -> str:
    return f"{{{SVG_NS}}}{tag}"


def drawings(src: Path) -> list[Path]:
    return sorted(p for f in FOLDERS if (src / f).is_dir() for p in (src / f).glob("_*.svg"))


def _frame(root: ET.Element) -> tuple[float, float, float, float]:
    if root.get("viewBox"):
        x, y, w, h = (float(v) for v in root.get("viewBox").replace(",", " ").split())
        return x, y, w, h
    return 0.0, 0.0, _number(root.get("width"), 0), _number(root.get("height"), 0)


def _sets_of(path: Path) -> dict[str, list[ET.Element]]:
    root = ET.parse(path).getroot()
    own = path.stem[1:]
    sets: dict[str, list[ET.Element]] = {}
    for g in root.findall(_q("g")):
        gid = g.get("id", "")
        if not gid or gid.startswith("_"):
            continue
        for s in (g.get("data-set") or own).split():
            sets.setdefault(s, []).append(g)
    return sets


def _document(root: ET.Element, groups: list[ET.Element], box: tuple[float, float, float, float],
              attrs: dict[str, str]) -> ET.Element:
    """A standalone SVG of `groups` over `box`; every other group stays as a hidden source of
    <use> references."""
    x, y, w, h = box
    doc = ET.Element(_q("svg"), {"width": f"{w:g}", "height": f"{h:g}",
                                 "viewBox": f"{x:g} {y:g} {w:g} {h:g}", **attrs})
    hidden = ET.SubElement(doc, _q("defs"))
    for child in root:
        if child.tag == _q("defs"):
            for d in child:
                hidden.append(copy.deepcopy(d))
        elif child.tag == _q("g") and child not in groups:
            hidden.append(copy.deepcopy(child))
    for g in groups:
        doc.append(copy.deepcopy(g))
    return doc


def _probe_boxes(root: ET.Element, groups: list[ET.Element], tmp: Path) -> list[tuple]:
    """Renders every group alone, side by side, at a low density and reads back what it covers."""
    fx, fy, fw, fh = _frame(root)
    cw, ch = round(fw * PROBE_DENSITY), round(fh * PROBE_DENSITY)
    strip = ET.Element(_q("svg"), {"width": str(cw * len(groups)), "height": str(ch)})
    for i, g in enumerate(groups):
        cell = _document(root, [g], (fx, fy, fw, fh), {})
        cell.set("x", str(i * cw))
        cell.set("width", str(cw))
        cell.set("height", str(ch))
        strip.append(cell)
    svg_path, png_path = tmp / "probe.svg", tmp / "probe.png"
    ET.ElementTree(strip).write(svg_path, encoding="utf-8")
    rsvg(svg_path, png_path, cw * len(groups), ch)
    out = subprocess.run(["convert", str(png_path), "-crop", f"{cw}x{ch}", "+repage",
                          "-format", "%@\n", "info:"], capture_output=True, text=True, check=True)
    boxes = []
    for g, line in zip(groups, out.stdout.split()):
        size, _, rest = line.partition("+")
        w, h = (int(v) for v in size.split("x"))
        px, py = (int(v) for v in rest.split("+"))
        if w <= 1 and h <= 1:
            raise ValueError(f"part {g.get('id')} draws nothing")
        s = 1 / PROBE_DENSITY
        x0 = (fx + px * s - MARGIN) // GRID * GRID
        y0 = (fy + py * s - MARGIN) // GRID * GRID
        x1 = -((-(fx + (px + w) * s + MARGIN)) // GRID) * GRID
        y1 = -((-(fy + (py + h) * s + MARGIN)) // GRID) * GRID
        boxes.append((x0, y0, x1 - x0, y1 - y0))
    return boxes


def _build(rule: Rule) -> None:
    path: Path = rule.inputs[0]
    name: str = rule.params["set"]
    root = ET.parse(path).getroot()
    groups = [g for g in root.findall(_q("g")) if g.get("id") in rule.params["ids"]]
    fx, fy, fw, fh = _frame(root)
    ox, oy = ((float(v) for v in root.get("data-origin").split()) if root.get("data-origin")
              else (fx + fw / 2, fy + fh / 2))
    density = root.get("data-density", "1")
    ppu = root.get("data-ppu", "1")
    with tempfile.TemporaryDirectory() as tmpdir:
        tmp = Path(tmpdir)
        parts = []
        for g, box in zip(groups, _probe_boxes(root, groups, tmp)):
            x, y, w, h = box
            px, py = ((float(v) for v in g.get("data-pivot-at").split()) if g.get("data-pivot-at")
                      else (ox, oy))
            pivot = f"{(px - x) / w:.6f} {(y + h - py) / h:.6f}"
            doc = _document(root, [g], box, {"data-density": density, "data-ppu": ppu,
                                             "data-pivot": pivot})
            part = tmp / f"{g.get('data-name') or g.get('id')}.svg"
            ET.ElementTree(doc).write(part, encoding="utf-8")
            parts.append(part)
        pack_atlas(parts, rule.outputs[0], rule.outputs[1])


def claims(src: Path):
    return drawings(src)


def rules(src: Path, out: Path):
    found = []
    for path in drawings(src):
        folder = path.parent.relative_to(src)
        for name, groups in _sets_of(path).items():
            found.append(Rule(f"figure {folder / name}", [path],
                              [out / folder / f"{name}.png", out / folder / f"{name}.atlas.json"],
                              _build, {"set": name, "ids": [g.get("id") for g in groups]}))
    return found
