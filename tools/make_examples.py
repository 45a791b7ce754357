#!/usr/bin/env python3
"""Writes the made-up data files of examples/.

Every data set has a seed of its own, so a run always gives the same files and
a change to one set leaves the others alone. Axes are north, east and down,
angles are in degrees and susceptibilities in 1E-6 SI.
"""

import math
import struct
from dataclasses import dataclass
from pathlib import Path
from random import Random

EXAMPLES = Path(__file__).resolve().parent.parent / "examples"


# Vectors and tensors


def sin(degrees):
    return math.sin(math.radians(degrees))


def cos(degrees):
    return math.cos(math.radians(degrees))


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def cross(a, b):
    return [a[i - 2] * b[i - 1] - a[i - 1] * b[i - 2] for i in range(3)]


def line(trend, plunge):
    return [cos(trend) * cos(plunge), sin(trend) * cos(plunge), sin(plunge)]


def pole(azimuth_of_dip, dip):
    return line(azimuth_of_dip + 180, 90 - dip)


def line_angles(vector):
    """Trend and plunge in whole degrees, as read off a compass."""
    north, east, down = vector if vector[2] >= 0 else [-x for x in vector]
    trend = math.degrees(math.atan2(east, north))
    plunge = math.degrees(math.atan2(down, math.hypot(north, east)))
    return round(trend) % 360, round(plunge)


def plane_angles(normal):
    """Azimuth of dip and dip in whole degrees."""
    trend, plunge = line_angles(normal)
    return (trend + 180) % 360, 90 - plunge


def turn(vector, axis, angle):
    """The vector turned about a unit axis by the right-hand rule."""
    along = dot(axis, vector) * (1 - cos(angle))
    return [
        v * cos(angle) + c * sin(angle) + a * along
        for v, c, a in zip(vector, cross(axis, vector), axis)
    ]


def in_plane(vector, normal):
    """The unit vector of the plane that is nearest to the given one."""
    across = dot(vector, normal)
    projected = [v - across * n for v, n in zip(vector, normal)]
    return [x / math.hypot(*projected) for x in projected]


def scatter(rng, vector, spread):
    """The unit vector moved at random by about `spread` degrees each way."""
    moved = [x + rng.gauss(0, math.radians(spread)) for x in vector]
    return [x / math.hypot(*moved) for x in moved]


@dataclass(frozen=True)
class Ellipsoid:
    """An anisotropy given by its axes K1 and K3, its degree P and its shape T."""

    k1: list
    k3: list
    degree: float
    shape: float

    def axes(self):
        k1 = in_plane(self.k1, self.k3)
        return k1, cross(self.k3, k1), self.k3

    def values(self):
        """The principal values, with the product 1."""
        foliation = self.degree ** ((1 + self.shape) / 2)
        smallest = (self.degree * foliation) ** (-1 / 3)
        return self.degree * smallest, foliation * smallest, smallest

    def tensor(self, size):
        principal = list(zip(self.values(), self.axes()))
        return [
            size * sum(value * axis[i] * axis[j] for value, axis in principal)
            for i, j in ((0, 0), (1, 1), (2, 2), (0, 1), (1, 2), (0, 2))
        ]


def with_noise(rng, tensor, error):
    return [component + rng.gauss(0, error) for component in tensor]


# File layouts


@dataclass(frozen=True)
class Locality:
    name: str
    longitude: str = ""
    latitude: str = ""
    codes: tuple = ("", "", "", "")

    def text(self):
        codes = "".join(f"{code:4}" for code in self.codes)
        parameters = "".join(f"{p:<3}" for p in (6, 0, 6, 0))
        return f"{self.name:16}{self.longitude:7}{self.latitude:7}{codes}{parameters}"


# A fabric set: code, azimuth of dip, dip, trend and plunge.
NO_FABRIC = ("00", 0, 0, 0, 0)
SPECIMEN_SYSTEM = ("SS", 0, 0, 0, 0)


