/*
 * Keeps the catalogue of data kinds in memory and moves its column layouts between the catalogue,
 * INI formats and file components. Kinds own their fields and parent fields own sub-fields, while
 * lookups walk that tree afresh and filter it by direction, so they see a changed position or
 * activity at once. Loading a format resets everything, overlays the values found, then settles
 * conflicting columns. PreparerColonnes turns a layout into the columns of the file component
 * attached to the kind, so that component has to be set beforehand. The layouts and settings live
 * in one shared list that both directions use.
 */
#include "exchange/catalogue/DonneesImportExport.h"

#include <algorithm>
#include <exception>

#include "exchange/files/EcrivainsExport.h"
#include "framework/Traduction.h"
#include "platform/Registry.h"
#include "platform/SysUtils.h"

namespace {

// Fits a default list of any length into the fixed array: {4} becomes {4, 0, 0}, and entries past
// C_MaxPositions are dropped. Zero means unplaced.
void CopierPositions(TPositions& cible, const std::vector<int>& source) {
  cible = {};
  for (std::size_t i = 0; i < source.size() && i < cible.size(); ++i) cible[i] = source[i];
}

// Appends depth first, a parent before its sub-fields. Sub-fields are reached only when
// FEstChampPere is set, so a field not declared as a parent hides whatever it contains.
void Parcourir(const TConteneurChamps& conteneur, std::vector<TChampImportExport*>& champs) {
  for (const auto& champ : conteneur.FChamps) {
    champs.push_back(champ.get());
    if (champ->FEstChampPere) Parcourir(*champ, champs);
  }
}

// A field counts in a direction only if it was declared for it and has not been switched off
// there. Counts, searches and saved positions rely on this filter through ChampsActifs.
bool ActifDansLeSens(const TChampImportExport& c, std::uint8_t aSens) { return c.FGenreChamp[aSens] && c.FActif[aSens]; }

// The section name in a saved format, for example "Groupe12" for kind 12. Changing a kind's
// identifier makes its saved positions unfindable.
std::string Section(const TDonneeImportExport& d) { return "Groupe" + std::to_string(d.Identifiant); }

// The key of one position, for example "Col101_0" for the first position of field 101. It is built
// from the identifier, not the caption, so translating or renaming a field leaves saved formats
// readable.
std::string Cle(const TChampImportExport& c, int index) {
  return "Col" + std::to_string(c.Identifiant) + "_" + std::to_string(index);
}

}  // namespace

// ---------------------------------------------------------------- fields

TChampImportExport* TChampImportExport::Create(TConteneurChamps& proprietaire, const TDeclarationChamp& d) {
  auto champ = std::make_unique<TChampImportExport>();
  champ->Identifiant = d.Id;
  champ->Nom = d.Nom;
  champ->NomCourt = d.NomCourt;
  champ->Libelle = d.Libelle;
  champ->FGenreChamp = {d.Import, d.Export};
  champ->FEstChampPere = d.Pere;
  champ->FObligatoire = {d.ObligatoireImport, d.ObligatoireExport};
  champ->FonctionImport = d.FonctionImport;
  champ->FonctionExport = d.FonctionExport;
  champ->LongueurMax = d.Longueur;
  champ->TypeDonnee = d.Type;
  CopierPositions(champ->FPositionsDefaut[GIE_Import], d.PosDefautImport);
  CopierPositions(champ->FPositionsDefaut[GIE_Export], d.PosDefautExport);
  // A new field starts at its default columns; the defaults are kept apart so that a later reset
  // can restore them.
  champ->FPositions = champ->FPositionsDefaut;
  // A plain back pointer, so the owner must stay at its address while the field exists. Kinds and
  // fields are held through unique_ptr, which lets their lists grow without moving them.
  champ->Proprietaire = &proprietaire;
  proprietaire.FChamps.push_back(std::move(champ));
  // The local pointer was emptied by the move, so the answer comes from the list. It stays valid
  // until the field is removed from its owner, for example by ViderSousChamps.
  return proprietaire.FChamps.back().get();
}

