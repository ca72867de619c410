/*
 * Turns the import error log into what the preview shows: column titles, cell looks and hints.
 * Each cell is looked up by line and column through LireEntreeErreur, and a cell without an entry
 * is judged by the field placed at its column. Without a log, nothing is drawn and hints are
 * empty.
 */
#include "exchange/import/ApercuImport.h"

#include "exchange/catalogue/DonneesImportExport.h"
#include "exchange/import/ControlesImport.h"
#include "framework/Traduction.h"

namespace {

const TChampImportExport* ChampPlace(int genre, int colonne) {
  const TDonneeImportExport* d = ListeDonneesImportExport().ChercherDonnee(genre);
  return d ? d->ChampEnPosition(GIE_Import, 0, colonne) : nullptr;
}

}  // namespace

std::string TitreColonneApercu(int genre, int colonne) {
  return LibelleChamp(ChampPlace(genre, colonne), 2, GIE_Import);
}

TAspectCelluleApercu AspectCelluleApercu(int genre, std::uint32_t ligne, int colonne) {
  TAspectCelluleApercu a;
  if (!TableErreursImport()) return a;
  a.Dessinee = true;
  TEntreeErreurImport e;
  if (!LireEntreeErreur(ligne, std::uint32_t(colonne), e)) {
    e = TEntreeErreurImport{};
    e.NonImporte = ChampPlace(genre, colonne) == nullptr;
  }
  a.Texte = e.TexteCellule.empty() && e.EnErreur ? TraduireCle("SupConst<vide>2") : e.TexteCellule;
  a.FondLigne = e.NonImporte;
  a.Italique = a.Rouge = e.EnErreur && !e.NonImporte;
  // Tested last, so a cell on an ignored line is bold and red even when not imported.
  if (e.LigneIgnoree) a.Gras = a.Rouge = true;
  return a;
}

std::string TexteBulleCelluleImport(std::uint32_t ligne, int colonne) {
  TEntreeErreurImport e;
  if (!LireEntreeErreur(ligne, std::uint32_t(colonne), e) || e.NonImporte) return {};
  return e.EnErreur || e.LigneIgnoree ? e.Message : std::string();
}
