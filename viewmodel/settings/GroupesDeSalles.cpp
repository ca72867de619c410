// Room groups: number of rooms, membership and counts (see the header).
#include "containers/EnsembleNumeros.h"
#include "viewmodel/settings/GroupesDeSalles.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/courses/SupCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/AffichageHooks.h"
#include "data/resources/CodesCommandes.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"

namespace {

constexpr Integer GenreInformation = 3;

// Answers 0 when the resources table does not exist, so callers that test for 0 need no separate
// test of Ressources().
Cardinal RessourceCourante() { return Ressources() ? XiNumeroCourant(Ressources()) : 0; }

}  // namespace

// --- number of rooms ---------------------------------------------------------------------------

bool VerifierNombreSalles(Integer nombre) {
  // The two-argument overload does the check and returns a code; this one turns the code into a
  // message and an answer.
  const Integer code = VerifierNombreSalles(RessourceCourante(), nombre);
  std::string texte;
  switch (code) {
    case 5:
      texte = TraduireCle("SupAffRessourceSalleAppartientRegroupement");
      break;
    case 7:
      texte = TraduireCle("SupAffRessourceIlyaDeja") + " " + std::to_string(NombreMinimalSallesGroupe()) + " " +
              TraduireCle("SupAffRessourceSallesUtiliseesDansRegroupement");
      break;
    case 8:
      texte = TraduireCle("SupAffRessourceTransformationImpossibleEnSalleRaison") + "\r\n" +
              TraduireCle("SupAffRessourceTransformationEnSalleImpossible");
      break;
    case 9:
      texte = TraduireCle("SupAffRessourceTransformationDeGroupeEnSalleImpossible") + "\r\n" +
              TraduireCle("SupAffRessourceTransformationDeGroupeEnSalleImpossibleSuite");
      break;
    case 10:
      texte = TraduireCle("SupAffRessourceTransformationDeGroupeEnSalleImpossible") + "\r\n" +
              TraduireCle("SupAffRessourceTransformationDeGroupeEnSalleImpossibleSuite2");
      break;
    default:
      break;
  }
  // Codes without a case, such as 6, leave the text empty: no message is shown, yet the range test
  // below still refuses them.
  if (!texte.empty()) AfficherMessage(GenreInformation, texte, "", MB_Ok);
  return code >= 0 && code <= 4;
}

// The check and the change both work on the current resource, so they run together inside
// SurRessourceNumero. The check comes first: a refusal shows its message and the change is not
// tried. The result stays false if the step is not run.
bool ModifierNombreSallesRessource(Cardinal salle, Integer nombre) {
  bool fait = false;
  SurRessourceNumero(salle, [&] {
    fait = VerifierNombreSalles(nombre) && ModifierNombreSalles(nombre);
    return fait;
  });
  return fait;
}

bool ModifierEffectifSaisiRessource(Cardinal ressource, Integer effectif) {
  bool fait = false;
  SurRessourceNumero(ressource, [&] {
    fait = ModifierEffectifSaisi(effectif);
    return fait;
  });
  return fait;
}

// --- membership ----------------------------------------------------------------------------------

bool ModifierGroupeDeSallesSelection(TypeTableIndices& salles, Cardinal groupe) {
  if (salles.NombreElements == 0) return false;
  // Duplicates are dropped before the table is refilled, so a room is handled once: 7, 3, 7
  // becomes 3, 7.
  std::vector<Cardinal> triees = NumerosDe(salles);
  std::sort(triees.begin(), triees.end());
  triees.erase(std::unique(triees.begin(), triees.end()), triees.end());
  TableIndVider(salles);
  for (Cardinal s : triees) TableIndAjouter(s, salles);
  ModifierGroupeDeSallesDesSalles(salles, groupe);
  // True means that the list was not empty; a refusal inside the call above is not reported here.
  return true;
}

