// The page templates, style sheets and display script of the published
// site (web/modeles), embedded in the program when it is built: each file's
// bytes as they are, under its file name.
//
// The templates, style sheets and display script are our own files in
// web/modeles/, embedded byte for byte at configure time (web/CMakeLists.txt
// generates ModelesPublication.cpp; editing a template reruns it: the
// templates' contents are configure dependencies). Pages are HTML 4.0
// Transitional in US-ASCII with CR LF; tidy -e -q accepts them.
#pragma once

#include <span>
#include <string_view>

struct TModelePublication {
  const char* Nom;
  std::string_view Texte;
};

std::span<const TModelePublication> ModelesPublication();
