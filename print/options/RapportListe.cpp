/*
 * Turns Windows printer codes into bins, paper sizes and names, and works out the page dimensions,
 * document title and PDF name complement of a list report. Paper names and sizes come from one
 * table indexed by code minus one. A page keeps the two sides of its paper as stored and applies
 * the orientation only when Width or Length is asked, so paper and orientation may be set in
 * either order.
 */
#include "print/options/RapportListe.h"

#include <algorithm>

#include "framework/Traduction.h"
#include "platform/CodePages.h"

namespace {

// Windows paper codes 1 to 68: name, portrait width and length in
// millimetres (0 when the table does not give the size).
struct TPapier {
  const char* nom;
  Extended largeur;
  Extended longueur;
};
// The row order is the code: inserting or removing a row would shift every code after it. Some
// rows are wider than long, such as Ledger at 431.8 by 279.4, so Width and Length sort the sides
// themselves.
const TPapier kPapiers[68] = {
    {"Letter", 215.9, 279.4},
    {"Letter Small", 215.9, 279.4},
    {"Tabloid", 279.4, 431.8},
    {"Ledger", 431.8, 279.4},
    {"Legal", 215.9, 355.6},
    {"Statement", 139.7, 215.9},
    {"Executive", 184.15, 266.7},
    {"A3", 297, 420},
    {"A4", 210, 297},
    {"A4 Small", 210, 297},
    {"A5", 148, 210},
    {"B4", 250, 354},
    {"B5", 182, 257},
    {"Folio", 215.9, 330.2},
    {"Quarto", 215, 275},
    {"10X14", 254, 355.6},
    {"11X17", 279.4, 431.8},
    {"Note", 215.9, 279.4},
    {"Envelope #9", 98.4, 225.4},
    {"Envelope #10", 104.8, 241.3},
    {"Envelope #11", 114.3, 263.5},
    {"Envelope #12", 120.7, 279.4},
    {"Envelope #14", 127, 292.1},
    {"C Sheet", 431.8, 558.8},
    {"D Sheet", 558.8, 863.6},
    {"E Sheet", 863.6, 1117.6},
    {"Envelope DL", 110, 220},
    {"Envelope C5", 162, 229},
    {"Envelope C3", 324, 458},
    {"Envelope C4", 229, 324},
    {"Envelope C6", 114, 162},
    {"Envelope C65", 114, 229},
    {"Envelope B4", 250, 353},
    {"Envelope B5", 176, 250},
    {"Envelope B6", 176, 125},
    {"Envelope 110 x 230", 110, 230},
    {"Envelope Monarch", 98.4, 190.5},
    {"6 3/4 Envelope", 92.1, 165.1},
    {"US Std Fanfold", 377.8, 279.4},
    {"German Std Fanfold", 215.9, 304.8},
    {"German Legal Fanfold", 215.9, 330.2},
    {"B4 (ISO)", 250, 353},
    {"Japanese Postcard", 100, 148},
    {"9 x 11 in", 228.6, 279.4},
    {"10 x 11 in", 254, 279.4},
    {"15 x 11 in", 381, 279.4},
    {"Envelope Invite", 220, 220},
    {"Reserved1", 0, 0},
    {"Reserved2", 0, 0},
    {"Letter Extra", 241.3, 304.8},
    {"Legal Extra", 241.3, 381},
    {"Tabloid Extra", 304.8, 457.2},
    {"A4 Extra", 235.6, 322.3},
    {"Letter Transverse", 215.9, 279.4},
    {"A4 Transverse", 210, 297},
    {"Letter Extra Transverse", 241.3, 304.8},
    {"SuperASuperAA4", 227, 356},
    {"SuperBSuperBA3", 305, 487},
    {"Letter Plus", 215.9, 322.3},
    {"A4 Plus", 210, 330},
    {"A5 Transverse", 148, 210},
    {"B5 (JIS) Transverse", 182, 257},
    {"A3 Extra", 322, 445},
    {"A5 Extra", 174, 235},
    {"B5 (ISO) Extra", 201, 276},
    {"A2", 420, 594},
    {"A3 Transverse", 297, 420},
    {"A3 Extra Transverse", 322, 445},
};

}  // namespace

