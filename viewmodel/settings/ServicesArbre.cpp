// The services tree as the display opens and closes it, the swap of the
// two entity columns and the dump of the rows shown.
#include <algorithm>
#include <functional>

#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupRessource.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/settings/ServicesEcran.h"
#include "viewmodel/settings/Services_p.h"

using namespace services;

// Writes this one row's flag and leaves its parent and children as they are, so a caller that
// opens or closes a branch handles the whole branch itself. An unknown record number is ignored.
void FixerAfficheeLigneService(Cardinal numero, bool affichee) {
  if (Table().Existe(numero)) Table().Ligne(numero).Affichee = affichee ? 1 : 0;
}

// Translates a 0-based line of the display into a record number. A negative line, a line past the
// end and a line whose row is hidden all give 0, so callers need a single test.
Cardinal LigneServiceALaLigne(Integer ligne) {
  if (ligne < 0) return 0;
  const std::vector<Cardinal> ordre = Table().OrdreAffichage();
  if (std::size_t(ligne) >= ordre.size()) return 0;
  const Cardinal n = ordre[std::size_t(ligne)];
  return Table().Ligne(n).Affichee ? n : 0;
}

namespace {

// Direct children only, in display order, as a separate list: callers can change Affichee while
// going through it. The level test keeps a row from being its own child and makes levels strictly
// increase downwards.
std::vector<Cardinal> Enfants(Cardinal parent) {
  std::vector<Cardinal> r;
  for (Cardinal n : Table().OrdreAffichage())
    if (Table().Ligne(n).LigneParente == parent && Table().Ligne(n).Niveau > Table().Ligne(parent).Niveau)
      r.push_back(n);
  return r;
}

// Hides the whole branch, not just the first level, otherwise grandchildren would stay shown under
// a closed row. Detail rows (Cours not 0) end the recursion, and rising levels bound its depth.
void CacherDescendants(Cardinal parent) {
  for (Cardinal n : Enfants(parent)) {
    Table().Ligne(n).Affichee = 0;
    if (Table().Ligne(n).Cours == 0) CacherDescendants(n);
  }
}

}  // namespace

// Whether the row is open is not stored: it is deduced from the next line being one of its
// children. Closing hides all descendants while opening shows the direct children, so a reopened
// branch comes back one level deep. A detail row becomes current but answers false.
bool BasculerLigneServices(Integer ligne) {
  const Cardinal n = LigneServiceALaLigne(ligne);
  if (n == 0) return false;
  AllerLigneService(n);
  if (Table().Ligne(n).Niveau >= 3) return false;
  // A hidden next row or the end of the list gives 0 here, which makes the row count as closed.
  const Cardinal suivante = LigneServiceALaLigne(ligne + 1);
  if (suivante != 0 && Table().Ligne(suivante).LigneParente == n) {
    CacherDescendants(n);
  } else {
    for (Cardinal e : Enfants(n)) Table().Ligne(e).Affichee = 1;
  }
  return true;
}

// The argument counts shown levels from 1, while rows count from 0: 2 shows the family rows and
// level 1, and 9 is brought down to 4, which shows the detail. The depth is stored too, so that
// the next computation creates its rows with the same visibility.
void AfficherNiveauServices(Integer niveau) {
  niveau = std::clamp<Integer>(niveau, 1, 4);
  for (Cardinal n : Table().OrdreAffichage())
    Table().Ligne(n).Affichee = Integer(Table().Ligne(n).Niveau) <= niveau - 1 ? 1 : 0;
  ProfondeurServices[ListeServices & 3] = niveau - 1;
}

// Column numbers as displayed, from 1. Without the subject column the subjects list starts at its
// next entity, so the pair moves from 2 and 3 to 1 and 2.
std::pair<Integer, Integer> ColonnesEntitesInversees(Byte liste, bool colonneMatiere) {
  switch (liste) {
    case 0: return colonneMatiere ? std::pair{2, 3} : std::pair{1, 2};
    case 3: return {3, 4};
    default: return {2, 3};
  }
}

