// What every kind's import handlers share: the counters of a pass, the
// end-of-import report, the kind handler's frame (its four events on the
// import file component), and the small readers of the line values (family
// values, lists, diploma designations) with the name matches.
//
// A kind's handler matches, creates or updates records only through the
// data model's operations, which check the user's rights, push their own
// modification command and signal the change; a handler pushes nothing of
// its own.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "exchange/files/FichiersTexte.h"
#include "platform/Types.h"

// ---------------------------------------------------------------- counters

// The counters of one pass, all 0 at its start (the lines ignored are
// NbLignesIgnorees of the line state).
struct TCompteursImport {
  Integer Crees = 0, Modifies = 0;  // the kind's own records
  Integer FamillesCreees = 0, SousFamillesCreees = 0;
  Integer MatieresCreees = 0, CivilitesCreees = 0, LieuxCrees = 0, PaysCrees = 0, ModalitesCreees = 0;
  Integer ProfesseursCrees = 0, ClassesCreees = 0, PartiesTDCreees = 0, PartiesOptionCreees = 0;
  Integer PartitionsCreees = 0, SallesCreees = 0, SitesCrees = 0;
  Integer TypologiesCreees = 0, PonderationsCreees = 0;
  Integer NbCursusCrees = 0;
  Integer NbHomonymesCrees = 0;
  Integer NbNumerosNationauxIgnores = 0;
  Integer NbPartiesMisesAJour = 0;
  std::set<Cardinal> CursusMisAJour, ModulesMisAJour;  // record numbers
};
extern TCompteursImport CompteursImport;

// ---------------------------------------------------------------- the report

// The text of an end-of-import message number (1 to 67; any other number
// gives the empty text).
std::string TexteMessageFinImport(Integer numero);
// The end-of-import report: `valeurs` are triples (count, singular message
// number, plural message number): what was created, what was modified, then
// other things created along the way. Reads the counters of the pass; the
// count of lines left out is followed by each line's number and reason
// (LignesIgnoreesImport), the first MaxLignesIgnoreesRapport of them.
std::string ConstruireMessageFinImport(const std::vector<Integer>& valeurs);
constexpr std::size_t MaxLignesIgnoreesRapport = 10;

// ---------------------------------------------------------------- a kind's handlers

// The handlers of one importable kind, hooked to its file component. The
// pass is the component's: the check pass (IgnorerErreurNombreColonnes set)
// only reports the lines it would ignore; the import pass writes.
class TImportGenre {
 public:
  virtual ~TImportGenre() = default;
  // The kind's catalogue identifier.
  virtual int Genre() const = 0;

  // Gives the component this handler's four events.
  void Brancher(TOWKFichierImport& fichier);

  virtual void DebutImport(TOWKFichierImport& fichier);
  virtual void DebutDeLigne(TOWKFichierImport& fichier);
  // The common line end: the completeness check in both passes, then in the
  // import pass the kind's work for a line that is not ignored; the line is
  // left through PasserLigneSuivante.
  virtual void FinDeLigne(TOWKFichierImport& fichier);
  virtual void FinImport(TOWKFichierImport& fichier);

  // The report of the last import pass (empty after a check pass).
  const std::string& Rapport() const { return rapport_; }

 protected:
  // The translation key of the reason the line is ignored, empty when the
  // line designates what the kind needs.
  virtual std::string LigneIncomplete() const = 0;
  // The import pass's work on a complete line.
  virtual void ImporterLigne() = 0;
  // The report's triples.
  virtual std::vector<Integer> ValeursRapport() const = 0;

  static bool PasseImport(const TOWKFichierImport& fichier) { return !fichier.IgnorerErreurNombreColonnes; }
  // The line left out, for the reason of that translation key (a line the
  // values designate nothing to create or update with, when none).
  static void Ignorer(const char* motif = nullptr);

 private:
  std::string rapport_;
};

// One line ignored by the import pass, for the reason of that translation
// key (see TImportGenre::Ignorer).
void IgnorerLigneImport(const char* motif = nullptr);
// The reasons the import handlers give for a line they leave out.
extern const char* const MotifIdentifiantAutreElement;  // the identifier designates another element
extern const char* const MotifIdentifiantInconnuSansNom;  // no element has it, and no name to create one
extern const char* const MotifIdentifiantDejaAttribue;  // the element designated has another identifier
extern const char* const MotifPartitionDifferente;
extern const char* const MotifCreationRefusee;
extern const char* const MotifPartiesLienIntrouvables;
// A character of the line that the base cannot hold (outside Windows-1252):
// the line is never stored with "?" in its place.
extern const char* const MotifCaractereNonAnsi;

// ---------------------------------------------------------------- line values

// Letters a to z compared as capitals, every other character as it stands.
bool MemeNomImport(const std::string& a, const std::string& b);

// "<family>sub-family": the family between "<" and the first ">" and the
// sub-family after it, both trimmed (the sub-family at most 255 characters);
// otherwise no family and the untrimmed text as the sub-family.
void SeparerFamilleSousFamille(const std::string& texte, std::string& famille, std::string& sousFamille);
// The family of an element whose family value names none.
std::string TexteFamilleNonDesignee();
// Puts the element of the family kind in the family and sub-family the
// value names, creating them when missing (counted). On an update the
// element leaves its former sub-family of that family. Answers whether the
// element's sub-family changed.
bool AppliquerFamilleImport(Byte genreFamille, Cardinal element, const std::string& valeur, bool miseAJour);

// The first element of a list ("a; b, c + d & e"): the text before the first
// separator, trimmed; the list keeps what follows it.
std::string ExtraireElementListe(std::string& liste);

// A diploma designation: "class", "<class>option" or "<class><partition>TD
// part". The kind is a resource kind (class, TD part, option part).
struct TDesignationDiplome {
  Byte Genre = 2;
  std::string Classe, Partition, Partie;
};
TDesignationDiplome LireDesignationDiplome(const std::string& texte);

// Whether a subject's name equals the text (MemeNomImport), through the
// subjects' name index, stopping at the first; and the count of such
// subjects by walking every subject.
bool ExisteMatiereDeMemeNom(const std::string& nom);
Integer CompterMatieresDeMemeNomParcours(const std::string& nom);
// The first subject (in name and code order) of exactly that name, made
// current.
bool TrouverMatiereParNomImport(const std::string& nom);
