/*
 * Keeps the catalogue of list columns: one record per list number and column key, holding its
 * options, place, widths, titles and family. List numbers go in pairs, the even one for the screen
 * and the next odd one for its printed twin, and both draw their entries from the key tables.
 * Every routine shares the record buffer TableColonnes: a search writes its criteria there and
 * leaves the result there, and a changed field enters the table only through XiModifier. The
 * catalogue is created, filled, titled, then given its mandatory and default columns; the base's
 * parameters and the numbering of places act on it afterwards. Other code reaches it through
 * CatalogueColonnes and the ServicesAffichage hooks, once they are installed.
 */
#include "viewmodel/lists/SupColon.h"

#include <algorithm>
#include <cstring>
#include <strings.h>
#include <vector>

#include "data/resources/AffichageHooks.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupParametres.h"
#include "data/resources/UniteTable.h"
#include "database/ComparaisonsCles.h"
#include "database/RecordStore.h"
#include "framework/Traceur.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/WinTypes.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/lists/ColonnesReglages.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/TablesColonnes.h"

// Both the handle of the table and the buffer of its current record, so any search or walk
// replaces the fields a caller was reading. Null until CreerTableColonnes runs.
TypeColonneListe* TableColonnes = nullptr;
TServicesColonnes ServicesColonnes;

