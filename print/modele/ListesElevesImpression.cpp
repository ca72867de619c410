/*
 * Turns a set of resources into the printed lines of their student lists. ElevesDesRessources
 * gathers and sorts the students, AjouterListeEleves writes one list, and ConstruireListesEleves
 * chains the lists and places them on pages. All of them append to one shared table of lines,
 * whose length alone tells where the current page stands, so blank rows count as much as filled
 * ones.
 */
#include "print/modele/ListesElevesImpression.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

#include "data/resources/NomsRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "viewmodel/lists/ColonnesEleves.h"
#include "viewmodel/lists/SupAffEleve.h"

namespace {

constexpr std::size_t CapaciteTexte = 100;

bool AvantSansCasse(const std::string& a, const std::string& b) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char can hold for accented letters.
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) < std::toupper(static_cast<unsigned char>(y));
  });
}

std::string Coupe(const std::string& t) { return t.substr(0, CapaciteTexte); }

void AjouterEntetes(TTableLignes<TLigneListeEleves>& lignes, const TTitreListeEleves* titre, std::size_t nombre,
                    bool suite) {
  // A title takes three lines with its blank and the headings, the same 3 that
  // ConstruireListesEleves reserves; without a title there is only the headings line.
  if (titre) {
    TLigneListeEleves& l = lignes.Ajouter();
    l.Genre = LigneListeElevesTitre;
    l.GenreRessource = titre->Genre;
    std::string texte = titre->Nom + "  (" + std::to_string(nombre) + ")";
    if (suite) texte += " - " + TraduireCle("SupImpressionSuite");
    l.Nom = Coupe(texte);
    lignes.Ajouter();
  }
  lignes.Ajouter().Genre = LigneListeElevesEntetes;
}

}  // namespace

// Works in two passes: the first collects each student once through the resources, the second
// reads each student to get its sort text. Resources or students that cannot be read are left out.
std::vector<Cardinal> ElevesDesRessources(const std::vector<Cardinal>& ressources) {
  std::vector<Cardinal> eleves;
  if (!Ressources() || !Eleves()) return eleves;
  std::set<Cardinal> vus;
  {
    TGardePosition positionRessources(UniteRessources);
    for (Cardinal r : ressources) {
      if (!XiLire(Ressources(), r)) continue;
      // The targets are listed before any student is looked up, so the walk over a group's members
      // is finished when the student walks begin. Each member keeps its own kind, which the
      // student walk needs.
      std::vector<std::pair<Byte, Cardinal>> cibles;
      if (Ressources()->Genre == GenreGroupe) {
        PourChaqueMembreDuGroupeCourant([&] {
          cibles.emplace_back(Ressources()->Genre, UniteRessources.Courant());
          return false;
        });
      } else {
        cibles.emplace_back(Ressources()->Genre, r);
      }
      for (const auto& [genre, cible] : cibles)
        PourChaqueEleveDeRessource(genre, cible, [&] {
          const Cardinal e = XiNumeroCourant(Eleves());
          if (vus.insert(e).second) eleves.push_back(e);
          return false;
        });
    }
  }
  std::vector<std::pair<std::string, Cardinal>> tries;
  {
    TGardePosition positionEleves(UniteEleves);
    // The sort text comes from the current student, so it is taken once per record here rather
    // than inside the comparison.
    for (Cardinal e : eleves)
      if (XiLire(Eleves(), e)) tries.emplace_back(TexteTriEleveCourant(ColEleveNom), e);
  }
  std::stable_sort(tries.begin(), tries.end(), [](const auto& a, const auto& b) {
    if (AvantSansCasse(a.first, b.first)) return true;
    if (AvantSansCasse(b.first, a.first)) return false;
    // Names that differ only by case count as equal, and the lower record number goes first.
    return a.second < b.second;
  });
  eleves.clear();
  for (const auto& t : tries) eleves.push_back(t.second);
  return eleves;
}

// With 40 rows a page and 43 lines written, 37 blanks are added. The test on r_ matters: an
// endless page has no next start, and the loop would not stop.
void TPaginationLignes::FinirPage() {
  while (r_ != 0 && !DebutDePage()) lignes_.Ajouter();
}

void TPaginationLignes::PlacerBloc(Cardinal n) {
  if (r_ != 0 && n <= r_ && n > Restantes() && !DebutDePage()) FinirPage();
}

// Reads the current student record, so the caller must have read the student just before.
TLigneListeEleves LigneListeEleveCourant() {
  TLigneListeEleves l;
  l.Genre = LigneListeElevesEleve;
  l.Nom = Coupe(NomCompletEleve());
  l.Date = Coupe(TexteDateEleve());
  l.Groupes = Coupe(TexteGroupesEleve());
  l.Classes = Coupe(TexteRessourcesEleve());
  l.TD = Coupe(TexteTDEleve());
  l.Options = Coupe(TexteOptionsEleve());
  l.Email = Coupe(EmailEleve());
  return l;
}

void AjouterListeEleves(TTableLignes<TLigneListeEleves>& lignes, Cardinal lignesParPage,
                        const std::vector<Cardinal>& eleves, const TTitreListeEleves* titre) {
  if (eleves.empty() || !Eleves()) return;
  TPaginationLignes pages(lignes, lignesParPage);
  AjouterEntetes(lignes, titre, eleves.size(), false);
  TGardePosition position(UniteEleves);
  for (Cardinal e : eleves) {
    if (!XiLire(Eleves(), e)) continue;
    // Checked before each student, so the repeated headings appear only when another row really
    // follows on the new page.
    if (titre && lignesParPage != 0 && pages.DebutDePage()) AjouterEntetes(lignes, titre, eleves.size(), true);
    lignes.Ajouter() = LigneListeEleveCourant();
  }
}

void ConstruireListesEleves(TTableLignes<TLigneListeEleves>& lignes, Cardinal lignesParPage,
                            const std::vector<Cardinal>& ressources, bool titres, bool unePage) {
  TPaginationLignes pages(lignes, lignesParPage);
  if (!titres) {
    // A merged list is sorted by student anyway, so the order of the resources does not matter and
    // repeats can go. The titled lists below keep the caller's order and repeats.
    std::vector<Cardinal> tri = ressources;
    std::sort(tri.begin(), tri.end());
    tri.erase(std::unique(tri.begin(), tri.end()), tri.end());
    AjouterListeEleves(lignes, lignesParPage, ElevesDesRessources(tri), nullptr);
    return;
  }
  for (std::size_t j = 0; j < ressources.size(); ++j) {
    const std::vector<Cardinal> eleves = ElevesDesRessources({ressources[j]});
    if (eleves.empty()) continue;
    TTitreListeEleves titre;
    {
      TGardePosition position(UniteRessources);
      if (!XiLire(Ressources(), ressources[j])) continue;
      titre.Genre = Ressources()->Genre;
      titre.Nom = NomRessourceCourante();
    }
    // With 40 rows, a list of 24 students takes 27 lines and a blank makes 28; a next list of 10
    // needs 13, more than the 12 left, so it moves to the next page.
    pages.PlacerBloc(Cardinal(eleves.size()) + 3);
    AjouterListeEleves(lignes, lignesParPage, eleves, &titre);
    if (j + 1 < ressources.size()) {
      if (unePage) pages.FinirPage();
      else pages.AjouterBlanc();
    }
  }
}
