#!/usr/bin/env python3
"""The archive a game links defines no global name that its installed headers do not declare.

Lists the archive's global symbols (nm) and asks the compiler, over every installed header,
whether each one's name is declared there (a using-declaration of it must compile). Of the C++
library's own instantiations and operators, the names they are over are asked about (those
of std::unique_ptr<Font>: Font). Reserved names (the compiler's and the sanitizers') and the
program's entry `main` are left out of the question; so are, for the
page's archive, the functions the page's JavaScript calls (js=FILE), which it marks used.
A `.refptr.` symbol (mingw-w64's pointer to a variable) and an `__odr_asan.` one
(AddressSanitizer's indicator of a variable's one definition) count as the variable they name.

    archive_symbols.py ARCHIVE INCLUDE_DIR COMPILER [nm=PATH] [c++filt=PATH] [js=FILE]
"""
import os
import re
import subprocess
import sys
import tempfile


# The words of the language in a demangled symbol, beside names.
KEYWORDS = {"void", "bool", "char", "wchar_t", "char8_t", "char16_t", "char32_t", "short", "int", "long", "signed",
            "unsigned", "float", "double", "const", "volatile", "decltype", "nullptr", "auto", "operator", "new",
            "delete", "std", "anonymous", "namespace", "lambda", "unnamed", "type", "for", "typeinfo", "name",
            "vtable", "VTT", "guard", "variable", "abi", "cxx11"}


def symbol_names(archive, tools):
    listing = subprocess.run([tools["nm"], "-g", "--defined-only", archive], check=True, capture_output=True,
                             text=True).stdout
    mangled = []
    for line in listing.splitlines():
        m = re.match(r"^[0-9a-f-]+ [A-Za-z] (\S+)$", line)
        if m:
            symbol = m.group(1)
            mangled.append(next((symbol[len(p):] for p in (".refptr.", "__odr_asan.") if symbol.startswith(p)), symbol))
    demangled = subprocess.run([tools["c++filt"]], input="\n".join(mangled), check=True, capture_output=True,
                               text=True).stdout.splitlines()
    names = {}
    for symbol in demangled:
        if symbol == "main" or symbol.startswith("DW.ref."):
            continue
        if symbol.startswith(("operator", "__")) or re.match(r"^(\w+ )*(std|__\w+)::", symbol):
            # The C++ library's and the compiler's own: the names it is instantiated over count.
            for mention in re.finditer(r"(::~?)?(?<!\w)([A-Za-z_]\w*)", symbol):
                if not mention.group(1) and mention.group(2) not in KEYWORDS and not mention.group(2).startswith("__"):
                    names.setdefault(mention.group(2), symbol)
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
    tools = {"nm": "nm", "c++filt": "c++filt"}
    for arg in sys.argv[4:]:
        key, _, value = arg.partition("=")
        tools[key] = value
    names = symbol_names(archive, tools)
    if "js" in tools:  # the page's JavaScript calls the program's functions as _Name(...)
        with open(tools["js"]) as f:
            for name in re.findall(r"\b_([A-Za-z][A-Za-z0-9_]*)\(", f.read()):
                names.pop(name, None)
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
        version = subprocess.run([compiler, "--version"], capture_output=True, text=True).stdout
        no_limit = "-ferror-limit=0" if re.search("clang|emscripten", version, re.I) else "-fmax-errors=0"
        run = subprocess.run([compiler, "-std=c++17", "-fsyntax-only", no_limit, "-I", include_dir, probe],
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
