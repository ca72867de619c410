// The layout of a display frame pinned at several sizes: each size given to
// the frame as its place (Positionner), which lays its controls out
// (testsupport::EpinglerDispositions).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Types.h"
#include "support/DescriptionControles.h"
#include "display/AffichageZV.h"
#include "ui/skin/EcrTaill.h"

namespace dispositionsessai {

using TTailles = std::vector<std::pair<Integer, Integer>>;

// A screen's usual size, a large one and a small one, then changes that
// grow it, shrink it, make it narrow, flat, tiny, in turn: its scroll bars
// come and go while it lays its controls out.
inline TTailles Tailles(std::pair<Integer, Integer> usuelle, std::pair<Integer, Integer> grande,
                        std::pair<Integer, Integer> petite) {
  return {usuelle,    grande,      petite,       {1200, 900}, {300, 120}, {1400, 1000},
          {60, 500},  {1400, 1000}, {1400, 60},  {500, 300},  {20, 20},   {900, 700}};
}

template <class Cadre>
void EpinglerPositionner(const char* source, const std::string& fichier, Cadre& f,
                         const TTailles& tailles,
                         const TypeTailleAffichage& taille = {}) {
  testsupport::EpinglerDispositions(source, fichier, f, tailles, [&f, taille] {
    TypeTailleAffichage t = taille;
    TZoneAffichage zone{};
    TRect r = f.BoundsRect();
    f.Positionner(t, zone, r);
  });
}

}  // namespace dispositionsessai
