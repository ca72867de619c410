/*
 * Runs the import of one kind of data, either as a check or for real, through the same reading
 * pass. The constructor connects the kind's handlers to the file reader; each pass then copies the
 * current settings into that reader, prepares the columns, reads, and reports failures to the
 * user. Importer puts two gates before the real pass: the required columns must be placed, and the
 * user must confirm when identifiers held in the base have no column. Both gates depend on the
 * field placements kept in the shared catalogue, not on the file's content.
 */
#include "exchange/import/ExecutionImport.h"

#include <algorithm>

#include "data/courses/SupMatiere.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRessource.h"
#include "exchange/catalogue/DonneesImportExport.h"
#include "exchange/import/ControlesImport.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/CodePages.h"

// Called once the reading has ended and the progress window is closed, but before a failure
// message is shown. A pass refused for lack of a kind or handlers does not reach it.
THook<void(int genre, bool verification)> ApresPasseImportHook;

namespace {

// Serves both as the line limit of a partial check and as the threshold beyond which an error
// makes the full view worth proposing.
constexpr std::int32_t LignesApercu = 30;

bool MatiereAIdentifiant() {
  // The test below takes no argument and reads the current subject, so the guard is held for the
  // whole traversal.
  TGardeMatiere garde;
  return ParcourirMatieres([] { return !IdentifiantTexteMatiereCourante().empty(); });
}

bool RessourceAIdentifiant(TGenreRessource genre) {
  // The identifier is a character buffer: a zero first character means it is empty.
  return PourChaqueRessourceDeGenre(genre, [] { return Ressources()->IdentifiantExterne[0] != 0; });
}

// One identifier on a class or on either sort of part is enough, since the three share the
// diplomas' identifier column.
bool DiplomeAIdentifiant() {
  return RessourceAIdentifiant(GenreClasse) || RessourceAIdentifiant(GenrePartieTD) ||
         RessourceAIdentifiant(GenrePartieOption);
}

bool EleveAIdentifiant() {
  return PourChaqueEleve(0, [] { return !IdentifiantEleve().empty(); });
}

std::string Colonne(const char* cle) { return "\"" + TraduireCle(cle) + "\""; }

// A requirement line: "- " then the alternatives joined by " or ", each
// made of the columns it needs joined by ", ".
std::string LigneExigence(const std::vector<std::vector<std::string>>& alternatives) {
  std::string ligne = "- ";
  for (std::size_t i = 0; i < alternatives.size(); ++i) {
    if (i > 0) ligne += " " + TraduireCle("SupConstOu") + " ";
    for (std::size_t j = 0; j < alternatives[i].size(); ++j) ligne += (j > 0 ? ", " : "") + alternatives[i][j];
  }
  return ligne;
}

std::string NomOuIdentifiant() {
  return LigneExigence({{Colonne("SupConstNom")}, {Colonne("SupConstIdentifiant")}});
}

}  // namespace

// An unsupported kind can leave handlers_ null, which Passe and Rapport both allow for. The
// callback captures `this`, so the object must stay at the same address while its reader is in
// use.
TExecutionImport::TExecutionImport(int genre) : genre_(genre), handlers_(CreerImportGenre(genre)) {
  if (handlers_) handlers_->Brancher(fichier_);
  // A cell beyond the columns gets a column of its own, up to the bound;
  // the cells beyond the bound are counted once per line (check pass).
  fichier_.SurColonneNonDefinie = [this](TOWKFichierImportExport& f, int colonne, bool&, std::string&) {
    if (colonne <= ColonnesImportMax) {
      f.AjouterColonne(std::to_string(colonne), TypeChampTexte, 7, 0, &NoterColonneNonDefinie);
    } else if (colonne == ColonnesImportMax + 1 && fichier_.IgnorerErreurNombreColonnes) {
      // Testing for exactly the bound + 1 is what limits this to one call per line: a line three
      // cells too long notes 3 at its first excess cell, and the next two do nothing.
      NoterCellulesEnTrop(fichier_.NombreCellules - ColonnesImportMax);
    }
  };
}

TExecutionImport::~TExecutionImport() {
  // The catalogue entry outlives this object and holds a plain pointer to its reader. It is
  // cleared only if it still designates this reader, because another run may have attached its own
  // since.
  if (TDonneeImportExport* d = Donnee(); d && d->FichierImport == &fichier_) d->FichierImport = nullptr;
}

TDonneeImportExport* TExecutionImport::Donnee() const { return ListeDonneesImportExport().ChercherDonnee(genre_); }

const std::string& TExecutionImport::Rapport() const {
  // Static, so that the returned reference stays valid when there are no handlers.
  static const std::string vide;
  return handlers_ ? handlers_->Rapport() : vide;
}