// Adds an export-only child: Import keeps its false default, so the sub-field never passes the
// import filter. This field must have been declared as a parent for the walk to reach the child.
TChampImportExport* TChampImportExport::AjouterSousChamp(int aId, const std::string& aNom, const std::string& aNomCourt,
                                                         const std::string& aLibelle, bool aObligatoire,
                                                         TFonctionColonne aFonction, int aLongueur, int aType,
                                                         const std::vector<int>& aPosDefExport) {
  TDeclarationChamp d;
  d.Id = aId;
  d.Export = true;
  d.Nom = aNom;
  d.NomCourt = aNomCourt;
  d.Libelle = aLibelle;
  d.ObligatoireExport = aObligatoire;
  d.FonctionExport = std::move(aFonction);
  d.Longueur = aLongueur;
  d.Type = aType;
  d.PosDefautExport = aPosDefExport;
  return Create(*this, d);
}

// Answers 1 for a parent and 2 for a field owned by another field. A plain field owned directly by
// a kind gives 0, because the cast from the kind to a field yields null.
int TChampImportExport::Niveau() const {
  if (FEstChampPere) return 1;
  return dynamic_cast<const TChampImportExport*>(Proprietaire) ? 2 : 0;
}

// Resets one position index in both directions. A direction the field was not declared for gets 0
// even when defaults are asked for, and aDefaut false unplaces the field everywhere at that index.
void TChampImportExport::ReinitialiserPosition(int aIndex, bool aDefaut) {
  for (std::uint8_t sens : {GIE_Import, GIE_Export})
    FPositions[sens][aIndex] = aDefaut && FGenreChamp[sens] ? FPositionsDefaut[sens][aIndex] : 0;
}

// Switching a field off also frees its columns at every index of that direction. Switching it on
// again does not bring them back: it returns unplaced.
void TChampImportExport::SetActif(std::uint8_t aSens, bool valeur) {
  FActif[aSens] = valeur;
  if (!valeur) FPositions[aSens] = {};
}

std::string LibelleChamp(const TChampImportExport* aChamp, int aGenre, std::uint8_t aSens) {
  if (!aChamp) return TraduireCle("VclImportExportChampIgnore");
  // The key name is returned bare, without the mandatory mark, so it can still be compared with
  // Nom.
  if (aGenre == 0) return aChamp->Nom;
  const std::string& texte = aGenre == 1 ? aChamp->NomCourt : aChamp->Libelle;
  return aChamp->Obligatoire(aSens) ? "* " + texte : texte;
}

// ---------------------------------------------------------------- kinds

TDonneeImportExport::TDonneeImportExport(int aId, std::string aNom, std::string aLibelle, bool aImport, bool aExport)
    : Identifiant(aId), Nom(std::move(aNom)), Libelle(std::move(aLibelle)), FGenreDonnee{aImport, aExport} {}

// The empty export list is what marks the field as import only; the null getter and zero length
// merely follow from that.
TChampImportExport* TDonneeImportExport::AjouterChampImport(int aId, const std::string& aNom,
                                                            const std::string& aNomCourt, const std::string& aLibelle,
                                                            int aType, bool aObligatoire, TFonctionColonne aFonction,
                                                            const std::vector<int>& aPosDefaut) {
  return AjouterChampImportExport(aId, aNom, aNomCourt, aLibelle, aType, aObligatoire, false, std::move(aFonction),
                                  nullptr, 0, aPosDefaut, {});
}

TChampImportExport* TDonneeImportExport::AjouterChampExport(int aId, const std::string& aNom,
                                                            const std::string& aNomCourt, const std::string& aLibelle,
                                                            int aType, bool aObligatoire, TFonctionColonne aFonction,
                                                            int aLongueur, const std::vector<int>& aPosDefaut) {
  return AjouterChampImportExport(aId, aNom, aNomCourt, aLibelle, aType, false, aObligatoire, nullptr,
                                  std::move(aFonction), aLongueur, {}, aPosDefaut);
}

