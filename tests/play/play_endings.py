#!/usr/bin/env python3
"""Plays the release game by taps from an empty data directory to all four endings, taking the
story reset after each of the first three, and checks the album at the end.

Fails on any complaint in the journal, on a screen that stops moving on, on an ending that its
answers should not give, and on an album short of its 11 mini characters and 11 stills.
"""
import argparse
import os
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from game import Game, GameError, new_data_dir  # noqa: E402
from bot import Bot, PLANS  # noqa: E402
import album  # noqa: E402
import saves  # noqa: E402

ORDER = ['End1', 'End2', 'End3', 'End4']


def play_to(bot, ending, limit):
    """Moves until the ending is unlocked; the reset is taken after it unless it is the last."""
    g = bot.game
    bot.plan = PLANS[ending]
    bot.want_reset = False
    start = g.seconds
    while ending not in saves.unlocked(g.data_dir):
        bot.move()
        g.check_journal()
        if g.seconds - start > limit:
            raise GameError('%s not reached after %.0f s of game time' % (ending, limit))
    for other in ORDER:
        if other != ending and other in saves.unlocked(g.data_dir) and other not in bot.seen:
            raise GameError('%s was reached while playing for %s' % (other, ending))
    bot.seen.add(ending)
    missing = [b for b in saves.route(ending) if b not in saves.unlocked(g.data_dir)]
    if missing:
        raise GameError('%s reached with episodes of its route still locked: %s' % (
            ending, missing))


def take_reset(bot, limit):
    """After an ending: the reset offer brings the story back to level 2."""
    g = bot.game
    bot.want_reset = True
    start = g.seconds
    while saves.story_branch(g.data_dir) != saves.BRANCH['Lv02_0']:
        bot.move()
        g.check_journal()
        if g.seconds - start > limit:
            raise GameError('no story reset within %.0f s after the ending' % limit)
    bot.want_reset = False


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument('--seed', type=int, default=1)
    ap.add_argument('--keep', action='store_true', help='keep the data directory')
    ap.add_argument('--endings', default=','.join(ORDER))
    ap.add_argument('--read-all', action='store_true',
                    help='read every episode line by line, not only in the first playthrough')
    args = ap.parse_args()
    endings = args.endings.split(',')
    data = new_data_dir()
    began = time.monotonic()
    g = Game(data, seed=args.seed)
    bot = Bot(g, PLANS[endings[0]])
    ok = False
    try:
        for i, ending in enumerate(endings):
            play_to(bot, ending, limit=4 * 3600)
            print('%s after %.0f s of game time, %d taps, %.0f s' % (
                ending, g.seconds, bot.taps, time.monotonic() - began), flush=True)
            if i + 1 < len(endings):
                take_reset(bot, limit=600)
            # Episodes read once may be skipped, as a returning player does.
            bot.skip_stories = not args.read_all
        if len(endings) == len(ORDER):
            minis, stills = album.count(bot)
            print('album: %d mini characters, %d stills' % (minis, stills))
            if (minis, stills) != (11, 11):
                raise GameError('the album holds %d mini characters and %d stills, not 11 and 11'
                                % (minis, stills))
        g.check_journal()
        ok = True
    except GameError as e:
        print('FAILED: %s' % e, file=sys.stderr)
        print('data directory: %s (log in drive.log)' % data, file=sys.stderr)
    finally:
        g.quit()
    if ok and not args.keep:
        shutil.rmtree(data, ignore_errors=True)
    print('%s in %.0f s' % ('passed' if ok else 'failed', time.monotonic() - began))
    return 0 if ok else 1


if __name__ == '__main__':
    sys.exit(main())
