/*
 * Fills an in-memory table with a row for each contribution reached from the chosen diplomas, then
 * adds group rows that total the contributions under them. Sort keys are computed from the
 * criteria globals, so these must hold the wanted grouping before RemplirTableAffApportMatiere
 * runs. The fill adds contributions first, then the group levels, and under the compatible-only
 * preference filters again at the end, when each group's compatibility is settled. The row text
 * functions read the table's current record, so the caller positions it first; their lookups of
 * relations, calendars, typologies and resources run under position guards.
 */
#include "viewmodel/curricula/TableApportsMatiere.h"

#include <array>
#include <cstring>

#include "data/courses/SupMatiere.h"
#include "data/courses/SupTypologieCours.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/ComparaisonsCles.h"
#include "database/RecordStore.h"
#include "framework/Temps.h"
#include "framework/Traduction.h"
#include "viewmodel/common/LibellesSemaines.h"

// The first criterion gives the level 0 groups and the second the level 1 groups; the third counts
// only when modules are shown, where it gives the level 2 groups.
Byte CritereApport1 = CritereMatiere;
Byte CritereApport2 = CritereType;
Byte CritereApport3 = CritereDiplome;
LigneApportMatiere* TableAffApportMatiere = nullptr;

namespace {

LigneApportMatiere* T() { return TableAffApportMatiere; }

// These values stand when no user settings are loaded: modules shown, rows visible down to level
// 3, incompatible rows kept.
struct TPreferencesApports {
  bool Modules = true;
  Integer Niveau = 3;
  bool CompatiblesSeuls = false;
  bool ParenteParties = true;
  bool ParenteClasses = true;
};

TPreferencesApports Preferences() {
  TPreferencesApports p;
  if (const TParametresUtilisateur* u = ParametresUtilisateur()) {
    const auto& v = u->Valeurs();
    p.Modules = v.ApportsAvecModules;
    p.Niveau = v.OptionAffichageApports;
    p.CompatiblesSeuls = v.UnitesCompatiblesSeulement;
    p.ParenteParties = v.AfficherParenteParties;
    p.ParenteClasses = v.AfficherParenteClasses;
  }
  return p;
}

// Every data table's current record, kept over a scope.
struct TGardeTousLesPointeurs {
  TGardeTousLesPointeurs() { SauverTousLesPointeurs(); }
  ~TGardeTousLesPointeurs() { RestaurerTousLesPointeurs(); }
  TGardeTousLesPointeurs(const TGardeTousLesPointeurs&) = delete;
  TGardeTousLesPointeurs& operator=(const TGardeTousLesPointeurs&) = delete;
};

Integer PositionDans(void* table, Cardinal numero, Integer index) {
  // An absent reference or table gives key 0, so such rows share one key instead of failing.
  if (numero == 0 || !table) return 0;
  return Integer(XiPositionDeFiche(table, numero, index));
}

// The key of a criterion for a row. The diploma's is the resource's
// position, or, for a curriculum contribution not taken through a diploma,
// the curriculum's.
Integer CleCritere(Byte critere, const LigneApportMatiere& l) {
  switch (critere) {
    case CritereDiplome:
      return l.Diplome != 0 ? PositionDans(Ressources(), l.Diplome, IndexRessources::GenrePartitionNom)
                            : PositionDans(Cursus(), l.Cursus, IndexCursus::LibelleCode);
    case CritereMatiere:
      return PositionDans(TableMatieres(), l.Matiere, IndexMatieres::NomCode);
    case CritereType:
      return PositionDans(TableTypologies(), l.Type, IndexTypologies::Nom);
    case CritereModule:
      // A row without module gets a key of its own here, so contributions outside modules form a
      // group under the module criterion.
      return l.Module == 0 ? CleHorsModule : PositionDans(Modules(), l.Module, IndexCursus::LibelleCode);
  }
  return 0;
}

// The one criterion among diploma, subject and typology not in the list.
Byte CritereRestant(std::initializer_list<Byte> utilises) {
  for (Byte c : {CritereDiplome, CritereMatiere, CritereType}) {
    bool pris = false;
    for (Byte u : utilises) pris = pris || u == c;
    if (!pris) return c;
  }
  return CritereDiplome;
}

// The keys of a contribution row: a contribution sorts after the group rows
// of its groups (level-1 rows carry Cle3 1, level-2 rows Cle4 1).
void CalculerCles(LigneApportMatiere& l, bool modules) {
  l.Cle1 = CleCritere(CritereApport1, l);
  l.Cle2 = CleCritere(CritereApport2, l);
  if (!modules) {
    l.Cle3 = CleCritere(CritereRestant({CritereApport1, CritereApport2}), l);
    // Without modules three criteria are enough, so the fourth key is the same for each
    // contribution (3 after the shift below).
    l.Cle4 = 0;
  } else {
    l.Cle3 = CleCritere(CritereApport3, l);
    l.Cle4 = CleCritere(CritereRestant({CritereApport1, CritereApport2, CritereApport3}), l);
  }
  // The shift leaves room for the group rows: a position of 0 becomes 2 in Cle3 and 3 in Cle4,
  // both above the 1 that a group row carries there, so the group sorts first.
  l.Cle3 += 2;
  l.Cle4 += 3;
}

// Whether the row's typology fits its diploma's kind: a course typology a
// class, a TD or TP one a TD part, an option one an option part; a typology
// without structure (or none) every resource.
bool TypeConvientAuDiplome(const LigneApportMatiere& l) {
  if (l.Type == 0) return true;
  const Byte categorie = StructureDeTypologie(l.Type);
  const Byte genre = GenreDeRessource(l.Diplome);
  switch (categorie) {
    case StructureCours: return genre == GenreClasse;
    case StructurePartieTD: return genre == GenrePartieTD;
    case StructurePartieOption: return genre == GenrePartieOption;
  }
  return true;
}

// Adds a contribution row for the current contribution; `parDiplome`: a
// curriculum contribution taken through the current diploma.
void AjouterLigneApport(const TPreferencesApports& p, bool parDiplome, Cardinal diplome, Cardinal cursus,
                        Cardinal module) {
  const TFicheApportMatiere& a = *ApportsMatiere();
  LigneApportMatiere l{};
  // Contributions are stored in hundredths of an hour and the table counts in minutes: 150 becomes
  // 90.
  l.DureeMinutes = TCustomTime::CentiemesEnMinutes(a.Valeur);
  l.Matiere = a.Matiere;
  l.Type = a.Typologie;
  l.GenreOrigine = a.GenreElement;
  // Level 3 marks a contribution; levels 0 to 2 are group rows. AjouterGroupes relies on this to
  // pick its sources.
  l.Niveau = 3;
  l.Visible = p.Niveau >= 3;
  // The record number is kept because the period relations are looked up by resource and
  // contribution.
  l.Apport = XiNumeroCourant(ApportsMatiere());
  switch (a.GenreElement) {
    case GenreApportCursus:
      l.Cursus = a.Element;
      l.Diplome = parDiplome ? diplome : 0;
      break;
    case GenreApportModule:
      l.Cursus = cursus;
      l.Diplome = diplome;
      l.Module = module;
      break;
    default:
      // For a contribution attached directly to a diploma, the element is the diploma itself.
      l.Diplome = a.Element;
      break;
  }
  // The keys are read from the row's references, so this must come after the switch that sets
  // them.
  CalculerCles(l, p.Modules);
  l.Incompatible = !TypeConvientAuDiplome(l);
  *T() = l;
  XiAjouter(T());
}

// Tells whether the diploma overrides a curriculum or module contribution for the same subject and
// typology. It is called inside a walk of the same table, so the guard must put the position back
// or the walk would go on from the wrong record.
bool DiplomeASonApport(Cardinal diplome, Cardinal matiere, Cardinal typologie) {
  TGardePosition garde(UniteApportsMatiere);
  return AllerApportMatiere(GenreApportClasse, diplome, matiere, typologie);
}

// Takes contributions from three sources: the diploma's own, its curriculum's, then those of the
// curriculum's modules. The last two are skipped where the diploma has its own for that subject
// and typology, so the same teaching is not counted twice.
void AjouterApportsDuDiplome(const TPreferencesApports& p, Cardinal diplome) {
  if (!XiLire(Ressources(), diplome)) return;
  const Cardinal cursus = Cardinal(Ressources()->Cursus());
  PourChaqueApportMatiereElement(diplome, GenreApportClasse, [&] {
    // The row is built from the current contribution record; answering false lets the walk
    // continue.
    AjouterLigneApport(p, false, diplome, 0, 0);
    return false;
  });
  if (cursus == 0 || !EstCursusExistant(cursus)) return;
  PourChaqueApportMatiereElement(cursus, GenreApportCursus, [&] {
    const TFicheApportMatiere a = *ApportsMatiere();
    if (!DiplomeASonApport(diplome, a.Matiere, a.Typologie)) AjouterLigneApport(p, true, diplome, cursus, 0);
    return false;
  });
  PourChaqueModuleDuCursusNumero(cursus, [&] {
    const Cardinal module = XiNumeroCourant(Modules());
    // A module with an empty label brings no row.
    if (module == 0 || Modules()->Libelle[0] == 0) return false;
    PourChaqueApportMatiereElement(module, GenreApportModule, [&] {
      const TFicheApportMatiere a = *ApportsMatiere();
      if (!DiplomeASonApport(diplome, a.Matiere, a.Typologie)) AjouterLigneApport(p, true, diplome, cursus, module);
      return false;
    });
    return false;
  });
}

// The references a group row of a level keeps, the others cleared.
void GarderReferences(LigneApportMatiere& g, Integer niveau, bool modules) {
  const std::array<Byte, 3> c{CritereApport1, CritereApport2, CritereApport3};
  const Integer gardes = niveau + 1;  // criteria kept: the first `gardes`
  auto garde = [&](Byte critere) {
    for (Integer i = 0; i < gardes && i < (modules ? 3 : 2); ++i)
      if (c[i] == critere) return true;
    return false;
  };
  if (!garde(CritereDiplome)) g.Diplome = 0;
  if (!garde(CritereMatiere)) g.Matiere = 0;
  if (!garde(CritereType)) g.Type = 0;
  if (!garde(CritereModule)) g.Module = 0;
}

// One pass of group rows of a level over the contribution rows that exist
// when it starts.
void AjouterGroupes(const TPreferencesApports& p, Integer niveau) {
  const Cardinal dernier = XiNombreFiches(T());  // rows are never deleted: numbered 1 to n
  for (Cardinal n = 1; n <= dernier; ++n) {
    if (!XiLire(T(), n) || T()->Niveau != 3) continue;
    // Copied because the table's record buffer is overwritten below by the group row.
    const LigneApportMatiere c = *T();
    LigneApportMatiere g = c;
    if (niveau == 0) {
      // Zero in the other keys puts the level 0 row ahead of everything sharing its first key.
      g.Cle1 = CleCritere(CritereApport1, c);
      g.Cle2 = g.Cle3 = g.Cle4 = 0;
      g.Visible = 1;
    } else {
      CalculerCles(g, p.Modules);
      if (niveau == 1) {
        g.Cle3 = 1;
        g.Cle4 = 0;
      } else {
        g.Cle4 = 1;
      }
      g.Visible = p.Niveau >= niveau;
    }
    g.Cursus = 0;
    GarderReferences(g, niveau, p.Modules);
    g.Niveau = niveau;
    g.GenreOrigine = 1;
    g.Apport = 0;
    g.Incompatible = c.Incompatible;
    // Under the compatible-only preference an incompatible contribution opens a visible group with
    // no duration: 60 incompatible minutes then 90 compatible ones total 90, against 150 without
    // the preference.
    g.DureeMinutes = p.CompatiblesSeuls && g.Visible && c.Incompatible ? 0 : c.DureeMinutes;
    *T() = g;
    if (XiAjouter(T())) continue;
    // Only a duplicate means that the group exists already; after any other refusal the
    // contribution is left out of this group.
    if (XiStatut != XiStatutDoublonAjout) continue;
    *T() = g;
    // The search uses the keys just put back in the buffer. Visible is one of them, and it matches
    // because it has the same value for all group rows of one pass.
    if (XiChercher(T(), IndexApportsAffiches) == 0 || XiStatut != XiStatutLu) continue;
    // A single compatible contribution makes the group compatible, so a group stays incompatible
    // only when all its contributions are.
    if (!c.Incompatible) T()->Incompatible = 0;
    if (!p.CompatiblesSeuls || !c.Incompatible) T()->DureeMinutes += c.DureeMinutes;
    XiModifier(T());
  }
}

void FiltrerLignes(const TPreferencesApports& p) {
  // The walk follows the index without Visible: changing that field moves a row in the display
  // index, which could make a walk there skip or repeat rows.
  for (bool lu = XiPremier(T(), IndexApportsCles); lu; lu = XiSuivant(T(), IndexApportsCles)) {
    const Byte avant = T()->Visible;
    if (!p.CompatiblesSeuls)
      T()->Visible = p.Niveau >= T()->Niveau;
    else if (T()->Visible && T()->Incompatible)
      T()->Visible = 0;
    if (T()->Visible != avant) XiModifier(T());
  }
}

std::string NomTypologie(Cardinal type) {
  if (type == 0 || !TableTypologies()) return {};
  TGardePosition garde(UniteTypologies);
  return LireTypologie(type) ? LibelleTypologieCourante() : std::string();
}

struct TRelationPeriode {
  bool Existe = false;
  bool Coche = false;
  Cardinal Calendrier = 0;
  Integer Periode = 0;
};
// Copies the relation's values out, since the guard moves the table back on return. Without a
// relation the result keeps its defaults, with Existe false.
TRelationPeriode RelationPeriode(Cardinal ressource, Cardinal apport) {
  TRelationPeriode r;
  if (!RelationsApportPeriode()) return r;
  TGardePosition garde(UniteRelationsApportPeriode);
  if (!AllerRelationApportPeriode(ressource, apport)) return r;
  r.Existe = true;
  r.Coche = RelationsApportPeriode()->Coche != 0;
  r.Calendrier = RelationsApportPeriode()->Calendrier;
  r.Periode = RelationsApportPeriode()->Periode;
  return r;
}

std::string NomPeriode(const TRelationPeriode& r) {
  if (!r.Existe || r.Calendrier == 0 || !Calendriers()) return {};
  TGardePosition garde(UniteCalendriers);
  // Periods are numbered from 1 in the relation and from 0 in the call: period 3 asks for 2.
  return XiLire(Calendriers(), r.Calendrier) ? NomPeriodeCalendrier(r.Periode - 1) : std::string();
}

// Visits the parts of the current row's diploma that its typology
// concerns; the routine answers true to stop.
template <class F>
void PourChaquePartieConcernee(F routine) {
  if (!T() || T()->Type == 0) return;
  const Byte structure = StructureDeTypologie(T()->Type);
  const Byte genre = structure == StructurePartieTD ? GenrePartieTD
                     : structure == StructurePartieOption ? GenrePartieOption
                                                          : 0;
  // Only TD part and option part typologies concern parts; for any other the routine is never
  // called, which the callers show as an empty text.
  if (genre == 0 || !Ressources()) return;
  const Cardinal apport = T()->Apport;
  TGardePosition garde(UniteRessources);
  if (!XiLire(Ressources(), T()->Diplome)) return;
  PourChaqueRessourceFilleDeGenre(genre, 0, [&] { return routine(XiNumeroCourant(Ressources()), apport); });
}

}  // namespace