// The position lists decide the directions: an empty list means the field lacks the direction,
// while {0} declares it with no default column. A caller that wants an unplaced field must
// therefore pass {0}, not {}.
TChampImportExport* TDonneeImportExport::AjouterChampImportExport(
    int aId, const std::string& aNom, const std::string& aNomCourt, const std::string& aLibelle, int aType,
    bool aObligatoireImp, bool aObligatoireExp, TFonctionColonne aFonctionImp, TFonctionColonne aFonctionExp,
    int aLongueur, const std::vector<int>& aPosDefautImp, const std::vector<int>& aPosDefautExp) {
  TDeclarationChamp d;
  d.Id = aId;
  d.Import = !aPosDefautImp.empty();
  d.Export = !aPosDefautExp.empty();
  d.Nom = aNom;
  d.NomCourt = aNomCourt;
  d.Libelle = aLibelle;
  d.ObligatoireImport = aObligatoireImp;
  d.ObligatoireExport = aObligatoireExp;
  d.FonctionImport = std::move(aFonctionImp);
  d.FonctionExport = std::move(aFonctionExp);
  // An import-only field gets length 0 whatever the caller passes; a field that also exports keeps
  // its length.
  d.Longueur = d.Import && !d.Export ? 0 : aLongueur;
  d.Type = aType;
  d.PosDefautImport = aPosDefautImp;
  d.PosDefautExport = aPosDefautExp;
  // The count belongs to the kind, and the last field declared for a direction sets it. The fields
  // of a kind should thus give lists of equal size, no longer than C_MaxPositions, since the count
  // bounds the loops that index the position arrays.
  if (d.Import) FNbPositions[GIE_Import] = static_cast<int>(aPosDefautImp.size());
  if (d.Export) FNbPositions[GIE_Export] = static_cast<int>(aPosDefautExp.size());
  return TChampImportExport::Create(*this, d);
}

std::vector<TChampImportExport*> TDonneeImportExport::TousLesChamps() const {
  std::vector<TChampImportExport*> champs;
  Parcourir(*this, champs);
  return champs;
}

std::vector<TChampImportExport*> TDonneeImportExport::ChampsActifs(std::uint8_t aSens) const {
  std::vector<TChampImportExport*> champs;
  for (TChampImportExport* c : TousLesChamps())
    if (ActifDansLeSens(*c, aSens)) champs.push_back(c);
  return champs;
}

// The first match in walk order wins and sub-fields are searched too, whatever their direction or
// activity. Identifiers therefore have to be unique across parents and children of a kind.
TChampImportExport* TDonneeImportExport::ChercherChampParIdentifiant(int aId) const {
  for (TChampImportExport* c : TousLesChamps())
    if (c->Identifiant == aId) return c;
  return nullptr;
}

TChampImportExport* TDonneeImportExport::ChercherChampParNom(const std::string& aNom) const {
  for (TChampImportExport* c : TousLesChamps())
    if (c->Nom == aNom) return c;
  return nullptr;
}

// n counts from 1 among the active fields; 0, a negative number or one past the end gives null.
TChampImportExport* TDonneeImportExport::NiemeChamp(std::uint8_t aSens, int n) const {
  const auto champs = ChampsActifs(aSens);
  return n >= 1 && n <= static_cast<int>(champs.size()) ? champs[n - 1] : nullptr;
}

// n counts from 1 and drops only on unplaced fields, thanks to the order of the two tests. With
// fields placed, unplaced, unplaced, n = 2 answers the third. Null when there are fewer.
TChampImportExport* TDonneeImportExport::NiemeChampNonPlace(std::uint8_t aSens, int aIndex, int n) const {
  for (TChampImportExport* c : ChampsActifs(aSens))
    if (c->EstNonPlace(aSens, aIndex) && --n == 0) return c;
  return nullptr;
}

