#pragma once
// The one place the renderer includes OpenGL ES 3.0 from.

#include <GLES3/gl3.h>
