#!/usr/bin/env python3
"""A game's site, as a player's browser gets it from a web host: the folder served as it is,
its root address opened in headless Chromium. The game must run its frames; F12 held writes
screen.bmp, which the page offers as a download: the downloaded file is written to OUT.bmp.
Esc then ends the program and the page says so.

    /usr/bin/python3 tests/package/page_shot.py SITE_DIR SOURCE_DIR OUT.bmp

Exit status 77: no Chromium or python3-websocket."""
import os
import sys
import time


def main():
    site, source, out = (os.path.abspath(a) for a in sys.argv[1:4])
    sys.path.insert(0, os.path.join(source, "tests", "web"))
    try:
        import devtools
        import web_lib
    except ImportError as e:
        print("SKIP: %s" % e)
        return 77
    if devtools.browser_path() is None:
        print("SKIP: no Chromium")
        return 77
    with devtools.PageRun(site) as run:
        page = run.open(address="")
        page.wait_frames(10)
        deadline = time.time() + 60
        while page.read_file("/screen.bmp") is None:
            if time.time() > deadline:
                print("FAIL: F12 wrote no screen.bmp; the page says: %s" % page.status())
                return 1
            page.hold_key("F12", 0.2)
        with open(out, "wb") as f:
            f.write(web_lib.download(run, page, "screen.bmp"))
        page.hold_key("Escape", 0.2)
        page.wait_for("Module.ended === true", 30, "the program's end")
        status, said = page.evaluate("Module.exitStatus"), page.status()
        if status != 0 or said != "The program has ended." or page.errors:
            print("FAIL: after Esc: status %s, the page says \"%s\", errors %s" % (status, said, page.errors))
            return 1
        print("page %s: F12 and Esc" % page.evaluate("document.title"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
