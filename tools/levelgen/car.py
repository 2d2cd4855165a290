"""The farm's old car, built from primitives: body, cabin, glass, bumpers, lights and wheels.
Its front is local +Z; the wheels' axles run along local X."""
import items
from scene import Node, box_collider, part

PAINT = (0.22, 0.32, 0.45)
RUST = (0.42, 0.22, 0.12)
WHEELS = (("RearLeft", -0.82, -1.35), ("RearRight", 0.82, -1.35), ("FrontLeft", -0.82, 1.35),
          ("FrontRight", 0.82, 1.35))


def car(name, pos, yaw, wheel_names, lights_on=False, paint=PAINT):
    """A car; `wheel_names` maps a wheel ("FrontLeft", ...) to its object's name and whether it
    is fitted (shown) at the start; `paint` colours the bodywork."""
    root = Node(name, pos, (0, yaw, 0)).add(box_collider((1.8, 1.45, 4.3), (0, 0.85, 0)))
    root.child(part("body", "cube", (0, 0.72, 0), (1.74, 0.62, 4.2), paint, shadow=True))
    root.child(part("hood", "cube", (0, 1.04, 1.35), (1.66, 0.06, 1.3), paint))
    root.child(part("trunk", "cube", (0, 1.04, -1.55), (1.66, 0.06, 0.9), paint))
    root.child(part("cabin", "cube", (0, 1.36, -0.25), (1.52, 0.6, 1.9), paint))
    for side in (-1, 1):
        root.child(part("sideWindow", "cube", (side * 0.765, 1.38, -0.25), (0.01, 0.42, 1.6), (0.06, 0.08, 0.1)))
        root.child(part("doorLine", "cube", (side * 0.872, 0.8, 0.1), (0.005, 0.5, 0.01), (0.1, 0.12, 0.16)))
        root.child(part("handle", "cube", (side * 0.875, 0.9, -0.15), (0.01, 0.03, 0.14), (0.7, 0.7, 0.72)))
        root.child(part("mirror", "cube", (side * 0.92, 1.15, 0.5), (0.12, 0.08, 0.04), paint))
        root.child(part("rustPatch", "cube", (side * 0.871, 0.55, 1.3), (0.005, 0.2, 0.45), RUST))
    root.child(part("windscreen", "cube", (0, 1.38, 0.72), (1.44, 0.5, 0.02), (0.08, 0.1, 0.14), rot=(-28, 0, 0)))
    root.child(part("rearScreen", "cube", (0, 1.38, -1.22), (1.44, 0.46, 0.02), (0.08, 0.1, 0.14), rot=(30, 0, 0)))
    for z in (2.13, -2.13):
        root.child(part("bumper", "cube", (0, 0.5, z), (1.8, 0.14, 0.1), (0.6, 0.62, 0.64)))
    glow = 1.0 if lights_on else 0.15
    for x in (-0.6, 0.6):
        root.child(part("headlight", "cylinder", (x, 0.82, 2.1), (0.24, 0.02, 0.24), (1.0, 0.95, 0.75), rot=(90, 0, 0),
                        emission=glow))
        root.child(part("taillight", "cube", (x, 0.85, -2.1), (0.3, 0.12, 0.02), (0.8, 0.05, 0.05),
                        emission=0.8 if lights_on else 0.2))
    root.child(part("grille", "cube", (0, 0.72, 2.11), (0.8, 0.22, 0.01), (0.12, 0.12, 0.12)))
    root.child(part("plate", "cube", (0, 0.5, -2.19), (0.5, 0.12, 0.01), (0.85, 0.8, 0.5)))
    for key, x, z in WHEELS:
        wheel_name, fitted = wheel_names[key]
        w = items.wheel(wheel_name, (x, 0.33, z), (0, 0, 90), active=fitted, glow=0.0)
        w.components = []  # a fitted wheel is part of the car's own collider
        root.child(w)
    root.child(part("arches", "cube", (0, 0.45, 0), (1.76, 0.2, 3.6), (0.05, 0.05, 0.06)))
    return root
