#!/usr/bin/python3
# Writes tests/results/interval_reference.h: the cases of the comparison's interval with the values
# SciPy gives for them (Welch's t-test on the logarithms, Student's t quantile), for the native test
# to check against. Run it again after changing a case:
#     scripts/interval-reference.py > tests/results/interval_reference.h
# Needs Debian's python3-scipy (scripts/install-deps.sh installs it).
import math
import numpy
import scipy
import scipy.stats

# (name, A, B): a side is a list of average frame rates, or (count, base, amplitude, step) for
# base * (1 + amplitude * sin(step * i)), i = 1..count, made the same way by the test.
CASES = [
    ("two runs each", [40.0, 42.0], [41.0, 44.0]),
    ("three against three at 2 %", [60.0, 61.2, 58.9], [62.1, 60.8, 63.0]),
    ("B slower", [80.0, 81.5, 79.0, 80.7], [75.2, 76.0, 74.1]),
    ("no spread in A", [50.0, 50.0, 50.0], [51.0, 52.0, 53.0]),
    ("no spread in B, two runs", [50.0, 52.0], [49.0, 49.0]),
    ("very unequal spreads", [60.0, 60.01, 59.99], [30.0, 90.0, 60.0, 45.0]),
    ("five against eight", [33.1, 34.0, 32.7, 33.8, 33.3], [35.0, 34.1, 36.2, 35.5, 34.8, 35.9, 34.4, 35.1]),
    ("next to no frame rate against thousands", [0.5, 0.6], [1000.0, 1200.0, 1100.0]),
    ("two against ten thousand", [61.0, 59.5], (10000, 60.0, 0.03, 0.7)),
    ("ten thousand each", (10000, 60.0, 0.03, 0.7), (10000, 61.0, 0.02, 1.3)),
]


# (standard deviation of the logarithms, difference in %): runs of each that tell them apart.
RUN_COUNTS = [(0.001, 2.0), (0.01, 2.0), (0.02, 2.0), (0.03, 2.0), (0.05, 2.0), (0.08, 2.0), (0.02, 0.5),
              (0.02, 10.0), (0.005, 0.5), (0.1, 1.0)]


def runs_to_tell_apart(sd, percent):
    scale = (sd / math.log1p(percent / 100)) ** 2
    z = scipy.stats.norm.ppf(0.90)
    n = 2
    while n < 2 * (scipy.stats.t.ppf(0.975, 2 * n - 2) + z) ** 2 * scale:
        n += 1
    return n


def values(side):
    if isinstance(side, list):
        return side
    count, base, amplitude, step = side
    return [base * (1 + amplitude * math.sin(step * i)) for i in range(1, count + 1)]


def cpp_side(side):
    if isinstance(side, list):
        return "{{" + ", ".join(repr(v) for v in side) + "}, {}}"
    count, base, amplitude, step = side
    return "{{}, {%d, %r, %r, %r}}" % (count, base, amplitude, step)


print("// Written by scripts/interval-reference.py with SciPy %s; do not edit by hand." % scipy.__version__)
print("// ratio, low, high: B over A and its 95 % interval; t, df: Welch's test on the logarithms;")
print("// critical_t: Student's t at 0.975 for df.")
print("#pragma once")
print("// clang-format off")
print("#include <vector>")
print()
print("struct GeneratedRuns {")
print("  int count = 0;")
print("  double base = 0, amplitude = 0, step = 0;")
print("};")
print("struct ReferenceSide {")
print("  std::vector<double> averages;")
print("  GeneratedRuns generated;")
print("};")
print("struct ReferenceCase {")
print("  const char* name;")
print("  ReferenceSide a, b;")
print("  double ratio, low, high, t, df, critical_t;")
print("};")
print()
print("struct RunCountCase {")
print("  double log_sd, difference_percent;")
print("  int runs;")
print("};")
print()
print("inline const ReferenceCase kReferenceCases[] = {")
for name, a, b in CASES:
    la, lb = numpy.log(values(a)), numpy.log(values(b))
    result = scipy.stats.ttest_ind(lb, la, equal_var=False)
    va, vb = la.var(ddof=1) / len(la), lb.var(ddof=1) / len(lb)
    df = (va + vb) ** 2 / (va ** 2 / (len(la) - 1) + vb ** 2 / (len(lb) - 1))
    critical = scipy.stats.t.ppf(0.975, df)
    difference = lb.mean() - la.mean()
    se = math.sqrt(va + vb)
    print('    {"%s", %s, %s, %r, %r, %r, %r, %r, %r},' % (
        name, cpp_side(a), cpp_side(b), math.exp(difference), math.exp(difference - critical * se),
        math.exp(difference + critical * se), float(result.statistic), df, float(critical)))
print("};")
print()
print("inline const RunCountCase kRunCountCases[] = {")
for sd, percent in RUN_COUNTS:
    print("    {%r, %r, %d}," % (sd, percent, runs_to_tell_apart(sd, percent)))
print("};")
print("// clang-format on")