namespace {

constexpr Integer LongueurCle = 30;
constexpr Integer LongueurTitreCourt = 8;
constexpr Integer LongueurTitreLong = 21;
constexpr Integer LongueurPrefixe = 13;

// Record numbers pushed by SauverPointeurColonne; kept apart from the table
// so that a catalogue built again keeps its callers' places.
std::vector<Cardinal> PileColonnes;
// The copy kept while the column editor is open (nil when none).
TypeColonneListe* SauvegardeColonnes = nullptr;

// Writes the search criteria over the current record's own fields. The key is cut to 30 characters
// here, so stored keys and searched keys are cut alike.
void PreparerCle(Byte liste, const std::string& cle) {
  TableColonnes->Liste = liste;
  EcrireChaineCourte(TableColonnes->Cle, LongueurCle, cle.substr(0, LongueurCle));
}

// Adds one entry of a key table to list `liste`.
void AjouterEntree(Byte liste, const TColonneDeTable& e, Cardinal position) {
  // The buffer still holds the previous record; clearing it keeps that record's titles and family
  // out of the new one.
  std::memset(TableColonnes, 0, sizeof(TypeColonneListe));
  // The low bit of the list number tells the twins apart: 14 gives 0 (screen), 15 gives 1
  // (printed).
  TableColonnes->Impression = liste & 1;
  PreparerCle(liste, e.Cle);
  // The division puts both twins in one group: 2 / 2 and 3 / 2 both give 1.
  const bool montree = liste / 2 == 1 || liste >= 16;  // modules and services
  // 15 and 13 differ by the bit of value 2 alone; the other three option bits start set in every
  // list.
  TableColonnes->Options = montree ? 15 : 13;
  TableColonnes->Position = position;
  std::copy(std::begin(e.Largeurs), std::end(e.Largeurs), TableColonnes->Largeurs);
  TableColonnes->LargeurImpression = e.LargeurImpression;
  XiAjouter(TableColonnes);
}

// The key table of a list number for the NumeroColonne family.
Byte NumeroDansTable(Byte liste, const std::string& cle) {
  const std::string c = cle.substr(0, LongueurCle);
  const auto table = TableCleColonnes(liste);
  // The search starts at 1 because entry 0 is the list's placeholder. A result of 0 therefore
  // means either the placeholder or an unknown key.
  for (std::size_t i = 1; i < table.size(); ++i) {
    if (c == table[i].Cle) return Byte(i);
  }
  return 0;
}

// Applies `routine` to each entry of both numbers of each list whose key
// table gives it `marque`.
template <class F>
void PourChaqueColonneMarquee(uint8_t marque, F routine) {
  // Only even numbers are walked, and the routine receives the even one; a routine that must also
  // reach the printed twin adds 1 itself.
  for (Byte liste = 0; liste < NombreListesColonnes; liste += 2) {
    for (const TColonneDeTable& e : TableCleColonnes(liste)) {
      if (e.Marques & marque) routine(liste, e);
    }
  }
}

// The first print of a printed twin: a column it leaves out (no width) or
// the width it prints a column at.
struct TPremiereImpression {
  Byte Liste;
  const char* Cle;
  Integer Largeur;
};
// A width of 0 takes the column out of the first print, a positive one replaces its print width.
// AfficherColonnesParDefaut applies these rows to the records, and LargeurImpressionInitiale reads
// the positive ones back.
const TPremiereImpression kPremiereImpression[] = {
    // Teachers: the civility, the code wide enough for the longest
    // codes, the names, the annual occupation and gap, the subjects.
    {5, "ColProfFamille", 0},
    {5, "ColProfApportAnnuel", 0},
    {5, "ColProfPond", 0},
    {5, "ColProfOccPond", 0},
    {5, "ColProfCode", 50},
    {5, "ColProfOccAnnuel", 40},
    {5, "ColProfEcartAnnuel", 40},
    // Courses: the duration, the place with its end, the subject's code and
    // name whole, the teachers, the classes and the rooms.
    {15, "ColCoursPeriode", 0},
    {15, "ColCoursFractionnement", 0},
    {15, "ColCoursMobile", 0},
    {15, "ColCoursEtat", 0},
    {15, "ColCoursTypologie", 0},
    {15, "ColCoursJourHeure", 80},
    {15, "ColCoursMatiere", 110},
    {15, "ColCoursClasse", 55},
    {15, "ColCoursSalle", 55},
};

void Effacer(Byte liste, const char* cle, Byte masque) { ModifierOptionColonne(liste, cle, false, masque); }
void Poser(Byte liste, const char* cle, Byte masque) { ModifierOptionColonne(liste, cle, true, masque); }

// Presents the table through the ICatalogueColonnes interface, copying fields in and out so that
// callers never hold the record buffer itself.
class TCatalogueColonnesTable : public ICatalogueColonnes {
 public:
  bool TrouverColonne(Byte genre, const std::string& cle, TEntreeColonne& entree) override {
    // The :: is needed: inside the class the plain name means this method, which hides the free
    // function.
    if (!::TrouverColonne(genre, cle)) return false;
    Lire(entree);
    return true;
  }
  // Moves on in place order from the current record, so a successful TrouverColonne has to come
  // first. The walk doesn't stop at the end of a list: it runs into the next list number, and the
  // caller sees this by entree.Genre.
  bool Suivante(TEntreeColonne& entree) override {
    if (!TableColonnes || !XiSuivant(TableColonnes, IndexColonnesPosition)) return false;
    Lire(entree);
    return true;
  }
  // Changes the options, the place and up to 7 widths; the print width, titles and family stay as
  // stored. A shorter width vector leaves the remaining widths untouched, and an unknown column
  // changes nothing.
  void Modifier(const TEntreeColonne& entree) override {
    if (!::TrouverColonne(entree.Genre, entree.Cle)) return;
    TableColonnes->Options = entree.Options;
    TableColonnes->Position = Cardinal(entree.Position);
    for (std::size_t i = 0; i < 7 && i < entree.Largeurs.size(); ++i) TableColonnes->Largeurs[i] = entree.Largeurs[i];
    XiModifier(TableColonnes);
  }

 private:
  static void Lire(TEntreeColonne& entree) {
    entree.Genre = TableColonnes->Liste;
    entree.Cle = CleColonne();
    entree.Options = TableColonnes->Options;
    entree.Position = Integer(TableColonnes->Position);
    entree.Largeurs.assign(std::begin(TableColonnes->Largeurs), std::end(TableColonnes->Largeurs));
  }
};
TCatalogueColonnesTable CatalogueTable;

}  // namespace

