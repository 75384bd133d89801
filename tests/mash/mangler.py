"""A proxy between the game and a velmora-server that spoils some of the server's answers.

Every answer goes through unchanged while `spoiling` is off. While it is on, each answer is
spoiled with the chance `rate`, in a way chosen by a random source seeded from the proxy's seed,
the round, the path and how often that path was asked for, so that a round replays the same
rubbish. What it does to each answer is noted in `log`.

    proxy = Mangler("http://127.0.0.1:8888", seed=1)
    base = proxy.start()          # give the game --backend BASE --content BASE
    proxy.begin(round_no, spoiling=True)
    ...
    proxy.stop()

Run on its own it serves until interrupted:  mangler.py UPSTREAM [--port N] [--seed N]
"""
import argparse
import gzip
import http.client
import io
import json
import random
import re
import struct
import threading
import time
import warnings
import zipfile
import zlib
from base64 import b64decode, b64encode
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import urlsplit

# The game's own time-outs: a backend request, the time endpoint, a download.
TIMEOUTS = {"json": 20, "time": 60}
ODD_NUMBERS = [2 ** 63, 2 ** 64 + 1, -2 ** 63 - 1, 2 ** 31, -2 ** 31 - 1, -1, -999999, 1e308,
               -1e308, 0.5, 99999999999999999999999]
ODD_VALUES = [None, "", "x", "１２", 12, -1, 1.5, True, False, [], {}, [1, 2], {"a": 1},
              "2026-13-45 99:99:99", "\u0000", "\uffff", "<b>", "../../x"]


def kind_of(path, content_type):
    if path.endswith(".zip"):
        return "archive"
    if path.startswith("/house_ad_image/") or re.search(r"\.(png|jpe?g)$", path):
        return "image"
    if path.startswith("/zarn/infos/list"):
        return "notice"
    if path.startswith("/api/times"):
        return "time"
    if "json" in content_type or path.startswith("/zarn/"):
        return "json"
    return "other"


# --- bytes -----------------------------------------------------------------------------------
def cut(rng, body):
    return body[: rng.randrange(len(body))] if body else body


def flip(rng, body):
    raw = bytearray(body)
    for _ in range(rng.randint(1, 12) if raw else 0):
        raw[rng.randrange(len(raw))] ^= 1 << rng.randrange(8)
    return bytes(raw)


def junk(rng, n):
    return bytes(rng.randrange(256) for _ in range(n))


# --- JSON ------------------------------------------------------------------------------------
def nodes(value):
    """Every (container, key) pair of a JSON tree, depth first."""
    out = []
    if isinstance(value, dict):
        for k, v in value.items():
            out.append((value, k))
            out.extend(nodes(v))
    elif isinstance(value, list):
        for i, v in enumerate(value):
            out.append((value, i))
            out.extend(nodes(v))
    return out


