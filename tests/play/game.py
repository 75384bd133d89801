"""A running velmora-drive and what a player can see of it.

The bot only taps points that the look answer offers, steps frames and lets time pass in the
background; everything else here reads what the game shows or wrote.
"""
import json
import os
import subprocess
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def new_data_dir(prefix='velmora-play-'):
    """An empty data directory, in memory where the machine offers it: the game syncs every save,
    and a killed process loses nothing that the page cache holds."""
    base = '/dev/shm' if os.path.isdir('/dev/shm') and os.access('/dev/shm', os.W_OK) else None
    return tempfile.mkdtemp(prefix=prefix, dir=base)


class GameError(Exception):
    """The game misbehaved: a complaint, a failed request, a crash or a stuck screen."""


class Game:
    def __init__(self, data_dir, seed=1, now='2026-12-29 10:00:00', extra=(), log=None):
        drive = os.environ.get('VELMORA_DRIVE', os.path.join(ROOT, 'build', 'bin', 'velmora-drive'))
        self.data_dir = data_dir
        self.log_path = log or os.path.join(data_dir, 'drive.log')
        self.complaints = []
        self.seconds = 0.0  # game time that has run in frames or in the background
        self._log = open(self.log_path, 'a')
        self.proc = subprocess.Popen(
            [drive, '--data-dir', data_dir, '--now', now, '--seed', str(seed), *extra],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self._log, text=True,
            encoding='utf-8')

    # --- requests ---------------------------------------------------------------------------
    def do(self, **req):
        line = json.dumps(req, ensure_ascii=False)
        try:
            self.proc.stdin.write(line + '\n')
            self.proc.stdin.flush()
            answer = self.proc.stdout.readline()
        except (BrokenPipeError, OSError):
            answer = ''
        if not answer:
            raise GameError('the game ended while answering %s (status %s)' % (line, self.proc.poll()))
        reply = json.loads(answer)
        if not reply.get('ok'):
            raise GameError('%s: %s' % (line, reply.get('error')))
        return reply

    def step(self, seconds):
        self.do(do='step', seconds=seconds)
        self.seconds += seconds

    def background(self, seconds):
        self.do(do='background', seconds=seconds)
        self.seconds += seconds

    def tap_point(self, point):
        self.do(do='tap', x=point[0], y=point[1])
        self.seconds += 2 / 60

    def look(self):
        reply = self.do(do='look')
        return Screen(reply.get('scene', ''), reply['objects'])

    def shot(self, path):
        return self.do(do='screenshot', path=path)

    def check_journal(self):
        """Raises on any complaint that the game has made since the last call."""
        for event in self.do(do='journal')['events']:
            if event.get('kind') == 'complaint':
                self.complaints.append(event.get('text', ''))
        if self.complaints:
            raise GameError('complaint: ' + '; '.join(self.complaints))

    def quit(self):
        if self.proc.poll() is None:
            try:
                self.do(do='quit')
            except GameError:
                pass
            self.proc.stdin.close()
            self.proc.wait(timeout=30)
        self._log.close()

    def kill(self):
        self.proc.kill()
        self.proc.wait()
        self._log.close()


class Screen:
    """One look answer: the active objects, depth first."""

    def __init__(self, scene, objects):
        self.scene = scene
        self.objects = objects
        self.by_id = {o['id']: o for o in objects}

    def with_field(self, field, tappable=True):
        return [o for o in self.objects
                if field in o.get('fields', []) and (not tappable or 'tap' in o)]

    def with_component(self, component):
        return [o for o in self.objects if component in o.get('components', [])]

    def named(self, name):
        return [o for o in self.objects if o.get('name') == name]

    def tappable(self):
        return [o for o in self.objects if 'tap' in o]

    def texts_under(self, obj):
        """Every text shown by the object and its descendants, in order."""
        ids = {obj['id']}
        out = []
        for o in self.objects:
            if o['id'] in ids or o.get('parent') in ids:
                ids.add(o['id'])
                if o.get('text'):
                    out.append(o['text'])
        return out

    def ancestors(self, obj):
        out = []
        while obj.get('parent') in self.by_id:
            obj = self.by_id[obj['parent']]
            out.append(obj)
        return out

    def texts(self):
        return [o['text'] for o in self.objects if o.get('text')]
