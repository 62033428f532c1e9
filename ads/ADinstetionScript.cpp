#include "ads/ADinstetionScript.h"
