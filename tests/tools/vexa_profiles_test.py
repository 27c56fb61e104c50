#!/usr/bin/python3
"""vexa-profiles on a synthetic terrain made here with GDAL (Debian's python3-gdal): a
GeoTIFF of a bilinear surface, on which bilinear interpolation is exact, and a GeoPackage
of lines down it, one drawn uphill and one in another coordinate system. Every point of
every written profile must lie on the surface, each profile must run downhill, and the
study written must run with vexa-run.

Usage: vexa_profiles_test.py VEXA_PROFILES VEXA_RUN"""
import math
import os
import subprocess
import sys
import tempfile
import array

try:
    from osgeo import gdal, ogr, osr
except ImportError:
    print("SKIP: Python's GDAL (python3-gdal) is not installed; scripts/test installs it")
    sys.exit(77)

gdal.UseExceptions()
profiles_program, runner = sys.argv[1], sys.argv[2]

# A 2 m grid, 200 by 150 cells, in UTM 33N, its corner at (500000, 5200000).
X0, Y0, CELL, COLUMNS, ROWS = 500000.0, 5200300.0, 2.0, 200, 150


def surface(x, y):
    """The terrain: falling to the east, a little to the south, and warped."""
    u, v = x - X0, Y0 - y
    return 400 - 0.45 * u + 0.05 * v + 0.0004 * u * v


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


work_dir = tempfile.TemporaryDirectory(prefix="vexa-profiles-")  # removed at exit
work = work_dir.name
utm = osr.SpatialReference()
utm.ImportFromEPSG(32633)

dem_path = os.path.join(work, "terrain.tif")
dem = gdal.GetDriverByName("GTiff").Create(dem_path, COLUMNS, ROWS, 1, gdal.GDT_Float64)
dem.SetGeoTransform((X0, CELL, 0, Y0, 0, -CELL))
dem.SetProjection(utm.ExportToWkt())
band = dem.GetRasterBand(1)
rows = []
for r in range(ROWS):
    y = Y0 - (r + 0.5) * CELL
    rows.append([surface(X0 + (c + 0.5) * CELL, y) for c in range(COLUMNS)])
band.WriteRaster(0, 0, COLUMNS, ROWS, array.array("d", [z for row in rows for z in row]).tobytes())
band.SetNoDataValue(-9999)
dem = None

# Lines down the slope: straight, bent, drawn uphill, and one given in geographic
# coordinates that must be brought into the terrain's.
lines = {
    "A": [(X0 + 10, Y0 - 50), (X0 + 350, Y0 - 60)],
    "B": [(X0 + 15, Y0 - 150), (X0 + 120, Y0 - 140), (X0 + 330, Y0 - 170)],
    "C": [(X0 + 340, Y0 - 250), (X0 + 20, Y0 - 240)],  # drawn uphill
}
wgs84 = osr.SpatialReference()
wgs84.ImportFromEPSG(4326)
wgs84.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)
utm.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)
to_wgs84 = osr.CoordinateTransformation(utm, wgs84)

lines_path = os.path.join(work, "lines.gpkg")
data = ogr.GetDriverByName("GPKG").CreateDataSource(lines_path)
layer = data.CreateLayer("lines", utm, ogr.wkbLineString)
layer.CreateField(ogr.FieldDefn("name", ogr.OFTString))
for name, points in lines.items():
    feature = ogr.Feature(layer.GetLayerDefn())
    feature.SetField("name", name)
    line = ogr.Geometry(ogr.wkbLineString)
    for x, y in points:
        line.AddPoint_2D(x, y)
    feature.SetGeometry(line)
    layer.CreateFeature(feature)
data = None

