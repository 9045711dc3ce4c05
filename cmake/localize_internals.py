#!/usr/bin/env python3
"""Leaves the archive's global symbols to the names its installed headers declare.

The archive's objects are linked into one relocatable object, in which every global symbol
whose name (its first component: the function, variable or class) is not a name of the
installed headers becomes local; the archive then holds that one object. The C++ library's
own instantiations and operators, the compiler's and the sanitizers' reserved names and the
program's entry `main` stay as they are.

    localize_internals.py ARCHIVE INCLUDE_DIR [TOOL=PATH...]   tools: ld nm objcopy c++filt ar
"""
import os
import re
import subprocess
import sys
import tempfile


def header_names(include_dir):
    names = set()
    for root, _, files in os.walk(include_dir, followlinks=True):
        for name in files:
            if not name.endswith(".h"):
                continue
            with open(os.path.join(root, name), errors="replace") as f:
                text = f.read()
            text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
            text = re.sub(r"//[^\n]*", " ", text)
            text = re.sub(r'"(\\.|[^"\\])*"', " ", text)
            names |= set(re.findall(r"[A-Za-z_][A-Za-z0-9_]*", text))
    return names


def first_name(demangled):
    """The first component of a demangled symbol: Name of Name(args), Class of Class::member."""
    text = re.sub(r"^(vtable|typeinfo name|typeinfo|VTT|guard variable) for ", "", demangled)
    text = re.sub(r"\[abi:[^\]]*\]", "", text)
    depth, out = 0, ""
    for c in text:
        if c in "<(":
            depth += 1
        elif c in ">)":
            depth -= 1
        elif depth == 0:
            out += c
    return out.split("::")[0].strip().split(" ")[-1]


# The C++ library's and the compiler's own (instantiations, operators such as placement new,
# reserved names), which a game's objects may define too: those copies must stay mergeable.
def runtime_symbol(mangled, demangled):
    name = first_name(demangled)
    return (mangled.startswith(("DW.ref.", "__")) or mangled == "main" or name.startswith("__")
            or name in ("std", "operator") or demangled.startswith("operator"))


def main():
    archive, include_dir = os.path.abspath(sys.argv[1]), sys.argv[2]
    tools = {"ld": "ld", "nm": "nm", "objcopy": "objcopy", "c++filt": "c++filt", "ar": "ar"}
    for arg in sys.argv[3:]:
        key, _, value = arg.partition("=")
        tools[key] = value
    public = header_names(include_dir)
    with tempfile.TemporaryDirectory() as scratch:
        combined = os.path.join(scratch, "vornel.o")
        subprocess.run([tools["ld"], "-r", "-o", combined, "--whole-archive", archive], check=True)
        listing = subprocess.run([tools["nm"], "-g", "--defined-only", combined], check=True, capture_output=True,
                                 text=True).stdout.split("\n")
        mangled = sorted({line.split()[2] for line in listing if len(line.split()) == 3})
        demangled = subprocess.run([tools["c++filt"]], input="\n".join(mangled), check=True, capture_output=True,
                                   text=True).stdout.split("\n")
        keep = [m for m, d in zip(mangled, demangled) if runtime_symbol(m, d) or first_name(d) in public]
        keep_file = os.path.join(scratch, "keep")
        with open(keep_file, "w") as f:
            f.write("\n".join(keep) + "\n")
        subprocess.run([tools["objcopy"], "--keep-global-symbols=" + keep_file, combined], check=True)
        os.remove(archive)
        subprocess.run([tools["ar"], "rcs", archive, combined], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