std::string CleColonne() { return TableColonnes ? LireChaineCourte(TableColonnes->Cle, LongueurCle) : std::string(); }
std::string TitreCourtColonne() {
  return TableColonnes ? LireChaineCourte(TableColonnes->TitreCourt, LongueurTitreCourt) : std::string();
}
std::string TitreLongColonne() {
  return TableColonnes ? LireChaineCourte(TableColonnes->TitreLong, LongueurTitreLong) : std::string();
}

// Frees any earlier table first, so pointers into the old record buffer no longer hold after this
// call. The new table is empty.
void CreerTableColonnes() {
  LibererTableColonnes();
  XiCreer(TableColonnes, 0, sizeof(TypeColonneListe), 3);
  // The one unique index: a key occurs once per list number, while the same key may stand in both
  // twins.
  XiDeclarerIndex(TableColonnes, IndexColonnesCle, 2, true);
  XiDeclarerCle(TableColonnes, IndexColonnesCle, 1, &TableColonnes->Liste, 1, ComparerOctet);
  XiDeclarerCle(TableColonnes, IndexColonnesCle, 2, &TableColonnes->Cle, sizeof(TableColonnes->Cle),
                ComparerChaineCourte);
  // Not unique, because several columns of a list may share place 0 until RenumeroterColonnes
  // gives them one.
  XiDeclarerIndex(TableColonnes, IndexColonnesPosition, 2, false);
  XiDeclarerCle(TableColonnes, IndexColonnesPosition, 1, &TableColonnes->Liste, 1, ComparerOctet);
  XiDeclarerCle(TableColonnes, IndexColonnesPosition, 2, &TableColonnes->Position, 4, ComparerCardinal);
  XiDeclarerIndex(TableColonnes, IndexColonnesFamille, 2, false);
  XiDeclarerCle(TableColonnes, IndexColonnesFamille, 1, &TableColonnes->Liste, 1, ComparerOctet);
  XiDeclarerCle(TableColonnes, IndexColonnesFamille, 2, &TableColonnes->Famille, 4, ComparerCardinal);
}

void LibererTableColonnes() {
  if (!TableColonnes) return;
  XiLiberer(TableColonnes);
  TableColonnes = nullptr;
}

// Rebuilds the whole catalogue, dropping every user change held in it. With sansPositions every
// column starts at place 0, for RenumeroterColonnes to number later; otherwise the place is the
// index in the key table, so the placeholder gets 0 and the first real column 1.
void InitialiserCatalogueColonnes(bool sansPositions) {
  CreerTableColonnes();
  // Record numbers follow this order: courses first.
  static const Byte ordre[] = {14, 0, 2, 4, 8, 6, 12, 10, 16, 18, 20, 22};
  for (Byte liste : ordre) {
    const auto table = TableCleColonnes(liste);
    for (std::size_t i = 0; i < table.size(); ++i) {
      const Cardinal position = sansPositions ? 0 : Cardinal(i);
      // Both twins are added side by side, so the record numbers of a list alternate between
      // screen and print.
      AjouterEntree(liste, table[i], position);
      AjouterEntree(Byte(liste + 1), table[i], position);
    }
  }
  // These three steps need the records to exist already, as they only modify entries they find.
  TraduireTitresColonnes();
  FixerColonnesObligatoires();
  AfficherColonnesParDefaut();
}

void TraduireTitresColonnes() {
  if (!TableColonnes) return;
  // Rewriting records during this walk is harmless to it, since titles belong to no index and the
  // key order stays the same.
  for (bool lu = XiPremier(TableColonnes, IndexColonnesCle); lu; lu = XiSuivant(TableColonnes, IndexColonnesCle)) {
    const std::string cle = CleColonne();
    for (const TColonneDeTable& e : TableCleColonnes(TableColonnes->Liste)) {
      if (cle != e.Cle) continue;
      // A missing title becomes an empty one; a title marked as fixed is taken as it is, the
      // others go through TraduireCle. The cut to 8 or 21 characters comes after the translation,
      // as its length may differ from the key's.
      const auto titre = [](const char* texte, bool fixe) {
        if (!texte) return std::string();
        return fixe ? std::string(texte) : TraduireCle(texte);
      };
      EcrireChaineCourte(TableColonnes->TitreCourt, LongueurTitreCourt,
                         titre(e.TitreCourt, e.Marques & MarqueTitreCourtFixe).substr(0, LongueurTitreCourt));
      EcrireChaineCourte(TableColonnes->TitreLong, LongueurTitreLong,
                         titre(e.TitreLong, e.Marques & MarqueTitreLongFixe).substr(0, LongueurTitreLong));
      break;
    }
    XiModifier(TableColonnes);
  }
}

