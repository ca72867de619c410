// The column catalogue of the program's lists: for each catalogue list
// number (0..23, the even number a screen list and the next odd number its
// printed twin; see TablesColonnes.h) and column key, the column's option
// bits, titles, display position and widths. The list frames apply it to
// their list control; the column editor and the print column manager change
// it; the per-user settings keep the user's choice.
//
// One record table with one current record shared by every caller: an
// operation leaves the record it found current, and callers read its fields
// through TableColonnes. A routine that walks the catalogue while its caller
// may be walking it too keeps the caller's place with a guard:
//
//   TGardeColonne garde;
//   ... TrouverColonneAPosition(liste, 1) ...
//   // the caller's record is current again when the scope is left
//
// Operations on a missing column do nothing or answer false; none raises or
// shows a message.
//
// The column catalogue: one record table of 108-byte records (list number
// 0..23, even a screen list, odd its printed twin; case-blind key on 30
// characters; options, titles, position, family, widths) with the one current
// record its callers read, and its own stack of places (SauverPointeurColonne).
// It is the ICatalogueColonnes the skinned lists read
// (InstallerCatalogueColonnes, called by the program at start-up). What it
// needs of the services displays (the list shown, family columns by diploma) is
// in ServicesColonnes.
#pragma once

#include <string>

#include "platform/Types.h"
#include "platform/Hook.h"

// Option bits of a column.
constexpr Byte OptionColonneDisponible = 1;  // may be offered and shown in this list
constexpr Byte OptionColonneAffichee = 2;
constexpr Byte OptionColonneEditable = 4;    // editable in place where the list can
constexpr Byte OptionColonneOptionnelle = 8; // may be hidden and moved; else mandatory, at the head

// A catalogue record, 108 bytes in memory (texts: a length byte, then the
// characters).
struct TypeColonneListe {
  Byte Impression;       // 0 screen list, 1 printed list
  Byte Liste;            // 0..23
  Byte Cle[31];          // 30
  Byte Options;
  Byte TitreCourt[9];    // 8
  Byte TitreLong[22];    // 21
  Cardinal Position;     // display position in the list, 0 = not placed
  Cardinal Famille;      // a services family column: the family's record number
  Integer Largeurs[7];   // per width class of the main window
  Integer LargeurImpression;
};
static_assert(sizeof(TypeColonneListe) == 108);

// Indexes: 1 (Liste, Cle case-blind) unique; 2 (Liste, Position); 3 (Liste, Famille).
constexpr Integer IndexColonnesCle = 1;
constexpr Integer IndexColonnesPosition = 2;
constexpr Integer IndexColonnesFamille = 3;

// The catalogue (nil before CreerTableColonnes).
extern TypeColonneListe* TableColonnes;

// The current record's texts.
std::string CleColonne();
std::string TitreCourtColonne();
std::string TitreLongColonne();

// --- building --------------------------------------------------------------

void CreerTableColonnes();
void LibererTableColonnes();
// Every list's columns from the key tables, courses first, each entry in the
// screen list then in its printed twin; positions from the key tables, or
// all 0 with `sansPositions`. Then the titles, the mandatory columns and the
// columns shown by default.
void InitialiserCatalogueColonnes(bool sansPositions);
void TraduireTitresColonnes();
void FixerColonnesObligatoires();
// The columns the key tables show by default, in both lists of each pair;
// but the teachers' and the courses' printed twins print fewer of them at
// first, some wider than their tables say, so that their first print holds
// each text whole.
void AfficherColonnesParDefaut();
// The width a column of `liste` is first printed at (its key table's print
// width, or the wider one of a printed twin's first print); 0 when the key
// is not one of the list's.
Integer LargeurImpressionInitiale(Byte liste, const std::string& cle);
// What the column editor offers, by the base's settings and the working mode.
void AppliquerParametresColonnes();

// --- finding and reading -----------------------------------------------------

