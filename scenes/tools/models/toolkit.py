"""A small low-poly modelling kit: convex pieces (boxes, prisms, cones, rounded
blobs) painted one colour each and merged into one mesh, written as
scenes/meshes/NAME.mesh (the format is described in backends/render/mesh_file.h).

Every face is flat-shaded: each face's corners carry the face's normal, which
gives the faceted look (the file keeps each distinct corner once). The
game's world is left-handed (+x right, +y up, +z forward), so a triangle's
corners run so that (B - A) x (C - A) points into the piece; the kit orders
them itself from each piece's centre.
"""
import math
import os

MESHES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "meshes")


def _sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def _cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def _dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def _unit(a):
    n = math.sqrt(_dot(a, a)) or 1.0
    return (a[0] / n, a[1] / n, a[2] / n)


def rotate(p, yaw=0.0, pitch=0.0, roll=0.0):
    """Roll about z, then pitch about x, then yaw about y (degrees), as the scenes turn objects."""
    x, y, z = p
    if roll:
        c, s = math.cos(math.radians(roll)), math.sin(math.radians(roll))
        x, y = x * c - y * s, x * s + y * c
    if pitch:
        c, s = math.cos(math.radians(pitch)), math.sin(math.radians(pitch))
        y, z = y * c - z * s, y * s + z * c
    if yaw:
        c, s = math.cos(math.radians(yaw)), math.sin(math.radians(yaw))
        x, z = x * c + z * s, -x * s + z * c
    return (x, y, z)


