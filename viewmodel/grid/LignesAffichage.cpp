/*
 * Keeps, for each kind of display, the ordered list of lines to show, in one program-wide table
 * built with defaults on first use. The table is a vector sorted by kind then order, with a cursor
 * that insertions, searches and steps move and the free functions share. Walking a kind starts
 * with AllerPremiereLigneAffichage and goes on with LigneAffichageSuivante; both pass over the
 * site line when sites are not in use. The cursor runs on from one kind into the next, so the
 * caller has to watch Genre.
 */
#include "viewmodel/grid/LignesAffichage.h"

#include <algorithm>
#include <memory>

#include "data/resources/Sites.h"
#include "framework/Traduction.h"
#include "platform/ByteOrder.h"

// The record takes 8 bytes, which the caller provides: kind, type, a 0 or 1 flag, a zero byte,
// then the order in little-endian form at offset 4.
void EncoderLigneAffichage(const TypeLigneAffichage& ligne, Byte* octets) {
  octets[0] = ligne.Genre;
  octets[1] = ligne.TypeLigne;
  octets[2] = ligne.Affichee ? 1 : 0;
  octets[3] = 0;
  PutLEInt32(octets + 4, ligne.Ordre);
}

TypeLigneAffichage DecoderLigneAffichage(const Byte* octets) {
  return {octets[0], octets[1], octets[2] != 0, GetLEInt32(octets + 4)};
}

namespace {

// A strict order on (kind, order): equal keys are before each other in neither direction, which
// both the insertion point and the search rely on.
bool AvantCle2(const TypeLigneAffichage& a, Byte genre, Integer ordre) {
  return a.Genre != genre ? a.Genre < genre : a.Ordre < ordre;
}

}  // namespace

bool TTableLignesAffichage::Inserer(const TypeLigneAffichage& ligne) {
  // A kind holds a given line type once. A refused duplicate leaves the table and the cursor as
  // they were.
  if (Ligne(ligne.Genre, ligne.TypeLigne)) return false;
  // Among equal (kind, order) keys the newcomer goes last.
  auto it = std::find_if(lignes_.begin(), lignes_.end(),
                         [&](const TypeLigneAffichage& l) { return AvantCle2(ligne, l.Genre, l.Ordre); });
  courant_ = Integer(lignes_.insert(it, ligne) - lignes_.begin());
  return true;
}

bool TTableLignesAffichage::Modifier(const TypeLigneAffichage& ligne) {
  auto it = std::find_if(lignes_.begin(), lignes_.end(), [&](const TypeLigneAffichage& l) {
    return l.Genre == ligne.Genre && l.TypeLigne == ligne.TypeLigne;
  });
  if (it == lignes_.end()) return false;
  // The line is taken out and inserted again because its order may have changed; erasing first
  // also lets it past the duplicate test. `ligne` must therefore be a copy, not a reference into
  // the table. The cursor ends on the line's new position.
  lignes_.erase(it);
  Inserer(ligne);
  return true;
}

void TTableLignesAffichage::Vider() {
  lignes_.clear();
  courant_ = -1;
}

bool TTableLignesAffichage::Chercher(Byte genre, Integer ordre) {
  auto it = std::find_if(lignes_.begin(), lignes_.end(),
                         [&](const TypeLigneAffichage& l) { return !AvantCle2(l, genre, ordre); });
  // The cursor moves even when the search fails, to the first line not before the key. With the
  // defaults, (1, 9) follows the 8 lines of kind 1, so it answers false and stands on kind 2,
  // order 1.
  courant_ = Integer(it - lignes_.begin());
  return it != lignes_.end() && it->Genre == genre && it->Ordre == ordre;
}

bool TTableLignesAffichage::Suivante() {
  // The cursor may stop one step past the last line, and Precedente likewise one step before the
  // first, so a step the other way comes back onto a line.
  if (courant_ >= Nombre()) return false;
  ++courant_;
  return Positionnee();
}

bool TTableLignesAffichage::Precedente() {
  if (courant_ < 0) return false;
  --courant_;
  return Positionnee();
}

