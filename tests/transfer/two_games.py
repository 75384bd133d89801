#!/usr/bin/env python3
"""Two games on their own data directories share one velmora-server and move a save by taps.

Game A agrees to the terms and names the player, then issues a transfer code in the title's
transfer dialog; game B, a fresh install, types that id and password and receives. B then holds
A's user key and save, and A, at its next start, finds its save gone and starts over.

usage: two_games.py SERVER DRIVE
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

NAME = "ミナト"


class Game:
    """One velmora-drive on its own data directory, steered by JSON lines."""

    def __init__(self, drive, data, backend, log):
        self.p = subprocess.Popen(
            [drive, "--data-dir", data, "--backend", backend, "--content", backend, "--seed", "3"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True)
        self.data = data

    def do(self, **req):
        self.p.stdin.write(json.dumps(req, ensure_ascii=False) + "\n")
        self.p.stdin.flush()
        line = self.p.stdout.readline()
        if not line:
            raise AssertionError("the driver ended during " + json.dumps(req, ensure_ascii=False))
        answer = json.loads(line)
        if not answer.get("ok"):
            raise AssertionError("driver refused %s: %s" % (req, answer.get("error")))
        return answer

    def look(self):
        return self.do(do="look")

    def wait(self, pred, what, seconds=20.0):
        """Steps a quarter second at a time until an active object matches."""
        for _ in range(int(seconds * 4)):
            for o in self.look()["objects"]:
                if pred(o):
                    return o
            self.do(do="step", seconds=0.25)
        raise AssertionError("never saw " + what)

    def tap(self, field=None, name=None, what=None):
        def pred(o):
            if "tap" not in o:
                return False
            if field and field not in o.get("fields", []):
                return False
            return not name or o.get("name") == name
        o = self.wait(pred, what or field or name)
        self.do(do="tap", x=o["tap"][0], y=o["tap"][1])
        return o

    def text(self, name):
        return self.wait(lambda o: o.get("name") == name and o.get("text"), name)["text"]

    def complaints(self):
        events = self.do(do="journal")["events"]
        return [e["text"] for e in events if e.get("kind") == "complaint"]

    def quit(self):
        self.do(do="quit")
        status = self.p.wait(timeout=30)
        assert status == 0, "the driver ended with status %d" % status


def user_id(game):
    text = game.text("_txtUserID")
    assert text.startswith("ユーザーID:"), text
    return text[len("ユーザーID:"):]


def player_save(data):
    with open(os.path.join(data, "files", "Vekk.Velmora.player.json"), encoding="utf-8-sig") as f:
        record = json.load(f)
    return dict(zip(record["keys"], record["values"]))


def title_button(game, field):
    game.tap(field="ZarnTitleScene." + field)
    game.do(do="step", seconds=0.5)


def main(server, drive, content):
    root = tempfile.mkdtemp(prefix="velmora-transfer-")
    log = open(os.path.join(root, "games.log"), "w")
    srv = subprocess.Popen([server, "--data-dir", os.path.join(root, "server"), "--port", "0",
                            "--content-dir", content],
                           stdout=subprocess.PIPE, stderr=log, text=True)
    games = []
    try:
        ready = srv.stdout.readline()
        backend = re.search(r"http://\S+", ready).group(0)
        a_dir, b_dir = os.path.join(root, "a"), os.path.join(root, "b")

        # A: a new player who agrees to the terms and picks a name.
        a = Game(drive, a_dir, backend, log)
        games.append(a)
        old_key = user_id(a)
        title_button(a, "_btnMainScene")
        a.tap(name="CenterInDialog", what="the note before the terms")
        a.do(do="step", seconds=1)
        a.tap(name="CenterInDialog", what="the terms' agree button")
        a.tap(field="NameInputField._inputField")
        a.do(do="type", text=NAME)
        a.tap(name="CenterInDialog", what="the name dialog's OK")
        a.wait(lambda o: "PrologueScreen._btnStoryProgress" in o.get("fields", []), "the prologue")
        a.quit()

        # A again: the title's transfer dialog issues a code for the save.
        a = Game(drive, a_dir, backend, log)
        games[0] = a
        assert user_id(a) == old_key
        title_button(a, "_btnInheritance")
        a.tap(field="InheritanceDialog._btnChoiceSend")
        a.tap(field="InheritanceDialog._btnRuleYes")
        a.tap(field="InheritanceDialog._btnSend")
        assert a.text("_txtClientUserId") == old_key
        password = a.text("_txtClientPassword")
        assert re.fullmatch(r"[a-z0-9]{12}", password), password
        a.quit()

        # B: a fresh install types A's id and password and receives.
        b = Game(drive, b_dir, backend, log)
        games.append(b)
        new_key = user_id(b)
        assert new_key != old_key
        title_button(b, "_btnInheritance")
        b.tap(field="InheritanceDialog._btnChoiceReceive")
        b.tap(field="InheritanceDialog._btnRuleYes")
        b.tap(field="InheritanceDialog._inputFieldUserId")
        b.do(do="type", text=old_key)
        b.tap(field="InheritanceDialog._inputFieldPassword")
        b.do(do="type", text=password)
        b.tap(field="InheritanceDialog._btnReceive")
        b.wait(lambda o: o.get("name") == "_txtReceiving", "the receiving page")
        # Back at the title, B is A: its key, its name, its agreement, and the notice of the move.
        b.wait(lambda o: o.get("text") == "ユーザーID:" + old_key, "A's key on B's title", 15)
        b.wait(lambda o: o.get("text") == "引継ぎ完了", "the transfer notice")
        assert player_save(b_dir).get("Name") == NAME, player_save(b_dir)
        b.tap(field="DialogManager._btnClose", what="the transfer notice's close")
        b.do(do="step", seconds=1)
        # No terms this time: the start goes straight on, and the prologue's name dialog (A had
        # not finished the prologue) already holds A's name.
        title_button(b, "_btnMainScene")
        b.wait(lambda o: o.get("text") == NAME, "A's name in B's main scene")
        assert b.look()["scene"] == "MainScene"
        assert not b.complaints()
        b.quit()

        # A at its next start learns that its save moved, wipes itself and starts over.
        a = Game(drive, a_dir, backend, log)
        games[0] = a
        a.wait(lambda o: "はじめからになりました" in o.get("text", ""), "the data-reset notice")
        fresh = user_id(a)
        assert fresh not in (old_key, new_key), fresh
        save = player_save(a_dir)
        assert "Name" not in save and "IsAgreeTermsOfService" not in save, save
        assert not a.complaints()
        a.quit()
        print("moved %s from A to B; A restarted as %s" % (old_key, fresh))
        shutil.rmtree(root)
        return 0
    except AssertionError as e:
        print("FAILED: %s (log in %s)" % (e, root), file=sys.stderr)
        for i, g in enumerate(games):
            if g.p.poll() is None:
                shot = os.path.join(root, "game%d.png" % i)
                g.do(do="screenshot", path=shot)
                texts = [o.get("text") for o in g.look()["objects"] if o.get("text")]
                print("  game %d (%s): %s" % (i, shot, texts), file=sys.stderr)
        return 1
    finally:
        for g in games:
            if g.p.poll() is None:
                g.p.kill()
        srv.terminate()
        srv.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3]))
