#!/bin/bash
# No two modules of src/ need each other: a module is a header and its source file of the
# same name, and what it includes is what either of them includes. (Folders cannot: the
# build compiles each layer against the layers below it only.)
set -u
root="$(cd "$(dirname "$0")/.." && pwd)"
exec python3 - "$root/src" <<'PY'
import os, re, sys
src = sys.argv[1]
includes = {}
for folder, _, files in os.walk(src):
    for name in files:
        if not name.endswith((".cpp", ".hpp")):
            continue
        path = os.path.join(folder, name)
        module = os.path.relpath(path, src).rsplit(".", 1)[0]
        text = open(path, encoding="utf-8").read()
        found = {m.rsplit(".", 1)[0] for m in re.findall(r'#include "([^"]+)"', text)}
        includes.setdefault(module, set()).update(found - {module})
rings = sorted({tuple(sorted((a, b))) for a, needs in includes.items() for b in needs
                if a in includes.get(b, set())})
for a, b in rings:
    print(f"{a} and {b} include each other")
sys.exit(1 if rings else 0)
PY
