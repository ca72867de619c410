// What the tests of placing courses with the mouse need of the data, beside
// BaseGrilleEssai: the placement engine
// installed over the test base and put back, a course card, the stored
// image of the course table, and a user without the right to change courses.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "framework/Semaines.h"
#include "platform/Types.h"

namespace placementessai {

// Installs the placement engine before the base is opened and puts back
// every hook it filled (and its state) when it goes.
class TMoteurEssai {
 public:
  TMoteurEssai();
  ~TMoteurEssai();
  // After the base is open: the engine's work data for the week's places, a course card.
  void Ouvrir(Integer placesSemaine);
  // Before the base is closed.
  void Fermer();

 private:
  struct TImpl;
  std::unique_ptr<TImpl> impl_;
};

// Every course record of the table as it is stored (record number, bytes).
using TImageCours = std::vector<std::pair<Cardinal, std::array<Byte, 128>>>;
TImageCours ImageTableCours();

// A course's place, duration, state and placed weeks.
struct TPlaceCours {
  Cardinal Place = 0, Duree = 0;
  Byte Etat = 0;
  TypeDomaineHebdomadaire Semaines;
};
TPlaceCours PlaceCours(Cardinal cours);
// The place index the course's best place holds after the last valuation.
Cardinal MeilleurePlaceCours(Cardinal cours);
// Sets a course's fields directly (a test setting).
void ModifierPlaceCours(Cardinal cours, Cardinal place, Byte etat);
void ModifierMeilleurePlace(Cardinal cours, Cardinal place);
// The connected user becomes one the base does not know (consultation
// rights only) until the guard goes.
class TSansDroits {
 public:
  TSansDroits();
  ~TSansDroits();

 private:
  std::string code_;
};
// Courses split over some of their weeks and merged as the base's opening installs it.
void InstallerFractionnementEssai();
// The course is protected against the connected user (until the engine goes).
void ProtegerCoursEssai(Cardinal cours);
// Whether the session was marked modified since the last call (then cleared).
bool SessionModifiee();
void OublierModification();

}  // namespace placementessai
