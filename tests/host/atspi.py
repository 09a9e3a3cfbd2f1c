"""What a screen reader sees of the running client, through the AT-SPI bus.

Small helpers over pyatspi: find the client, find controls by role and name
among those showing, wait for them, follow the keyboard focus, and act with
real key presses (Qt's bridge offers no way to set a QML field's text).
"""
import subprocess
import sys
import time

import pyatspi


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def client(name="zevanta", timeout=30):
    """The client's application object on the bus."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    fail("the client never appeared on the accessibility bus")


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def walk(node, depth=0):
    """Every showing descendant of node, depth first."""
    if depth > 60:
        return
    try:
        count = node.childCount
    except Exception:  # gone meanwhile
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is None or not showing(child):
            continue
        yield child
        yield from walk(child, depth + 1)


def find_all(app, role=None, name=None):
    found = []
    for node in walk(app):
        # A screen being replaced takes its nodes away during the walk: a
        # node gone by the time it is asked about is skipped (callers retry).
        try:
            if role is not None and node.getRole() != role:
                continue
            if name is not None and node.name != name:
                continue
        except Exception:
            continue
        found.append(node)
    return found


def wait_for(app, role=None, name=None, timeout=20, what=None):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        nodes = find_all(app, role, name)
        if nodes:
            return nodes[0]
        time.sleep(0.2)
    for node in walk(app):
        print("  showing: %s %r" % (node.getRoleName(), node.name))
    fail("never showed %s" % (what or "%s %r" % (pyatspi.Role(role) if role is not None else "anything", name)))


def focused(node, timeout=10):
    """Waits until node has the keyboard focus."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return node
        except Exception:
            pass
        time.sleep(0.1)
    fail("%s %r never took the keyboard focus" % (node.getRoleName(), node.name))


def keys(*args):
    """Real key presses into the display (xdotool type TEXT, xdotool key K)."""
    subprocess.run(["xdotool", args[0], "--delay", "30"] + list(args[1:]), check=True)


def size(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.width, extents.height


def unnamed_controls(app, roles):
    """Showing controls of the given roles that have no accessible name."""
    return [node for node in walk(app) if node.getRole() in roles and not node.name.strip()]


def focus_now(app):
    """The showing node that has the keyboard focus, or None. Qt marks the
    focus scopes around it as focused too; depth first, the last one found
    is the innermost."""
    found = None
    for node in walk(app):
        try:
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                found = node
        except Exception:
            continue
    return found


def describe(node):
    if node is None:
        return "nothing"
    return "%s %r" % (node.getRoleName(), node.name)


def tab_to(app, match, what, limit=40):
    """Presses Tab until the focused node satisfies match(node), as a
    keyboard user moves through a screen; fails after limit presses."""
    for _ in range(limit):
        deadline = time.monotonic() + 1.0
        while time.monotonic() < deadline:
            node = focus_now(app)
            if node is not None and match(node):
                return node
            time.sleep(0.05)
        keys("key", "Tab")
    fail("Tab never reached %s (focus on %s)" % (what, describe(focus_now(app))))


def button(name, description=None):
    def match(node):
        if node.getRole() != pyatspi.ROLE_PUSH_BUTTON or node.name != name:
            return False
        return description is None or description(node.description)
    return match


def sign_in(app, check=None):
    """The seeded candidate signs in with the keyboard: the form starts in
    Email, Tab goes to the password, Enter sends. check(app) runs once the
    form shows."""
    email = wait_for(app, pyatspi.ROLE_TEXT, "Email", timeout=30)
    if check:
        check(app)
    focused(email)
    keys("type", "budi.santoso@contoh.id")
    keys("key", "Tab")
    # Qt gives a password field its role and no name.
    focused(wait_for(app, pyatspi.ROLE_PASSWORD_TEXT))
    keys("type", "rahasia123")
    keys("key", "Return")


def panel(name):
    """A named screen or group: a panel whose name satisfies name(str)."""
    def match(node):
        return node.getRole() == pyatspi.ROLE_PANEL and name(node.name)
    return match


def wait_match(app, match, what, timeout=20):
    """The first showing node that satisfies match(node)."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for node in walk(app):
            try:
                if match(node):
                    return node
            except Exception:
                continue
        time.sleep(0.1)
    fail("never showed %s; showing: %s" % (what, "; ".join(describe(n) for n in walk(app))))


class Speech:
    """What the screen reader (Orca, started with --debug-file) would have
    spoken, in order. Without it (`path` None) every check passes unseen."""

    def __init__(self, path):
        self.path = path

    def lines(self):
        if not self.path:
            return []
        try:
            with open(self.path, errors="replace") as f:
                text = f.read()
        except OSError:
            return []
        return [line.split("SPEECH OUTPUT: ", 1)[1] for line in text.splitlines() if "SPEECH OUTPUT: " in line]

    def mark(self):
        return len(self.lines())

    def said(self, words, since=0, timeout=10):
        """Waits until a line spoken after mark `since` holds every one of
        `words`; returns that line."""
        if not self.path:
            return None
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for line in self.lines()[since:]:
                if all(w in line for w in words):
                    return line
            time.sleep(0.2)
        fail("the screen reader never said %r; it said: %s" % (words, " | ".join(self.lines()[since:][-15:])))
