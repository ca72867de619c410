/*
 * Builds, page by page, the lines that list curricula or modules with their subject contributions,
 * then draws them column by column. The screen's options and the panel's choice give the item
 * numbers; for each one the contributions are gathered into a sorted map, turned into tree rows
 * and added as typed lines through TPagesCursus, which decides the page breaks. The column drawers
 * later read the current line back and switch on its kind, so the order in which a builder fills
 * Colonnes must match the columns of its print. Both prints share this path, and modules_ picks
 * the tables, keys and layout.
 */
#include "print/lists/cursus/FicheImpCursus.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupTypologieCours.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/Proprietes.h"
#include "database/GardePositionXi.h"
#include "database/RecordStore.h"
#include "framework/Temps.h"
#include "framework/Traduction.h"
#include "platform/qt/AfmMetrics.h"
#include "platform/qt/WinApi.h"
#include "print/framework/EtatListe.h"
#include "print/options/ProprietesImpression.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/Skinnable.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/curricula/ListesCursus.h"

namespace {

constexpr Byte CadreComplet = CoteBandeGauche | CoteBandeBas | CoteBandeDroite | CoteBandeHaut;
constexpr TColor Gris = 0x808080;

// Cuts by bytes; a text of exactly n comes back unchanged.
std::string Coupe(const std::string& t, std::size_t n) { return t.size() > n ? t.substr(0, n) : t; }

// The label function takes no number and works on the current record, so XiLire has to succeed
// first. Without the table or the record the name is empty.
std::string NomMatiereNumero(Cardinal matiere) {
  if (!TableMatieres()) return {};
  TGardePosition garde(UniteMatieres);
  return XiLire(TableMatieres(), matiere) ? LibelleMatiereCourante() : std::string();
}
bool MatiereExiste(Cardinal matiere) {
  if (!TableMatieres()) return false;
  TGardePosition garde(UniteMatieres);
  return XiLire(TableMatieres(), matiere);
}
// Type 0 means no type and gives an empty name, as does a number that is not found; the
// contribution still counts, under a blank type.
std::string NomTypologie(Cardinal typologie) {
  if (typologie == 0 || !TableTypologies()) return {};
  TGardePosition garde(UniteTypologies);
  return XiLire(TableTypologies(), typologie) ? LibelleTypologieCourante() : std::string();
}

// The contributions of an element: (module label, subject, type) ->
// hundredths, subjects that exist only.
using TCleApport = std::tuple<std::string, std::string, std::string>;
// Adds to the map instead of replacing it, so the caller can gather several modules into one tree
// by calling this once per module.
void AjouterApports(Cardinal element, Byte genre, const std::string& module, std::map<TCleApport, Integer>& apports) {
  if (!ApportsMatiere()) return;
  TGardePosition garde(UniteApportsMatiere);
  PourChaqueApportMatiereElement(element, genre, [&] {
    // A copy of the record, because the lookups below read other tables before its fields are last
    // used.
    const TFicheApportMatiere a = *ApportsMatiere();
    // The key holds names, not numbers: two subjects with the same name in one module fall on one
    // entry and their durations add up.
    if (MatiereExiste(a.Matiere))
      apports[{module, NomMatiereNumero(a.Matiere), NomTypologie(a.Typologie)}] += a.Valeur;
    return false;
  });
}

// The rows of a tree: a level per non-empty key part, each parent with the
// sum of its children.
std::vector<TLigneApports> Arbre(const std::map<TCleApport, Integer>& apports, bool avecModule) {
  // Works in two passes, since a parent row comes before its children but needs their sum. With
  // M1/Maths/CM = 150 and M1/Maths/TD = 250, the first pass gives 400 for M1 and for Maths; the
  // second pushes M1 400, Maths 400, CM 150, TD 250 at levels 1, 2, 3, 3. An empty map gives no
  // rows.
  std::vector<TLigneApports> v;
  std::map<std::string, Integer> modules;
  std::map<std::pair<std::string, std::string>, Integer> matieres;
  for (const auto& [cle, duree] : apports) {
    modules[std::get<0>(cle)] += duree;
    matieres[{std::get<0>(cle), std::get<1>(cle)}] += duree;
  }
  std::string module, matiere;
  // The remembered names start empty and could equal an empty first key, as the module part is
  // when there is no module level; this flag still forces the first parent rows.
  bool premier = true;
  for (const auto& [cle, duree] : apports) {
    const auto& [m, s, t] = cle;
    // Without a module level everything moves up by one: subjects are level 1 and types level 2.
    const Integer base = avecModule ? 1 : 0;
    if (avecModule && (premier || m != module)) v.push_back({1, m, "", "", modules[m]});
    // The module is compared too, so that a subject ending one module and opening the next gets a
    // new row with its own sum.
    if (premier || m != module || s != matiere) v.push_back({base + 1, m, s, "", matieres[{m, s}]});
    // A type row is pushed for every entry, even when the type's name is empty.
    v.push_back({base + 2, m, s, t, duree});
    module = m, matiere = s, premier = false;
  }
  return v;
}

// Callers pass 1 for subject rows and 2 for module rows, which pick colours 2 and 4 of the skin's
// set.
TColor CouleurNiveau(Integer profondeur) {
  const TJeuxCouleurs j = JeuDeSkin(DonneesSkin(0));
  // The row backgrounds of successive depths of a skinned list: 0, 2, 4...
  const Integer i = profondeur == 1 ? 2 : 4;
  return j.Couleurs[std::size_t(i)];
}

// Null when no user settings are loaded; the callers then fall back on showing every level.
const TValeursParametresUtilisateur* Preferences() {
  return ParametresUtilisateur() ? &ParametresUtilisateur()->Valeurs() : nullptr;
}

}  // namespace

