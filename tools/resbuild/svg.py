"""Pictures: SVG sources rendered to PNG, and atlases packed from many SVGs in one render.

A picture's root <svg> gives its size in layout units (width, height) and may carry:
  data-density  scale of the rendered pixels to layout units (default 1; 0.5 halves each side)
  data-ppu      pixels per unit for the engine (default 100)
  data-pivot    "x y" in 0..1 from the bottom left (default "0.5 0.5")
  data-border   "left bottom right top" nine-slice borders in layout units (default none)
Next to each built PNG a `.sprite.json` holds these values, in rendered pixels."""

from __future__ import annotations

import json
import re
import subprocess
import tempfile
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path

SVG_NS = "http://www.w3.org/2000/svg"
PADDING = 2


@dataclass
class PictureMeta:
    width: float
    height: float
    density: float = 1.0
    ppu: float = 100.0
    pivot: tuple[float, float] = (0.5, 0.5)
    border: tuple[float, float, float, float] = (0, 0, 0, 0)

    @property
    def pixel_size(self) -> tuple[int, int]:
        return max(1, round(self.width * self.density)), max(1, round(self.height * self.density))

    def sprite_json(self, rect: tuple[int, int, int, int] | None = None) -> dict:
        w, h = self.pixel_size
        d = {
            "ppu": self.ppu * self.density,
            "pivot": list(self.pivot),
            "border": [round(b * self.density) for b in self.border],
            "size": [w, h],
        }
        if rect is not None:
            d["rect"] = list(rect)
        return d


def _number(text: str | None, default: float) -> float:
    if not text:
        return default
    m = re.match(r"\s*([0-9.]+)", text)
    return float(m.group(1)) if m else default


def read_meta(root: ET.Element, where: str) -> PictureMeta:
    width, height = _number(root.get("width"), 0), _number(root.get("height"), 0)
    if (width <= 0 or height <= 0) and root.get("viewBox"):
        _, _, width, height = (float(v) for v in root.get("viewBox").replace(",", " ").split())
    if width <= 0 or height <= 0:
        raise ValueError(f"{where}: the <svg> element needs a width and a height")
    meta = PictureMeta(width, height)
    meta.density = _number(root.get("data-density"), 1.0)
    meta.ppu = _number(root.get("data-ppu"), 100.0)
    if root.get("data-pivot"):
        x, y = (float(v) for v in root.get("data-pivot").split())
        meta.pivot = (x, y)
    if root.get("data-border"):
        meta.border = tuple(float(v) for v in root.get("data-border").split())  # type: ignore
    return meta


def parse(path: Path) -> tuple[ET.Element, PictureMeta]:
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        raise ValueError(f"{path}:{e.position[0]}: {e}") from None
    return root, read_meta(root, str(path))


def rsvg(svg_path: Path, png_path: Path, width: int, height: int) -> None:
    result = subprocess.run(
        ["rsvg-convert", "--width", str(width), "--height", str(height), "--keep-aspect-ratio",
         "-o", str(png_path), str(svg_path)], capture_output=True, text=True)
    if result.returncode != 0:
        raise ValueError(f"{svg_path}: {result.stderr.strip()}")


def render_picture(svg_path: Path, png_path: Path) -> None:
    _, meta = parse(svg_path)
    w, h = meta.pixel_size
    rsvg(svg_path, png_path, w, h)
    sidecar = png_path.with_suffix(".sprite.json")
    sidecar.write_text(json.dumps(meta.sprite_json(), indent=1))


def _shelf_pack(sizes: list[tuple[int, int]], max_width: int) -> tuple[list[tuple[int, int]], int, int]:
    """Places rectangles tallest first on shelves; returns positions, width and height."""
    order = sorted(range(len(sizes)), key=lambda i: -sizes[i][1])
    pos = [(0, 0)] * len(sizes)
    x = y = shelf = used_w = 0
    for i in order:
        w, h = sizes[i][0] + 2 * PADDING, sizes[i][1] + 2 * PADDING
        if x + w > max_width and x > 0:
            y += shelf
            x = shelf = 0
        pos[i] = (x + PADDING, y + PADDING)
        x += w
        shelf = max(shelf, h)
        used_w = max(used_w, x)
    return pos, used_w, y + shelf


def _prefixed_ids(root: ET.Element, prefix: str) -> list[ET.Element]:
    """The children of `root` with every id made unique to this part, so that gradients and
    clip paths of different parts cannot collide in the shared atlas document."""
    text = ET.tostring(root, encoding="unicode")
    text = re.sub(r'\bid="([^"]+)"', lambda m: f'id="{prefix}__{m.group(1)}"', text)
    text = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}__{m.group(1)})", text)
    text = re.sub(r'href="#([^"]+)"', lambda m: f'href="#{prefix}__{m.group(1)}"', text)
    return list(ET.fromstring(text))


def pack_atlas(svg_paths: list[Path], png_path: Path, json_path: Path, max_width: int = 4096) -> None:
    """Renders every SVG into one PNG in a single rsvg pass and writes the sprite table."""
    parts = [(p.stem, *parse(p)) for p in sorted(svg_paths)]
    sizes = [meta.pixel_size for _, _, meta in parts]
    widest = max((w for w, _ in sizes), default=1) + 2 * PADDING
    area = sum((w + 2 * PADDING) * (h + 2 * PADDING) for w, h in sizes)
    width = min(max_width, max(widest, int(area ** 0.5 * 1.1)))
    positions, width, height = _shelf_pack(sizes, width)

    ET.register_namespace("", SVG_NS)
    atlas = ET.Element(f"{{{SVG_NS}}}svg", {"width": str(width), "height": str(height),
                                            "viewBox": f"0 0 {width} {height}"})
    table = {}
    for (name, root, meta), (x, y), (w, h) in zip(parts, positions, sizes):
        nested = ET.SubElement(atlas, f"{{{SVG_NS}}}svg", {
            "x": str(x), "y": str(y), "width": str(w), "height": str(h),
            "viewBox": root.get("viewBox") or f"0 0 {meta.width} {meta.height}",
            "preserveAspectRatio": root.get("preserveAspectRatio", "xMidYMid meet")})
        for child in _prefixed_ids(root, name):
            nested.append(child)
        # rect in pixels from the top left of the atlas
        table[name] = meta.sprite_json((x, y, w, h))
    with tempfile.NamedTemporaryFile("wb", suffix=".svg", delete=False) as tmp:
        ET.ElementTree(atlas).write(tmp, encoding="utf-8", xml_declaration=True)
        tmp_path = Path(tmp.name)
    try:
        rsvg(tmp_path, png_path, width, height)
    finally:
        tmp_path.unlink(missing_ok=True)
    json_path.write_text(json.dumps({"size": [width, height], "sprites": table}, indent=1,
                                    ensure_ascii=False))
