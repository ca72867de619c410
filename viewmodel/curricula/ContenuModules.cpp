/*
 * Merges the subject contributions of the selected modules into one two-level table, groups over
 * details, and edits the stored contributions through its rows. ConstruireContenuModules declares
 * the table and calls AjouterApport for each contribution, which finds or creates the rows by key
 * and records the module in modulesDesLignes. Display order, counting and opening rest on the
 * Visible flag and the indexes. Edits read a detail row's key, go through its modules and change
 * each one's contribution, leaving the table as it was until it is built again.
 */
#include "viewmodel/curricula/ContenuModules.h"

#include <algorithm>

#include "data/courses/SupTypologieCours.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupCursus.h"
#include "data/resources/UniteTable.h"
#include "database/ComparaisonsCles.h"
#include "database/RecordStore.h"
#include "framework/Temps.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "viewmodel/common/ContenuOuMessage.h"
#include "viewmodel/common/LibellesSemaines.h"

LigneContenuModule* TableContenuModules = nullptr;

namespace {

LigneContenuModule* T() { return TableContenuModules; }

// The modules of each row, by record number (rows are never deleted).
std::vector<std::vector<Cardinal>> modulesDesLignes;

std::string NomTypologieContenu(Cardinal type) {
  if (type == 0 || !TableTypologies()) return {};
  TGardePosition garde(UniteTypologies);
  return LireTypologie(type) ? LibelleTypologieCourante() : std::string();
}

// Inserts at the sorted place unless the module is already there, so ModulesDeLigneContenu answers
// in ascending order without duplicates. With {2, 9}, adding 4 gives {2, 4, 9}.
void AjouterModule(Cardinal ligne, Cardinal module) {
  if (modulesDesLignes.size() <= ligne) modulesDesLignes.resize(ligne + 1);
  std::vector<Cardinal>& m = modulesDesLignes[ligne];
  const auto place = std::lower_bound(m.begin(), m.end(), module);
  if (place == m.end() || *place != module) m.insert(place, module);
}

// Finds the row of the key (level, subject, typology); its record number, 0 when none.
Cardinal ChercherLigne(Integer niveau, Cardinal matiere, Cardinal typologie) {
  *T() = LigneContenuModule{};
  T()->Niveau = niveau;
  T()->Matiere = matiere;
  T()->Typologie = typologie;
  // On a hit the row is in the buffer, and AjouterApport reads its duration from there.
  XiChercher(T(), IndexContenuCle);
  return XiStatut == XiStatutLu ? XiNumeroCourant(T()) : 0;
}

// Once hours differ the sum stays marked, whatever is added; the test also keeps the marker out of
// the addition.
Integer Somme(Integer a, Integer b) { return a == DureesDifferentes || b == DureesDifferentes ? DureesDifferentes : a + b; }

// Expects the contribution to be current, as it is inside the walk of ConstruireContenuModules. It
// reads it once into a copy, then handles the group and the detail row in that order, because a
// new detail adds its hours to the group.
void AjouterApport(Cardinal module, bool matierePremiere, Integer niveau) {
  const TFicheApportMatiere a = *ApportsMatiere();
  const Cardinal apport = XiNumeroCourant(ApportsMatiere());
  const std::string nomMatiere = NomMatiere(a.Matiere);
  const std::string nomType = NomTypologieContenu(a.Typologie);
  // The group row.
  const Cardinal matiereGroupe = matierePremiere ? a.Matiere : 0;
  // One half of the group's key is 0. Subject 4 with typology 3 belongs to group (4, 0) when
  // subjects come first and to (0, 3) otherwise.
  const Cardinal typeGroupe = matierePremiere ? 0 : a.Typologie;
  Cardinal groupe = ChercherLigne(NiveauGroupeContenu, matiereGroupe, typeGroupe);
  if (groupe == 0) {
    *T() = LigneContenuModule{};
    T()->Matiere = matiereGroupe;
    T()->Typologie = typeGroupe;
    T()->Niveau = NiveauGroupeContenu;
    T()->Visible = niveau != 0;
    EcrireChaineCourte(T()->Texte1, 100, (matierePremiere ? nomMatiere : nomType).substr(0, 100));
    if (!XiAjouter(T())) return;
    groupe = XiNumeroCourant(T());
  }
  AjouterModule(groupe, module);
  // The detail row.
  Cardinal detail = ChercherLigne(NiveauDetailContenu, a.Matiere, a.Typologie);
  if (detail == 0) {
    *T() = LigneContenuModule{};
    T()->Matiere = a.Matiere;
    T()->Typologie = a.Typologie;
    T()->Apport = apport;
    T()->Duree = a.Valeur;
    T()->Niveau = NiveauDetailContenu;
    T()->Visible = niveau >= 2;
    EcrireChaineCourte(T()->Texte1, 100, (matierePremiere ? nomMatiere : nomType).substr(0, 100));
    EcrireChaineCourte(T()->Texte2, 100, (matierePremiere ? nomType : nomMatiere).substr(0, 100));
    if (!XiAjouter(T())) return;
    detail = XiNumeroCourant(T());
    AjouterModule(detail, module);
    // Adding the detail replaced the buffer's contents, so the group is read again before its
    // total changes. This happens only for new details: a second module with the same hours for
    // the same pair adds nothing.
    if (XiLire(T(), groupe)) {
      T()->Duree = Somme(T()->Duree, a.Valeur);
      XiModifier(T());
    }
    return;
  }
  AjouterModule(detail, module);
  // The same pair with other hours marks the detail and then its group. If module 1 has 300 and
  // module 2 has 450, neither number is kept; HintDureesContenu reads them back from the
  // contributions.
  if (T()->Duree != a.Valeur && T()->Duree != DureesDifferentes) {
    T()->Duree = DureesDifferentes;
    XiModifier(T());
    if (XiLire(T(), groupe)) {
      T()->Duree = DureesDifferentes;
      XiModifier(T());
    }
  }
}

// The contribution of a detail row for a module, made current; false when none.
bool AllerApportDeLigne(const LigneContenuModule& l, Cardinal module) {
  return AllerApportMatiere(GenreApportModule, module, l.Matiere, l.Typologie);
}

// Lets through only existing detail rows and hands over a copy, so a routine that changes
// contributions does not depend on the table's current row.
template <class F>
void PourChaqueDetail(const std::vector<Cardinal>& lignes, F routine) {
  for (Cardinal n : lignes) {
    LigneContenuModule l{};
    if (!XiCopierFiche(T(), n, &l) || l.Niveau != NiveauDetailContenu) continue;
    routine(n, l);
  }
}

}  // namespace