// --- lines and pages -----------------------------------------------------------------------------

bool TPagesCursus::Tenir(Cardinal n) {
  // With no lines per page there are no pages, and the remainders below would divide by zero.
  if (r_ == 0) return false;
  // With 40 lines a page and 37 written, n = 3 gives exactly 40 and fits: the answer is false.
  // With 38 written, 41 does not fit and the page is ended. With 40 written the remainder is 0, so
  // the next line opens a page and the answer is true.
  if (lignes_.Nombre() % r_ + n <= r_) return lignes_.Nombre() % r_ == 0;
  FinirPage();
  return true;
}

void TPagesCursus::FinirPage() { lignes_.FinirPage(r_); }

// The caller fills the returned line through the reference before adding another one.
TLigneCursus& TPagesCursus::Ajouter(Byte genre) {
  TLigneCursus& l = lignes_.Ajouter();
  l.Genre = genre;
  return l;
}

// --- contributions ---------------------------------------------------------------------------------

std::vector<TLigneApports> ApportsModulesDuCursus(Cardinal cursus) {
  std::map<TCleApport, Integer> apports;
  if (!Cursus() || !Modules()) return {};
  // The module numbers are collected first and the contributions read after the walk has ended, so
  // that those reads cannot disturb the walk's position.
  std::vector<Cardinal> modules;
  {
    TGardePosition gc(UniteCursus), gm(UniteModules);
    PourChaqueModuleDuCursusNumero(cursus, [&] {
      modules.push_back(UniteModules.Courant());
      return false;
    });
  }
  // A module without a contribution to an existing subject adds nothing to the map and so gets no
  // row.
  for (Cardinal m : modules) AjouterApports(m, GenreApportModule, LibelleModule(m), apports);
  return Arbre(apports, true);
}

std::vector<TLigneApports> ApportsHorsModuleDuCursus(Cardinal cursus) {
  std::map<TCleApport, Integer> apports;
  // The module part of the key stays empty, which is why the tree is asked for without its module
  // level.
  AjouterApports(cursus, GenreApportCursus, "", apports);
  return Arbre(apports, false);
}

std::vector<TLigneApports> ApportsDuModule(Cardinal module) {
  std::map<TCleApport, Integer> apports;
  AjouterApports(module, GenreApportModule, "", apports);
  return Arbre(apports, false);
}

std::string TexteDureeCentiemes(Integer centiemes) {
  // Goes through minutes: 1250 hundredths are 12.5 hours, hence 750 minutes.
  return TCustomTime::MinutesEnTexte(TCustomTime::CentiemesEnMinutes(centiemes));
}

