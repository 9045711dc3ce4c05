"""Runs the page in headless Chromium and drives it through the DevTools protocol.

    with PageRun(page_dir) as run:           # a local server and a fresh browser
        page = run.open("game")               # index.html?program=game in a new tab
        page.wait_for("Module.webFrames >= 30")
        page.hold_key("ArrowLeft", 0.3)
        rgba = page.canvas_pixels()

The server listens on 127.0.0.1 only; the browser keeps its profile in a temporary folder and
is ended with everything it started. Import with /usr/bin/python3 (Debian's websocket module).
"""
import base64
import functools
import http.server
import json
import os
import queue
import re
import shutil
import socketserver
import subprocess
import tempfile
import threading
import time

import websocket

BROWSERS = ["/usr/lib/chromium/chromium-headless-shell", "/usr/lib/chromium/chromium"]
VIEWPORT = (1024, 768)


def browser_path():
    for path in BROWSERS:
        if os.access(path, os.X_OK):
            return path
    return None


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{".wasm": "application/wasm", ".data": "application/octet-stream",
                             ".js": "text/javascript"})

    def log_message(self, *args):
        pass

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def serve(directory, port=0):
    """A server of the folder on 127.0.0.1, running in a thread; returns it (its port in
    server.server_address[1])."""
    handler = functools.partial(QuietHandler, directory=directory)
    server = Server(("127.0.0.1", port), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class DevToolsError(Exception):
    pass


class Connection:
    """One websocket to the browser; commands to its targets go through flat sessions."""

    def __init__(self, url):
        self.socket = websocket.create_connection(url, timeout=None, suppress_origin=True)
        self.next_id = 0
        self.replies = {}
        self.events = queue.Queue()
        self.listeners = []
        self.lock = threading.Lock()
        self.replied = threading.Condition(self.lock)
        self.closed = False
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        try:
            while True:
                message = json.loads(self.socket.recv())
                if "id" in message:
                    with self.lock:
                        self.replies[message["id"]] = message
                        self.replied.notify_all()
                else:
                    for listener in list(self.listeners):
                        listener(message)
        except Exception:
            with self.lock:
                self.closed = True
                self.replied.notify_all()

    def send(self, method, params=None, session=None, timeout=60):
        with self.lock:
            self.next_id += 1
            number = self.next_id
        message = {"id": number, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        self.socket.send(json.dumps(message))
        deadline = time.time() + timeout
        with self.lock:
            while number not in self.replies:
                if self.closed:
                    raise DevToolsError("the browser went away during " + method)
                left = deadline - time.time()
                if left <= 0:
                    raise DevToolsError("no answer to %s in %d s" % (method, timeout))
                self.replied.wait(left)
            reply = self.replies.pop(number)
        if "error" in reply:
            raise DevToolsError("%s: %s" % (method, reply["error"].get("message")))
        return reply.get("result", {})

    def close(self):
        try:
            self.socket.close()
        except Exception:
            pass


class Page:
    """A tab of the browser."""

    KEYS = {  # DOM code -> (key, the protocol's virtual key code) as a US keyboard sends them
        "ArrowLeft": ("ArrowLeft", 37), "ArrowUp": ("ArrowUp", 38), "ArrowRight": ("ArrowRight", 39),
        "ArrowDown": ("ArrowDown", 40), "Escape": ("Escape", 27), "F12": ("F12", 123),
        "Enter": ("Enter", 13), "Space": (" ", 32), "Tab": ("Tab", 9), "Backspace": ("Backspace", 8),
        "ShiftLeft": ("Shift", 16), "ControlLeft": ("Control", 17), "AltLeft": ("Alt", 18),
    }

    def __init__(self, connection, session, target):
        self.connection = connection
        self.session = session
        self.target = target
        self.console = []
        self.errors = []
        connection.listeners.append(self._event)

    def _event(self, message):
        if message.get("sessionId") != self.session:
            return
        method, params = message.get("method"), message.get("params", {})
        if method == "Runtime.consoleAPICalled":
            self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in params["args"]))
        elif method == "Runtime.exceptionThrown":
            details = params["exceptionDetails"]
            self.errors.append(details.get("exception", {}).get("description") or details.get("text"))

    def send(self, method, params=None, timeout=60):
        return self.connection.send(method, params, self.session, timeout)

    def evaluate(self, expression, await_promise=False, timeout=60):
        result = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": await_promise}, timeout)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            raise DevToolsError("%s: %s" % (expression[:80], details.get("exception", {}).get("description")
                                            or details.get("text")))
        return result["result"].get("value")

    def wait_for(self, expression, timeout=30, what=None):
        """Polls until the expression is true; returns its value."""
        deadline = time.time() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.time() > deadline:
                raise DevToolsError("waited %d s for %s; page says %r; console: %s" % (
                    timeout, what or expression, self.status(), self.console[-5:]))
            time.sleep(0.05)

    def wait_console(self, line, timeout=30):
        """Waits until the page's program has printed the line."""
        deadline = time.time() + timeout
        while line not in self.console:
            if time.time() > deadline:
                raise DevToolsError("waited %d s for %r; console: %s" % (timeout, line, self.console[-5:]))
            time.sleep(0.05)

    def status(self):
        try:
            return self.evaluate("document.getElementById('status').textContent")
        except DevToolsError:
            return None

    def frames(self):
        return self.evaluate("(window.Module && Module.webFrames) || 0")

    def wait_frames(self, count, timeout=30):
        """Waits until `count` more frames have been shown."""
        start = self.frames()
        self.wait_for("((window.Module && Module.webFrames) || 0) >= %d" % (start + count), timeout,
                      "%d frames" % count)

    def key(self, code, down):
        if code in self.KEYS:
            key, virtual = self.KEYS[code]
        elif code.startswith("Digit"):
            key, virtual = code[5:], ord(code[5:])
        elif code.startswith("Key"):
            key, virtual = code[3:].lower(), ord(code[3:])
        else:
            key, virtual = code, 0
        params = {"type": "keyDown" if down else "keyUp", "code": code, "key": key,
                  "windowsVirtualKeyCode": virtual, "nativeVirtualKeyCode": virtual}
        if down and (len(key) == 1 or code == "Enter"):
            params["text"] = "\r" if code == "Enter" else key  # a typed character: the key's default action
        self.send("Input.dispatchKeyEvent", params)

    def hold_key(self, code, seconds):
        """Presses a key, holds it (the program reads held keys once a frame), lets it go."""
        self.key(code, True)
        time.sleep(seconds)
        self.key(code, False)

    def mouse(self, kind, x, y, button="none", clicks=0):
        self.send("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": button,
                                               "clickCount": clicks})

    def canvas_size(self):
        return tuple(self.evaluate("[Module.canvas.width, Module.canvas.height]"))

    def canvas_pixels(self):
        """The canvas's RGBA bytes, exactly as drawn."""
        encoded = self.evaluate("""(() => {
            const c = Module.canvas, d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            let s = '';
            for (let i = 0; i < d.length; i += 32768) s += String.fromCharCode.apply(null, d.subarray(i, i + 32768));
            return btoa(s);
        })()""")
        return base64.b64decode(encoded)

    def read_file(self, path):
        """A file of the page's file system, or None."""
        encoded = self.evaluate("""(() => {
            let d;
            try { d = FS.readFile(%s); } catch (e) { return null; }
            let s = '';
            for (let i = 0; i < d.length; i += 32768) s += String.fromCharCode.apply(null, d.subarray(i, i + 32768));
            return btoa(s);
        })()""" % json.dumps(path))
        return None if encoded is None else base64.b64decode(encoded)

    def close(self):
        try:
            self.connection.send("Target.closeTarget", {"targetId": self.target})
        except DevToolsError:
            pass