void FixerColonnesObligatoires() {
  // The screen lists' mandatory columns; the printed twins keep them optional.
  PourChaqueColonneMarquee(MarqueObligatoire, [](Byte liste, const TColonneDeTable& e) {
    // A column is mandatory when its optional bit is cleared. Services lists are left to the loop
    // below.
    if (liste < 16) Effacer(liste, e.Cle, OptionColonneOptionnelle);
  });
  // The services lists, whose screen and printed lists differ.
  const bool feries = ParametresUtilisateur()->Valeurs().CompterJoursFeries;
  // Walks odd numbers as well, so each twin gets its own answer from ColonneServiceObligatoire.
  for (Byte liste = 16; liste < NombreListesColonnes; ++liste) {
    for (const TColonneDeTable& e : TableCleColonnes(liste)) {
      if (ColonneServiceObligatoire(liste, e.Cle, feries)) Effacer(liste, e.Cle, OptionColonneOptionnelle);
    }
  }
}

void AfficherColonnesParDefaut() {
  PourChaqueColonneMarquee(MarqueAffichee, [](Byte liste, const TColonneDeTable& e) {
    Poser(liste, e.Cle, OptionColonneAffichee);
    Poser(Byte(liste + 1), e.Cle, OptionColonneAffichee);
  });
  // The printed twins whose screen columns, printed together at their
  // print widths, would not hold their texts on the page: their first print
  // leaves some out and gives others the width their texts take.
  for (const TPremiereImpression& c : kPremiereImpression) {
    // Must follow the marking above, which would otherwise show again the columns hidden here. The
    // search also makes the column the current record, which the width is then written to.
    if (!TrouverColonne(c.Liste, c.Cle)) continue;
    if (c.Largeur > 0) {
      TableColonnes->LargeurImpression = c.Largeur;
      XiModifier(TableColonnes);
    } else {
      Effacer(c.Liste, c.Cle, OptionColonneAffichee);
    }
  }
}

// The print width a column starts with, found without moving the current record. For list 5,
// "ColProfCode" gives 50 from the first-print rows; "ColProfPond" has width 0 there, so the key
// table's value is returned. An unknown key gives 0, and case is ignored.
Integer LargeurImpressionInitiale(Byte liste, const std::string& cle) {
  for (const TPremiereImpression& c : kPremiereImpression)
    if (c.Liste == liste && c.Largeur > 0 && strcasecmp(c.Cle, cle.c_str()) == 0) return c.Largeur;
  for (const TColonneDeTable& e : TableCleColonnes(liste))
    if (strcasecmp(e.Cle, cle.c_str()) == 0) return e.LargeurImpression;
  return 0;
}

