#!/usr/bin/env python3
"""Draws the progress of scripted plays as an SVG: stages cleared against hours of play. Prints their area tables
side by side, as Markdown, with the first clear, the first rebirth and the longest stretch without a clear.

    tools/autoplay/chart.py OUT.svg RUN.txt...

Each RUN.txt is what vellmor-autoplay printed; its name, without the folder and ".txt", labels its line.
"""
import re
import sys
from pathlib import Path

CLEAR = re.compile(r"^\[\s*([\d.]+) h\] clears (\w+?)_(\d+) ")
REBIRTH = re.compile(r"^\[\s*([\d.]+) h\] reborn ")
COLOURS = ["#c0623a", "#e0a040", "#7a9a3a", "#3a7a9a", "#7a4a9a", "#9a3a6a", "#4a4a4a", "#3a9a7a"]
W, H, LEFT, RIGHT, TOP, BOTTOM = 960, 560, 110, 170, 40, 50


def read(path):
    clears, rebirths, areas = [], [], []
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        if m := CLEAR.match(line):
            if m[2] not in areas:
                areas.append(m[2])
            clears.append(float(m[1]))
        elif m := REBIRTH.match(line):
            rebirths.append((float(m[1]), len(clears)))
    return clears, rebirths, areas


ROW = re.compile(r"^\| (\w+) \| ([\d.-]+) \| ([\d-]+) \| ([\d-]+) \|$")
SUMMARY = re.compile(r"^first stage: (.*); first rebirth: (.*); longest stretch without a clear: ([\d.]+) h")


def table(runs):
    names = [Path(p).stem for p in runs]
    rows, summary = {}, {}
    for name, path in zip(names, runs):
        for line in Path(path).read_text(encoding="utf-8").splitlines():
            if m := ROW.match(line):
                rows.setdefault(m[1], {})[name] = "-" if m[2] == "-" else f"{m[2]} h, Lv {m[3]}, {m[4]} R"
            elif m := SUMMARY.match(line):
                summary[name] = m.groups()
    lines = ["| area | " + " | ".join(names) + " |", "|---" * (len(names) + 1) + "|"]
    for area, cells in rows.items():
        lines.append(f"| {area} | " + " | ".join(cells.get(n, "?") for n in names) + " |")
    for i, label in enumerate(["first stage", "first rebirth", "longest dry stretch (h)"]):
        lines.append(f"| {label} | " + " | ".join(summary.get(n, ("?",) * 3)[i] for n in names) + " |")
    return "\n".join(lines)


def main():
    out, runs = sys.argv[1], sys.argv[2:]
    data = [(Path(p).stem, *read(p)) for p in runs]
    stages = max(len(c) for _, c, _, _ in data) or 1
    hours = max((c[-1] for _, c, _, _ in data if c), default=1)
    hours = max(10, (int(hours) // 10 + 1) * 10)
    x = lambda h: LEFT + (W - LEFT - RIGHT) * h / hours
    y = lambda n: H - BOTTOM - (H - TOP - BOTTOM) * n / stages
    svg = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}" '
           'font-family="sans-serif" font-size="12">',
           f'<rect width="{W}" height="{H}" fill="#fbf6ec"/>']
    # The areas, as bands, from the run that went furthest.
    furthest = max(data, key=lambda d: len(d[1]))
    counts, area_stages = {}, []
    for line in Path(runs[data.index(furthest)]).read_text(encoding="utf-8").splitlines():
        if m := CLEAR.match(line):
            counts[m[2]] = counts.get(m[2], 0) + 1
    start = 0
    for i, area in enumerate(furthest[3]):
        end = start + counts[area]
        if i % 2 == 0:
            svg.append(f'<rect x="{LEFT}" y="{y(end):.1f}" width="{W - LEFT - RIGHT}" '
                       f'height="{y(start) - y(end):.1f}" fill="#efe4cf"/>')
        svg.append(f'<text x="{LEFT - 8}" y="{(y(start) + y(end)) / 2 + 4:.1f}" text-anchor="end" '
                   f'fill="#6a5a44">{area}</text>')
        start = end
    for h in range(0, hours + 1, 10):
        svg.append(f'<line x1="{x(h):.1f}" y1="{TOP}" x2="{x(h):.1f}" y2="{H - BOTTOM}" stroke="#d8ccb4"/>')
        svg.append(f'<text x="{x(h):.1f}" y="{H - BOTTOM + 18}" text-anchor="middle" fill="#6a5a44">{h}</text>')
    svg.append(f'<rect x="{LEFT}" y="{TOP}" width="{W - LEFT - RIGHT}" height="{H - TOP - BOTTOM}" fill="none" '
               'stroke="#b8a888"/>')
    svg.append(f'<text x="{(LEFT + W - RIGHT) / 2}" y="{H - 12}" text-anchor="middle" fill="#4a3a24">'
               'hours of play (nights not counted)</text>')
    for i, (name, clears, rebirths, _) in enumerate(data):
        colour = COLOURS[i % len(COLOURS)]
        points = " ".join(f"{x(h):.1f},{y(n + 1):.1f}" for n, h in enumerate(clears))
        svg.append(f'<polyline points="{x(0):.1f},{y(0):.1f} {points}" fill="none" stroke="{colour}" '
                   'stroke-width="2" stroke-linejoin="round"/>')
        for h, n in rebirths:
            svg.append(f'<circle cx="{x(h):.1f}" cy="{y(n):.1f}" r="2" fill="{colour}"/>')
        ly = TOP + 10 + 18 * i
        svg.append(f'<line x1="{W - RIGHT + 14}" y1="{ly}" x2="{W - RIGHT + 36}" y2="{ly}" stroke="{colour}" '
                   'stroke-width="3"/>')
        svg.append(f'<text x="{W - RIGHT + 42}" y="{ly + 4}" fill="#4a3a24">{name}</text>')
    svg.append(f'<text x="{W - RIGHT + 14}" y="{TOP + 24 + 18 * len(data)}" fill="#6a5a44">dots: rebirths</text>')
    svg.append("</svg>")
    Path(out).write_text("\n".join(svg) + "\n", encoding="utf-8")
    print(table(runs))


if __name__ == "__main__":
    main()
