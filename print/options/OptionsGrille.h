// The options of a grid printable: how many grids go on a page, which slots
// and days are shown, where the hour and column labels go, how the grid is
// ruled, and the footer of every grid.
//
// Stored keys, after those of TOptionsImprimable and in this order:
// NbGrillesMaxParPage, OptimiserNbGrillesParPage, AutoriserSautPageAnticipe,
// IgnorerGrillesVides, HorairesAffiches (integers and booleans),
// PositionsHoraire and PositionsTranche (one-byte data blocks), the subtree
// RenduGrille with SeulementHorairesUtiles, SeulementTranchesUtiles,
// HeureDebut and HeureFin (cardinals), the subtree JoursUtiles holding one
// cardinal Jour<n> per useful day (n from 0, in list order), HorairesEnLignes,
// EncadrerTranches, EncadrerHoraires, DemiPension, QuadrillerFond,
// CouleurCoursUni (integer), Disponibilites (one-byte data block); then
// PiedGrilles and AutoriserRepetitionGrilles. The other fields are not
// stored. Reading takes only the keys present; at most seven useful days
// (Jour0 to Jour6) are read back, and the list is replaced only when one of
// them exists.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "database/Proprietes.h"
#include "print/options/OptionsRapport.h"

// Availability kinds shown on a grid (bits of TRenduGrille::Disponibilites).
enum : Byte {
  DispoIndisponibilites = 1 << 0,
  DispoVoeux = 1 << 1,
  DispoOccupation = 1 << 3,
};

// Where the hours are printed (TOptionsImprimableGrille::HorairesAffiches).
enum : Byte { HorairesSurGrille = 0, HorairesDansCours = 1, HorairesRegle = 2 };

// Where labels go (PositionsHoraire, PositionsTranche): before the grid (left
// or top), after it (right or bottom).
enum : Byte { PositionAvant = 1 << 0, PositionApres = 1 << 1 };

// How a grid is drawn. Slots count from 0 within a day; days are 0 to 6,
// Monday first.
class TRenduGrille {
 public:
  Cardinal HeureDebut = 0;
  Cardinal HeureFin = 0;
  std::vector<Cardinal> JoursUtiles{0, 1, 2, 3, 4, 5, 6};
  bool SeulementHorairesUtiles = false;
  bool SeulementTranchesUtiles = false;
  bool MasquerHorairesSiVide = false;
  Integer CouleurCoursUni = 0x02AFFFFF;
  bool HorairesEnLignes = true;
  Extended LargeurMargeInterieureMm = 0.3;
  bool InterligneSerre = true;
  bool EncadrerTranches = false;
  bool EncadrerHoraires = false;
  bool QuadrillerFond = false;
  Byte Disponibilites = 0;
  bool DemiPension = true;
  bool AvecSecondesLignes = true;
  Extended LargeurDemiPensionMm = 0.2;
  Extended LargeurSecondesLignesMm = 0.2;
  Extended LargeurSeparationJoursMm = 0.1;
  Cardinal DebutDemiPension = 0;
  Cardinal FinDemiPension = 0;
  Cardinal DebutSecondesLignes = 0;
  Cardinal FinSecondesLignes = 0;
  Cardinal CreneauxParHeure = 0;

  // The widths in device pixels through the converter in use (horizontal
  // resolution), each at least 1.
  Integer EpaisseurDemiPension() const;
  Integer EpaisseurSecondesLignes() const;
  Integer EpaisseurSeparationJours() const;
  Integer MargeInterieure() const;
};

// How a course cell is filled; the product's course rendering derives from
// it.
class TRenduCours {
 public:
  virtual ~TRenduCours() = default;
};

// One piece of course information in a course rendering: shown or not, and
// its font style (StyleGras, StyleItalique, StyleSouligne).
struct TypeRenduInfoCours {
  bool Actif = false;
  Byte Rendu = 0;
  void DefinirActif(bool actif) { Actif = actif; }
  void DefinirRendu(Byte rendu) { Rendu = rendu; }
};

class TOptionsImprimableGrille : public TOptionsImprimable {
 public:
  // Takes the course rendering (nullptr: an empty one).
  explicit TOptionsImprimableGrille(std::unique_ptr<TRenduCours> renduCours = nullptr);
  TOptionsImprimableGrille(const TOptionsImprimableGrille&) = delete;
  TOptionsImprimableGrille& operator=(const TOptionsImprimableGrille&) = delete;

  TRenduGrille RenduGrille;
  Byte HorairesAffiches = HorairesSurGrille;
  TPoliceImpression PoliceGrille{"Arial", 7, 5};
  Byte StylePoliceGrille = 0;
  Extended FacteurLigneEntete = 1.2;
  Integer NombreLignesHorairesMax = 5;
  Byte PositionsHoraire = PositionAvant;
  Byte PositionsTranche = PositionAvant;
  Integer NbGrillesMaxParPage = 1;
  bool OptimiserNbGrillesParPage = false;
  bool AutoriserSautPageAnticipe = false;
  bool IgnorerGrillesVides = false;
  bool AutoriserRepetitionGrilles = false;
  std::string PiedGrilles;
  Integer NombreColonnesMinimum = 0;

  TRenduCours& RenduCours() { return *renduCours_; }
  const TRenduCours& RenduCours() const { return *renduCours_; }

  // Whether a grid is one line per week (the timetable options' grid of
  // weeks); false here.
  virtual bool EstUneLigneParSemaine() const { return false; }
  void LireProprietes(const TProprietes& p) override;
  void EcrireProprietes(TProprietes& p) const override;

 private:
  std::unique_ptr<TRenduCours> renduCours_;
};