void CreerTableAffApportMatiere() {
  LibererTableAffApportMatiere();
  XiCreer(TableAffApportMatiere, 0, sizeof(LigneApportMatiere), 2);
  LigneApportMatiere* t = T();
  if (!t) return;
  XiDeclarerIndex(t, IndexApportsAffiches, 5, true);
  // Visible comes first, in descending order, so the displayed rows are contiguous at the head of
  // this index; NombreLignesApportsVisibles stops at the first hidden one.
  XiDeclarerCle(t, IndexApportsAffiches, 1, &t->Visible, 1, ComparerOctetDecroissant);
  XiDeclarerCle(t, IndexApportsAffiches, 2, &t->Cle1, 4, ComparerEntier);
  XiDeclarerCle(t, IndexApportsAffiches, 3, &t->Cle2, 4, ComparerEntier);
  XiDeclarerCle(t, IndexApportsAffiches, 4, &t->Cle3, 4, ComparerEntier);
  XiDeclarerCle(t, IndexApportsAffiches, 5, &t->Cle4, 4, ComparerEntier);
  // The same order without Visible, so that showing or hiding a row leaves its place here
  // unchanged.
  XiDeclarerIndex(t, IndexApportsCles, 4, true);
  XiDeclarerCle(t, IndexApportsCles, 1, &t->Cle1, 4, ComparerEntier);
  XiDeclarerCle(t, IndexApportsCles, 2, &t->Cle2, 4, ComparerEntier);
  XiDeclarerCle(t, IndexApportsCles, 3, &t->Cle3, 4, ComparerEntier);
  XiDeclarerCle(t, IndexApportsCles, 4, &t->Cle4, 4, ComparerEntier);
}

