"""Pictures made from the stills: the collection's square thumbnails, packed with any drawings in
SpriteAtlas/Collection/ into the atlas "Collection" (sprite "collection_" + still name), and the
pictures shared for an ending (Sprites/Sns/endN: the still under the title logo)."""

from __future__ import annotations

import re
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

from rule import Rule
from svg import SVG_NS, pack_atlas, parse, render_picture

THUMB = 240
SHARE = 1080


def _inner(path: Path, prefix: str) -> tuple[str, str]:
    """The markup inside a picture's root, with its ids made its own, and its viewBox."""
    root, meta = parse(path)
    text = "".join(ET.tostring(child, encoding="unicode") for child in root)
    text = re.sub(r'\bid="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', text)
    text = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", text)
    text = re.sub(r'href="#([^"]+)"', lambda m: f'href="#{prefix}{m.group(1)}"', text)
    return text, root.get("viewBox") or f"0 0 {meta.width} {meta.height}"


def thumbnail(still: Path) -> str:
    inner, _ = _inner(still, "s_")
    # the middle square of the portrait picture, where its subject sits
    return (f'<svg xmlns="{SVG_NS}" width="{THUMB}" height="{THUMB}" viewBox="0 0 {THUMB} {THUMB}">'
            f'<clipPath id="c"><rect x="10" y="10" width="{THUMB-20}" height="{THUMB-20}" rx="26"/></clipPath>'
            f'<rect x="6" y="6" width="{THUMB-12}" height="{THUMB-12}" rx="30" fill="#ffffff"/>'
            f'<g clip-path="url(#c)"><svg x="10" y="10" width="{THUMB-20}" height="{THUMB-20}" viewBox="0 650 1126 1126" '
            f'preserveAspectRatio="xMidYMid slice">{inner}</svg></g>'
            f'<rect x="10" y="10" width="{THUMB-20}" height="{THUMB-20}" rx="26" fill="none" stroke="#ff63a1" stroke-width="6"/></svg>')


def share(still: Path, logo: Path) -> str:
    inner, _ = _inner(still, "s_")
    logo_inner, logo_box = _inner(logo, "l_")
    return (f'<svg xmlns="{SVG_NS}" width="{SHARE}" height="{SHARE}" viewBox="0 0 {SHARE} {SHARE}" data-ppu="100">'
            f'<svg x="0" y="0" width="{SHARE}" height="{SHARE}" viewBox="0 560 1126 1126" preserveAspectRatio="xMidYMid slice">{inner}</svg>'
            f'<rect x="0" y="0" width="{SHARE}" height="{SHARE}" fill="none" stroke="#ffffff" stroke-width="36"/>'
            f'<rect x="18" y="18" width="{SHARE-36}" height="{SHARE-36}" fill="none" stroke="#ff63a1" stroke-width="8"/>'
            f'<svg x="{SHARE-460}" y="{SHARE-230}" width="420" height="190" viewBox="{logo_box}">{logo_inner}</svg></svg>')


def _collection(rule: Rule) -> None:
    with tempfile.TemporaryDirectory() as tmp:
        parts = []
        for src in rule.inputs:
            if src.parent.name == "Still":
                p = Path(tmp) / f"collection_{src.stem}.svg"
                p.write_text(thumbnail(src))
                parts.append(p)
            else:
                parts.append(src)
        pack_atlas(parts, rule.outputs[0], rule.outputs[1])


def _share(rule: Rule) -> None:
    still, logo = rule.inputs
    with tempfile.TemporaryDirectory() as tmp:
        p = Path(tmp) / "share.svg"
        p.write_text(share(still, logo))
        render_picture(p, rule.outputs[0])


def claims(src: Path):
    folder = src / "SpriteAtlas" / "Collection"
    return sorted(folder.glob("*.svg")) if folder.is_dir() else []


def rules(src: Path, out: Path):
    stills = sorted((src / "Sprites" / "Story" / "Still").glob("*.svg"))
    if not stills:
        return []
    found = [Rule("thumbnails SpriteAtlas/Collection", stills + claims(src),
                  [out / "SpriteAtlas" / "Collection.png", out / "SpriteAtlas" / "Collection.atlas.json"],
                  _collection)]
    logo = src / "Sprites" / "Title" / "logo.svg"
    for n in range(1, 5):
        still = src / "Sprites" / "Story" / "Still" / f"cg_end{n}.svg"
        if still.exists() and logo.exists():
            png = out / "Sprites" / "Sns" / f"end{n}.png"
            found.append(Rule(f"share picture end{n}", [still, logo], [png, png.with_suffix(".sprite.json")], _share))
    return found
