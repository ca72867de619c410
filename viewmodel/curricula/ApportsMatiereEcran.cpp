/*
 * Drives the screen of what each subject brings: the grouping order and its column titles, the
 * folding of rows, the rights to edit a line, and the widths and cell styles. Order and module
 * choice come from the user's preferences and select rows in fixed tables that must agree with one
 * another. Folding and editing work on the current record of the shared TableAffApportMatiere, so
 * functions that walk the table put that record back afterwards.
 */
#include "viewmodel/curricula/ApportsMatiereEcran.h"

#include <algorithm>

#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "netlib/Droits.h"
#include "viewmodel/curricula/TableApportsMatiere.h"

TServicesApportsMatiere ServicesApportsMatiere;

namespace {

struct TCriteres {
  Byte C1, C2, C3;
};
// By order, without then with modules.
const TCriteres Sans[3] = {{CritereMatiere, CritereType, CritereDiplome},
                           {CritereDiplome, CritereMatiere, CritereType},
                           {CritereDiplome, CritereType, CritereMatiere}};
// With modules there are four kinds for three levels; the one left out is the detail. In the
// second row it is the type, which matches the last hint HintsNiveauxApport gives for order 1.
const TCriteres Avec[3] = {{CritereModule, CritereMatiere, CritereType},
                           {CritereDiplome, CritereModule, CritereMatiere},
                           {CritereDiplome, CritereModule, CritereType}};

const char* const CleDiplome = "SupConstDiplome2";
const char* const CleMatiere = "SupConstMatière2";
const char* const CleType = "SupConstType1";
const char* const CleModule = "SupConstModule";

}  // namespace

// An order out of range becomes 1 rather than the nearest bound, so 5 gives 1 and not 2. The
// tables of three indexed by order rely on this.
Integer OrdreApportValide(Integer ordre) { return ordre < 0 || ordre > 2 ? 1 : ordre; }

Integer OrdreApportMatiere() {
  return OrdreApportValide(ParametresUtilisateur() ? ParametresUtilisateur()->Valeurs().ApportsParDiplome : 1);
}

bool ModulesApportMatiere() {
  // Without loaded preferences the modules are shown, as the order then falls back to 1.
  return ParametresUtilisateur() ? ParametresUtilisateur()->Valeurs().ApportsAvecModules : true;
}

// Writes the three shared criteria. The module choice is read from the preferences here, while the
// column, hint and title functions take it as an argument: callers must pass the same choice for
// all to agree.
void DefinirNiveauxApportMatiere(Integer ordre) {
  const TCriteres& c = (ModulesApportMatiere() ? Avec : Sans)[OrdreApportValide(ordre)];
  CritereApport1 = c.C1;
  CritereApport2 = c.C2;
  CritereApport3 = c.C3;
}

// The strings are column keys: StyleCelluleApport maps "1" to the diploma, "2" to the subject, "5"
// to the type and "6" to the module. Order 0 without modules gives 2, 5, 1, 8, 3, 7.
std::vector<std::string> OrdreColonnesApport(Integer ordre, bool modules) {
  static const std::vector<std::string> ordres[3] = {
      {"6", "2", "5", "1"}, {"1", "6", "2", "5"}, {"1", "6", "5", "2"}};
  std::vector<std::string> v = ordres[OrdreApportValide(ordre)];
  // Each of the three orders must contain "6", because erasing at end() is undefined. The vector
  // is a copy, so the static table stays whole.
  if (!modules) v.erase(std::find(v.begin(), v.end(), "6"));
  for (const char* c : {"8", "3", "7"}) v.push_back(c);
  return v;
}

std::vector<std::string> HintsNiveauxApport(Integer ordre, bool modules) {
  const char* const module = "EcrAffApportMatiereHintCumulModule";
  switch (OrdreApportValide(ordre)) {
    case 0:
      if (modules)
        return {module, "EcrAffApportMatiereHintCumulMatiere", "EcrAffApportMatiereHintCumulType",
                "EcrAffApportMatiereHintDetailDiplome"};
      return {"EcrAffApportMatiereHintCumulMatiere", "EcrAffApportMatiereHintCumulType",
              "EcrAffApportMatiereHintDetailDiplome"};
    case 1:
      if (modules)
        return {"EcrAffApportMatiereHintCumulDiplome", module, "EcrAffApportMatiereHintCumulMatiere",
                "EcrAffApportMatiereHintDetailType"};
      return {"EcrAffApportMatiereHintCumulDiplome", "EcrAffApportMatiereHintCumulMatiere",
              "EcrAffApportMatiereHintDetailType"};
    default:
      if (modules)
        return {"EcrAffApportMatiereHintCumulDiplome", module, "EcrAffApportMatiereHintCumulType",
                "EcrAffApportMatiereHintDetailMatiere"};
      return {"EcrAffApportMatiereHintCumulDiplome", "EcrAffApportMatiereHintCumulType",
              "EcrAffApportMatiereHintDetailMatiere"};
  }
}

