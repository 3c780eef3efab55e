#!/usr/bin/python3
"""Reads the accessibility tree of the running programs through AT-SPI, as a
screen reader does, and fails on any control that takes the focus and is on
screen but has no name.

Run inside a D-Bus session with an X display (atspi_check.sh sets both up).
Each program is started, walked through a few of its windows by pressing
their buttons through AT-SPI (as an assistive tool would), and its tree is
read in every window reached.

usage: atspi_check.py ISUPLAB_BINARY MTP2LABS_BINARY
"""
import os
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# The per-interface getters are the ones Debian 12's Atspi has; newer ones
# call them deprecated.
warnings.filterwarnings("ignore", category=DeprecationWarning)

FAULTS = []


def wait_for(predicate, seconds=20.0, step=0.2):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(step)
    return None


def children(acc):
    try:
        n = acc.get_child_count()
    except Exception:
        return []
    out = []
    for i in range(n):
        try:
            c = acc.get_child_at_index(i)
        except Exception:
            c = None
        if c is not None:
            out.append(c)
    return out


def label(acc):
    try:
        return "%s '%s'" % (acc.get_role_name(), acc.get_name() or "")
    except Exception:
        return "?"


def application(pid):
    """The program's application in the registry, known by its process."""
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        try:
            if app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None


def walk(acc, path, visit):
    visit(acc, path)
    for c in children(acc):
        walk(c, path + [label(c)], visit)


def check(app, where):
    """Every focusable control on screen has a name."""
    seen = [0]

    def visit(acc, path):
        try:
            states = acc.get_state_set()
        except Exception:
            return
        if not (states.contains(Atspi.StateType.FOCUSABLE) and states.contains(Atspi.StateType.SHOWING)):
            return
        seen[0] += 1
        if not (acc.get_name() or "").strip():
            FAULTS.append("%s: %s without a name at %s" % (where, acc.get_role_name(), " / ".join(path)))

    walk(app, [label(app)], visit)
    print("%s: %d focusable controls on screen" % (where, seen[0]))
    if seen[0] == 0:
        FAULTS.append("%s: no focusable control found at all" % where)


def find(app, name, role=None):
    """The first showing accessible whose name is `name` (blanks collapsed)."""
    found = []

    def visit(acc, path):
        if found:
            return
        try:
            if " ".join((acc.get_name() or "").split()) != name:
                return
            if role and acc.get_role_name() != role:
                return
            if not acc.get_state_set().contains(Atspi.StateType.SHOWING):
                return
        except Exception:
            return
        found.append(acc)

    walk(app, [], visit)
    return found[0] if found else None


def press(app, name, where):
    acc = wait_for(lambda: find(app, name), 10)
    if acc is None:
        FAULTS.append("%s: no control named '%s' to press" % (where, name))
        return False
    action = acc.get_action_iface()
    if action is None or action.get_n_actions() == 0:
        FAULTS.append("%s: '%s' cannot be pressed by an assistive tool" % (where, name))
        return False
    for i in range(action.get_n_actions()):
        if action.get_action_name(i) in ("Press", "press", "click"):
            action.do_action(i)
            break
    else:
        action.do_action(0)
    time.sleep(0.5)
    return True


def keys(*args):
    """Keys typed on the X keyboard, into the window under the pointer."""
    subprocess.run(["xdotool", "mousemove", "400", "300"], check=False)
    subprocess.run(["xdotool"] + list(args), check=False)
    time.sleep(0.3)


def type_into(app, name, text, where):
    acc = wait_for(lambda: find(app, name), 10)
    editable = acc.get_editable_text_iface() if acc else None
    if editable is None:
        FAULTS.append("%s: no editable box named '%s'" % (where, name))
        return
    editable.set_text_contents(text)


def start(binary, name):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb")
    binary = os.path.abspath(binary)
    # A program that could not reach the display on a loaded machine exits at
    # once; it gets two more tries before the check gives up on it.
    for _ in range(3):
        proc = subprocess.Popen([binary], cwd=os.path.dirname(binary), env=env)
        app = wait_for(lambda: application(proc.pid) or proc.poll() is not None, 30)
        if proc.poll() is None:
            break
        time.sleep(1.0)
    if app is True or proc.poll() is not None:
        app = None
    if app is None:
        proc.kill()
        FAULTS.append("%s: its accessibility tree never appeared" % name)
        return proc, None
    # Until its first window is up.
    wait_for(lambda: any(children(app)), 15)
    time.sleep(1.0)
    return proc, app


def stop(proc):
    proc.terminate()
    try:
        proc.wait(5)
    except subprocess.TimeoutExpired:
        proc.kill()


def isuplab(binary):
    proc, app = start(binary, "isuplab")
    if app is None:
        return
    try:
        check(app, "isuplab title page")
        if press(app, "Начать работу", "isuplab"):
            check(app, "isuplab registration")
            # Typed, not set: "Далее" comes up once the group is typed into.
            keys("type", "--delay", "50", "Test")
            keys("key", "Tab")
            keys("type", "--delay", "50", "T-1")
        # The theory window, its pages stepped with the arrow.
        if wait_for(lambda: find(app, "Далее"), 5) and press(app, "Далее", "isuplab"):
            wait_for(lambda: find(app, "Следующая страница"), 10)
            check(app, "isuplab theory one, page 1")
            press(app, "Следующая страница", "isuplab")
            check(app, "isuplab theory one, page 2")
            press(app, "Перейти к вопросам", "isuplab")
            press(app, "Да", "isuplab")
            if press(app, "Далее", "isuplab"):
                wait_for(lambda: find(app, "Принять"), 10)
                check(app, "isuplab test part one, question 1")
    finally:
        stop(proc)


def mtp2labs(binary):
    proc, app = start(binary, "mtp2labs")
    if app is None:
        return
    try:
        # Past the splash: the choice of work.
        wait_for(lambda: find(app, "3. Метод ПЦП"), 20)
        check(app, "mtp2labs choice of work")
        if press(app, "3. Метод ПЦП", "mtp2labs"):
            check(app, "mtp2labs registration")
            type_into(app, "Фамилия", "TEST", "mtp2labs")
            type_into(app, "Группа", "T1", "mtp2labs")
            if press(app, "OK", "mtp2labs"):
                wait_for(lambda: find(app, "Тест !"), 10)
                check(app, "mtp2labs menu window")
                if press(app, "Тест !", "mtp2labs"):
                    wait_for(lambda: find(app, "Далее"), 10)
                    check(app, "mtp2labs test window")
    finally:
        stop(proc)


def main():
    isuplab(sys.argv[1])
    mtp2labs(sys.argv[2])
    for f in FAULTS:
        print("FAULT: " + f)
    return 1 if FAULTS else 0


if __name__ == "__main__":
    sys.exit(main())