void LibererContenuModules() {
  // Cleared even when there is no table, so the sets cannot outlive the rows whose numbers index
  // them.
  modulesDesLignes.clear();
  if (!TableContenuModules) return;
  LigneContenuModule* t = TableContenuModules;
  TableContenuModules = nullptr;
  XiLiberer(t);
}

void ConstruireContenuModules(const std::vector<Cardinal>& modules, bool matierePremiere, Integer niveau) {
  LibererContenuModules();
  XiCreer(TableContenuModules, 0, sizeof(LigneContenuModule), 4);
  LigneContenuModule* t = T();
  if (!t) return;
  XiDeclarerIndex(t, IndexContenuAffichage, 3, false);
  XiDeclarerCle(t, IndexContenuAffichage, 1, &t->Visible, 1, ComparerOctetDecroissant);
  XiDeclarerCle(t, IndexContenuAffichage, 2, &t->Texte1, sizeof(t->Texte1), ComparerChaineCourte);
  XiDeclarerCle(t, IndexContenuAffichage, 3, &t->Texte2, sizeof(t->Texte2), ComparerChaineCourte);
  // Unique, so a level, subject and typology have a single row however many modules share them.
  XiDeclarerIndex(t, IndexContenuCle, 3, true);
  XiDeclarerCle(t, IndexContenuCle, 1, &t->Niveau, 4, ComparerEntier);
  XiDeclarerCle(t, IndexContenuCle, 2, &t->Matiere, 4, ComparerCardinal);
  XiDeclarerCle(t, IndexContenuCle, 3, &t->Typologie, 4, ComparerCardinal);
  XiDeclarerIndex(t, IndexContenuTextes, 2, false);
  XiDeclarerCle(t, IndexContenuTextes, 1, &t->Texte1, sizeof(t->Texte1), ComparerChaineCourte);
  XiDeclarerCle(t, IndexContenuTextes, 2, &t->Texte2, sizeof(t->Texte2), ComparerChaineCourte);
  XiDeclarerIndex(t, IndexContenuApport, 1, false);
  XiDeclarerCle(t, IndexContenuApport, 1, &t->Apport, 4, ComparerCardinal);
  // The empty table is already in place here, so without source data the display functions find no
  // rows rather than no table.
  if (!Modules() || !ApportsMatiere()) return;
  TGardePosition gardeModules(UniteModules);
  TGardePosition gardeApports(UniteApportsMatiere);
  for (Cardinal m : modules) {
    // The read comes first because the label is tested in the buffer it fills. Modules that cannot
    // be read or have an empty label are skipped.
    if (!XiLire(Modules(), m) || Modules()->Libelle[0] == 0) continue;
    PourChaqueApportMatiereElement(m, GenreApportModule, [&] {
      AjouterApport(m, matierePremiere, niveau);
      return false;
    });
  }
}

