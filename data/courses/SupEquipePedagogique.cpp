// The teaching team of resources (transient table).
#include "data/courses/SupEquipePedagogique.h"

#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupTauxOccupation.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/TraitementsRessources.h"
#include "database/ComparaisonsCles.h"

// Totals the minutes teachers spend in the courses of chosen resources, as rows of a transient
// table. Filling goes from relation to resource, to its courses, to their teacher links; a link
// with weeks in common adds its minutes to a detail row and to a teacher row. The steps pass data
// through the current record of the shared tables, so the order of moves matters. The lookups and
// the count answer nothing or 0 while no table exists.
TUniteTable<TAffichageIntervenant> UniteAffichageIntervenants("SupEquipePedagogique", 0);
Integer NiveauAffichageIntervenants = 2;
const char* const NomsIndexAffichageIntervenants[4] = {
    "IDX_AffichageIntervenantParValeurTri1", "IDX_AffichageIntervenantParProfesseur",
    "IDX_AffichageIntervenantParProfesseurEtMatiere", "IDX_AffichageIntervenantParEstExtrait"};

namespace {

using Dom = TypeDomaineHebdomadaire;
TAffichageIntervenant* L() { return UniteAffichageIntervenants.Fiche(); }

// The walk's settings for one filling.
struct TRemplissage {
  Dom Semaines;
  bool ParMatiere = false;
};

// Makes current the row of the teacher and subject (index 3), or the first
// of the teacher (index 2); false when none.
bool AllerLigne(bool parMatiere, Cardinal professeur, Cardinal matiere) {
  if (!L()) return false;
  UniteAffichageIntervenants.ViderTampon();
  L()->CNumeroProfesseur = professeur;
  L()->CNumeroMatiere = matiere;
  XiChercher(L(), parMatiere ? IndexAffichageIntervenants::ParProfesseurEtMatiere
                             : IndexAffichageIntervenants::ParProfesseur);
  // The status alone is not enough: the row reached must carry the keys asked for, or minutes
  // would go to another teacher.
  return XiStatut > 0 && L()->CNumeroProfesseur == professeur && (!parMatiere || L()->CNumeroMatiere == matiere);
}

Integer PositionRessource(Cardinal r) {
  return Integer(XiPositionDeFiche(Ressources(), r, IndexRessources::GenrePartitionNom));
}
Integer PositionMatiere(Cardinal m) {
  return Integer(XiPositionDeFiche(TableMatieres(), m, IndexMatieres::NomCode));
}

void Ajouter(bool parMatiere, Cardinal professeur, Cardinal matiere, Integer minutes, Integer niveau) {
  // An existing row only gains minutes; its subject, level and shown flag stay as created. Without
  // parMatiere, 60 minutes of subject 3 then 90 of subject 4 give one level 2 row of 150 that
  // keeps subject 3.
  if (AllerLigne(parMatiere, professeur, matiere)) {
    L()->CDuree += Cardinal(minutes);
    XiModifier(L());
    return;
  }
  UniteAffichageIntervenants.ViderTampon();
  L()->CNumeroProfesseur = professeur;
  L()->CValeurTri1 = PositionRessource(professeur);
  L()->CValeurTri2 = niveau == 2 ? PositionMatiere(matiere) : 0;
  L()->CNumeroMatiere = niveau == 2 ? matiere : 0;
  L()->CDuree = Cardinal(minutes);
  L()->CNiveau = niveau;
  // Level 1 passes whatever the setting. With the setting at 1, a level 2 row gets 0: it is stored
  // and keeps adding up, but sorts behind the shown ones.
  L()->CEstExtrait = niveau == 1 || niveau <= NiveauAffichageIntervenants ? 1 : 0;
  XiAjouter(L());
}

// The current course's teacher links over the weeks of the first
// resource's link.
void AjouterCoursDuLien(const TRemplissage& r) {
  const TypeCours& c = *TableCours();
  if (c.Genre == GC_Pere) return;
  // Copied now because the walk below moves the relation table to the teachers' links, where the
  // same expression gives other weeks.
  const Dom lien = TableRelationsCours()->Semaines;
  const Dom effectives = EtatPlace(c.Etat) ? c.Semaines : c.SemainesPotentielles;
  const Cardinal matiere = c.Matiere;
  ParcourirRessourcesDuCoursDeGenre(
      GenreProfesseur,
      [&] {
        // Resource link 1 to 20, weeks asked 10 to 30, teacher link 15 to 52 and course 1 to 18
        // leave weeks 15 to 18.
        const Dom q = lien * r.Semaines * TableRelationsCours()->Semaines * effectives;
        if (q.EstVide()) return false;
        const Integer m = MinutesCoursDansSemaines(q, ParametresUtilisateur()->Valeurs().CompterCoursNonPlaces);
        const Cardinal professeur = UniteRessources.Courant();
        // The detail row comes first: without parMatiere it is sought by teacher alone, and a
        // teacher row made earlier could be taken for it and receive the minutes twice.
        Ajouter(r.ParMatiere, professeur, matiere, m, 2);
        Ajouter(true, professeur, 0, m, 1);
        return false;
      },
      Dom::Intervalle(1, 52), true);
}

// Every course of the current resource, one call per link.
void AjouterCoursDeRessource(const TRemplissage& r) {
  ParcourirCoursDeRessource(
      [&] {
        AjouterCoursDuLien(r);
        return false;
      },
      true, true, false, Dom::Intervalle(1, 52));
}

void AjouterRessourceEtRattachees(const TRemplissage& r, bool rattachees) {
  if (!rattachees) {
    AjouterCoursDeRessource(r);
    return;
  }
  const Byte genre = Ressources()->Genre;
  if (genre != GenrePartieTD && genre != GenrePartieOption) {
    TraiterRessourceSelonGenreMethode(true, true, nullptr, [&](void*) {
      AjouterCoursDeRessource(r);
      return false;
    });
    return;
  }
  // A part leads to its whole class: the class is counted, then its TD and option parts. The class
  // number is read while the part is still current, and the guard brings the part back.
  const Cardinal classe = RessourceDeRattachementCourante();
  TGardePosition garde(UniteRessources);
  if (!XiLire(Ressources(), classe)) return;
  AjouterCoursDeRessource(r);
  auto partie = [&] {
    AjouterCoursDeRessource(r);
    return false;
  };
  PourChaquePartieTD(classe, partie);
  PourChaquePartieOption(classe, partie);
}

}  // namespace

