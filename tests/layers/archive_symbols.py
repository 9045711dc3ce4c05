#!/usr/bin/env python3
"""The archive a game links defines no global name that its installed headers do not declare.

Lists the archive's global symbols (nm) and asks the compiler, over every installed header,
whether each one's name is declared there (a using-declaration of it must compile). The C++
library's own instantiations and operators, reserved names (the compiler's and the
sanitizers') and the program's entry `main` are left out of the question.

    archive_symbols.py ARCHIVE INCLUDE_DIR COMPILER
"""
import os
import re
import subprocess
import sys
import tempfile


def symbol_names(archive):
    listing = subprocess.run(["nm", "-g", "--defined-only", "-C", archive], check=True, capture_output=True,
                             text=True).stdout
    names = {}
    for line in listing.splitlines():
        m = re.match(r"^[0-9a-f]+ [A-Za-z] (.*)$", line)
        if not m:
            continue
        symbol = m.group(1)
        if symbol == "main" or symbol.startswith(("DW.ref.", "__", "operator")):
            continue
        bare = re.sub(r"^(vtable|typeinfo name|typeinfo|VTT|guard variable) for ", "", symbol)
        bare = re.sub(r"\[abi:[^\]]*\]", "", bare)
        while bare.startswith("decltype ("):  # a return type that names the arguments
            depth, i = 0, len("decltype ")
            for i in range(len("decltype "), len(bare)):
                depth += {"(": 1, ")": -1}.get(bare[i], 0)
                if depth == 0:
                    break
            bare = bare[i + 1:].strip()
        while re.search(r"<[^<>]*>", bare):  # template arguments, innermost first
            bare = re.sub(r"<[^<>]*>", "", bare)
        bare = re.sub(r"\(.*$", "", bare).strip()
        name = bare.split("::")[0].split(" ")[-1]
        if name == "std" or name.startswith("__"):
            continue
        names.setdefault(name, symbol)
    return names


def main():
    archive, include_dir, compiler = sys.argv[1:4]
    names = symbol_names(archive)
    headers = sorted(os.path.relpath(os.path.join(root, f), include_dir)
                     for root, _, files in os.walk(include_dir, followlinks=True) for f in files if f.endswith(".h"))
    with tempfile.TemporaryDirectory() as scratch:
        probe = os.path.join(scratch, "probe.cpp")
        lines = ['#include "%s"' % h for h in headers]
        first = len(lines) + 1
        order = sorted(names)
        lines += ["namespace probe%d { using ::%s; }" % (i, n) for i, n in enumerate(order)]
        with open(probe, "w") as f:
            f.write("\n".join(lines) + "\n")
        run = subprocess.run([compiler, "-std=c++17", "-fsyntax-only", "-fmax-errors=0", "-I", include_dir, probe],
                             capture_output=True, text=True)
    undeclared = set()
    for m in re.finditer(r"probe\.cpp:(\d+):\d+: error", run.stderr):
        index = int(m.group(1)) - first
        if 0 <= index < len(order):
            undeclared.add(order[index])
        else:
            print("the installed headers do not compile together:\n" + run.stderr)
            return 1
    for name in sorted(undeclared):
        print("global, and not declared by an installed header: %s" % names[name])
    print("%d global names in %s, %d not declared by its headers" % (len(names), os.path.basename(archive),
                                                                      len(undeclared)))
    return 1 if undeclared else 0


if __name__ == "__main__":
    sys.exit(main())
