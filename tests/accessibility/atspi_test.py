#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads Quorvil's windows from outside, as a screen reader does: through AT-SPI on the session's
# accessibility bus. Every window (the menu and the ten activities) is opened in the probe
# program; every control that shows is named, with a role; every canvas has a name and a
# description. In the tutors the canvas's description changes after every digit typed, and the
# change arrives as an event. With LANGUAGE=de a tutor and the lander are read again: their
# canvases describe themselves in German. Run under Xvfb with a D-Bus session bus of its own:
#   xvfb-run -a dbus-run-session -- python3 atspi_test.py <atspi_probe>
import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

WINDOWS = ["Quorvil", "Addition Tutor", "Subtraction Tutor", "Multiplication Tutor",
           "Division Tutor", "Flash Card Math", "Circuits", "Levers", "Moon Lander", "Pendulum",
           "Water Wheel", "My Stars"]
# The windows that tell a screen reader what they show in their description, and a word of it.
DESCRIBED = {"My Stars": "marbles"}
TUTORS = {"Addition Tutor": "Addition work", "Subtraction Tutor": "Subtraction work",
          "Multiplication Tutor": "Multiplication work", "Division Tutor": "Division work"}
# The canvas each window has, by its accessible name.
CANVASES = {"Circuits": "Circuit board", "Levers": "Lever",
            "Moon Lander": "Moon lander: press I for altitude, speed and fuel",
            "Pendulum": "Pendulum", "Water Wheel": "Water wheel", "Flash Card Math": "Flash card"}
CONTROL_ROLES = {Atspi.Role.PUSH_BUTTON, Atspi.Role.RADIO_BUTTON, Atspi.Role.CHECK_BOX,
                 Atspi.Role.TOGGLE_BUTTON, Atspi.Role.SCROLL_BAR, Atspi.Role.SLIDER,
                 Atspi.Role.SPIN_BUTTON, Atspi.Role.TEXT, Atspi.Role.ENTRY,
                 Atspi.Role.COMBO_BOX, Atspi.Role.CANVAS}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, flush=True)