// Columns start at 1. Asking for column 0 would answer the first unplaced field, since 0 is stored
// as an ordinary value.
TChampImportExport* TDonneeImportExport::ChampEnPosition(std::uint8_t aSens, int aIndex, int aColonne) const {
  for (TChampImportExport* c : ChampsActifs(aSens))
    if (c->Position(aSens, aIndex) == aColonne) return c;
  return nullptr;
}

int TDonneeImportExport::NombreChamps(std::uint8_t aSens) const { return static_cast<int>(ChampsActifs(aSens).size()); }

int TDonneeImportExport::NombreChampsPlaces(std::uint8_t aSens, int aIndex) const {
  int n = 0;
  for (TChampImportExport* c : ChampsActifs(aSens)) n += c->EstPlace(aSens, aIndex);
  return n;
}

int TDonneeImportExport::NombreChampsNonPlaces(std::uint8_t aSens, int aIndex) const {
  int n = 0;
  for (TChampImportExport* c : ChampsActifs(aSens)) n += c->EstNonPlace(aSens, aIndex);
  return n;
}

// Answers 0 when no active field is placed, which makes a walk over the columns empty.
int TDonneeImportExport::PositionMax(std::uint8_t aSens, int aIndex) const {
  int max = 0;
  for (TChampImportExport* c : ChampsActifs(aSens)) max = std::max(max, c->Position(aSens, aIndex));
  return max;
}

// Builds a list of the kind's direct fields sorted by column, by insertion. With A=5, B=2, C=5,
// D=9 the list becomes B, A, D and C is unplaced; an import keeps 2, 5, 9, while an export is
// renumbered B=1, A=2, D=3.
void TDonneeImportExport::NormaliserPositions(std::uint8_t aSens, int aIndex) {
  std::vector<TChampImportExport*> tries;
  for (const auto& champ : FChamps) {
    TChampImportExport& c = *champ;
    const int p = c.Position(aSens, aIndex);
    if (p <= 0) continue;
    // A column held in a direction the field lacks is cleared, so it cannot take the place of a
    // field that does have it.
    if (!c.FGenreChamp[aSens]) {
      c.SetPosition(aSens, aIndex, 0);
      continue;
    }
    // Finds the first field at or after column p: an equal column is a duplicate, otherwise it is
    // the insertion point that keeps the list sorted. When none is found, the field goes to the
    // end.
    auto it = std::find_if(tries.begin(), tries.end(),
                           [&](TChampImportExport* t) { return t->Position(aSens, aIndex) >= p; });
    if (it != tries.end() && (*it)->Position(aSens, aIndex) == p) {
      c.SetPosition(aSens, aIndex, 0);  // the column belongs to the first declared
    } else {
      tries.insert(it, &c);
    }
  }
  // Import columns keep their gaps because they number the columns of the file being read; closing
  // a gap would shift fields onto the wrong data.
  if (aSens == GIE_Export)
    for (std::size_t i = 0; i < tries.size(); ++i) tries[i]->SetPosition(aSens, aIndex, static_cast<int>(i) + 1);
}

void TDonneeImportExport::ReinitialiserPositions(bool aDefaut) {
  for (const auto& c : FChamps) c->ReinitialiserPosition(0, aDefaut);
}

// A missing key leaves the current position, so the caller decides the fallback by what it sets
// beforehand; ChargerIni puts the defaults there.
void TDonneeImportExport::LirePositions(std::uint8_t aSens, TIniFile& aIni) {
  // A negative column, or one beyond what any file can have, reads as a
  // value that cannot be read: the field keeps its position (a damaged
  // format must not make a run prepare billions of columns).
  constexpr int PositionMaxFormat = 32767;
  for (TChampImportExport* c : ChampsActifs(aSens))
    for (int i = 0; i < NbPositions(aSens); ++i) {
      const int actuelle = c->Position(aSens, i);
      const int lue = aIni.ReadInteger(Section(*this), Cle(*c, i), actuelle);
      c->SetPosition(aSens, i, lue >= 0 && lue <= PositionMaxFormat ? lue : actuelle);
    }
  // Conflicts are settled only once all the fields are read. Doing it field by field would compare
  // new columns with ones about to be replaced.
  for (int i = 0; i < NbPositions(aSens); ++i) NormaliserPositions(aSens, i);
}

