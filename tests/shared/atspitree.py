# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""The game as a screen reader finds it on the desktop's accessibility bus, for the
tests that read it there: its application, its nodes by name and role, a press of
one. pyatspi is imported when first needed, once the test has started the bus it
talks to."""

import importlib.util
import shutil
import sys
import time

APP_NAMES = ("org.zielfeld.Zielfeld", "zielfeld")


def skip_without_tools():
    """Ends the test as skipped (77), saying what to install, where pyatspi or xdotool
    is missing."""
    if importlib.util.find_spec("pyatspi") is None:
        print("SKIP: pyatspi is missing (apt-get install python3-pyatspi)")
        sys.exit(77)
    if shutil.which("xdotool") is None:
        print("SKIP: xdotool is missing (apt-get install xdotool)")
        sys.exit(77)


def wait_for(what, check, seconds=20):
    """The first true value check gives within the time; fails naming what it waited for."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = check()
        if found:
            return found
        time.sleep(0.05)
    raise AssertionError("gave up waiting for " + what)


def the_game():
    """The game's application on the bus, once it shows a window; None before."""
    import pyatspi  # pylint: disable=import-outside-toplevel
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name in APP_NAMES and application.childCount > 0:
            return application
    return None


def nodes(root):
    """root and everything below it, depth first."""
    yield root
    for index in range(root.childCount):
        child = root.getChildAtIndex(index)
        if child is not None:
            yield from nodes(child)


def named(root, name, role=None):
    """The first node below root of that name (and role, if given), waited for."""
    return wait_for(name, lambda: next((node for node in nodes(root) if node.name == name
                                        and (role is None or node.getRoleName() == role)), None))


def press(node):
    """The node's press, as a screen reader's user presses it."""
    action = node.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    assert names, f"{node.name} offers no action"
    action.doAction(names.index("Press") if "Press" in names else 0)
