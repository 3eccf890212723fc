# SPDX-License-Identifier: MIT
"""A real X server for the window: Xvfb, finding a window by its title, sending it the window
manager's close request, typing and clicking through XTEST, and a PNG of the screen.

Used by the window's smoke test and by the screenshot script; needs Xvfb and python3-xlib.
"""
import os
import shutil
import subprocess
import time

from Xlib import X, XK, display, protocol
from Xlib.ext import xtest

from png import write_png


class XServer:
    """An Xvfb of its own, on the first free display number from 90 on."""

    def __init__(self, width=640, height=560):
        if not shutil.which("Xvfb"):
            raise RuntimeError("Xvfb is missing (apt-get install xvfb)")
        for number in range(90, 130):
            if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(f"/tmp/.X{number}-lock"):
                break
        self.name = f":{number}"
        self.process = subprocess.Popen(
            ["Xvfb", self.name, "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.display = self._connect()

    def _connect(self, seconds=10):
        deadline = time.monotonic() + seconds
        while True:
            try:
                return display.Display(self.name)
            except Exception:
                if time.monotonic() > deadline or self.process.poll() is not None:
                    raise RuntimeError(f"Xvfb {self.name} did not start")
                time.sleep(0.05)

    def close(self):
        self.display.close()
        self.process.terminate()
        self.process.wait()

    def environment(self):
        env = dict(os.environ, DISPLAY=self.name, QT_QPA_PLATFORM="xcb")
        env.pop("WAYLAND_DISPLAY", None)
        return env

    def find_window(self, title, seconds=20):
        """The mapped top-level window with this title (WM_NAME or _NET_WM_NAME)."""
        deadline = time.monotonic() + seconds
        net_name = self.display.intern_atom("_NET_WM_NAME")
        utf8 = self.display.intern_atom("UTF8_STRING")
        while time.monotonic() < deadline:
            for window in self.display.screen().root.query_tree().children:
                try:
                    prop = window.get_full_property(net_name, utf8)
                    name = prop.value.decode("utf-8") if prop else window.get_wm_name()
                    mapped = window.get_attributes().map_state == X.IsViewable
                except Exception:
                    continue
                if name == title and mapped:
                    return window
            time.sleep(0.05)
        raise RuntimeError(f"no window titled {title!r} appeared")

    def request_close(self, window):
        """What a window manager's close box sends: WM_PROTOCOLS / WM_DELETE_WINDOW."""
        protocols = self.display.intern_atom("WM_PROTOCOLS")
        delete = self.display.intern_atom("WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(
            window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(event)
        self.display.flush()

    def click(self, x, y):
        """A left click at screen position x, y."""
        xtest.fake_input(self.display, X.MotionNotify, x=x, y=y)
        xtest.fake_input(self.display, X.ButtonPress, 1)
        xtest.fake_input(self.display, X.ButtonRelease, 1)
        self.display.sync()
        time.sleep(0.1)

    def type_text(self, text):
        for char in text:
            name = {"\t": "Tab", "\n": "Return"}.get(char, char)
            keycode = self.display.keysym_to_keycode(XK.string_to_keysym(name))
            xtest.fake_input(self.display, X.KeyPress, keycode)
            xtest.fake_input(self.display, X.KeyRelease, keycode)
            self.display.sync()
            time.sleep(0.03)

    def save_png(self, path, x, y, width, height):
        """A PNG of that part of the screen."""
        image = self.display.screen().root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF)
        data = image.data if isinstance(image.data, bytes) else image.data.encode("latin-1")
        rows = [[tuple(data[(row * width + px) * 4:][:3][::-1]) for px in range(width)] for row in range(height)]
        write_png(path, rows)
