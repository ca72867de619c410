/*
 * Supplies the texts and colours shown for course types and carries out their renaming, creation,
 * deletion and change of structure. Built-in types are stored under fixed names and shown
 * translated, so names are mapped in both directions. The functions ending in Courant read the
 * table's current type; those taking a number make it current first. Refusals are reported to the
 * user here, and the return value tells the caller whether to go on.
 */
#include "viewmodel/lists/TypesCours.h"

#include <iterator>

#include "data/courses/SupTypologieCours.h"
#include "data/resources/SupSite.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/Colors.h"
#include "platform/SysUtils.h"
#include "viewmodel/lists/SuppressionSelection.h"

namespace {

constexpr Integer GenreInformation = 3;  // the message kinds of the message form

// A built-in type's stored name and the key of its shown name.
struct TypeIntegre {
  const char* nom;
  const char* cle;
};
// In the order NomTypeStocke tries them ("Aucun" apart: never mapped back).
constexpr TypeIntegre TypesIntegres[] = {
    {"Cours", "SupAffTypologieCoursParDefaut"},
    {"TD", "SupTypologieCoursTD"},
    {"TP", "SupTypologieCoursTP"},
    {"Option", "SupTypologieCoursOption"},
};
// Kept out of the table above so that NomTypeCourant can show it as an empty text on request.
constexpr const char* NomAucun = "Aucun";

// The table must exist and have a current record; the readers below return an empty text or the
// default colour otherwise.
bool TypeCourantExiste() { return TableTypologies() && UniteTypologies.Courant() != 0; }

}  // namespace

std::string NomTypeCourant(bool aucunVide) {
  if (!TypeCourantExiste()) return "";
  const std::string nom = LibelleTypologieCourante();
  // Stored names compare exactly: a user type called "td" is not "TD".
  for (const TypeIntegre& t : TypesIntegres)
    if (nom == t.nom) return TraduireCle(t.cle);
  if (nom == NomAucun) return aucunVide ? std::string() : TraduireCle("SupConstAucun1");
  return nom;
}

std::string NomType(Cardinal type, bool aucunVide) {
  // The lambda reads the current type, so it depends on SurNumero having moved to `type` before
  // calling it.
  return UniteTypologies.SurNumero<std::string>(type, std::string(), [aucunVide] { return NomTypeCourant(aucunVide); });
}

// Compares with the shown names in the current language, ignoring case: if the shown name is "TD",
// typing "td" gives the stored "TD". A text that matches none comes back unchanged. The loop does
// not stop at a match, so if two translations were equal the later entry would win.
std::string NomTypeStocke(const std::string& texte) {
  const std::string minuscules = AnsiLowerCase(texte);
  std::string resultat = texte;
  for (const TypeIntegre& t : TypesIntegres)
    if (minuscules == AnsiLowerCase(TraduireCle(t.cle))) resultat = t.nom;
  return resultat;
}

std::string TexteStructureTypeCourant() {
  if (!TypeCourantExiste()) return "";
  switch (TableTypologies()->Categorie) {
    case 1: return TraduireCle("SupConstClasse");
    case 2: return TraduireCle("SupConstParties");
    case 3: return TraduireCle("SupConstOption1");
    default: return "";
  }
}

std::string TexteDureeTypeCourant() {
  // The type's duration is in places; the hour texts take half-places.
  return TypeCourantExiste() ? TexteHeure(TableTypologies()->Duree * 2) : std::string();
}

TColor CouleurTypeCourant() { return TypeCourantExiste() ? TableTypologies()->Couleur : clBtnFace; }

TColor CouleurType(Cardinal type) {
  return UniteTypologies.SurNumero<TColor>(type, clBtnFace, [] { return TableTypologies()->Couleur; });
}

