#!/usr/bin/env python3
"""Runs scripts/include_graph.py on small core trees written for each case
and checks its verdict.

    test_include_graph.py path/to/include_graph.py
"""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = None

ROOT = {
    "document/dratypesetarea.h": '#include "layout/documentroot.h"\n',
    "document/dratypesetarea.cpp": '#include "document/dratypesetarea.h"\n'
                                   '#include "foundation/drawobject.h"\n',
    "layout/documentroot.h": '#include "foundation/itemdescr.h"\n',
    "layout/documentroot.cpp": '#include "layout/documentroot.h"\n',
    "foundation/itemdescr.h": "",
    "foundation/drawobject.h": "",
    "foundation/drawobject.cpp": '#include "foundation/drawobject.h"\n'
                                 '#include "layout/documentroot.h"\n',
}

# name, files added to (or replacing those of) ROOT, whether the check
# passes, a text its output holds
CASES = [
    ("the lower folders reach the root through its interface", {}, True,
     "sources that compile document/dratypesetarea.h: 1 of 3"),
    ("a family includes the root's header",
     {"chemistry/beaker.cpp": '#include "document/dratypesetarea.h"\n'}, False,
     "chemistry/beaker.cpp reaches document/dratypesetarea.h"),
    ("a lower file reaches it through a document header",
     {"document/commanddialogs.h": '#include "document/dratypesetarea.h"\n',
      "tables/table.cpp": '#include "document/commanddialogs.h"\n'}, False,
     "tables/table.cpp reaches document/dratypesetarea.h: tables/table.cpp -> "
     "document/commanddialogs.h -> document/dratypesetarea.h"),
    ("a header of the text engine includes it",
     {"layout/typesetarea.h": '#include "../document/dratypesetarea.h"\n'}, False,
     "layout/typesetarea.h reaches"),
    ("the windows include the root's header",
     {"windows/mainwindow.cpp": '#include "document/dratypesetarea.h"\n'}, True, ""),
    ("the interface's source reaches back into a family",
     {"layout/documentroot.cpp": '#include "layout/documentroot.h"\n#include "shapes/picture.h"\n',
      "shapes/picture.h": '#include "foundation/drawobject.h"\n',
      "shapes/picture.cpp": '#include "shapes/picture.h"\n#include "layout/documentroot.h"\n'}, False,
     "layout/documentroot stands in a circle of 3 components"),
    ("a circle of two families beside the interface",
     {"shapes/a.h": "", "shapes/a.cpp": '#include "shapes/a.h"\n#include "physics/b.h"\n',
      "physics/b.h": "", "physics/b.cpp": '#include "physics/b.h"\n#include "shapes/a.h"\n'}, False,
     "largest circle: 2 components (4 files) in physics, shapes"),
    ("a family's world includes the document's view, which includes it back",
     {"document/dxdocument.h": "",
      "document/dxdocument.cpp": '#include "document/dxdocument.h"\n#include "simulation/activeworld.h"\n',
      "simulation/activeworld.h": "",
      "simulation/activeworld.cpp": '#include "simulation/activeworld.h"\n#include "document/dxdocument.h"\n'},
     False, "a circle of 2 components spans document, simulation: document/dxdocument simulation/activeworld"),
    ("a page reaches the configuration, which reaches the page back",
     {"properties/propertyfont.h": "",
      "properties/propertyfont.cpp": '#include "properties/propertyfont.h"\n#include "windows/dxconfig.h"\n',
      "windows/dxconfig.h": "",
      "windows/dxconfig.cpp": '#include "windows/dxconfig.h"\n#include "windows/mainwindow.h"\n',
      "windows/mainwindow.h": "",
      "windows/mainwindow.cpp": '#include "windows/mainwindow.h"\n#include "properties/propertyfont.h"\n'},
     False, "a circle of 3 components spans properties, windows"),
    ("a circle inside one family",
     {"analytic/curve.h": "", "analytic/curve.cpp": '#include "analytic/curve.h"\n#include "analytic/argu.h"\n',
      "analytic/argu.h": "", "analytic/argu.cpp": '#include "analytic/argu.h"\n#include "analytic/curve.h"\n'},
     True, "largest circle: 2 components (4 files) in analytic"),
    ("the toolbox's records name the window's handlers",
     {"toolbox/toolboxrecords.h": "",
      "toolbox/toolboxrecords.cpp": '#include "toolbox/toolboxrecords.h"\n#include "windows/mainwindow.h"\n',
      "windows/mainwindow.h": '#include "toolbox/toolboxrecords.h"\n'},
     True, "largest circle: 2 components (3 files) in toolbox, windows"),
    ("the text engine reaches a family that includes it back",
     {"layout/paraarea.h": "",
      "layout/paraarea.cpp": '#include "layout/paraarea.h"\n#include "simulation/world.h"\n',
      "simulation/world.h": '#include "layout/paraarea.h"\n'}, False,
     "a circle of 2 components joins the base to simulation: layout/paraarea simulation/world"),
    ("a circle among the base's own folders",
     {"layout/objectlinks.h": "",
      "layout/objectlinks.cpp": '#include "layout/objectlinks.h"\n#include "tables/table.h"\n',
      "tables/table.h": "", "tables/table.cpp": '#include "tables/table.h"\n#include "layout/objectlinks.h"\n'},
     True, "largest circle: 2 components (4 files) in layout, tables"),
]


def run(files):
    with tempfile.TemporaryDirectory() as core:
        for path, text in files.items():
            full = os.path.join(core, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        done = subprocess.run([sys.executable, SCRIPT, core], capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr


class IncludeGraphRules(unittest.TestCase):
    def test_cases(self):
        for name, extra, passes, text in CASES:
            with self.subTest(name):
                code, output = run({**ROOT, **extra})
                self.assertEqual(code == 0, passes, output)
                self.assertIn(text, output)

    def test_empty_tree_fails(self):
        code, output = run({})
        self.assertEqual(code, 1, output)


if __name__ == "__main__":
    SCRIPT = sys.argv.pop(1)
    unittest.main()
