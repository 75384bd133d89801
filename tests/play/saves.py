"""Reading the game's save files as a player's backup tool would: a byte-order mark and one JSON
object {"keys": [...], "values": [...]}. Only read, never written."""
import json
import os

NAMES = ['common', 'player', 'story', 'collection', 'quest']

_BRANCHES = ['Prologue', 'Lv01', 'tutorial', 'Lv02_0', 'Lv02_30', 'Lv02_60', 'Lv03_0', 'Lv03_30',
             'Lv03_60', 'Lv04_0', 'Lv04_30', 'Lv04_60', 'Lv05_0', 'Lv05_30', 'Lv05_60', 'Lv06A_0',
             'Lv06A_30', 'Lv06A_60', 'Lv06B_0', 'Lv06B_30', 'Lv06B_60', 'Lv07A_0', 'Lv07Aa_0',
             'Lv07Aa_30', 'Lv07Aa_60', 'Lv07Ab_0', 'Lv07Ab_30', 'Lv07Ab_60', 'Lv07B_0', 'Lv07Ba_0',
             'Lv07Ba_30', 'Lv07Ba_60', 'Lv07Bb_0', 'Lv07Bb_30', 'Lv07Bb_60', 'End1', 'End2', 'End3',
             'End4']
BRANCH = {name: i for i, name in enumerate(_BRANCHES)}
BRANCH_NAME = {i: name for name, i in BRANCH.items()}

# The episodes of each ending's route, first play order.
_COMMON = ['Prologue', 'Lv01', 'tutorial'] + ['Lv0%d_%d' % (lv, p) for lv in (2, 3, 4, 5)
                                               for p in (0, 30, 60)]


def route(ending):
    side = 'A' if ending in ('End1', 'End2') else 'B'
    end = {'End1': 'a', 'End2': 'b', 'End3': 'a', 'End4': 'b'}[ending]
    return (_COMMON + ['Lv06%s_%d' % (side, p) for p in (0, 30, 60)] + ['Lv07%s_0' % side] +
            ['Lv07%s%s_%d' % (side, end, p) for p in (0, 30, 60)] + [ending])


def read(data_dir, name):
    """The file's keys and values, or {} when it is not there yet."""
    path = os.path.join(data_dir, 'files', 'Vekk.Velmora.%s.json' % name)
    if not os.path.exists(path):
        return {}
    with open(path, 'rb') as f:
        raw = f.read().decode('utf-8-sig')
    doc = json.loads(raw)
    return dict(zip(doc['keys'], doc['values']))


def read_all(data_dir):
    return {name: read(data_dir, name) for name in NAMES}


def story_branch(data_dir):
    return int(read(data_dir, 'story').get('StoryBranch', 0))


def unlocked(data_dir):
    story = read(data_dir, 'story')
    return {key[len('IsStoryUnlock_'):] for key, value in story.items()
            if key.startswith('IsStoryUnlock_') and value.lower() == 'true'}
