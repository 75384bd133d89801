"""Every picture.svg becomes picture.png (+ .sprite.json); every folder NAME.atlas/ of SVGs becomes
NAME.png and NAME.atlas.json beside it. SVGs whose names begin with "_" are parts that other
sources include, never rendered on their own. A picture may draw the people of the standing figures
with `data-figure` elements, as a still does (see stills.py)."""

from __future__ import annotations

import tempfile
from pathlib import Path

from rule import Rule
from svg import pack_atlas, render_picture


def _picture(rule: Rule) -> None:
    if len(rule.inputs) == 1:
        render_picture(rule.inputs[0], rule.outputs[0])
        return
    from rules.stills import resolved  # the stills' module stamps figures

    with tempfile.TemporaryDirectory() as tmp:
        stamped = Path(tmp) / rule.inputs[0].name
        stamped.write_text(resolved(rule.inputs[0], rule.inputs[1].parent))
        render_picture(stamped, rule.outputs[0])


def _atlas(rule: Rule) -> None:
    pack_atlas(rule.inputs, rule.outputs[0], rule.outputs[1])


def _in_atlas(p: Path) -> bool:
    return any(part.endswith(".atlas") for part in p.parts[:-1])


def claims(src: Path):
    return [p for p in src.rglob("_*.svg")]


def rules(src: Path, out: Path):
    found = []
    for svg in sorted(src.rglob("*.svg")):
        if svg.name.startswith("_") or _in_atlas(svg.relative_to(src)):
            continue
        png = out / svg.relative_to(src).with_suffix(".png")
        # a picture that draws people depends on their figures
        figures = sorted((src / "SpriteAtlas" / "Story").glob("_Character*.svg")) \
            if "data-figure" in svg.read_text(encoding="utf-8", errors="replace") else []
        found.append(Rule(f"picture {svg.relative_to(src)}", [svg, *figures],
                          [png, png.with_suffix(".sprite.json")], _picture))
    for folder in sorted(p for p in src.rglob("*.atlas") if p.is_dir()):
        parts = sorted(p for p in folder.glob("*.svg") if not p.name.startswith("_"))
        if not parts:
            continue
        rel = folder.relative_to(src).with_suffix("")
        found.append(Rule(f"atlas {rel}", parts,
                          [out / rel.with_suffix(".png"), out / rel.with_suffix(".atlas.json")],
                          _atlas))
    return found
