# The analysis ops by pandas, as bench/run.sh times them:
#   python3 bench/analysis_pandas.py OP FILE
# stats: describe of every column plus the medians and the modes; unique-values: value_counts of
# the quantity column; pivot: the sum of amount by category (rows) and city (columns).
# Prints "seconds" (the analysis after the read) and "end_to_end_seconds" (read plus analysis).
import sys
import time

import pandas

op, path = sys.argv[1], sys.argv[2]
start = time.perf_counter()
df = pandas.read_csv(path)
read = time.perf_counter()
if op == "stats":
    result = df.describe(include="all")
    medians = df.median(numeric_only=True)
    modes = df.mode(dropna=False).iloc[0]
    size = result.shape[1] + len(medians) + len(modes)
elif op == "unique-values":
    size = len(df["quantity"].value_counts())
elif op == "pivot":
    size = pandas.pivot_table(df, index="category", columns="city", values="amount", aggfunc="sum").size
else:
    sys.exit("unknown op " + op)
done = time.perf_counter()
print("seconds %.3f" % (done - read))
print("end_to_end_seconds %.3f" % (done - start))
print("results", size)