const std::vector<Cardinal>& ModulesDeLigneContenu(Cardinal ligne) {
  static const std::vector<Cardinal> aucun;
  return ligne < modulesDesLignes.size() ? modulesDesLignes[ligne] : aucun;
}

// Counts the leading run of shown rows in the display index, then reads the former current row
// again so that callers do not notice the walk.
Integer NombreLignesContenuVisibles() {
  if (!T()) return 0;
  const Cardinal courant = XiNumeroCourant(T());
  Integer n = 0;
  for (bool lu = XiPremier(T(), IndexContenuAffichage); lu && T()->Visible; lu = XiSuivant(T(), IndexContenuAffichage))
    ++n;
  XiLire(T(), courant);
  return n;
}

// Walks by key because changing Visible moves a row in the display index, where the walk could
// then skip or repeat rows. Level 1 shows groups only, level 2 their details too, level 0 nothing.
void AppliquerNiveauContenu(Integer niveau) {
  if (!T()) return;
  for (bool lu = XiPremier(T(), IndexContenuCle); lu; lu = XiSuivant(T(), IndexContenuCle)) {
    const Byte visible = niveau >= T()->Niveau;
    if (T()->Visible == visible) continue;
    T()->Visible = visible;
    XiModifier(T());
  }
}

void BasculerGroupeContenu(Cardinal groupe) {
  if (!T() || !XiLire(T(), groupe) || T()->Niveau != NiveauGroupeContenu) return;
  std::vector<Cardinal> details;
  // In text order a group, whose second text is empty, comes before its named details, and the run
  // ends at the next group. The numbers are collected first and the flags flipped afterwards.
  for (bool lu = XiSuivant(T(), IndexContenuTextes); lu && T()->Niveau == NiveauDetailContenu;
       lu = XiSuivant(T(), IndexContenuTextes))
    details.push_back(XiNumeroCourant(T()));
  for (Cardinal d : details) {
    if (!XiLire(T(), d)) continue;
    T()->Visible = !T()->Visible;
    XiModifier(T());
  }
}

std::string TexteDureeContenu(const LigneContenuModule& l) {
  if (l.Duree == DureesDifferentes) return l.Niveau == NiveauDetailContenu ? "XXh00" : "";
  return TCustomTime::MinutesEnTexte(TCustomTime::CentiemesEnMinutes(l.Duree));
}

// Gives text only for a detail row with differing hours: one line per module, in module number
// order, with the line break placed between lines and not after the last.
std::string HintDureesContenu(Cardinal ligne) {
  LigneContenuModule l{};
  if (!T() || !XiCopierFiche(T(), ligne, &l) || l.Niveau != NiveauDetailContenu || l.Duree != DureesDifferentes)
    return {};
  TGardePosition garde(UniteApportsMatiere);
  std::string texte;
  for (Cardinal m : ModulesDeLigneContenu(ligne)) {
    if (!AllerApportDeLigne(l, m)) continue;
    const Integer d = ApportsMatiere()->Valeur;
    // Shorter values get more leading blanks, two per missing digit, to bring the durations
    // roughly into line: 6 for 950, 4 for 1250, 2 for 12500 and none from 100000.
    const std::string blancs(d < 1000 ? 6 : d <= 9999 ? 4 : d <= 99999 ? 2 : 0, ' ');
    if (!texte.empty()) texte += "\r\n";
    texte += LibelleModule(m) + " :  " + blancs + TCustomTime::MinutesEnTexte(TCustomTime::CentiemesEnMinutes(d));
  }
  return texte;
}