def specimen_record(name, tensor, first=NO_FABRIC, second=NO_FABRIC, field=None):
    """A remanence record has the magnetising field in place of the mean value."""
    mean = sum(tensor[:3]) / 3
    record = f"{name:12}".encode("ascii")
    record += struct.pack("<2f", mean if field is None else field, abs(mean))
    record += struct.pack("<6f", *(component / abs(mean) for component in tensor))
    for code, *angles in (first, second):
        record += struct.pack("<2s4h", code.encode("ascii"), *angles)
    return record


def geological_record(name, azimuth, plunge, first, second=NO_FABRIC):
    record = f"{name:12}{azimuth:4}{plunge:4}"
    for code, *angles in (first, second):
        record += f"{code:4}" + "".join(f"{angle:4}" for angle in angles)
    return record + "  "


def write_text(name, lines):
    text = "".join(text_line + "\r\n" for text_line in lines)
    (EXAMPLES / name).write_bytes(text.encode("ascii"))


def write_anisotropy(name, locality, records):
    header = struct.pack("<h58s4x", len(records) + 2, locality.text().encode("ascii"))
    (EXAMPLES / name).write_bytes(header + b"".join(records))


def write_geological(name, locality, records):
    write_text(name, [f" {len(records) + 2:<3}{locality.text()}", *records])


def make_factor_selection():
    factors = [(9, "L"), (13, "F"), (4, "P"), (2, "P'"), (31, "T"), (32, "U")]
    marker = "|     \r\n"
    numbers = "".join(f"{number:8}" for number, _ in factors) + f"{0:8}" * 2
    names = "".join(f"{name:>8}" for _, name in factors) + f"{0:<8}" * 2
    text = " " * 8 * 7 + numbers + marker + names + marker
    (EXAMPLES / "PAFA.SAV").write_bytes(text.encode("ascii"))


# Anisotropy


def make_slate():
    """Both limbs of a gently plunging fold with an axial-plane cleavage."""
    rng = Random(1)
    fold_axis = line(60, 12)
    hinge_bedding = pole(60, 12)
    axial_plane = turn(hinge_bedding, fold_axis, 76)
    records = []
    for number in range(1, 25):
        limb = 1 if number <= 12 else -1
        bedding = turn(hinge_bedding, fold_axis, limb * rng.uniform(20, 55))
        bedding = scatter(rng, bedding, 2)
        axis = in_plane(scatter(rng, fold_axis, 2), bedding)
        # The cleavage fans a little from limb to limb.
        cleavage = scatter(rng, turn(axial_plane, fold_axis, -4 * limb), 2.5)
        stretching = in_plane(scatter(rng, cross(cleavage, fold_axis), 5), cleavage)
        # Beds richer in chlorite are more susceptible and more anisotropic.
        size = rng.uniform(220, 440)
        fabric = Ellipsoid(
            k1=scatter(rng, stretching, 5),
            k3=scatter(rng, cleavage, 2.5),
            degree=1.09 + size / 3000 + rng.gauss(0, 0.015),
            shape=rng.gauss(0.45, 0.14),
        )
        records.append(
            specimen_record(
                f"SL{number:02}",
                fabric.tensor(size),
                ("BA", *plane_angles(bedding), *line_angles(axis)),
                ("CX", *plane_angles(cleavage), *line_angles(stretching)),
            )
        )
    locality = Locality("Slate quarry", "14.250", "49.620", ("SLAT", "ORD", "QRY", "NW"))
    write_anisotropy("SLATE.RAN", locality, records)