// Unplaced fields are written too, as 0. Without that key, loading would fall back on the default
// column and place the field again.
void TDonneeImportExport::EcrirePositions(std::uint8_t aSens, TIniFile& aIni) const {
  for (TChampImportExport* c : ChampsActifs(aSens))
    for (int i = 0; i < NbPositions(aSens); ++i) aIni.WriteInteger(Section(*this), Cle(*c, i), c->Position(aSens, i));
}

// Answers true if the callback stopped the walk, false if it ran to the end or there were no
// columns. Each column number searches the fields again, so the cost grows with columns times
// fields.
bool TDonneeImportExport::ParcourirPositions(
    std::uint8_t aSens, int aIndex, int aNbColonnes,
    const std::function<bool(TChampImportExport* champ, int colonne)>& aRappel) const {
  if (aNbColonnes < 0) aNbColonnes = PositionMax(aSens, aIndex);
  for (int n = 1; n <= aNbColonnes; ++n)
    if (aRappel(ChampEnPosition(aSens, aIndex, n), n)) return true;
  return false;
}

// Columns are added in number order, so a free number still needs a column to keep the following
// ones aligned. With fields at 1 and 3 and aNbColonnes 4, columns 2 and 4 are text columns
// captioned "2" and "4" that use aFonctionVide. A field placed beyond a non-negative aNbColonnes
// gets no column.
void TDonneeImportExport::PreparerColonnes(std::uint8_t aSens, int aNbColonnes, const TFonctionColonne& aFonctionVide,
                                           int aLargeurVide) {
  // Done before the walk, which shows just one field per column. It also happens when no file
  // component is attached, so the call can change positions even if it prepares nothing.
  NormaliserPositions(aSens, 0);
  TOWKFichierImportExport* fichier = aSens == GIE_Import ? static_cast<TOWKFichierImportExport*>(FichierImport)
                                                         : static_cast<TOWKFichierImportExport*>(FichierExport);
  if (!fichier) return;
  fichier->ViderColonnes();
  ParcourirPositions(aSens, 0, aNbColonnes, [&](TChampImportExport* c, int n) {
    if (c) {
      const bool decimal = c->TypeDonnee == TypeChampDecimal || c->TypeDonnee == TypeChampReel;
      fichier->AjouterColonne(c->NomCourt, c->TypeDonnee, c->LongueurMax,
                              aSens == GIE_Export && decimal ? DecimalesChampDecimal : 0,
                              aSens == GIE_Import ? c->FonctionImport : c->FonctionExport);
    } else {
      fichier->AjouterColonne(std::to_string(n), TypeChampTexte, aLargeurVide, 0, aFonctionVide);
    }
    // Never stops the walk: all the columns are wanted.
    return false;
  });
}

// ---------------------------------------------------------------- catalogue

TDonneeImportExport* TListeDonneesImportExport::AjouterDonnee(int aId, const std::string& aNom,
                                                              const std::string& aLibelle, bool aImport,
                                                              bool aExport) {
  Donnees.push_back(std::make_unique<TDonneeImportExport>(aId, aNom, aLibelle, aImport, aExport));
  return Donnees.back().get();
}

TDonneeImportExport* TListeDonneesImportExport::ChercherDonnee(int aId) const {
  for (const auto& d : Donnees)
    if (d->Identifiant == aId) return d.get();
  return nullptr;
}

std::vector<TDonneeImportExport*> TListeDonneesImportExport::DonneesOffertes(std::uint8_t aSens) const {
  std::vector<TDonneeImportExport*> offertes;
  for (const auto& d : Donnees)
    if (d->FGenreDonnee[aSens]) offertes.push_back(d.get());
  return offertes;
}