// Positions count from 1 and follow OrdreColonnesApport: with modules and order 0, position 3 is
// the type, as "5" stands third there. After the groups only the second column, key "3", has a
// title; other positions give an empty string.
std::string TitreColonneApport(Integer position, Integer ordre, bool modules) {
  ordre = OrdreApportValide(ordre);
  static const char* const avec[4][3] = {{CleModule, CleDiplome, CleDiplome},
                                         {CleMatiere, CleModule, CleModule},
                                         {CleType, CleMatiere, CleType},
                                         {CleDiplome, CleType, CleMatiere}};
  static const char* const sans[3][3] = {
      {CleMatiere, CleDiplome, CleDiplome}, {CleType, CleMatiere, CleType}, {CleDiplome, CleType, CleMatiere}};
  const Integer groupes = modules ? 4 : 3;
  if (position >= 1 && position <= groupes) return (modules ? avec : sans)[position - 1][ordre];
  if (position == groupes + 2) return "SupConstDurée2";
  return {};
}

// Without modules level 2 does not exist, so button 3 jumps to depth 3: buttons 1, 2, 3 give 0, 1,
// 3. With modules, buttons 1 to 4 give 0 to 3.
Integer ProfondeurBoutonNiveau(Integer bouton, bool modules) {
  if (bouton == 3 && !modules) return 3;
  return std::clamp<Integer>(bouton - 1, 0, 3);
}

// Saves the depth even when there is no table, then shows the rows whose level is at most that
// depth. Only rows whose state changes are written.
void DeplierApportMatiere(Integer profondeur) {
  if (ParametresUtilisateur()) ParametresUtilisateur()->ModifierOptionAffichageApports(profondeur);
  if (!TableAffApportMatiere) return;
  const Cardinal n = XiNombreFiches(TableAffApportMatiere);
  const Cardinal courant = XiNumeroCourant(TableAffApportMatiere);
  for (Cardinal p = 1; p <= n; ++p) {
    const Cardinal r = XiFicheALaPosition(TableAffApportMatiere, p, IndexApportsCles);
    if (!r || !XiLire(TableAffApportMatiere, r)) continue;
    const Byte visible = profondeur >= TableAffApportMatiere->Niveau ? 1 : 0;
    if (TableAffApportMatiere->Visible != visible) {
      TableAffApportMatiere->Visible = visible;
      XiModifier(TableAffApportMatiere);
    }
  }
  // The walk moved the current record, so the earlier one is read again, if there was one.
  if (courant) XiLire(TableAffApportMatiere, courant);
}

void BasculerDeploiementApportMatiere() {
  if (!TableAffApportMatiere) return;
  const Cardinal clique = XiNumeroCourant(TableAffApportMatiere);
  if (clique == 0) return;
  const Integer niveau = TableAffApportMatiere->Niveau;
  // Without modules the children of a level 1 row are at level 3.
  const Integer enfant = niveau == 1 && !ModulesApportMatiere() ? 3 : niveau + 1;
  const Cardinal position = XiPositionDeFiche(TableAffApportMatiere, clique, IndexApportsCles);
  // The rows after the clicked one in key order, while deeper.
  std::vector<Cardinal> suivants;
  for (Cardinal p = position + 1; p <= XiNombreFiches(TableAffApportMatiere); ++p) {
    const Cardinal r = XiFicheALaPosition(TableAffApportMatiere, p, IndexApportsCles);
    LigneApportMatiere l{};
    // In key order the descendants directly follow their parent, so the first row as high as the
    // clicked one ends them. After a level 1 row, levels 2, 3, 3, 1 give three descendants.
    // Reading into a local copy leaves the table's current record alone.
    if (!r || !XiCopierFiche(TableAffApportMatiere, r, &l) || l.Niveau <= niveau) break;
    suivants.push_back(r);
  }
  LigneApportMatiere premier{};
  if (suivants.empty() || !XiCopierFiche(TableAffApportMatiere, suivants.front(), &premier) ||
      premier.Niveau != enfant) {
    XiLire(TableAffApportMatiere, clique);
    return;
  }
  // The first child's state decides for the whole group, even if its siblings differ.
  const bool replier = premier.Visible != 0;
  for (Cardinal r : suivants) {
    if (!XiLire(TableAffApportMatiere, r)) continue;
    Byte visible = TableAffApportMatiere->Visible;
    // Unfolding shows the direct children only, whereas folding hides the deeper rows too. Under a
    // level 1 row, levels 2, 3, 3, 2 all go to 0, then come back as 1, 0, 0, 1.
    if (TableAffApportMatiere->Niveau == enfant)
      visible = replier ? 0 : 1;
    else if (replier)
      visible = 0;
    if (visible != TableAffApportMatiere->Visible) {
      TableAffApportMatiere->Visible = visible;
      XiModifier(TableAffApportMatiere);
    }
  }
  XiLire(TableAffApportMatiere, clique);
}