// Changes the column order alone: the rows in the table were grouped under the old order and need
// a new computation. With the default teachers order (3, 2, 4) the result is (3, 4, 2).
void InverserEntitesServices() {
  // Index of the entity order (the family column excluded).
  const std::size_t a = ListeServices == 3 ? 2 : 1;
  std::array<Byte, 4>& ordre = OrdreEntitesServices[ListeServices & 3];
  std::swap(ordre[a], ordre[a + 1]);
}

// A subject is not a resource, so its text comes from the row's Matiere and not from the Entite or
// partner fields.
void TexteColonneEntiteService(Integer colonne, std::string& texte) {
  if (Genre(colonne) == 2)
    TexteMatiereService(texte);
  else
    TexteEntiteService(colonne, texte);
}

// Each line starts with the row's level, which lets a reader rebuild the tree from flat text. A
// teachers row has 12 fields: level, family, 3 entities, 5 durations, quota and difference.
std::string ServicesEnCsv() {
  std::string csv;
  const Integer entites = ListeServices == 3 ? 4 : 3;
  ParcourirLignesServices(
      [&](void*) {
        const TypeLigneService* l = LigneServiceCourante();
        // Answering true ends the walk, so the export stops at the first hidden row: it counts on
        // the display order putting shown rows first.
        if (!l || !l->Affichee) return true;
        std::string t;
        csv += std::to_string(l->Niveau);
        // The separator goes before the field, which is why the level is written without it and no
        // line ends with one.
        auto champ = [&](const std::string& s) {
          csv += ';';
          csv += s;
        };
        TexteRubriqueService(t);
        champ(t);
        // The entity cells of a family row stay blank, as the list shows them.
        for (Integer c = 1; c <= entites; ++c) {
          t.clear();
          if (l->Niveau != 0) TexteColonneEntiteService(c, t);
          champ(t);
        }
        const TFormatDureeService f;
        for (auto texte : {&TexteDureeSurOuvresService, &TexteDureeSurFeriesService, &TexteDureeNonPlaceeService,
                           &TexteDureePondereeService, &TexteDureeTotaleService}) {
          texte(f, t);
          champ(t);
        }
        if (ListeServices == 1) {
          TexteQuotaService(f, t);
          champ(t);
          TexteEcartQuotaService(f, t);
          champ(t);
        }
        csv += '\n';
        return false;
      },
      nullptr);
  return csv;
}

// --- the course card ------------------------------------------------------------------------------------

std::vector<Cardinal> LignesServicesSelectionnees;

namespace {

// The course a row stands for on the card: a child's parent.
Cardinal CoursDeCarte(Cardinal cours) {
  // CoursPere takes no argument and works on the course LireCours has just read, hence the
  // TGardeCours the callers open around it.
  if (cours == 0 || !LireCours(cours)) return 0;
  return CoursPere();
}

}  // namespace

// Answers display lines and stores the matching record numbers in LignesServicesSelectionnees.
// Without a card, or with an empty one, it returns before clearing, so the previous selection
// survives.
std::vector<Integer> ReselectionnerCoursFicheServices() {
  std::vector<Integer> lignes;
  DonneesFicheCours* fiche = FicheCoursCourante();
  if (!fiche || fiche->Cours.empty()) return lignes;
  LignesServicesSelectionnees.clear();
  {
    TGardeCours garde;
    const std::vector<Cardinal> ordre = Table().OrdreAffichage();
    for (std::size_t i = 0; i < ordre.size(); ++i) {
      const TypeLigneService& l = Table().Ligne(ordre[i]);
      if (!l.Affichee) break;
      if (l.Cours == 0) continue;
      // The binary search needs the card's course list in ascending order.
      if (std::binary_search(fiche->Cours.begin(), fiche->Cours.end(), CoursDeCarte(l.Cours))) {
        lignes.push_back(Integer(i));
        LignesServicesSelectionnees.push_back(ordre[i]);
      }
    }
  }
  std::sort(LignesServicesSelectionnees.begin(), LignesServicesSelectionnees.end());
  return lignes;
}

