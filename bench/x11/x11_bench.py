#!/usr/bin/python3
"""The demo and its peer under a real X server (script/bench --x11): each figure of the demo
as a ratio to the peer's (bench_peer: the same scene on SDL_Renderer's software renderer).

    bench/x11/x11_bench.py BUILD_DIR [ROUNDS] [SECONDS]

One Xvfb (800x600x24, so that both show the 800x600 screen full screen at its own size)
serves every run. A round runs each program once paced for SECONDS (20 by default) and once
unpaced for SECONDS, and starts each five times; the two programs take turns, the first of
a round alternating, so both see the same machine. Frames are counted where they are
presented: present_watch.so, loaded into each program, reports the first present, the tenth
and the end of the run, with the process's processor time (every thread) and peak resident
memory; the X server's processor time over the same frames comes from perf stat. The paced
demo is the shipped program; the unpaced one is bench_game --probe-unpaced, the same program
whose clock moves 10 ms a read so that its frame's wait ends at once.
"""
import os
import select
import signal
import statistics
import subprocess
import sys
import tempfile
import time

WIDTH, HEIGHT = 800, 600
STARTS = 5


def start_display():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{WIDTH}x{HEIGHT}x24",
                             "-nolisten", "tcp", "-noreset"], pass_fds=[write_end],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + 60
    while not number.endswith(b"\n") and time.monotonic() < deadline:
        ready, _, _ = select.select([read_end], [], [], 1)
        if ready:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
    os.close(read_end)
    if not number.strip():
        xvfb.kill()
        sys.exit("x11 bench: Xvfb did not start")
    return xvfb, ":" + number.decode().strip()


