"""A small client of velmora-drive for the benchmarks, and the new player's road from the title
to the home screen played by taps."""
import json
import subprocess
import tempfile


class DriveError(Exception):
    pass


class Drive:
    def __init__(self, program, data, now, extra=(), env=None):
        args = [program, "--data-dir", str(data), "--now", now, "--seed", "7", *extra]
        self.err = tempfile.TemporaryFile(mode="w+")
        self.p = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=self.err, text=True, env=env)

    def do(self, **req):
        self.p.stdin.write(json.dumps(req, ensure_ascii=False) + "\n")
        self.p.stdin.flush()
        line = self.p.stdout.readline()
        if not line:
            self.p.wait()
            self.err.seek(0)
            raise DriveError(f"velmora-drive died on {req}: {self.err.read()[-2000:]}")
        answer = json.loads(line)
        if not answer.get("ok"):
            raise DriveError(f"velmora-drive refused {req}: {answer}")
        return answer

    def step(self, seconds):
        return self.do(do="step", seconds=seconds)

    def tap(self, x, y):
        return self.do(do="tap", x=x, y=y)

    def look(self):
        return self.do(do="look")

    def quit(self):
        try:
            self.do(do="quit")
        except (DriveError, BrokenPipeError):
            pass
        self.p.wait(timeout=60)


def fields(o):
    return set(o.get("fields") or []) | {o.get("name")}


def tappable(objects, want):
    """The first object that can be tapped and has the field (or name) `want`."""
    for o in objects:
        if "tap" in o and want in fields(o):
            return o
    return None


# What a new player taps, in order of preference, on the way to the home screen.
ROAD = ["ZarnTitleScene._btnMainScene", "CenterInDialog", "PrologueScreen._btnStoryProgress",
        "StoryScreen._btnStoryProgress", "HomeTutorial._btnStoryProgress", "Balloon._btnBalloonTap",
        "DialogPager._btnRight", "DialogManager._btnClose", "LoginRoulette._btnRoulette",
        "LoginRoulette._btnReceiveClose", "LeftInDialog"]


def message(objects):
    for o in objects:
        if o.get("name") == "_txtMessage" and o.get("text"):
            return o["text"]
    return ""


def play_road(d, until, limit=600, tapped=None):
    """Taps along the road until `until(look)` holds; False if it never does. `tapped(field)`
    hears each tap, after it, by the field it was aimed at."""
    for _ in range(limit):
        look = d.look()
        objects = look["objects"]
        if until(look):
            return True
        pick, aim = None, None
        for want in ROAD:
            o = tappable(objects, want)
            if o:
                pick, aim = o["tap"], want
                break
        if not pick:
            # The tutorial's call-out button fills the gauge until its balloon comes; it takes
            # taps although the dim layer may hide its tap point.
            for o in objects:
                if "Home._btnTap" in fields(o) and o.get("rect"):
                    x, y, w, h = o["rect"]
                    pick, aim = [x + w / 2, y + h / 2], "Home._btnTap"
        if not pick:
            d.step(0.5)
            continue
        d.tap(*pick)
        if tapped:
            tapped(aim)
        d.step(0.2)
    return False


def balloons(objects):
    return [o for o in objects if "Balloon._btnBalloonTap" in (o.get("fields") or [])]
