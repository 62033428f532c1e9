#!/usr/bin/env python3
"""Writes every model of scenes/meshes: the zombies and soldiers, the cars and
guns, and the places' props. Run it after changing any of this folder."""
import glob
import os

from humanoids import write_humanoids
from machines import write_machines
from props import write_props
from toolkit import MESHES

if __name__ == "__main__":
    for old in glob.glob(os.path.join(MESHES, "*.mesh")):
        os.remove(old)
    write_humanoids()
    write_machines()
    write_props()
    print(len(glob.glob(os.path.join(MESHES, "*.mesh"))), "models in", os.path.normpath(MESHES))
