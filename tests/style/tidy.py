#!/usr/bin/env python3
"""Runs clang-tidy, with the checks .clang-tidy names, over the project's own
sources: once over the Linux build's compile commands, and over the Windows
backend's and the browser backend's sources (with their tests) through their
builds' compile commands. Every finding is printed once (a header's finding
comes from each file that includes it) and any finding fails the run.

Usage: tidy.py SOURCE_DIR LINUX_BUILD [--windows BUILD] [--web BUILD] [-j JOBS]
"""
import argparse
import concurrent.futures
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

# The folders of the project's own sources; the builds' generated files and
# GoogleTest's sources are not the project's.
SOURCE_FOLDERS = ("app", "audio", "bench", "game", "platform", "render", "tests", "tools")
# What only a cross build compiles: its backend and the backend's tests.
CROSS_FOLDERS = {"windows": ("platform/win32", "tests/win32"), "web": ("platform/web", "tests/web")}
MINGW = "x86_64-w64-mingw32"
MINGW_COMPILER = f"{MINGW}-g++-posix"
# Flags clang does not know: GCC's own warnings. The precompiled headers go
# too (clang cannot read GCC's, nor one made with other options; each test
# source includes GoogleTest itself).
GCC_ONLY = re.compile(r"-Winvalid-pch|-Wno-(array-bounds|stringop-.*)")
FINDING = re.compile(r"^(.+?):\d+:\d+: (warning|error): ")


def fail(message):
    print(f"tidy.py: {message}", file=sys.stderr)
    sys.exit(1)


def compiler_output(arguments):
    if not shutil.which(arguments[0]):
        fail(f"{arguments[0]} is not installed")
    result = subprocess.run(arguments, input="", capture_output=True, text=True)
    if result.returncode != 0:
        fail(f"{' '.join(arguments)} failed: {result.stderr.strip()}")
    return result


def mingw_flags():
    """Clang for the mingw-w64 target, with the C++ library of the compiler
    the Windows build uses, in its order."""
    listing = compiler_output([MINGW_COMPILER, "-x", "c++", "-E", "-v", "-"]).stderr
    folders = listing.split("#include <...> search starts here:\n", 1)[1].split("End of search list.", 1)[0]
    flags = [f"--target={MINGW}", "-nostdinc++"]
    for folder in folders.splitlines():
        if "c++" in folder:
            flags += ["-isystem", os.path.normpath(folder.strip())]
    return flags


def emscripten_flags():
    """What em++ hands its clang: the target, the system root and the
    definitions; not its code generator's options."""
    given = shlex.split(compiler_output(["em++", "--cflags"]).stdout)
    flags = []
    for number, flag in enumerate(given):
        if flag in ("-target", "-Xclang"):
            flags += given[number:number + 2]
        elif flag.startswith(("-D", "--sysroot")):
            flags.append(flag)
    return flags


def within(file, source_dir, folders):
    return os.path.relpath(file, source_dir).startswith(tuple(folder + "/" for folder in folders))


def own_sources(build, source_dir, folders):
    path = os.path.join(build, "compile_commands.json")
    try:
        with open(path, encoding="utf-8") as file:
            entries = json.load(file)
    except (OSError, ValueError) as error:
        fail(f"cannot read {path}: {error}")
    kept = [e for e in entries if within(e["file"], source_dir, folders)]
    if not kept:
        fail(f"{path} names none of the project's sources in {', '.join(folders)}")
    return kept


def for_clang(entry, flags):
    arguments = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    kept = ["clang++", "-Wno-unknown-warning-option"] + flags
    for argument in arguments[1:]:
        if "cmake_pch.hxx" in argument:
            # The precompiled header and its stand-in go with the option that
            # names them: "-include X", or "-Xclang -include-pch -Xclang X".
            if kept[-1] == "-Xclang":
                kept.pop()
            if kept[-1] in ("-include", "-include-pch"):
                kept.pop()
            if kept[-1] == "-Xclang":
                kept.pop()
        elif not GCC_ONLY.fullmatch(argument):
            kept.append(argument)
    return {"directory": entry["directory"], "file": entry["file"], "arguments": kept}


def heavy(file):
    with open(file, encoding="utf-8") as source:
        return "<gtest/gtest.h>" in source.read()


def tidy(database, file):
    result = subprocess.run(["clang-tidy", "--quiet", "-p", database, file], capture_output=True, text=True)
    return file, result.returncode, result.stdout, result.stderr


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("source_dir")
    parser.add_argument("linux_build")
    parser.add_argument("--windows", metavar="BUILD")
    parser.add_argument("--web", metavar="BUILD")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()
    source_dir = os.path.realpath(options.source_dir)
    if not shutil.which("clang-tidy"):
        fail("clang-tidy is not installed")

    # The Linux build compiles what the cross builds do not, besides the
    # backends; each cross build's own sources are read through its commands.
    cross = [(kind, build) for kind, build in (("windows", options.windows), ("web", options.web)) if build]
    excluded = tuple(folder for kind, _ in cross for folder in CROSS_FOLDERS[kind])
    builds = [(options.linux_build, SOURCE_FOLDERS, excluded, [])]
    flags = {"windows": mingw_flags, "web": emscripten_flags}
    for kind, build in cross:
        builds.append((build, CROSS_FOLDERS[kind], (), flags[kind]()))

    work = tempfile.mkdtemp(prefix="gravliths-tidy-")
    try:
        runs = []
        for number, (build, folders, excluded, build_flags) in enumerate(builds):
            entries = [e for e in own_sources(build, source_dir, folders)
                       if not within(e["file"], source_dir, excluded)]
            database = os.path.join(work, str(number))
            os.mkdir(database)
            with open(os.path.join(database, "compile_commands.json"), "w", encoding="utf-8") as file:
                json.dump([for_clang(entry, build_flags) for entry in entries], file)
            # clang-tidy reads every command a file has: one run a file.
            runs += [(database, file) for file in sorted({entry["file"] for entry in entries})]

        # The longest first, so that no long one is left to run alone at the
        # end: a test's file parses GoogleTest besides itself.
        runs.sort(key=lambda run: (heavy(run[1]), os.path.getsize(run[1])), reverse=True)
        findings = {}
        failed = []
        with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
            for file, code, out, err in pool.map(lambda run: tidy(*run), runs):
                found = False
                for block in re.split(r"\n(?=\S+:\d+:\d+: (?:warning|error): )", out.strip()):
                    if FINDING.match(block):
                        findings.setdefault(block.split("\n", 1)[0], block)
                        found = True
                if code != 0 and not found:
                    failed.append(f"{os.path.relpath(file, source_dir)}: clang-tidy exited with {code}\n{err}")
    finally:
        shutil.rmtree(work, ignore_errors=True)

    for block in findings.values():
        print(block)
    for message in failed:
        print(message, file=sys.stderr)
    if findings or failed:
        print(f"clang-tidy: {len(findings)} findings in {len(runs)} sources", file=sys.stderr)
        sys.exit(1)
    print(f"clang-tidy: {len(runs)} sources clean")


if __name__ == "__main__":
    main()
