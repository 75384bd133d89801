"""Effects as the ear hears them: a click must not come out softer than a longer sound."""

from __future__ import annotations

import tempfile
import unittest
from pathlib import Path

from rule import Rule
from rules import sounds


class EffectLevelTest(unittest.TestCase):
    def render(self, folder: Path, name: str, recipe: str) -> dict:
        src, ogg = folder / f"{name}.sfx", folder / f"{name}.ogg"
        src.write_text(recipe)
        sounds._effect(Rule(name=name, inputs=[src], outputs=[ogg], action=sounds._effect))
        return sounds.stats(ogg)

    def test_a_click_is_raised_by_what_its_shortness_loses(self):
        with tempfile.TemporaryDirectory() as d:
            folder = Path(d)
            click = self.render(folder, "click", "synth 0.05 sine 700-1600 fade l 0.001 0.05 0.045\n")
            tone = self.render(folder, "tone", "synth 0.5 sine 700-1600 fade l 0.001 0.5 0.45\n")
            hum = self.render(folder, "hum", "loop 0.1\nsynth 0.15 sine 220\n")
        self.assertAlmostEqual(tone["rms"], sounds.EFFECT_RMS_DB, delta=0.5)
        # a looping sound is heard for as long as it plays, so it keeps the common level
        self.assertAlmostEqual(hum["rms"], sounds.EFFECT_RMS_DB, delta=0.5)
        self.assertGreater(click["rms"], tone["rms"] + 5)
        for s in (click, tone, hum):
            self.assertLess(s["peak"], sounds.EFFECT_PEAK_DB + 0.5)


if __name__ == "__main__":
    unittest.main()
