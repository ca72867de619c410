// The dBase III writer of the exports (".DBF" tables): the caller declares
// the fields of one file, then the writer asks it for the records one after
// the other through typed setters, until the caller answers that no record
// is left.
//
//   TypeFichierDBase f;
//   InitialiserFichierDBase(f, "/x/MATIERES.DBF");
//   AjouterChampDBase(f, "CODE", TypeChampDBase::ChampCaractere, 16, 0);
//   EcrireFichierDBase(f, nullptr, suivant, nullptr);   // raises EDBError
//   FermerFichierDBase(f);                              // on every path
//
// The file is built whole and only then replaces the earlier one (a new file
// beside it renamed over it): a failure anywhere leaves the earlier file and
// its ".BAK" copy as they were. The ".BAK" copy of the earlier file is made
// only once the new one is in place.
//
// Character values are written in the OEM code page (850), names in ASCII;
// the header's date bytes are always 95-04-28.
//
// The dBase writer builds the whole file and puts it in place with TAtomicFile;
// the ".BAK" copy of the earlier file is made only once the new one is in
// place, so a failure leaves both as they were. Character values are in the OEM
// page 850, field names in ASCII, made unique within 10 characters; a number
// too wide for its field fails the table (EDBError), never keeps its leading
// digits, unless the caller asks for it to be capped (SurNombrePlafonne: the
// widest value the field holds, told to the caller; the Velbrik tables list
// each one). A text given as the value of a numeric field is written only when
// it is a number; any other text leaves the field blank (no value).
// FermerFichierDBase ends the use of a file state on every path.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "print/options/FermetureDBase.h"

Q_EXCEPTION(EDBError, Exception)

enum class TypeChampDBase : std::uint8_t {
  ChampDate = 0,       // "D"
  ChampLogique = 1,    // "L"
  ChampMemo = 2,       // "M" (declared only: no memo file is written)
  ChampCaractere = 3,  // "C"
  ChampNumerique = 4,  // "N"
};

struct TChampDBase {
  std::uint16_t Decalage = 0;                // offset inside the record
  std::array<std::uint8_t, 32> Descripteur{};  // the field descriptor as stored
  std::string NomDeclare;                    // the name the caller gave
};

// The open file (Fichier) and the record being filled (Enregistrement) are
// the closing routine's part of the state (print/options/FermetureDBase.h).
struct TypeFichierDBase : TEtatFichierDBase {
  std::string NomFichier;                  // full path, at most 255 characters
  std::array<std::uint8_t, 32> Entete{};   // the file header as stored
  std::vector<TChampDBase> Champs;
  std::array<std::uint8_t, 2> Terminateur{};
  std::int32_t NumeroEnregistrement = 0;   // 1-based number of the record asked for
  bool Ouvert = false;                     // between the creation and the end of the writing
  std::string Contenu;                     // the bytes written so far, kept until the end
  std::string NomTemporaire;               // the new file beside the earlier one while it is written
  // When set, a number too wide for its numeric field is written as the
  // widest number of its sign the field holds ("999" in N(3)) and told
  // here (the field's declared name, the number), instead of failing the
  // file.
  std::function<void(const std::string& champ, double valeur)> SurNombrePlafonne;
};

using TRoutineDBase = std::function<void(TypeFichierDBase&)>;
// Answers true when there is no further record.
using TEnregistrementSuivantDBase = std::function<bool(TypeFichierDBase&)>;

// Header fields read back from the header image.
std::uint32_t NombreEnregistrementsDBase(const TypeFichierDBase& f);
std::uint16_t LongueurEnteteDBase(const TypeFichierDBase& f);
std::uint16_t LongueurEnregistrementDBase(const TypeFichierDBase& f);
// The stored (unique, ASCII, 10-character) name of the 1-based field.
std::string NomChampDBase(const TypeFichierDBase& f, int index);

void InitialiserFichierDBase(TypeFichierDBase& f, const std::string& nomFichier);
// Appends a field; its stored name is the given name in ASCII, cut to 10
// characters and made unique with a digit suffix. Answers the length.
int AjouterChampDBase(TypeFichierDBase& f, const std::string& nom, TypeChampDBase type, int longueur,
                      int decimales);
// Creates, writes every record, and puts the file in place. Raises EDBError.
void EcrireFichierDBase(TypeFichierDBase& f, const TRoutineDBase& avantEcriture,
                        const TEnregistrementSuivantDBase& enregistrementSuivant,
                        const TRoutineDBase& apresEcriture);
// Starts the file: the header, the descriptors and the terminator.
bool CreerFichierDBase(TypeFichierDBase& f);
// Asks for the records and writes them; at the end puts the file in place
// (raises EDBError when that fails). Does nothing when no file was created.
void EcrireEnregistrementsDBase(TypeFichierDBase& f, const TRoutineDBase& avantEcriture,
                                const TEnregistrementSuivantDBase& enregistrementSuivant,
                                const TRoutineDBase& apresEcriture);

// Setters of the record being filled. A name the file does not declare is
// ignored; a field of another type raises EDBError. A field is found by its
// stored name or by the name it was declared with, the first one wins.
void EcrireChaineDBase(TypeFichierDBase& f, const std::string& nom, const std::string& texte);
// A number too wide for its field fills it with "*" and raises EDBError
// (or is capped, see SurNombrePlafonne).
void EcrireNombreDBase(TypeFichierDBase& f, const std::string& nom, double valeur);
void EcrireDateDBase(TypeFichierDBase& f, const std::string& nom, TDateTime date);
// A text as the field's value: a character value in any field but a numeric
// or a date one. A numeric field takes only a number ("-12.5"): any other
// text is left blank (no value), and a number too wide fills it with "*"
// and raises EDBError. A date field takes "yyyymmdd" or a date in the
// program's short date format ("31/12/2024"), else stays blank.
void EcrireValeurDBase(TypeFichierDBase& f, const std::string& nom, const std::string& texte);
// The same by 1-based field number (the export component's columns).
void EcrireValeurChampDBase(TypeFichierDBase& f, int index, const std::string& texte);
// The field's 1-based number, 0 when undeclared; writes the text as a
// value as EcrireValeurDBase does, or reads the field (ANSI, blanks trimmed)
// into it.
int AccederChampDBase(TypeFichierDBase& f, const std::string& nom, bool ecrire, std::string& texte);

// Ends the use of the state: nothing more is written, a new file not yet
// put in place is closed (through the closing routine of
// print/options/FermetureDBase.h) and removed, the state is emptied and can
// be initialised again. Harmless on an empty state and when called twice.
void FermerFichierDBase(TypeFichierDBase& f);
void LibererFichierDBase(TypeFichierDBase& f);
