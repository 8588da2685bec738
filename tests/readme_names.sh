#!/bin/bash
# The README's walk through the code and its source layout name what is there: every source
# path it writes in backquotes exists (under the tree or under src/), and every function or
# type it names that way is defined in src/. A rename that leaves the README behind fails
# here.
set -u
root="$(cd "$(dirname "$0")/.." && pwd)"
exec python3 - "$root" <<'PY'
import os, re, sys
root = sys.argv[1]
readme = open(os.path.join(root, "README.md"), encoding="utf-8").read()
sources = []
for folder, _, files in os.walk(os.path.join(root, "src")):
    for name in files:
        sources.append(open(os.path.join(folder, name), encoding="utf-8").read())
source = "\n".join(sources)
problems = []
for token in re.findall(r"`([^`\n]+)`", readme):
    if re.fullmatch(r"[\w./-]+\.(cpp|hpp|sh|py|md|txt)|[\w-]+(/[\w.-]+)+/?", token):
        if any(part.isupper() for part in re.split(r"[/.]", token)):
            continue  # a pattern such as tests/transcripts/NAME.in
        if token.startswith("build"):
            continue  # made by the build
        if not any(os.path.exists(os.path.join(root, base, token)) for base in ("", "src")):
            problems.append("no such path: " + token)
    elif re.fullmatch(r"[a-z]+[A-Z]\w*|[A-Z][a-z]+[A-Z]\w*", token):
        if not re.search(r"\b" + re.escape(token) + r"\b", source):
            problems.append("named in the README, not in src/: " + token)
for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
PY
