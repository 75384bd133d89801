"""The local server's scenario-export archive: AppJSON.zip under the server's content folder, whose
folder AppJSON/ holds the sound tables (conf_bgm, conf_se, conf_voice) as the game reads them. The
debug tools download it to try newer tables without a new build."""

from __future__ import annotations

import json
import zipfile
from pathlib import Path

from rule import Rule
from rules._screenplay import PRAVIK, table_json

ARCHIVE = Path("ServerContent") / "AppJSON.zip"
# A fixed stamp keeps the archive byte-identical from one build to the next.
STAMP = (2020, 1, 1, 0, 0, 0)


def table_text(path: Path) -> str:
    if path.suffix == ".json":
        return path.read_text(encoding="utf-8")
    return json.dumps(table_json(path), ensure_ascii=False, indent=1)


def build_archive(rule: Rule) -> None:
    # Naming conf_voice.json as an input takes it from the plain copy step, so copy it here.
    rule.outputs[1].write_bytes(rule.inputs[2].read_bytes())
    with zipfile.ZipFile(rule.outputs[0], "w", zipfile.ZIP_DEFLATED) as z:
        for path in rule.inputs:
            info = zipfile.ZipInfo(f"AppJSON/{path.stem}.json", STAMP)
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, table_text(path))


def rules(src: Path, out: Path) -> list[Rule]:
    d = src / PRAVIK
    inputs = [d / "conf_bgm.tsv", d / "conf_se.tsv", d / "conf_voice.json"]
    if not all(p.exists() for p in inputs):
        return []
    return [Rule("server content AppJSON.zip", inputs, [out / ARCHIVE, out / PRAVIK / "conf_voice.json"],
                 build_archive)]
