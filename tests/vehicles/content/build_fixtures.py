#!/usr/bin/env python3
"""Writes the car suites' yards beside this file, from the pieces the level
scene's cars are built of (scenes/tools/car_parts.py)."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))

from car_parts import ENEMY_LOOK, TRAFFIC_LOOKS, enemy_car, pursuer, traffic_car  # noqa: E402
from scene_parts import camera  # noqa: E402


def ground(size=400):
    return {"name": "Ground", "components": {"BoxCollider": {"size": [size, 0.2, size], "center": [0, -0.1, 0]}}}


def write(name, objects):
    with open(os.path.join(HERE, name + ".json"), "w") as f:
        json.dump({"objects": objects}, f, indent=1)
        f.write("\n")


# The player's car 0 on open ground, with the scene's camera.
write("drive_yard", [ground(), camera([0, 5, -10], [15, 0, 0]), {"template": "player0", "name": "Player0"}])

# The same car with a zombie standing in its way.
write("zombie_yard", [ground(60), camera([0, 5, -10], [15, 0, 0]), {"template": "player0", "name": "Player0"},
                      {"template": "zombie", "name": "Zombie", "transform": {"position": [0, 0, 12], "rotation": [0, 180, 0]}}])

# A traffic car and its route; the tests move the waypoints. Node1 has a child
# of its own, which the route takes too, after its parent.
route = {"name": "Route", "components": {"Path": {}}, "children": [
    {"name": "Node0", "transform": {"position": [0, 0, 30]}},
    {"name": "Node1", "transform": {"position": [30, 0, 30]},
     "children": [{"name": "Node1a", "transform": {"position": [0, 0, -30]}}]},
    {"name": "Node2", "transform": {"position": [30, 0, 0]}}]}
write("traffic_yard", [ground(), route, traffic_car("Car", "Car", "Route", TRAFFIC_LOOKS[0], (0, 0, 0), 0)])

# A pursuer, its target, and a fire switch with its marker.
chaser = pursuer("Chaser", "Chaser", TRAFFIC_LOOKS[3], (0, 0, 0), 0)
chaser["components"]["CarIA"]["EnemyPlayer"] = "Target"
write("pursuit_yard", [ground(), chaser, {"name": "Target", "transform": {"position": [0, 0, 200]}},
                       {"name": "Marker", "transform": {"position": [17, 0, 0]}},
                       {"name": "Gunner", "components": {"MoveCarAI": {"DistnionPoint": "Marker"}}}])

# An enemy car to shoot.
write("wreck_yard", [ground(), enemy_car("Wreck", "Wreck", ENEMY_LOOK, (0, 0, 0), 0)])
