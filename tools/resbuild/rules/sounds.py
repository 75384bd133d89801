"""Music and sound effects. Every Sounds/NAME.abc (one tune, instruments chosen with %%MIDI program
lines) becomes Sounds/NAME.ogg: a seamless loop at a common loudness. Every Sounds/NAME.sfx (a
recipe of synthesised layers, see docs/sound.md) becomes Sounds/NAME.ogg as a short, soft effect,
or a seamless loop when the recipe says `loop`. The music that travels in the ending bundle is
made into the staging folder instead (see _delivery.py)."""

from __future__ import annotations

import math
import re
import shlex
import struct
import subprocess
import tempfile
from pathlib import Path

from rule import Rule
from rules._delivery import BUNDLED_MUSIC, bundled_music, delivered_sound

RATE = 44100
# Loudness is measured as RMS over the whole file; sox has no loudness meter, and for music of one
# texture RMS follows perceived loudness closely enough to keep pieces alike.
MUSIC_RMS_DB = -19.0
EFFECT_RMS_DB = -24.0
PEAK_CEILING_DB = -1.5  # the encoder may add a few tenths; checked below -1 dBFS after encoding
EFFECT_PEAK_DB = -5.0  # effects stay below the music
# The ear sums loudness over about a fifth of a second, so a click levelled to the same RMS as a
# longer effect sounds much softer; a one-shot shorter than this is raised by what it loses.
LOUDNESS_WINDOW_S = 0.2
CHECK_PEAK_DB = -1.0
MIN_MUSIC_SECONDS = 40.0
MAX_EFFECT_SECONDS = 5.0

SOUND_FONTS = [
    Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"),
    Path("/usr/share/sounds/sf3/MuseScore_General.sf3"),
    Path("/usr/share/sounds/sf2/FluidR3_GM.sf2"),
    Path("/usr/share/sounds/sf2/default-GM.sf2"),
]

# Every sound path that the game's code names, without "Sounds/" and ".ogg". "se_ui_select3_" is a
# prefix to which the choice layer appends "1" or "2".
GAME_MUSIC = ["bgm_prologue", "bgm_ui_home1", "bgm_ui_home2", "bgm_ui_yorin", "bgm_ui_fever",
              "bgm_ui_title", "bgm_endroll", "bgm_end1", "bgm_comical", "bgm_end3"]
GAME_EFFECTS = ["se_ui_button", "se_ui_button1", "se_ui_cansel", "se_ui_cancel", "se_ui_fukidashi",
                "se_ui_tap", "se_ui_daiachange", "se_ui_daia", "se_ui_item", "se_ui_fukidashi_tap",
                "se_ui_loginbornus", "se_ui_loginbornusstop", "se_ui_lvup", "se_ui_cola",
                "se_ui_taptostart", "se_ui_highlow_result", "se_pera", "se_ui_highlow",
                "se_ui_select1", "se_ui_select2", "se_ui_select3_1", "se_ui_select3_2", "se_ui_set",
                "se_ui_gacha1"]


def sound_font() -> Path:
    for f in SOUND_FONTS:
        if f.exists():
            return f
    found = sorted(Path("/usr/share/sounds").glob("sf*/*.sf[23]"))
    if not found:
        raise RuntimeError("no General MIDI sound font under /usr/share/sounds")
    return found[0]


def _run(*cmd) -> str:
    p = subprocess.run([str(c) for c in cmd], capture_output=True, text=True)
    if p.returncode != 0:
        said = (p.stderr or p.stdout).strip()[-400:]
        raise RuntimeError(f"{Path(str(cmd[0])).name} failed: {said}")
    return p.stdout + p.stderr


def _varlen(data: bytes, i: int) -> tuple[int, int]:
    """A MIDI variable-length number at i: seven bits a byte, the high bit set on all but the last.
    Returns the number and where the next field starts."""
    n = 0
    while True:
        b = data[i]
        i += 1
        n = (n << 7) | (b & 0x7F)
        if not b & 0x80:
            return n, i


