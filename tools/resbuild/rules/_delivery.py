"""What the game downloads at its first start instead of carrying among its resources.

Cache file 1 holds the pictures shared from an ending or a profile as loose PNG files; cache file 2
holds the music of the endings and the end roll in one asset bundle. The pictures and the music
are made in the first stage of the build into a staging folder; the second stage (cache_files.py)
packs them into the folder tree from which the game's cache-file exporter writes the table
infos/CacheFiles, and puts each archive where the local server serves it:

    build/cachefiles/N/files_PLATFORM/FOLDER/...      what the archive unpacks to
    build/cachefiles/N/files_PLATFORM/FOLDER.zip      the archive
    build/resources/ServerContent/PLATFORM/FOLDER.zip served as /PLATFORM/FOLDER.zip

The piece shared by the second and third endings (bgm_comical) plays through the whole story, so
it stays a resource."""

from __future__ import annotations

from pathlib import Path

PLATFORMS = ("Android", "iOS")
SHARE_FOLDER = "sns_pictures"  # cache file 1
MUSIC_FOLDER = "ending_music"  # cache file 2
BUNDLE = "ending_music.bundle"
BUNDLED_MUSIC = ("bgm_endroll", "bgm_end1", "bgm_end3")
CACHE_FILES = {1: SHARE_FOLDER, 2: MUSIC_FOLDER}


def tree(out: Path) -> Path:
    """The exporter's source tree: beside the resources, since the game must not carry it."""
    return out.parent / "cachefiles"


def staging(out: Path) -> Path:
    # a folder whose name is no number is no cache file to the exporter
    return tree(out) / "_staging"


def share_picture(out: Path, name: str) -> Path:
    return staging(out) / "Sns" / f"{name}.png"


def bundled_music(out: Path, name: str) -> Path:
    return staging(out) / "Sounds" / f"{name}.ogg"


def archive(out: Path, number: int, platform: str) -> Path:
    folder = CACHE_FILES[number]
    return tree(out) / str(number) / f"files_{platform}" / f"{folder}.zip"


def served(out: Path, number: int, platform: str) -> Path:
    return out / "ServerContent" / platform / f"{CACHE_FILES[number]}.zip"


def delivered_sound(out: Path, name: str) -> bool:
    """Whether the sound Sounds/NAME is in the bundle that the file-info table names for it, as
    the download unpacks it."""
    import json
    import zipfile

    infos = out / "infos" / "FileInfos.json"
    if not infos.exists():
        return False
    key = json.loads(infos.read_text()).get("Sounds", {}).get(name, {}).get("AssetBundle")
    for bundle in tree(out).glob(f"*/files_Android/*/{key}") if key else []:
        with zipfile.ZipFile(bundle) as z:
            if f"Sounds/{name}.ogg" in z.namelist():
                return True
    return False