std::string TitreElementCursus(const std::vector<std::string>& parties) {
  std::string t;
  for (const std::string& p : parties) {
    // Emptiness is tested on the cleaned text, not on the raw part. {"A1", "", "Sciences"} gives
    // "A1 - Sciences".
    const std::string q = CelluleTexte(p, 255);
    if (q.empty()) continue;
    t += (t.empty() ? "" : " - ") + q;
  }
  return t;
}

// Fills lines greedily: a word joins the current line as long as the whole line, measured afresh,
// stays within the width. An empty text gives no lines.
std::vector<std::string> CouperTexte(const std::string& texte, Extended largeurMm, const std::string& police,
                                     Integer taille) {
  TFont f;
  f.SetName(police);
  f.SetSize(taille);
  const TAfmTextMeasurer mesure(f);
  // The font's size is in points: 72 to the inch.
  const Integer largeur = Integer(largeurMm / 25.4 * f.PixelsPerInch());
  std::vector<std::string> lignes;
  std::string ligne;
  std::size_t i = 0;
  while (i < texte.size()) {
    std::size_t fin = texte.find(' ', i);
    if (fin == std::string::npos) fin = texte.size();
    const std::string mot = texte.substr(i, fin - i);
    const std::string essai = ligne.empty() ? mot : ligne + " " + mot;
    // A word is never split: on an empty line it is accepted whatever its width, so one wider than
    // the limit stands alone and overrun.
    if (!ligne.empty() && mesure.TextWidth(essai) > largeur) {
      lignes.push_back(ligne);
      ligne = mot;
    } else {
      ligne = essai;
    }
    // Skips a single blank. In a run of blanks the next word is empty and still joined with a
    // blank, which keeps the run's width inside a line.
    i = fin + 1;
  }
  // The last line is still pending when the text runs out.
  if (!ligne.empty()) lignes.push_back(ligne);
  return lignes;
}

// --- the screen ------------------------------------------------------------------------------------

TFicheImpCursusBase::TFicheImpCursusBase(TComponent* owner, bool modules)
    : TFicheImpressionListeLignes(owner, false), modules_(modules) {
  SetCaption("Impression");
  const TListeCursus liste = modules_ ? ListeModules : ListeCursus;
  // Tests the rows that can be shown, not those shown now: a list narrowed down to nothing can
  // still be printed in full.
  if (!TableDeListe(liste) || NombreLignesListeCursus(liste, ModeLignesAffichables) == 0)
    FMessageImpossible = TraduireCle("SupImpressionAucuneDonneeAImprimer");
  auto* groupe = new TQSSkinGroupBox(this);
  groupe->SetHeight(60);
  groupe->SetCaption(" " + TraduireCle("SupConstOptions1") + " ");
  // Captures the group by value and serves both boxes, so they keep the same height and alignment;
  // two boxes of 20 leave 20 of the group's 60 for its caption.
  auto creer = [groupe](const char* cle) {
    auto* c = new TQSSkinCheckBox(groupe);
    c->SetParent(groupe);
    c->SetAlign(alTop);
    c->SetHeight(20);
    c->SetCaption(TraduireCle(cle));
    return c;
  };
  caseConcernes_ = creer(modules_ ? "EcrImpModuleAvecCursusConcernes" : "EcrImpCursusAvecDiplomesConcernes");
  caseParPage_ = creer(modules_ ? "EcrImpModuleUnModuleParPage" : "EcrImpCursusUnCursusParPage");
  // The boxes write straight into the public fields, which the builders read; ApresMontrer does
  // the opposite copy.
  caseParPage_->OnClick = [this](TObject*) { UnParPage = caseParPage_->Checked(); };
  caseConcernes_->OnClick = [this](TObject*) { AvecConcernes = caseConcernes_->Checked(); };
  QRVCLImprimante1->AjouterControleMiseEnPage(groupe, alTop);
}

namespace {
// Reading and writing both take their key from here, so the two sides cannot differ, and the two
// prints keep separate settings.
const char* CleUnParPage(bool modules) { return modules ? "AvecUnModuleParPage" : "AvecUnCursusParPage"; }
const char* CleConcernes(bool modules) { return modules ? "AvecCursusConcernes" : "AvecDipConcernes"; }
}  // namespace