// The pointer aims into the vector: an insertion, change or clearing can invalidate it. The cursor
// is not moved.
const TypeLigneAffichage* TTableLignesAffichage::Ligne(Byte genre, Byte typeLigne) const {
  for (const TypeLigneAffichage& l : lignes_)
    if (l.Genre == genre && l.TypeLigne == typeLigne) return &l;
  return nullptr;
}

// --- the program's table ---------------------------------------------------------------------

namespace {

std::unique_ptr<TTableLignesAffichage>& Table() {
  static auto* table = new std::unique_ptr<TTableLignesAffichage>;  // never destroyed at exit
  return *table;
}

}  // namespace

TTableLignesAffichage* TableLignesAffichage() { return Table().get(); }

// Replaces a table already there, so pointers to it or its lines become invalid. After
// LibererTableLignesAffichage, the next call to LignesAffichage builds the defaults again.
void CreerTableLignesAffichage() { Table() = std::make_unique<TTableLignesAffichage>(); }

void LibererTableLignesAffichage() { Table().reset(); }

void LignesAffichageParDefaut() {
  CreerTableLignesAffichage();
  struct Defaut {
    Byte Genre;
    std::vector<Byte> Types;
  };
  const Defaut defauts[] = {
      {0, {LA_Matiere, LA_Classes, LA_Salles, LA_Site, LA_Ponderation, LA_Memo, LA_Typologie}},
      {1, {LA_Classes, LA_Matiere, LA_Professeurs, LA_Salles, LA_Site, LA_Ponderation, LA_Memo, LA_Typologie}},
      {2, {LA_Classes, LA_Matiere, LA_Professeurs, LA_Salles, LA_Site, LA_Ponderation, LA_Memo, LA_Typologie}},
      {5, {LA_Matiere, LA_Professeurs, LA_Classes, LA_Site, LA_Ponderation, LA_Memo, LA_Typologie}},
  };
  for (const Defaut& d : defauts) {
    // Orders start at 1 in each kind, the value AllerPremiereLigneAffichage looks for.
    Integer ordre = 1;
    for (Byte t : d.Types) TableLignesAffichage()->Inserer({d.Genre, t, true, ordre++});
  }
}

TTableLignesAffichage& LignesAffichage() {
  if (!TableLignesAffichage()) LignesAffichageParDefaut();
  return *TableLignesAffichage();
}

bool ChercherLigneAffichage(Byte genre, Integer ordre) { return LignesAffichage().Chercher(genre, ordre); }

bool AllerPremiereLigneAffichage(Byte genre) {
  LignesAffichage().Chercher(genre, 1);
  // The result of the search is ignored, so a list whose orders start above 1 still works. A kind
  // without lines, such as 3 in the defaults, leaves the cursor on the next kind, 5, and the
  // answer is still true.
  if (LignesAffichage().Positionnee()) SauterLigneSiteMasquee(true);
  return LignesAffichage().Positionnee();
}

bool LigneSiteMasquee() {
  const TypeLigneAffichage* l = LignesAffichage().Courante();
  return l && l->TypeLigne == LA_Site && !(SitesInstance() && SitesInstance()->SitesUtilises());
}

void SauterLigneSiteMasquee(bool enAvant) {
  // One step is enough within a kind, since Inserer admits a single LA_Site line in it.
  if (!LigneSiteMasquee()) return;
  if (enAvant)
    LignesAffichage().Suivante();
  else
    LignesAffichage().Precedente();
}

const TypeLigneAffichage* LigneAffichageCourante() { return LignesAffichage().Courante(); }

bool LigneAffichageSuivante() {
  if (!LignesAffichage().Suivante()) return false;
  SauterLigneSiteMasquee(true);
  // Tested again because skipping a site line at the end of the table runs off it. Lines whose
  // Affichee is false are not skipped.
  return LignesAffichage().Positionnee();
}

void NomGenreAffichage(Byte genre, std::string& texte) {
  static const char* const cles[] = {"SupConstEnseignants1", "SupConstRegroupements1", "SupConstDiplomes2",
                                     "SupConstTd2",          "SupConstOptions1",       "SupConstSalles1"};
  // A kind of 6 or more leaves the text as the caller passed it.
  if (genre < 6) texte = TraduireCle(cles[genre]);
}
