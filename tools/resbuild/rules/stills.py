"""Stills and the pictures made from them.

A still is drawn in Sprites/Story/Still/_cg_NAME.svg and rendered to Sprites/Story/Still/cg_NAME.
So that the people in a still are the people of the standing figures, a still does not draw their
heads itself: an element

    <g data-figure="chara01" data-parts="hair_back body hair_front eye06 brow_soft mouth_grin blush"
       data-clip="head" transform="..."/>

is replaced by those parts of SpriteAtlas/Story/_Character01.svg, stacked in the order given, in
the figure's own frame (896 x 1600, head centre near 448 290) under the element's transform.
data-clip="head" keeps only the head and neck (the body is then drawn by the still, in its own
pose), data-clip="face" the head with the neck cut under the chin; without it the whole parts are
drawn.

From the rendered stills come the collection's square thumbnails, packed with any drawings in
SpriteAtlas/Collection/ into the atlas "Collection" (sprite "collection_" + still name), and the
pictures shared for an ending (endN: the still under the title logo), and the photo in the end
roll's frame (Sprites/EndRoll/endroll_photo: the group still cut to the frame's window). The
pictures shared from a profile (minichara_*) are the standing figure of that stage, smiling, on a
card of the stage's colours under the logo. The game asks for both as Sprites/Sns/NAME; they are downloaded as loose
files (see _delivery.py), so they are rendered into the staging folder, not the resources."""

from __future__ import annotations

import math
import re
import shutil
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

from rule import Rule
from rules._delivery import share_picture
from svg import SVG_NS, pack_atlas, render_picture

ET.register_namespace("", SVG_NS)
ET.register_namespace("xlink", "http://www.w3.org/1999/xlink")

THUMB = 240
SHARE = 1080
# the part of the figure frame that holds the head, the hair and the neck
CLIPS = {
    "head": "M150 0 H746 V470 H560 C540 500 520 516 448 520 C376 516 356 500 336 470 H150 Z",
    # the neck stops under the chin, for a still whose collar is drawn before the head
    "face": "M150 0 H746 V470 H496 C490 476 470 480 448 480 C426 480 406 476 400 470 H150 Z",
}
CLIP = '<clipPath id="{id}"><path d="{d}"/></clipPath>'
STAMP = re.compile(r'<g\b([^>]*\bdata-figure="[^"]*"[^>]*?)/>')


def _attrs(text: str) -> dict[str, str]:
    return dict(re.findall(r'([\w:-]+)="([^"]*)"', text))


def _prefix_ids(text: str, prefix: str) -> str:
    text = re.sub(r'\bid="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', text)
    text = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", text)
    return re.sub(r'href="#([^"]+)"', lambda m: f'href="#{prefix}{m.group(1)}"', text)


def figure_file(figures: Path, name: str) -> Path:
    return figures / f"_Character{name[-2:]}.svg"


def stamp_figures(text: str, figures: Path, where: str) -> str:
    """The still's markup with every figure element replaced by the figure's parts."""
    defs: dict[str, str] = {}
    count = 0

    def replace(m: re.Match) -> str:
        nonlocal count
        a = _attrs(m.group(1))
        name = a["data-figure"]
        prefix = f"fig{name[-2:]}_"
        if name not in defs:
            path = figure_file(figures, name)
            if not path.exists():
                raise ValueError(f"{where}: no figure drawing {path.name}")
            root = ET.parse(path).getroot()
            body = "".join(ET.tostring(child, encoding="unicode") for child in root)
            body = re.sub(r"\sxmlns(:\w+)?=\"[^\"]*\"", "", body).replace("ns0:", "").replace("xlink:href", "href")
            defs[name] = f'<defs>{_prefix_ids(body, prefix)}</defs>'
        known = defs[name]
        count += 1
        uses = []
        for part in a.get("data-parts", "").split():
            pid = f"{prefix}{name}_{part}"
            if f'id="{pid}"' not in known:
                raise ValueError(f"{where}: figure {name} has no part {part}")
            uses.append(f'<use href="#{pid}"/>')
        clip = ""
        out = ""
        if a.get("data-clip") in CLIPS:
            cid = f"headclip{count}"
            out += CLIP.format(id=cid, d=CLIPS[a["data-clip"]])
            clip = f' clip-path="url(#{cid})"'
        keep = " ".join(f'{k}="{v}"' for k, v in a.items() if not k.startswith("data-"))
        return out + f'<g {keep}><g{clip}>{"".join(uses)}</g></g>'

    body = STAMP.sub(replace, text)
    if not defs:
        return body
    # the figures' forms go first, so that every later <use> finds them
    head_end = body.index(">", body.index("<svg")) + 1
    return body[:head_end] + "".join(defs.values()) + body[head_end:]