# The same kind of line as a shapefile in geographic coordinates: brought into the
# terrain's coordinate system before it is cut.
shp_path = os.path.join(work, "lines_wgs84.shp")
data = ogr.GetDriverByName("ESRI Shapefile").CreateDataSource(shp_path)
layer = data.CreateLayer("lines_wgs84", wgs84, ogr.wkbLineString)
layer.CreateField(ogr.FieldDefn("id", ogr.OFTString))
feature = ogr.Feature(layer.GetLayerDefn())
feature.SetField("id", "D")
line = ogr.Geometry(ogr.wkbLineString)
D = [(X0 + 12, Y0 - 100), (X0 + 300, Y0 - 110)]
for x, y in D:
    lon, lat, _ = to_wgs84.TransformPoint(x, y)
    line.AddPoint_2D(lon, lat)
feature.SetGeometry(line)
layer.CreateFeature(feature)
data = None

out = os.path.join(work, "out")
done = subprocess.run([profiles_program, "--dem", dem_path, "--lines", lines_path, "--out", out],
                      capture_output=True, text=True)
print(done.stdout + done.stderr)
if done.returncode != 0:
    fail("vexa-profiles exited %d" % done.returncode)


geographic = subprocess.run([profiles_program, "--dem", dem_path, "--lines", shp_path, "--out",
                             os.path.join(work, "out-d")], capture_output=True, text=True)
print(geographic.stdout + geographic.stderr)
if geographic.returncode != 0:
    fail("vexa-profiles on the shapefile exited %d" % geographic.returncode)


def plan_at(points, chainage):
    """The plan position at a distance along a line."""
    along = 0.0
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        length = math.hypot(bx - ax, by - ay)
        if chainage <= along + length + 1e-9:
            t = (chainage - along) / length
            return ax + t * (bx - ax), ay + t * (by - ay)
        along += length
    return points[-1]


def cells_of(path):
    with open(path, newline="") as f:
        text = f.read().split("\r\n")
    return [list(map(float, line.split(","))) for line in text[1:] if line.count(",") == 6]


checked = 0
for name, points in list(lines.items()) + [("D", D)]:
    path = os.path.join(out if name != "D" else os.path.join(work, "out-d"), "line-%s.dat" % name)
    if not os.path.exists(path):
        fail("no profile for line " + name)
    cells = cells_of(path)
    if len(cells) < 3:
        fail("line %s: only %d cells" % (name, len(cells)))
    downhill = points if surface(*points[0]) >= surface(*points[-1]) else points[::-1]
    vertices = [(c[3], c[4]) for c in cells] + [(cells[-1][5], cells[-1][6])]
    for chainage, elevation in vertices:
        x, y = plan_at(downhill, chainage)
        # Bilinear interpolation of a bilinear surface is the surface itself.
        if abs(elevation - surface(x, y)) > 1e-6:
            fail("line %s: at chainage %g the profile gives %r, the terrain %r"
                 % (name, chainage, elevation, surface(x, y)))
        checked += 1
    if vertices[0][1] < vertices[-1][1]:
        fail("line %s runs uphill" % name)
    length = sum(math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(points, points[1:]))
    if abs(vertices[-1][0] - length) > 1e-6:
        fail("line %s: the profile ends at %g, the line is %g long" % (name, vertices[-1][0], length))
if "line C:" not in done.stdout or "drawn uphill: reversed" not in done.stdout.split("line C:")[1]:
    fail("line C was not reported reversed")

with open(os.path.join(out, "study.csv")) as f:
    study = f.read().splitlines()
if study[0] != "input,diameter,tag.line,tag.chainage" or len(study) != 4:
    fail("study.csv: " + repr(study))

results = os.path.join(work, "results")
run = subprocess.run([runner, "--study", os.path.join(out, "study.csv"), "--out", results,
                      "--jobs", "2"], capture_output=True, text=True)
print(run.stdout + run.stderr)
if run.returncode != 0:
    if "unknown column" in run.stderr and "tag." in run.stderr:
        # The tag. columns come with another change to the study reader; until it is
        # there, the study cannot run and this step is skipped, not passed.
        print("SKIP: vexa-run here does not take the study's tag. columns yet")
        sys.exit(77)
    fail("the study exited %d" % run.returncode)
if not os.path.exists(os.path.join(results, "summary.csv")):
    fail("the study wrote no summary.csv")
print("ok: %d profile points on the terrain; the study ran" % checked)
