#!/usr/bin/python3
"""Starts the installed programs as a student would and walks them through
AT-SPI, as an assistive tool does. Run by clean_install.sh inside the clean
system, as an ordinary user, with an X display, a D-Bus session, the AT-SPI
bus and PulseAudio up.

usage: clean_install_walk.py isuplab-menu     ISUPLAB_DESKTOP_ENTRY
       clean_install_walk.py isuplab-elsewhere ISUPLAB_DESKTOP_ENTRY FOLDER
       clean_install_walk.py mtp2labs         MTP2LABS_DESKTOP_ENTRY

isuplab-menu:      started as its menu entry does (Exec= in the folder Path=),
                   walked to question 1 of part one and answered: no error
                   window, its sound heard on PulseAudio.
isuplab-elsewhere: the same binary started in FOLDER, where sound/ is not:
                   one error window (an alert) names the missing sound file,
                   and after it the test goes on in silence.
mtp2labs:          started from its menu entry, a work chosen and a student
                   registered up to the menu window: no error window, and its
                   windows carry the class the menu entry names.
"""
import configparser
import os
import shlex
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_check as a  # noqa: E402
from atspi_check import Atspi  # noqa: E402


def entry(path):
    cp = configparser.ConfigParser(interpolation=None, strict=False)
    cp.optionxform = str
    cp.read(path, encoding="utf-8")
    return cp["Desktop Entry"]


def launch(argv, cwd):
    print("started: %s in %s (uid %d)" % (" ".join(argv), cwd, os.getuid()))
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    proc = subprocess.Popen(argv, cwd=cwd, env=env)
    app = a.wait_for(lambda: a.application(proc.pid), 30)
    if app is None:
        a.stop(proc)
        a.FAULTS.append("%s did not come up" % argv[0])
        return proc, None
    a.wait_for(lambda: any(a.children(app)), 15)
    time.sleep(1.0)
    return proc, app


def alerts(app):
    """Every error window on screen: found by its role, whatever it says."""
    found = []

    def visit(acc, path):
        try:
            if acc.get_role() == Atspi.Role.ALERT and acc.get_state_set().contains(Atspi.StateType.SHOWING):
                found.append(acc)
        except Exception:
            pass

    a.walk(app, [], visit)
    return found


def said(acc):
    """All that a window says: the names, descriptions and texts inside it."""
    out = []

    def visit(node, path):
        try:
            out.extend(s for s in (node.get_name(), node.get_description()) if s)
            t = node.get_text_iface()
            if t is not None:
                out.append(t.get_text(0, t.get_character_count()))
        except Exception:
            pass

    a.walk(acc, [], visit)
    return " | ".join(" ".join(s.split()) for s in out)


def our_streams(pid):
    out = subprocess.run(["pactl", "list", "sink-inputs"], capture_output=True, text=True).stdout
    return [b for b in out.split("Sink Input #") if 'application.process.id = "%d"' % pid in b]


def isuplab_to_first_answer(app, on_alert=None):
    """Registration, theory one, and question 1 of part one answered with
    nothing ticked (wrong: the glass breaks). on_alert(app) is called where
    the test window is made, which is where a missing sound is reported."""
    a.press(app, "Начать работу", "isuplab")
    a.keys("type", "--delay", "50", "Test")
    a.keys("key", "Tab")
    a.keys("type", "--delay", "50", "T-1")
    a.wait_for(lambda: a.find(app, "Далее"), 5)
    a.press(app, "Далее", "isuplab")
    a.wait_for(lambda: a.find(app, "Перейти к вопросам"), 10)
    a.press(app, "Перейти к вопросам", "isuplab")
    a.press(app, "Да", "isuplab")
    a.press(app, "Далее", "isuplab")
    if on_alert:
        on_alert(app)
    if a.wait_for(lambda: a.find(app, "Принять"), 10) is None:
        a.FAULTS.append("isuplab: question 1 of part one never came up")
        return False
    a.press(app, "Принять", "isuplab")
    return True


def sound_module(pid):
    maps = open("/proc/%d/maps" % pid).read()
    return sorted({line.split()[-1] for line in maps.splitlines() if "libisuplab_sound" in line})


