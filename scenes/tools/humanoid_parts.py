"""The jointed body of the game's people (soldiers and zombies), posed by the
HumanoidRig component on the same object: hips, spine, head, arms with
forearms, legs with shins. Each joint is an empty pivot; its drawn part hangs
from it, so the clips turn limbs about their joints."""


def _mesh(shape, pos, scale, colour):
    return {"name": "Mesh", "transform": {"position": list(pos), "scale": list(scale)},
            "components": {"MeshRenderer": {"mesh": shape, "color": list(colour)}}}


def _model(model, part, s):
    """A joint's drawn part as one of the game's models (scenes/tools/models/humanoids.py)."""
    return {"name": "Mesh", "transform": {"position": [0, 0, 0], "scale": [s, s, s]},
            "components": {"MeshRenderer": {"mesh": f"{model}_{part}", "color": [1, 1, 1, 1]}}}


def _joint(name, pos, children):
    return {"name": name, "transform": {"position": list(pos)}, "children": children}


def weapon_sets(s, gun_colour=(0.12, 0.12, 0.12, 1), rifle_model=None):
    """The two weapon sets held in the right hand: the rifle and the cube."""
    if rifle_model:
        parts = [{"name": "Mesh", "transform": {"position": [0, 0.02 * s, -0.05 * s], "scale": [s, s, s]},
                  "components": {"MeshRenderer": {"mesh": rifle_model, "color": [1, 1, 1, 1]}}}]
    else:
        parts = [_mesh("box", (0, 0, 0), (0.07 * s, 0.1 * s, 0.7 * s), gun_colour),
                 _mesh("box", (0, -0.08 * s, -0.1 * s), (0.05 * s, 0.14 * s, 0.08 * s), gun_colour)]
    rifle = {"name": "Rifle", "transform": {"position": [0, -0.28 * s, 0.2 * s]}, "children": parts}
    cube = {"name": "Cube", "transform": {"position": [0, -0.3 * s, 0.08 * s]},
            "children": [_mesh("box", (0, 0, 0), (0.2 * s, 0.2 * s, 0.2 * s), (0.8, 0.6, 0.1, 1))]}
    return [rifle, cube]


def body(s, skin, shirt, trousers, head_shape="sphere", hand_items=None, helmet=None, model=None):
    """Children for a person of height about 1.8 * s standing on its object's origin.
    With `model` ("zombie", "soldier" ...) each joint draws that kind's model of its part
    instead of boxes in the given colours (the models have their own clothes and helmet)."""
    if model:
        return _model_body(s, model, hand_items)
    limb = 0.2 * s
    def arm(side):
        x = 0.25 * s * side
        fore = _joint(("Left" if side < 0 else "Right") + "Forearm", (0, -0.3 * s, 0),
                      [_mesh("box", (0, -0.14 * s, 0), (0.12 * s, 0.28 * s, 0.12 * s), skin)] +
                      ((hand_items or []) if side > 0 else []))
        return _joint(("Left" if side < 0 else "Right") + "Arm", (x, 0.5 * s, 0),
                      [_mesh("box", (0, -0.15 * s, 0), (0.14 * s, 0.3 * s, 0.14 * s), shirt), fore])
    def leg(side):
        shin = _joint(("Left" if side < 0 else "Right") + "Shin", (0, -0.45 * s, 0),
                      [_mesh("box", (0, -0.22 * s, 0), (0.15 * s, 0.44 * s, 0.15 * s), trousers),
                       _mesh("box", (0, -0.45 * s, 0.05 * s), (0.15 * s, 0.06 * s, 0.25 * s), (0.1, 0.08, 0.06, 1))])
        return _joint(("Left" if side < 0 else "Right") + "Leg", (0.11 * s * side, -0.02 * s, 0),
                      [_mesh("box", (0, -0.22 * s, 0), (limb, 0.45 * s, limb), trousers), shin])
    head_parts = [_mesh(head_shape, (0, 0.14 * s, 0), (0.26 * s, 0.28 * s, 0.26 * s), skin)]
    if helmet:
        head_parts.append(_mesh("sphere", (0, 0.22 * s, 0), (0.3 * s, 0.18 * s, 0.3 * s), helmet))
    spine = _joint("Spine", (0, 0.08 * s, 0), [
        _mesh("box", (0, 0.27 * s, 0), (0.46 * s, 0.5 * s, 0.26 * s), shirt),
        _joint("Head", (0, 0.58 * s, 0), head_parts), arm(-1), arm(1)])
    hips = _joint("Hips", (0, 0.92 * s, 0), [
        _mesh("box", (0, 0, 0), (0.4 * s, 0.16 * s, 0.24 * s), trousers), spine, leg(-1), leg(1)])
    return [hips]


def _model_body(s, model, hand_items):
    """The same joints as body(), each drawing its part of the kind's models."""
    def arm(side):
        prefix = "Left" if side < 0 else "Right"
        fore = _joint(prefix + "Forearm", (0, -0.3 * s, 0),
                      [_model(model, "forearm", s)] + ((hand_items or []) if side > 0 else []))
        return _joint(prefix + "Arm", (0.25 * s * side, 0.5 * s, 0), [_model(model, "upperarm", s), fore])

    def leg(side):
        prefix = "Left" if side < 0 else "Right"
        shin = _joint(prefix + "Shin", (0, -0.45 * s, 0), [_model(model, "shin", s)])
        return _joint(prefix + "Leg", (0.11 * s * side, -0.02 * s, 0), [_model(model, "thigh", s), shin])

    spine = _joint("Spine", (0, 0.08 * s, 0), [
        _model(model, "torso", s), _joint("Head", (0, 0.58 * s, 0), [_model(model, "head", s)]), arm(-1), arm(1)])
    return [_joint("Hips", (0, 0.92 * s, 0), [_model(model, "hips", s), spine, leg(-1), leg(1)])]
