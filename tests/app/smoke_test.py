# SPDX-License-Identifier: MIT
"""The built program on a real X server (Xvfb): its window appears with its caption; the window
manager's close request, "Sair", and the end of the session (SIGTERM, SIGHUP), also while an error
box stands, end it with exit code 0; the error box stands centred on the screen. Without any
display the program says so in one line and fails, instead of aborting.

Usage: /usr/bin/python3 smoke_test.py PATH/TO/matriz
"""
import os
import signal
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))
from xsession import XServer  # noqa: E402

CAPTION = "Calculadora de Matriz Invertida para Fechamentos em Loterias"


def run(program, server, finish):
    """Starts the program, hands its window to `finish`, and returns the exit code."""
    window = subprocess.Popen([program, "-reverse", "ignored"], env=server.environment())
    try:
        frame = server.find_window(CAPTION)
        finish(window, frame)
        return window.wait(timeout=20)
    finally:
        if window.poll() is None:
            window.kill()


def click_client(server, frame, x, y):
    origin = frame.translate_coords(server.display.screen().root, 0, 0)
    server.click(-origin.x + x, -origin.y + y)


def error_box(server, frame):
    """"Executar Inversão" on empty fields: the error box, captioned with the program's name."""
    click_client(server, frame, 360, 373)
    return server.find_window("matriz")


def box_off_centre(server, box):
    """How far the box's centre stands from the screen's (no window manager: no frame)."""
    geometry = box.get_geometry()
    screen = server.display.screen()
    return (geometry.x + geometry.width / 2 - screen.width_in_pixels / 2,
            geometry.y + geometry.height / 2 - screen.height_in_pixels / 2)


def without_display(program):
    """Exit code and stderr lines of the program started with no display at all."""
    env = {name: value for name, value in os.environ.items()
           if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE")}
    done = subprocess.run([program], env=env, capture_output=True, text=True, timeout=20)
    return done.returncode, done.stderr.splitlines()


def main():
    program = sys.argv[1]
    server = XServer()
    results = []

    def check(name, passed, detail=""):
        results.append(passed)
        print(f"{'ok' if passed else 'FAIL'}: {name}{'' if passed else ': ' + detail}")

    try:
        def close_box(window, frame):
            server.request_close(frame)

        def exit_button(window, frame):
            click_client(server, frame, 60, 372)

        def session_end(signum, with_box=False):
            def finish(window, frame):
                if with_box:
                    off = box_off_centre(server, error_box(server, frame))
                    check("the error box stands centred on the screen",
                          abs(off[0]) <= 1 and abs(off[1]) <= 1, f"{off} pixels off")
                window.send_signal(signum)
            return finish

        endings = (
            ("close request", close_box),
            ("Sair", exit_button),
            ("SIGTERM", session_end(signal.SIGTERM)),
            ("SIGHUP", session_end(signal.SIGHUP)),
            ("SIGTERM while an error box stands", session_end(signal.SIGTERM, with_box=True)),
        )
        for name, finish in endings:
            code = run(program, server, finish)
            check(f"{name} ends the program with exit code 0", code == 0, f"exit code {code}")
    finally:
        server.close()

    code, lines = without_display(program)
    check("without a display: one line on stderr, saying how to run on a virtual one, and exit 1",
          code == 1 and len(lines) == 1 and "xvfb-run" in lines[0], f"exit code {code}, {lines}")

    failures = results.count(False)
    print(f"{len(results) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
