#!/usr/bin/python3
"""How wide must the catch ditch below the road cut be? A ditch-width study with
replicates, run from Python, and its retention curves with their 5-95 % bands.

    PYTHONPATH=build/python examples/python/catchment_design.py [PICTURE.png]

The road cut's cut ends at the end of cell 7 (X = 145); each variant replaces what
follows by a ditch of the given width (flat, or its floor rising 4H:1V towards the
road), then 20 ft of road, with analysis point 1 at the shoulder. 2-ft spheres, 2,000
rocks, 20 replicates of each variant on independent streams of the 64-bit generator.
"""
import os
import sys
import tempfile

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt
import pandas

import vexa

here = os.path.dirname(os.path.abspath(__file__))
road_cut = os.path.join(here, "..", "road_cut_catch_ditch.dat")
picture = sys.argv[1] if len(sys.argv) > 1 else "catchment-design.png"

widths = [5, 10, 15, 20, 25, 30, 35, 40]
floors = {"flat": "flat floor", "4": "floor rising 4H:1V"}
study = pandas.DataFrame(
    [{"input": road_cut, "diameter": "2", "rocks": "2000", "toe-cell": "7",
      "ditch-width": str(w), "ditch-slope": floor, "road-width": "20",
      "point-at-shoulder": "1"}
     for floor in floors for w in widths])

with tempfile.TemporaryDirectory() as out:
    summary = vexa.study(study, out=out, replicates=20, summary_only=True, seed=2027)
    design = pandas.read_csv(os.path.join(out, "design.csv"))

print(f"{len(summary)} variants, {summary['Outcome'].eq('done').sum()} done")
figure, axes = plt.subplots(figsize=(7, 4.5), dpi=120)
for (group, rows), (floor, label) in zip(design.groupby("Group"), floors.items()):
    axes.fill_between(rows["ditch-width"], rows["Retained [5%]"] * 100,
                      rows["Retained [95%]"] * 100, alpha=0.25)
    axes.plot(rows["ditch-width"], rows["Retained"] * 100, marker="o", label=label)
    first = rows.iloc[0]
    print(f"{label}: 95 % retained at a width of {first['Width for 95% Retained']} ft "
          f"(5-95 %: {first['Width for 95% Retained [5%]']} to "
          f"{first['Width for 95% Retained [95%]']})")
for share in (90, 95, 99):
    axes.axhline(share, color="grey", linewidth=0.8, linestyle="--")
    axes.annotate(f"{share} %", (widths[-1], share), textcoords="offset points",
                  xytext=(-28, 3), fontsize=8, color="grey")
axes.set_xlabel("Ditch width beyond the toe of the cut (ft)")
axes.set_ylabel("Rocks retained before the shoulder (%)")
axes.set_title("Road cut, 2-ft spheres: retention against ditch width\n"
               "mean of 20 replicates, band 5-95 %", fontsize=10)
axes.legend(loc="lower right")
axes.grid(alpha=0.3)
figure.tight_layout()
figure.savefig(picture)
print("chart:", picture)
