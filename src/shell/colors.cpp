/*
 * Builds the two text colours that all scenes share.
 */
#include "shell/colors.h"

const Color White = MakeColor(255, 255, 255);
const Color Black = MakeColor(0, 0, 0);
