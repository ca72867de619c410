/*
 * Loads and saves the options of a grid printable in a property tree and converts the ruling
 * widths from millimetres to device pixels. Reading and writing both let the base class handle its
 * keys first, then go through the same keys with matching types, so a field added on one side
 * needs its twin on the other. Reading works on the current fields, which therefore serve as the
 * defaults for absent keys.
 */
#include "print/options/OptionsGrille.h"

#include <algorithm>

#include "print/options/ProprietesImpression.h"
#include "print/options/UnitesImpression.h"

using namespace props_imp;

namespace {

// Millimetres to device pixels (horizontal), at least 1.
Integer MmEnPixels(Extended mm) {
  // The converter takes centimetres, so 0.2 mm is passed as 0.02. A result below 1, which a thin
  // line can give at a low resolution, is raised to 1 so that the line or margin keeps a width.
  return std::max<Integer>(1, ConvertisseurUnitesImp().CentimetresVersPixelsX(mm / 10));
}

constexpr Cardinal kJoursLus = 7;

}  // namespace

Integer TRenduGrille::EpaisseurDemiPension() const { return MmEnPixels(LargeurDemiPensionMm); }
Integer TRenduGrille::EpaisseurSecondesLignes() const { return MmEnPixels(LargeurSecondesLignesMm); }
Integer TRenduGrille::EpaisseurSeparationJours() const { return MmEnPixels(LargeurSeparationJoursMm); }
Integer TRenduGrille::MargeInterieure() const { return MmEnPixels(LargeurMargeInterieureMm); }

// A null rendering is replaced by an empty TRenduCours, because both RenduCours accessors
// dereference the pointer without a test.
TOptionsImprimableGrille::TOptionsImprimableGrille(std::unique_ptr<TRenduCours> renduCours)
    : renduCours_(renduCours ? std::move(renduCours) : std::make_unique<TRenduCours>()) {}

void TOptionsImprimableGrille::LireProprietes(const TProprietes& p) {
  TOptionsImprimable::LireProprietes(p);
  Lire(p, "NbGrillesMaxParPage", NbGrillesMaxParPage);
  Lire(p, "OptimiserNbGrillesParPage", OptimiserNbGrillesParPage);
  Lire(p, "AutoriserSautPageAnticipe", AutoriserSautPageAnticipe);
  Lire(p, "IgnorerGrillesVides", IgnorerGrillesVides);
  // The field is a byte but is stored as an integer, hence the local; starting it from the field
  // keeps the current choice when the key is absent.
  Integer horaires = HorairesAffiches;
  Lire(p, "HorairesAffiches", horaires);
  HorairesAffiches = Byte(horaires);
  LireOctet(p, "PositionsHoraire", PositionsHoraire);
  LireOctet(p, "PositionsTranche", PositionsTranche);
  TRenduGrille& r = RenduGrille;
  Lire(p, "RenduGrille.SeulementHorairesUtiles", r.SeulementHorairesUtiles);
  Lire(p, "RenduGrille.SeulementTranchesUtiles", r.SeulementTranchesUtiles);
  LireCardinal(p, "RenduGrille.HeureDebut", r.HeureDebut);
  LireCardinal(p, "RenduGrille.HeureFin", r.HeureFin);
  bool premier = true;
  for (Cardinal i = 0; i < kJoursLus; ++i) {
    const std::string cle = "RenduGrille.JoursUtiles.Jour" + std::to_string(i);
    if (!p.Existe(cle)) continue;
    // The days already in the list go only when a first stored day turns up. Gaps in the numbering
    // are skipped: Jour0 = 1 and Jour2 = 4 alone give the list {1, 4}.
    if (premier) r.JoursUtiles.clear();
    premier = false;
    Cardinal jour = 0;
    LireCardinal(p, cle, jour);
    r.JoursUtiles.push_back(jour);
  }
  Lire(p, "RenduGrille.HorairesEnLignes", r.HorairesEnLignes);
  Lire(p, "RenduGrille.EncadrerTranches", r.EncadrerTranches);
  Lire(p, "RenduGrille.EncadrerHoraires", r.EncadrerHoraires);
  Lire(p, "RenduGrille.DemiPension", r.DemiPension);
  Lire(p, "RenduGrille.QuadrillerFond", r.QuadrillerFond);
  Lire(p, "RenduGrille.CouleurCoursUni", r.CouleurCoursUni);
  LireOctet(p, "RenduGrille.Disponibilites", r.Disponibilites);
  Lire(p, "PiedGrilles", PiedGrilles);
  Lire(p, "AutoriserRepetitionGrilles", AutoriserRepetitionGrilles);
}

void TOptionsImprimableGrille::EcrireProprietes(TProprietes& p) const {
  TOptionsImprimable::EcrireProprietes(p);
  Ecrire(p, "NbGrillesMaxParPage", NbGrillesMaxParPage);
  Ecrire(p, "OptimiserNbGrillesParPage", OptimiserNbGrillesParPage);
  Ecrire(p, "AutoriserSautPageAnticipe", AutoriserSautPageAnticipe);
  Ecrire(p, "IgnorerGrillesVides", IgnorerGrillesVides);
  Ecrire(p, "HorairesAffiches", Integer(HorairesAffiches));
  EcrireOctet(p, "PositionsHoraire", PositionsHoraire);
  EcrireOctet(p, "PositionsTranche", PositionsTranche);
  const TRenduGrille& r = RenduGrille;
  SousArbreVide(p, "RenduGrille");
  Ecrire(p, "RenduGrille.SeulementHorairesUtiles", r.SeulementHorairesUtiles);
  Ecrire(p, "RenduGrille.SeulementTranchesUtiles", r.SeulementTranchesUtiles);
  EcrireCardinal(p, "RenduGrille.HeureDebut", r.HeureDebut);
  EcrireCardinal(p, "RenduGrille.HeureFin", r.HeureFin);
  // The subtree must start empty, since reading takes each Jour key it finds: a save of five days
  // over one of seven would otherwise leave Jour5 and Jour6 to be read back.
  SousArbreVide(p, "RenduGrille.JoursUtiles");
  for (std::size_t i = 0; i < r.JoursUtiles.size(); ++i)
    EcrireCardinal(p, "RenduGrille.JoursUtiles.Jour" + std::to_string(i), r.JoursUtiles[i]);
  Ecrire(p, "RenduGrille.HorairesEnLignes", r.HorairesEnLignes);
  Ecrire(p, "RenduGrille.EncadrerTranches", r.EncadrerTranches);
  Ecrire(p, "RenduGrille.EncadrerHoraires", r.EncadrerHoraires);
  Ecrire(p, "RenduGrille.DemiPension", r.DemiPension);
  Ecrire(p, "RenduGrille.QuadrillerFond", r.QuadrillerFond);
  Ecrire(p, "RenduGrille.CouleurCoursUni", r.CouleurCoursUni);
  EcrireOctet(p, "RenduGrille.Disponibilites", r.Disponibilites);
  Ecrire(p, "PiedGrilles", PiedGrilles);
  Ecrire(p, "AutoriserRepetitionGrilles", AutoriserRepetitionGrilles);
}