def make_sandstone():
    """A weak fabric laid down by a current towards 040, in beds tilted later."""
    rng = Random(2)
    records = []
    for number in range(1, 17):
        azimuth, dip = rng.randint(100, 230), rng.randint(15, 60)
        strike = (azimuth - 90) % 360
        fabric = Ellipsoid(
            k1=turn(scatter(rng, line(40, 0), 7), line(strike, 0), dip),
            k3=turn(scatter(rng, line(0, 90), 3), line(strike, 0), dip),
            degree=rng.gauss(1.035, 0.007),
            shape=rng.gauss(0.55, 0.14),
        )
        tensor = fabric.tensor(rng.uniform(70, 160))
        bedding = ("B0", azimuth, dip, strike, 0)
        records.append(specimen_record(f"SA{number:02}", tensor, bedding))
    locality = Locality("River cliff", "14.410", "49.705", ("SAND", "CRET", "RIV", "NE"))
    write_anisotropy("SANDST.RAN", locality, records)


def describe(label, fabric):
    values = "".join(f"{value:7.4f}" for value in fabric.values())
    axes = "".join("{:6}/{:2}".format(*line_angles(axis)) for axis in fabric.axes())
    return f"{label:6}{values}{fabric.degree:8.3f}{fabric.shape:7.2f}  {axes}"


def make_granite():
    """The same biotite in every specimen, with widely varying magnetite."""
    rng = Random(3)
    biotite = Ellipsoid(line(30, 0), line(300, 20), degree=1.08, shape=0.6)
    magnetite = Ellipsoid(line(140, 25), line(320, 65), degree=1.20, shape=-0.3)
    # Remanence has the cubes of the principal values of susceptibility.
    remanence = Ellipsoid(magnetite.k1, magnetite.k3, magnetite.degree**3, magnetite.shape)
    biotite_size = 180
    magnetite_sizes = [420, 60, 1500, 250, 2400, 850, 130, 1900, 600, 3000, 1150, 320]

    susceptibilities, remanences, table = [], [], []
    for number, size in enumerate(magnetite_sizes, start=1):
        name = f"GR{number:02}"
        parts = zip(biotite.tensor(biotite_size), magnetite.tensor(size))
        total = with_noise(rng, [para + ferro for para, ferro in parts], 0.3)
        susceptibilities.append(specimen_record(name, total))
        remanence_size = 2.5e-6 * size
        tensor = with_noise(rng, remanence.tensor(remanence_size), 3e-4 * remanence_size)
        remanences.append(specimen_record(name, tensor, field=100))
        table.append(f"{name}{size:6}")

    locality = Locality("Granite tor", "13.980", "49.480", ("GRAN", "CARB", "TOR", "SW"))
    write_anisotropy("GRANITE.RAN", locality, susceptibilities)
    write_anisotropy("GRANITE.ARE", locality, remanences)
    write_text(
        "GRANITE.TXT",
        [
            "GRANITE - the components planted in GRANITE.RAN and GRANITE.ARE",
            "",
            "Mean ferromagnetic susceptibility (1E-6 SI), to be typed in the",
            "AMS & AMR Component Separation:",
            "",
            *("    " + "        ".join(table[row::3]) for row in range(3)),
            "",
            "Planted tensors (principal values with the product 1):",
            "",
            "           k1     k2     k3       P      T      K1 D/I   K2 D/I   K3 D/I",
            describe("ferro", magnetite),
            describe("para", biotite),
            "",
            f"The paramagnetic susceptibility is {biotite_size}E-6 SI in every specimen.",
            "The Henry & Daly separation of GRANITE.RAN finds the ferro tensor; the",
            "AMS & AMR separation leaves the para tensor in GRANITE.ASP.",
        ],
    )