def pump(seconds):
    """Lets the events of the bus through for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def find_application(pid, timeout=15):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except GLib.Error:
                pass
        pump(0.1)
    return None


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.get_child_count()):
        yield from walk(node.get_child_at_index(i), depth + 1)


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


class Probe:
    def __init__(self, program, caption, language=None):
        env = dict(os.environ)
        if language:
            env["LANGUAGE"] = language
        self.process = subprocess.Popen([program, caption], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True, bufsize=1, env=env)
        self.expect("ready")

    def expect(self, start):
        line = self.process.stdout.readline().strip()
        if not line.startswith(start):
            raise RuntimeError("probe said %r, not %r" % (line, start))
        return line

    def tell(self, command, answer):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        return self.expect(answer)

    def close(self):
        try:
            self.process.stdin.write("quit\n")
            self.process.stdin.flush()
        except BrokenPipeError:
            pass
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            fail("the probe did not end")


def check_controls(caption, app):
    controls = 0
    for node in walk(app):
        role = node.get_role()
        if role not in CONTROL_ROLES or not showing(node):
            continue
        controls += 1
        if not (node.get_name() or "").strip():
            fail("%s: a %s without a name" % (caption, node.get_role_name()))
    if controls == 0:
        fail("%s: no controls found" % caption)
    return controls


def find_named(app, name):
    """The canvas (or drill area) of that name, not the window, whose title may be the same."""
    windows = [app.get_child_at_index(i) for i in range(app.get_child_count())]
    for node in walk(app):
        if node.get_name() == name and node not in windows and node.get_role() in (
                Atspi.Role.CANVAS, Atspi.Role.FILLER, Atspi.Role.PANEL):
            return node
    return None


def check_canvas(caption, app):
    name = TUTORS.get(caption) or CANVASES.get(caption)
    if not name:
        return
    canvas = find_named(app, name)
    if canvas is None:
        fail("%s: no canvas named %r" % (caption, name))
        return
    if caption in CANVASES and not (canvas.get_description() or "").strip():
        fail("%s: the canvas %r tells nothing" % (caption, name))


def check_described(caption, app):
    word = DESCRIBED.get(caption)
    if not word:
        return
    for i in range(app.get_child_count()):
        window = app.get_child_at_index(i)
        if window.get_name() == caption:
            if word not in (window.get_description() or ""):
                fail("%s: its description %r does not say %r" % (
                    caption, window.get_description(), word))
            return
    fail("%s: no window of that name" % caption)


def check_tutor(caption, probe, app):
    canvas = find_named(app, TUTORS[caption])
    if canvas is None:
        return
    heard = []

    def listener(event):
        if event.source is not None and event.source.get_name() == TUTORS[caption]:
            heard.append(event.source.get_description())

    listener_ref = Atspi.EventListener.new(listener)
    listener_ref.register("object:property-change:accessible-description")
    probe.tell("solve", "solved")
    pump(0.3)
    before = canvas.get_description()
    if not before:
        fail("%s: no description once the problem is set" % caption)
    for key in range(60):
        heard.clear()
        typed = probe.tell("type", "typed")
        for _ in range(100):
            pump(0.02)
            if heard:
                break
        now = canvas.get_description()
        if not heard:
            fail("%s: no description event after %s" % (caption, typed))
            break
        if now == before:
            fail("%s: the description stayed %r after %s" % (caption, now, typed))
            break
        before = now
        if "well done" in now:
            break
    else:
        fail("%s: the problem did not finish" % caption)
    listener_ref.deregister("object:property-change:accessible-description")
    print("  %s: last description %r" % (caption, before), flush=True)


# What the German descriptions say (words of the German translation) at each moment read, and
# English words that must not be in them.
GERMAN = {"Addition Tutor": [["spalte: Tippe die Ziffer von", " plus "], ["richtig|gut gemacht"]],
          "Moon Lander": [["Höhe", "Treibstoff", "Prozent"]]}
ENGLISH = ["column", "type", "right", "carried", "well done", "Altitude", "Fuel", "percent"]


def canvas_described(app):
    """The canvas whose description is set (its name is in the language too)."""
    for node in walk(app):
        if node.get_role() == Atspi.Role.CANVAS and showing(node) and \
                (node.get_description() or "").strip():
            return node
    return None


def check_german(program, caption):
    probe = Probe(program, caption, language="de")
    try:
        app = find_application(probe.process.pid)
        if app is None:
            fail("%s in German: the program is not on the accessibility bus" % caption)
            return
        pump(0.2)
        for moment, words in enumerate(GERMAN[caption]):
            if caption in TUTORS:
                probe.tell("solve" if moment == 0 else "type", "solved" if moment == 0 else "typed")
                pump(0.3)
            canvas = canvas_described(app)
            if canvas is None:
                fail("%s in German: no canvas tells anything" % caption)
                return
            description = canvas.get_description()
            for word in words:
                if not re.search(word, description):
                    fail("%s in German: %r lacks %r" % (caption, description, word))
            for word in ENGLISH:
                if re.search(r"\b%s\b" % word, description, re.IGNORECASE):
                    fail("%s in German: %r still says %r" % (caption, description, word))
            print("  %s in German: %r (%s)" % (caption, description, canvas.get_name()),
                  flush=True)
    finally:
        probe.close()


def main():
    program = sys.argv[1]
    Atspi.init()
    for caption in WINDOWS:
        started = time.monotonic()
        probe = Probe(program, caption)
        try:
            app = find_application(probe.process.pid)
            if app is None:
                fail("%s: the program is not on the accessibility bus" % caption)
                continue
            pump(0.2)
            controls = check_controls(caption, app)
            check_canvas(caption, app)
            check_described(caption, app)
            if caption in TUTORS:
                check_tutor(caption, probe, app)
            print("%s: %d controls, %.1f s" % (caption, controls, time.monotonic() - started),
                  flush=True)
        finally:
            probe.close()
    for caption in GERMAN:
        check_german(program, caption)
    if failures:
        print("%d failures" % len(failures))
        return 1
    print("every window read through AT-SPI")
    return 0


if __name__ == "__main__":
    os.environ.setdefault("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1")
    sys.exit(main())
