"""The same chart as qg_chart_bench with matplotlib: the points of two number columns of the
bench file, a figure of 1000 x 750 pixels with the Agg backend, saved as PNG.

    python3 bench/chart_matplotlib.py scatter|line FILE OUT.png

The points are read before the clock starts; prints "seconds" (median of 3 figures saved as
PNG) and "first_frame_seconds" (median of 3 figures drawn on the canvas, without encoding a
PNG: the same span as Quillgrid's first frame, from the chart request to the painted frame)."""
import csv
import statistics
import sys
import time

import matplotlib
import numpy as np

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

kind, path, out = sys.argv[1], sys.argv[2], sys.argv[3]
# scatter: amount (X) against quantity (Y); line: amount (Y) over id (X), as qg_chart_bench.
xc, yc = (0, 3) if kind == "line" else (3, 4)
xs, ys = [], []
with open(path, newline="") as f:
    rows = csv.reader(f)
    next(rows)
    for row in rows:
        xs.append(float(row[xc]))
        ys.append(float(row[yc]))
x = np.array(xs, dtype=np.float32)
y = np.array(ys, dtype=np.float32)


def figure(save):
    start = time.perf_counter()
    fig = plt.figure(figsize=(10, 7.5), dpi=100)
    ax = fig.add_subplot()
    if kind == "line":
        ax.plot(x, y, linewidth=1)
    else:
        ax.scatter(x, y, s=4)
    if save:
        fig.savefig(out)
    else:
        fig.canvas.draw()
    seconds = time.perf_counter() - start
    plt.close(fig)
    return seconds


saved = [figure(True) for _ in range(3)]
drawn = [figure(False) for _ in range(3)]
print("seconds %.4f" % statistics.median(saved))
print("first_frame_seconds %.4f" % statistics.median(drawn))