def spoil_json(rng, doc):
    """One change to a JSON answer; returns the new document and what was done."""
    places = nodes(doc)
    how = rng.choice(["type", "missing", "extra", "number", "status", "nested", "nested"])
    if how == "status" and isinstance(doc, dict):
        # Other outcomes, successes among them, whose entries are then missing.
        doc["status"] = rng.choice([None, "203", 0, 1, 200, 201, 202, 203, 204, 205, 206, 209,
                                    210, 212, 230, 300, 301, 400, 401, 407, 500, 501, 999, -1,
                                    2 ** 40, 1.5])
        return doc, f"status {doc['status']!r}"
    if how == "nested":
        # Entries that carry JSON text or an archive inside a string.
        found = [(c, k) for c, k in places if isinstance(c[k], str) and
                 k in ("text_template", "ad_manages", "jsondata", "savedata")]
        if found:
            c, k = rng.choice(found)
            if k == "jsondata":
                c[k], what = spoil_payload(rng, c[k])
            else:
                c[k] = rng.choice([c[k][: len(c[k]) // 2], "[]", "{\"1\":5}", "null", "{",
                                   json.dumps({"1": [{"ad_network_id": [], "frequency": "x"}]}),
                                   json.dumps({"a": {"b": None}})])
                what = "text"
            return doc, f"nested {k} {what}"
        how = "type"
    if not places:
        return rng.choice(ODD_VALUES), "whole answer replaced"
    c, k = rng.choice(places)
    if how == "type":
        c[k] = rng.choice(ODD_VALUES)
        return doc, f"type {k}={c[k]!r}"
    if how == "missing":
        if isinstance(c, dict):
            del c[k]
        else:
            c.pop(k)
        return doc, f"missing {k}"
    if how == "extra":
        target = c[k] if isinstance(c[k], (dict, list)) else c
        if isinstance(target, dict):
            target[rng.choice(["extra", "status", "point", "gifts", "id", "free", "x" * 300])] = \
                rng.choice(ODD_VALUES + ODD_NUMBERS)
        else:
            twin = [dict(target[0])] if target and isinstance(target[0], dict) else []
            target.append(rng.choice(ODD_VALUES + twin))
        return doc, f"extra under {k}"
    numbers = [(c2, k2) for c2, k2 in places if isinstance(c2[k2], (int, float)) and
               not isinstance(c2[k2], bool)]
    c, k = rng.choice(numbers) if numbers else (c, k)
    c[k] = rng.choice(ODD_NUMBERS)
    return doc, f"number {k}={c[k]!r}"


def spoil_payload(rng, text):
    """A transfer payload (Base64 of a gzipped zip of saves), spoiled at one of its layers."""
    layer = rng.choice(["base64", "gzip", "zip", "save"])
    try:
        packed = b64decode(text)
        archive = gzip.decompress(packed)
    except Exception:
        return text[: len(text) // 2], "cut"
    if layer == "base64":
        return rng.choice([text[:-5], text + "!!", "@" + text[1:], ""]), "base64"
    if layer == "gzip":
        return b64encode(cut(rng, packed) if rng.random() < 0.5 else flip(rng, packed)).decode(), \
            "gzip"
    if layer == "zip":
        new, what = spoil_archive(rng, archive)
        return b64encode(gzip.compress(new)).decode(), "zip " + what
    entries = read_zip(archive)
    if not entries:
        return text, "none"
    i = rng.randrange(len(entries))
    name, data = entries[i]
    entries[i] = (name, rng.choice([cut(rng, data), flip(rng, data), b"", b"[]",
                                    b'{"keys":["a"],"values":[]}', junk(rng, 64)]))
    return b64encode(gzip.compress(write_zip(entries))).decode(), f"save {name}"


# --- archives --------------------------------------------------------------------------------
def read_zip(raw):
    try:
        with zipfile.ZipFile(io.BytesIO(raw)) as z:
            return [(i.filename, z.read(i)) for i in z.infolist()]
    except Exception:
        return []


def write_zip(entries, method=zipfile.ZIP_DEFLATED):
    out = io.BytesIO()
    with warnings.catch_warnings(), zipfile.ZipFile(out, "w", method) as z:
        warnings.simplefilter("ignore")  # a name twice is meant
        for name, data in entries:
            info = zipfile.ZipInfo(name, date_time=(2026, 1, 1, 0, 0, 0))
            info.compress_type = method
            z.writestr(info, data)
    return out.getvalue()


def patch_sizes(raw, size):
    """Sets the declared uncompressed size of every entry, local and central, to `size`."""
    out = bytearray(raw)
    for sig, at in ((b"PK\x03\x04", 22), (b"PK\x01\x02", 24)):
        for m in re.finditer(re.escape(sig), bytes(out)):
            struct.pack_into("<I", out, m.start() + at, size)
    return bytes(out)


_BOMB = None


def bomb():
    """An entry of zeros that packs to a few hundred kilobytes and unpacks to 300 MB."""
    global _BOMB
    if _BOMB is None:
        out = io.BytesIO()
        with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
            with z.open(zipfile.ZipInfo("zeros.json", date_time=(2026, 1, 1, 0, 0, 0)), "w",
                        force_zip64=True) as f:
                block = bytes(1 << 20)
                for _ in range(300):
                    f.write(block)
        _BOMB = out.getvalue()
    return _BOMB


def spoil_archive(rng, raw):
    entries = read_zip(raw)
    how = rng.choice(["cut", "flip", "outside", "outside", "huge", "huge", "entry", "many",
                      "bomb", "empty", "html", "duplicate"])
    if how == "cut":
        return cut(rng, raw), how
    if how == "flip":
        return flip(rng, raw), how
    if how == "empty":
        return b"", how
    if how == "html":
        return b"<html><body>503 Service Unavailable</body></html>", how
    if how == "bomb":
        return bomb(), how
    if not entries:
        return junk(rng, 200), "junk"
    if how == "outside":
        i = rng.randrange(len(entries))
        name = rng.choice(["../", "../../", "/tmp/", "a/../../", "./", "a\\..\\..\\", "C:/"]) + \
            entries[i][0].split("/")[-1]
        entries[i] = (name, entries[i][1])
        return write_zip(entries), f"outside {name}"
    if how == "huge":
        return patch_sizes(write_zip(entries, zipfile.ZIP_STORED), rng.choice(
            [0xFFFFFFFF, 0x7FFFFFFF, 0xFFFFFFF0, 0])), how
    if how == "entry":
        # One entry's bytes damaged after packing: its check sum no longer holds.
        packed = bytearray(write_zip(entries, zipfile.ZIP_STORED))
        i = rng.randrange(len(entries))
        name, data = entries[i]
        at = bytes(packed).find(name.encode()) + len(name.encode())
        for _ in range(4 if data else 0):
            packed[at + rng.randrange(len(data))] ^= 0x55
        return bytes(packed), f"entry {name}"
    if how == "many":
        return write_zip(entries + [(f"extra/{n}.json", b"{}") for n in range(20000)]), how
    return write_zip(entries + entries[:1]), how


# --- pictures --------------------------------------------------------------------------------
def spoil_image(rng, raw):
    how = rng.choice(["cut", "flip", "huge", "empty", "html"])
    if how == "huge" and raw.startswith(b"\x89PNG") and len(raw) > 33:
        out = bytearray(raw)
        struct.pack_into(">II", out, 16, rng.choice([100000, 1 << 30, 0]),
                         rng.choice([100000, 1 << 30, 1]))
        struct.pack_into(">I", out, 29, zlib.crc32(bytes(out[12:29])) & 0xFFFFFFFF)
        return bytes(out), how
    if how == "html":
        return b"<html>not found</html>", how
    return {"cut": cut, "flip": flip}.get(how, lambda r, b: b"")(rng, raw), how


# --- notice pages ----------------------------------------------------------------------------
def spoil_notice(rng, raw):
    html = raw.decode("utf-8", "replace")
    how = rng.choice(["cut", "unclosed", "tags", "css", "huge", "deep", "latin1", "utf16",
                      "invalid", "nul", "tail"])
    if how == "cut":
        return cut(rng, raw), how
    if how == "unclosed":
        return re.sub(r"</[a-z0-9]+>", "", html).encode(), how
    if how == "tags":
        bits = ["<table><tr><td>", "<div", "<p <b>", "&#xFFFFFF;", "&#0;", "&bogus;", "<!--",
                "<![CDATA[", "<li>", "</html>", "<svg><path d='M0'>", "<img src=x>", "<br/>" * 50,
                "<ruby>漢<rt>かん</ruby>", "<select><option>", "<a href='javascript:1'>"]
        parts = re.split(r"(<[^>]*>)", html)
        for _ in range(rng.randint(1, 20)):
            parts.insert(rng.randrange(len(parts) + 1), rng.choice(bits))
        return "".join(parts).encode(), how
    if how == "css":
        css = rng.choice(["*{font-size:100000px}", "p{width:99999999px;margin:-99999px}",
                          "body{position:absolute;left:-1e9px}", "*{display:table-cell}",
                          "h2{font-size:0}", "*{float:left;width:1px}", "p{padding:1e30px}",
                          "*{line-height:-5}", "}}}{{{", "@import 'x.css';", "*{border:9999px solid}"])
        return html.replace("</style>", css + "</style>").encode(), how
    if how == "huge":
        block = "<div class=\"notice\"><h2>お知らせ</h2><p>" + "とても長いお知らせです。" * 40 + "</p></div>"
        return ("<html><body>" + block * rng.choice([2000, 6000]) + "</body></html>").encode(), how
    if how == "deep":
        n = rng.choice([3000, 20000, 100000])
        tag = rng.choice(["div", "b", "table><tr><td", "ul><li"])
        return ("<html><body>" + f"<{tag}>" * n + "深い").encode(), f"deep {n}"
    if how == "latin1":
        return html.encode("utf-8").decode("latin-1").encode("latin-1", "replace"), how
    if how == "utf16":
        return html.encode("utf-16"), how
    if how == "invalid":
        raw = bytearray(raw)
        for _ in range(rng.randint(1, 30)):
            raw[rng.randrange(len(raw) + 1):0] = rng.choice(
                [b"\xff", b"\xc0\xaf", b"\xe3\x81", b"\xed\xa0\x80", b"\xf8\x88\x80\x80\x80",
                 b"\x80\x80", b"\xf4\x90\x80\x80"])
        return bytes(raw), how
    if how == "nul":
        return raw.replace(b"<p>", b"<p>\x00\x00"), how
    # A page that stops inside a character.
    return raw + rng.choice([b"\xe3", b"\xe3\x81", b"\xf0\x9f\x98", b"<p>\xe3"]), how


# --- the proxy -------------------------------------------------------------------------------
class Mangler:
    def __init__(self, upstream, seed=1, rate=0.5, slow=False, port=0):
        self.upstream = urlsplit(upstream)
        self.seed = seed
        self.rate = rate
        self.slow = slow  # whether answers may come after the game's time-outs
        self.port = port
        self.spoiling = False
        self.round = 0
        self.counts = {}
        self.log = []
        self.lock = threading.Lock()
        self.server = None

    def begin(self, round_no, spoiling):
        with self.lock:
            self.round = round_no
            self.spoiling = spoiling
            self.counts = {}
            self.log = []

    def start(self):
        proxy = self

        class Handler(BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def do_GET(self):
                proxy.serve(self)

            def do_POST(self):
                proxy.serve(self)

            def log_message(self, *args):
                pass

        self.server = ThreadingHTTPServer(("127.0.0.1", self.port), Handler)
        self.server.daemon_threads = True
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        return f"http://127.0.0.1:{self.server.server_address[1]}"

    def stop(self):
        if self.server:
            self.server.shutdown()
            self.server.server_close()

    def forward(self, h, body):
        conn = http.client.HTTPConnection(self.upstream.hostname, self.upstream.port, timeout=60)
        headers = {k: v for k, v in h.headers.items()
                   if k.lower() in ("content-type", "user-agent", "accept")}
        conn.request(h.command, h.path, body=body, headers=headers)
        r = conn.getresponse()
        answer = (r.status, r.getheader("Content-Type", ""), r.read())
        conn.close()
        return answer

    def serve(self, h):
        length = int(h.headers.get("Content-Length") or 0)
        body = h.rfile.read(length) if length else None
        status, ctype, data = self.forward(h, body)
        path = urlsplit(h.path).path
        with self.lock:
            n = self.counts.get(path, 0)
            self.counts[path] = n + 1
            rng = random.Random(f"{self.seed}:{self.round}:{path}:{n}")
            spoil = self.spoiling and rng.random() < self.rate
        delay, declared, what = 0.0, None, ""
        if spoil:
            status, ctype, data, delay, declared, what = self.spoil(rng, path, status, ctype, data)
            with self.lock:
                self.log.append(f"{h.command} {path}: {what}")
        if delay:
            time.sleep(delay)
        try:
            h.send_response(status)
            h.send_header("Content-Type", ctype or "application/octet-stream")
            h.send_header("Content-Length", str(len(data) if declared is None else declared))
            if status in (301, 302, 307):
                h.send_header("Location", "http://127.0.0.1:9/elsewhere")
            h.end_headers()
            h.wfile.write(data)
            h.wfile.flush()
        except (BrokenPipeError, ConnectionResetError):
            pass  # the game gave up first, as it should on a slow answer
        if declared is not None:
            h.close_connection = True

    def spoil(self, rng, path, status, ctype, data):
        """Returns status, type, body, delay, declared length and what was done."""
        kind = kind_of(path, ctype)
        roll = rng.random()
        # Ways that fit any answer.
        if roll < 0.08:
            return rng.choice([500, 502, 404, 403, 418, 204, 302, 400, 413]), ctype, \
                rng.choice([b"", data[:40], b"<html>error</html>"]), 0, None, "http status"
        if roll < 0.12:
            return status, ctype, b"", 0, None, "empty"
        if roll < 0.17:
            return status, ctype, cut(rng, data), 0, len(data), "short of its length"
        if roll < 0.20:
            if self.slow and kind in TIMEOUTS:
                return status, ctype, data, TIMEOUTS[kind] + 2, None, "after the time-out"
            return status, ctype, data, rng.uniform(0.2, 1.5), None, "slow"
        if roll < 0.28:
            return status, ctype, flip(rng, data), 0, None, "bytes flipped"
        if kind == "archive":
            new, what = spoil_archive(rng, data)
            return status, ctype, new, 0, None, "archive " + what
        if kind == "image":
            new, what = spoil_image(rng, data)
            return status, ctype, new, 0, None, "picture " + what
        if kind == "notice":
            new, what = spoil_notice(rng, data)
            return status, ctype, new, 0, None, "notice " + what
        if kind in ("json", "time"):
            try:
                doc = json.loads(data)
            except ValueError:
                return status, ctype, cut(rng, data), 0, None, "cut"
            doc, what = spoil_json(rng, doc)
            text = json.dumps(doc, ensure_ascii=rng.random() < 0.5, allow_nan=True)
            return status, ctype, text.encode(), 0, None, what
        return status, ctype, cut(rng, data), 0, None, "cut"


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    ap.add_argument("upstream", help="base of the velmora-server, e.g. http://127.0.0.1:8888")
    ap.add_argument("--port", type=int, default=0)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--rate", type=float, default=0.5)
    ap.add_argument("--slow", action="store_true", help="let answers come after the time-outs")
    args = ap.parse_args()
    proxy = Mangler(args.upstream, args.seed, args.rate, args.slow, args.port)
    print(f"listening on {proxy.start()}", flush=True)
    proxy.begin(0, True)
    try:
        while True:
            time.sleep(3600)
    except KeyboardInterrupt:
        proxy.stop()


if __name__ == "__main__":
    main()
