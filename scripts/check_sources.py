"""check_sources.py BUILD_FOLDER [PATH...]: checks the order of the folders and runs clang-tidy over src/.

clang-tidy takes seconds for each file, so a pass is remembered in the user's cache folder until the file, a header
that it includes or the configuration changes.
"""

import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from functools import cache
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
PASSES = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "tessellor-tidy"
TIDY = "clang-tidy-16"

# A folder may include only from itself and from those before it.
FOLDERS = """platform league server projections simulator engines sites startup messages
             ui/style ui/shell ui/dialogs ui/account ui/setup ui/draft ui/team ui/season app""".split()


@cache
def includes(file):
    names = re.findall(r'^#include "([^"]+)"', file.read_text(), re.MULTILINE)
    return [SRC / name for name in names if (SRC / name).exists()]


def rank(file):
    return next(i for i, folder in enumerate(FOLDERS) if file.is_relative_to(SRC / folder))


def misplaced_includes():
    files = sorted([*SRC.rglob("*.h"), *SRC.rglob("*.cpp")])
    return [
        f"{file.relative_to(ROOT)} includes {header.relative_to(SRC)}, from a later folder"
        for file in files
        for header in includes(file)
        if rank(header) > rank(file)
    ]


def with_headers(file):
    found = [file]
    for known in found:
        found.extend(header for header in includes(known) if header not in found)
    return found


def flags_of(command):
    """What clang needs of GCC's command line: no precompiled header, so that each file must include what it uses."""
    words = shlex.split(command)
    flags = [word for word in words if word.startswith(("-D", "-I", "-std=", "-fPIC"))]
    return flags + [f"-isystem{folder}" for option, folder in zip(words, words[1:]) if option == "-isystem"]


def stamp_of(file):
    """Where a pass of clang-tidy over the file, as its headers and the configuration are now, is remembered."""
    inputs = hashlib.sha256()
    for path in [ROOT / ".clang-tidy", *with_headers(file)]:
        inputs.update(path.read_bytes())
    return PASSES / inputs.hexdigest()


def tidy(file, command):
    """clang-tidy's findings; empty when there are none."""
    run = subprocess.run([TIDY, "--quiet", file, "--", *flags_of(command)], capture_output=True, text=True)
    if run.returncode != 0:
        return run.stdout or run.stderr or f"{TIDY} failed on {file}"
    stamp_of(file).touch()
    return ""


def main(build_folder, *paths):
    PASSES.mkdir(parents=True, exist_ok=True)
    wanted = [Path(path).resolve() for path in paths] or [SRC]
    entries = json.loads((Path(build_folder) / "compile_commands.json").read_text())
    commands = {Path(entry["file"]): entry["command"] for entry in entries}
    files = sorted(file for file in commands if any(file.is_relative_to(path) for path in wanted))
    unchecked = [file for file in files if not stamp_of(file).exists()]

    findings = misplaced_includes()
    if unchecked:
        jobs = int(os.environ.get("TESSELLOR_JOBS", os.cpu_count()))
        passed = len(files) - len(unchecked)
        print(
            f"clang-tidy: checking {len(unchecked)} files, {jobs} at a time, a few seconds each"
            + (f" ({passed} others passed before, unchanged)" if passed else ""),
            flush=True,
        )
        with ThreadPoolExecutor(jobs) as pool:
            for done, text in enumerate(pool.map(lambda f: tidy(f, commands[f]), unchecked), start=1):
                if text:
                    findings.append(text)
                if done % 25 == 0 and done < len(unchecked):
                    print(f"clang-tidy: {done} of {len(unchecked)} checked", flush=True)
    print("\n".join(findings) or f"clang-tidy: {len(files)} files are clean")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