void ModifierGroupeDeSallesDesSalles(TypeTableIndices& salles, Cardinal groupe) {
  // The numbers are copied before the table is emptied, because the steps below work from the
  // copy. The table therefore comes back empty even when a test refuses the change.
  const std::vector<Cardinal> liste = NumerosDe(salles);
  TableIndVider(salles);
  if (liste.empty() || !Ressources() || !RelationsRessources() || !DroitModifierSalle()) return;
  // Group 0 skips this test, since it asks for the rooms to be untied.
  if (groupe != 0 && !EstGroupeDeSalles(groupe)) return;
  TEmpilementTraitement traitement(CM_MODIFIER_GROUPE_DE_SALLE_DU_TABLEAU_SALLE);
  const Cardinal courante = RessourceCourante();
  TGardePosition relation(UniteRelationsRessources);
  std::size_t rang = 0;
  // One call handles one room. The position is shared by the progress window and the loop after
  // it, and it advances even for a skipped room, so the loop ends; a call past the end does
  // nothing.
  const auto etape = [&] {
    if (rang >= liste.size()) return;
    const Cardinal salle = liste[rang++];
    TFicheRessource f{};
    // A room cannot belong to itself, and only rooms are tied to a group.
    if (salle == groupe || !XiCopierFiche(Ressources(), salle, &f) || f.Genre != GenreSalle) return;
    RattacherSalle(salle, groupe);
    SignalerModificationDonnees();
  };
  if (liste.size() > 1)
    FenetreProgression(TraduireCle("SupConstTraitement_en_cours_...7"), Integer(liste.size()), etape);
  while (rang < liste.size()) etape();  // what a progress window left (and the single room)
  relation.Restaurer();
  if (courante != 0) XiLire(Ressources(), courante);
}


bool DissocierSallesDuGroupe() {
  const Cardinal groupe = RessourceCourante();
  // A non-zero group number implies that the resources table exists, so testing it first makes the
  // reads that follow valid.
  if (groupe == 0 || Ressources()->Genre != GenreSalle || Ressources()->Occurrences() == 1 || !RelationsRessources())
    return false;
  TEmpilementTraitement traitement(CM_DISSOCIER_SALLES_DU_GROUPE_DE_SALLES);
  for (Cardinal s : MembresDuGroupe(groupe)) SupprimerRelationsEntre(groupe, s);
  XiLire(Ressources(), groupe);
  SignalerModificationDonnees();
  return true;
}

// --- counts ------------------------------------------------------------------------------------



Cardinal NombreMaxUtilisationsParSemaine(const TypeDomaineHebdomadaire& semaines) {
  const Cardinal ressource = RessourceCourante();
  if (ressource == 0 || !TableRelationsCours() || !TableCours() || CoursCourant() == 0) return 0;
  // Week s is counted at index s - 1. All 52 weeks are counted and the filter applies at the end:
  // links over weeks 1-10 and 5-12 give 2 if week 7 is asked for, 1 for weeks 11-12 alone.
  Cardinal compteurs[52] = {};
  ParcourirRelationsRessourceCouranteCoursCourant([&] {
    for (Integer s = 1; s <= 52; ++s)
      if (TableRelationsCours()->Semaines.Contient(s)) ++compteurs[s - 1];
    return false;
  });
  Cardinal maximum = 0;
  for (Integer s = 1; s <= 52; ++s)
    if (semaines.Contient(s)) maximum = std::max(maximum, compteurs[s - 1]);
  return maximum;
}


Cardinal OccupationMaxHorsPlaces(const TypeDomaineHebdomadaire& semaines, const std::vector<bool>& exclues) {
  const Cardinal ressource = RessourceCourante();
  if (ressource == 0 || !TableCours() || !TableRelationsCours()) return 0;
  const Cardinal places = PlaceIndefinie();
  // Indexed by week from 1, entry 0 staying empty; a week's grid is allocated when a course first
  // falls in it.
  std::vector<std::vector<Cardinal>> compte(53);
  ParcourirCoursLiesARessource(
      ressource,
      [&] {
        const TypeCours& c = *TableCours();
        // Parent courses are left out, as are courses whose place is not below PlaceIndefinie(),
        // which is also the grid's size.
        if (c.Genre == GC_Pere || c.Place >= places) return false;
        // A use counts in the weeks common to the link, the course and the request.
        const TypeDomaineHebdomadaire s = TableRelationsCours()->Semaines * c.Semaines * semaines;
        for (Integer w = 1; w <= 52; ++w) {
          if (!s.Contient(w)) continue;
          std::vector<Cardinal>& g = compte[std::size_t(w)];
          if (g.empty()) g.assign(places, 0);
          // A course at place 10 lasting 3 adds one to places 10, 11 and 12, or to 10 and 12 if 11
          // is excluded. Places past the end of the exclusion list count as not excluded, and a
          // course running past the grid is cut at its end.
          for (Cardinal p = c.Place; p < c.Place + c.Duree && p < places; ++p)
            if (p >= exclues.size() || !exclues[p]) ++g[p];
        }
        return false;
      },
      semaines, false, false, true);
  // Makes the resource current again after the walk through its courses.
  XiLire(Ressources(), ressource);
  // The maximum is taken per week and place: two courses on one place in the same week give 2, in
  // different weeks 1.
  Cardinal maximum = 0;
  for (const std::vector<Cardinal>& g : compte)
    for (Cardinal v : g) maximum = std::max(maximum, v);
  return maximum;
}