def isuplab_menu(desktop):
    e = entry(desktop)
    proc, app = launch(shlex.split(e["Exec"]), e.get("Path"))
    if app is None:
        return
    try:
        print("working folder:", os.readlink("/proc/%d/cwd" % proc.pid))
        if isuplab_to_first_answer(app):
            heard = a.wait_for(lambda: our_streams(proc.pid), 5, 0.05)
            module = sound_module(proc.pid)
            print("sound module mapped from:", ", ".join(module) or "nowhere")
            if heard:
                names = [ln.strip() for ln in heard[0].splitlines() if "media.name" in ln or "application.name" in ln]
                print("heard on PulseAudio:", "; ".join(names))
            if not module or not module[0].startswith("/usr/lib/"):
                a.FAULTS.append("isuplab: the sound module was not loaded from the installed library folder")
            if not heard:
                a.FAULTS.append("isuplab: no sound reached PulseAudio")
        for al in alerts(app):
            a.FAULTS.append("isuplab from its menu entry: an error window came up: " + said(al))
    finally:
        a.stop(proc)


def isuplab_elsewhere(desktop, folder):
    e = entry(desktop)
    proc, app = launch(shlex.split(e["Exec"]), folder)
    if app is None:
        return
    seen = []

    def expect_missing_sound(app):
        al = a.wait_for(lambda: alerts(app), 15)
        if not al:
            a.FAULTS.append("isuplab in %s: no error window about the missing sound" % folder)
            return
        text = said(al[0])
        seen.append(text)
        print("error window (role alert):", text)
        if "sound/CLAP.WAV" not in text:
            a.FAULTS.append("isuplab in %s: the error window does not name sound/CLAP.WAV" % folder)
        ok = a.find(al[0], "OK")
        if ok is None or not ok.get_action_iface():
            a.FAULTS.append("isuplab in %s: the error window has no OK button" % folder)
            return
        ok.get_action_iface().do_action(0)
        if a.wait_for(lambda: not alerts(app), 5) is None:
            a.FAULTS.append("isuplab in %s: the error window did not close" % folder)

    try:
        if isuplab_to_first_answer(app, expect_missing_sound):
            time.sleep(1.0)
            if our_streams(proc.pid):
                a.FAULTS.append("isuplab in %s: a sound was played without its files" % folder)
            if proc.poll() is not None:
                a.FAULTS.append("isuplab in %s: ended after the answer (exit %s)" % (folder, proc.returncode))
            elif a.find(app, "Принять") is None:
                a.FAULTS.append("isuplab in %s: the test did not go on after the answer" % folder)
            else:
                print("the test went on in silence after the answer")
            for al in alerts(app):
                a.FAULTS.append("isuplab in %s: a second error window: %s" % (folder, said(al)))
    finally:
        a.stop(proc)


def window_classes(pid):
    ids = subprocess.run(["xdotool", "search", "--pid", str(pid)], capture_output=True, text=True).stdout.split()
    classes = set()
    for w in ids:
        out = subprocess.run(["xprop", "-id", w, "WM_CLASS"], capture_output=True, text=True).stdout.strip()
        if "=" in out:
            classes.add(out.split("=", 1)[1].strip())
    return classes


def mtp2labs(desktop):
    e = entry(desktop)
    proc, app = launch(shlex.split(e["Exec"]), e.get("Path") or os.environ["HOME"])
    if app is None:
        return
    try:
        if a.wait_for(lambda: a.find(app, "1. Форматы сигнальных единиц"), 20) is None:
            a.FAULTS.append("mtp2labs: the choice of work never came up")
            return
        a.press(app, "1. Форматы сигнальных единиц", "mtp2labs")
        a.type_into(app, "Фамилия", "TEST", "mtp2labs")
        a.type_into(app, "Группа", "T1", "mtp2labs")
        a.press(app, "OK", "mtp2labs")
        if a.wait_for(lambda: a.find(app, "Тест !"), 10) is None:
            a.FAULTS.append("mtp2labs: the menu window never came up")
        else:
            print("mtp2labs: menu window of work 1 reached")
        classes = window_classes(proc.pid)
        want = '"%s", "%s"' % (e["StartupWMClass"], e["StartupWMClass"])
        print("mtp2labs window classes:", ", ".join(sorted(classes)) or "none")
        if classes != {want}:
            a.FAULTS.append("mtp2labs: window class is not %s as StartupWMClass says" % want)
        for al in alerts(app):
            a.FAULTS.append("mtp2labs: an error window came up: " + said(al))
    finally:
        a.stop(proc)


def main():
    mode = sys.argv[1]
    if mode == "isuplab-menu":
        isuplab_menu(sys.argv[2])
    elif mode == "isuplab-elsewhere":
        isuplab_elsewhere(sys.argv[2], sys.argv[3])
    elif mode == "mtp2labs":
        mtp2labs(sys.argv[2])
    else:
        print(__doc__)
        return 2
    for f in a.FAULTS:
        print("FAULT: " + f)
    print("%s: %s" % (mode, "FAILED" if a.FAULTS else "passed"))
    return 1 if a.FAULTS else 0


if __name__ == "__main__":
    sys.exit(main())