std::string TAffichageIntervenant::TexteDuree() const {
  // 65 minutes give 1h05 and 1500 give 25h00; hours are not wrapped into days.
  std::string mm = std::to_string(CDuree % 60);
  if (mm.size() < 2) mm.insert(0, "0");
  return std::to_string(CDuree / 60) + "h" + mm;
}

void CreerTableAffichageIntervenants() {
  // Duplicates are accepted, so one row per key rests on the search Ajouter makes before
  // inserting. The shown flag sorts in descending order, 1 before 0, and
  // NombreIntervenantsExtraits depends on it.
  UniteAffichageIntervenants.CreerTable({
      {IndexAffichageIntervenants::ParValeurTri1, IndexAvecDoublons,
       {Cle(&TAffichageIntervenant::CEstExtrait, ComparerOctetDecroissant), Cle(&TAffichageIntervenant::CValeurTri1),
        Cle(&TAffichageIntervenant::CValeurTri2)}},
      {IndexAffichageIntervenants::ParProfesseur, IndexAvecDoublons, {Cle(&TAffichageIntervenant::CNumeroProfesseur)}},
      {IndexAffichageIntervenants::ParProfesseurEtMatiere, IndexAvecDoublons,
       {Cle(&TAffichageIntervenant::CNumeroProfesseur), Cle(&TAffichageIntervenant::CNumeroMatiere)}},
      {IndexAffichageIntervenants::ParEstExtrait, IndexAvecDoublons,
       {Cle(&TAffichageIntervenant::CEstExtrait, ComparerOctetDecroissant)}},
  });
}

void LibererTableAffichageIntervenants() { UniteAffichageIntervenants.LibererTable(); }

void RemplirAffichageIntervenants(const std::vector<Cardinal>& relations, bool rattachees, const Dom& semaines,
                                  bool parMatiere) {
  CreerTableAffichageIntervenants();
  if (!Ressources() || !RelationsRessources()) return;
  TGardePosition gardeRessource(UniteRessources);
  TGardePosition gardeRelation(UniteRelationsRessources);
  const TRemplissage r{semaines, parMatiere};
  for (Cardinal relation : relations) {
    if (!XiLire(RelationsRessources(), relation)) continue;
    if (!XiLire(Ressources(), RelationsRessources()->Ressource2)) continue;
    AjouterRessourceEtRattachees(r, rattachees);
  }
}

Integer NombreIntervenantsExtraits() {
  if (!L()) return 0;
  TGardePosition garde(UniteAffichageIntervenants);
  UniteAffichageIntervenants.ViderTampon();
  L()->CEstExtrait = 0;
  // Looks for the first hidden row. With 5 shown and 3 hidden it stands at position 6, hence 5;
  // when none is hidden, all rows count.
  const Cardinal position = XiChercher(L(), IndexAffichageIntervenants::ParEstExtrait);
  if (XiStatut == XiStatutLu) return Integer(position) - 1;
  return Integer(XiNombreFiches(L()));
}

std::optional<TAffichageIntervenant> TrouverLigneIntervenant(bool parMatiere, Cardinal professeur, Cardinal matiere) {
  if (!L()) return std::nullopt;
  TGardePosition garde(UniteAffichageIntervenants);
  if (!AllerLigne(parMatiere, professeur, matiere)) return std::nullopt;
  // The copy is made before the guard puts the table back on its former row.
  return *L();
}

std::optional<TAffichageIntervenant> TrouverLigneProfesseur(Cardinal professeur) {
  return TrouverLigneIntervenant(true, professeur, 0);
}

std::optional<TAffichageIntervenant> TrouverLigneProfesseurMatiere(Cardinal professeur, Cardinal matiere) {
  return TrouverLigneIntervenant(true, professeur, matiere);
}