int TListeDonneesImportExport::NombreDonnees(std::uint8_t aSens) const {
  return static_cast<int>(DonneesOffertes(aSens).size());
}

// n counts from 1 among the offered kinds; anything below 1 is taken as 1, and a number past the
// end gives null.
TDonneeImportExport* TListeDonneesImportExport::NiemeDonnee(std::uint8_t aSens, int n) const {
  const auto offertes = DonneesOffertes(aSens);
  if (n < 1) n = 1;
  return n <= static_cast<int>(offertes.size()) ? offertes[n - 1] : nullptr;
}

// The rank counts from 0, unlike NiemeDonnee, so rank r matches NiemeDonnee(aSens, r + 1). A kind
// not offered answers the last rank, or -1 when the direction offers none.
int TListeDonneesImportExport::RangDonnee(std::uint8_t aSens, int aId) const {
  const auto offertes = DonneesOffertes(aSens);
  for (std::size_t i = 0; i < offertes.size(); ++i)
    if (offertes[i]->Identifiant == aId) return static_cast<int>(i);
  return static_cast<int>(offertes.size()) - 1;
}

// The kinds do not own these components, so the links must be cut before the components are
// destroyed. PreparerColonnes then finds null and adds no columns.
void TListeDonneesImportExport::OublierFichiers() {
  for (const auto& d : Donnees) {
    d->FichierImport = nullptr;
    d->FichierExport = nullptr;
  }
}

void TListeDonneesImportExport::ReinitialiserPositionsDonnees(bool aDefaut) {
  for (const auto& d : Donnees) d->ReinitialiserPositions(aDefaut);
}

