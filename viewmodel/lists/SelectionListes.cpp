/*
 * Turns the selection of a list into a current resource or a caption, and builds the subject and
 * family texts that go with it. The captions for classes and groups go through CompterGenres,
 * which asks ElementSelectionListe for the kind of each selected relation; the other lists just
 * print the number given. The functions depend on shared state, namely InfosListes,
 * TypeListeCourante and the current positions of the open tables, which is why position guards
 * surround most lookups.
 */
#include "viewmodel/lists/SelectionListes.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "data/courses/SupMatiere.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "viewmodel/common/LibellesSemaines.h"
#include "viewmodel/lists/EtatListes.h"

namespace {

using I = IndexRelationsRessources;

std::string Nombre(Integer n) { return std::to_string(n); }
std::string T(const char* cle) { return TraduireCle(cle); }

// The selected lines of the classes and groups lists counted by the kind of
// their resource.
struct TComptesGenres {
  Integer classes = 0, td = 0, options = 0, groupes = 0;
};
TComptesGenres CompterGenres(Byte typeListe, Integer nombre) {
  TComptesGenres c;
  const TypeTableIndices& selection = InfosListes[typeListe].Selection;
  // A negative number counts as 0, and one larger than the selection is cut to its size, so the
  // loop stays within Elements.
  const Cardinal n = std::min<Cardinal>(Cardinal(std::max(nombre, 0)), selection.NombreElements);
  for (Cardinal i = 0; i < n; ++i) {
    Cardinal element = 0, ressource = 0;
    // The kind is reset for each line because ElementSelectionListe leaves it untouched when it
    // finds no resource; otherwise such a line would be counted under the kind of the line before.
    Byte octet = 0, genre = 0xFF;
    ElementSelectionListe(typeListe, selection.Elements[i], element, octet, ressource, genre);
    switch (genre) {
      case GenreClasse: ++c.classes; break;
      case GenrePartieTD: ++c.td; break;
      case GenrePartieOption: ++c.options; break;
      case GenreGroupe: ++c.groupes; break;
      default: break;
    }
  }
  return c;
}

void Joindre(std::string& texte, const std::string& morceau) {
  if (!texte.empty()) texte += ", ";
  texte += morceau;
}

}  // namespace

// Takes the selected relation that comes first in the ExtractionCles order, which need not be the
// first in the selection, and moves to its resource. False when nothing is selected or a table is
// not open.
bool AllerPremiereRessourceSelectionnee() {
  const TypeTableIndices& selection = InfosListes[TypeListeCourante].Selection;
  if (selection.NombreElements == 0 || !RelationsRessources() || !Ressources()) return false;
  TGardePosition relations(UniteRelationsRessources);
  Cardinal premier = selection.Elements[0];
  if (selection.NombreElements > 1) {
    Cardinal plusBasse = 0;
    for (Cardinal i = 0; i < selection.NombreElements; ++i) {
      const Cardinal position = XiPositionDeFiche(RelationsRessources(), selection.Elements[i], I::ExtractionCles);
      // Position 0 is treated as not found, and plusBasse at 0 means none kept yet. Positions 7, 0
      // and 3 select the third element; if none is found, the first selected element stays.
      if (position != 0 && (plusBasse == 0 || position < plusBasse)) {
        plusBasse = position;
        premier = selection.Elements[i];
      }
    }
  }
  return AllerRessourceDeRelation(premier);
}

// Returns true even when no resource was found. Only `sortie` and `octet` are always written, so
// the caller must set `ressource` and `genre` beforehand to recognise that case.
bool ElementSelectionListe(Byte typeListe, Cardinal element, Cardinal& sortie, Byte& octet, Cardinal& ressource,
                           Byte& genre) {
  sortie = element;
  octet = 2;
  if ((typeListe == TypeListeClasses || typeListe == TypeListeGroupes) && RelationsRessources() && Ressources()) {
    TGardePosition ressources(UniteRessources);
    if (AllerRessourceDeRelation(element)) {
      ressource = XiNumeroCourant(Ressources());
      genre = Ressources()->Genre;
    }
  }
  return true;
}

