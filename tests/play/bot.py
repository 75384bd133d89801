"""A player who reads the screen and taps: title, terms, name, the story, the home screen and its
dialogs, with a plan of answers that decides which ending the playthrough reaches.

The bot knows the game as a player with a walkthrough would: which answer of each choice leans to
whom (from the episode scripts) and where the buttons are (from the look answer). It never writes
into the save; it reads the save files only to tell whether the game moved on.
"""
import glob
import hashlib
import os
import re

from game import ROOT, GameError
import saves

# The answers of the four endings: favour at levels 3 to 5 picks the route, level 7 the ending.
PLANS = {
    'End1': {'route': 1, 'level7': 1},
    'End2': {'route': 1, 'level7': 0},
    'End3': {'route': 0, 'level7': 1},
    'End4': {'route': 0, 'level7': 0},
}

# Button texts a player taps to move on, best first; those that leave the game are never tapped.
GO_ON = ['同意してはじめる', '利用規約を読む', '育て直す', '決定', 'OK', '読む', 'スキップする',
         '受け取る', 'まとめて受け取る', 'はじめる', 'とじる', '閉じる', 'もどる', 'やめる']
NEVER = ['シェア', 'レビュー', 'メール', 'ストア', 'お問い合わせ', '送る', '公式']


def choice_values():
    """Title of every answer in the episode scripts -> its value."""
    values = {}
    for path in glob.glob(os.path.join(ROOT, 'resources', 'infos', 'pravik', '*.story')):
        with open(path, encoding='utf-8') as f:
            for line in f:
                m = re.match(r'\?\s+(-?\d+)\s+(.+?)\s+->', line)
                if m:
                    values[m.group(2)] = int(m.group(1))
    return values


class Stuck(GameError):
    pass