def resolved(still: Path, figures: Path) -> str:
    text = still.read_text()
    return stamp_figures(text, figures, str(still))


def _inner(text: str, prefix: str) -> tuple[str, str]:
    """The markup inside a picture's root, with its ids made its own, and its viewBox."""
    root = ET.fromstring(text)
    inner = "".join(ET.tostring(child, encoding="unicode") for child in root)
    inner = re.sub(r"\sxmlns(:\w+)?=\"[^\"]*\"", "", inner).replace("ns0:", "").replace("xlink:href", "href")
    return _prefix_ids(inner, prefix), root.get("viewBox") or f"0 0 {root.get('width')} {root.get('height')}"


THUMB_TOP = 650


def thumbnail(still_text: str) -> str:
    inner, _ = _inner(still_text, "s_")
    # a square of the portrait picture where its subject sits: the middle one, unless the still's
    # root gives the square's top in data-thumb-top (a still whose faces sit high)
    top = int(ET.fromstring(still_text).get("data-thumb-top", THUMB_TOP))
    if not 0 <= top <= 2436 - 1126:
        raise ValueError(f"data-thumb-top {top} puts the thumbnail outside the still")
    return (f'<svg xmlns="{SVG_NS}" width="{THUMB}" height="{THUMB}" viewBox="0 0 {THUMB} {THUMB}">'
            f'<clipPath id="c"><rect x="10" y="10" width="{THUMB-20}" height="{THUMB-20}" rx="26"/></clipPath>'
            f'<rect x="6" y="6" width="{THUMB-12}" height="{THUMB-12}" rx="30" fill="#ffffff"/>'
            f'<g clip-path="url(#c)"><svg x="10" y="10" width="{THUMB-20}" height="{THUMB-20}" viewBox="0 {top} 1126 1126" '
            f'preserveAspectRatio="xMidYMid slice">{inner}</svg></g>'
            f'<rect x="10" y="10" width="{THUMB-20}" height="{THUMB-20}" rx="26" fill="none" stroke="#ff63a1" stroke-width="6"/></svg>')


SHARE_TOP = 560
# the logo's place on a share picture, and the soft white under it that keeps it legible
LOGO = (SHARE - 460, SHARE - 230, 420, 190)
LOGO_GLOW = ('<radialGradient id="logo_glow" cx="0.5" cy="0.5" r="0.5">'
             '<stop offset="0" stop-color="#ffffff" stop-opacity="0.85"/>'
             '<stop offset="0.6" stop-color="#ffffff" stop-opacity="0.55"/>'
             '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>')


def _logo(logo: Path) -> str:
    logo_inner, logo_box = _inner(logo.read_text(), "l_")
    x, y, w, h = LOGO
    return (f'<ellipse cx="{x + w / 2}" cy="{y + h / 2 + 6}" rx="{w * 0.66}" ry="{h * 0.62}" fill="url(#logo_glow)"/>'
            f'<svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="{logo_box}">{logo_inner}</svg>')


def _frame(colour: str) -> str:
    return (f'<rect x="0" y="0" width="{SHARE}" height="{SHARE}" fill="none" stroke="#ffffff" stroke-width="36"/>'
            f'<rect x="18" y="18" width="{SHARE-36}" height="{SHARE-36}" fill="none" stroke="{colour}" stroke-width="8"/>'
            f'<rect x="30" y="30" width="{SHARE-60}" height="{SHARE-60}" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.7"/>')


def share(still_text: str, logo: Path) -> str:
    inner, _ = _inner(still_text, "s_")
    # the square where the still's faces are: the album's square when the still names one
    top = int(ET.fromstring(still_text).get("data-thumb-top", SHARE_TOP))
    return (f'<svg xmlns="{SVG_NS}" width="{SHARE}" height="{SHARE}" viewBox="0 0 {SHARE} {SHARE}" data-ppu="100">'
            f'<defs>{LOGO_GLOW}</defs>'
            f'<svg x="0" y="0" width="{SHARE}" height="{SHARE}" viewBox="0 {top} 1126 1126" preserveAspectRatio="xMidYMid slice">{inner}</svg>'
            f'{_logo(logo)}{_frame("#ff63a1")}</svg>')


