# SPDX-License-Identifier: MIT
"""The built program on a real X server (Xvfb): its window appears with its caption, and the
window manager's close request, or "Sair", ends it with exit code 0.

Usage: /usr/bin/python3 smoke_test.py PATH/TO/matriz
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))
from xsession import XServer  # noqa: E402

CAPTION = "Calculadora de Matriz Invertida para Fechamentos em Loterias"


def run(program, server, finish):
    window = subprocess.Popen([program, "-reverse", "ignored"], env=server.environment())
    try:
        frame = server.find_window(CAPTION)
        finish(frame)
        return window.wait(timeout=20)
    finally:
        if window.poll() is None:
            window.kill()


def main():
    program = sys.argv[1]
    server = XServer()
    failures = 0
    try:
        def close_box(frame):
            server.request_close(frame)

        def exit_button(frame):
            origin = frame.translate_coords(server.display.screen().root, 0, 0)
            server.click(-origin.x + 60, -origin.y + 372)

        for name, finish in (("close request", close_box), ("Sair", exit_button)):
            code = run(program, server, finish)
            if code == 0:
                print(f"ok: {name} ends the program with exit code 0")
            else:
                print(f"FAIL: {name} ended the program with exit code {code}")
                failures += 1
    finally:
        server.close()
    print(f"{2 - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
