/*
 * Keeps one in-memory table of rows for the curricula list and one for the modules list, and
 * carries out the deletion and duplication of selected elements. RemplirTableListeCursus builds a
 * row per element with its duration, its two flags and a sort text; the indexes then put the
 * displayed rows first, so that a line number is a position in the display index. Changing the
 * sort column only stores it, and TrierTableListeCursus must run for the order to follow.
 * RepeterExtractionListeCursus carries extraction changes into the rows once InstallerListesCursus
 * has hooked it up.
 */
#include "viewmodel/curricula/ListesCursus.h"

#include <functional>

#include "application/ReglagesUtilisateur.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupVisibilite.h"
#include "data/resources/SupVisibiliteMatieres.h"
#include "data/resources/UniteTable.h"
#include "database/ComparaisonsCles.h"
#include "database/RecordStore.h"
#include "framework/Temps.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "viewmodel/lists/EtatListes.h"

// Null while the list has no table. Each pointer is the table's handle and also its current
// record: reading, searching or moving changes the fields seen through it, so functions that move
// save the current number and read it back.
LigneListeCursus* TableListeCursus = nullptr;
LigneListeCursus* TableListeModules = nullptr;

namespace {

constexpr Integer GenreInformation = 3;  // the message kinds of the message form
constexpr Integer GenreQuestion = 1;
constexpr Integer LongueurNom = 30;
constexpr Integer LongueurCode = 20;
constexpr Integer LongueurTexteTri = 50;

// What differs between the two lists' elements.
struct TElements {
  TUniteTable<TFicheCursus>& Unite;
  Byte GenreApport;
  Byte GenreFamille;
};
// Any value other than ListeCursus means the modules, as in the other functions that choose by
// list.
TElements Elements(TListeCursus liste) {
  return liste == ListeCursus ? TElements{UniteCursus, GenreApportCursus, GF_Cursus}
                              : TElements{UniteModules, GenreApportModule, GF_Module};
}

std::string Texte(const Byte* champ, Integer longueur) { return LireChaineCourte(champ, longueur); }

// The contributions of the current element (a curriculum's own, then each
// of its modules'); true stops.
bool PourChaqueApportElement(TListeCursus liste, Cardinal element, const std::function<bool()>& routine) {
  if (!ApportsMatiere()) return false;
  return liste == ListeCursus ? PourChaqueApportMatiereCursusEtModules(element, routine)
                              : PourChaqueApportMatiereElement(element, GenreApportModule, routine);
}

bool Affichable(TListeCursus liste, Cardinal element) {
  if (!FiltrageVisibiliteActif()) return true;
  // The walk stops at the first contribution whose subject has visibility 0, so a single one hides
  // the element. An element without contributions stays displayable.
  return !PourChaqueApportElement(liste, element, [] { return VisibiliteMatiere(ApportsMatiere()->Matiere) == 0; });
}

// The current element's value in the family its list shows.
std::string ValeurFamille(TListeCursus liste) {
  const Byte genre = GenreFamilleDeListe(liste);
  if (!Familles()) return {};
  // The family table is moved to the family shown by the list, then put back on leaving.
  TGardePosition garde(UniteFamilles);
  if (!AllerFamilleDeRang(Integer(FamilleAfficheeParGenre[genre]), genre)) return {};
  return NomSousFamilleElement(XiNumeroCourant(Familles()), genre);
}

// The sort text of the current row, its element current in its table.
void CalculerTexteTri(TListeCursus liste, LigneListeCursus& l) {
  // Needs the element current in its table and l.DureeCentiemes already set. The name appears in
  // each order, so that equal codes, durations or families are sorted by name.
  const TFicheCursus& e = *Elements(liste).Unite.Fiche();
  const std::string nom = Texte(e.Libelle, LongueurNom);
  const std::string code = Texte(e.Code, LongueurCode);
  const std::string duree = TexteDureeTri(l.DureeCentiemes);
  std::string texte;
  switch (ColonneTriDeListe(liste)) {
    case TriCursusCode: texte = code + " " + nom + " " + duree; break;
    case TriCursusDuree: texte = duree + " " + nom + " " + code; break;
    case TriCursusFamille: texte = ValeurFamille(liste) + " " + nom + " " + code; break;
    default: texte = nom + " " + code + " " + duree; break;
  }
  // The text is cut to the size of the field. A name of 30 and a code of 20 with the space between
  // make 51 characters, so the last one and the duration that follows do not enter the sort.
  EcrireChaineCourte(l.TexteTri, LongueurTexteTri, texte.substr(0, LongueurTexteTri));
}

void Informer(const std::string& texte) { AfficherMessage(GenreInformation, texte, "", MB_Ok); }

// The question of a deletion, or empty when nothing may go (after telling so).
struct TClesSuppression {
  // Message keys, filled by position by the two callers: nothing can be deleted, some are in use,
  // then the question for one element or for several.
  const char* Impossible;
  const char* CertainsOccupes;
  const char* Un;
  const char* Plusieurs;
};
bool ConfirmerEtSupprimer(const TypeTableIndices& elements, const TClesSuppression& cles,
                          const std::function<bool(Cardinal)>& utilise,
                          const std::function<void(const TypeTableIndices&)>& supprimer) {
  const Cardinal n = elements.NombreElements;
  if (n == 0) return false;
  Cardinal utilises = 0;
  // The count only decides the wording. With 3 selected and 1 in use, the notice that some are in
  // use comes before the plural question; with 3 in use, a message replaces the question.
  for (Cardinal i = 0; i < n; ++i) utilises += utilise(elements.Elements[i]) ? 1 : 0;
  if (utilises == n) {
    Informer(TraduireCle(cles.Impossible));
    return false;
  }
  std::string question;
  if (utilises > 0) question = TraduireCle(cles.CertainsOccupes) + " ";
  // Singular or plural follows the size of the selection, not the number of unused elements.
  question += TraduireCle("SupConstVoulez-vous_supprimer3") + " " + TraduireCle(n == 1 ? cles.Un : cles.Plusieurs);
  if (AfficherMessage(GenreQuestion, question, "", MB_Oui + MB_Non) != ID_Oui) return false;
  // The selection is handed over whole, elements in use included. True means that the deletion
  // routine was run.
  supprimer(elements);
  return true;
}

// One copy of the current element under the first free name: answers the
// new record, 0 when none was made (`refus` then tells why, when not the
// names running out).
template <class Existe, class Creer>
Cardinal CopierSousNomLibre(const std::string& nom, const std::string& code, Existe existe, Creer creer,
                            bool& refus) {
  const std::string prefixe = TraduireCle("SupConstCopieDe") + " ";
  refus = false;
  for (Integer essai = 0; essai < EssaisNomCopie; ++essai) {
    const std::string candidat = NomCopieCursus(prefixe, nom, essai);
    // The name and the code are looked up together, so a name already used with another code
    // counts as free.
    if (existe(code, candidat)) continue;
    const Cardinal copie = creer(candidat, code);
    // The first free name gets the only creation attempt; a failure there does not move on to the
    // next name. Running out of names leaves refus false.
    if (copie == 0) refus = true;
    return copie;
  }
  return 0;
}

}  // namespace

