"""The High & Low deck: 13 cards for the player, 13 for ネルコ and the back of the player's card,
made from two drawings (SpriteAtlas/HighLow/_card_face.svg and _card_back.svg) and packed into the
atlas SpriteAtlas/HighLow."""

from __future__ import annotations

import tempfile
from pathlib import Path

from rule import Rule
from svg import pack_atlas

RANKS = {1: "A", 11: "J", 12: "Q", 13: "K"}
# suit colours (main, dark, pale) and the suit drawing of each hand
HANDS = {
    "card_me_": ("#ff63a1", "#d23a73", "#fff0f6", "heart"),
    "card_nelko_": ("#74b80a", "#5c9606", "#f3fbe3", "paw"),
}


def face(template: str, number: int, colours: tuple[str, str, str, str]) -> str:
    rank = RANKS.get(number, str(number))
    main, dark, pale, suit = colours
    return (template.replace("__RANK__", rank).replace("__MAIN__", main).replace("__DARK__", dark)
            .replace("__PALE__", pale).replace("__SUIT__", suit)
            .replace("__SIZE__", "96" if len(rank) > 1 else "120"))


def _deck(rule: Rule) -> None:
    face_svg, back_svg = rule.inputs
    template = face_svg.read_text()
    with tempfile.TemporaryDirectory() as tmp:
        parts = [Path(tmp) / "card_me.svg"]
        parts[0].write_text(back_svg.read_text())
        for prefix, colours in HANDS.items():
            for number in range(1, 14):
                p = Path(tmp) / f"{prefix}{number}.svg"
                p.write_text(face(template, number, colours))
                parts.append(p)
        pack_atlas(parts, rule.outputs[0], rule.outputs[1])


def rules(src: Path, out: Path):
    folder = src / "SpriteAtlas" / "HighLow"
    face_svg, back_svg = folder / "_card_face.svg", folder / "_card_back.svg"
    if not face_svg.exists() or not back_svg.exists():
        return []
    return [Rule("cards SpriteAtlas/HighLow", [face_svg, back_svg],
                 [out / "SpriteAtlas" / "HighLow.png", out / "SpriteAtlas" / "HighLow.atlas.json"], _deck)]
