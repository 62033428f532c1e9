"""Each level's own wave: the difficulty knob of the campaign, one level at a time.

A level's wave comes beside whatever group the level brings and is shown only
in that level (by its LevelDressing), so raising one level's wave leaves every
other level as it was. Its enemies have a health of their own, above the
level's, so the gun without bought damage is out-paced by them while a gun
with the damage bought by then keeps up; the health rises with the level, as
the buyer's damage does.

    level: (enemies, seconds between two, health of each, kinds)

The figures were found a level at a time by playing the campaign on seeds 1
to 3 (scripts/campaign upgrade and hold): the pause sets how hard a level is
for the buyer, the health how far the holder falls behind it. A wave ends
where the level's kill target is made, so 60 is "as many as the level takes".
"""
EARLY = ["zombie_brute", "zombie"]
LATE = ["zombie_brute", "zombie_runner"]

LEVEL_WAVES = {
    4: (60, 0.25, 45, EARLY),
    5: (60, 3.947, 40, EARLY),
    6: (60, 1.5, 200, EARLY),
    7: (60, 1.968, 250, EARLY),
    8: (60, 2.871, 250, EARLY),
    9: (60, 4.271, 500, EARLY),
    10: (60, 0.604, 300, EARLY),
    11: (60, 2.5, 400, LATE),
    12: (60, 4.095, 150, LATE),
    13: (60, 0.7, 300, LATE),
    14: (60, 0.266, 300, LATE),
    15: (60, 0.242, 600, LATE),
    16: (60, 0.35, 1014, LATE),
    17: (60, 0.6, 1000, LATE),
    18: (60, 0.65, 1300, LATE),
    19: (60, 0.7, 1690, LATE),
    20: (60, 1.9, 700, LATE),
}
# Game seconds before a wave's first enemy: the group's own come first. In the
# levels with turrets or a laser tower (4, 6 and 7) the helpers first have the
# group's crowd to themselves; the wave is the fight's second part.
WAVE_START = 6
HELPERS_FIRST = {4: 40, 6: 40, 7: 40}