// Adjusts the options to the base's CFA parameter and to the working mode. It changes only the
// bits named in each mask, so it can run over a catalogue that already carries the user's choices.
void AppliquerParametresColonnes() {
  const Byte tout = OptionColonneDisponible | OptionColonneAffichee | OptionColonneEditable | OptionColonneOptionnelle;
  const Byte offerte = OptionColonneDisponible | OptionColonneAffichee;
  // Entry 0 of each table is the placeholder, which must not be offered or shown.
  for (Byte liste = 0; liste < 16; ++liste) Effacer(liste, TableCleColonnes(liste)[0].Cle, offerte);
  PourChaqueColonneMarquee(MarqueJamaisProposee, [&](Byte liste, const TColonneDeTable& e) {
    if (liste != 4) return;
    Effacer(4, e.Cle, tout);
    Effacer(5, e.Cle, tout);
  });
  const bool cfa = ParametresBase()->CFA();
  for (const TColonneDeTable& e : TableCleColonnes(4)) {
    for (Byte liste : {Byte(4), Byte(5)}) {
      if (e.Marques & MarqueCFASeulement) {
        // With CFA on, the bits of 13 are set and the bit of value 2 stays as it was; with CFA
        // off, all four option bits are cleared.
        ModifierOptionColonne(liste, e.Cle, cfa, cfa ? Byte(13) : tout);
      } else if ((e.Marques & MarqueRetireeSansCFA) && !cfa) {
        Effacer(liste, e.Cle, tout);
      }
    }
  }
  Effacer(15, "ColCoursEtat", offerte);
  Effacer(15, "ColCoursCouleur", offerte);
  // On screen these two become available without being forced into view; in print they are shown
  // as well.
  for (const char* cle : {"ColCoursEff", "ColCoursEffCalcule"}) {
    Poser(14, cle, OptionColonneDisponible);
    Poser(15, cle, offerte);
  }
  const bool consultation = ModeTravail == ModeConsultation;
  if (consultation) {
    Effacer(14, "ColCoursPond", offerte);
    Effacer(15, "ColCoursPond", offerte);
  }
  // This column needs both CFA and a mode other than consultation, so either condition failing
  // withdraws it.
  if (consultation || !cfa) {
    Effacer(14, "ColCoursPondT2", offerte);
    Effacer(15, "ColCoursPondT2", offerte);
  }
}

// Makes the column the current record when it returns true. Even a failed search has overwritten
// the list and key in the buffer, so a caller that needs its former record must save and restore
// it around the call.
bool TrouverColonne(Byte liste, const std::string& cle) {
  if (!TableColonnes) return false;
  PreparerCle(liste, cle);
  XiChercher(TableColonnes, IndexColonnesCle);
  return XiStatut == XiStatutLu;
}

bool TrouverColonneAPosition(Byte liste, Cardinal position) {
  if (!TableColonnes) return false;
  TableColonnes->Liste = liste;
  TableColonnes->Position = position;
  XiChercher(TableColonnes, IndexColonnesPosition);
  return XiStatut == XiStatutLu;
}

// Moves the current record like TrouverColonne, although it reads as a plain question.
bool EstColonneAffichee(Byte liste, const std::string& cle) {
  return TrouverColonne(liste, cle) && (TableColonnes->Options & OptionColonneAffichee);
}

bool ColonneDeLaListe(Byte liste, const std::string& cle) {
  const std::string c = cle.substr(0, LongueurCle);
  for (const TColonneDeTable& e : TableCleColonnes(liste)) {
    if (c == e.Cle) return true;
  }
  return false;
}

Byte NumeroColonneCours(const std::string& cle) { return NumeroDansTable(14, cle); }
Byte NumeroColonneMatiere(const std::string& cle) { return NumeroDansTable(0, cle); }
Byte NumeroColonneProfesseur(const std::string& cle) { return NumeroDansTable(4, cle); }
Byte NumeroColonneClasse(const std::string& cle) { return NumeroDansTable(8, cle); }
Byte NumeroColonneGroupe(const std::string& cle) { return NumeroDansTable(6, cle); }
Byte NumeroColonneEtudiant(const std::string& cle) { return NumeroDansTable(12, cle); }
Byte NumeroColonneSalle(const std::string& cle) { return NumeroDansTable(10, cle); }
Byte NumeroColonneServiceMatiere(const std::string& cle) { return NumeroDansTable(16, cle); }
Byte NumeroColonneServiceProfesseur(const std::string& cle) { return NumeroDansTable(18, cle); }
Byte NumeroColonneServiceClasse(const std::string& cle) { return NumeroDansTable(20, cle); }
Byte NumeroColonneServiceSalle(const std::string& cle) { return NumeroDansTable(22, cle); }