void TFicheImpCursusBase::LireOptions() {
  TFicheImpressionListe::LireOptions();
  // Without stored properties both options are off.
  UnParPage = FProprietes && FProprietes->LireBooleen(CleUnParPage(modules_), false);
  AvecConcernes = FProprietes && FProprietes->LireBooleen(CleConcernes(modules_), false);
}

void TFicheImpCursusBase::EcrireOptions() {
  TFicheImpressionListe::EcrireOptions();
  if (!FProprietes) return;
  props_imp::Ecrire(*FProprietes, CleUnParPage(modules_), UnParPage);
  props_imp::Ecrire(*FProprietes, CleConcernes(modules_), AvecConcernes);
}

void TFicheImpCursusBase::ApresMontrer() {
  // Set without notification, as the values come from the fields that the click handlers would
  // write again.
  caseParPage_->SetCheckedSansNotification(UnParPage);
  caseConcernes_->SetCheckedSansNotification(AvecConcernes);
}

// Counts for the panel's three choices. They must describe the same sets as Elements collects:
// selected rows, shown rows, and all rows that can be shown.
void TFicheImpCursusBase::Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) {
  const TListeCursus liste = modules_ ? ListeModules : ListeCursus;
  TEnsembleNumeros s;
  if (IAffichageListe* l = InfosListes[modules_ ? TypeListeModules : TypeListeCursus].Liste) l->LireSelection(s);
  selection = s.NombreElements;
  extraction = TableDeListe(liste) ? Cardinal(NombreLignesListeCursus(liste, ModeLignesAffichees)) : 0;
  tout = TableDeListe(liste) ? Cardinal(NombreLignesListeCursus(liste, ModeLignesAffichables)) : 0;
}

void TFicheImpCursusBase::Regler() {
  // The fixed line stays blank here: the column drawers return at once on it.
  QRVCLReport1.LignesFixes = 1;
  QRVCLReport1.Couleur = !NoirEtBlanc();
}

// Walks the whole list and filters, instead of following the selection, so that the items come out
// in display order whichever choice is made.
std::vector<Cardinal> TFicheImpCursusBase::Elements() const {
  const TListeCursus liste = modules_ ? ListeModules : ListeCursus;
  std::vector<Cardinal> v;
  LigneListeCursus* table = TableDeListe(liste);
  if (!table) return v;
  // The selection wins over "all"; when neither is chosen, the rows now shown are taken.
  const bool selection = QRVCLImprimante1->RessourceSelection();
  const bool tout = !selection && QRVCLImprimante1->RessourceTout();
  TEnsembleNumeros s;
  if (selection)
    if (IAffichageListe* l = InfosListes[modules_ ? TypeListeModules : TypeListeCursus].Liste) l->LireSelection(s);
  const std::set<Cardinal> choisis(s.Elements, s.Elements + s.NombreElements);
  // The list's table in its display order: the shown rows, then the others.
  TGardePositionXi garde(table);
  const Integer n = NombreLignesListeCursus(liste, ModeLignesToutes);
  // Positions count from 1. The walk stops at the first one that cannot be reached and keeps what
  // it has.
  for (Integer i = 1; i <= n; ++i) {
    if (!XiAllerA(table, IndexLignesCursusAffichage, Cardinal(i))) break;
    // A reference to the table's current record: it must be read before the next move.
    const LigneListeCursus& l = *table;
    const bool montree = l.Affichable && l.Extrait;
    // A selected item is taken even if its row is not among the shown ones.
    if (selection ? choisis.count(l.Element) != 0 : tout ? l.Affichable != 0 : montree) v.push_back(l.Element);
  }
  return v;
}

// For curricula, 120 mm is the sum of the widths in DefinirColonnes and 115 mm the part without
// the last, empty column, so these numbers must change together. With 60 mm available the factor
// is 0.5 and the text gets 57.5 mm; a wider page does not stretch it.
Extended TFicheImpCursusBase::LargeurTexte() const {
  const Extended somme = modules_ ? 105.0 : 120.0;
  const Extended disponible = QRVCLReport1.LargeurDisponible;
  const Extended facteur = disponible < somme ? disponible / somme : 1.0;
  return (modules_ ? 85.0 : 115.0) * facteur;
}

