#!/usr/bin/env python3
"""Checks which folder's code includes which: the engine includes no game folder and no app,
game/ includes only the engine, each game folder only the folders its build says it uses, and
no game folder includes app/.

  include-rules.py ROOT FOLDER=USED,USED ...
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([A-Za-z_]+)/')


def main() -> int:
    root = pathlib.Path(sys.argv[1])
    allowed = {"engine": {"engine"}, "game": {"engine", "game"}}
    for rule in sys.argv[2:]:
        folder, _, used = rule.partition("=")
        allowed[folder] = {"engine", folder, *filter(None, used.split(","))}
    known = set(allowed) | {"app", "tools"}
    problems = []
    for folder, may in sorted(allowed.items()):
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if match and match.group(1) in known and match.group(1) not in may:
                    problems.append(f"{path.relative_to(root)}:{number}: {folder}/ may not include "
                                    f"{match.group(1)}/ (it may use: {', '.join(sorted(may))})")
    for problem in problems:
        print(problem)
    print(f"include rules: {len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