// The selection is rebuilt from the card once it is loaded, so other shown rows of the same parent
// courses become selected as well. If no course could be loaded, the card stays closed and the
// rows asked for stay selected.
std::vector<Integer> AfficherCoursSelectionnesServices(const std::vector<Integer>& lignes) {
  ServicesHotesAffichage.MasquerFicheCours();
  DonneesFicheCours* fiche = FicheCoursCourante();
  const TypeDomaineHebdomadaire domaine = ParametresUtilisateur()->Valeurs().DomaineTravail;
  if (fiche) InitialiserFicheCours(domaine, *fiche);
  LignesServicesSelectionnees.clear();
  for (Integer ligne : lignes) {
    const Cardinal n = LigneServiceALaLigne(ligne);
    if (n != 0 && Table().Ligne(n).Cours != 0) LignesServicesSelectionnees.push_back(n);
  }
  std::sort(LignesServicesSelectionnees.begin(), LignesServicesSelectionnees.end());
  if (!fiche) return {};
  {
    TGardeCours garde;
    std::vector<Cardinal> chargees;
    for (Cardinal n : std::vector<Cardinal>(LignesServicesSelectionnees)) {
      const Cardinal cours = CoursDeCarte(Table().Ligne(n).Cours);
      // Several rows may lead to one parent course, which must be loaded once.
      if (cours == 0 || std::find(chargees.begin(), chargees.end(), cours) != chargees.end()) continue;
      chargees.push_back(cours);
      ChargerCoursDansFiche(cours, false, false, domaine, *fiche);
    }
  }
  std::vector<Integer> aSelectionner = ReselectionnerCoursFicheServices();
  if (!fiche->Cours.empty()) {
    CalculerSemainesFicheCours(*fiche);
    ServicesHotesAffichage.OuvrirFicheCours(fiche->Cours.front(), 0);
  }
  return aSelectionner;
}

// Turns the selected detail rows into an "extract within" request. The subjects list gives the
// subjects of the courses, the other lists give the rows' entities, each put in the set of its
// kind.
bool AjouterDemandeServicesSelectionnes() {
  TypeDemandeService d;
  d.Operation = 1;
  const auto ajouter = [](std::vector<Cardinal>& v, Cardinal x) {
    if (x != 0 && std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
  };
  {
    TGardeCours garde;
    for (Cardinal n : LignesServicesSelectionnees) {
      // The selection keeps record numbers and may outlive the rows of an earlier computation.
      if (!Table().Existe(n)) continue;
      const TypeLigneService& l = Table().Ligne(n);
      if (l.Cours == 0) continue;
      if (ListeServices == 0) {
        if (LireCours(l.Cours)) ajouter(d.Matieres, TableCours()->Matiere);
        continue;
      }
      // Rows hold positions in an index, while requests hold record numbers, hence the conversion.
      const Cardinal entite = RessourceDePosition(l.Entite);
      if (entite == 0) continue;
      const Byte genre = GenreDeRessource(entite);
      ajouter(genre == GenreProfesseur ? d.Enseignants : genre == GenreSalle ? d.SallesDemande : d.Diplomes, entite);
    }
  }
  // Four empty sets would mean "all courses" to the computation, so an empty selection must not
  // become a request.
  if (d.Matieres.empty() && d.Enseignants.empty() && d.Diplomes.empty() && d.SallesDemande.empty()) return false;
  for (std::vector<Cardinal>* v : {&d.Matieres, &d.Enseignants, &d.Diplomes, &d.SallesDemande})
    std::sort(v->begin(), v->end());
  TableDemandesServices.push_back(std::move(d));
  return true;
}