Integer DefinirDureeLignesContenu(const std::vector<Cardinal>& lignes, Integer minutes) {
  if (!T() || !ApportsMatiere()) return 0;
  const Integer d = TCustomTime::MinutesEnCentiemes(minutes);
  TGardePosition garde(UniteApportsMatiere);
  Integer changes = 0;
  PourChaqueDetail(lignes, [&](Cardinal n, const LigneContenuModule& l) {
    // A row that already has this duration for all its modules needs no work. A row with differing
    // hours holds the marker instead and so goes on to the loop.
    if (l.Duree == d) return;
    for (Cardinal m : ModulesDeLigneContenu(n)) {
      if (AllerApportDeLigne(l, m) && FixerValeurApportCourant(d)) ++changes;
    }
  });
  return changes;
}

// Modules without a matching contribution are not counted as tries. The two results are what
// MessageModificationTypeImpossible takes as refusals and total.
Integer ModifierTypeLignesContenu(const std::vector<Cardinal>& lignes, Cardinal typologie, Integer& essais) {
  essais = 0;
  if (!T() || !ApportsMatiere()) return 0;
  TGardePosition garde(UniteApportsMatiere);
  Integer refus = 0;
  PourChaqueDetail(lignes, [&](Cardinal n, const LigneContenuModule& l) {
    for (Cardinal m : ModulesDeLigneContenu(n)) {
      if (!AllerApportDeLigne(l, m)) continue;
      ++essais;
      if (!FixerTypologieApportCourant(typologie)) ++refus;
    }
  });
  return refus;
}

std::string MessageModificationTypeImpossible(Integer refus, Integer total) {
  // The single-item message fits only one refusal out of one try. Otherwise the counts are added,
  // as in " : 2/5." for two refusals out of five; with no refusal it would still build " : 0/5.".
  if (refus == 1 && total == 1) return TraduireCle(Q_CLE_TRADUCTION("EcrAffModuleModificationTypeImpossible"));
  return TraduireCle(Q_CLE_TRADUCTION("EcrAffModuleCertaineModificationTypeImpossible")) + " : " + std::to_string(refus) + "/" +
         std::to_string(total) + ".";
}

// Looks up each pair of detail row and given module, drops the pairs without a contribution, and
// sorts so that unique can remove repeated numbers.
std::vector<Cardinal> ApportsDesLignesContenu(const std::vector<Cardinal>& lignes, const std::vector<Cardinal>& modules) {
  std::vector<Cardinal> apports;
  if (!T() || !ApportsMatiere()) return apports;
  TGardePosition garde(UniteApportsMatiere);
  PourChaqueDetail(lignes, [&](Cardinal, const LigneContenuModule& l) {
    for (Cardinal m : modules)
      if (AllerApportDeLigne(l, m)) apports.push_back(XiNumeroCourant(ApportsMatiere()));
  });
  std::sort(apports.begin(), apports.end());
  apports.erase(std::unique(apports.begin(), apports.end()), apports.end());
  return apports;
}

// Shared with the curriculum display, which passes its own panel as `contenu`. Both pens need a
// modifiable display and at least one chosen row, since the edits act on chosen detail rows.
void AfficherContenu(bool avecContenu, bool modifiable, bool lignesChoisies, TEtatControle& contenu,
                     TVueAffichageContenu& v) {
  MontrerContenuOuMessage(avecContenu, v.LabelMessageAucuneSelection, {&contenu});
  v.BtnCrayonType.Actif = modifiable && lignesChoisies;
  v.BtnCrayonDuree.Actif = modifiable && lignesChoisies;
}

TVueAffichageModule VueAffichageModule(bool avecModules, bool modifiable, bool lignesChoisies) {
  TVueAffichageModule v;
  AfficherContenu(avecModules, modifiable, lignesChoisies, v.ListeModule, v);
  return v;
}