// Answers a reference, so that creating and freeing the table can replace the pointer itself.
LigneListeCursus*& TableDeListe(TListeCursus liste) {
  return liste == ListeCursus ? TableListeCursus : TableListeModules;
}

Byte ColonneTriDeListe(TListeCursus liste) {
  return liste == ListeCursus ? ReglagesConserves.TriListeCursus : ReglagesConserves.TriListeModules;
}

void ModifierColonneTriDeListe(TListeCursus liste, Byte colonne) {
  (liste == ListeCursus ? ReglagesConserves.TriListeCursus : ReglagesConserves.TriListeModules) = colonne;
}

Byte ColonneTriDeCle(const std::string& cle) {
  if (cle == "ColModuleCode") return TriCursusCode;
  if (cle == "ColModuleDuree") return TriCursusDuree;
  if (cle == "ColModuleFamille") return TriCursusFamille;
  return TriCursusNom;
}

Byte GenreFamilleDeListe(TListeCursus liste) { return liste == ListeCursus ? GF_Cursus : GF_Module; }

void CreerTableListeCursus(TListeCursus liste) {
  // Any former table is freed first, so a list can be filled again without leaking its rows.
  LibererTableListeCursus(liste);
  LigneListeCursus*& t = TableDeListe(liste);
  XiCreer(t, 0, sizeof(LigneListeCursus), 3);
  if (!t) return;
  XiDeclarerIndex(t, IndexLignesCursusAffichage, 3, false);
  // Both flags sort in descending order, which puts displayable and extracted rows at positions 1
  // to n, ordered by sort text. ElementDeLigneCursus relies on this to turn a line number into a
  // position.
  XiDeclarerCle(t, IndexLignesCursusAffichage, 1, &t->Affichable, 1, ComparerOctetDecroissant);
  XiDeclarerCle(t, IndexLignesCursusAffichage, 2, &t->Extrait, 1, ComparerOctetDecroissant);
  XiDeclarerCle(t, IndexLignesCursusAffichage, 3, &t->TexteTri, sizeof(t->TexteTri), ComparerChaineCourte);
  // Same flags first, then the element number, which lets a row be searched by element and the
  // flagged rows be counted from the start.
  XiDeclarerIndex(t, IndexLignesCursusElement, 3, false);
  XiDeclarerCle(t, IndexLignesCursusElement, 1, &t->Affichable, 1, ComparerOctetDecroissant);
  XiDeclarerCle(t, IndexLignesCursusElement, 2, &t->Extrait, 1, ComparerOctetDecroissant);
  XiDeclarerCle(t, IndexLignesCursusElement, 3, &t->Element, 4, ComparerCardinal);
  // Leaves out the display flag, so a row can be found whether or not it is displayable.
  XiDeclarerIndex(t, IndexLignesCursusExtrait, 2, false);
  XiDeclarerCle(t, IndexLignesCursusExtrait, 1, &t->Extrait, 1, ComparerOctetDecroissant);
  XiDeclarerCle(t, IndexLignesCursusExtrait, 2, &t->Element, 4, ComparerCardinal);
}

