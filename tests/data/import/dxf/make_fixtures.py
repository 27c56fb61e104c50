#!/usr/bin/python3
# Writes the DXF drawings of the profile import tests with ezdxf (Debian's
# python3-ezdxf), a writer independent of the import's reader. Run it from any folder;
# the drawings are written beside this script and committed.
import math
import os

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))


def new(units=0):
    doc = ezdxf.new("R2010", units=units)
    for name in ("ROCK", "TALUS", "SOIL", "NOTES"):
        doc.layers.add(name)
    return doc


def save(doc, name):
    doc.saveas(os.path.join(HERE, name))


# A section on one layer named in the material table.
doc = new()
doc.modelspace().add_lwpolyline([(0, 60), (10, 40), (25, 20), (40, 18)], dxfattribs={"layer": "ROCK"})
save(doc, "layer_material.dxf")

# A POLYLINE on ROCK whose third vertex is drawn on SOIL: the cell it begins is soil.
doc = new()
line = doc.modelspace().add_polyline2d([(0, 60), (10, 40), (25, 20), (40, 18)],
                                       dxfattribs={"layer": "ROCK"})
line.vertices[2].dxf.layer = "SOIL"
save(doc, "vertex_layer.dxf")

# Five pieces on three material layers, drawn as CAD users draw them: in mixed
# directions and kinds, one end 0.004 short of the next; besides them a note frame on
# NOTES far off and a closed outline.
doc = new()
msp = doc.modelspace()
msp.add_lwpolyline([(0, 80), (8, 70), (15, 55)], dxfattribs={"layer": "ROCK"})
msp.add_line((30, 35), (15, 55), dxfattribs={"layer": "ROCK"})
msp.add_polyline2d([(30, 35), (42, 28), (50, 25)], dxfattribs={"layer": "TALUS"})
msp.add_lwpolyline([(65, 20.5), (50.004, 25)], dxfattribs={"layer": "TALUS"})
msp.add_lwpolyline([(65, 20.5), (80, 20), (95, 21)], dxfattribs={"layer": "SOIL"})
msp.add_lwpolyline([(200, 0), (230, 0), (230, 10)], dxfattribs={"layer": "NOTES"})
msp.add_lwpolyline([(0, 0), (5, 0), (5, 5)], close=True, dxfattribs={"layer": "SOIL"})
save(doc, "five_pieces.dxf")

# A section drawn in metres, said so in $INSUNITS.
doc = new(units=6)
doc.modelspace().add_lwpolyline([(0, 30), (12, 18), (30, 6)], dxfattribs={"layer": "ROCK"})
save(doc, "metres.dxf")

# A section falling towards decreasing X (drawn right to left).
doc = new()
doc.modelspace().add_lwpolyline([(0, 5), (20, 8), (35, 30), (50, 60)], dxfattribs={"layer": "ROCK"})
save(doc, "right_to_left.dxf")

# Centre-line offsets: the section starts 20 left of the centre line.
doc = new()
doc.modelspace().add_lwpolyline([(-20, 50), (-5, 35), (10, 12), (30, 10)],
                                dxfattribs={"layer": "ROCK"})
save(doc, "offsets.dxf")

# A rounded crest as a bulge (a quarter circle of radius 10) and a ditch as an ARC
# (a half circle of radius 2, its low point at the bottom).
doc = new()
msp = doc.modelspace()
bulge = math.tan(math.radians(90) / 4)
msp.add_lwpolyline([(0, 40, 0), (10, 40, -bulge), (20, 30, 0), (30, 10, 0)],
                   format="xyb", dxfattribs={"layer": "ROCK"})
msp.add_arc((32, 10), 2, 180, 360, dxfattribs={"layer": "SOIL"})
msp.add_lwpolyline([(34, 10), (50, 10)], dxfattribs={"layer": "SOIL"})
save(doc, "arcs.dxf")
