#!/usr/bin/env python3
"""Each layer's target reaches the headers of the layers below it and none of those above it.

For every layer, one of its sources' real compile command (from the build's
compile_commands.json) compiles a file that includes one header: a header the layer may use
must compile, one it may not must be refused as not found.

    include_check.py BUILD_DIR SOURCE_DIR
"""
import json
import os
import shlex
import subprocess
import sys
import tempfile

# layer: (a source of its target, headers it reaches, headers refused to it)
LAYERS = {
    "framework": ("app/fatal_error.cpp",
                  ["platform.h", "platform_entry.h", "app/app.h", "video/video.h", "sound/wave_file.h",
                   "app/framework_entry.h", "video/int_range.h", "dib/bitmap_dib.h", "win32/types.h"],
                  ["scene/scene.h", "testing/seam.h", "seam_points.h", "win32/win32_state.h",
                   "pixels/pixel_rows.h", "pixels/pixel_buffer.h", "host/host_window.h", "sdl/sdl_shared.h",
                   "platform/platform.h"]),
    "services": ("platform/services/win32/win32_state.cpp",
                 ["win32/win32_state.h", "pixels/pixel_rows.h", "dib/bitmap_dib.h", "host/host_window.h",
                  "seam_points.h"],
                 ["app/app.h", "video/video.h", "scene/scene.h", "testing/seam.h"]),
    "kernels": ("platform/kernels/pixels/pixel_rows.cpp",
                ["pixels/pixel_rows.h", "dib/bitmap_dib.h", "seam_points.h"],
                ["platform.h", "win32/types.h", "host/host_window.h", "app/app.h", "testing/seam.h"]),
    "backend": ("platform/backend/sdl/windows.cpp",
                ["host/host_window.h", "sdl/sdl_shared.h"],
                ["platform.h", "win32/types.h", "pixels/pixel_rows.h", "app/app.h", "testing/seam.h"]),
}


def command_for(entries, source_dir, source):
    path = os.path.join(source_dir, source)
    for entry in entries:
        if os.path.normpath(os.path.join(entry["directory"], entry["file"])) == path:
            args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
            return entry["directory"], args, entry["file"]
    return None


def probe(directory, args, source, header, scratch):
    probe_file = os.path.join(scratch, "probe.cpp")
    with open(probe_file, "w") as f:
        f.write('#include "%s"\n' % header)
    kept, skip = [], False
    for a in args:
        if skip:
            skip = False
            continue
        if a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if a in ("-c", "-MD", "-MMD") or a == source:
            continue
        kept.append(a)
    run = subprocess.run(kept + ["-fsyntax-only", probe_file], cwd=directory, capture_output=True, text=True)
    not_found = "No such file" in run.stderr or "file not found" in run.stderr
    return run.returncode == 0, not_found, run.stderr


def main():
    build_dir, source_dir = sys.argv[1], os.path.abspath(sys.argv[2])
    with open(os.path.join(build_dir, "compile_commands.json")) as f:
        entries = json.load(f)
    failures = 0
    with tempfile.TemporaryDirectory() as scratch:
        for layer, (source, reached, refused) in LAYERS.items():
            found = command_for(entries, source_dir, source)
            if found is None:
                print("%s: no compile command for %s" % (layer, source))
                failures += 1
                continue
            directory, args, file = found
            for header in reached:
                ok, _, err = probe(directory, args, file, header, scratch)
                if not ok:
                    print("%s: %s should compile and does not:\n%s" % (layer, header, err))
                    failures += 1
            for header in refused:
                ok, not_found, err = probe(directory, args, file, header, scratch)
                if ok or not not_found:
                    print("%s: %s should not be found and %s" % (layer, header, "was" if ok else "failed otherwise:\n" + err))
                    failures += 1
            print("%s: %d headers reached, %d refused" % (layer, len(reached), len(refused)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
