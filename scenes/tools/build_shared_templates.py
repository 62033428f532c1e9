"""Templates the scenes share that no set piece builds: the burning barrel and
the player's bullet. Written as they are; run it (or scripts/content) after
changing one:

    python3 scenes/tools/build_shared_templates.py
"""
from scene_parts import write_template

# An explosive drum: it burns and goes up once its health is shot away.
BARREL = {'name': 'Barrel',
 'components': {'CapsuleCollider': {'radius': 0.55, 'height': 1.4, 'isTrigger': True},
                'HaethEnemeyBrg': {'Health': 150, 'EffrctFerr': 'Barrel/Fire'}},
 'children': [{'name': 'Drum',
               'transform': {'position': [0, -0.6, 0], 'scale': [1.5, 1.33, 1.5]},
               'components': {'MeshRenderer': {'mesh': 'barrel_red', 'color': [1, 1, 1, 1]},
                              'BoxCollider': {'size': [0.6, 0.9, 0.6], 'center': [0, 0.45, 0]}}},
              {'name': 'Fire',
               'active': False,
               'transform': {'position': [0, 0.8, 0]},
               'components': {'ParticleEffect': {'preset': 'fire',
                                                 'playOnAlive': True,
                                                 'glow': 2,
                                                 'glowRange': 8}},
               'children': [{'name': 'Blast',
                             'components': {'ParticleEffect': {'preset': 'explosion',
                                                               'playOnAlive': True,
                                                               'glow': 4,
                                                               'glowRange': 12,
                                                               'shake': 0.9}}},
                            {'name': 'Debris',
                             'components': {'ParticleEffect': {'preset': 'debris', 'playOnAlive': True}}},
                            {'name': 'Smoke',
                             'transform': {'position': [0, 0.8, 0]},
                             'components': {'ParticleEffect': {'preset': 'smoke', 'playOnAlive': True}}}]}]}

# The player's shot, copied at the gun's fire points.
BULLET = {'name': 'Bullet',
 'tag': 'Bullet',
 'layer': 8,
 'components': {'Bullet': {},
                'BulletPlayer': {},
                'BoxCollider': {'size': [0.1, 0.1, 2]},
                'Rigidbody': {'isKinematic': True, 'useGravity': False}},
 'children': [{'name': 'Tracer',
               'transform': {'scale': [0.05, 0.05, 0.8]},
               'components': {'MeshRenderer': {'mesh': 'box', 'color': [1, 0.85, 0.3, 1], 'unlit': True}}},
              {'name': 'Glow',
               'transform': {'scale': [0.16, 0.16, 1.1]},
               'components': {'MeshRenderer': {'mesh': 'box',
                                               'color': [1, 0.7, 0.25, 0.35],
                                               'unlit': True}}}]}


if __name__ == "__main__":
    write_template("barrel", BARREL)
    write_template("bullet", BULLET)
