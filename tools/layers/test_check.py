"""The layering check passes a tree whose includes point down and names each include that points
up or across, in a small tree written for each case."""

import tempfile
import unittest
from pathlib import Path

from check import check


class LayeringCheck(unittest.TestCase):
    def setUp(self):
        self._tmp = tempfile.TemporaryDirectory()
        self.root = Path(self._tmp.name)

    def tearDown(self):
        self._tmp.cleanup()

    def write(self, path, *includes):
        f = self.root / path
        f.parent.mkdir(parents=True, exist_ok=True)
        f.write_text("".join(f'#include "{i}"\n' for i in includes) + "#include <vector>\n")

    def test_includes_that_point_down_pass(self):
        self.write("src/engine/core/log.h")
        self.write("src/storage/save/save.h", "engine/core/log.h")
        self.write("src/framework/ui/ui.h", "storage/save/save.h")
        self.write("src/services/ads/ads.h", "framework/ui/ui.h")
        self.write("src/home/home.cpp", "home.h", "services/ads/ads.h", "engine/core/log.h")
        self.write("src/home/home.h")
        self.write("src/desktop/window.cpp", "engine/core/log.h", "window.h")
        self.write("src/desktop/window.h")
        self.write("src/app/main.cpp", "desktop/window.h", "velmora_server/server.h", "home/home.h")
        self.write("server/src/api.cpp", "api.h", "velmora_server/server.h", "generated.h")
        self.write("server/src/api.h")
        self.assertEqual(check(self.root), [])

    def test_each_include_that_breaks_the_order_is_named(self):
        self.write("src/engine/core/log.h")
        self.write("src/storage/save/save.h", "engine/core/log.h")
        self.write("src/home/home.h", "storage/save/save.h")
        self.write("src/features/shop/shop.h")
        self.write("src/services/ads/ads.h")
        cases = {
            "src/framework/ui/ui.h": ("services/ads/ads.h", "framework includes services/ads/ads.h of services"),
            "src/engine/core/clock.h": ("storage/save/save.h", "engine includes storage/save/save.h of storage"),
            "src/home/room.cpp": ("features/shop/shop.h", "home includes features/shop/shop.h of features"),
            "src/storage/sound.cpp": ("desktop/audio.h", "storage includes desktop/audio.h of desktop"),
            "src/desktop/prefs.cpp": ("storage/save/save.h", "desktop includes storage/save/save.h of storage"),
            "src/debug/tools.cpp": ("velmora_server/server.h", "debug includes velmora_server/server.h of server"),
            "server/src/users.cpp": ("engine/core/log.h", "server includes engine/core/log.h of engine"),
        }
        self.write("src/desktop/audio.h")
        for path, (include, _) in cases.items():
            self.write(path, include)
        self.assertEqual(sorted(check(self.root)),
                         sorted(f"{path}:1: {why}" for path, (_, why) in cases.items()))

    def test_a_header_beside_the_file_counts_as_its_folder_layer(self):
        self.write("src/storage/save/save.h")
        self.write("src/engine/core/bad.cpp", "../../storage/save/save.h")
        self.assertEqual(check(self.root),
                         ["src/engine/core/bad.cpp:1: engine includes ../../storage/save/save.h of storage"])


if __name__ == "__main__":
    unittest.main()