class Mesh:
    def __init__(self):
        self.vertices = []  # (position, normal, colour)
        self.triangles = []

    def _piece(self, corners, faces, colour, at, yaw, pitch, roll):
        """Adds a convex piece: `corners` round its own origin, `faces` as corner-number polygons."""
        placed = [tuple(c + o for c, o in zip(rotate(p, yaw, pitch, roll), at)) for p in corners]
        centre = tuple(sum(p[i] for p in placed) / len(placed) for i in range(3))
        for face in faces:
            poly = [placed[i] for i in face]
            for k in range(1, len(poly) - 1):
                a, b, c = poly[0], poly[k], poly[k + 1]
                n = _cross(_sub(b, a), _sub(c, a))
                if _dot(n, n) < 1e-12:
                    continue
                mid = ((a[0] + b[0] + c[0]) / 3, (a[1] + b[1] + c[1]) / 3, (a[2] + b[2] + c[2]) / 3)
                outward = _sub(mid, centre)
                if _dot(n, outward) > 0:  # (B-A)x(C-A) must point inward
                    b, c = c, b
                    n = (-n[0], -n[1], -n[2])
                normal = _unit((-n[0], -n[1], -n[2]))
                first = len(self.vertices)
                for p in (a, b, c):
                    self.vertices.append((p, normal, colour[:3]))
                self.triangles.append((first, first + 1, first + 2))
        return self

    def box(self, at, size, colour=(1, 1, 1), yaw=0, pitch=0, roll=0, taper=1.0):
        """A box `size` across centred at `at`; `taper` narrows its top (x and z) to that share."""
        sx, sy, sz = (s / 2 for s in size)
        t = taper
        corners = [(-sx, -sy, -sz), (sx, -sy, -sz), (sx, -sy, sz), (-sx, -sy, sz),
                   (-sx * t, sy, -sz * t), (sx * t, sy, -sz * t), (sx * t, sy, sz * t), (-sx * t, sy, sz * t)]
        faces = [(0, 1, 2, 3), (4, 5, 6, 7), (0, 1, 5, 4), (1, 2, 6, 5), (2, 3, 7, 6), (3, 0, 4, 7)]
        return self._piece(corners, faces, colour, at, yaw, pitch, roll)

    def prism(self, at, radius, height, colour, sides=8, top=None, yaw=0, pitch=0, roll=0, squash=(1, 1), turn=0.0):
        """An upright prism (a low-poly cylinder) `height` tall centred at `at`; `top` radius makes a cone or
        frustum; `turn` (degrees) turns the corners about the axis, `squash` stretches them in x and z."""
        top = radius if top is None else top
        h = height / 2
        corners = []
        for ring, (r, y) in enumerate(((radius, -h), (max(top, 1e-4), h))):
            for i in range(sides):
                a = 2 * math.pi * (i + 0.5) / sides + math.radians(turn)
                corners.append((math.cos(a) * r * squash[0], y, math.sin(a) * r * squash[1]))
        faces = [tuple(range(sides)), tuple(range(sides, 2 * sides))]
        faces += [(i, (i + 1) % sides, sides + (i + 1) % sides, sides + i) for i in range(sides)]
        return self._piece(corners, faces, colour, at, yaw, pitch, roll)

    def blob(self, at, size, colour, sides=7, rings=4, yaw=0, pitch=0, roll=0, jitter=0.0, seed=1):
        """A faceted ellipsoid `size` across; `jitter` roughens it (rocks, foliage)."""
        rx, ry, rz = (s / 2 for s in size)
        corners = [(0, ry, 0)]
        state = seed * 9301 + 49297
        for r in range(1, rings):
            theta = math.pi * r / rings
            for i in range(sides):
                state = (state * 9301 + 49297) % 233280
                k = 1 + jitter * (state / 233280 - 0.5)
                phi = 2 * math.pi * (i + 0.5 * (r % 2)) / sides
                corners.append((math.sin(theta) * math.cos(phi) * rx * k, math.cos(theta) * ry * k,
                                math.sin(theta) * math.sin(phi) * rz * k))
        corners.append((0, -ry, 0))
        last = len(corners) - 1
        faces = [(0, 1 + i, 1 + (i + 1) % sides) for i in range(sides)]
        for r in range(rings - 2):
            a, b = 1 + r * sides, 1 + (r + 1) * sides
            for i in range(sides):
                j = (i + 1) % sides
                faces += [(a + i, b + i, b + j), (a + i, b + j, a + j)]
        base = 1 + (rings - 2) * sides
        faces += [(last, base + i, base + (i + 1) % sides) for i in range(sides)]
        # A blob's faces are triangles already; each is checked against the blob's centre.
        return self._piece(corners, faces, colour, at, yaw, pitch, roll)

    def add(self, other, at=(0, 0, 0), yaw=0, scale=1.0):
        """Merges another mesh, turned by `yaw` and moved to `at`."""
        first = len(self.vertices)
        for p, n, c in other.vertices:
            q = rotate(tuple(v * scale for v in p), yaw)
            self.vertices.append((tuple(a + b for a, b in zip(q, at)), rotate(n, yaw), c))
        self.triangles += [(a + first, b + first, c + first) for a, b, c in other.triangles]
        return self

    def triangle_count(self):
        return len(self.triangles)

    def write(self, name):
        """Writes the mesh in the compact form the game reads (backends/render/mesh_file.h):
        each distinct vertex once, grouped by colour and normal, which are written only
        when they change. A flat-shaded face's corners share its normal and colour, and a
        face's triangles share corners, so the file is about 40% of one with every corner
        written in full."""
        os.makedirs(MESHES, exist_ok=True)
        lines = ["overrun-mesh 2", f"# {name}: written by scenes/tools/models/build_models.py; edit that, not this"]
        written = [tuple(_number(x) for x in (*p, *n, *c)) for p, n, c in self.vertices]
        groups = {}
        for v in dict.fromkeys(written):
            groups.setdefault((v[6:9], v[3:6]), []).append(v)
        number = {}
        colour = normal = None
        for (c, n), members in groups.items():
            if c != colour:
                lines.append("c " + " ".join(c))
                colour = c
            if n != normal:
                lines.append("n " + " ".join(n))
                normal = n
            for v in members:
                number[v] = len(number)
                lines.append("v " + " ".join(v[:3]))
        for t in self.triangles:
            lines.append("t %d %d %d" % tuple(number[written[i]] for i in t))
        with open(os.path.join(MESHES, name + ".mesh"), "w") as f:
            f.write("\n".join(lines) + "\n")


def _number(x):
    """Four significant digits; what rounds away at that (a sine's 1e-17 for 0, -0) is 0."""
    text = f"{x:.4g}"
    return "0" if abs(x) < 5e-5 else text