// Adds nothing for an empty list, so no heading appears alone.
void TFicheImpCursusBase::Concernes(TPagesCursus& pages, const std::vector<std::string>& textes,
                                    const std::string& titreSuite) {
  std::string liste;
  for (const std::string& t : textes) liste += (liste.empty() ? "" : " ; ") + t;
  if (liste.empty()) return;
  // The separator's presence tells several names from one and picks the plural or singular
  // heading.
  const bool plusieurs = liste.find(" ; ") != std::string::npos;
  const std::string cle = modules_ ? (plusieurs ? "EcrImpModuleCursusConcernes" : "EcrImpModuleCursusConcerne")
                                   : (plusieurs ? "EcrImpCursusDiplomesConcernes" : "EcrImpCursusDiplomeConcerne");
  const std::string texte = TraduireCle(cle) + " : " + liste;
  const std::vector<std::string> lignes =
      CouperTexte(texte, LargeurTexte(), QRVCLReport1.FontName, QRVCLReport1.FontSize);
  // Room is asked for all the wrapped lines at once, to keep them together. On a new page they
  // come under the continuation title, without column headings, as they are not table rows.
  if (pages.Tenir(Cardinal(lignes.size()))) pages.Ajouter(LigneCursusTitre).Titre = titreSuite;
  for (const std::string& l : lignes) pages.Ajouter(LigneCursusConcernes).Concerne = Coupe(l, 255);
}

void TFicheImpCursusBase::ConstruireCursus(TPagesCursus& pages, Cardinal cursus) {
  std::string code, nom, famille;
  {
    TGardePosition garde(UniteCursus);
    // An item whose record is gone adds no lines.
    if (!XiLire(Cursus(), cursus)) return;
    code = CodeCursus(cursus);
    nom = NomCursus(cursus);
    // This call gets no curriculum number, so it has to stay behind the XiLire above, inside the
    // guard's scope.
    famille = NomSousFamilleElement(FamilleAfficheeParGenre[6], GF_Cursus);
  }
  const std::string titre = Coupe(TitreElementCursus({code, nom, famille}), 69);
  const std::string suite = Coupe(titre + " (" + TraduireCle("SupImpressionSuite") + ")", 69);
  const std::vector<TLigneApports> modules = ApportsModulesDuCursus(cursus);
  const std::vector<TLigneApports> hors = ApportsHorsModuleDuCursus(cursus);
  Integer total = 0;
  // Level 1 rows already carry the sum of their children. Adding every row of the example 400,
  // 400, 150, 250 would give 1200 instead of 400.
  for (const TLigneApports& a : modules) total += a.Niveau == 1 ? a.Centiemes : 0;
  for (const TLigneApports& a : hors) total += a.Niveau == 1 ? a.Centiemes : 0;
  // Three lines: title, headings and a first row, so that a title is not left alone at the foot of
  // a page. The answer is not needed, since the item's own title comes next either way.
  pages.Tenir(3);
  TLigneCursus& t = pages.Ajouter(LigneCursusTitre);
  t.Titre = titre;
  // The index has to be the duration column's number less one: 4 - 1 here, 3 - 1 in the module
  // print.
  t.Colonnes[3] = TexteDureeCentiemes(total);
  auto entetes = [&] {
    TLigneCursus& e = pages.Ajouter(LigneCursusEntetes);
    // The accented letters are single bytes of the keys. The literal is split after \xE9 because
    // the following "e" is a hexadecimal digit and would be read as part of the escape.
    e.Colonnes = {TraduireCle("SupConstModule"), TraduireCle("SupConstMati\xE8re2"), TraduireCle("SupConstType1"),
                  TraduireCle("SupConstDur\xE9" "e")};
  };
  const TValeursParametresUtilisateur* p = Preferences();
  const Integer niveauModules = p ? p->OptionsAffichageCursus[0] : 3;
  const Integer niveauHors = p ? p->OptionsAffichageCursus[1] : 2;
  // The headings belong to the module part: a curriculum with outside-module contributions alone
  // has none, on its first page or later ones.
  const bool avecEntetes = !modules.empty();
  if (avecEntetes) entetes();
  // To be called before each row: when that row would open a page, the continuation title and
  // headings go in first.
  auto suivante = [&] {
    if (pages.Tenir(1)) {
      pages.Ajouter(LigneCursusTitre).Titre = suite;
      if (avecEntetes) entetes();
    }
  };
  for (const TLigneApports& a : modules) {
    // Skipped before suivante is called; otherwise a hidden row could produce a continuation title
    // with nothing under it.
    if (a.Niveau > niveauModules) continue;
    suivante();
    TLigneCursus& l = pages.Ajouter(a.Niveau == 1 ? LigneCursusModule : a.Niveau == 2 ? LigneCursusMatiere : LigneCursusType);
    l.Colonnes = {Coupe(a.Module, 53), Coupe(a.Matiere, 49), Coupe(a.Type, 13), TexteDureeCentiemes(a.Centiemes)};
  }
  if (!hors.empty()) {
    const std::string horsModule = TraduireCle("EcrImpCursusHorsModule");
    suivante();
    // Has no duration; the drawer leaves the fourth column out when its text is empty.
    pages.Ajouter(LigneCursusModule).Colonnes[0] = Coupe(horsModule, 53);
    for (const TLigneApports& a : hors) {
      if (a.Niveau > niveauHors) continue;
      suivante();
      // The levels are shifted here: 1 is a subject and 2 a type, while the line kinds stay those
      // of the module part.
      TLigneCursus& l = pages.Ajouter(a.Niveau == 1 ? LigneCursusMatiere : LigneCursusType);
      l.Colonnes = {Coupe(horsModule, 53), Coupe(a.Matiere, 49), Coupe(a.Type, 13), TexteDureeCentiemes(a.Centiemes)};
    }
  }
  if (!AvecConcernes || !Ressources()) return;
  // The diplomas that follow the curriculum, each once, by code then name.
  std::map<std::string, std::string> diplomes;
  {
    TGardePosition garde(UniteRessources);
    UniteRessources.PourChaque([&] {
      const TFicheRessource& r = *Ressources();
      if (r.Genre != GenreClasse || r.Cursus() != Integer(cursus)) return false;
      const std::string c = CelluleTexte(LireChaineCourte(r.Code, 16), 16), n = CelluleTexte(LireChaineCourte(r.Nom, 30), 30);
      std::string cle = c + " " + n;
      // The upper-case key makes order and duplicates ignore the case of unaccented letters. The
      // parameter is unsigned because toupper is undefined for negative values, which accented
      // bytes can be.
      std::transform(cle.begin(), cle.end(), cle.begin(), [](unsigned char x) { return char(std::toupper(x)); });
      // emplace keeps the first entry for a key, so a second diploma with the same code and name
      // is dropped.
      diplomes.emplace(cle, c.empty() ? n : c + " - " + n);
      return false;
    });
  }
  std::vector<std::string> textes;
  for (const auto& [cle, texte] : diplomes) textes.push_back(texte);
  Concernes(pages, textes, suite);
}