class Bot:
    def __init__(self, game, plan, stuck_after=180.0, name='ハルネ'):
        self.game = game
        self.plan = plan
        self.stuck_after = stuck_after
        self.name = name
        self.values = choice_values()
        self.last_change = 0.0
        self.last_mark = None
        self.taps = 0
        self.want_reset = False
        self.seen = set()  # endings reached so far
        self.skip_stories = False
        self.wait_away = 60.0

    # --- watching for progress ----------------------------------------------------------------
    def mark(self, screen):
        """What changes whenever the game moves on: the save files and the shown texts."""
        h = hashlib.sha1()
        for path in sorted(glob.glob(os.path.join(self.game.data_dir, 'files', '*'))):
            try:
                with open(path, 'rb') as f:
                    h.update(f.read())
            except OSError:
                pass
        for o in screen.objects:
            if 'tap' in o or o.get('text'):
                h.update(repr((o.get('name'), o.get('text'))).encode())
        return h.hexdigest()

    def watch(self, screen):
        m = self.mark(screen)
        if m != self.last_mark:
            self.last_mark = m
            self.last_change = self.game.seconds
        elif self.game.seconds - self.last_change > self.stuck_after:
            raise Stuck('no progress for %.0f s of game time at %s; tappable: %s' % (
                self.game.seconds - self.last_change, screen.scene,
                [(o.get('name'), screen.texts_under(o)[:1]) for o in screen.tappable()]))

    # --- one move -----------------------------------------------------------------------------
    def tap(self, obj):
        self.game.tap_point(obj['tap'])
        self.taps += 1

    def tap_first(self, screen, fields, wait, word):
        """Taps the first of `fields` that the screen offers, waits, and returns `word`."""
        for field in fields:
            found = screen.with_field(field)
            if found:
                self.tap(found[0])
                self.game.step(wait)
                return word
        return None

    def move(self):
        """Looks once and does what a player would; returns a short word for what it did."""
        g = self.game
        screen = g.look()
        self.watch(screen)
        for handler in (self.choice, self.title, self.dialog, self.video, self.roulette,
                        self.story, self.home):
            done = handler(screen)
            if done:
                return done
        g.step(0.5)
        return 'wait'

    def choice(self, screen):
        buttons = screen.with_field('ChoiceButton._btnChoice')
        if not buttons:
            return None
        branch = saves.story_branch(self.game.data_dir)
        target = self.plan['level7'] if branch >= saves.BRANCH['Lv07A_0'] else self.plan['route']
        want = None
        for b in buttons:
            title = ''.join(screen.texts_under(b))
            value = self.values.get(title)
            if value is None:
                raise GameError('an answer that no script holds: %r' % title)
            if value == target:
                want = b
        if want is None:
            raise GameError('no answer of value %d among %s' % (
                target, [screen.texts_under(b) for b in buttons]))
        self.tap(want)
        self.game.step(0.5)
        return 'choice'

    def title(self, screen):
        for field in ('ZarnTitleScene._btnWarningSkip', 'ZarnTitleScene._btnMainScene'):
            found = screen.with_field(field)
            if found:
                self.tap(found[0])
                self.game.step(1.0)
                return 'title'
        return None

    def dialog(self, screen):
        pager = screen.with_field('DialogPager._btnRight')
        if pager:
            self.tap(pager[0])
            self.game.step(0.5)
            return 'pager'
        def dialog_of(o):
            for a in screen.ancestors(o):
                if a.get('name', '').startswith('Dialog') and a['name'].endswith('(Clone)'):
                    return a
            return None
        # The dialog on top holds the last button that a tap reaches.
        owners = [(dialog_of(o), o) for o in screen.tappable()]
        owners = [(d, o) for d, o in owners if d]
        if not owners:
            return None
        root = owners[-1][0]
        buttons = [o for d, o in owners if d['id'] == root['id']]
        texts = screen.texts_under(root)
        if any('NameInputField._inputField' in b.get('fields', []) for b in buttons):
            field = [b for b in buttons if 'NameInputField._inputField' in b.get('fields', [])][0]
            self.tap(field)
            self.game.do(do='type', text=self.name)
        if texts and texts[0].startswith('ストーリーリセット') and not self.want_reset:
            close = [b for b in buttons if 'DialogManager._btnClose' in b.get('fields', [])]
            if close:
                self.tap(close[0])
                self.game.step(0.5)
                return 'dialog'
        labelled = [(b, ''.join(screen.texts_under(b))) for b in buttons]
        for word in GO_ON:
            for b, label in labelled:
                if label == word:
                    self.tap(b)
                    self.game.step(0.5)
                    return 'dialog'
        for b, label in labelled:
            if b.get('name') == 'RightInDialogArrow':
                self.tap(b)
                self.game.step(0.5)
                return 'dialog'
        for b, label in labelled:
            if 'DialogManager._btnClose' in b.get('fields', []):
                self.tap(b)
                self.game.step(0.5)
                return 'dialog'
        for b, label in labelled:
            if not any(w in label for w in NEVER) and 'NameInputField._inputField' not in b.get(
                    'fields', []):
                self.tap(b)
                self.game.step(0.5)
                return 'dialog'
        raise GameError('a dialog with no button to go on: %s' % texts)

    def video(self, screen):
        if screen.with_component('RewardedVideoPanel'):
            self.game.step(5.5)
            close = screen.with_field('RewardedVideoPanel._btnClose')
            if close:
                self.tap(close[0])
            return 'video'
        return None

    def roulette(self, screen):
        # Spin, then close without the video's second spin.
        return self.tap_first(screen, ('LoginRoulette._btnRoulette',
                                       'LoginRoulette._btnReceiveClose',
                                       'LoginRoulette._btnClose'), 0.5, 'roulette')

    def story(self, screen):
        if self.skip_stories:
            found = screen.with_field('StoryScreen._btnSkip')
            if found:
                self.tap(found[0])
                self.game.step(0.3)
                return 'skip'
        return self.tap_first(screen, ('PrologueScreen._btnStoryProgress',
                                       'StoryScreen._btnStoryProgress',
                                       'HomeTutorial._btnStoryProgress',
                                       'EndResultScreen._btnScreen'), 0.2, 'story')

    def home(self, screen):
        # A tutorial lifts the button it points at onto the dialog layer.
        for o in screen.tappable():
            if 'DialogCanvas' in [a.get('name') for a in screen.ancestors(o)][:1]:
                self.tap(o)
                self.game.step(0.5)
                return 'pointed'
        balloons = screen.with_field('Balloon._btnBalloonTap')
        if balloons:
            for b in balloons:
                self.tap(b)
            self.game.step(0.1)
            return 'balloon'
        call = screen.with_field('Home._btnTap')
        if call:
            for _ in range(10):
                self.tap(call[0])
            self.game.step(0.2)
            if not self.game.look().with_field('Balloon._btnBalloonTap'):
                # Waiting for balloons is time away from the phone: one comes every 10 s.
                self.game.background(self.wait_away)
                self.game.step(0.3)
            return 'call'
        return None