bool TListeDonneesImportExport::EnregistrerFichier(std::uint8_t aSens, const std::string& aNomFichier) {
  try {
    TIniFile ini(aNomFichier, TIniFile::imRewrite);
    EnregistrerIni(aSens, ini);
    // Stays inside the try, so a failure thrown while writing also answers false.
    ini.UpdateFile();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Writes only the kinds offered in the direction. EcrireGeneral is virtual, so a derived list adds
// its own settings to the same section.
void TListeDonneesImportExport::EnregistrerIni(std::uint8_t aSens, TIniFile& aIni) {
  EcrireGeneral(aSens, aIni);
  for (TDonneeImportExport* d : DonneesOffertes(aSens)) d->EcrirePositions(aSens, aIni);
}

// The direction is ignored here: import and export formats carry the same base settings,
// ModeImport included.
void TListeDonneesImportExport::EcrireGeneral(std::uint8_t, TIniFile& aIni) {
  aIni.WriteBool("General", "AvecEntete", AvecEntete);
  aIni.WriteInteger("General", "Type", Type);
  aIni.WriteInteger("General", "Separateur", Separateur);
  aIni.WriteInteger("General", "ModeImport", ModeImport);
}

void TListeDonneesImportExport::ChargerFichier(std::uint8_t aSens, const std::string& aNomFichier) {
  try {
    TIniFile ini(aNomFichier);
    ChargerIni(aSens, ini);
  } catch (const std::exception&) {
    // A format that cannot be read leaves what was read of it.
  }
}

void TListeDonneesImportExport::ChargerIni(std::uint8_t aSens, TIniFile& aIni) {
  // Must come first: the reads below use the current values as fallback for missing keys. Without
  // the reset, an incomplete format would inherit settings from the one loaded before it.
  Reinitialiser();
  LireGeneral(aSens, aIni);
  for (TDonneeImportExport* d : DonneesOffertes(aSens)) d->LirePositions(aSens, aIni);
}

namespace {

// The flag is read as a number, and any value other than 0 counts as true.
bool LireBooleen(TIniFile& ini, const char* cle, bool defaut) { return ini.ReadInteger("General", cle, defaut) != 0; }

std::uint8_t LireOctet(TIniFile& ini, const char* cle, std::uint8_t defaut) {
  return static_cast<std::uint8_t>(ini.ReadInteger("General", cle, defaut));
}

}  // namespace

void TListeDonneesImportExport::LireGeneral(std::uint8_t, TIniFile& aIni) {
  AvecEntete = LireBooleen(aIni, "AvecEntete", AvecEntete);
  Type = LireOctet(aIni, "Type", Type);
  Separateur = LireOctet(aIni, "Separateur", Separateur);
  ModeImport = LireOctet(aIni, "ModeImport", ModeImport);
}

// Restores the settings through the virtual ValeursParDefaut, so a derived list's defaults apply,
// then the default columns of all the kinds, offered or not.
void TListeDonneesImportExport::Reinitialiser() {
  ValeursParDefaut();
  ReinitialiserPositionsDonnees(true);
}

void TListeDonneesImportExport::ValeursParDefaut() {
  AvecEntete = true;
  Type = FormatExportSepare;
  // Character code 9, the tab.
  Separateur = 9;
  ModeImport = 0;
}

void TListeDonneesImportExportZV::EcrireGeneral(std::uint8_t aSens, TIniFile& aIni) {
  TListeDonneesImportExport::EcrireGeneral(aSens, aIni);
  aIni.WriteBool("General", "NomsComplets", NomsComplets);
  aIni.WriteBool("General", "DureesEnDecimal", DureesEnDecimal);
  aIni.WriteBool("General", "CoursParSeance", CoursParSeance);
  aIni.WriteBool("General", "CoursDeployes", CoursDeployes);
  aIni.WriteBool("General", "DiplomeSeulement", DiplomeSeulement);
  aIni.WriteInteger("General", "FormatNomsProfs", FormatNomsProfs);
  aIni.WriteBool("General", "ExportToutesFamilles", ExportToutesFamilles);
  aIni.WriteBool("General", "ExportCapValley", ExportCapValley);
}

// A new setting has to be added here, in EcrireGeneral and in ValeursParDefaut alike: a missing
// key keeps the current value, which after a reset is the default.
void TListeDonneesImportExportZV::LireGeneral(std::uint8_t aSens, TIniFile& aIni) {
  TListeDonneesImportExport::LireGeneral(aSens, aIni);
  NomsComplets = LireBooleen(aIni, "NomsComplets", NomsComplets);
  DureesEnDecimal = LireBooleen(aIni, "DureesEnDecimal", DureesEnDecimal);
  CoursParSeance = LireBooleen(aIni, "CoursParSeance", CoursParSeance);
  CoursDeployes = LireBooleen(aIni, "CoursDeployes", CoursDeployes);
  DiplomeSeulement = LireBooleen(aIni, "DiplomeSeulement", DiplomeSeulement);
  FormatNomsProfs = LireOctet(aIni, "FormatNomsProfs", FormatNomsProfs);
  ExportToutesFamilles = LireBooleen(aIni, "ExportToutesFamilles", ExportToutesFamilles);
  ExportCapValley = LireBooleen(aIni, "ExportCapValley", ExportCapValley);
}

void TListeDonneesImportExportZV::ValeursParDefaut() {
  TListeDonneesImportExport::ValeursParDefaut();
  // Replaces the base default: here files have no header row unless the format says so.
  AvecEntete = false;
  Type = FormatExportSepare;
  Separateur = 9;
  DureesEnDecimal = false;
  NomsComplets = false;
  DiplomeSeulement = false;
  CoursDeployes = false;
  CoursParSeance = false;
  ExportToutesFamilles = false;
  ExportCapValley = false;
  FormatNomsProfs = 3;
}

// The nested statics make the declaration run once, even if several threads arrive together on the
// first call. DefinirCatalogue must not call this function, because re-entering a static's
// initialisation is undefined behaviour.
TListeDonneesImportExportZV& ListeDonneesImportExport() {
  static TListeDonneesImportExportZV& liste = [] () -> TListeDonneesImportExportZV& {
    static TListeDonneesImportExportZV l;
    l.DefinirCatalogue();
    return l;
  }();
  return liste;
}
