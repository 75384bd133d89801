"""The album's thumbnail of a still takes the square its root asks for, and refuses one that
would fall outside the picture."""

from __future__ import annotations

import unittest

from rules.stills import thumbnail

STILL = ('<svg xmlns="http://www.w3.org/2000/svg" width="1126" height="2436" viewBox="0 0 1126 2436"{attr}>'
         '<rect width="1126" height="2436" fill="#ffffff"/></svg>')


class ThumbnailSquare(unittest.TestCase):
    def test_square_top(self):
        for attr, top in (("", 650), (' data-thumb-top="420"', 420), (' data-thumb-top="1310"', 1310)):
            with self.subTest(attr=attr):
                self.assertIn(f'viewBox="0 {top} 1126 1126"', thumbnail(STILL.format(attr=attr)))

    def test_square_outside_the_still(self):
        for top in ("-10", "1311"):
            with self.subTest(top=top), self.assertRaises(ValueError):
                thumbnail(STILL.format(attr=f' data-thumb-top="{top}"'))


if __name__ == "__main__":
    unittest.main()