NELKO_SMILE = "eye06 brow_soft mouth_grin blush"
# stage: figure, its parts (outfit, hair, face), two card colours
PROFILES = {
    "minichara_lv01": ("chara01", "hair_back body ragged hair_front " + NELKO_SMILE, "#e8ebf2", "#b3b8c1"),
    "minichara_lv02": ("chara01", "hair_back body ragged hair_front eye01 brow_normal mouth_smile blush", "#fff3e0", "#ffcf8f"),
    "minichara_lv03": ("chara01", "hair_back body tracksuit hair_front " + NELKO_SMILE, "#f3fbe3", "#9de414"),
    "minichara_lv04": ("chara01", "hair_back body apron hair_front eye01 brow_normal mouth_grin", "#fff0e6", "#d9a57a"),
    "minichara_lv05": ("chara01", "hair_back body going_out hair_front eye01 brow_soft mouth_smile blush", "#eaf6ff", "#8fcfff"),
    "minichara_lv06a": ("chara01", "hair_back body ballroom hair_slick eye03 brow_normal mouth_smile blush", "#2f2a4a", "#ffdd01"),
    "minichara_lv06b": ("chara01", "hair_back body martial_arts hair_front eye01 brow_angry mouth_grin", "#fff6e0", "#ff9a3c"),
    "minichara_lv07aa": ("chara01", "hair_back body white_tuxedo hair_front " + NELKO_SMILE, "#fff0f6", "#ff63a1"),
    "minichara_lv07ab": ("chara01", "hair_back body pajamas hair_front eye02 brow_soft mouth_smile blush", "#fff8e0", "#ffe27a"),
    "minichara_lv07ba": ("chara01", "hair_back body apprentice_butler hair_front eye01 brow_up mouth_grin", "#eceaff", "#9de414"),
    "minichara_lv07bb": ("chara02", "hair_back body butler hair_front eye01 brow_normal mouth_smirk glasses", "#eceaff", "#7267ff"),
}


# the photo in the end roll's frame: the group still cut to the frame's window, where its faces are
PHOTO = (560, 700)
PHOTO_TOP = 520


def endroll_photo(still_text: str) -> str:
    inner, _ = _inner(still_text, "s_")
    w, h = PHOTO
    box_h = 1126 * h / w
    return (f'<svg xmlns="{SVG_NS}" width="{w}" height="{h}" viewBox="0 0 {w} {h}" data-density="0.75" data-ppu="100">'
            f'<svg x="0" y="0" width="{w}" height="{h}" viewBox="0 {PHOTO_TOP} 1126 {box_h:.0f}" '
            f'preserveAspectRatio="xMidYMid slice">{inner}</svg></svg>')


def _ray(cx: float, cy: float, angle: float, colour: str) -> str:
    ends = [(cx + 900 * math.cos(angle + d), cy + 900 * math.sin(angle + d)) for d in (-0.13, 0.13)]
    return (f'<path d="M{cx} {cy} L{ends[0][0]:.0f} {ends[0][1]:.0f} L{ends[1][0]:.0f} {ends[1][1]:.0f} Z" '
            f'fill="{colour}" opacity="0.1"/>')