void LibererTableListeCursus(TListeCursus liste) {
  LigneListeCursus*& t = TableDeListe(liste);
  if (!t) return;
  LigneListeCursus* table = t;
  // The shared pointer is cleared before the release, so it never designates a freed table.
  t = nullptr;
  XiLiberer(table);
}

void RemplirTableListeCursus(TListeCursus liste) {
  CreerTableListeCursus(liste);
  LigneListeCursus* t = TableDeListe(liste);
  const TElements e = Elements(liste);
  if (!t || !e.Unite.Existe()) return;
  TGardePosition garde(e.Unite);
  // The totals and the visibility test go through the contributions, so their position is kept as
  // well as that of the elements.
  TGardePosition gardeApports(UniteApportsMatiere);
  auto ajouter = [&] {
    const Cardinal element = e.Unite.Courant();
    // The row is prepared in a local and copied into the table's record just before it is added.
    LigneListeCursus l{};
    l.Element = element;
    l.DureeCentiemes = liste == ListeCursus ? TotalApportsCursus() : TotalApportsModule();
    l.Extrait = e.Unite.Fiche()->Liste;
    l.Affichable = Affichable(liste, element);
    // The walks above may have left another record current, and the sort text is taken from the
    // current one, so the element is read again.
    XiLire(e.Unite.Handle(), element);
    CalculerTexteTri(liste, l);
    *t = l;
    XiAjouter(t);
    // False lets the walk go on to the next element.
    return false;
  };
  if (liste == ListeCursus)
    PourChaqueCursus(ajouter);
  else
    PourChaqueModule(ajouter);
}

