"""The story: turns the screenplays (resources/infos/pravik/*.story) and the name tables (*.tsv)
into the episode and table JSON that the story player reads, and checks that every name a
script uses exists, every jump lands and every chapter can be reached.

The screenplay format is described in docs/story.md."""

from __future__ import annotations

import json
from pathlib import Path

from rule import Rule
from rules._screenplay import PRAVIK, Parser, ScriptError, load_tables, table_json
from rules._character_checks import character_problems
from rules._story_checks import (all_texts, asset_problems, glyph_problems, pattern_problems,
                                 story_problems, text_table_problems)

TABLES = ["conf_display_name", "conf_bg_img", "conf_bgm", "conf_se"]
STORY_FILES = ["Prologue", "Lv01", "tutorial", "Lv02", "Lv03", "Lv04", "Lv05", "Lv06a", "Lv06b",
               "Lv07a", "Lv07b", "End1", "End2", "End3", "End4", "Special01", "Special02"]


def build_story(rule: Rule) -> None:
    src = rule.params["src"]
    story = Parser(rule.inputs[0], load_tables(src)).parse()
    if story.errors:
        raise ScriptError("; ".join(story.errors))
    rule.outputs[0].write_text(json.dumps(story.chapters, ensure_ascii=False, indent=1),
                               encoding="utf-8")


def build_table(rule: Rule) -> None:
    rule.outputs[0].write_text(json.dumps(table_json(rule.inputs[0]), ensure_ascii=False,
                                          indent=1), encoding="utf-8")


def table_sources(src: Path) -> list[Path]:
    d = src / PRAVIK
    # The parser lives beside this module; a change to it must rebuild the episodes too.
    parser = Path(__file__).with_name("_screenplay.py")
    return [d / f"{t}.tsv" for t in TABLES] + [d / "cast.tsv", parser]


def rules(src: Path, out: Path) -> list[Rule]:
    d = src / PRAVIK
    result = []
    for path in sorted(d.glob("*.story")):
        result.append(Rule(f"story {path.name}", [path] + table_sources(src),
                           [out / PRAVIK / f"{path.stem}.json"], build_story, {"src": src}))
    for t in TABLES:
        result.append(Rule(f"table {t}", [d / f"{t}.tsv"], [out / PRAVIK / f"{t}.json"],
                           build_table))
    return result


def claims(src: Path) -> list[Path]:
    return [src / PRAVIK / "cast.tsv"]


def check(src: Path, out: Path) -> list[str]:
    d = src / PRAVIK
    if not d.is_dir():
        return [f"{PRAVIK}: the story folder is missing"]
    tables = load_tables(src)
    problems = text_table_problems(src) + asset_problems(src, out)
    present = {p.stem for p in d.glob("*.story")}
    for missing in sorted(set(STORY_FILES) - present):
        problems.append(f"{PRAVIK}/{missing}.story: missing")
    # the pattern table is written by hand as JSON without an extension, as the game names it
    patterns_file = d / "conf_character"
    patterns = json.loads(patterns_file.read_text(encoding="utf-8")) \
        if patterns_file.exists() else None
    if patterns is None:
        problems.append(f"{PRAVIK}/conf_character: missing")
    else:
        problems += character_problems(patterns, out, f"{PRAVIK}/conf_character")
    stories = {}
    for path in sorted(d.glob("*.story")):
        story = stories[path.stem] = Parser(path, tables).parse()
        problems += story_problems(path.stem, story)
        if patterns is not None:
            problems += pattern_problems(path.stem, story, patterns)
    return problems + glyph_problems(all_texts(src, stories))
