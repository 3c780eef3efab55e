#!/usr/bin/python3
"""Starts isuplab as the desktop menu does (Exec= in the folder Path= of its
entry), walks it through AT-SPI to question 1 of part one, answers it and
listens on PulseAudio for its sound. Run by clean_install.sh inside the clean
system, with an X display, a D-Bus session, the AT-SPI bus and PulseAudio up.

usage: clean_install_walk.py DESKTOP_ENTRY
"""
import configparser
import os
import shlex
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_check as a  # noqa: E402


def entry(path):
    cp = configparser.ConfigParser(interpolation=None, strict=False)
    cp.optionxform = str
    cp.read(path, encoding="utf-8")
    e = cp["Desktop Entry"]
    return shlex.split(e["Exec"]), e.get("Path")


def our_streams(pid):
    out = subprocess.run(["pactl", "list", "sink-inputs"], capture_output=True, text=True).stdout
    return [b for b in out.split("Sink Input #") if 'application.process.id = "%d"' % pid in b]


def main():
    argv, cwd = entry(sys.argv[1])
    print("Exec=%s Path=%s" % (" ".join(argv), cwd))
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    proc = subprocess.Popen(argv, cwd=cwd, env=env)
    app = a.wait_for(lambda: a.application(proc.pid), 30)
    if app is None:
        print("FAULT: isuplab did not come up")
        proc.kill()
        return 1
    try:
        a.wait_for(lambda: any(a.children(app)), 15)
        time.sleep(1.0)
        print("working folder:", os.readlink("/proc/%d/cwd" % proc.pid))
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
        a.wait_for(lambda: a.find(app, "Принять"), 10)
        # Answered with nothing ticked: wrong, so the glass breaks.
        a.press(app, "Принять", "isuplab")
        heard = a.wait_for(lambda: our_streams(proc.pid), 5, 0.05)
        maps = open("/proc/%d/maps" % proc.pid).read()
        module = sorted({l.split()[-1] for l in maps.splitlines() if "libisuplab_sound" in l})
        print("sound module mapped from:", ", ".join(module) or "nowhere")
        if heard:
            name = [l.strip() for l in heard[0].splitlines() if "media.name" in l or "application.name" in l]
            print("heard on PulseAudio:", "; ".join(name))
        problems = []
        if not module or not module[0].startswith("/usr/lib/"):
            problems.append("the sound module was not loaded from the installed library folder")
        if not heard:
            problems.append("no sound reached PulseAudio")
        error = a.find(app, "Ошибка")
        if error is not None:
            problems.append("an error window came up")
        a.FAULTS.extend(problems)
    finally:
        a.stop(proc)
    for f in a.FAULTS:
        print("FAULT: " + f)
    print("clean install: " + ("FAILED" if a.FAULTS else "isuplab started from its menu entry and played its sound"))
    return 1 if a.FAULTS else 0


if __name__ == "__main__":
    sys.exit(main())