def midi_seconds(data: bytes) -> float:
    """Where the written music of a standard MIDI file ends, in seconds."""
    if data[:4] != b"MThd":
        raise ValueError("not a MIDI file")
    _, ntracks, division = struct.unpack(">HHH", data[8:14])
    if division & 0x8000:
        raise ValueError("SMPTE time division is not supported")
    pos, tempos, end_tick = 14, [], 0
    for _ in range(ntracks):
        if data[pos:pos + 4] != b"MTrk":
            raise ValueError("broken MIDI track")
        length = struct.unpack(">I", data[pos + 4:pos + 8])[0]
        i, stop, tick, status = pos + 8, pos + 8 + length, 0, 0
        while i < stop:
            delta, i = _varlen(data, i)
            tick += delta
            if data[i] & 0x80:
                status = data[i]
                i += 1
            if status == 0xFF:
                kind, n = data[i], data[i + 1]
                if kind == 0x51:
                    tempos.append((tick, int.from_bytes(data[i + 2:i + 5], "big")))
                i += 2 + n
            elif status in (0xF0, 0xF7):
                n, i = _varlen(data, i)
                i += n
            else:
                i += 1 if status & 0xF0 in (0xC0, 0xD0) else 2
        end_tick = max(end_tick, tick)
        pos = stop
    # the writer closes each track a few ticks after the last bar line; the music itself ends on
    # the bar line, so the loop is measured to the nearest eighth note
    eighth = division // 2
    end_tick = round(end_tick / eighth) * eighth
    tempos.sort()
    seconds, last_tick, tempo = 0.0, 0, 500000
    for t, us in tempos:
        if t >= end_tick:
            break
        seconds += (t - last_tick) * tempo / division / 1e6
        last_tick, tempo = t, us
    return seconds + (end_tick - last_tick) * tempo / division / 1e6


def stats(path: Path) -> dict[str, float]:
    """Peak and RMS level (dBFS) and length (s) of a sound file, as sox measures them."""
    out = _run("sox", path, "-n", "stats")
    found = {}
    for key, name in (("Pk lev dB", "peak"), ("RMS lev dB", "rms"), ("Length s", "length")):
        m = re.search(rf"^{re.escape(key)}\s+(-?[\d.]+|-inf)", out, re.M)
        if m:
            found[name] = float(m.group(1)) if m.group(1) != "-inf" else -200.0
    return found


FLOAT = ["-e", "floating-point", "-b", "32"]


def fold(wav: Path, loop_samples: int, crossfade: float, out: Path, tmp: Path) -> None:
    """Cuts wav to loop_samples and lays what rings on past the cut over the start, so that the
    end runs into the beginning as it would if the music went round again. With a crossfade the
    start fades in under the folded tail (for steady noise, which has no beat to hide a join)."""
    head, tail = tmp / "head.wav", tmp / "tail.wav"
    total = int(round(stats(wav)["length"] * RATE))
    if total <= loop_samples:
        _run("sox", wav, *FLOAT, out, "pad", "0", f"{loop_samples - total}s")
        return
    head_fx = ["fade", "q", f"{crossfade}"] if crossfade > 0 else []
    _run("sox", wav, *FLOAT, head, "trim", "0", f"{loop_samples}s", *head_fx)
    tail_fx = ["fade", "q", "0", f"{crossfade}", f"{crossfade}"] if crossfade > 0 else []
    _run("sox", wav, *FLOAT, tail, "trim", f"{loop_samples}s",
         *(["trim", "0", f"{crossfade}"] if crossfade > 0 else []), *tail_fx)
    if stats(tail)["length"] * RATE > loop_samples:
        raise RuntimeError("the tail is longer than the loop")
    _run("sox", "-m", "-v", "1", head, "-v", "1", tail, *FLOAT, out,
         "trim", "0", f"{loop_samples}s")


def level(wav: Path, rms_db: float, peak_db: float, out: Path, limit: bool = False) -> None:
    """Brings wav to rms_db, or as near as the peak ceiling allows, at 16 bits. With limit, the
    few transients (drum hits) that stand above the ceiling at that level are held down first,
    so that a peaky piece is not left quieter than the rest."""
    s = stats(wav)
    if s["peak"] < -120:
        raise RuntimeError("the sound is silent")
    gain = rms_db - s["rms"]
    if limit and s["peak"] + gain > peak_db:
        limited = wav.with_name(wav.stem + "-limited.wav")
        _run("sox", wav, *FLOAT, limited, "gain", f"{gain:.2f}",
             "compand", "0.001,0.08", f"{peak_db - 6},{peak_db - 6},0,{peak_db - 2}", "0", "-90")
        wav, s, gain = limited, stats(limited), 0.0
    gain = min(gain, peak_db - s["peak"])
    _run("sox", wav, "-b", "16", out, "gain", f"{gain:.2f}", "dither")


