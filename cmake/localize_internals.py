#!/usr/bin/env python3
"""Leaves the archive's global symbols to the names its installed headers declare.

The archive's objects are linked into one, in which every global symbol whose name (its first
component: the function, variable or class) is not a name of the installed headers becomes
local; the archive then holds that one object. The C++ library's own instantiations and
operators (but those over the framework's own types, such as std::unique_ptr<Font>), the
compiler's and the sanitizers' reserved names and the program's entry `main` stay as they are.

Machine code (ELF, COFF): `ld -r` links the objects, `objcopy` localizes. The linker keeps one
COMDAT section or group (an inline function's or an instantiation's copy, mingw-w64's `.refptr.`
pointer to a variable) of each key, whether the key is local or not: the key of a localized copy
(and in COFF the sections named after it) is renamed `vornel.KEY`, so that a game's copy of
that name is never taken for ours.
LLVM bitcode (the browser's objects, optimised at the game's link): `llvm-link` links the
objects, `opt`'s internalize pass localizes (it leaves what the page's JavaScript calls, which
the sources mark used, as it is).

    localize_internals.py ARCHIVE INCLUDE_DIR [TOOL=PATH...]
    tools: ld nm objcopy c++filt ar, and readelf (ELF) or objdump (COFF); for bitcode llvm-link
    and opt instead of ld, objcopy
"""
import os
import re
import subprocess
import sys
import tempfile

# Symbols that go as the variable they name: mingw-w64's pointer to a variable (in a COMDAT
# section of its own) and AddressSanitizer's indicator of a variable's one definition.
COMPANIONS = (".refptr.", "__odr_asan.")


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


# The words of the language a demangled name holds besides names (types, qualifiers, the
# demangler's own words for lambdas and unnamed types).
LANGUAGE_WORDS = {"void", "bool", "char", "wchar_t", "char8_t", "char16_t", "char32_t", "short", "int", "long",
                  "signed", "unsigned", "float", "double", "const", "volatile", "restrict", "decltype", "nullptr",
                  "auto", "operator", "new", "delete", "std", "anonymous", "namespace", "lambda", "unnamed", "type",
                  "for", "typeinfo", "name", "vtable", "VTT", "guard", "variable", "abi", "cxx11"}


def top_level_names(demangled):
    """The names a demangled symbol mentions outside any scope: Font of std::unique_ptr<Font>."""
    return {m.group(2) for m in re.finditer(r"(::~?)?(?<!\w)([A-Za-z_]\w*)", demangled)
            if not m.group(1) and m.group(2) not in LANGUAGE_WORDS and not m.group(2).startswith("__")}


def stays_global(mangled, demangled, public):
    """The library's and the compiler's own stay mergeable, but not their instantiations over
    the framework's own types (std::unique_ptr<Font>): a game's type of that name would share
    their copy."""
    if mangled.startswith("DW.ref.") or mangled == "main":
        return True
    if runtime_symbol(mangled, demangled):
        return not (top_level_names(demangled) - public)
    return first_name(demangled) in public


def run(command, **options):
    return subprocess.run(command, check=True, capture_output=True, text=True, **options).stdout


def demangle(mangled, tools):
    bare = [next((m[len(p):] for p in COMPANIONS if m.startswith(p)), m) for m in mangled]
    return run([tools["c++filt"]], input="\n".join(bare)).split("\n")[:len(bare)], bare


def kept_symbols(combined, tools, public):
    """The global symbols defined in the object that stay global, and those that become local."""
    listing = run([tools["nm"], "-g", "--defined-only", combined]).split("\n")
    mangled = sorted({line.split()[2] for line in listing if len(line.split()) == 3})
    demangled, bare = demangle(mangled, tools)
    keep = [m for m, b, d in zip(mangled, bare, demangled) if stays_global(b, d, public)]
    kept = set(keep)
    return keep, [m for m in mangled if m not in kept]


def comdat_renames(combined, tools, public):
    """objcopy's options that rename each COMDAT key of a local symbol (and in COFF the sections
    named after it): the linker keeps one section of a key, whether it is local or not."""
    if "readelf" in tools:  # ELF: the groups' signatures, such as the D5 of a destructor's pair
        keys = set(re.findall(r"COMDAT group section \[\s*\d+\] `[^']*' \[(\S+)\]",
                              run([tools["readelf"], "-gW", combined])))
        sections = []
    else:
        headers = run([tools["objdump"], "-h", combined])
        keys = set(re.findall(r"\(COMDAT (\S+) \d+\)", headers))
        sections = re.findall(r"^\s*\d+\s+(\S+)", headers, flags=re.M)
    keys = sorted(keys)
    demangled, bare = demangle(keys, tools)
    options = []
    for key, b, d in zip(keys, bare, demangled):
        if stays_global(b, d, public):
            continue
        options += ["--redefine-sym", "%s=vornel.%s" % (key, key)]
        for section in sections:
            prefix, dollar, suffix = section.partition("$")
            if dollar and suffix == key:  # .text$KEY, its .xdata$KEY and .pdata$KEY, .rdata$KEY
                renamed = "%s$vornel.%s" % (prefix, key)
                options += ["--rename-section", "%s=%s" % (section, renamed),
                            "--redefine-sym", "%s=%s" % (section, renamed)]
    return options


def localize_machine_code(archive, tools, public, scratch):
    combined = os.path.join(scratch, "vornel.o")
    run([tools["ld"], "-r", "-o", combined, "--whole-archive", archive])
    keep, _ = kept_symbols(combined, tools, public)
    keep_file = os.path.join(scratch, "keep")
    with open(keep_file, "w") as f:
        f.write("\n".join(keep) + "\n")
    run([tools["objcopy"], "--keep-global-symbols=" + keep_file, combined])
    renames = comdat_renames(combined, tools, public)
    if renames:
        run([tools["objcopy"]] + renames + [combined])
    return combined


def localize_bitcode(archive, tools, public, scratch):
    linked, combined = os.path.join(scratch, "linked.o"), os.path.join(scratch, "vornel.o")
    run([tools["llvm-link"], "-o", linked, archive])
    keep, _ = kept_symbols(linked, tools, public)
    keep_file = os.path.join(scratch, "keep")
    with open(keep_file, "w") as f:
        f.write("\n".join(keep) + "\n")
    run([tools["opt"], "-passes=internalize", "-internalize-public-api-file=" + keep_file, linked, "-o", combined])
    return combined


def main():
    archive, include_dir = os.path.abspath(sys.argv[1]), sys.argv[2]
    tools = {"ld": "ld", "nm": "nm", "objcopy": "objcopy", "objdump": "objdump", "c++filt": "c++filt", "ar": "ar"}
    for arg in sys.argv[3:]:
        key, _, value = arg.partition("=")
        tools[key] = value
    public = header_names(include_dir)
    with tempfile.TemporaryDirectory() as scratch:
        if "opt" in tools:
            combined = localize_bitcode(archive, tools, public, scratch)
        else:
            combined = localize_machine_code(archive, tools, public, scratch)
        os.remove(archive)
        run([tools["ar"], "rcs", archive, combined])
    return 0


if __name__ == "__main__":
    sys.exit(main())
