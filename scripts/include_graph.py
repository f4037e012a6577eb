#!/usr/bin/env python3
"""Checks that the core's layers point one way.

The graph is that of components: a header together with the sources that
implement it (foo.h with foo.cpp; a source without a header of its own, such
as typesetdraw.cpp, belongs to the first header of its own folder that it
includes, as the core's sources put their own header first). A component
depends on every component that one of its files includes. A circle of
components is a strongly connected component of that graph.

Fails (exit status 1) when
  - a file of a folder below the document reaches the root's header
    (document/dratypesetarea.h) through any chain of includes: those
    folders reach the root through layout/documentroot.h, and a change to
    the root's header rebuilds none of them;
  - the component of that interface stands in a circle: it depends only on
    what lies below it;
  - a circle holds a component of the base (foundation, layout, tables)
    and one of a folder above it: the base includes nothing of the
    families, pages, dialogs or windows that would lead back to it;
  - a circle spans two folders of which one is not the base: a family,
    the document, the pages and the windows each keep their circles among
    their own files. The base's folders form one room, and so do the
    windows with the toolbox's records (the records name the main window's
    handlers, and the window builds its frame from them).
Prints the largest circle either way, and how many sources compile the
root's header.

    scripts/include_graph.py [core folder] [--list]

--list prints every circle with the includes between folders that close it.
"""


import os
import re
import sys
from collections import defaultdict

ROOT_HEADER = "document/dratypesetarea.h"
INTERFACE = "layout/documentroot"
# Folders that stand below the document root and must not see its class.
LOWER_FOLDERS = (
    "foundation", "layout", "tables", "shapes", "formula", "geometry",
    "analytic", "solids", "physics", "chemistry", "simulation",
)
# The shared base of every family: its circles stay among its own folders.
BASE_FOLDERS = ("foundation", "layout", "tables")
# Folders whose files may stand in one circle: the base, and the windows
# with the toolbox's records.
ROOMS = (BASE_FOLDERS, ("toolbox", "windows"))
SOURCE_SUFFIXES = (".h", ".cpp", ".inc")
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)


def read_files(core):
    files = {}
    for folder, dirs, names in os.walk(core):
        dirs.sort()
        for name in sorted(names):
            if name.endswith(SOURCE_SUFFIXES):
                path = os.path.join(folder, name)
                rel = os.path.relpath(path, core).replace(os.sep, "/")
                with open(path, encoding="utf-8", errors="replace") as f:
                    files[rel] = f.read()
    return files


def includes_of(files):
    """The core files each file includes, in order: a name is looked up next
    to the including file first, then under the core folder."""
    result = {}
    for path, text in files.items():
        here = os.path.dirname(path)
        found = []
        for name in INCLUDE.findall(text):
            beside = os.path.normpath(os.path.join(here, name)).replace(os.sep, "/")
            if beside in files:
                found.append(beside)
            elif name in files:
                found.append(name)
        result[path] = found
    return result


def folder_of(path):
    return path.split("/", 1)[0] if "/" in path else "."


def component_of(files, includes):
    comp = {}
    for path in files:
        stem, suffix = os.path.splitext(path)
        if suffix == ".cpp" and stem + ".h" not in files:
            own = [h for h in includes[path]
                   if h.endswith(".h") and os.path.dirname(h) == os.path.dirname(path)]
            if own:
                stem = os.path.splitext(own[0])[0]
        comp[path] = stem
    return comp


def strongly_connected(nodes, edges):
    """Tarjan's algorithm without recursion; components in reverse
    topological order."""
    index, low, on_stack = {}, {}, set()
    stack, result = [], []
    counter = 0
    for start in nodes:
        if start in index:
            continue
        work = [(start, iter(edges[start]))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(edges[child])))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                members = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    members.append(member)
                    if member == node:
                        break
                result.append(sorted(members))
    return result


def chain_to(includes, target):
    """For every file that includes target directly or through other files,
    one chain of includes from it to target."""
    chains = {target: [target]}
    pending = [target]
    included_by = defaultdict(list)
    for path, targets in includes.items():
        for t in targets:
            included_by[t].append(path)
    while pending:
        current = pending.pop()
        for user in sorted(included_by[current]):
            if user not in chains:
                chains[user] = [user] + chains[current]
                pending.append(user)
    del chains[target]
    return chains


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    listing = "--list" in argv
    core = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "core")
    files = read_files(core)
    if not files:
        print(f"no sources under {core}")
        return 1
    includes = includes_of(files)
    comp = component_of(files, includes)

    edges = defaultdict(set)
    via = defaultdict(list)
    for path, targets in includes.items():
        a = comp[path]
        edges[a]
        for target in targets:
            b = comp[target]
            if a != b:
                edges[a].add(b)
                via[(a, b)].append(path)
    nodes = sorted(edges)
    for node in nodes:
        edges[node] = sorted(edges[node])

    failures = []
    reached = chain_to(includes, ROOT_HEADER)
    for path in sorted(files):
        if folder_of(path) in LOWER_FOLDERS and path in reached:
            failures.append(f"{path} reaches {ROOT_HEADER}: " + " -> ".join(reached[path]))

    circles = [c for c in strongly_connected(nodes, edges) if len(c) > 1]
    circles.sort(key=lambda c: (-len(c), c[0]))
    files_of = defaultdict(list)
    for path, c in comp.items():
        files_of[c].append(path)

    for circle in circles:
        if INTERFACE in circle:
            failures.append(f"{INTERFACE} stands in a circle of {len(circle)} components: "
                            + " ".join(circle))
        folders = {folder_of(c) for c in circle}
        if folders & set(BASE_FOLDERS) and not folders <= set(BASE_FOLDERS):
            failures.append(f"a circle of {len(circle)} components joins the base to "
                            f"{', '.join(sorted(folders - set(BASE_FOLDERS)))}: " + " ".join(circle))
        elif len(folders) > 1 and not any(folders <= set(room) for room in ROOMS):
            failures.append(f"a circle of {len(circle)} components spans "
                            f"{', '.join(sorted(folders))}: " + " ".join(circle))

    if circles:
        largest = circles[0]
        count = sum(len(files_of[c]) for c in largest)
        print(f"largest circle: {len(largest)} components ({count} files) in "
              f"{', '.join(sorted({folder_of(c) for c in largest}))}")
    else:
        print("no circles")
    sources = [p for p in files if p.endswith(".cpp")]
    print(f"sources that compile {ROOT_HEADER}: "
          f"{sum(1 for p in sources if p in reached)} of {len(sources)}")
    if listing:
        for circle in circles:
            print(f"{len(circle)}: " + " ".join(circle))
            members = set(circle)
            for a in circle:
                for b in edges[a]:
                    if b in members and folder_of(a) != folder_of(b):
                        print(f"  {a} -> {b} ({', '.join(sorted(via[(a, b)]))})")
    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
