"""The mini character's sprite sets: from each jointed drawing under Psb/ (see figures.py, which packs
its atlases) a table per stage, `Psb/NAME.set.json`, that says how the parts hang together.

A group of such a drawing is a jointed part when it carries data-order:
  data-parent    the part it hangs from (its data-name); none for the figure's roots
  data-pivot-at  its joint, where it turns and where it hangs from its parent
  data-order     its drawing order (larger draws later, over smaller)
  data-category  a slot whose sprite clips may swap; every group of one category is one label of
                 it, and the group named like the category is the slot's base label
  data-alpha     its alpha at rest (default 1)
The root gives data-clips (the clip table the stage plays) and data-face ("node order order ..."):
the part that carries the face-part renderers and their orders. Groups without data-order belong
to face atlases and get no table. The format of the tables and the clips is in docs/art-mini.md."""

from __future__ import annotations

import json
import xml.etree.ElementTree as ET
from pathlib import Path

from rule import Rule
from rules.figures import _q, _sets_of

FOLDER = "Psb"


def _drawings(src: Path) -> list[Path]:
    folder = src / FOLDER
    return sorted(folder.glob("_*.svg")) if folder.is_dir() else []


def _xy(text: str) -> tuple[float, float]:
    x, y = (float(v) for v in text.split())
    return x, y


def rig(path: Path, set_name: str) -> dict:
    """The table of one stage: nodes with rest positions (y up, relative to the parent's joint),
    slots with their labels, the face renderers and the clip table."""
    root = ET.parse(path).getroot()
    groups = [g for g in _sets_of(path).get(set_name, []) if g.get("data-order") is not None]
    origin = _xy(root.get("data-origin", "0 0"))
    by_label = {g.get("data-name") or g.get("id"): g for g in groups}
    nodes, categories = [], {}
    for label, g in by_label.items():
        cat = g.get("data-category")
        if cat:
            categories.setdefault(cat, []).append(label)
        if cat and cat != label:
            continue  # another look of a slot, not a node of its own
        chain, cur = [], g
        while cur is not None:
            chain.append(cur.get("data-name") or cur.get("id"))
            parent = cur.get("data-parent")
            if parent and parent not in by_label:
                raise ValueError(f"{path.name}: part {label} of {set_name} hangs from missing {parent}")
            cur = by_label.get(parent) if parent else None
        jx, jy = _xy(g.get("data-pivot-at")) if g.get("data-pivot-at") else origin
        parent = g.get("data-parent")
        if parent:
            pg = by_label[parent]
            px, py = _xy(pg.get("data-pivot-at")) if pg.get("data-pivot-at") else origin
        else:
            px, py = origin
        nodes.append({"path": "/".join(reversed(chain)), "sprite": label,
                      "x": round(jx - px, 3), "y": round(py - jy, 3),
                      "order": int(g.get("data-order")), "alpha": float(g.get("data-alpha", "1"))})
    for cat, labels in categories.items():
        if cat not in labels:
            raise ValueError(f"{path.name}: slot {cat} of {set_name} has no base label")
        labels.sort(key=lambda x: (x != cat, x))
    nodes.sort(key=lambda n: (n["path"].count("/"), n["path"]))
    face_node, *orders = (root.get("data-face") or "").split() or [""]
    face = {"node": next((n["path"] for n in nodes if n["sprite"] == face_node), ""),
            "orders": [int(o) for o in orders]}
    return {"atlas": f"{FOLDER}/{set_name}", "clips": root.get("data-clips", ""),
            "nodes": nodes, "categories": categories, "face": face}


def _build(rule: Rule) -> None:
    table = rig(rule.inputs[0], rule.params["set"])
    rule.outputs[0].write_text(json.dumps(table, indent=1, ensure_ascii=False))


def rules(src: Path, out: Path):
    found = []
    for path in _drawings(src):
        root = ET.parse(path).getroot()
        jointed = {s for g in root.findall(_q("g")) if g.get("data-order") is not None
                   for s in (g.get("data-set") or path.stem[1:]).split()}
        for name in sorted(jointed):
            found.append(Rule(f"sprite set {FOLDER}/{name}", [path],
                              [out / FOLDER / f"{name}.set.json"], _build, {"set": name}))
    return found


TYPES = ("Lv01", "Lv02", "Lv03", "Lv04", "Lv05", "Lv06A", "Lv06B", "Lv07Aa", "Lv07Ab", "Lv07Ba", "Lv07Bb")
# what the home screen, the tank and the card game ask of every stage by number
NEEDED_CLIPS = ("1", "2", "4", "9", "15", "16", "17")
NEEDED_FACES = ("1", "2", "5", "8", "9", "16", "19", "23")
FACE_SETS = {"7": "FaceNelko", "8": "FaceYorin"}
KEY_FIELDS = {"t", "x", "y", "rot", "sx", "sy", "alpha", "label", "ease"}
EASES = {"linear", "in", "out", "inout"}