void TFicheImpCursusBase::ConstruireModule(TPagesCursus& pages, Cardinal module) {
  std::string code, nom;
  {
    TGardePosition garde(UniteModules);
    if (!XiLire(Modules(), module)) return;
    code = CodeModule(module);
    nom = NomModule(module);
  }
  const std::string titre = Coupe(TitreElementCursus({code, nom}), 69);
  const std::string suite = Coupe(titre + " (" + TraduireCle("SupImpressionSuite") + ")", 69);
  // The module's own tree, made afresh: its durations are its own only.
  const std::vector<TLigneApports> apports = ApportsDuModule(module);
  Integer total = 0;
  for (const TLigneApports& a : apports) total += a.Niveau == 1 ? a.Centiemes : 0;
  pages.Tenir(3);
  TLigneCursus& t = pages.Ajouter(LigneCursusTitre);
  t.Titre = titre;
  // The duration is the third column of this print, the fourth text staying empty.
  t.Colonnes[2] = TexteDureeCentiemes(total);
  auto entetes = [&] {
    TLigneCursus& e = pages.Ajouter(LigneCursusEntetes);
    e.Colonnes = {TraduireCle("SupConstLibelle"), TraduireCle("SupConstType1"), TraduireCle("SupConstDur\xE9" "e"), ""};
  };
  if (!apports.empty()) entetes();
  const TValeursParametresUtilisateur* p = Preferences();
  // Depth 2 shows subjects and types; 1 keeps the subjects alone.
  const Integer niveau = p ? p->OptionAffichageModules : 2;
  for (const TLigneApports& a : apports) {
    if (a.Niveau > niveau) continue;
    if (pages.Tenir(1)) {
      pages.Ajouter(LigneCursusTitre).Titre = suite;
      // No test is needed: the loop runs when there are contributions, and then the headings were
      // printed.
      entetes();
    }
    TLigneCursus& l = pages.Ajouter(a.Niveau == 1 ? LigneCursusMatiere : LigneCursusType);
    // One place to the left of the curriculum rows, since there is no module column: subject,
    // type, duration.
    l.Colonnes = {Coupe(a.Matiere, 49), Coupe(a.Type, 13), TexteDureeCentiemes(a.Centiemes), ""};
  }
  if (!AvecConcernes || !Cursus()) return;
  // A set of labels: curricula come out sorted, and those with the same label appear once.
  std::set<std::string> cursus;
  {
    TGardePosition gc(UniteCursus), gm(UniteModules);
    PourChaqueCursusDuModuleNumero(module, [&] {
      cursus.insert(LibelleCursus(UniteCursus.Courant()));
      return false;
    });
  }
  Concernes(pages, std::vector<std::string>(cursus.begin(), cursus.end()), suite);
}

