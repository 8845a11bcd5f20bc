# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running game's accessible tree over AT-SPI, as a screen reader does.

    screen_reader.py names [--in NAME]         every role and name in the window, one a line
    screen_reader.py has NAME... [--wait S]    each NAME is some control's name (exit 1 if not)
    screen_reader.py match REGEX [--focused] [--in NAME] [--wait S]
                                               prints the first name matching REGEX
    screen_reader.py press REGEX [--in NAME]   the press action of the control so named
    screen_reader.py count REGEX [--in NAME]   how many names match REGEX
    screen_reader.py extents REGEX [--in NAME] the screen rectangle a screen reader is given
                                               for that control: x y width height
    screen_reader.py tiny SIZE [--in NAME]     every showing control whose screen rectangle is
                                               narrower or lower than SIZE: role, name, x y w h
    (--in looks only inside the control named NAME, such as "Szlaczek")
    screen_reader.py listen SECONDS            prints "ready", then for that long every event
                                               of names and focus: type, then the source's name

Used by screen_reader.sh; not a test of its own.
"""
import re
import sys
import time

import pyatspi
from gi.repository import Atspi

WINDOW_TITLE = "Rytmownik"


def game_window():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        try:
            Atspi.Accessible.clear_cache(app)
        except (AttributeError, TypeError):
            pass
        for window in app:
            if window is not None and window.name == WINDOW_TITLE:
                return window
    return None


def walk(accessible):
    for child in accessible:
        if child is None:
            continue
        yield child
        yield from walk(child)


def controls(inside=None):
    window = game_window()
    if window is None:
        return []
    found = list(walk(window))
    if inside is not None:
        parents = [control for control in found if control.name == inside]
        found = list(walk(parents[0])) if parents else []
    return found


def poll(find, wait):
    """Calls find() until it returns something other than None, for up to wait seconds."""
    end = time.monotonic() + wait
    while True:
        try:
            found = find()
        except Exception:  # the tree changes while it is read: read it again
            found = None
        if found is not None or time.monotonic() >= end:
            return found
        time.sleep(0.2)


def option(args, flag, default):
    if flag in args:
        at = args.index(flag)
        value = args[at + 1]
        del args[at:at + 2]
        return value
    return default


def listen(seconds):
    from gi.repository import GLib

    def told(event):
        source = event.source.name if event.source is not None else ""
        print(f"{event.type}\t{source}", flush=True)

    kinds = ["object:property-change:accessible-name", "object:state-changed:focused", "focus:"]
    pyatspi.Registry.registerEventListener(told, *kinds)
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() or False)
    GLib.idle_add(lambda: print("ready", flush=True) or False)
    pyatspi.Registry.start()
    return 0


def main(argv):
    command, args = argv[1], argv[2:]
    if command == "listen":
        return listen(float(args[0]))
    wait = float(option(args, "--wait", "10"))
    inside = option(args, "--in", None)
    focused = "--focused" in args
    if focused:
        args.remove("--focused")

    if command == "names":
        for control in poll(lambda: controls(inside) or None, wait) or []:
            print(f"{control.getRoleName()}\t{control.name}")
        return 0

    if command == "has":
        def missing():
            names = {control.name for control in controls()}
            absent = [name for name in args if name not in names]
            return None if absent else []
        if poll(missing, wait) is None:
            names = {control.name for control in controls()}
            for name in args:
                if name not in names:
                    print(f"missing: {name}", file=sys.stderr)
            return 1
        return 0

    if command == "tiny":
        size = int(args[0])
        for control in poll(lambda: controls(inside) or None, wait) or []:
            if not control.getState().contains(pyatspi.STATE_SHOWING):
                continue
            box = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if box.width < size or box.height < size:
                print(f"{control.getRoleName()}\t{control.name}\t{box.x} {box.y} {box.width} {box.height}")
        return 0

    pattern = re.compile(args[0])
    if command == "count":
        found = poll(lambda: controls(inside) or None, wait) or []
        print(sum(1 for control in found if pattern.search(control.name or "")))
        return 0

    def matching():
        for control in controls(inside):
            if pattern.search(control.name or ""):
                if focused and not control.getState().contains(pyatspi.STATE_FOCUSED):
                    continue
                return control
        return None

    control = poll(matching, wait)
    if control is None:
        print(f"no control named like {args[0]!r}", file=sys.stderr)
        return 1
    if command == "match":
        print(control.name)
        return 0
    if command == "extents":
        box = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(box.x, box.y, box.width, box.height)
        return 0
    if command == "press":
        action = control.queryAction()
        for i in range(action.nActions):
            if action.getName(i).lower() == "press":
                action.doAction(i)
                return 0
        names = [action.getName(i) for i in range(action.nActions)]
        print(f"{control.name!r} has no press action, only {names}", file=sys.stderr)
        return 1
    print(f"unknown command {command}", file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