bool PeriodeModifiableLigneApport() {
  if (!TableAffApportMatiere || TableAffApportMatiere->Niveau != 3) return false;
  // An incompatible line keeps an editable period only when its diploma is a class.
  return !TableAffApportMatiere->Incompatible || GenreDeRessource(TableAffApportMatiere->Diplome) == GenreClasse;
}

bool CocheModifiableLigneApport() {
  if (!TableAffApportMatiere || TableAffApportMatiere->Niveau != 3 || TableAffApportMatiere->Incompatible)
    return false;
  // The tick is for parts, not classes, and only on compatible detail lines.
  return GenreDeRessource(TableAffApportMatiere->Diplome) != GenreClasse;
}

// A class needs the right over diplomas, a TD or option part the right over TDs; another kind of
// resource is refused.
bool DroitModificationLigneApport() {
  if (ModeTravail == ModeConsultation || !TableAffApportMatiere) return false;
  const Byte genre = GenreDeRessource(TableAffApportMatiere->Diplome);
  if (genre == GenreClasse) return DroitModifierDiplome();
  return (genre == GenrePartieTD || genre == GenrePartieOption) && DroitModifierTD();
}

bool BasculerCocheLigneApport() {
  // These two tests also ensure that the table exists before its fields are read below.
  if (!CocheModifiableLigneApport() || !DroitModificationLigneApport()) return false;
  const Cardinal diplome = TableAffApportMatiere->Diplome, apport = TableAffApportMatiere->Apport;
  // With no relation yet, the first click ticks; otherwise the stored state is inverted.
  bool coche = true;
  if (AllerRelationApportPeriode(diplome, apport) && RelationsApportPeriode()) coche = RelationsApportPeriode()->Coche == 0;
  return CreerRelationApportPeriodeCoche(diplome, apport, coche);
}

Integer LargeurFicheApport(Integer pas) {
  // Steps run from 1 to 7 and are clamped: 0 gives 400 and 9 gives 1300.
  static const Integer largeurs[7] = {400, 540, 700, 850, 950, 1050, 1300};
  return largeurs[std::clamp<Integer>(pas, 1, 7) - 1];
}

TLargeursApport LargeursColonnesApport(Integer pas, bool modules, bool periode, bool coche, Integer ascenseur) {
  static const Integer noms[7] = {60, 130, 205, 275, 325, 375, 500};
  static const Integer durees[7] = {32, 40, 50, 59, 59, 59, 59};
  const Integer i = std::clamp<Integer>(pas, 1, 7) - 1;
  TLargeursApport l;
  l.Diplome = l.Matiere = noms[i];
  l.Duree = durees[i];
  l.Periode = 100;
  l.Coche = 20;
  l.Type = 200;
  // The module column's 150 is taken from the others: 25 + 25 + 100. The period and tick columns
  // likewise take their width from the subject and the diploma. At step 3 with all three and a
  // scrollbar of 17, the diploma gets 205 - 25 - 20 + 21 = 181 and the subject 205 - 25 - 100 =
  // 80.
  if (modules) {
    l.Diplome -= 25;
    l.Matiere -= 25;
    l.Type = 100;
    l.Module = 150;
  }
  if (periode) l.Matiere -= l.Periode;
  if (coche) l.Diplome -= l.Coche;
  l.Diplome += ascenseur + 4;
  return l;
}

