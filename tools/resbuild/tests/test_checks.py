"""The content check fails, naming file and cell, on each kind of fault it exists for. Each test
builds the smallest fixture that shows one fault and looks for that one report."""

from __future__ import annotations

import json
import tempfile
import unittest
from pathlib import Path

from rules import references, sounds
from rules._character_checks import character_problems
from rules._screenplay import Parser, load_tables
from rules._story_checks import glyph_problems, pattern_problems, story_problems
from rules.minichara import action_problems

RESOURCES = Path(__file__).resolve().parents[3] / "resources"


class Fixture(unittest.TestCase):
    def setUp(self):
        self._tmp = tempfile.TemporaryDirectory()
        self.root = Path(self._tmp.name)
        self.src, self.out = self.root / "src", self.root / "out"

    def tearDown(self):
        self._tmp.cleanup()

    def write(self, path: Path, text: str) -> Path:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
        return path

    def story(self, text: str, name: str = "Lv01"):
        """A screenplay parsed with the game's own name tables, and what the check says of it."""
        path = self.write(self.root / f"{name}.story", text)
        story = Parser(path, load_tables(RESOURCES)).parse()
        return story, story_problems(name, story)

    def assertReported(self, problems: list[str], *parts: str):
        hits = [p for p in problems if all(part in p for part in parts)]
        self.assertTrue(hits, f"no report with {parts} among {problems}")


class ScriptChecks(Fixture):
    def test_names_that_resolve_to_nothing(self):
        cases = [("[bg no_such_room]", "unknown"), ("[music no_such_tune]", "unknown"),
                 ("[se no_such_sound]", "unknown"), ("[enter ネルコ center no_such_face]", "")]
        for direction, word in cases:
            with self.subTest(direction):
                _, problems = self.story(f"=== 0\n{direction}\n: 朝。\n")
                self.assertReported(problems, "Lv01.story:2:", word)

    def test_a_pattern_id_that_the_table_lacks(self):
        story, _ = self.story("=== 0\n[enter ネルコ center]\nネルコ: おはよ。\n")
        table = {"1": {}}  # character 1 without any pattern
        self.assertReported(pattern_problems("Lv01", story, table), "Lv01.story:3:",
                            "character 1 has no pattern")

    def test_a_chapter_that_nothing_reaches(self):
        _, problems = self.story("=== 0\n[bg none]\n: 朝。\n-> 2\n=== 1\n[bg none]\n: 昼。\n"
                                 "=== 2\n[bg none]\n: 夜。\n")
        self.assertEqual(problems, ["Lv01.story:7: nothing reaches chapter 1"])

    def test_a_line_that_overflows_with_a_ten_character_name(self):
        # three rows of 22 full-width characters, the name counting as ten
        fits = "ヒロイン" + "あ" * 56
        for text, overflows in ((fits, False), (fits + "あ", True), ("あ" * 66, False)):
            with self.subTest(length=len(text)):
                _, problems = self.story(f"=== 0\n: {text}\n")
                rows = [p for p in problems if "rows" in p]
                self.assertEqual(bool(rows), overflows, problems)
                if overflows:
                    self.assertReported(rows, "Lv01.story:2:")

    def test_a_glyph_that_no_font_has(self):
        problems = glyph_problems([("Lv01.story:4", "ふつうの文字"), ("Tips.json", "ここに\U000F0001")])
        self.assertEqual(len(problems), 1, problems)
        self.assertReported(problems, "Tips.json", "U+F0001")


