// What the scenario tests of the assembled program set up the same way once
// the program runs: the program started on Durand's base with its main
// window, its questions answered yes, the resources found by kind and name,
// a teacher's course, a resource's list line, a frame on a form of its own.
//
//   testsupport::TempDir dir;
//   TEcranPrincipal* ecran = nullptr;
//   ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerEcranSurBaseDurand(dir, ecran));
//   const testsupport::HookGuard oui = base_assemblee_test::QuestionsOui();
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InterfaceMonoposte.h"
#include "app/assemblage/BaseAssemblee.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "display/main/EcranSup.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Forms.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/QSFrame.h"
#include "viewmodel/grid/DonneesGrilleZoom.h"

namespace base_assemblee_test {

// The program started on Durand's base (DemarrerSurBaseDurand), its main
// window in `ecran`.
inline void DemarrerEcranSurBaseDurand(const testsupport::TempDir& dir, TEcranPrincipal*& ecran) {
  ASSERT_NO_FATAL_FAILURE(DemarrerSurBaseDurand(dir));
  ecran = dynamic_cast<TEcranPrincipal*>(FenetreMonoposte());
  ASSERT_NE(ecran, nullptr);
}

// The program's questions answered yes (the message box's hook) while the
// guard lives; with `messages`, the texts asked kept there in turn.
inline testsupport::HookGuard QuestionsOui() {
  return testsupport::HookGuard(AfficherMessageHook,
                                [](Integer, const std::string&, const std::string&, Integer) { return ID_Oui; });
}
inline testsupport::HookGuard QuestionsOui(std::vector<std::string>& messages) {
  return testsupport::HookGuard(AfficherMessageHook,
                                [&messages](Integer, const std::string& texte, const std::string&, Integer) {
                                  messages.push_back(texte);
                                  return ID_Oui;
                                });
}

// The first resource of that kind and name, made current (0: none).
inline Cardinal RessourceNommee(Byte genre, const std::string& nom) {
  for (Cardinal r = 1; r <= XiNombreFiches(Ressources()); ++r)
    if (XiLire(Ressources(), r) && Ressources()->Genre == genre && NomRessourceCourante() == nom) return r;
  return 0;
}

// The first teacher of the base, the nameless one every base has included
// (0: none).
inline Cardinal PremierProfesseur() {
  for (Cardinal r = 1; r <= XiNombreFiches(Ressources()); ++r)
    if (XiLire(Ressources(), r) && Ressources()->Genre == GenreProfesseur) return r;
  return 0;
}

// The subject of that name, made current (0: none).
inline Cardinal MatiereNommee(const std::string& nom) {
  for (Cardinal m = 1; m <= XiNombreFiches(TableMatieres()); ++m)
    if (XiLire(TableMatieres(), m) && LireChaineCourte(TableMatieres()->Nom, 30) == nom) return m;
  return 0;
}

// A course of subject 1, one place long, with the teacher over the weeks,
// not placed, in `cours`; each step checked.
inline void CreerCoursDe(Cardinal prof, const TypeDomaineHebdomadaire& semaines, Cardinal& cours) {
  ASSERT_TRUE(CreerCours(1, 1, 0, false, semaines, semaines));
  cours = CoursCourant();
  ASSERT_TRUE(AjouterRessourceAuCours(cours, prof, semaines));
}

// The same course, placed at the place when given (`place` >= 0), read
// again; 0 when a step failed.
inline Cardinal CoursDe(Cardinal prof, const TypeDomaineHebdomadaire& semaines, Integer place) {
  if (!CreerCours(1, 1, 0, false, semaines, semaines)) return 0;
  const Cardinal c = CoursCourant();
  if (!AjouterRessourceAuCours(c, prof, semaines) || !LireCours(c)) return 0;
  if (place >= 0 && !ServicesCommandesCours.PoserCoursCourant(Cardinal(place), EC_Place, semaines)) return 0;
  return c;
}

// The relation of a resource to itself (its list line), found by the
// relations' index; 0 when none.
inline Cardinal LigneDe(Cardinal ressource) {
  const Byte genre = GenreRessourceNumero(ressource);
  const bool trouvee = UniteRelationsRessources.Chercher(IndexRelationsRessources::Ressource1Ressource2, [&] {
    TFicheRelationRessource& r = *RelationsRessources();
    r.Genre1 = r.Genre2 = genre;
    r.Ressource1 = r.Ressource2 = ressource;
  });
  return trouvee ? XiNumeroCourant(RelationsRessources()) : 0;
}

// A frame of class F made on a new 1000 x 700 form (`fiche`, the caller's
// to free), as the display composition makes its frames.
template <class F>
F* CadreSurNouvelleFiche(TForm*& fiche) {
  fiche = NewForm<TForm>();
  fiche->SetClientWidth(1000);
  fiche->SetClientHeight(700);
  auto* cadre = static_cast<F*>(TQSCustomFrame::CreerDeClasse(F::StaticClass(), fiche));
  cadre->SetParent(fiche);
  return cadre;
}

}  // namespace base_assemblee_test