def _load(path: Path, where: str, problems: list[str]):
    try:
        return json.loads(path.read_text())
    except FileNotFoundError:
        problems.append(f"{where}: missing")
    except ValueError as e:
        problems.append(f"{where}: {e}")
    return None


def _check_clips(name: str, clips: dict, table: dict, where: str) -> list[str]:
    found = []
    nodes = {n["path"] for n in table["nodes"]}
    slot_of = {n["path"]: n["sprite"] for n in table["nodes"]}
    for cname, c in clips.items():
        cell = f"{where}: clip {cname}"
        length = c.get("length")
        if not isinstance(length, (int, float)) or length <= 0:
            found.append(f"{cell}: length must be a positive number")
            continue
        for path, keys in c.get("tracks", {}).items():
            if path not in nodes:
                found.append(f"{cell}: track {path} names no part of {name}")
                continue
            last = -1.0
            labels = table["categories"].get(slot_of[path], [slot_of[path]])
            for k in keys:
                bad = set(k) - KEY_FIELDS
                if bad or not isinstance(k.get("t"), (int, float)) or not 0 <= k["t"] <= length + 1e-6 or k["t"] < last:
                    found.append(f"{cell}: {path}: key {k} is out of order, out of the clip or has unknown fields")
                last = k.get("t", last)
                if "label" in k and k["label"] not in labels:
                    found.append(f"{cell}: {path}: label {k['label']} is not one of {labels}")
                if k.get("ease", "linear") not in EASES:
                    found.append(f"{cell}: {path}: unknown ease {k['ease']}")
    return found


def check(src: Path, out: Path) -> list[str]:
    problems: list[str] = []
    pattern = _load(src / "infos/pravik/conf_character", "infos/pravik/conf_character", problems) or {}
    for key, atlas in FACE_SETS.items():
        faces = pattern.get(key, {})
        sprites = (_load(out / FOLDER / f"{atlas}.atlas.json", f"{FOLDER}/{atlas}", problems) or {}).get("sprites", {})
        for fid in NEEDED_FACES:
            if fid not in faces:
                problems.append(f"infos/pravik/conf_character: face set {key} lacks face {fid}")
        for fid, parts in faces.items():
            for part in parts:
                if part[:-4] not in sprites:
                    problems.append(f"infos/pravik/conf_character: {key}/{fid}: {part} is no sprite of {atlas}")
    actions = _load(src / "infos/MiniCharacterActions", "infos/MiniCharacterActions", problems) or {}
    clip_cache: dict[str, dict] = {}
    for t in TYPES:
        where = f"{FOLDER}/{t}.set.json"
        table = _load(out / FOLDER / f"{t}.set.json", where, problems)
        if table is None:
            continue
        sprites = (_load(out / f"{table['atlas']}.atlas.json", table["atlas"], problems) or {}).get("sprites", {})
        for n in table["nodes"]:
            for label in table["categories"].get(n["sprite"], [n["sprite"]]):
                if label not in sprites:
                    problems.append(f"{where}: {n['path']}: sprite {label} is not in {table['atlas']}")
        if not table["face"]["node"]:
            problems.append(f"{where}: no part carries the face")
        clip_src = src / f"{table['clips']}.json"
        if table["clips"] not in clip_cache:
            clip_cache[table["clips"]] = _load(clip_src, f"{table['clips']}.json", problems) or {}
        clips = clip_cache[table["clips"]]
        problems += _check_clips(t, clips, table, f"{table['clips']}.json")
        for cname in NEEDED_CLIPS:
            if cname not in clips:
                problems.append(f"{table['clips']}.json: clip {cname} missing ({t} needs it)")
        entry = actions.get(t)
        if entry is None:
            problems.append(f"infos/MiniCharacterActions: no entry for {t}")
            continue
        faces = pattern.get("8" if t == "Lv07Bb" else "7", {})
        problems += action_problems(t, entry, clips, table["clips"], faces)
    return problems


def action_problems(t: str, entry: dict, clips: dict, clip_file: str, faces: dict) -> list[str]:
    """Every motion of a stage's actions names a clip, and every face one of the face set."""
    problems = []
    for kind in ("Wait", "Walk", "WaitAction", "TapAction"):
        for i, a in enumerate(entry.get(kind, [])):
            cell = f"infos/MiniCharacterActions: {t}/{kind}[{i}]"
            motion = str(a.get("motion", ""))
            for m in [motion] + ([f"{motion}_2", f"{motion}_3"] if motion == "10" else []):
                if m not in clips:
                    problems.append(f"{cell}: clip {m} is not in {clip_file}")
            if str(a.get("face", "")) not in faces:
                problems.append(f"{cell}: face {a.get('face')} is not in the face set")
        if kind in ("Wait", "Walk") and not entry.get(kind):
            problems.append(f"infos/MiniCharacterActions: {t}/{kind} is empty")
    return problems