Cardinal TFicheImpCursusBase::Remplir() {
  const Cardinal r = LignesParPage();
  // A page of fewer than three lines cannot hold a title, headings and a row, so nothing is built.
  if (r < 3) return 0;
  TPagesCursus pages(lignes_, r);
  const std::vector<Cardinal> elements = Elements();
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (modules_) ConstruireModule(pages, elements[i]);
    else ConstruireCursus(pages, elements[i]);
    if (UnParPage) pages.FinirPage();
    else if (i + 1 < elements.size() && !pages.DebutDePage()) pages.Ajouter(LigneCursusVide);
  }
  return lignes_.Nombre();
}

void TFicheImpCursusBase::DefinirColonnes(TQRVCLBande& bande) {
  // Widths in tenths of a millimetre. Curricula add up to 1200; with 60 mm available the factor is
  // 600 / 1200, and the first column becomes 400 * 0.5 / 10 = 20 mm. The factor never exceeds 1.
  const std::vector<Integer> poids = modules_ ? std::vector<Integer>{400, 200, 200, 50}
                                              : std::vector<Integer>{400, 350, 200, 200, 50};
  Integer somme = 0;
  for (Integer p : poids) somme += p;
  const Extended disponible = QRVCLReport1.LargeurDisponible * 10;
  const Extended facteur = disponible < somme ? disponible / somme : 1.0;
  const Integer nombre = Integer(poids.size()) - 1;  // the last column stays empty
  for (Integer k = 0; k < Integer(poids.size()); ++k) {
    const Integer colonne = k + 1;
    if (colonne > nombre) {
      bande.AjouterColonne(poids[std::size_t(k)] * facteur / 10, nullptr);
      continue;
    }
    // colonne and nombre are captured by value because the drawer runs after this loop has ended.
    bande.AjouterColonne(poids[std::size_t(k)] * facteur / 10, [this, colonne, nombre](TQRVCLBande& b, Integer,
                                                                                    TEtatLigne& e, TCanvas* c,
                                                                                    TRect& r) {
      if (e.EstLigneFixe || !e.LigneLue) return;
      const TLigneCursus& l = lignes_.Courante();
      const Cardinal vc = DT_VCENTER | DT_SINGLELINE;
      // Works on a copy of the cell's rectangle, so r keeps the single column's bounds for the
      // other cells.
      auto etendue = [&](Integer premiere, Integer derniere) {
        TRect z = r;
        b.EtendueColonnes(z, Cardinal(premiere), Cardinal(derniere));
        return z;
      };
      // The module print's columns: subject, type, duration.
      const Integer duree = nombre;  // the duration's column
      switch (l.Genre) {
        case LigneCursusTitre:
          // The title spans the columns before the duration; the columns in between draw nothing,
          // or they would cover it.
          if (colonne == 1)
            b.EcrireCellule(c, etendue(1, nombre - 1), l.Titre, DT_LEFT | vc, 0, clWhite, {fsBold}, clBlack, true);
          else if (colonne == duree)
            b.EcrireCellule(c, r, l.Colonnes[std::size_t(duree - 1)], DT_RIGHT | vc, 0, clWhite, {fsBold}, clBlack, true);
          return;
        case LigneCursusEntetes:
          b.EcrireCellule(c, r, l.Colonnes[std::size_t(colonne - 1)], DT_CENTER | vc, CadreComplet, clSilver, {fsBold},
                          clBlack, true);
          return;
        case LigneCursusConcernes: {
          // Column 1 draws the text over the whole table width and the others stay out.
          if (colonne != 1) return;
          const TRect z = etendue(1, nombre);
          b.FondCellule(c, z, clWhite, true);
          // The heading up to the colon is bold. A wrapped line without a colon is plain
          // throughout.
          const std::size_t deux = l.Concerne.find(':');
          if (deux == std::string::npos) {
            b.CouleurTexte(c, clBlack, {});
            TQRVCLBande::EcrireTexte(c, z, l.Concerne, DT_LEFT | vc, true, ".");
            return;
          }
          const std::string debut = l.Concerne.substr(0, deux + 1), reste = CelluleTexte(l.Concerne.substr(deux + 1), 255);
          b.CouleurTexte(c, clBlack, {fsBold});
          TQRVCLBande::EcrireTexte(c, z, debut, DT_LEFT | vc, true, ".");
          // Measured while the bold font is still set, as the heading was drawn with it; after the
          // switch to plain the offset would not match. Twice the width of "i" makes the gap.
          const Integer decalage = c->TextWidth(debut) + 2 * c->TextWidth("i");
          b.CouleurTexte(c, clBlack, {});
          if (!reste.empty())
            TQRVCLBande::EcrireTexte(c, TRect{z.Left + decalage, z.Top, z.Right, z.Bottom}, reste, DT_LEFT | vc, true, ".");
          return;
        }
        case LigneCursusModule:
          if (modules_) return;
          // The background spans all four columns, and the duration is then written over its right
          // end.
          if (colonne == 1)
            b.EcrireCellule(c, etendue(1, 4), l.Colonnes[0], DT_LEFT | vc, CadreComplet, CouleurNiveau(2), {fsBold},
                            clBlack, true);
          else if (colonne == 4 && !l.Colonnes[3].empty())
            b.EcrireCellule(c, r, l.Colonnes[3], DT_RIGHT | vc, CadreComplet, CouleurNiveau(2), {fsBold}, clBlack, true);
          return;
        case LigneCursusMatiere:
          // Subject rows are laid out differently: here the name spans columns 1 and 2, while in
          // the curriculum print column 1 repeats the module in grey and the name spans 2 to 4.
          if (modules_) {
            if (colonne == 1)
              b.EcrireCellule(c, etendue(1, 2), l.Colonnes[0], DT_LEFT | vc, CadreComplet, CouleurNiveau(1), {fsBold},
                              clBlack, true);
            else if (colonne == 3)
              b.EcrireCellule(c, r, l.Colonnes[2], DT_RIGHT | vc, CadreComplet, CouleurNiveau(1), {fsBold}, clBlack,
                              true);
            return;
          }
          if (colonne == 1)
            b.EcrireCellule(c, r, l.Colonnes[0], DT_LEFT | vc, CadreComplet, clWhite, {fsBold}, Gris, true);
          else if (colonne == 2)
            b.EcrireCellule(c, etendue(2, 4), l.Colonnes[1], DT_LEFT | vc, CadreComplet, CouleurNiveau(1), {fsBold},
                            clBlack, true);
          else if (colonne == 4)
            b.EcrireCellule(c, r, l.Colonnes[3], DT_RIGHT | vc, CadreComplet, CouleurNiveau(1), {fsBold}, clBlack, true);
          return;
        case LigneCursusType: {
          // The columns that repeat the parent rows' names are grey: the subject in the module
          // print, the module and subject in the other.
          const bool grisee = modules_ ? colonne == 1 : colonne <= 2;
          const bool droite = colonne == duree;
          b.EcrireCellule(c, r, l.Colonnes[std::size_t(colonne - 1)], (droite ? DT_RIGHT : DT_LEFT) | vc, CadreComplet,
                          clWhite, {}, grisee ? Gris : clBlack, true);
          return;
        }
        // Blank lines draw nothing.
        default: return;
      }
    });
  }
}
