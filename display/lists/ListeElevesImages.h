// The pictures of the student columns ("Oeil", "SexeVenus"...), loaded
// once by name and kept for the program's life: a list repaints its cells
// often. Apart from the frame's unit, whose headers declare the
// missing-resource exception as the resource pictures' header does.
#pragma once

#include <string>

class TGraphic;

// nullptr when the program has no picture of that name.
TGraphic* ImageListeEleves(const std::string& nom);
