#!/usr/bin/env python3
"""Runs clang-tidy, with the checks .clang-tidy names, over the project's own
sources: once over the Linux build's compile commands, and over the Windows
backend's and its tests' sources through the Windows build's. Every finding
is printed once (a header's finding comes from each file that includes it)
and any finding fails the run.

Usage: tidy.py SOURCE_DIR LINUX_BUILD [WINDOWS_BUILD] [-j JOBS]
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
WINDOWS_FOLDERS = ("platform/win32", "tests/win32")
MINGW = "x86_64-w64-mingw32"
MINGW_COMPILER = f"{MINGW}-g++-posix"
# Flags clang does not know, or that read what GCC made: the precompiled
# header (clang cannot read GCC's; each test source includes GoogleTest
# itself) and GCC's own warnings.
GCC_ONLY = re.compile(r"-Winvalid-pch|-Wno-(array-bounds|stringop-.*)")
FINDING = re.compile(r"^(.+?):\d+:\d+: (warning|error): ")


def fail(message):
    print(f"tidy.py: {message}", file=sys.stderr)
    sys.exit(1)


def own_sources(build, source_dir, folders):
    path = os.path.join(build, "compile_commands.json")
    try:
        with open(path, encoding="utf-8") as file:
            entries = json.load(file)
    except (OSError, ValueError) as error:
        fail(f"cannot read {path}: {error}")
    kept = []
    for entry in entries:
        relative = os.path.relpath(entry["file"], source_dir)
        if relative.split(os.sep, 1)[0] in SOURCE_FOLDERS and relative.startswith(folders):
            kept.append(entry)
    if not kept:
        fail(f"{path} names none of the project's sources")
    return kept


def without_gcc_only(arguments):
    kept = []
    skip = False
    for number, argument in enumerate(arguments):
        if skip:
            skip = False
        elif argument == "-include" and arguments[number + 1].endswith("cmake_pch.hxx"):
            skip = True
        elif not GCC_ONLY.fullmatch(argument):
            kept.append(argument)
    return kept


def mingw_includes():
    """The C++ library's folders of the mingw-w64 compiler the Windows build
    uses, in its order, for clang to use in place of its own."""
    if not shutil.which(MINGW_COMPILER):
        fail(f"{MINGW_COMPILER} is not installed")
    listing = subprocess.run([MINGW_COMPILER, "-x", "c++", "-E", "-v", "-"], input="", capture_output=True,
                             text=True, check=True).stderr
    folders = listing.split("#include <...> search starts here:\n", 1)[1].split("End of search list.", 1)[0]
    return [os.path.normpath(f.strip()) for f in folders.splitlines() if "c++" in f]


def commands(entries, windows):
    rewritten = []
    extra = ["-Wno-unknown-warning-option"]
    if windows:
        extra += [f"--target={MINGW}", "-nostdinc++"]
        for folder in mingw_includes():
            extra += ["-isystem", folder]
    for entry in entries:
        arguments = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
        arguments = without_gcc_only(arguments)
        if windows:
            arguments[0] = "clang++"
        rewritten.append({"directory": entry["directory"], "file": entry["file"],
                          "arguments": arguments[:1] + extra + arguments[1:]})
    return rewritten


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
    parser.add_argument("windows_build", nargs="?")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()
    source_dir = os.path.realpath(options.source_dir)
    if not shutil.which("clang-tidy"):
        fail("clang-tidy is not installed")

    work = tempfile.mkdtemp(prefix="gravliths-tidy-")
    try:
        runs = []
        builds = [(options.linux_build, SOURCE_FOLDERS, False)]
        if options.windows_build:
            builds.append((options.windows_build, WINDOWS_FOLDERS, True))
        for number, (build, folders, windows) in enumerate(builds):
            entries = own_sources(build, source_dir, folders)
            if not windows:
                # The Windows build's own sources are tidied through its commands.
                entries = [e for e in entries
                           if not os.path.relpath(e["file"], source_dir).startswith(WINDOWS_FOLDERS)]
            database = os.path.join(work, str(number))
            os.mkdir(database)
            with open(os.path.join(database, "compile_commands.json"), "w", encoding="utf-8") as file:
                json.dump(commands(entries, windows), file)
            runs += [(database, entry["file"]) for entry in entries]

        # The longest first, so that no long one is left to run alone at the
        # end: a test's file parses GoogleTest besides itself.
        runs.sort(key=lambda run: (heavy(run[1]), os.path.getsize(run[1])), reverse=True)
        findings = {}
        failed = []
        with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
            for file, code, out, err in pool.map(lambda run: tidy(*run), runs):
                blocks = re.split(r"\n(?=\S+:\d+:\d+: (?:warning|error): )", out.strip())
                found = False
                for block in blocks:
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