// Compares the current key with the placeholders of all lists, not just with that of the record's
// own list.
bool EstColonneBidon() {
  if (!TableColonnes) return false;
  const std::string cle = CleColonne();
  for (Byte liste = 0; liste < NombreListesColonnes; liste += 2) {
    if (cle == TableCleColonnes(liste)[0].Cle) return true;
  }
  return false;
}

// Splits at the first slash: "A/B/C" gives the prefix "A" and the suffix "B/C". Without a slash
// the prefix is empty.
std::string PrefixeCleColonne(const std::string& cle) {
  const auto barre = cle.find('/');
  return barre == std::string::npos ? std::string() : cle.substr(0, std::min<std::size_t>(barre, LongueurPrefixe));
}

// Without a slash the whole key counts as suffix, still cut to 13 characters: "ColCoursMatiere"
// gives "ColCoursMatie".
std::string SuffixeCleColonne(const std::string& cle) {
  const auto barre = cle.find('/');
  return (barre == std::string::npos ? cle : cle.substr(barre + 1)).substr(0, LongueurPrefixe);
}

// Looks up the family named by the prefix of the current column's key; the ServicesColonnes hook
// chooses between family kinds 2 and 0.
bool TrouverFamilleColonne() {
  if (!TableColonnes) return false;
  const Byte genre = ServicesColonnes.ColonnesParFamilleDeDiplome() ? 2 : 0;
  return AllerFamille(PrefixeCleColonne(CleColonne()), genre);
}

// Sets or clears the bits of the mask and leaves the others alone. Does nothing when the column or
// the table doesn't exist, which lets callers name columns without testing for them first.
void ModifierOptionColonne(Byte liste, const std::string& cle, bool valeur, Byte masque) {
  if (!TrouverColonne(liste, cle)) return;
  if (valeur) {
    TableColonnes->Options |= masque;
  } else {
    TableColonnes->Options &= Byte(~masque);
  }
  XiModifier(TableColonnes);
}

void AfficherColonneCursus(bool valeur) { ModifierOptionColonne(8, "ColClasseCursus", valeur, OptionColonneAffichee); }

// Gives a place to the columns of a list still at 0, after those already placed; the placeholder
// keeps 0. With 7 as the highest place, records 12 and 15 at place 0 get 8 and 9.
void RenumeroterColonnes(Byte liste) {
  if (!TableColonnes) return;
  TGardeColonne garde;
  Cardinal plusHaute = 0;
  if (TrouverColonneAPosition(liste, 1)) {
    do {
      plusHaute = std::max(plusHaute, TableColonnes->Position);
    } while (XiSuivant(TableColonnes, IndexColonnesPosition) && TableColonnes->Liste == liste);
  }
  // The record numbers are collected first and changed afterwards, because writing a place moves
  // the record within the very index this walk follows.
  std::vector<Cardinal> sansPosition;
  if (TrouverColonneAPosition(liste, 0)) {
    do {
      if (!EstColonneBidon()) sansPosition.push_back(XiNumeroCourant(TableColonnes));
    } while (XiSuivant(TableColonnes, IndexColonnesPosition) && TableColonnes->Liste == liste &&
             TableColonnes->Position == 0);
  }
  // Record order is the order of addition, so new columns line up as in the key table.
  std::sort(sansPosition.begin(), sansPosition.end());
  Cardinal k = 0;
  for (Cardinal numero : sansPosition) {
    XiLire(TableColonnes, numero);
    TableColonnes->Position = plusHaute + ++k;
    XiModifier(TableColonnes);
  }
}

void RenumeroterToutesColonnes() {
  for (Byte liste = 0; liste < NombreListesColonnes; ++liste) RenumeroterColonnes(liste);
}

// Returns false, with nothing done, when the current list shows neither rooms nor courses.
bool ReappliquerColonnesSallesCours() {
  if (TypeListeCourante != TypeListeSalles && TypeListeCourante != TypeListeCours) return false;
  IAffichageListe* liste = InfosListes[TypeListeCourante].Liste;
  liste->Initialiser(false);
  liste->AppliquerColonnes(true);
  return true;
}