// Type 0 means creation, another number a renaming. Returns the number of the type created or
// renamed, or 0 when nothing was stored; an unreadable type and a blank name give 0 without a
// message.
Cardinal ValiderNomType(Cardinal type, const std::string& saisie) {
  if (!TableTypologies()) return 0;
  if (type != 0) {
    // Makes the type current, which the built-in test and the renaming below need since neither
    // takes a number.
    if (!LireTypologie(type)) return 0;
    if (EstTypologiePredefinie()) {
      AfficherMessage(GenreInformation, TraduireCle("EcrEtatModifImpossibleDefaut"), "", MB_Ok);
      return 0;
    }
  }
  // Trimming comes before the cut, so leading blanks do not use up the 13 characters kept.
  const std::string nom = Trim(saisie).substr(0, 13);
  if (nom.empty()) return 0;
  const bool fait = type == 0 ? CreerTypologie(nom, CategorieTypologieAucun()) : ModifierNomTypologie(nom);
  if (!fait) {
    AfficherMessage(GenreInformation, TraduireCle("SupConstCe_nom_est_déjà_dans_la_liste.10"), "", MB_Ok);
    return 0;
  }
  return UniteTypologies.Courant();
}

bool ConfirmerSuppressionTypes(const TypeTableIndices& selection) {
  const Cardinal n = selection.NombreElements;
  if (n == 0) return false;
  // Sorts the selection into deletable types, built-in ones (reason 1) and the rest, which are
  // reported as in use.
  Cardinal integres = 0;
  Cardinal supprimables = 0;
  for (Cardinal i = 0; i < n; ++i) {
    Integer raison = 0;
    if (!TypologieNonSupprimableNumero(selection.Elements[i], raison))
      ++supprimables;
    else if (raison == 1)
      ++integres;
  }
  if (supprimables == 0) {
    // One built-in type is enough to choose the built-in message: a built-in and two used types
    // give that one. Otherwise the selection's size decides between singular and plural.
    const char* cle = integres > 0 ? "SupAffTypologieCoursSuppressionImpossibleDefaut"
                      : n == 1     ? "SupAffTypologieCoursTypoUtilisee"
                                   : "SupAffTypologieCoursTyposUtilisees";
    AfficherMessage(GenreInformation, TraduireCle(cle), TraduireCle("SupEditeSuppressionImpossible"), MB_Ok);
    return false;
  }
  TMembreSuppression m;
  // The same test as in the count above, so built-in types also answer true here and are kept out
  // of the deletable ones.
  m.Utilise = [](Cardinal type) {
    Integer raison = 0;
    return TypologieNonSupprimableNumero(type, raison);
  };
  m.Supprimer = [](const TypeTableIndices& s) { SupprimerTypologies(s); };
  m.SelectionUn = Q_CLE_TRADUCTION("SupAffTypologieCoursSelectionnee");
  m.SelectionPlusieurs = Q_CLE_TRADUCTION("SupAffTypologieCoursSelectionnees");
  m.UnSur = Q_CLE_TRADUCTION("SupAffTypologieCoursUnTypoSur");
  m.PlusieursSur = Q_CLE_TRADUCTION("SupAffTypologieCoursTyposSur");
  m.UtiliseUn = Q_CLE_TRADUCTION("SupAffTypologieCoursTypoUtilisee");
  m.UtilisesTous = Q_CLE_TRADUCTION("SupAffTypologieCoursTyposUtilisees");
  return ConfirmerSuppressionSelection(selection, m);
}

// Returns true once at least one type has changed. With three types of which one is refused, the
// other two are stored, the partial message appears and the result is true.
bool AppliquerStructureTypes(Byte categorie, const std::vector<Cardinal>& types) {
  Integer changes = 0;
  Integer refuses = 0;
  UniteTypologies.SansBouger<bool>(false, [&] {
    for (Cardinal type : types) {
      // The refusal test and the change both act on the current type, so it is read first. A type
      // that cannot be read counts neither as changed nor as refused.
      if (!LireTypologie(type)) continue;
      if (ChangementCategorieTypologieRefuse(categorie)) {
        ++refuses;
      } else if (ModifierCategorieTypologie(categorie)) {
        ++changes;
      }
    }
    return true;
  });
  const std::string texte = TraduireCle("SupAffTypologieCoursTypeUtiliseDansModulesEtCursus");
  if (changes == 0) {
    AfficherMessage(GenreInformation, texte, TraduireCle("SupAffTypologieCoursModificationImpossible"), MB_Ok);
    return false;
  }
  // Each stored change was signalled by the typology table.
  if (refuses > 0)
    AfficherMessage(GenreInformation, texte, TraduireCle("SupAffTypologieCoursModificationPartielle"), MB_Ok);
  return true;
}