class PageRun:
    """A server of the page's folder and a fresh headless browser; with autoplay the page's
    sound starts without the user's gesture."""

    def __init__(self, page_dir, autoplay=True):
        self.page_dir = page_dir
        self.autoplay = autoplay
        self.server = None
        self.process = None
        self.profile = None
        self.connection = None

    def __enter__(self):
        browser = browser_path()
        if browser is None:
            raise DevToolsError("no Chromium: script/bootstrap --web installs it")
        self.server = serve(self.page_dir)
        self.base = "http://127.0.0.1:%d/" % self.server.server_address[1]
        self.profile = tempfile.mkdtemp(prefix="web-test-browser.")
        self.downloads = os.path.join(self.profile, "downloads")
        os.makedirs(self.downloads)
        # Root needs --no-sandbox. Sound runs without a sound device.
        args = [browser, "--headless", "--no-sandbox", "--remote-debugging-port=0",
                "--user-data-dir=" + self.profile, "--no-first-run", "--disable-gpu",
                "--disable-background-networking", "--window-size=%d,%d" % VIEWPORT,
                "--autoplay-policy=" + ("no-user-gesture-required" if self.autoplay
                                        else "document-user-activation-required"),
                "about:blank"]
        self.process = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, start_new_session=True)
        url = None
        deadline = time.time() + 30
        for line in self.process.stderr:
            found = re.search(rb"DevTools listening on (ws://\S+)", line)
            if found:
                url = found.group(1).decode()
                break
            if time.time() > deadline:
                break
        if url is None:
            self.__exit__(None, None, None)
            raise DevToolsError("the browser did not start")
        threading.Thread(target=lambda: self.process.stderr.read(), daemon=True).start()
        self.connection = Connection(url)
        self.connection.send("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": self.downloads})
        return self

    def open(self, program="game", before=None, query="", address=None):
        """A new tab running the program; `before` is a script run before the page's own.
        `address`, relative to the server's root, replaces index.html?program=..."""
        target = self.connection.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.connection.send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        page = Page(self.connection, session, target)
        page.send("Runtime.enable")
        page.send("Page.enable")
        # The viewport as the window size asks (under DevTools it would be smaller), and the
        # page focused as the user's window is.
        page.send("Emulation.setDeviceMetricsOverride", {"width": VIEWPORT[0], "height": VIEWPORT[1],
                                                         "deviceScaleFactor": 1, "mobile": False})
        page.send("Emulation.setFocusEmulationEnabled", {"enabled": True})
        if before:
            page.send("Page.addScriptToEvaluateOnNewDocument", {"source": before})
        if address is None:
            address = "index.html?program=" + program + query
        page.send("Page.navigate", {"url": self.base + address})
        page.wait_for("location.protocol === 'http:' && !!(window.Module && Module.canvas)", 30, "the page")
        return page

    def __exit__(self, *exc):
        if self.connection:
            try:
                self.connection.send("Browser.close", timeout=5)
            except DevToolsError:
                pass
            self.connection.close()
        if self.process:
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, 9)
                self.process.wait()
            self.process.stderr.close()
        if self.server:
            self.server.shutdown()
            self.server.server_close()
        if self.profile:
            shutil.rmtree(self.profile, ignore_errors=True)
        return False
