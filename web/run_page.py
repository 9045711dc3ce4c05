#!/usr/bin/python3
"""Serves the page on 127.0.0.1 (script/run --web).

    web/run_page.py PAGE_DIR serve [PORT]    serves until interrupted, printing the address
    web/run_page.py PAGE_DIR play SCREEN.bmp  plays the demo in headless Chromium: holds F12,
                                              takes the newest screen.bmp through the page's
                                              download link, presses Esc, waits for the end

Debian's websocket module imports only in /usr/bin/python3.
"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import devtools  # noqa: E402


def serve(page_dir, port):
    try:
        server = devtools.serve(page_dir, port)
    except OSError:  # the port is taken: any free one
        server = devtools.serve(page_dir, 0)
    print("The page: http://127.0.0.1:%d/index.html (a browser with WebAssembly; Ctrl-C ends)"
          % server.server_address[1], flush=True)
    try:
        while True:
            time.sleep(3600)
    except KeyboardInterrupt:
        server.shutdown()


def play(page_dir, screen):
    with devtools.PageRun(page_dir) as run:
        print("The page: %sindex.html, in headless Chromium" % run.base, flush=True)
        page = run.open("game")
        page.wait_frames(60)
        page.hold_key("F12", 0.3)
        page.wait_for("!!document.getElementById('download-screen.bmp')", 30, "the screenshot's link")
        page.evaluate("document.getElementById('download-screen.bmp').click()")
        saved = os.path.join(run.downloads, "screen.bmp")
        deadline = time.time() + 30
        while not os.path.exists(saved) and time.time() < deadline:
            time.sleep(0.05)
        page.hold_key("Escape", 0.15)
        page.wait_for("Module.ended === true", 30, "the end of the demo")
        print(page.status())
        if not os.path.exists(saved):
            print("The page offered no screen.bmp.", file=sys.stderr)
            return 1
        with open(saved, "rb") as f, open(screen, "wb") as out:
            out.write(f.read())
        return page.evaluate("Module.exitStatus")


if __name__ == "__main__":
    if len(sys.argv) >= 3 and sys.argv[2] == "serve":
        serve(sys.argv[1], int(sys.argv[3]) if len(sys.argv) > 3 else 0)
    elif len(sys.argv) == 4 and sys.argv[2] == "play":
        sys.exit(play(sys.argv[1], sys.argv[3]))
    else:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
