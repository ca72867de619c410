// The writers of the export's formats, one type each behind one interface:
// text in fixed-width columns, text with a separator, dBase III, and the
// clipboard (the text of one of the text formats). A writer asks its
// export component (TOWKFichierExport) for the records one after the other
// through the component's events and column getters, and writes them.
//
// A writer to a file writes beside its target and puts the new file in its
// place whole at the end (platform/AtomicFile.h): every write is checked,
// the first failure stops the run, and the earlier file stays as it was.
// A failure is told on the component: Statut StatutOuvertureImpossible and
// the system's text in MessageErreur.
//
// A new format is a new writer: a class implementing IEcrivainExport,
// chosen by TOWKFichierExport::Exporter.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TOWKFichierExport;
struct TColonneFichier;

// The export formats as the export settings store them (the export
// list's Type): the numbers are part of the stored settings.
enum : std::uint8_t {
  FormatExportDBase = 0,
  FormatExportLargeurFixe = 1,
  FormatExportSepare = 2,
};

class IEcrivainExport {
 public:
  virtual ~IEcrivainExport() = default;
  // Writes every record `source` hands out. `mode` 0 creates or replaces
  // the file, 1 appends to it (a copy of it with the lines added replaces
  // it; text only).
  virtual void Ecrire(TOWKFichierExport& source, int mode) = 0;
};

// The text formats: one line per record, each ending with CR LF, to the
// file (source.Sortie 0) or line by line into source.Ligne (1), at most
// source.NbLignesMax lines, the header counting as one.
class TEcrivainTexte : public IEcrivainExport {
 public:
  void Ecrire(TOWKFichierExport& source, int mode) override;
  // The header line (the columns' names).
  virtual std::string Entete(const TOWKFichierExport& source) const = 0;
  // The text of the records, header included when asked, handed to
  // `emettre` in pieces of about 64 KB, the last one maybe empty; the run
  // stops when `emettre` answers false. Line by line, each line goes to
  // source.Ligne (the header to source.Entete) and nothing is handed out.
  void Produire(TOWKFichierExport& source, bool ligneParLigne, const std::function<bool(std::string&)>& emettre);

 protected:
  // Before a column's getter runs: what the column tells its getter (its
  // width).
  virtual void PreparerColonne(TColonneFichier&) const {}
  // Between the cell of a column its getter wrote and the next column.
  virtual void Separer(std::string&) const {}
  // Adds the cell of column `c` (its getter's text in the cell buffer
  // `tampon`) to `ligne`.
  virtual void AjouterCellule(std::string& ligne, const TColonneFichier& c, const std::string& tampon) const = 0;
};

// Fixed-width columns: each cell cut or padded with blanks to its
// column's width; a line break inside a value goes as a blank (it would
// cut the record in two).
class TEcrivainLargeurFixe final : public TEcrivainTexte {
 public:
  std::string Entete(const TOWKFichierExport& source) const override;

 protected:
  void AjouterCellule(std::string& ligne, const TColonneFichier& c, const std::string& tampon) const override;
};

// Cells between separators, without their ending blanks; a cell that holds
// the separator or a line break, or starts with a quote, is quoted (quotes
// inside doubled).
class TEcrivainSepare final : public TEcrivainTexte {
 public:
  explicit TEcrivainSepare(std::string separateur) : separateur_(std::move(separateur)) {}
  std::string Entete(const TOWKFichierExport& source) const override;

 protected:
  // Every column is as wide as the cell buffer allows.
  void PreparerColonne(TColonneFichier& c) const override;
  void Separer(std::string& ligne) const override { ligne += separateur_; }
  void AjouterCellule(std::string& ligne, const TColonneFichier& c, const std::string& tampon) const override;

 private:
  std::string separateur_;
};

// The text of a text format put on the clipboard (EcrirePressePapiersHook)
// once every record is written; no file.
class TEcrivainPressePapiers final : public IEcrivainExport {
 public:
  explicit TEcrivainPressePapiers(std::unique_ptr<TEcrivainTexte> texte) : texte_(std::move(texte)) {}
  void Ecrire(TOWKFichierExport& source, int mode) override;

 private:
  std::unique_ptr<TEcrivainTexte> texte_;
};

// A dBase III table (exchange/files/DBase.h): a field per column, typed by
// the column's data type; a decimal comma becomes a point.
class TEcrivainDBase final : public IEcrivainExport {
 public:
  void Ecrire(TOWKFichierExport& source, int mode) override;
};

// The text writer of a separator: fixed width without one.
std::unique_ptr<TEcrivainTexte> EcrivainTexte(const std::string& separateur);