void TrierTableListeCursus(TListeCursus liste) {
  LigneListeCursus* t = TableDeListe(liste);
  const TElements e = Elements(liste);
  if (!t || !e.Unite.Existe()) return;
  TGardePosition garde(e.Unite);
  const Cardinal courant = XiNumeroCourant(t);
  // The walk follows index 0, not the display index: the sort text is a key of the latter, and
  // rewriting it would move rows under the walk, which could then miss some or meet them twice.
  for (bool lu = XiPremier(t, 0); lu; lu = XiSuivant(t, 0)) {
    // A row whose element can no longer be read keeps its former text. Durations are not computed
    // again here; the stored ones are used.
    if (!XiLire(e.Unite.Handle(), t->Element)) continue;
    CalculerTexteTri(liste, *t);
    XiModifier(t);
  }
  XiLire(t, courant);
}

std::string TexteDureeTri(Integer centiemes) {
  std::string texte = std::to_string(centiemes);
  // Zeros on the left make the text order follow the number order: 150 becomes 0000150 and sorts
  // before 0001200, while plain 150 would sort after 1200. Texts of seven characters or more stay
  // as they are.
  if (texte.size() < 7) texte.insert(0, 7 - texte.size(), '0');
  return texte;
}

std::string TexteDureeLigneCursus(TListeCursus liste, bool formate) {
  // Works on the table's current row, which the caller must have read beforehand.
  const LigneListeCursus* t = TableDeListe(liste);
  if (!t) return {};
  return formate ? TCustomTime::MinutesEnTexte(TCustomTime::CentiemesEnMinutes(t->DureeCentiemes))
                 : TexteDureeTri(t->DureeCentiemes);
}

Integer NombreLignesListeCursus(TListeCursus liste, Integer mode) {
  LigneListeCursus* t = TableDeListe(liste);
  if (!t) return 0;
  if (mode == ModeLignesToutes) return Integer(XiNombreFiches(t));
  const Cardinal courant = XiNumeroCourant(t);
  // The rows with the flags come first in index 2: the first one without
  // them ends the count.
  Integer n = 0;
  for (bool lu = XiPremier(t, IndexLignesCursusElement); lu; lu = XiSuivant(t, IndexLignesCursusElement)) {
    // With rows flagged (displayable, extracted) as 1/1, 1/1, 1/0 and 0/1, ModeLignesAffichees
    // counts 2, a mode that only asks for displayable rows 3, and ModeLignesToutes 4.
    if (!t->Affichable || (mode == ModeLignesAffichees && !t->Extrait)) break;
    ++n;
  }
  XiLire(t, courant);
  return n;
}

Cardinal ElementDeLigneCursus(TListeCursus liste, Integer ligne) {
  LigneListeCursus* t = TableDeListe(liste);
  // Lines start at 1; a number past the displayed rows answers 0 instead of reaching a hidden row
  // further on in the index.
  if (!t || ligne < 1 || ligne > NombreLignesListeCursus(liste, ModeLignesAffichees)) return 0;
  LigneListeCursus l{};
  const Cardinal numero = XiFicheALaPosition(t, Cardinal(ligne), IndexLignesCursusAffichage);
  return XiCopierFiche(t, numero, &l) ? l.Element : 0;
}

Integer LigneDeElementCursus(TListeCursus liste, Cardinal element) {
  LigneListeCursus* t = TableDeListe(liste);
  if (!t) return 0;
  // Taken before the record is overwritten by the search key, and used at the end to bring the
  // former row back.
  const Cardinal courant = XiNumeroCourant(t);
  Integer ligne = 0;
  *t = LigneListeCursus{};
  // The key asks for both flags set, so an element that is hidden or not extracted is not found
  // and answers 0.
  t->Affichable = 1;
  t->Extrait = 1;
  t->Element = element;
  XiChercher(t, IndexLignesCursusElement);
  // The row is found through the element index, but its line is its position in the display index.
  if (XiStatut == XiStatutLu) ligne = Integer(XiPosition(t, IndexLignesCursusAffichage));
  XiLire(t, courant);
  return ligne;
}

