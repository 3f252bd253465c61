#!/usr/bin/env python3
"""Checks that each folder of src/ includes only what stands below it, and that back ends stay inside the engine."""

import re
import sys
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2] / "src"
LAYERS = ["engine", "keys", "foundation", "core", "snake", "gimmicks", "creatures", "ui", "app"]

# The calls that are mutual by design: source file -> (the folder that it may include from, why).
UPWARD = {
    "core/hub/SystemManager.cpp": ("gimmicks", "the hub owns the crystal pool"),
    "core/lod/BatchLOD.cpp": ("snake", "area groups are woken by move points"),
    "core/player/FastTravelPoint.cpp": ("snake", "a fast-travel point has a move point below it"),
    "core/player/Player.cpp": ("snake", "the rig initialises the snake and warps it to the start"),
    "core/story/StoryScenes.cpp": ("snake", "the first greeting at home locks the snake's input"),
    "core/sound/AmbientSoundManager.cpp": ("snake", "ambient sound follows the move points"),
    "core/talk/TalkController.cpp": ("snake", "a talk locks the snake's input"),
}

# Libraries that any file may include. The game's main also reads its command line.
EVERYWHERE = ("glm/", "fmt/")
ONLY_IN = {"CLI/CLI.hpp": "app/Main.cpp"}
# Libraries whose types stay in the engine's source files, out of all headers, the engine's own included.
SOURCE_ONLY = ("recastnavigation/",)


def includes(file):
    return re.findall(r'^#include ([<"])(.+?)[>"]', file.read_text(), re.MULTILINE)


def is_back_end(bracket, header):
    return bracket == "<" and ("." in header or "/" in header) and not header.startswith(EVERYWHERE)


def back_end_behind(header, seen):
    """A third-party header that including one of ours drags in, if there is any."""
    if header in seen or not (SOURCE / header).exists():
        return None
    seen.add(header)
    for bracket, inner in includes(SOURCE / header):
        found = inner if is_back_end(bracket, inner) else back_end_behind(inner, seen)
        if found:
            return found
    return None


def check(name, used):
    layer = LAYERS.index(name.split("/")[0])
    for bracket, header in includes(SOURCE / name):
        folder = header.split("/")[0]
        if bracket == "<" and header.startswith(SOURCE_ONLY) and not name.startswith("engine/"):
            yield f"includes <{header}>, which belongs inside the engine"
        elif bracket == "<" and header.startswith(SOURCE_ONLY) and name.endswith(".h"):
            yield f"includes <{header}> in a header; keep it in the source file"
        elif bracket == '"' and folder not in LAYERS:
            yield f"write {header} with its whole path from src/"
        elif bracket == '"' and LAYERS.index(folder) > layer:
            if name.endswith(".cpp") and UPWARD.get(name, [None])[0] == folder:
                used.add(name)
            else:
                yield f"includes {header}, which stands above it"
        elif layer > 0 and ONLY_IN.get(header) != name:
            back_end = header if is_back_end(bracket, header) else back_end_behind(header, set())
            if back_end:
                yield f"sees <{back_end}>, which belongs inside the engine"


def main():
    used = set()
    names = sorted(str(file.relative_to(SOURCE)) for file in SOURCE.rglob("*") if file.suffix in (".h", ".cpp"))
    problems = [f"src/{name}: {problem}" for name in names for problem in check(name, used)]
    problems += [f"src/{name}: is listed as including upward, but does not" for name in UPWARD if name not in used]
    print("\n".join(problems) or f"The layers of {len(names)} files are in order.")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