def make_dyke():
    """Cores drilled every which way from a dyke with a flow fabric."""
    rng = Random(4)
    records, orientations = [], []
    for number in range(1, 11):
        name = f"D{number}"
        wall = scatter(rng, pole(250, 80), 2)
        flow = in_plane(scatter(rng, line(335, 25), 3), wall)
        k1, k3 = scatter(rng, flow, 3), scatter(rng, wall, 3)

        azimuth, plunge = rng.randrange(360), rng.randint(10, 75)
        x, y = line(azimuth, plunge), line(azimuth + 90, 0)
        specimen_axes = x, y, cross(x, y)
        fabric = Ellipsoid(
            k1=[dot(axis, k1) for axis in specimen_axes],
            k3=[dot(axis, k3) for axis in specimen_axes],
            degree=rng.gauss(1.06, 0.01),
            shape=rng.gauss(-0.2, 0.15),
        )
        tensor = fabric.tensor(rng.uniform(14000, 32000))
        records.append(specimen_record(name, tensor, SPECIMEN_SYSTEM))
        structure = ("VW", *plane_angles(wall), *line_angles(flow))
        orientations.append(geological_record(name, azimuth, plunge, structure))

    # The transformation brings the rest of the locality data over.
    write_anisotropy("DYKE.RAN", Locality("DYKE"), records)
    locality = Locality("Road-cut dyke", "14.105", "49.555", ("DOLE", "PERM", "CUT", "W"))
    write_geological("DYKE.GED", locality, orientations)


# Thermomagnetic curves

CURVE_NOISE = 0.1


@dataclass(frozen=True)
class Powder:
    """A specimen, with the parts of its total susceptibility at 20 degrees."""

    ferro: float
    para: float
    volume: float
    density: float

    def curie_law(self, temperature):
        return self.para * 293 / (temperature + 273)

    def bulk(self, total):
        return 10 * total / self.volume

    def parameters(self, room_temperature):
        """Bulk susceptibility, volume, mass and density, in agreement."""
        bulk = self.bulk(self.ferro + self.curie_law(room_temperature))
        return bulk, self.volume, self.volume * self.density, self.density


def heating(rng, first, last):
    temperatures = [first]
    while temperatures[-1] < last - 4:
        temperatures.append(temperatures[-1] + rng.gauss(3, 0.25))
    return temperatures + [last]


def cooling(rng, first, last):
    """Cooling slows down below 90 degrees, where the reading steps back at times."""
    temperatures = [first - 2]
    while temperatures[-1] > last:
        in_tail = temperatures[-1] < 90
        if in_tail and len(temperatures) % 7 == 0:
            step = -rng.uniform(0.2, 0.6)
        else:
            step = rng.gauss(1.8 if in_tail else 3, 0.25)
        temperatures.append(temperatures[-1] - step)
    return temperatures


def furnace_signal(temperature):
    return -140 + 2 * (temperature / 700) - 0.8 * (temperature / 700) ** 2


def cryostat_signal(temperature):
    return -95 + 1.5 * temperature / 200


def magnetite_fraction(temperature):
    """Flat up to 350 degrees, then a Hopkinson peak and the drop at 580."""
    peak = 0.18 * math.exp(-(((temperature - 535) / 55) ** 2))
    return (1 + peak) / (1 + math.exp((temperature - 572) / 4))


def write_raw_curve(name, rng, points, parameters=(0, 0, 0, 0), state="EMPTY"):
    lines = [
        "TIME    TEMP    TSUSC  CSUSC",
        "{:.1f},{:.3f},{:.3f},{:.3f},0,{}".format(*parameters, state),
    ]
    for index, (temperature, susceptibility) in enumerate(points):
        reading = susceptibility + rng.gauss(0, CURVE_NOISE)
        lines.append(f"{17 * index:4}{temperature:8.1f}{reading:9.2f}{0:7}")
    write_text(name, lines)


def make_furnace():
    rng = Random(9)
    temperatures = heating(rng, 20.5, 702) + cooling(rng, 702, 38)
    outliers = {58: 1.6, 171: -1.3, 333: 1.9}
    points = [
        (temperature, furnace_signal(temperature) + outliers.get(number, 0))
        for number, temperature in enumerate(temperatures, start=1)
    ]
    write_raw_curve("FURNACE.CUR", rng, points)


def make_cryostat():
    rng = Random(6)
    points = [(t, cryostat_signal(t)) for t in heating(rng, -195, 0)]
    write_raw_curve("CRYOSTAT.CLW", rng, points)


