// The file components of the import and the export. `TOWKFichierImport`
// reads a text file or the clipboard line by line, cuts each line into cells
// at a separator and hands each cell to its column's function;
// `TOWKFichierExport` asks its owner for one record after the other and
// writes each as a line of separated or fixed-width text (to a file, into
// `Ligne` line by line, or to the clipboard) or as a dBase record. They
// know nothing of the timetable: the screens give them their columns and
// handle their events.
//
// Texts are the program's single-byte ANSI bytes, lines end with CR LF. A
// source to import is read as its users wrote it: UTF-8 (a byte-order mark,
// or well-formed UTF-8 beyond ASCII, tells it) or else Windows-1252, made
// ANSI before it is cut into lines (platform/CodePages.h, UserTextToAnsi); a
// line holding a character ANSI lacks is read with "?" and marked, for the
// import to leave it out (CaractereNonAnsi).
// Separated output quotes a value that holds the separator or a line break,
// or starts with a quote (a quote inside doubled), and the reader
// understands such quotes: a wholly quoted cell (its closing quote at the
// separator or the line's end) is unquoted, any other reads as it stands
// ('"12 pouces" large' keeps its quotes). Fixed-width output writes a line
// break inside a value as a blank.
//
// The export's formats are written by the writers of
// exchange/files/EcrivainsExport.h, one per format: a file export is
// written beside its target and replaces it whole at the end
// (platform/AtomicFile.h): a run that fails or is stopped on the way leaves
// the earlier file as it was.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Hook.h"

// The clipboard's text, read as a file's bytes are (the widget layer gives
// UTF-8), and putting an ANSI text on it. Default: no clipboard (an empty
// text; nothing is put). The program fills both with the widget layer's
// clipboard.
extern THook<std::string()> TextePressePapiersHook;
extern THook<void(const std::string& texte)> EcrirePressePapiersHook;

class TOWKFichierImportExport;

// A column function: an import check or an export getter (see TColonneFichier).
using TFonctionColonne = std::function<void(TOWKFichierImportExport& aFichier, int aCol, int aType, int aLongueur,
                                            int aDecimales, bool& aContinuer, std::string& aTexte, bool& aEcrire)>;
using TLigneEvent = std::function<void(TOWKFichierImportExport& aSender)>;
using TErreurEvent = std::function<void(TOWKFichierImportExport& aSender, bool& aOnContinu)>;
using TCelluleEvent = std::function<void(TOWKFichierImportExport& aSender, int aCol, bool& aContinuerEdition,
                                         std::string& aResultat)>;
// A walk of the exported records: whether a record was reached (named apart
// from the lists' TRequeteEvent, so that both headers meet in one unit).
using TRequeteFichierEvent = std::function<bool(TOWKFichierImportExport& aSender)>;
// The notify events of the components (the platform's TNotifyEvent takes a TObject).
using TNotifyEventFichier = std::function<void(TOWKFichierImportExport& aSender)>;

struct TColonneFichier {
  int Numero = 0;
  std::string Nom;      // at most 255 characters
  int Type = 0;         // the data type code of the column's field
  int Longueur = 0;     // fixed width, dBase field length
  int Decimales = 0;
  TFonctionColonne Fonction;
};

// The result of the last run.
enum : std::uint8_t {
  StatutFait = 0,
  StatutSansSource = 1,      // file missing, clipboard empty or unreadable
  StatutLigneRefusee = 2,    // the column-count check refused a line
  StatutArrete = 3,          // a handler or column function stopped the run
  StatutOuvertureImpossible = 4,  // cannot open or create, or the dBase writing failed
};

class TOWKFichierImportExport {
 public:
  virtual ~TOWKFichierImportExport() = default;

  std::string NomFichier;
  std::string NomCourtFichier() const;
  std::uint8_t FormatFichier = 0;  // export: 0 text, 1 dBase
  std::uint8_t Statut = StatutFait;
  std::string Separateur;
  bool AvecEntete = false;
  std::int32_t NbLignesMax = 0;
  // The system's text of the failure behind Statut 4 (empty otherwise).
  std::string MessageErreur;

