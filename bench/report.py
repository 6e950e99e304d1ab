#!/usr/bin/env python3
"""Merges the benchmark programs' JSON into one file, adds the `ratio` counter to each of
our figures and prints one line per figure: our median, the baseline's, ratio, target."""
import json
import sys
from pathlib import Path


def read_targets(path):
    targets = {}
    for line in Path(path).read_text().splitlines():
        line = line.split("#", 1)[0].split()
        if len(line) == 3:
            targets[line[0]] = (line[1], float(line[2]))
    return targets


def split_name(run_name):
    """'check_found/ours/real_time' -> ('check_found', 'ours')."""
    parts = [p for p in run_name.split("/") if p not in ("real_time", "process_time")]
    return "/".join(parts[:-1]), parts[-1]


def fmt_time(seconds):
    for unit, scale in (("s", 1), ("ms", 1e-3), ("µs", 1e-6)):
        if seconds >= scale:
            return f"{seconds / scale:.3g} {unit}"
    return f"{seconds / 1e-9:.3g} ns"


SCALE = {"s": 1, "ms": 1e-3, "us": 1e-6, "ns": 1e-9}


def main(out_path, targets_path, peak_paths, *result_paths):
    targets = read_targets(targets_path)
    merged = {"context": None, "benchmarks": []}
    medians = {}  # figure -> {'ours': seconds, 'baseline': seconds}
    for path in result_paths:
        text = Path(path).read_text()
        if not text.strip():
            continue  # a program whose figures the filter left out writes nothing
        data = json.loads(text)
        merged["context"] = merged["context"] or data["context"]
        for entry in data["benchmarks"]:
            merged["benchmarks"].append(entry)
            if entry.get("aggregate_name") == "median":
                figure, side = split_name(entry["run_name"])
                seconds = entry["real_time"] * SCALE[entry["time_unit"]]
                medians.setdefault(figure, {})[side] = seconds

    # A program may time its baseline beside each of our samples and set the ratio itself;
    # the median of that counter is then the figure's ratio.
    ratios = {}
    for entry in merged["benchmarks"]:
        figure, side = split_name(entry["run_name"])
        if side == "ours" and entry.get("aggregate_name") == "median" and "ratio" in entry:
            ratios[figure] = entry["ratio"]

    # Otherwise the ratio of the medians of the same run, as a counter on our entries.
    for entry in merged["benchmarks"]:
        if entry.get("run_type") != "aggregate":
            continue
        figure, side = split_name(entry["run_name"])
        sides = medians.get(figure, {})
        if figure in ratios or side != "ours":
            continue
        if "ours" in sides and sides.get("baseline"):
            entry["ratio"] = sides["ours"] / sides["baseline"]

    # Peak memory: one file per program, comma-separated; each names its figure.
    peaks = {}  # figure -> MB
    for path in (peak_paths or "").split(","):
        if not path or not Path(path).exists():
            continue
        peak = json.loads(Path(path).read_text())
        figure = peak.get("figure", "peak_memory")
        peaks[figure] = peak["median_kb"] / 1024
        merged["benchmarks"].append({
            "name": f"{figure}/ours_median", "run_name": f"{figure}/ours",
            "run_type": "aggregate", "aggregate_name": "median",
            "repetitions": len(peak["runs_kb"]), "peak_rss_mb": peaks[figure],
            "runs_kb": peak["runs_kb"], "command": peak["command"],
        })

    Path(out_path).parent.mkdir(parents=True, exist_ok=True)
    Path(out_path).write_text(json.dumps(merged, indent=2) + "\n")

    rows = [("figure", "ours", "baseline", "ratio", "target", "met")]
    all_met = True
    figures = list(targets) + sorted(f for f in medians if f not in targets)
    for figure in figures:
        kind, value = targets.get(figure, (None, None))
        if kind == "MB<=":
            peak_mb = peaks.get(figure)
            met = peak_mb is not None and peak_mb <= value
            ours = f"{peak_mb:.0f} MB" if peak_mb is not None else "not measured"
            rows.append((figure, ours, "-", "-", f"<= {value:g} MB", "yes" if met else "NO"))
            all_met &= met
            continue
        sides = medians.get(figure, {})
        if "ours" not in sides or "baseline" not in sides:
            rows.append((figure, "not measured", "-", "-", "-", "NO"))
            all_met = False
            continue
        ratio = ratios.get(figure, sides["ours"] / sides["baseline"])
        if kind == "ratio<=":
            target, met = f"ratio <= {value:g}", ratio <= value
        elif kind == "faster>=":
            target, met = f">= {value:g}x faster", ratio <= 1 / value
        else:
            target, met = "none", True
        all_met &= met
        speed = f" ({1 / ratio:.0f}x faster)" if ratio < 0.5 else ""
        rows.append((figure, fmt_time(sides["ours"]), fmt_time(sides["baseline"]),
                     f"{ratio:.3g}{speed}", target, "yes" if met else "NO"))

    widths = [max(len(row[i]) for row in rows) for i in range(len(rows[0]))]
    for row in rows:
        print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())
    print(f"\nRaw results: {out_path}")
    return 0 if all_met else 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