void RepeterExtractionListeCursus(Byte liste, Cardinal numero, Byte ancien, Byte nouveau) {
  LigneListeCursus* t = TableDeListe(liste == ListeCursus ? ListeCursus : ListeModules);
  // Nothing to do when the list has no table or the flag keeps its value.
  if (!t || ancien == nouveau) return;
  const Cardinal courant = XiNumeroCourant(t);
  *t = LigneListeCursus{};
  // The row still holds the former flag, which is part of the key, so it is searched with ancien
  // and not with nouveau.
  t->Extrait = ancien;
  t->Element = numero;
  XiChercher(t, IndexLignesCursusExtrait);
  if (XiStatut == XiStatutLu) {
    t->Extrait = nouveau;
    // The flag is also a key of the other two indexes, so this moves the row into or out of the
    // displayed ones.
    XiModifier(t);
  }
  XiLire(t, courant);
}

bool SupprimerCursusSelection(const TypeTableIndices& cursus) {
  return ConfirmerEtSupprimer(
      cursus,
      {Q_CLE_TRADUCTION("SupAffCursusSuppressionImpossible"), Q_CLE_TRADUCTION("SupAffCursusCertainsCursussOccupes"),
       Q_CLE_TRADUCTION("SupAffCursusVoulezVousSupprimerLeCursusSelec"), Q_CLE_TRADUCTION("SupAffCursusVoulezVousSupprimerLesCursussSelec")},
      [](Cardinal c) { return CursusUtiliseNumero(c); }, [](const TypeTableIndices& e) { SupprimerCursusDuTableau(e); });
}

bool SupprimerModulesSelection(const TypeTableIndices& modules) {
  // Here an element counts as in use when it belongs to a curriculum.
  return ConfirmerEtSupprimer(
      modules,
      {Q_CLE_TRADUCTION("SupAffModuleSuppressionImpossible"), Q_CLE_TRADUCTION("SupAffModuleCertainsModulesOccupes"),
       Q_CLE_TRADUCTION("SupAffModuleVoulezVousSupprimerLeModuleSelec"), Q_CLE_TRADUCTION("SupAffModuleVoulezVousSupprimerLesModulesSelec")},
      [](Cardinal m) { return ModuleDansUnCursusNumero(m); },
      [](const TypeTableIndices& e) { SupprimerModulesDuTableau(e); });
}

std::string NomCopieCursus(const std::string& prefixe, const std::string& nom, Integer essai) {
  // The first try has no number and the second gets (2), so the number is always the try plus one.
  const std::string suffixe = essai == 0 ? std::string() : " (" + std::to_string(essai + 1) + ")";
  if (Integer(prefixe.size() + nom.size() + suffixe.size()) <= LongueurNom) return prefixe + nom + suffixe;
  // When the whole does not fit in 30, the prefix is dropped and the name shortened to keep the
  // suffix intact: a name of 30 on the second try keeps 26 characters plus the 4 of the suffix. On
  // the first try this gives back the source's own name, which is found taken, and the next try
  // follows.
  const std::size_t garde = suffixe.size() >= nom.size() ? 0 : std::min(nom.size(), LongueurNom - suffixe.size());
  return (nom.substr(0, garde) + suffixe).substr(0, LongueurNom);
}

