"""The pick-ups of the lake level that the farm has no shape for, built like items.py's: one
object with a loose box collider a little larger than the item and its look as children."""
from items import STEEL, item
from scene import part


def knife(name, pos, yaw):
    n = item(name, pos, yaw, (0.32, 0.08, 0.12))
    n.child(part("blade", "cube", (0.06, 0.012, 0), (0.18, 0.008, 0.035), STEEL, emission=0.45))
    n.child(part("handle", "cube", (-0.09, 0.018, 0), (0.12, 0.03, 0.035), (0.95, 0.2, 0.1), emission=0.5))
    return n


def nails(name, pos, yaw):
    """A small open box of nails."""
    n = item(name, pos, yaw, (0.22, 0.12, 0.16))
    n.child(part("box", "cube", (0, 0.03, 0), (0.16, 0.06, 0.1), (0.95, 0.75, 0.15), emission=0.5))
    for k in range(5):
        n.child(part("nail", "cylinder", (-0.05 + k * 0.025, 0.07, 0.01 * (k % 2)), (0.006, 0.03, 0.006), STEEL,
                     emission=0.4, rot=(0, 0, 10 * (k - 2))))
    return n


def meat(name, pos):
    """The piece cut for the dog: a red chunk with a white bone, easy to see on the ground."""
    n = item(name, pos, 0, (0.36, 0.2, 0.26))
    n.child(part("chunk", "sphere", (0, 0.08, 0), (0.26, 0.15, 0.2), (0.75, 0.12, 0.1), emission=0.3))
    n.child(part("bone", "cylinder", (0.12, 0.08, 0), (0.03, 0.08, 0.03), (0.95, 0.92, 0.85), emission=0.3,
                 rot=(0, 0, 90)))
    return n


def paddle(name, pos, yaw):
    n = item(name, pos, yaw, (1.5, 0.1, 0.26))
    n.child(part("shaft", "cylinder", (-0.15, 0.03, 0), (0.03, 0.55, 0.03), (0.85, 0.62, 0.35), emission=0.3,
                 rot=(0, 0, 90)))
    n.child(part("blade", "cube", (0.55, 0.03, 0), (0.4, 0.02, 0.2), (0.1, 0.75, 0.95), emission=0.5))
    n.child(part("grip", "cube", (-0.7, 0.03, 0), (0.05, 0.03, 0.12), (0.85, 0.62, 0.35), emission=0.3))
    return n
