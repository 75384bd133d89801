#!/usr/bin/env python3
"""The player bot on a game that is killed without warning (SIGKILL) at random points and
started again on the same data directory, until its ending.

Half of the lives end after a random number of the bot's moves (between two requests), the
other half inside the game, right after a random number of saved files (between two saves of
one frame, by the driver's --kill-after-saves). Between two lives the save files are read: no
count may be lower than before, no unlock or read mark may be lost, and the story never goes
back. At the end the ending is reached with every episode of its route unlocked. When more kills
are asked for than one playthrough takes, further playthroughs follow on new data directories.
"""
import argparse
import os
import random
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from game import Game, GameError, new_data_dir  # noqa: E402
from bot import Bot, PLANS  # noqa: E402
import saves  # noqa: E402

ENDINGS = ['End1', 'End2', 'End3', 'End4']
# Counts that start again each day or follow what is on the screen, and so may go down.
FALLING_COUNTS = {'HomeTapCurrentCount', 'SerifBalloonCount', 'CallOutBalloonCount',
                  'DailyQuestNoticeCount'}
KEPT_FLAGS = ('IsStoryUnlock_', 'IsAlreadyReadChapter_', 'IsAlreadyChoice_', 'IsTutorialFinish',
              'IsExpTankTutorialFinish', 'IsAgreeTermsOfService')


def rising(name, key):
    """Whether a saved value may never go down while one ending is played without a reset."""
    if key in ('StoryBranch', 'HomeStoryBranch') or key.startswith('zarn_item_no_'):
        return True
    return key.endswith('Count') and not key.startswith('Daily') and key not in FALLING_COUNTS


def compare(before, after):
    """Every way in which `after` holds less than `before`."""
    faults = []
    for name, old in before.items():
        new = after.get(name, {})
        for key, value in old.items():
            if key.startswith(KEPT_FLAGS) and value.lower() == 'true':
                if new.get(key, '').lower() != 'true':
                    faults.append('%s: %s was true and is now %r' % (name, key, new.get(key)))
            elif key.startswith(('MiniCharaState_', 'StillState_')) and key not in new:
                faults.append('%s: %s is gone' % (name, key))
            elif rising(name, key):
                try:
                    lower = int(new.get(key, '0')) < int(value)
                except ValueError:
                    continue
                # The specials and the tank tutorial (above the endings) are played in between.
                if key.endswith('StoryBranch') and int(value) > saves.BRANCH['End4']:
                    continue
                if lower:
                    faults.append('%s: %s fell from %s to %s' % (name, key, value, new.get(key)))
    return faults


def progress(data):
    """The story's place: the current episode, the unlocked ones and the chapters read."""
    story = saves.read(data, 'story')
    return (int(story.get('StoryBranch', 0)), len(saves.unlocked(data)),
            sum(1 for k in story if k.startswith('IsAlreadyReadChapter_')))


class Playthrough:
    def __init__(self, ending, rng, args):
        self.ending = ending
        self.rng = rng
        self.args = args
        self.data = new_data_dir('velmora-kill-')
        self.kills = 0
        self.inside = 0  # kills inside the game, right after a saved file
        self.idle_seconds = 0.0  # game time played since the story last moved on

    def life(self, kill):
        """One run of the game; returns True once the ending is reached."""
        mode, budget = kill if kill else ('none', 0)
        extra = ['--kill-after-saves', str(budget)] if mode == 'saves' else []
        g = Game(self.data, seed=self.rng.randrange(1 << 30), extra=extra)
        bot = Bot(g, PLANS[self.ending], stuck_after=self.args.stuck)
        bot.skip_stories = True  # a chapter read before a kill need not be read again
        moves = 0
        self.last_game = g
        try:
            while self.ending not in saves.unlocked(self.data):
                bot.move()
                g.check_journal()
                moves += 1
                if mode == 'moves' and moves >= budget:
                    g.kill()
                    self.kills += 1
                    return False
            g.quit()
            return True
        except GameError:
            try:
                status = g.proc.wait(timeout=10)
            except Exception:
                status = None
            if mode == 'saves' and status == -9:
                g.kill()
                self.kills += 1
                self.inside += 1
                return self.ending in saves.unlocked(self.data)
            g.kill()
            raise

    def run(self, kills_wanted):
        before = saves.read_all(self.data)
        mark = progress(self.data)
        while True:
            kill = None
            if self.kills < kills_wanted:
                # Exponential lives: mostly short, now and then long enough for a stretch that
                # saves nothing on its way (the tutorial starts again from its first line).
                if self.rng.random() < 0.5:
                    kill = ('moves', 1 + int(self.rng.expovariate(1 / self.args.mean_moves)))
                else:
                    kill = ('saves', 1 + int(self.rng.expovariate(1 / self.args.mean_saves)))
            done = self.life(kill)
            after = saves.read_all(self.data)
            faults = compare(before, after)
            if faults:
                raise GameError('after kill %d (%s): %s' % (self.kills, kill, '; '.join(faults)))
            before = after
            now = progress(self.data)
            self.idle_seconds = 0.0 if now != mark else self.idle_seconds + self.last_game.seconds
            mark = now
            if self.idle_seconds > self.args.idle:
                raise GameError('the story has not moved on for %.0f s of game time at %s' % (
                    self.idle_seconds, saves.BRANCH_NAME.get(now[0])))
            if done:
                break
        missing = [b for b in saves.route(self.ending) if b not in saves.unlocked(self.data)]
        if missing:
            raise GameError('%s reached with episodes of its route locked: %s' % (
                self.ending, missing))


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument('--kills', type=int, default=20)
    ap.add_argument('--seed', type=int, default=1)
    ap.add_argument('--mean-moves', type=int, default=150,
                    help='mean number of bot moves before a kill between requests')
    ap.add_argument('--mean-saves', type=int, default=150,
                    help='mean number of saved files before a kill inside the game')
    ap.add_argument('--stuck', type=float, default=180.0, help='game seconds without progress')
    ap.add_argument('--idle', type=float, default=3 * 3600,
                    help='game seconds over all lives that may pass without the story moving on')
    args = ap.parse_args()
    rng = random.Random(args.seed)
    began = time.monotonic()
    total = 0
    ok = False
    plays = []
    try:
        while total < args.kills or not plays:
            ending = ENDINGS[(args.seed + len(plays)) % len(ENDINGS)]
            play = Playthrough(ending, rng, args)
            plays.append(play)
            play.run(args.kills - total)
            total += play.kills
            print('%s reached after %d kills (%d in all), %.0f s' % (
                ending, play.kills, total, time.monotonic() - began), flush=True)
            shutil.rmtree(play.data, ignore_errors=True)
        ok = True
    except GameError as e:
        print('FAILED: %s' % e, file=sys.stderr)
        print('data directory: %s' % plays[-1].data, file=sys.stderr)
    print('%s: %d kills (%d of them right after a saved file), %d playthroughs, %.0f s' % (
        'passed' if ok else 'failed', sum(p.kills for p in plays),
        sum(p.inside for p in plays), len(plays), time.monotonic() - began))
    return 0 if ok else 1


if __name__ == '__main__':
    sys.exit(main())
