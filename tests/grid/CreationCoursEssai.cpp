/*
 * Keeps the engine, the recorded messages and the answer to confirmations in one global object,
 * which lives from Installer to Terminer. The reading functions go through copies of the records
 * or put the current position back, so a test can call them in the middle of a scenario.
 */
#include "CreationCoursEssai.h"

#include <memory>

#include "PlacementEssai.h"

#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupCoursTemporaires.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/ParametresTraitement.h"
#include "database/RecordStore.h"
#include "netlib/NetHooks.h"
#include "support/HookGuard.h"

namespace creationessai {

namespace {

// Members are destroyed in reverse order, so the hooks, declared first, go last, after the engine.
struct TEtat {
  testsupport::HookGuard hooks;
  std::unique_ptr<placementessai::TMoteurEssai> moteur;
  std::vector<std::string> messages;
  bool oui = true;
};
std::unique_ptr<TEtat> Etat;

}  // namespace

void Installer() {
  Etat = std::make_unique<TEtat>();
  Etat->moteur = std::make_unique<placementessai::TMoteurEssai>();
}

void Preparer(bool oui) {
  if (!Etat) Installer();
  Etat->oui = oui;
  // Kept before the assignment below, as the guard has to hold the earlier hook.
  Etat->hooks.Keep(AfficherMessageHook);
  AfficherMessageHook = [](Integer, const std::string& texte, const std::string&, Integer boutons) {
    Etat->messages.push_back(texte);
    // The answer is read at each message, so RepondreOui also acts after Preparer. A box without a
    // Yes button gets OK.
    if (boutons & MB_Oui) return Etat->oui ? ID_Oui : ID_Non;
    return ID_OK;
  };
  Etat->moteur->Ouvrir(Integer(PlaceIndefinie()));
}

void Terminer() {
  // Lets a teardown run when nothing was installed.
  if (!Etat) return;
  Etat->moteur->Fermer();
  Etat.reset();
}

void RepondreOui(bool oui) { Etat->oui = oui; }
// The reference is valid until Terminer, which destroys the list.
const std::vector<std::string>& Messages() { return Etat->messages; }

std::vector<TCoursLu> CoursDeRessource(Cardinal ressource) {
  std::vector<TCoursLu> cours;
  for (Cardinal l : LiensDeRessource(ressource)) {
    const TypeCours c = CopieCours(CopieLienCours(l).Cours);
    if (c.Transitoire) continue;
    TCoursLu lu;
    lu.Numero = CopieLienCours(l).Cours;
    {
      // LireMatiere moves the current subject, so the guard is scoped to this one read. Matiere
      // stays empty if the read fails.
      TGardePosition garde(UniteMatieres);
      if (LireMatiere(c.Matiere)) lu.Matiere = LibelleMatiereCourante();
    }
    lu.Place = c.Place;
    lu.Duree = c.Duree;
    lu.Etat = c.Etat;
    lu.Semaines = c.Semaines;
    cours.push_back(lu);
  }
  return cours;
}

Cardinal NombreMatieres() { return XiNombreFiches(TableMatieres()); }

bool MatiereNommee(const std::string& nom) {
  return UniteMatieres.SansBouger<bool>(false, [&] { return TrouverMatiereParCodeEtLibelle("", nom); });
}

Integer NombreCoursTemporaires() {
  Integer n = 0;
  PourChaqueCours([&] {
    // The callback gets no argument: it reads the flag from the table's current record.
    n += TableCours()->Transitoire;
    return false;
  });
  return n;
}

TypeDomaineHebdomadaire ModifiablesPropres() { return ParametresTraitement()->DomaineModifiable(true); }

}  // namespace creationessai