def make_specimen_curves():
    basalt = Powder(ferro=150, para=25, volume=0.25, density=2.9)
    shale = Powder(ferro=2, para=12, volume=0.4, density=2.6)
    oxidised = 0.08

    def basalt_point(temperature, magnetite_left):
        ferro = basalt.ferro * magnetite_left * magnetite_fraction(temperature)
        return temperature, ferro + basalt.curie_law(temperature) + furnace_signal(temperature)

    rng = Random(7)
    points = [basalt_point(t, 1) for t in heating(rng, 22, 700)]
    points += [basalt_point(t, 1 - oxidised) for t in cooling(rng, 700, 40)]
    write_raw_curve("BASALT.CUR", rng, points, basalt.parameters(22), "NO")

    rng = Random(8)
    points = [
        (t, shale.ferro + shale.curie_law(t) + cryostat_signal(t)) for t in heating(rng, -194, 0)
    ]
    write_raw_curve("SHALE.CLW", rng, points, shale.parameters(0), "NO")

    def row(name, powder, interval):
        totals = powder.ferro, powder.para
        values = *totals, *map(powder.bulk, totals)
        return f"{name:12}" + "".join(f"{value:9.1f}" for value in values) + f"{interval:>15}"

    write_text(
        "BASALT.TXT",
        [
            "BASALT - the components planted in BASALT.CUR and SHALE.CLW",
            "",
            "Susceptibility at 20 degrees C (1E-6 SI):",
            "",
            "                Total    Total     Bulk     Bulk        Fitting",
            "                ferro     para    ferro     para       interval",
            row("BASALT.CUR", basalt, "20,350"),
            row("SHALE.CLW", shale, "-194,0"),
            "",
            "The paramagnetic parts follow the Curie law. The magnetite of the basalt is",
            "constant below 350 degrees, has a small peak near 535 and is lost at about",
            f"580. Heating destroys {oxidised:.0%} of it, so the cooling curve runs lower.",
            "",
            "In MORVIN6, first open FURNACE.CUR as a free furnace file (F) and smooth it.",
            "Its points 58, 171 and 333 are outliers: delete or accept them. Then open",
            "BASALT.CUR as a specimen file (S) and choose item 6, subtracting FURNACE.CUR.",
            "Item 7 shows the components found. CRYOSTAT.CLW serves SHALE.CLW likewise.",
        ],
    )


NOTES = """\
FIELD NOTES on the example files. All places and data are made up.

SLATE.RAN     Slate from both limbs of a fold that plunges gently to 060.
              Code BA: bedding and fold axis. Code CX: cleavage and
              stretching lineation. K3 lies near the pole of the cleavage.
SANDST.RAN    Sandstone with a weak fabric from a current towards 040.
              Code B0: bedding and its strike. The beds are tilted, so the
              axes group best in the palaeogeographic system of B0.
GRANITE.RAN   Granite with biotite and a varying amount of magnetite.
GRANITE.ARE   Its remanence anisotropy, for the AMS & AMR separation.
GRANITE.TXT   The values to type in, and what both separations should find.
DYKE.RAN      Dolerite dyke, still in specimen coordinates (code SS).
DYKE.GED      Its core orientations; code VW: dyke wall and flow direction.
              Transform DYKE.RAN in the Additional Edit Offer and the
              scattered axes become a flow fabric with K1 near 335/25.
BASALT.CUR    Raw thermomagnetic curve for MORVIN6, up to 700 C and back.
FURNACE.CUR   The free furnace that goes with it.
SHALE.CLW     Raw low-temperature curve, from -194 to 0 C.
CRYOSTAT.CLW  The free cryostat that goes with it.
BASALT.TXT    How to process the curves, and what should come out.
PAFA.SAV      The selection of anisotropy factors: L, F, P, P', T and U.
"""


def main():
    EXAMPLES.mkdir(exist_ok=True)
    make_factor_selection()
    make_slate()
    make_sandstone()
    make_granite()
    make_dyke()
    make_furnace()
    make_cryostat()
    make_specimen_curves()
    write_text("NOTES.ASC", NOTES.splitlines())


if __name__ == "__main__":
    main()