// The entry (liste, first 30 characters of cle, case-blind) made current.
bool TrouverColonne(Byte liste, const std::string& cle);
// The entry at exactly (liste, position); otherwise the current record is
// the first entry after it in position order, if any.
bool TrouverColonneAPosition(Byte liste, Cardinal position);
// False while the catalogue does not exist.
bool EstColonneAffichee(Byte liste, const std::string& cle);
// Whether the key (cut to 30 characters) is one of the key table of `liste`.
bool ColonneDeLaListe(Byte liste, const std::string& cle);
// The index of the key in a list's key table (the dummy is 0), 0 when absent.
Byte NumeroColonneCours(const std::string& cle);
Byte NumeroColonneMatiere(const std::string& cle);
Byte NumeroColonneProfesseur(const std::string& cle);
Byte NumeroColonneClasse(const std::string& cle);
Byte NumeroColonneGroupe(const std::string& cle);
Byte NumeroColonneEtudiant(const std::string& cle);
Byte NumeroColonneSalle(const std::string& cle);
Byte NumeroColonneServiceMatiere(const std::string& cle);
Byte NumeroColonneServiceProfesseur(const std::string& cle);
Byte NumeroColonneServiceClasse(const std::string& cle);
Byte NumeroColonneServiceSalle(const std::string& cle);
// Whether the current record is one of the twelve dummy entries.
bool EstColonneBidon();
// A family column's key "family/name": the part before the first "/"
// (empty when none) and the rest after it (the whole key when none), both
// cut to 13 characters.
std::string PrefixeCleColonne(const std::string& cle);
std::string SuffixeCleColonne(const std::string& cle);
// The families table positioned on the family of the current entry's key.
bool TrouverFamilleColonne();

// --- changing ----------------------------------------------------------------

// Sets (valeur) or clears the mask's bits of an existing column.
void ModifierOptionColonne(Byte liste, const std::string& cle, bool valeur, Byte masque);
// Shows or hides the curriculum column of the classes list.
void AfficherColonneCursus(bool valeur);
// Columns without a position follow the placed ones, in record order.
void RenumeroterColonnes(Byte liste);
void RenumeroterToutesColonnes();
// The rooms or course list shown now takes its columns again (both have a
// site column); false when neither is shown.
bool ReappliquerColonnesSallesCours();

// --- current record and backup -------------------------------------------------

void SauverPointeurColonne();
void RestaurerPointeurColonne();
// Saves the current record when made and restores it once: at Restaurer(), or
// when the scope is left (an exception included). The saved numbers are kept
// apart from the table, so a catalogue built again meanwhile keeps the place.
class TGardeColonne {
 public:
  TGardeColonne() { SauverPointeurColonne(); }
  ~TGardeColonne() { Restaurer(); }
  TGardeColonne(const TGardeColonne&) = delete;
  TGardeColonne& operator=(const TGardeColonne&) = delete;
  void Restaurer() {
    if (!actif_) return;
    actif_ = false;
    RestaurerPointeurColonne();
  }

 private:
  bool actif_ = true;
};
// A copy of the whole catalogue kept while the column editor is open;
// restoring rebuilds the catalogue from it (or just drops it).
void SauvegarderCatalogueColonnes();
void RestaurerCatalogueColonnes(bool restaurer);

// --- what the services displays tell ---------------------------------------------

struct TServicesColonnes {
  // The catalogue list number of the services display shown now (16, 18,
  // 20 or 22). Default: 16.
  THook<Byte()> ListeServicesCourante{[] { return Byte(16); }};
  // The services display shown now is by teacher with its duration columns
  // by diploma family (family kind 2 rather than 0). Default: false.
  THook<bool()> ColonnesParFamilleDeDiplome;
};
extern TServicesColonnes ServicesColonnes;

// Makes the catalogue the one the skinned lists read (CatalogueColonnes),
// kept in the per-user settings (ColonnesReglages.h).
void InstallerCatalogueColonnes();
void DesinstallerCatalogueColonnes();