def profile_share(name: str, logo: Path) -> str:
    figure, parts, pale, main = PROFILES[name]
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="10" fill="{main}" opacity="0.22"/>'
                   for x in range(60, SHARE, 120) for y in range(60 + (x // 120 % 2) * 60, SHARE, 120))
    # rays behind him and a few sparkles, in the stage's colour
    rays = "".join(_ray(430, 600, a * math.tau / 12, main) for a in range(12))
    spark = "".join(f'<path d="M0 -{s} C{s * 0.12:.1f} -{s * 0.2:.1f} {s * 0.2:.1f} -{s * 0.12:.1f} {s} 0 '
                    f'C{s * 0.2:.1f} {s * 0.12:.1f} {s * 0.12:.1f} {s * 0.2:.1f} 0 {s} '
                    f'C-{s * 0.12:.1f} {s * 0.2:.1f} -{s * 0.2:.1f} {s * 0.12:.1f} -{s} 0 '
                    f'C-{s * 0.2:.1f} -{s * 0.12:.1f} -{s * 0.12:.1f} -{s * 0.2:.1f} 0 -{s} Z" '
                    f'transform="translate({x} {y})" fill="#ffffff" stroke="{main}" stroke-width="3"/>'
                    for x, y, s in ((850, 200, 34), (930, 330, 20), (120, 250, 26), (800, 560, 18)))
    return (f'<svg xmlns="{SVG_NS}" width="{SHARE}" height="{SHARE}" viewBox="0 0 {SHARE} {SHARE}" data-ppu="100">'
            f'<defs>{LOGO_GLOW}</defs>'
            f'<rect width="{SHARE}" height="{SHARE}" fill="{pale}"/>{dots}{rays}'
            f'<circle cx="430" cy="600" r="400" fill="#ffffff" opacity="0.85"/>'
            f'<circle cx="430" cy="600" r="400" fill="none" stroke="{main}" stroke-width="14" opacity="0.7"/>'
            f'<circle cx="430" cy="600" r="370" fill="none" stroke="{main}" stroke-width="4" opacity="0.35" stroke-dasharray="4 14" stroke-linecap="round"/>'
            f'{spark}'
            f'<clipPath id="frame"><rect x="0" y="0" width="{SHARE}" height="{SHARE - 36}"/></clipPath>'
            f'<g clip-path="url(#frame)"><g data-figure="{figure}" data-parts="{parts}" '
            f'transform="translate(420 60) scale(1.08) translate(-448 0)"/></g>'
            f'{_logo(logo)}{_frame(main)}</svg>')


def _profile(rule: Rule) -> None:
    logo = rule.inputs[0]
    with tempfile.TemporaryDirectory() as tmp:
        p = Path(tmp) / "share.svg"
        p.write_text(stamp_figures(profile_share(rule.outputs[0].stem, logo), _figures_of(rule), rule.name))
        _render_loose(p, rule.outputs[0])


def _render_loose(svg: Path, png: Path) -> None:
    """A picture loaded from a plain file needs no side file: the default pivot and density."""
    tmp_png = svg.with_suffix(".png")
    render_picture(svg, tmp_png)
    shutil.move(tmp_png, png)


def _figures_of(rule: Rule) -> Path:
    return next(p.parent for p in rule.inputs if p.name.startswith("_Character"))


def _still(rule: Rule) -> None:
    with tempfile.TemporaryDirectory() as tmp:
        p = Path(tmp) / "still.svg"
        p.write_text(resolved(rule.inputs[0], _figures_of(rule)))
        render_picture(p, rule.outputs[0])


def _collection(rule: Rule) -> None:
    figures = _figures_of(rule)
    with tempfile.TemporaryDirectory() as tmp:
        parts = []
        for src in rule.inputs:
            if src.parent.name == "Still":
                p = Path(tmp) / f"collection_{src.stem[1:]}.svg"
                p.write_text(thumbnail(resolved(src, figures)))
                parts.append(p)
            elif not src.name.startswith("_"):
                parts.append(src)
        pack_atlas(parts, rule.outputs[0], rule.outputs[1])


def _share(rule: Rule) -> None:
    still, logo = rule.inputs[:2]
    with tempfile.TemporaryDirectory() as tmp:
        p = Path(tmp) / "share.svg"
        p.write_text(share(resolved(still, _figures_of(rule)), logo))
        _render_loose(p, rule.outputs[0])


def _photo(rule: Rule) -> None:
    with tempfile.TemporaryDirectory() as tmp:
        p = Path(tmp) / "photo.svg"
        p.write_text(endroll_photo(resolved(rule.inputs[0], _figures_of(rule))))
        render_picture(p, rule.outputs[0])


def claims(src: Path):
    folder = src / "SpriteAtlas" / "Collection"
    return sorted(folder.glob("*.svg")) if folder.is_dir() else []


def rules(src: Path, out: Path):
    still_dir = src / "Sprites" / "Story" / "Still"
    stills = sorted(still_dir.glob("_cg_*.svg"))
    if not stills:
        return []
    figures = sorted((src / "SpriteAtlas" / "Story").glob("_Character*.svg"))
    found = []
    for still in stills:
        png = out / "Sprites" / "Story" / "Still" / f"{still.stem[1:]}.png"
        found.append(Rule(f"still {still.stem[1:]}", [still, *figures], [png, png.with_suffix(".sprite.json")], _still))
    found.append(Rule("thumbnails SpriteAtlas/Collection", stills + claims(src) + figures,
                      [out / "SpriteAtlas" / "Collection.png", out / "SpriteAtlas" / "Collection.atlas.json"],
                      _collection))
    group = still_dir / "_cg_endroll.svg"
    if group.exists():
        png = out / "Sprites" / "EndRoll" / "endroll_photo.png"
        found.append(Rule("end roll photo", [group, *figures], [png, png.with_suffix(".sprite.json")], _photo))
    logo = src / "Sprites" / "Title" / "logo.svg"
    for n in range(1, 5):
        still = still_dir / f"_cg_end{n}.svg"
        if still.exists() and logo.exists():
            found.append(Rule(f"share picture end{n}", [still, logo, *figures],
                              [share_picture(out, f"end{n}")], _share))
    if logo.exists() and figures:
        for name in PROFILES:
            found.append(Rule(f"share picture {name}", [logo, *figures], [share_picture(out, name)],
                              _profile))
    return found
