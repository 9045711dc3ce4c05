#!/usr/bin/python3
"""The benchmark page (script/bench --web): the page's figures measured in headless Chromium
against the native build's, printed as one table.

    web/bench_page.py PAGE_DIR NATIVE_BENCH [ROUNDS]

  - the frame's work without its wait (bench_page in the page, the native bench_game's
    frame.ours), best of each, the two taken in turns so both see the same machine;
  - the same frame shown in the page's canvas (the time waiting for the browser left out);
  - start-up: from the page's navigation to the demo's first frame shown, best and median;
  - the page's files (the demo's JavaScript, WebAssembly and data, and the page) gzip -9;
  - the page's share of a processor while it runs the demo, while it is hidden and while a
    message box waits for the user (the panel example without its click sound);
  - the demo's frames shown a second: alone, with an arrow held under the keyboard's
    auto-repeat (a press every 1/30 s, as the browser gets them), and with 5 ms of other work
    of the page in every animation frame.
"""
import gzip
import json
import os
import re
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import devtools  # noqa: E402

HIDE = """
Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => 'hidden'});
Object.defineProperty(document, 'hidden', {configurable: true, get: () => true});
document.dispatchEvent(new Event('visibilitychange'));
"""
PAGE_FILES = ["index.html", "page.css", "page.js", "game.js", "game.wasm", "game.data"]


def native_frame(bench):
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    out = subprocess.run([bench, "--benchmark_filter=^frame\\.ours$", "--benchmark_repetitions=11"],
                         env=env, capture_output=True, text=True, check=True).stdout
    found = re.search(r"^1 frame's work without its wait\s+([0-9.]+)", out, re.M)
    return float(found.group(1))


def page_frame(run):
    page = run.open("bench_page")
    page.wait_for("Module.ended === true", 120, "the benchmark program's end")
    line = [l for l in page.console if l.startswith("bench: ")][-1]
    page.close()
    return json.loads(line[len("bench: "):])


def start_up(run):
    page = run.open("game")
    page.wait_for("(Module.webFrames || 0) >= 1", 30, "the first frame")
    ms = page.evaluate("Module.webFirstFrameAt")
    page.close()
    return ms


def processor_share(page, seconds=3):
    """The page's busy time (its main thread's tasks) per second of wall time."""
    def task_seconds():
        metrics = page.send("Performance.getMetrics")["metrics"]
        return {m["name"]: m["value"] for m in metrics}["TaskDuration"]
    start, wall = task_seconds(), time.time()
    time.sleep(seconds)
    return (task_seconds() - start) / (time.time() - wall)


# Other work of the page in each animation frame, for this long.
OTHER_WORK = """
(function() {
  function work() {
    var start = performance.now();
    while (performance.now() - start < %d) {}
    requestAnimationFrame(work);
  }
  requestAnimationFrame(work);
})();
"""


def frames_a_second(page, seconds=5):
    shown, start = page.frames(), time.time()
    time.sleep(seconds)
    return (page.frames() - shown) / (time.time() - start)


def paced_frames(run):
    """The demo's frames a second: alone, an arrow held with auto-repeat at 30 a second, and
    with 5 ms of the page's other work each animation frame."""
    page = run.open("game")
    page.wait_frames(30)
    alone = frames_a_second(page)
    held = threading.Event()

    def repeat():
        key = {"code": "ArrowLeft", "key": "ArrowLeft", "windowsVirtualKeyCode": 37}
        page.send("Input.dispatchKeyEvent", dict(key, type="rawKeyDown"))
        while not held.wait(1 / 30):
            page.send("Input.dispatchKeyEvent", dict(key, type="rawKeyDown", autoRepeat=True))
        page.send("Input.dispatchKeyEvent", dict(key, type="keyUp"))
    repeating = threading.Thread(target=repeat)
    repeating.start()
    time.sleep(0.3)
    repeated = frames_a_second(page)
    held.set()
    repeating.join()
    page.evaluate(OTHER_WORK % 5)
    page.wait_frames(10)
    busy = frames_a_second(page)
    page.close()
    return alone, repeated, busy


def main():
    page_dir, native_bench = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    native, ours, shown, starts = [], [], [], []
    with devtools.PageRun(page_dir) as run:
        for _ in range(rounds):
            native.append(native_frame(native_bench))
            figures = page_frame(run)
            ours.append(figures["frame_us"])
            shown.append(figures["shown_frame_us"])
            starts.append(start_up(run))
        page = run.open("game")
        page.send("Performance.enable")
        page.wait_frames(30)
        running = processor_share(page)
        page.evaluate(HIDE)
        time.sleep(0.5)
        hidden = processor_share(page)
        page = run.open("panel", before="window.Module = {onRuntimeInitialized: function() { "
                                        "FS.unlink('/data/click.wav'); }};")
        page.send("Performance.enable")
        page.wait_for("document.title === 'Brevok'", 30, "the panel's message box")
        boxed = processor_share(page)
        alone, repeated, busy = paced_frames(run)
    sizes = {name: len(gzip.compress(open(os.path.join(page_dir, name), "rb").read(), 9)) for name in PAGE_FILES}
    total = sum(sizes.values())
    starts.sort()
    frame, base = min(ours), min(native)

    def row(label, value, unit, target="", met=None):
        verdict = "" if met is None else ("met" if met else "NOT met")
        print("%-46s%10s %-8s%-22s%s" % (label, value, unit, target, verdict))

    print("The page in headless Chromium against the native build; best of %d rounds" % rounds)
    row("1 frame's work without its wait, page", "%.1f" % frame, "us")
    row("  native (bench_game frame.ours)", "%.1f" % base, "us")
    row("  page / native", "%.2f" % (frame / base), "", "<= 2", frame / base <= 2)
    row("  the same, shown in the canvas", "%.1f" % min(shown), "us")
    row("2 start-up to the first frame, best", "%.0f" % starts[0], "ms")
    row("  median", "%.0f" % starts[len(starts) // 2], "ms", "< 1000 ms", starts[len(starts) // 2] < 1000)
    for name in PAGE_FILES:
        row("3 " + name + ", gzip -9" if name == PAGE_FILES[0] else "  " + name, "%.0f" % (sizes[name] / 1024.0), "KiB")
    row("  all the page's files", "%.0f" % (total / 1024.0), "KiB", "< 2048 KiB", total < 2 * 1024 * 1024)
    row("4 the page's busy share, running the demo", "%.0f" % (100 * running), "%")
    row("  hidden", "%.1f" % (100 * hidden), "%", "about 0", hidden < 0.02)
    row("  showing a message box", "%.0f" % (100 * boxed), "%")
    row("5 frames shown a second, the demo alone", "%.1f" % alone, "/s")
    row("  an arrow held, auto-repeat 30 a second", "%.1f" % repeated, "/s", ">= 59", repeated >= 59)
    row("  5 ms of other work each animation frame", "%.1f" % busy, "/s", ">= 59", busy >= 59)


if __name__ == "__main__":
    main()
