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

template <class Cadre>
void EpinglerPositionner(const char* source, const std::string& fichier, Cadre& f,
                         const std::vector<std::pair<Integer, Integer>>& tailles,
                         const TypeTailleAffichage& taille = {}) {
  testsupport::EpinglerDispositions(source, fichier, f, tailles, [&f, taille] {
    TypeTailleAffichage t = taille;
    TZoneAffichage zone{};
    TRect r = f.BoundsRect();
    f.Positionner(t, zone, r);
  });
}

}  // namespace dispositionsessai