// A field counts only if it is both offered and given a column; an unknown identifier counts as
// not placed.
bool TExecutionImport::Place(int champ) const {
  const TDonneeImportExport* d = Donnee();
  const TChampImportExport* c = d ? d->ChercherChampParIdentifiant(champ) : nullptr;
  return c && c->Actif(GIE_Import) && c->EstPlace(GIE_Import, 0);
}

std::uint8_t TExecutionImport::Passe(bool verification, std::int32_t limite) {
  TDonneeImportExport* d = Donnee();
  if (!d || !handlers_) return StatutSansSource;
  const TListeDonneesImportExportZV& liste = ListeDonneesImportExport();
  // Only a complete pass, with limit 0, shows progress; a limited one is a short preview.
  if (limite == 0)
    AfficherFenetreProgression(TraduireCle(verification ? Q_CLE_TRADUCTION("EcrImportLectureEnCours")
                                                        : Q_CLE_TRADUCTION("EcrImportImportEnCours")),
                               !verification);
  fichier_.Source = Source;
  fichier_.NomFichier = NomFichier;
  // The reader is reused from one pass to the next, so the status of the previous one must be
  // reset before reading.
  fichier_.Statut = StatutFait;
  fichier_.IgnorerErreurNombreColonnes = verification;
  // A zero separator becomes an empty string, not a string holding one null character.
  fichier_.Separateur = liste.Separateur != 0 ? std::string(1, char(liste.Separateur)) : std::string();
  fichier_.AvecEntete = liste.AvecEntete;
  fichier_.ModeImport = liste.ModeImport;
  // Done before the reading, so that the entries of an earlier check don't mix with those of this
  // one.
  if (verification) CreerTableErreursImport();
  d->FichierImport = &fichier_;
  // Counting the furthest placed field ensures that it has a column: with a preview of 5 columns,
  // a field at 12 and a minimum below 12, 12 columns are prepared, unless ColonnesImportMax is
  // lower.
  d->PreparerColonnes(GIE_Import,
                      std::min(std::max({NbColonnesApercu, d->PositionMax(GIE_Import, 0), ColonnesMinimum}),
                               ColonnesImportMax),
                      &NoterColonneNonDefinie, 7);
  fichier_.Importer(limite);
  FermerFenetreProgression();
  ApresPasseImportHook(genre_, verification);
  // A pass the user stopped is no failure: its report says what was done.
  if (fichier_.Statut != StatutFait && !fichier_.Arrete()) {
    const std::string nom = FileNameToAnsi(NomFichier);
    std::string texte;
    if (fichier_.Statut == StatutSansSource)
      texte = Source == 1 ? TraduireCle("EcrImportClipboardVide")
                          : TraduireCleFormat("EcrImportFormatFichierNonExistant", {nom});
    else if (fichier_.Statut == StatutOuvertureImpossible)
      texte = TraduireCleFormat("EcrImportFormatOuvertureImpossible", {nom});
    else
      texte = TraduireCleFormat("EcrImportFormatErreurDeLecture", {nom});
    AfficherMessage(0, texte, "", MB_Ok);
  }
  if (TEntreeErreurImport derniere; DerniereEntreeErreur(derniere)) {
    const bool pasAuBout = limite != 0 && fichier_.NbLignesLues > limite;
    toutVisualiserPropose_ = derniere.Ligne > std::uint32_t(LignesApercu) || pasAuBout;
  }
  return fichier_.Statut;
}

std::uint8_t TExecutionImport::Verifier() { return Passe(true, ToutVisualiser ? 0 : LignesApercu); }

std::uint8_t TExecutionImport::ImporterSansControle() { return Passe(false, 0); }