void LibererTableAffApportMatiere() {
  if (!TableAffApportMatiere) return;
  LigneApportMatiere* t = TableAffApportMatiere;
  // The global is cleared before the release, so T() does not give out a table being freed.
  TableAffApportMatiere = nullptr;
  XiLiberer(t);
}

// Rebuilds the table from nothing for the given diplomas. The preferences are read once, so the
// contributions and groups follow the same options.
void RemplirTableAffApportMatiere(const TypeTableIndices& diplomes) {
  const TPreferencesApports p = Preferences();
  {
    TGardeTousLesPointeurs garde;
    CreerTableAffApportMatiere();
    if (!T()) return;
    if (Ressources() && ApportsMatiere())
      for (Cardinal i = 0; i < diplomes.NombreElements; ++i) AjouterApportsDuDiplome(p, diplomes.Elements[i]);
    if (p.CompatiblesSeuls) FiltrerLignes(p);
    AjouterGroupes(p, 0);
    AjouterGroupes(p, 1);
    if (p.Modules) AjouterGroupes(p, 2);
  }
  // Run after the groups are complete: only then is it known which have no compatible contribution
  // and must be hidden too.
  if (p.CompatiblesSeuls) AppliquerFiltreCompatibles();
}

void AppliquerFiltreCompatibles() {
  if (!T()) return;
  // The filter walks the whole table, so the current row is noted by number and read again
  // afterwards.
  const Cardinal courant = XiNumeroCourant(T());
  FiltrerLignes(Preferences());
  XiLire(T(), courant);
}