class PictureChecks(Fixture):
    def atlas(self, name: str, sprites: list[str]):
        self.write(self.out / f"{name}.atlas.json", json.dumps({"sprites": {s: {} for s in sprites}}))

    def test_template_sprites_that_resolve_to_nothing(self):
        self.atlas("SpriteAtlas/Common", ["button_pink"])
        self.write(self.out / "Sprites/Home/bg_home_1.png", "png")
        self.write(self.src / "Prefabs/Home/Row.xml",
                   '<Object>\n  <Image sprite="SpriteAtlas/Common:button_pink"/>\n'
                   '  <Image sprite="SpriteAtlas/Common:button_pnik"/>\n'
                   '  <Image sprite="Sprites/Home/bg_home_1"/>\n'
                   '  <Image sprite="Sprites/Home/bg_home_9"/>\n'
                   '  <Image sprite="SpriteAtlas/Nowhere:x"/>\n</Object>\n')
        problems = references.template_problems(self.src, self.out)
        self.assertEqual(len(problems), 3, problems)
        self.assertReported(problems, "Prefabs/Home/Row.xml:3:", "no sprite button_pnik")
        self.assertReported(problems, "Prefabs/Home/Row.xml:5:", "bg_home_9")
        self.assertReported(problems, "Prefabs/Home/Row.xml:6:", "Nowhere")

    def test_a_shared_picture_that_no_cache_file_brings(self):
        pictures = self.root / "cachefiles/1/files_Android/sns_pictures"
        for name in ("end1", "end2", "end3", "end4", "minichara_lv01"):
            self.write(pictures / f"{name}.png", "png")
        self.write(self.src / "infos/Collection.json",
                   '{\n "a": {"ShareImage": "minichara_lv01"},\n "b": {"ShareImage": "minichara_lv02"}\n}\n')
        problems = references.share_problems(self.src, self.out)
        self.assertEqual(problems, ["infos/Collection.json:3: Sprites/Sns/minichara_lv02 is in no cache file"])

    def test_character_parts_and_eye_frames_that_resolve_to_nothing(self):
        frames = ["eye01", "eye02", "eye05"]  # what an open eye and its blink need
        self.atlas("SpriteAtlas/Story/Character01",
                   ["chara01_body", *(f"chara01_{f}" for f in frames)])
        self.write(self.out / "Sprites/Story/Still/cg_lv2.png", "png")
        table = {"1": {"1": ["chara01_body.png"], "101": ["chara01_eye01.png"]},
                 "2": {"1": ["chara02_body.png"]},
                 "101": {"1": ["cg_lv2.png"]}, "102": {"1": ["cg_lv5.png"]}}
        problems = character_problems(table, self.out, "conf_character")
        self.assertFalse([p for p in problems if p.startswith(("conf_character: 1:", "conf_character: 1/"))],
                         problems)
        self.assertReported(problems, "conf_character: 2:", "Character02 is not built")
        self.assertReported(problems, "conf_character: 102/1:", "cg_lv5")
        # a second eye part: its frames (and the closing frames between the two) must be there too
        table["1"]["102"] = ["chara01_eye03.png"]
        self.atlas("SpriteAtlas/Story/Character01",
                   ["chara01_body", "chara01_eye03", *(f"chara01_{f}" for f in frames)])
        problems = character_problems(table, self.out, "conf_character")
        self.assertReported(problems, "conf_character: 1:", "chara01_eye04")
        self.assertFalse([p for p in problems if "eye01" in p.split("shows")[-1]], problems)


class ClipAndSoundChecks(Fixture):
    def test_a_motion_or_face_that_resolves_to_nothing(self):
        entry = {"Wait": [{"motion": "1", "face": "1"}], "Walk": [{"motion": "2", "face": "9"}],
                 "TapAction": [{"motion": "10", "face": "1"}]}
        clips = {"1": {}, "2": {}, "10": {}, "10_2": {}}
        problems = action_problems("Lv03", entry, clips, "Psb/clips", {"1": []})
        self.assertEqual(sorted(problems), [
            "infos/MiniCharacterActions: Lv03/TapAction[0]: clip 10_3 is not in Psb/clips",
            "infos/MiniCharacterActions: Lv03/Walk[0]: face 9 is not in the face set"])

    def test_a_table_sound_that_resolves_to_nothing(self):
        self.write(self.src / "infos/pravik/conf_bgm.tsv", "# key\tfile\n1\tbgm_gone.ogg\tgone\n")
        problems = sounds.check(self.src, self.out)
        self.assertReported(problems, "infos/pravik/conf_bgm.tsv:2:", "Sounds/bgm_gone")
        # the ending music is looked for in the bundle the file-info table names, not the resources
        self.assertReported(problems, "Sounds/bgm_end1", "no bundle")


if __name__ == "__main__":
    unittest.main()