// Field numbers have a meaning only within their kind, so each case tests its own. `message` is
// written only when the result is false.
bool TExecutionImport::ExigencesRemplies(std::string& message) const {
  std::vector<std::string> lignes;
  bool rempli = false;
  auto p = [this](int champ) { return Place(champ); };
  switch (genre_) {
    case GenreImportMatieres:
      rempli = p(3) || p(8);
      lignes = {LigneExigence({{Colonne("SupConstLibelle")}, {Colonne("SupConstIdentifiant")}})};
      break;
    case GenreImportProfesseurs: rempli = p(3) || p(24); lignes = {NomOuIdentifiant()}; break;
    case GenreImportGroupes: rempli = p(2) || p(7); lignes = {NomOuIdentifiant()}; break;
    case GenreImportDiplomes: rempli = p(3) || p(13); lignes = {NomOuIdentifiant()}; break;
    case GenreImportSalles: rempli = p(2) || p(10); lignes = {NomOuIdentifiant()}; break;
    case GenreImportEleves: rempli = p(2) || p(23); lignes = {NomOuIdentifiant()}; break;
    case GenreImportCours: {
      // Two conditions together: a column that tells the subject, and at least one of the six that
      // tell a resource.
      rempli = (p(6) || p(32)) && (p(14) || p(15) || p(28) || p(33) || p(34) || p(35));
      const std::string ressource = TraduireCle("SupConstRessource1") + " - ";
      lignes = {LigneExigence({{Colonne("SupImportExportNomMat")}, {Colonne("SupImportExportIdentMatiere")}}),
                LigneExigence({{"\"" + ressource + TraduireCle("SupConstIdentifiant") + "\""},
                               {"\"" + ressource + TraduireCle("SupConstNom") + "\""}})};
      break;
    }
    case GenreImportLiensParties: {
      const bool diplome = p(3) || p(10);
      // Each of the two parts needs its identifier, or else a diploma column with that part's own
      // two columns. Fields 10, 4, 6 and 12 are enough; 4, 6 and 12 without 3 or 10 are not.
      rempli = (p(11) || (diplome && p(4) && p(6))) && (p(12) || (diplome && p(7) && p(9)));
      lignes = {LigneExigence({{Colonne("SupConstIdent_partie_1")},
                               {Colonne("SupImportExportNomClasse"), Colonne("SupImportExportNomPartition1"),
                                Colonne("SupConstNom_partie_14")}}),
                LigneExigence({{Colonne("SupConstIdent_partie_2")},
                               {Colonne("SupImportExportNomClasse"), Colonne("SupImportExportNomPartition2"),
                                Colonne("SupConstNom_partie_24")}})};
      break;
    }
    case GenreImportModules: {
      const TDonneeImportExport* d = Donnee();
      rempli = d && d->NombreChampsPlaces(GIE_Import, 0) > 0;
      lignes = {LigneExigence({{Colonne("SupImportExportNomCursus")}}),
                LigneExigence({{Colonne("SupImportExportNomMat")}, {Colonne("SupImportExportIdentMatiere")}})};
      break;
    }
    default: break;
  }
  if (rempli) return true;
  message = TraduireCle("EcrImportMessageBtnImporter1") + "\r\n";
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    if (i > 0) message += "\r\n" + TraduireCle("EcrParametreServeurEt") + "\r\n";
    message += lignes[i];
  }
  return false;
}

// True when the base already holds identifiers for this kind but the import has no column for
// them. The placement is tested first, which spares going through the base when the column is
// there.
bool TExecutionImport::QuestionIdentifiants() const {
  auto p = [this](int champ) { return Place(champ); };
  switch (genre_) {
    case GenreImportMatieres: return !p(8) && MatiereAIdentifiant();
    case GenreImportProfesseurs: return !p(24) && RessourceAIdentifiant(GenreProfesseur);
    case GenreImportGroupes: return !p(7) && RessourceAIdentifiant(GenreGroupe);
    case GenreImportDiplomes: return !p(13) && DiplomeAIdentifiant();
    case GenreImportSalles: return !p(10) && RessourceAIdentifiant(GenreSalle);
    case GenreImportCours:
      // A course refers to four sorts of data, and a single one with identifiers but no column is
      // enough to ask.
      return (!p(32) && MatiereAIdentifiant()) || (!p(34) && DiplomeAIdentifiant()) ||
             (!p(35) && RessourceAIdentifiant(GenreSalle)) || (!p(33) && RessourceAIdentifiant(GenreProfesseur));
    // Both parts must have their identifier column: with only field 11 placed, the question is
    // still asked.
    case GenreImportLiensParties: return !(p(11) && p(12)) && DiplomeAIdentifiant();
    case GenreImportModules: return !p(5) && MatiereAIdentifiant();
    // The name column also spares the question.
    case GenreImportEleves: return !p(2) && !p(23) && EleveAIdentifiant();
    default: return false;
  }
}

TExecutionImport::TIssue TExecutionImport::Importer() {
  std::string message;
  if (!ExigencesRemplies(message)) {
    AfficherMessage(0, message, TraduireCle("EcrImportImportImpossible"), MB_Ok);
    return ImportImpossible;
  }
  // Asked before the pass, while nothing has been imported yet; any answer other than yes
  // abandons.
  if (QuestionIdentifiants() &&
      AfficherMessage(0, TraduireCle("EcrImportMessageBtnImporter2") + "\r\n" +
                             TraduireCle("EcrImportVoulezVousContinuerImport"),
                      "", MB_Oui | MB_Non) != ID_Oui)
    return ImportAbandonne;
  ImporterSansControle();
  // Reading failures were already shown by the pass; this shows what the handlers reported, if
  // anything.
  if (!Rapport().empty()) AfficherMessage(0, Rapport(), TraduireCle("EcrImportRapportDImport"), MB_Ok);
  return ImportFait;
}