Integer NombreLignesApportsVisibles() {
  if (!T()) return 0;
  const Cardinal courant = XiNumeroCourant(T());
  Integer n = 0;
  for (bool lu = XiPremier(T(), IndexApportsAffiches); lu && T()->Visible; lu = XiSuivant(T(), IndexApportsAffiches))
    ++n;
  XiLire(T(), courant);
  return n;
}

// --- texts ---------------------------------------------------------------------------------------

std::string TexteDiplomeLigneApport() {
  if (!T() || T()->Diplome == 0) return {};
  const TPreferencesApports p = Preferences();
  std::string texte = NomAvecParenteNumero(T()->Diplome, false, p.ParenteParties, p.ParenteClasses);
  if (CritereApport1 != CritereDiplome) {
    texte += " (" + LibelleCursus(T()->Cursus) + ")";
  } else if (T()->Niveau == 0) {
    // A group row has its Cursus cleared, so the curriculum is taken from the diploma's resource
    // record instead.
    Cardinal cursus = 0;
    if (Ressources()) {
      TGardePosition garde(UniteRessources);
      if (XiLire(Ressources(), T()->Diplome)) cursus = Cardinal(Ressources()->Cursus());
    }
    texte += " (" + LibelleCursus(cursus) + ")";
  }
  return texte;
}

