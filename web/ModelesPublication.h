// The page templates, style sheets and display script of the published
// site (web/modeles), embedded in the program when it is built: each file's
// bytes as they are, under its file name.
#pragma once

#include <span>
#include <string_view>

struct TModelePublication {
  const char* Nom;
  std::string_view Texte;
};

std::span<const TModelePublication> ModelesPublication();