// Calls nest, the last place saved being the first restored, so each save needs its restore.
// Without a table neither call touches the stack.
void SauverPointeurColonne() {
  if (TableColonnes) PileColonnes.push_back(XiNumeroCourant(TableColonnes));
}

void RestaurerPointeurColonne() {
  if (!TableColonnes || PileColonnes.empty()) return;
  const Cardinal numero = PileColonnes.back();
  PileColonnes.pop_back();
  // Reads the record again from the table, so buffer changes not yet written by XiModifier are
  // lost.
  XiLire(TableColonnes, numero);
}

// Copies every record into a table without indexes, replacing any earlier copy. The walk leaves
// the catalogue on the last record visited, not on the caller's.
void SauvegarderCatalogueColonnes() {
  if (SauvegardeColonnes) XiLiberer(SauvegardeColonnes);
  XiCreer(SauvegardeColonnes, 0, sizeof(TypeColonneListe), 0);
  if (!TableColonnes) return;
  const Cardinal nombre = XiNombreFiches(TableColonnes);
  for (Cardinal position = 1; position <= nombre; ++position) {
    XiAllerA(TableColonnes, 0, position);
    std::memcpy(SauvegardeColonnes, TableColonnes, sizeof(TypeColonneListe));
    XiAjouter(SauvegardeColonnes);
  }
}

// With true, rebuilds the table and its indexes from the copy; with false, keeps the catalogue as
// edited. Either way the copy is freed, so one backup serves a single restore.
void RestaurerCatalogueColonnes(bool restaurer) {
  if (restaurer && SauvegardeColonnes) {
    CreerTableColonnes();
    const Cardinal nombre = XiNombreFiches(SauvegardeColonnes);
    for (Cardinal position = 1; position <= nombre; ++position) {
      XiAllerA(SauvegardeColonnes, 0, position);
      std::memcpy(TableColonnes, SauvegardeColonnes, sizeof(TypeColonneListe));
      XiAjouter(TableColonnes);
    }
  }
  if (SauvegardeColonnes) XiLiberer(SauvegardeColonnes);
  SauvegardeColonnes = nullptr;
}

void InstallerCatalogueColonnes() {
  TracerModule("Initialisation du module SupColon.");
  // Creates an empty table at most; the columns come when the ReinitialiserColonnes hook runs.
  if (!TableColonnes) CreerTableColonnes();
  CatalogueColonnes = &CatalogueTable;
  // A base opened or made starts from the catalogue's defaults (the user's
  // settings read afterwards put back his own columns).
  ServicesAffichage.ReinitialiserColonnes = [](Integer) { InitialiserCatalogueColonnes(false); };
  // A column's place in its list, the catalogue's current entry kept.
  ServicesAffichage.PositionColonne = [](Integer typeListe, const std::string& cle) {
    // The range test precedes the cast to Byte, which would wrap: 260 would become list 4. The
    // result 0 stands for an invalid list, an unknown column or a column without a place.
    if (typeListe < 0 || typeListe > 255) return Integer(0);
    SauverPointeurColonne();
    const Integer position = TrouverColonne(Byte(typeListe), cle) ? Integer(TableColonnes->Position) : 0;
    RestaurerPointeurColonne();
    return position;
  };
  InstallerColonnesReglages();
}

void DesinstallerCatalogueColonnes() {
  TracerModule("Finalisation du module SupColon.");
  // Withdraws the catalogue only if it is still the one in use, leaving a replacement set by other
  // code in place.
  if (CatalogueColonnes == &CatalogueTable) CatalogueColonnes = nullptr;
  ServicesAffichage.ReinitialiserColonnes = nullptr;
  ServicesAffichage.PositionColonne = nullptr;
  DesinstallerColonnesReglages();
  LibererTableColonnes();
  // The saved record numbers mean nothing once the table is gone.
  PileColonnes.clear();
}