TStyleCelluleApport StyleCelluleApport(const std::string& cle, Integer niveau, const std::array<Byte, 3>& criteres,
                                       bool modules, bool sansType, bool selectionnee) {
  TStyleCelluleApport s;
  const Integer genre = cle == "1" ? CritereDiplome : cle == "2" ? CritereMatiere : cle == "5" ? CritereType
                        : cle == "6" ? CritereModule : -1;
  // The level at which the column's kind groups (0 to 2), 3 when it does not.
  Integer niveauColonne = 3;
  for (Integer i = 0; i < 3; ++i)
    if (genre >= 0 && criteres[std::size_t(i)] == genre) niveauColonne = i;
  const bool k1 = niveauColonne == 0, k2 = niveauColonne == 1, k3 = niveauColonne == 2;
  auto style = [&s](TFondCelluleApport fond, TTexteCelluleApport texte, bool gras) {
    s.Fond = fond;
    s.Texte = texte;
    s.Gras = gras;
  };
  // S0, S1 and S2 of the group levels.
  auto niveauGroupe = [&](Integer n) {
    if (n == 0) style(FondApportC6, TexteApportBlanc, true);
    else if (n == 1) style(FondApportC5, TexteApportNoir, true);
    else style(FondApportC3, TexteApportNoir, true);
  };
  // Grouped first by diploma, the column drawn after the diploma's (the
  // module's, else the second level's) carries the diploma's label.
  const bool diplomeEnTete = criteres[0] == CritereDiplome;
  // In order 2 without modules the second criterion is the type, so column "5" carries the label;
  // with modules it is always column "6".
  const bool apresDiplome = diplomeEnTete && (modules ? cle == "6" : genre >= 0 && genre == criteres[1]);
  // A column shows its value from its own grouping level downwards; one that does not group shows
  // it on detail rows only.
  if (genre >= 0) s.Valeur = niveauColonne <= niveau;
  // These columns are tested before level 0, so the diploma label rules never reach them. Column
  // "3" has a value at each level, "7" and "8" only on detail rows.
  if (cle == "3") {
    s.Valeur = true;
    if (niveau < 3) niveauGroupe(niveau);
  } else if (cle == "7" || cle == "8") {
    s.Valeur = niveau == 3;
    if (niveau < 3) niveauGroupe(niveau);
  } else if (niveau == 0) {
    niveauGroupe(0);
    if (cle == "1" && diplomeEnTete) s.Valeur = false;
    if (cle == "5") s.Valeur = false;
    // Must come last: when the type column carries the diploma's label, it overrides the false set
    // just above.
    if (apresDiplome) s.Valeur = s.SurColonnePrecedente = true;
  } else if (cle == "1") {
    if (niveau == 1) {
      // Below its own grouping level a column only repeats its group's value, hence the grey text
      // on the row's background.
      k1 ? style(FondApportLigne, TexteApportGris, true) : niveauGroupe(1);
    } else if (niveau == 2) {
      k1 || k2 ? style(FondApportLigne, TexteApportGris, true) : style(FondApportC3, TexteApportNoir, k3);
    } else if (k1) {
      s.Texte = selectionnee ? TexteApportLigne : TexteApportGris;
    }
  } else if (cle == "2") {
    if (niveau == 1) {
      if (k1 || k2) style(k2 ? FondApportC5 : FondApportLigne, k1 ? TexteApportGris : TexteApportNoir, true);
      else style(FondApportC5, TexteApportGris, false);
    } else if (niveau == 2) {
      k1 || k2 ? style(FondApportLigne, TexteApportGris, true) : style(FondApportC3, TexteApportNoir, k3);
    } else if ((k1 || k2) && !selectionnee) {
      s.Texte = TexteApportGris;
    }
  } else if (cle == "5") {
    if (niveau == 1) {
      niveauGroupe(1);
      // Marks a group without a type, and only at the level where the type itself groups.
      s.Aucun = sansType && k2;
    } else if (niveau == 2) {
      if (modules) niveauGroupe(2);
      s.Aucun = sansType && k3;
    } else if ((modules ? k3 : k2) && !selectionnee) {
      s.Texte = TexteApportGris;
    }
  } else if (cle == "6") {
    if (niveau == 1) {
      if (k1) style(FondApportLigne, TexteApportGris, true);
      else if (k2) niveauGroupe(1);
    } else if (niveau == 2) {
      if (k1 || k2) style(FondApportLigne, TexteApportGris, true);
    } else if ((k1 || k2) && !selectionnee) {
      s.Texte = TexteApportGris;
    }
  }
  // A selected cell keeps the selection's background.
  if (selectionnee) s.Fond = FondApportInchange;
  return s;
}