std::string TexteNombreRessources(Byte typeListe, Integer nombre) {
  const std::string n = Nombre(nombre) + " ";
  switch (typeListe) {
    case TypeListeModules: return n + T(Q_CLE_TRADUCTION("SupConstModules3"));
    case TypeListeProfesseurs: return n + T(Q_CLE_TRADUCTION("SupConstEnseignants"));
    case TypeListeEtudiants: return n + T(Q_CLE_TRADUCTION("SupConstEtudiants"));
    case TypeListeSalles: return n + T(Q_CLE_TRADUCTION("SupConstSalles"));
    case TypeListeCursus: return n + T(Q_CLE_TRADUCTION("SupConstCursus"));
    case TypeListeClasses: {
      // The caption counts kinds found in the selection, so `nombre` is only an upper limit here.
      // Kinds with no line are left out, and the text is empty if none was counted.
      const TComptesGenres c = CompterGenres(typeListe, nombre);
      std::string texte;
      if (c.classes > 0)
        Joindre(texte, Nombre(c.classes) + " " +
                           T(c.classes == 1 ? Q_CLE_TRADUCTION("SupConstDiplome1") : Q_CLE_TRADUCTION("SupConstDiplomes1")));
      if (c.td > 0) Joindre(texte, Nombre(c.td) + " " + T(Q_CLE_TRADUCTION("SupConstTd2")));
      if (c.options > 0)
        Joindre(texte, Nombre(c.options) + " " +
                           T(c.options == 1 ? Q_CLE_TRADUCTION("SupConstOption2") : Q_CLE_TRADUCTION("SupConstOptions2")));
      return texte;
    }
    case TypeListeGroupes: {
      const TComptesGenres c = CompterGenres(typeListe, nombre);
      // Classes, TD parts and option parts are merged into one figure: 2 groups, 1 class and 1 TD
      // read as 2 of the first label and 2 of the second.
      const Integer g = c.groupes, m = c.classes + c.td + c.options;
      const std::string motG =
          T(g == 1 ? Q_CLE_TRADUCTION("SupConstRegroupement") : Q_CLE_TRADUCTION("SupConstRegroupements"));
      const std::string motM =
          T(m == 1 ? Q_CLE_TRADUCTION("SupConstComposante2") : Q_CLE_TRADUCTION("SupConstComposantes2"));
      // Tested first, so with both counts at 0 the text is "0" followed by the plural of the
      // second label.
      if (g == 0) return Nombre(m) + " " + motM;
      if (m == 0) return Nombre(g) + " " + motG;
      return Nombre(g) + " " + motG + ", " + Nombre(m) + " " + motM;
    }
    default: return "???";
  }
}

std::string TexteMatieresRessource() {
  // The subjects are those of the current resource, so without a current one, or without either
  // table, the text is empty.
  if (!Ressources() || !TableMatieres() || UniteRessources.Courant() == 0) return {};
  TGardePosition ressources(UniteRessources);
  std::vector<std::pair<Cardinal, Cardinal>> matieres;  // (position in label order, subject)
  PourChaqueMatiereDeRessourceCourante([&matieres](Cardinal matiere) {
    const Cardinal position = XiPositionDeFiche(TableMatieres(), matiere, IndexMatieres::NomCode);
    // A subject with no position in the label index is left out of the text.
    if (position != 0) matieres.emplace_back(position, matiere);
    return false;
  });
  // Sorting on the position, the first of the pair, gives label order and brings duplicates
  // together, which unique needs: (4,12), (2,9), (4,12) becomes (2,9), (4,12).
  std::sort(matieres.begin(), matieres.end());
  matieres.erase(std::unique(matieres.begin(), matieres.end()), matieres.end());
  std::string texte;
  for (const auto& [position, matiere] : matieres) {
    if (!texte.empty()) texte += ", ";
    texte += NomMatiere(matiere);
  }
  return texte;
}

std::string NomFamilleCourante() { return NomFamille(); }

// Falls back on one generic label when the table is not open, the rank does not exist or the move
// fails.
std::string NomFamilleDeRang(Integer rang, Byte genreOnglet) {
  if (!Familles()) return T(Q_CLE_TRADUCTION("SupConstFamille1"));
  TGardePosition garde(UniteFamilles);
  // The existence test comes first and short-circuits, so no move is tried for a rank that is
  // absent.
  if (!ExisteFamilleDeRang(rang, genreOnglet) || !AllerFamilleDeRang(rang, genreOnglet))
    return T("SupConstFamille1");
  return NomFamille();
}