class Watched:
    """One run of a program with present_watch.so; the X server's time measured from its
    tenth presented frame to its last."""

    def __init__(self, command, env, seconds, server_pid):
        self.first = self.wall = self.cpu = self.frames = self.maxrss = None
        self.server_ms = None
        read_end, write_end = os.pipe()
        devnull = os.open(os.devnull, os.O_RDWR)
        actions = [(os.POSIX_SPAWN_DUP2, devnull, 0), (os.POSIX_SPAWN_DUP2, devnull, 1),
                   (os.POSIX_SPAWN_DUP2, devnull, 2), (os.POSIX_SPAWN_DUP2, write_end, 3)]
        started = time.monotonic_ns()
        child = os.posix_spawn(command[0], command, dict(env, PRESENT_WATCH_SECONDS=str(seconds)),
                               file_actions=actions)
        os.close(devnull)
        os.close(write_end)
        stat = None
        with os.fdopen(read_end) as report:
            for line in report:
                word, *numbers = line.split()
                numbers = [int(n) for n in numbers]
                if word == "first":
                    self.first = (numbers[0] - started) / 1e6
                elif word == "start" and server_pid:
                    stat = subprocess.Popen(["perf", "stat", "-x", ",", "-e", "task-clock", "-p", str(server_pid)],
                                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
                elif word == "end":
                    self.wall, self.cpu, self.frames, self.maxrss = numbers
                    if stat:
                        stat.send_signal(signal.SIGINT)
                        self.server_ms = float(stat.communicate()[1].strip().splitlines()[-1].split(",")[0])
                        stat = None
        if stat:
            stat.kill()
            stat.wait()
        os.waitpid(child, 0)
        if self.first is None:
            sys.exit(f"x11 bench: {command[0]} presented nothing")

    def cpu_ms_per_frame(self):
        return self.cpu / 1e6 / self.frames

    def server_ms_per_frame(self):
        return self.server_ms / self.frames if self.server_ms is not None else None

    def rate(self):
        return self.frames * 1e9 / self.wall


def spread(values):
    """Smallest to largest, as a share of the median."""
    median = statistics.median(values)
    return (max(values) - min(values)) / median if median else 0


def main():
    build = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 20
    source = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    watch = os.path.abspath(os.path.join(build, "bench", "present_watch.so"))
    programs = {
        "demo": {"paced": [os.path.join(build, "game")],
                 "unpaced": [os.path.join(build, "bench", "bench_game"), "--probe-unpaced"]},
        "peer": {"paced": [os.path.join(build, "bench", "bench_peer")],
                 "unpaced": [os.path.join(build, "bench", "bench_peer"), "--unpaced"]},
    }
    xvfb, display = start_display()
    env = dict(os.environ, DISPLAY=display, LD_PRELOAD=watch, SDL_VIDEODRIVER="x11")
    env.pop("WAYLAND_DISPLAY", None)
    env["SDL_AUDIODRIVER"] = "dummy"  # as the tests run it: no sound card to look for
    results = {name: {"startup": [], "paced": [], "unpaced": []} for name in programs}
    load_before = os.getloadavg()
    try:
        os.chdir(source)  # the demo reads data\ below its working directory
        for r in range(rounds):
            order = ["demo", "peer"] if r % 2 == 0 else ["peer", "demo"]
            for _ in range(STARTS):
                for name in order:
                    results[name]["startup"].append(Watched(programs[name]["paced"], env, 0, None).first)
            for kind in ["paced", "unpaced"]:
                for name in order:
                    results[name][kind].append(Watched(programs[name][kind], env, seconds, xvfb.pid))
                    print(".", end="", file=sys.stderr, flush=True)
    finally:
        xvfb.terminate()
        xvfb.wait()
    print(file=sys.stderr)
    load_after = os.getloadavg()
    report(results, rounds, seconds, load_before, load_after)


def report(results, rounds, seconds, load_before, load_after):
    demo, peer = results["demo"], results["peer"]

    def figures(kind, figure):
        return [figure(w) for w in demo[kind]], [figure(w) for w in peer[kind]]

    rows = [
        ("processor time per paced frame, ms", *figures("paced", Watched.cpu_ms_per_frame), "at most", 1.0, 3),
        ("  the X server's, ms", *figures("paced", Watched.server_ms_per_frame), "at most", 1.0, 3),
        ("  frames per second", *figures("paced", Watched.rate), "", None, 1),
        ("start-up to the first presented frame, ms", demo["startup"], peer["startup"], "at most", 1.0, 1),
        ("peak resident memory, MB", [w.maxrss / 1024 for w in demo["paced"]],
         [w.maxrss / 1024 for w in peer["paced"]], "at most", 1.2, 1),
        ("unpaced frames per second", *figures("unpaced", Watched.rate), "at least", 1.0, 0),
        ("  the X server's time per frame, ms", *figures("unpaced", Watched.server_ms_per_frame), "", None, 3),
    ]
    print(f"\nThe demo against its peer in Xvfb {WIDTH}x{HEIGHT}x24: {rounds} interleaved rounds, "
          f"{seconds:g} s a run, {STARTS} starts a round; load {load_before[0]:.1f} before, {load_after[0]:.1f} after")
    print(f"{'':44}{'demo':>10}{'peer':>10}{'ratio':>8}{'ratios':>16}   target")
    for label, ours, theirs, sense, limit, decimals in rows:
        if any(v is None for v in ours + theirs):
            print(f"{label:44}{'-':>10}{'-':>10}")
            continue
        a, b = statistics.median(ours), statistics.median(theirs)
        # Each run's ratio to the peer's run beside it; start-ups in their order too.
        ratios = [x / y for x, y in zip(ours, theirs)]
        ratio = a / b
        line = f"{label:44}{a:10.{decimals}f}{b:10.{decimals}f}{ratio:8.2f}{min(ratios):8.2f}-{max(ratios):<7.2f}"
        if limit is not None:
            met = ratio <= limit if sense == "at most" else ratio >= limit
            line += f"   {sense} {limit:.1f} x  {'met' if met else 'NOT met'}"
        print(line)
    unpaced = [w.rate() for w in demo["unpaced"]]
    s = spread(unpaced)
    print(f"{'  unpaced rate, spread of the demo runs':44}{100 * s:9.1f}%{'':28}   within 15 %  "
          f"{'met' if s <= 0.15 else 'NOT met'}")
    s = spread([w.rate() for w in peer["unpaced"]])
    print(f"{'  the same, of the peer runs':44}{100 * s:9.1f}%")


if __name__ == "__main__":
    main()