std::string TexteMatiereLigneApport() { return T() ? NomMatiere(T()->Matiere) : std::string(); }

std::string TexteDureeLigneApport() { return T() ? TCustomTime::MinutesEnTexte(T()->DureeMinutes) : std::string(); }

std::string TexteTypeLigneApport() { return T() ? NomTypologie(T()->Type) : std::string(); }

std::string TexteModuleLigneApport() {
  if (!T()) return {};
  return T()->Module != 0 ? LibelleModule(T()->Module) : TraduireCle("EcrAffApportMatiereHorsModule");
}

std::string TextePeriodeApport(Cardinal ressource, Cardinal apport) {
  return NomPeriode(RelationPeriode(ressource, apport));
}

std::string TextePeriodeLigneApport() { return T() ? TextePeriodeApport(T()->Diplome, T()->Apport) : std::string(); }

std::string TexteCocheLigneApport() {
  if (!T()) return {};
  const TRelationPeriode r = RelationPeriode(T()->Diplome, T()->Apport);
  return r.Existe && r.Coche ? "COCHE_VERTE" : "";
}

std::string TexteCochePartiesLigneApport() {
  // The text doubles as the state: "." no part seen, " " none ticked so far, green all ticked so
  // far, grey mixed. A ticked part followed by an unticked one gives grey, and the walk stops
  // since nothing can change it.
  std::string texte = ".";
  PourChaquePartieConcernee([&](Cardinal partie, Cardinal apport) {
    const TRelationPeriode r = RelationPeriode(partie, apport);
    if (r.Existe && r.Coche) {
      if (texte == ".") texte = "COCHE_VERTE";
      else if (texte == " ") texte = "COCHE_GRISE";
    } else {
      if (texte == ".") texte = " ";
      else if (texte == "COCHE_VERTE") texte = "COCHE_GRISE";
    }
    return texte == "COCHE_GRISE";
  });
  // No part concerned gives an empty text, while parts that are all unticked give a single space.
  return texte == "." ? std::string() : texte;
}

std::string TextePeriodePartiesLigneApport() {
  // Works like the tick summary: parts sharing one period show its name, parts without any show a
  // space, and "XXX" marks a disagreement, including a part with a period beside one without.
  std::string texte = ".";
  PourChaquePartieConcernee([&](Cardinal partie, Cardinal apport) {
    const TRelationPeriode r = RelationPeriode(partie, apport);
    if (r.Existe && r.Calendrier != 0) {
      const std::string nom = NomPeriode(r);
      if (texte == ".") texte = nom;
      else if (texte == " " || texte != nom) texte = "XXX";
    } else {
      if (texte == ".") texte = " ";
      else if (texte != " ") texte = "XXX";
    }
    return texte == "XXX";
  });
  return texte == "." ? std::string() : texte;
}