std::vector<Cardinal> DupliquerCursusSelection(const TypeTableIndices& cursus) {
  std::vector<Cardinal> copies;
  if (cursus.NombreElements == 0 || !Cursus()) return copies;
  if (!DroitCreerCursus()) {
    Informer(TraduireCle("EcrCursusDuplicationSansDroit"));
    return copies;
  }
  TGardePosition garde(UniteCursus);
  const std::vector<Cardinal> sources = NumerosDe(cursus);
  for (Cardinal source : sources) {
    if (!XiLire(Cursus(), source)) continue;
    // Name and code are copied out now, because creating the copy makes another record current.
    const std::string nom = Texte(Cursus()->Libelle, LongueurNom);
    bool refus = false;
    const Cardinal copie = CopierSousNomLibre(
        nom, Texte(Cursus()->Code, LongueurCode),
        [](const std::string& code, const std::string& n) {
          // The lookup moves the table, and the guard puts it back after each test.
          TGardePosition g(UniteCursus);
          return AllerCursusParLibelleCode(code, n);
        },
        [](const std::string& n, const std::string& code) {
          // After a successful creation the new record is the current one, which gives the copy's
          // number.
          return CreerCursus(n, code) ? XiNumeroCourant(Cursus()) : Cardinal(0);
        },
        refus);
    if (copie == 0) {
      Informer(Format(TraduireCle("EcrCursusDuplicationImpossible"), {nom}));
      // A failed copy is reported by name and the rest of the selection still goes through.
      continue;
    }
    copies.push_back(copie);
    // The contributions are gathered first and added afterwards, since adding during the walk
    // would change the table being walked.
    std::vector<TFicheApportMatiere> apports;
    PourChaqueApportMatiereElement(source, GenreApportCursus, [&] {
      apports.push_back(*ApportsMatiere());
      return false;
    });
    for (const TFicheApportMatiere& a : apports)
      AjouterApportPourMatiereEtElement(a.Valeur, a.Matiere, copie, a.Typologie, GenreApportCursus);
    // The modules themselves are not duplicated: the copy is related to the same modules as its
    // source, so a later change to one of them shows in both curricula.
    std::vector<Cardinal> modules;
    PourChaqueModuleDuCursusNumero(source, [&] {
      modules.push_back(XiNumeroCourant(Modules()));
      return false;
    });
    for (Cardinal m : modules) CreerRelationCursusModule(copie, m);
  }
  return copies;
}

std::vector<Cardinal> DupliquerModulesSelection(const TypeTableIndices& modules) {
  std::vector<Cardinal> copies;
  if (modules.NombreElements == 0 || !Modules()) return copies;
  // Modules have no creation right of their own here; the one for curricula is asked.
  if (!DroitCreerCursus()) {
    Informer(TraduireCle("EcrCursusDuplicationSansDroit"));
    return copies;
  }
  TGardePosition garde(UniteModules);
  const std::vector<Cardinal> sources = NumerosDe(modules);
  for (Cardinal source : sources) {
    if (!XiLire(Modules(), source)) continue;
    const std::string nom = Texte(Modules()->Libelle, LongueurNom);
    bool refus = false;
    // The pair (name, code) is checked before the copy is made, and the
    // copy is made with its code at once: a copy never loses its code.
    const Cardinal copie = CopierSousNomLibre(
        nom, Texte(Modules()->Code, LongueurCode),
        [](const std::string& code, const std::string& n) {
          TGardePosition g(UniteModules);
          return AllerModuleParLibelleCode(code, n);
        },
        [](const std::string& n, const std::string& code) {
          return CreerModuleAvecCode(n, code) ? XiNumeroCourant(Modules()) : Cardinal(0);
        },
        refus);
    if (copie == 0) {
      Informer(Format(TraduireCle("EcrModuleDuplicationImpossible"), {nom}));
      continue;
    }
    copies.push_back(copie);
    // Gathered before being added, as for curricula. Only the contributions follow the copy, which
    // is not put into the curricula that contain its source.
    std::vector<TFicheApportMatiere> apports;
    PourChaqueApportMatiereElement(source, GenreApportModule, [&] {
      apports.push_back(*ApportsMatiere());
      return false;
    });
    for (const TFicheApportMatiere& a : apports)
      AjouterApportPourMatiereEtElement(a.Valeur, a.Matiere, copie, a.Typologie, GenreApportModule);
  }
  return copies;
}

// Replaces the routine previously held by this hook; until it runs, extraction changes do not
// reach the rows through it.
void InstallerListesCursus() { ServicesExtractionRessources.RepeterExtractionListe = RepeterExtractionListeCursus; }