  int AjouterColonne(const std::string& nom, int type, int longueur, int decimales, TFonctionColonne fonction);
  void ViderColonnes() { colonnes_.clear(); }
  int NombreColonnes() const { return static_cast<int>(colonnes_.size()); }
  TColonneFichier& Colonne(int numero) { return colonnes_[numero - 1]; }
  const TColonneFichier& Colonne(int numero) const { return colonnes_[numero - 1]; }
  std::uint8_t Direction() const { return direction_; }

 protected:
  explicit TOWKFichierImportExport(std::uint8_t direction) : direction_(direction) {}
  std::vector<TColonneFichier> colonnes_;
  std::uint8_t direction_;
};

class TOWKFichierImport : public TOWKFichierImportExport {
 public:
  TOWKFichierImport() : TOWKFichierImportExport(0) {}

  std::int32_t NbLignesLues = 0;
  std::int32_t NombreCellules = 0;  // of the current line
  std::uint8_t ModeImport = 0;
  bool IgnorerErreurNombreColonnes = true;
  std::uint8_t Source = 0;  // 0 the file, 1 the clipboard's text
  // While reading: the bytes of the source read so far and its size (for a
  // progress window).
  std::size_t PositionLecture = 0, TailleSource = 0;
  // The line being read holds a character that ANSI lacks (read as "?"):
  // nothing of it can be stored as the file says.
  bool CaractereNonAnsi = false;

  TLigneEvent SurDebutImport, SurDebutDeLigne, SurFinDeLigne, SurFinImport;
  TErreurEvent SurErreurNombreDeColonnes;
  TCelluleEvent SurColonneNonDefinie;

  // Reads the source; `limite` lines at most after the header (and one more
  // without a header), 0 for no limit.
  void Importer(std::int32_t limite);
  // Asked from an event of a run: the run stops before the next line, with
  // Statut 3; the lines read stay read and SurFinImport still fires.
  void Arreter() { arret_ = true; }
  // The last run was stopped through Arreter.
  bool Arrete() const { return arret_; }

  // One line of `texte` from `position` (CR dropped, LF ends it); false at
  // the end. A line break inside a quoted cell belongs to the cell when its
  // quote closes further on at the cell's end (a separator, a line end or
  // the end of the text follows it).
  static bool LireLigne(const std::string& texte, std::size_t& position, const std::string& separateur,
                        std::string& ligne);
  // The cells of a line.
  static std::vector<std::string> Cellules(const std::string& ligne, const std::string& separateur);

 private:
  bool VerifierNombreColonnes(const std::string& ligne, bool& continuer);
  bool VerifierNombreColonnes(std::size_t cellules, bool& continuer);
  bool arret_ = false;
};

class TOWKFichierExport : public TOWKFichierImportExport {
 public:
  TOWKFichierExport() : TOWKFichierImportExport(1) {}

  std::string Ligne;   // line by line: the line of the last record written
  std::string Entete;  // line by line: the header line
  std::uint8_t Sortie = 1;  // 0 the file, 1 line by line, 2 the clipboard

  TLigneEvent SurDebutExport, SurFinExport;
  TRequeteFichierEvent SurAccederAuPremier, SurAvancer;
  TNotifyEventFichier SurSauverPointeurs, SurRestaurerPointeurs;

  // `mode` 0 creates or replaces the file, 1 appends to it (a copy of it
  // with the lines added replaces it); `limite` lines at most (0 for none;
  // text only).
  void Exporter(int mode, std::int32_t limite);
  std::string TexteEntete() const;

  // A separated cell as written: quoted when it holds the separator or a
  // line break, or starts with a quote.
  static std::string CelluleSeparee(const std::string& valeur, const std::string& separateur);

  // For the writers: the next record of the run, the first when `premier`
  // (cleared; SurSauverPointeurs runs before it); false after the last.
  bool EnregistrementSuivant(bool& premier);
};