TQRBin BacDepuisSource(Word source) {
  switch (source) {
    case 1: return TQRBin::First;
    case 2: return TQRBin::Lower;
    case 3: return TQRBin::Middle;
    case 4: return TQRBin::Manual;
    case 5: return TQRBin::Envelope;
    case 6: return TQRBin::EnvManual;
    case 7: return TQRBin::Auto;
    case 8: return TQRBin::Tractor;
    case 9: return TQRBin::SmallFormat;
    case 10: return TQRBin::LargeFormat;
    case 11: return TQRBin::LargeCapacity;
    // The numbering has gaps: 12 and 13 have no case and reach the default, as 0 does.
    case 14: return TQRBin::Cassette;
    case 15: return TQRBin::Last;
    case 256: return TQRBin::User;
    default: return TQRBin::Auto;
  }
}

// Code 69 gives the default too, so a printer code never turns into QRPaperCustom, which has that
// same number.
Integer FormatDepuisCodePapier(Word code) { return code >= 1 && code <= 68 ? Integer(code) : Integer(QRPaperDefault); }

std::string NomFormatPapier(Word code) {
  if (code >= 1 && code <= 68) return kPapiers[code - 1].nom;
  return TraduireCle("VclQrImprimanteFormatInconnu");
}

bool DimensionsFormatPapier(Integer format, Extended& largeur, Extended& longueur) {
  // The range test comes first because it guards the index. A width of 0 marks a code without
  // dimensions, such as 48, and both outputs are then left untouched.
  if (format < 1 || format > 68 || kPapiers[format - 1].largeur <= 0) return false;
  largeur = kPapiers[format - 1].largeur;
  longueur = kPapiers[format - 1].longueur;
  return true;
}

void TPageRapport::SetPaperSize(Integer format) {
  paperSize_ = format;
  // The sides stay those of the previous paper; SetCustom is the call that replaces them.
  if (format == QRPaperCustom) return;
  Extended l = 210, h = 297;  // the default paper is A4
  // When the lookup fails, l and h keep the A4 values: code 48 is recorded as the paper size, with
  // sides of 210 by 297.
  DimensionsFormatPapier(format, l, h);
  largeur_ = l;
  longueur_ = h;
}

void TPageRapport::SetCustom(Extended largeur, Extended longueur) {
  paperSize_ = QRPaperCustom;
  largeur_ = largeur;
  longueur_ = longueur;
}

Extended TPageRapport::Width() const {
  // A custom page keeps its width as given, whatever the orientation.
  if (paperSize_ == QRPaperCustom) return largeur_;
  // Ledger, stored as 431.8 by 279.4, gives a width of 279.4 in portrait and 431.8 in landscape.
  const Extended petit = std::min(largeur_, longueur_), grand = std::max(largeur_, longueur_);
  return Orientation == 1 ? grand : petit;
}

// Must test the orientation the same way as Width, or both could return the same side. A4 gives
// 297 in portrait and 210 in landscape.
Extended TPageRapport::Length() const {
  if (paperSize_ == QRPaperCustom) return longueur_;
  const Extended petit = std::min(largeur_, longueur_), grand = std::max(largeur_, longueur_);
  return Orientation == 1 ? petit : grand;
}

void TQRVCLReport::DefinirTitreDocument(const std::string& texte) {
  // The conditional binds looser than ||, so either test alone gives the bare text. The output
  // mode and prefix are read at this call; changing them later does not rebuild the title.
  TitreDocument = ModeSortie == SortiePDF || PrefixeTitre.empty() ? texte : PrefixeTitre + " - " + texte;
}

void TQRVCLReport::DefinirComplementNomPDF(const std::string& nom) {
  const std::string ascii = Utf16ToUsAscii(AnsiToUtf16(nom));
  // Refused characters are dropped, not replaced: "a/b:c" becomes "abc", and a name made only of
  // them ends up empty.
  std::string resultat;
  // Control characters cannot enter a file name either, and a name keeps
  // within the file systems' 255 bytes.
  for (char c : ascii)
    if (std::string_view("\"*,/:<>?\\|~").find(c) == std::string_view::npos && static_cast<unsigned char>(c) >= 32 &&
        c != 127)
      resultat += c;
  // The text is US-ASCII by now, so cutting by bytes cannot split a character.
  if (resultat.size() > 255) resultat.resize(255);
  ComplementNomPDF = resultat;
}
