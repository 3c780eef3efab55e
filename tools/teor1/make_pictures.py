#!/usr/bin/env python3
"""Writes the pictures of isuplab's theory section one into
pictures/isuplab/teor/. Run from anywhere; the outputs are committed."""
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
out = os.path.join(here, "..", "..", "pictures", "isuplab", "teor")

import frame  # noqa: E402

os.makedirs(out, exist_ok=True)
frame.make(out)
for mod in ("diagrams",):
    if os.path.exists(os.path.join(here, mod + ".py")):
        __import__(mod).make(out)
