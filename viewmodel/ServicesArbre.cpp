// The services tree as the display opens and closes it, the swap of the
// two entity columns and the dump of the rows shown.
#include <algorithm>
#include <functional>

#include "viewmodel/ServicesEcran.h"
#include "viewmodel/Services_p.h"

using namespace services;

void FixerAfficheeLigneService(Cardinal numero, bool affichee) {
  if (Table().Existe(numero)) Table().Ligne(numero).Affichee = affichee ? 1 : 0;
}

// ligne counts rows in display order, hidden ones included. 0 means no row to show: negative, past
// the end, or hidden.
Cardinal LigneServiceALaLigne(Integer ligne) {
  if (ligne < 0) return 0;
  const std::vector<Cardinal> ordre = Table().OrdreAffichage();
  if (std::size_t(ligne) >= ordre.size()) return 0;
  const Cardinal n = ordre[std::size_t(ligne)];
  return Table().Ligne(n).Affichee ? n : 0;
}

namespace {

std::vector<Cardinal> Enfants(Cardinal parent) {
  std::vector<Cardinal> r;
  // Requiring a deeper level as well as the parent link keeps a row from being its own child, so
  // the recursion in CacherDescendants always goes down and ends.
  for (Cardinal n : Table().OrdreAffichage())
    if (Table().Ligne(n).LigneParente == parent && Table().Ligne(n).Niveau > Table().Ligne(parent).Niveau)
      r.push_back(n);
  return r;
}

void CacherDescendants(Cardinal parent) {
  for (Cardinal n : Enfants(parent)) {
    Table().Ligne(n).Affichee = 0;
    // Rows that carry a course are not searched for children.
    if (Table().Ligne(n).Cours == 0) CacherDescendants(n);
  }
}

}  // namespace

bool BasculerLigneServices(Integer ligne) {
  const Cardinal n = LigneServiceALaLigne(ligne);
  if (n == 0) return false;
  // The move to the row comes before the level test, so it also takes place when false is returned
  // for a level of 3 or more.
  AllerLigneService(n);
  if (Table().Ligne(n).Niveau >= 3) return false;
  // A visible child right below means the row is open. Closing hides the descendants at every
  // depth, while opening shows direct children only, so a branch reopens one level at a time.
  const Cardinal suivante = LigneServiceALaLigne(ligne + 1);
  if (suivante != 0 && Table().Ligne(suivante).LigneParente == n) {
    CacherDescendants(n);
  } else {
    for (Cardinal e : Enfants(n)) Table().Ligne(e).Affichee = 1;
  }
  return true;
}

void AfficherNiveauServices(Integer niveau) {
  niveau = std::clamp<Integer>(niveau, 1, 4);
  // Levels count from 0: niveau 2 shows levels 0 and 1 and stores a depth of 1.
  for (Cardinal n : Table().OrdreAffichage())
    Table().Ligne(n).Affichee = Integer(Table().Ligne(n).Niveau) <= niveau - 1 ? 1 : 0;
  ProfondeurServices[ListeServices & 3] = niveau - 1;
}

std::pair<Integer, Integer> ColonnesEntitesInversees(Byte liste, bool colonneMatiere) {
  switch (liste) {
    case 0: return colonneMatiere ? std::pair{2, 3} : std::pair{1, 2};
    case 3: return {3, 4};
    default: return {2, 3};
  }
}

void InverserEntitesServices() {
  // Index of the entity order (the family column excluded).
  const std::size_t a = ListeServices == 3 ? 2 : 1;
  // List 3 swaps indexes 2 and 3, the other lists 1 and 2, so a + 1 stays within the four entries.
  std::array<Byte, 4>& ordre = OrdreEntitesServices[ListeServices & 3];
  std::swap(ordre[a], ordre[a + 1]);
}

void TexteColonneEntiteService(Integer colonne, std::string& texte) {
  if (Genre(colonne) == 2)
    TexteMatiereService(texte);
  else
    TexteEntiteService(colonne, texte);
}

// A line holds 10 fields: level, heading, 3 entities and 5 durations. List 1 adds 2 quota fields,
// which makes 12, and list 3 has a fourth entity, which makes 11.
std::string ServicesEnCsv() {
  std::string csv;
  const Integer entites = ListeServices == 3 ? 4 : 3;
  ParcourirLignesServices(
      [&](void*) {
        const TypeLigneService* l = LigneServiceCourante();
        if (!l || !l->Affichee) return true;
        std::string t;
        csv += std::to_string(l->Niveau);
        auto champ = [&](const std::string& s) {
          csv += ';';
          csv += s;
        };
        TexteRubriqueService(t);
        champ(t);
        // The entity cells of a family row stay blank, as the list shows them.
        for (Integer c = 1; c <= entites; ++c) {
          // Emptied for each column, so that a family row still adds its separators and the
          // columns stay aligned.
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