def encode(wav: Path, ogg: Path, loop_samples: int | None) -> None:
    tags = ["-c", "LOOPSTART=0", "-c", f"LOOPLENGTH={loop_samples}"] if loop_samples else []
    _run("oggenc", "-Q", "-q", "5", *tags, "-o", ogg, wav)


def _music(rule: Rule) -> None:
    abc, ogg = rule.inputs[0], rule.outputs[0]
    with tempfile.TemporaryDirectory() as d:
        tmp = Path(d)
        mid, raw, looped, final = tmp / "t.mid", tmp / "raw.wav", tmp / "loop.wav", tmp / "out.wav"
        log = _run("abc2midi", abc, "-o", mid)
        # a bar that does not add up only draws a warning, but it shifts that voice against the
        # others for the rest of the tune, so it is refused like an error
        said = [ln for ln in log.splitlines() if ln.startswith(("Warning", "Error"))]
        if said:
            raise RuntimeError("; ".join(said[:3]))
        loop_samples = int(round(midi_seconds(mid.read_bytes()) * RATE))
        _run("fluidsynth", "-ni", "-q", "-g", "0.6", "-r", RATE, "-F", raw, sound_font(), mid)
        # a gentle compressor evens out the odd loud chord so that levelling is set by the body
        # of the piece, not by its highest peak
        comp = tmp / "comp.wav"
        _run("sox", raw, *FLOAT, comp,
             "compand", "0.02,0.25", "6:-40,-40,-14,-10,0,-6", "0", "-90", "0.02")
        fold(comp, loop_samples, 0.0, looped, tmp)
        level(looped, MUSIC_RMS_DB, PEAK_CEILING_DB, final, limit=True)
        encode(final, ogg, loop_samples)


