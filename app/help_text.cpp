#include "app/help_text.h"

namespace ovr {

// help2man reads this: a paragraph, then option lines indented by two spaces with the
// description after two or more spaces.
const char* helpText() {
  return "\n"
         "Overrun, a 3D action game: fight zombies and armed soldiers over twenty levels with\n"
         "machine guns, earn cash and spend it in the shop. Without options it opens a window;\n"
         "where there is no display it plays the level-1 demo headless on a store of its own\n"
         "and prints what happened. Progress is kept in $XDG_DATA_HOME/overrun/.\n"
         "\n"
         "Options:\n"
         "  --version            print the version and the content folder in use\n"
         "  --headless           run without a window (the scripted runner)\n"
         "  --scene NAME         the first scene (default: the menu, Scene)\n"
         "  --level N            the level the level scene plays\n"
         "  --script FILE        headless: play the runner's script (- for standard input)\n"
         "  --store FILE         the settings store (default: the player's own)\n"
         "  --state FILE         write the final state as JSON (- for standard output)\n"
         "  --seed N             the random generator's seed\n"
         "  --screenshot FILE    headless: draw the last frame into a PNG\n"
         "  --size WxH           the screen's size; --dpi N its density\n"
         "  --content DIR        the folder with index.json and the scenes\n"
         "  --render-scale S     the 3D scene at 100, 75 or 50 % of the screen's resolution\n"
         "                       (the controls at full), or auto: lowered to hold the frame rate\n"
         "  --campaign KIND      headless: play the levels in order as one kind of player\n"
         "  --log FILE           the debug log's file (- also writes it to standard error)\n"
         "  --no-sweep-bullets   bullets kept in the physics broadphase, rather than looked up\n"
         "                       in it each step (the default: faster, the same contacts)\n"
         "  --watch              reload the scene, its templates, the models and the settings\n"
         "                       when their files change\n"
         "  --dev-keys           developer shortcuts; in the window F1 opens the inspector\n"
         "  --help               print this text\n"
         "\n"
         "Files: the scenes and settings in ../share/overrun beside the executable's folder;\n"
         "the debug log in $XDG_STATE_HOME/overrun/overrun.log.\n";
}

}  // namespace ovr
