#!/usr/bin/python3
"""The drift test's reference values: the least-squares slope of frame rate against round number,
its standard error and its 95 % interval (Student's t at n - 2 degrees of freedom), computed by
scipy.stats.linregress and scipy.stats.t.ppf for the cases below.

  drift_reference.py            prints the table tests/repeat/drift_cases.inc holds
  drift_reference.py --check F  fails when F is not exactly that table
"""
import math
import sys

from scipy import stats

# name, rounds, average frame rates
CASES = [
    ("a steady fall, each round lower", [1, 2, 3, 4, 5, 6, 7, 8],
     [60.4, 60.1, 59.9, 59.8, 59.3, 59.2, 58.9, 58.7]),
    ("a rise within the noise", [1, 2, 3, 4, 5, 6],
     [41.2, 40.1, 41.9, 40.6, 41.8, 41.0]),
    ("three runs, the fewest", [1, 2, 3], [30.0, 30.9, 31.3]),
    ("on a straight line: no spread around it", [1, 2, 3, 4, 5], [62.0, 61.5, 61.0, 60.5, 60.0]),
    ("equal runs", [1, 2, 3, 4], [45.5, 45.5, 45.5, 45.5]),
    ("rounds apart, as a plan resumed may leave them", [1, 2, 4, 7, 8], [88.1, 87.6, 88.4, 86.9, 86.2]),
    ("very unequal frame rates", [1, 2, 3, 4, 5, 6], [240.0, 12.5, 180.0, 3.0, 95.0, 150.0]),
    ("high frame rates with a small spread", [1, 2, 3, 4, 5, 6, 7],
     [1210.25, 1210.5, 1209.75, 1210.0, 1209.5, 1209.25, 1209.0]),
    ("fifty rounds", list(range(1, 51)),
     [round(60 - 0.012 * r + 0.4 * math.sin(r * 1.7), 6) for r in range(1, 51)]),
]


def table():
    lines = ["// Made by tests/repeat/drift_reference.py from scipy.stats.linregress and scipy.stats.t.ppf;",
             "// do not edit: change the script and run it again.",
             "// name, rounds, frame rates, slope, intercept, slope's standard error, 95 % interval"]
    for name, x, y in CASES:
        fit = stats.linregress(x, y)
        t = stats.t.ppf(0.975, len(x) - 2)
        low, high = fit.slope - t * fit.stderr, fit.slope + t * fit.stderr
        numbers = ", ".join(repr(float(v)) for v in y)
        rounds = ", ".join(str(v) for v in x)
        lines.append('{"%s", {%s}, {%s}, %r, %r, %r, %r, %r},' %
                     (name, rounds, numbers, float(fit.slope), float(fit.intercept), float(fit.stderr),
                      float(low), float(high)))
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--check":
        with open(sys.argv[2], encoding="utf-8") as f:
            held = f.read()
        if held != table():
            sys.exit("%s is not the reference's table: run %s > %s" % (sys.argv[2], sys.argv[0], sys.argv[2]))
        print("the drift cases' table is the reference's")
    else:
        sys.stdout.write(table())