def parse_recipe(text: str) -> dict:
    """A recipe: `loop SECONDS [CROSSFADE]`, `master EFFECTS...` and layer lines
    `[@START] synth ...` (a sox effect chain that starts with synth)."""
    recipe: dict = {"layers": [], "master": [], "loop": None}
    for n, line in enumerate(text.splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        words = shlex.split(line)
        if words[0] == "loop":
            recipe["loop"] = (float(words[1]), float(words[2]) if len(words) > 2 else 0.0)
        elif words[0] == "master":
            recipe["master"] += words[1:]
        else:
            start = 0.0
            if words[0].startswith("@"):
                start, words = float(words[0][1:]), words[1:]
            if not words or words[0] != "synth":
                raise ValueError(f"line {n}: a layer starts with synth")
            recipe["layers"].append((start, words))
    if not recipe["layers"]:
        raise ValueError("no layers")
    return recipe


def effect_rms_db(seconds: float, looped: bool) -> float:
    """The RMS an effect is levelled to: short one-shots get back what the ear's window loses."""
    if looped or seconds >= LOUDNESS_WINDOW_S:
        return EFFECT_RMS_DB
    return EFFECT_RMS_DB + 10 * math.log10(LOUDNESS_WINDOW_S / max(seconds, 0.01))


def _effect(rule: Rule) -> None:
    src, ogg = rule.inputs[0], rule.outputs[0]
    recipe = parse_recipe(src.read_text())
    with tempfile.TemporaryDirectory() as d:
        tmp = Path(d)
        layers = []
        for i, (start, chain) in enumerate(recipe["layers"]):
            layer = tmp / f"layer{i}.wav"
            _run("sox", "-R", "-n", "-r", RATE, "-c", "1", *FLOAT, layer, *chain, "pad", f"{start}")
            layers.append(layer)
        mixed = tmp / "mix.wav"
        inputs = [a for layer in layers for a in ("-v", "1", layer)]
        _run("sox", *(["-m"] if len(layers) > 1 else []), *inputs, *FLOAT, mixed, *recipe["master"])
        loop_samples = None
        if recipe["loop"]:
            seconds, crossfade = recipe["loop"]
            loop_samples = int(round(seconds * RATE))
            looped = tmp / "loop.wav"
            fold(mixed, loop_samples, crossfade, looped, tmp)
            mixed = looped
        final = tmp / "out.wav"
        level(mixed, effect_rms_db(stats(mixed)["length"], bool(loop_samples)), EFFECT_PEAK_DB,
              final)
        encode(final, ogg, loop_samples)


def _sources(src: Path, suffix: str) -> list[Path]:
    folder = src / "Sounds"
    return sorted(folder.rglob(f"*{suffix}")) if folder.is_dir() else []


def rules(src: Path, out: Path):
    found = []
    for abc in _sources(src, ".abc"):
        rel = abc.relative_to(src)
        ogg = bundled_music(out, abc.stem) if abc.stem in BUNDLED_MUSIC else out / rel.with_suffix(".ogg")
        found.append(Rule(f"music {rel}", [abc], [ogg], _music))
    for sfx in _sources(src, ".sfx"):
        rel = sfx.relative_to(src)
        found.append(Rule(f"effect {rel}", [sfx], [out / rel.with_suffix(".ogg")], _effect))
    return found


def _table_cells(src: Path, table: str) -> list[tuple[int, str]]:
    """(line, file name) of each sound that a scenario sound table (infos/pravik/TABLE.tsv)
    refers to."""
    path = src / "infos" / "pravik" / f"{table}.tsv"
    if not path.exists():
        return []
    cells_found = []
    for n, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        cells = line.split("\t")
        if line.startswith("#") or len(cells) < 2:
            continue
        cells_found.append((n, re.sub(r"\.(wav|mp3|ogg)$", "", cells[1].strip())))
    return cells_found


def _table_names(src: Path, table: str) -> list[str]:
    return [name for _, name in _table_cells(src, table)]


def check(src: Path, out: Path) -> list[str]:
    problems = []
    # what the game and the scenario tables name, and whatever the sources make besides
    music = set(GAME_MUSIC) | set(_table_names(src, "conf_bgm"))
    music |= {p.stem for p in _sources(src, ".abc")}
    effects = set(GAME_EFFECTS) | set(_table_names(src, "conf_se"))
    effects |= {p.stem for p in _sources(src, ".sfx")}
    loops = {p.stem for p in _sources(src, ".sfx") if parse_recipe(p.read_text())["loop"]}
    # where each name comes from, for the report: a table cell, else the game's own sound paths
    where = {n: "the game's sound paths (SoundKeys)" for n in GAME_MUSIC + GAME_EFFECTS}
    for table in ("conf_se", "conf_bgm"):
        for n, stem in _table_cells(src, table):
            where[stem] = f"infos/pravik/{table}.tsv:{n}"
    where.update({p.stem: str(p.relative_to(src)) for p in _sources(src, ".abc") + _sources(src, ".sfx")})
    for name in sorted(music | effects):
        ogg = out / "Sounds" / f"{name}.ogg"
        if name in BUNDLED_MUSIC:
            # measured as packed; what counts is that the bundle holds it
            ogg = bundled_music(out, name)
            if not delivered_sound(out, name):
                problems.append(f"{where[name]}: Sounds/{name} is in no bundle that infos/FileInfos names")
                continue
        if not ogg.exists():
            problems.append(f"{where[name]}: Sounds/{name} resolves to nothing: no Sounds/{name}.ogg")
            continue
        s = stats(ogg)
        if s.get("peak", 0.0) >= CHECK_PEAK_DB:
            problems.append(
                f"Sounds/{name}.ogg: peak {s['peak']:.1f} dBFS, not below {CHECK_PEAK_DB}")
        if name in music and s.get("length", 0.0) < MIN_MUSIC_SECONDS:
            problems.append(f"Sounds/{name}.ogg: {s['length']:.1f} s of music loops too soon")
        if name in effects and name not in loops and s.get("length", 0.0) > MAX_EFFECT_SECONDS:
            problems.append(f"Sounds/{name}.ogg: {s['length']:.1f} s is too long for an effect")
    return problems
