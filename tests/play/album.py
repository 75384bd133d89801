"""The album as a player sees it: opened from the footer, a tab tapped, the unlocked pictures
counted (a cell shows its picture instead of the lock)."""
from game import GameError

TABS = (('_btnTabMiniChara', '_contentMiniChara'), ('_btnTabStill', '_contentStill'))


def unlocked_cells(screen, content_name):
    content = [o for o in screen.objects if o.get('name') == content_name]
    if not content:
        return None
    root = content[0]['id']
    count = 0
    for cell in screen.objects:
        if cell.get('parent') != root:
            continue
        for o in screen.objects:
            if (o.get('parent') == cell['id'] and 'CollectionGridLayout._imgUnlock' in o.get(
                    'fields', []) and o.get('sprite') and o.get('alpha', 0) > 0):
                count += 1
    return count


def back_home(bot, limit=900):
    """Plays on until the home screen is up with nothing over it."""
    g = bot.game
    start = g.seconds
    while True:
        s = g.look()
        if (s.with_field('Footer._btnCollection') and s.with_field('Home._btnTap', False)
                and not any(o.get('name', '').startswith('Dialog') for o in s.objects
                            if o.get('name', '').endswith('(Clone)'))):
            return
        bot.move()
        g.check_journal()
        if g.seconds - start > limit:
            raise GameError('the home screen did not come back')


def open_album(bot, limit=300):
    """Taps the footer's album button, dealing with whatever comes first, until the tabs show."""
    g = bot.game
    start = g.seconds
    while g.seconds - start < limit:
        s = g.look()
        if [o for o in s.tappable() if o.get('name') == TABS[0][0]]:
            return
        footer = s.with_field('Footer._btnCollection')
        if footer and not any(o.get('name', '').endswith('(Clone)') and o.get(
                'name', '').startswith('Dialog') for o in s.objects):
            bot.tap(footer[0])
            g.step(1.5)
        else:
            bot.move()
        g.check_journal()
    raise GameError('the album did not open')


def count(bot):
    g = bot.game
    back_home(bot)
    open_album(bot)
    found = []
    for tab, content in TABS:
        button = [o for o in g.look().tappable() if o.get('name') == tab]
        if not button:
            raise GameError('the album has no tab %s' % tab)
        bot.tap(button[0])
        g.step(1.0)
        n = unlocked_cells(g.look(), content)
        if n is None:
            raise GameError('the album tab %s shows no pictures' % tab)
        found.append(n)
    g.check_journal()
    return tuple(found)
