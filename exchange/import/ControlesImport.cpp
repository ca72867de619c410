/*
 * Checks and reads the cells of an import file in two passes told apart by PasseDeVerification.
 * The check pass prepares a log entry, runs the reader, reports its answer and adds the entry to a
 * record table; the import pass runs the same reader without logging and reads nothing on an
 * ignored line. Both fill the shared ValeursLigneImport, which InitialiserValeursLigneImport must
 * reset before each line. The readers answer 0 when there is nothing to report, 1 below the
 * minimum, 2 above the maximum, 3 malformed, 4 not a whole number of places, 5 trimmed.
 */
#include "exchange/import/ControlesImport.h"

#include <cmath>
#include <algorithm>
#include <cstring>
#include <memory>

#include "data/courses/SupTypologieCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/UniteTable.h"
#include "framework/Semaines.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"

// Highest column number logged since CreerTableErreursImport set it to 0. AjouterEntreeErreur
// raises it and nothing here lowers it in between.
int NbColonnesApercu = 0;
// Line number given to the entries the checks log, from 1. PasserLigneSuivante moves it, so that
// call belongs after the last cell of a line, not between two cells.
std::int32_t NumeroLigneImport = 1;
// While this is 1 the import pass reads no cell; the check pass does not look at it.
std::uint8_t LigneImportIgnoree = 0;
std::string MotifLigneIgnoree;
std::int32_t NbLignesIgnorees = 0;
std::vector<TLigneIgnoreeImport> LignesIgnoreesImport;
// Values of the current line, filled cell by cell in either pass. A reader that refuses a text may
// leave its field alone, so what InitialiserValeursLigneImport put there serves as the default.
TypeValeursLigneImport ValeursLigneImport;

namespace {

// Longest text a short string of the log record can hold; cell texts and messages are cut to it.
constexpr std::size_t kLongueurTexte = 255;

// Both the handle of the log table and its current record: a search or a step overwrites the
// fields, so a record is copied out with Entree before the next call. Null means that there is no
// log.
TFicheErreurImport* table = nullptr;
// The one entry under construction, between PreparerEntreeErreur and AjouterEntreeErreur. A check
// must finish its entry before another starts, since preparing wipes it.
TEntreeErreurImport entree;
// Null when no progress window is shown; the functions that use it then do nothing or answer
// false.
std::unique_ptr<TFenetreAttenteDonnees> progression;

// Copies the current record into an entry that later searches do not change. A flag byte other
// than 0 counts as true.
TEntreeErreurImport Entree(const TFicheErreurImport& f) {
  TEntreeErreurImport e;
  e.Ligne = f.Ligne;
  e.Colonne = f.Colonne;
  e.LigneIgnoree = f.LigneIgnoree != 0;
  e.EnErreur = f.EnErreur != 0;
  e.NonImporte = f.NonImporte != 0;
  e.TexteCellule = LireChaineCourte(f.TexteCellule, 255);
  e.Message = LireChaineCourte(f.Message, 255);
  return e;
}

// Characters of code 32 or below removed at both ends.
std::string Rogner(const std::string& texte) {
  // The bytes are compared as unsigned: with a signed char, an accented letter such as E9 would be
  // negative, hence below the space, and would be trimmed away.
  std::size_t debut = 0, fin = texte.size();
  while (debut < fin && static_cast<unsigned char>(texte[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<unsigned char>(texte[fin - 1]) <= ' ') --fin;
  return texte.substr(debut, fin - debut);
}

// The line break separates the two parts for whoever shows the message. The whole is cut to 255
// characters, so a long text loses the end of its reason first.
std::string Message(const std::string& action, const std::string& motif) {
  return (action + "\r\n" + motif).substr(0, kLongueurTexte);
}

// Steps common to the texts: trimming (result 5 when a space ends the text)
// and cutting to the maximum (result 2).
int Travail(const std::string& texte, bool rogner, int maximum, std::string& travail) {
  int resultat = 0;
  travail.clear();
  if (rogner && !texte.empty()) {
    // Only a space at an end answers 5; a tab or another control character is removed too, but
    // silently.
    if (texte.front() == ' ' || texte.back() == ' ') resultat = 5;
    travail = Rogner(texte);
  }
  // Tested after the trimming, so blanks at the ends cannot by themselves make a text too long.
  // The answer 2 replaces 5: with a maximum of 5, "ABCDEFG " becomes "ABCDE" and only the cut is
  // reported.
  if (static_cast<int>(travail.size()) > maximum) {
    travail = Rogner(texte.substr(0, static_cast<std::size_t>(maximum)));
    resultat = 2;
  }
  return resultat;
}

// The pass is read from a flag of the import file. A file that is not a TOWKFichierImport, or has
// the flag off, gets the import pass: values are read and nothing is logged.
bool PasseDeVerification(const TOWKFichierImportExport& f) {
  const auto* import = dynamic_cast<const TOWKFichierImport*>(&f);
  return import && import->IgnorerErreurNombreColonnes;
}

// Changes a to z only, whatever the locale; accented letters keep their case.
std::string MajusculesAscii(std::string texte) {
  for (char& c : texte)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return texte;
}

// A text check: the cell read into its value, cut to the maximum; the check
// pass logs a cut or trimmed value as corrected. `texteJournal` is the cell
// text the log keeps.
void VerifierTexte(TOWKFichierImportExport& f, int col, bool& continuer, const std::string& texte, int minimum,
                   int maximum, std::string& valeurLigne, const std::string& texteJournal) {
  // The log receives `texteJournal` while the reader gets `texte`: a password is thus checked on
  // its real length although only its mask is kept.
  if (PasseDeVerification(f)) {
    PreparerEntreeErreur(texteJournal, NumeroLigneImport, col, false);
    const int resultat = LireTexteImport(texte, true, minimum, valeurLigne, maximum);
    if (resultat == 2)
      SignalerErreurChamp(TraduireCle("SupImportErreurChampCorrige"), TraduireCle("SupImportErreurChampTropLong"));
    if (resultat == 5)
      SignalerErreurChamp(TraduireCle("SupImportErreurChampCorrige"),
                          TraduireCle("SupImportErreurBlancsEnBoutDeChaine"));
    AjouterEntreeErreur();
    return;
  }
  // An ignored line skips only the reading; `continuer` is set all the same.
  if (LigneImportIgnoree != 1) LireTexteImport(texte, true, minimum, valeurLigne, maximum);
  continuer = true;
}

// Ties one answer of a reader to the message to log. Each check brings its own rows, so the same
// answer 2 can mean a daily limit for one column and too long a text for another.
struct TRapport {
  int resultat;
  bool ignore;  // the cell is not imported (else imported corrected)
  const char* motif;
};

// An answer without a row leaves the entry free of error. Should two rows share an answer, the
// later one would win, as SignalerErreurChamp overwrites the message.
void Rapporter(int resultat, std::initializer_list<TRapport> rapports) {
  for (const TRapport& r : rapports)
    if (r.resultat == resultat)
      SignalerErreurChamp(r.ignore ? TraduireCle("SupImportErreurChampIgnore") : TraduireCle("SupImportErreurChampCorrige"),
                          TraduireCle(r.motif));
}

// The protocol of a check: the check pass logs what `lire` answers, the
// import pass reads unless the line is ignored.
template <class Lecture>
void Verifier(TOWKFichierImportExport& f, int col, bool& continuer, const std::string& texte, Lecture lire,
              std::initializer_list<TRapport> rapports, bool nonImporte = false) {
  if (PasseDeVerification(f)) {
    // These three calls must keep their order: preparing clears the entry, Rapporter writes the
    // error into it, and adding copies it to the table.
    PreparerEntreeErreur(texte, NumeroLigneImport, col, nonImporte);
    Rapporter(lire(), rapports);
    AjouterEntreeErreur();
    return;
  }
  // The answer is dropped here: what the check pass reported as corrected is corrected again in
  // the same way by the same reader.
  if (LigneImportIgnoree != 1) lire();
  continuer = true;
}

std::int64_t PlacesDuJour() { return BlocPreferencesBase.PlacesParJour; }
// Returned in 64 bits, so that the annual limit of 52 weeks is also multiplied in 64 bits.
std::int64_t PlacesDeLaSemaine() { return BlocPreferencesBase.PlacesSemaine(); }
int PlacesDeLHeure() { return BlocPreferencesBase.PlacesParHeure(); }

#define Q_MOTIF(cle) Q_CLE_TRADUCTION(cle)

// Reads a duration and stores it in places. With 4 places an hour, "2h30" gives 150 / 15 = 10
// places; "2h20" gives 9, and the 5 minutes left over are dropped and reported. A value above
// `maximum` is lowered to it.
void VerifierMaximum(TOWKFichierImportExport& f, int col, bool& continuer, const std::string& texte,
                     std::int64_t& valeur, std::int64_t maximum, const char* motifMaximum) {
  Verifier(f, col, continuer, texte,
           [&] { return LireDureeImport(texte, DureeEnPlaces, 0, valeur, maximum, PlacesDeLHeure()); },
           {{2, false, motifMaximum},
            {3, false, Q_MOTIF("SupImportErreurChampMalFormeDefaut")},
            {4, false, Q_MOTIF("SupImportErreurValeurNonMultiplePasHoraire")}});
}

// A text that is no number is reported as ignored and the field keeps its value; a number outside
// 0 to `maximum` is moved to the nearer bound and reported as corrected.
void VerifierEffectif(TOWKFichierImportExport& f, int col, bool& continuer, const std::string& texte,
                      std::int64_t& valeur, std::int64_t maximum) {
  Verifier(f, col, continuer, texte, [&] { return LireEntierBorne(texte, 0, maximum, valeur); },
           {{1, false, Q_MOTIF("SupImportErreurValeurNegative")},
            {2, false, Q_MOTIF("SupImportErreurSeuilMaxDepasse")},
            {3, true, Q_MOTIF("SupImportErreurChampMalForme")}});
}

// Counts start at 1, so "0" is stored as 1. A text that is no number is reported as corrected, not
// ignored, since the value the field already holds stands in for it.
void VerifierNombre(TOWKFichierImportExport& f, int col, bool& continuer, const std::string& texte,
                    std::int64_t& valeur, std::int64_t maximum) {
  Verifier(f, col, continuer, texte, [&] { return LireEntierBorne(texte, 1, maximum, valeur); },
           {{1, false, Q_MOTIF("SupImportErreurValeurNegativeOuNulle")},
            {2, false, Q_MOTIF("SupImportErreurSeuilMaxDepasse")},
            {3, false, Q_MOTIF("SupImportErreurChampMalFormeDefaut")}});
}

void VerifierProprietaire(TOWKFichierImportExport& f, int col, bool& continuer, const std::string& texte,
                          std::string& valeur) {
  if (!PasseDeVerification(f)) {
    // For a user who is not administrator the column is passed over: the owner stays the connected
    // user set by InitialiserValeursLigneImport.
    if (LigneImportIgnoree != 1 && EstAdministrateurBaseCourante()) LireTexteImport(texte, true, 0, valeur, 3);
    continuer = true;
    return;
  }
  PreparerEntreeErreur(texte, NumeroLigneImport, col, false);
  const int resultat = LireTexteImport(texte, true, 0, valeur, 3);
  Rapporter(resultat, {{2, false, Q_MOTIF("SupImportErreurChampTropLong")},
                       {5, false, Q_MOTIF("SupImportErreurBlancsEnBoutDeChaine")}});
  // Only a code read without correction is looked up; otherwise the message for an unknown user
  // would replace the one just reported.
  if (resultat == 0) {
    bool inconnu;
    if (EstAdministrateurBaseCourante()) {
      TGardePosition garde(Utilisateurs);
      inconnu = !ChercherUtilisateurParCode(valeur);
    } else {
      // A user who is not administrator can name only himself: another code is reported as unknown
      // even if that user exists.
      inconnu = valeur != CodeUtilisateurConnecte;
    }
    if (inconnu)
      SignalerErreurChamp(TraduireCle("SupImportErreurChampCorrige"),
                          TraduireCleFormat("SupConstCet_utilisateur_est_inconnu,_il_sera_rem8", {CodeUtilisateurConnecte}));
  }
  AjouterEntreeErreur();
}

void VerifierPonderation(TOWKFichierImportExport& f, int col, bool& continuer, const std::string& texte,
                         std::int64_t& valeurLigne) {
  const bool verification = PasseDeVerification(f);
  // Unlike in Verifier, an ignored line returns at once, with neither the value nor `continuer`
  // touched.
  if (!verification && LigneImportIgnoree == 1) return;
  if (verification) PreparerEntreeErreur(texte, NumeroLigneImport, col, false);
  // Starts at 0, the value kept when the text is no number.
  double v = 0;
  const int resultat = LireReelBorne(texte, v, 0, 10);
  // The weighting is stored as a whole number of 1/36000: "1,5" gives 54000 and the highest, 10,
  // gives 360000.
  const double unites = v * 36000;
  valeurLigne = std::llround(unites);
  if (verification) {
    const std::string corrige = TraduireCle("SupImportErreurChampCorrige");
    // "0,3333" gives 11998.8, stored as 11999 and reported as rounded. The tolerance of 0.001
    // absorbs the binary error of values such as 1.1, whose product should be whole. The bounds 0
    // and 10 give whole numbers, so a clamped value needs no such test.
    if (resultat == 0 && std::fabs(unites - std::round(unites)) > 0.001)
      SignalerErreurChamp(corrige, TraduireCle("SupImportErreurPonderationArrondie"));
    if (resultat == 1) SignalerErreurChamp(corrige, TraduireCle("SupImportErreurValeurNegative"));
    if (resultat == 2) SignalerErreurChamp(corrige, TraduireCle("SupImportErreurSeuilMaxDepasse"));
    if (resultat == 3) SignalerErreurChamp(corrige, TraduireCle("SupImportErreurChampMalFormeDefaut"));
    AjouterEntreeErreur();
  } else {
    continuer = true;
  }
}

}  // namespace

// ---------------------------------------------------------------- log

TFicheErreurImport* TableErreursImport() { return table; }

// Called again, it starts an empty log, as the former table is freed first. The index orders
// entries by line, then column, which the searches and the walk of SignalerLigneIgnoree rely on.
// The keys take addresses inside the record, so the table must exist before they are declared.
void CreerTableErreursImport() {
  LibererTableErreursImport();
  XiCreer(table, 0, Integer(sizeof(TFicheErreurImport)), 1);
  XiDeclarerIndex(table, 1, 2, true);
  XiDeclarerCle(table, 1, 1, &table->Ligne, 4, ComparerCardinal);
  XiDeclarerCle(table, 1, 2, &table->Colonne, 4, ComparerCardinal);
  NbColonnesApercu = 0;
}

// May be called with no table. The pointer is cleared because the other functions take null for
// the absence of a log.
void LibererTableErreursImport() {
  if (table) XiLiberer(table);
  table = nullptr;
}

// Starts from a blank entry, so no error or message of the previous cell carries over. Nothing
// reaches the table until AjouterEntreeErreur.
void PreparerEntreeErreur(const std::string& texteCellule, std::int32_t ligne, int colonne, bool nonImporte) {
  entree = TEntreeErreurImport{};
  entree.TexteCellule = texteCellule.substr(0, kLongueurTexte);
  entree.Ligne = static_cast<std::uint32_t>(ligne);
  entree.Colonne = static_cast<std::uint32_t>(colonne);
  entree.NonImporte = nonImporte;
}

// When called more than once for an entry, the last message stays. It touches only the entry being
// built, so cells already logged do not change.
void SignalerErreurChamp(const std::string& action, const std::string& motif) {
  entree.EnErreur = true;
  entree.Message = Message(action, motif);
}

void AjouterEntreeErreur() {
  if (!table) return;
  // Cleared as a whole, so that nothing of the record last read or written stays behind, such as
  // the tail of a longer text.
  std::memset(static_cast<void*>(table), 0, sizeof(TFicheErreurImport));
  table->Ligne = entree.Ligne;
  table->Colonne = entree.Colonne;
  table->LigneIgnoree = entree.LigneIgnoree ? 1 : 0;
  table->EnErreur = entree.EnErreur ? 1 : 0;
  table->NonImporte = entree.NonImporte ? 1 : 0;
  EcrireChaineCourte(table->TexteCellule, 255, entree.TexteCellule);
  EcrireChaineCourte(table->Message, 255, entree.Message);
  // Only an entry the table accepted can raise the column count.
  if (XiAjouter(table)) NbColonnesApercu = std::max(NbColonnesApercu, static_cast<int>(entree.Colonne));
}

// To be called once the cells of the line are logged, since it marks existing entries and adds
// none. Each cell's own message is replaced by that of the line, while its error flag stays as it
// was.
void SignalerLigneIgnoree(std::int32_t ligne, const std::string& motif) {
  if (!table) return;
  const auto numero = static_cast<std::uint32_t>(ligne);
  const std::string message = Message(TraduireCle("SupImportErreurLigneIgnoree"), motif);
  std::memset(static_cast<void*>(table), 0, sizeof(TFicheErreurImport));
  // Column 0 sorts before the real columns, numbered from 1, so the search lands on the line's
  // first entry. That is no exact match, which is why the loop accepts any positive status and
  // checks the line number itself.
  table->Ligne = numero;
  XiChercher(table, 1);
  while (XiStatut > 0 && table->Ligne == numero) {
    table->LigneIgnoree = 1;
    EcrireChaineCourte(table->Message, 255, message);
    // Neither key field has changed, so the entry keeps its place in the index and the walk can go
    // on from it.
    XiModifier(table);
    XiSuivant(table, 1);
  }
}

// Answers false, with `e` untouched, when there is no log or no entry for exactly this cell. The
// search replaces the table's current record, so it must not be called in the middle of a walk.
bool LireEntreeErreur(std::uint32_t ligne, std::uint32_t colonne, TEntreeErreurImport& e) {
  if (!table) return false;
  std::memset(static_cast<void*>(table), 0, sizeof(TFicheErreurImport));
  table->Ligne = ligne;
  table->Colonne = colonne;
  XiChercher(table, 1);
  if (XiStatut != XiStatutLu) return false;
  e = Entree(*table);
  return true;
}

// A missing cell gives a default entry, which looks like a cell without error; LireEntreeErreur
// tells the two apart.
TEntreeErreurImport EntreeErreur(std::uint32_t ligne, std::uint32_t colonne) {
  TEntreeErreurImport e;
  LireEntreeErreur(ligne, colonne, e);
  return e;
}

// The entries come in index order, by line then column, whatever the order in which they were
// added.
std::vector<TEntreeErreurImport> EntreesErreurImport() {
  std::vector<TEntreeErreurImport> entrees;
  if (!table) return entrees;
  for (bool lue = XiPremier(table, 1); lue; lue = XiSuivant(table, 1)) entrees.push_back(Entree(*table));
  return entrees;
}

// Last in index order, that is the highest line and its highest column, not necessarily the entry
// added last.
bool DerniereEntreeErreur(TEntreeErreurImport& e) {
  if (!table || !XiDernier(table, 1)) return false;
  e = Entree(*table);
  return true;
}

// The hook may give no window, and the import then runs without one. The maximum of 0 is
// provisional: each AvancerFenetreProgression sets the real one.
void AfficherFenetreProgression(const std::string& texte, bool interruption) {
  progression = CreerFenetreAttenteHook(texte);
  if (!progression) return;
  if (interruption) progression->ProposerInterruption();
  progression->SetValeurMax(0);
  progression->Afficher();
}

bool InterruptionDemandee() { return progression && progression->Interrompu(); }

void AvancerFenetreProgression(std::int64_t position, std::int64_t maximum) {
  if (!progression) return;
  // The window counts in 32 bits: large sources are counted in kilobytes.
  const int decalage = maximum > 0x7FFFFFFF ? 10 : 0;
  // Both numbers are shifted alike to keep their ratio: a source of 3221225472 bytes counts as
  // 3145728. A position past the end is held at the maximum.
  progression->SetValeurMax(Integer(maximum >> decalage));
  progression->SetValeur(Integer(std::min(position, maximum) >> decalage));
}

void FermerFenetreProgression() {
  if (progression) progression->Masquer();
  progression.reset();
}

// With a null file the line number still advances and the window is left as it was. Progress
// follows the amount of source read, not the number of lines.
void PasserLigneSuivante(const TOWKFichierImport* fichier) {
  ++NumeroLigneImport;
  if (fichier) AvancerFenetreProgression(std::int64_t(fichier->PositionLecture), std::int64_t(fichier->TailleSource));
}

// ---------------------------------------------------------------- readers

int LireTexteImport(const std::string& texte, bool rogner, int minimum, std::string& valeur, int maximum) {
  std::string travail;
  int resultat = Travail(texte, rogner, maximum, travail);
  // A text too short leaves `valeur` alone, so its default stays. The length is taken after
  // trimming: with a minimum of 1, a cell of three spaces counts as empty and answers 1.
  if (static_cast<int>(travail.size()) < minimum) return 1;
  valeur = travail;
  return resultat;
}

int LireEMailImport(const std::string& texte, int minimum, std::string& valeur, int maximum) {
  std::string travail;
  int resultat = Travail(texte, true, maximum, travail);
  if (static_cast<int>(travail.size()) < minimum) resultat = 1;
  // An address that was cut or trimmed, or is empty, is stored as it now stands; only one read
  // without correction goes on to the test of its form.
  if (resultat != 0 || travail.empty()) {
    valeur = travail;
    return resultat;
  }
  // The two signs may stand anywhere and in any order. On 3 the former value stays.
  if (travail.find('@') == std::string::npos || travail.find('.') == std::string::npos) return 3;
  valeur = travail;
  return 0;
}

// The bounds themselves are allowed. With 1 to 99, "0" stores 1 and answers 1, "120" stores 99 and
// answers 2, and a text that is no number answers 3 and leaves `valeur` as it was.
int LireEntierBorne(const std::string& texte, std::int64_t minimum, std::int64_t maximum, std::int64_t& valeur) {
  Int64 lu = 0;
  if (!TryStrToInt64(texte, lu)) return 3;
  int resultat = 0;
  valeur = lu;
  if (valeur < minimum) valeur = minimum, resultat = 1;
  if (valeur > maximum) valeur = maximum, resultat = 2;
  return resultat;
}

// Bounds and answers work as in LireEntierBorne. The French settings are passed explicitly, so the
// result does not depend on the number format of the system.
int LireReelBorne(const std::string& texte, double& valeur, double minimum, double maximum) {
  double lu = 0;
  if (!TryStrToFloat(texte, lu, TFormatSettings::French())) return 3;
  int resultat = 0;
  valeur = lu;
  if (valeur < minimum) valeur = minimum, resultat = 1;
  if (valeur > maximum) valeur = maximum, resultat = 2;
  return resultat;
}

// Unlike the number readers, it writes its result even when the text is no date: `defaut` then
// replaces what `date` held.
int LireDateImport(const std::string& texte, TDateTime& date, TDateTime minimum, TDateTime maximum, TDateTime defaut) {
  TDateTime lue = 0;
  if (!TryStrToDate(texte, lue, TFormatSettings::French())) {
    date = defaut;
    return 3;
  }
  int resultat = 0;
  date = lue;
  if (date < minimum) date = minimum, resultat = 1;
  if (date > maximum) date = maximum, resultat = 2;
  return resultat;
}

// Reads hours and minutes ("1h30") or decimal hours ("1,5"), both 90 minutes, and stores minutes,
// hundredths of an hour or places according to `mode`. An empty text or a lone sign answers 0 and
// leaves `valeur` alone. `placesParHeure` matters only for places.
int LireDureeImport(const std::string& texte, int mode, std::int64_t minimum, std::int64_t& valeur,
                    std::int64_t maximum, int placesParHeure) {
  std::string t = Rogner(texte);
  if (t.empty()) return 0;
  int signe = 1;
  if (t[0] == '+' || t[0] == '-') {
    signe = t[0] == '-' ? -1 : 1;
    t.erase(0, 1);
  }
  if (t.empty()) return 0;
  // Length of a place in minutes: 4 places an hour give 15. A count of 0 is taken as one place an
  // hour, which spares a division by zero.
  const std::int64_t minutesPlace = placesParHeure > 0 ? 60 / placesParHeure : 60;
  std::int64_t heures = 0, fraction = 0, echelle = 100;
  bool separateur = false, decimal = false;
  // Runs after each character on what has been read so far, so `valeur` is rewritten as the
  // reading goes on. `dernier` marks the last character, when the result is final.
  auto convertir = [&](bool dernier) {
    std::int64_t total;
    if (decimal) {
      if (fraction >= 100) return 3;
      // `echelle` is the weight of the decimals read so far: "1,5" has fraction 5 and weight 10,
      // so 5 * 10 * 60 / 100 = 30 minutes; "1,25" has 25 and 1, so 15 minutes.
      total = fraction * echelle * 60 / 100 + heures * 60;
    } else {
      if (fraction >= 60) return 3;
      total = heures * 60 + fraction;
    }
    int resultat = 0;
    switch (mode) {
      case DureeEnMinutes: valeur = total; break;
      case DureeEnCentiemes: valeur = total * 100 / 60; break;
      case DureeEnPlaces:
        valeur = total / minutesPlace;
        // A remainder means nothing while digits are still to come: with places of 15 minutes, the
        // "1h3" of "1h30" leaves 3 minutes over, yet the whole text makes exactly 6 places.
        if (dernier && total % minutesPlace != 0) resultat = 4;
        break;
      default: return 0;
    }
    valeur *= signe;
    // More digits can only raise a positive value, so one above the maximum ends the reading at
    // once, which also stops a long run of digits from overflowing `heures`. The minimum waits for
    // the last character: with a minimum of 1 place, the leading "0" of "0h30" must not be
    // refused. Negative values mirror this.
    if ((signe > 0 || dernier) && valeur > maximum) valeur = maximum, resultat = 2;
    if ((signe < 0 || dernier) && valeur < minimum) valeur = minimum, resultat = 1;
    return resultat;
  };
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c >= '0' && c <= '9') {
      if (!separateur) {
        heures = heures * 10 + (c - '0');
      } else {
        fraction = fraction * 10 + (c - '0');
        echelle /= 10;
      }
    } else if (separateur) {
      // A second separator is malformed: "1h30m" stops here at the "m".
      return 3;
    } else {
      // The first character that is no digit separates the two parts, be it "h" or ":". Only a
      // comma or a point makes the digits after it decimals of an hour instead of minutes.
      separateur = true;
      decimal = c == ',' || c == '.';
      echelle = 100;
    }
    if (const int resultat = convertir(i + 1 == t.size())) return resultat;
  }
  return 0;
}

// Splits "<Annuel> Semestre 1" into "Annuel" and "Semestre 1". The text is cut at the first ">",
// and its first character is dropped without being looked at. Both names must be non-empty; on a
// false answer the two outputs may already have changed.
bool SeparerCalendrierPeriode(const std::string& texte, std::string& calendrier, std::string& periode) {
  const std::size_t chevron = texte.find('>');
  if (chevron == std::string::npos) return false;
  periode = Rogner(texte.substr(chevron + 1)).substr(0, kLongueurTexte);
  calendrier = chevron >= 1 ? Rogner(texte.substr(1, chevron - 1)) : std::string();
  return !calendrier.empty() && !periode.empty();
}

// Blanks at the ends do not count, and case is ignored for unaccented letters only: two names that
// differ by the case of an accented letter are different.
bool MemesNomsCalendrier(const std::string& a, const std::string& b) {
  return MajusculesAscii(Rogner(a)) == MajusculesAscii(Rogner(b));
}

namespace {

// The trimming of the week domains and calendar periods: result 5 when a
// space ends the text.
int RognerDomaine(const std::string& texte, bool rogner, std::string& travail) {
  // Set first, so the text is handed on unchanged when no trimming is asked for.
  travail = texte;
  if (!rogner || texte.empty()) return 0;
  travail = Rogner(texte);
  return texte.front() == ' ' || texte.back() == ' ' ? 5 : 0;
}

}  // namespace

int LireDomaineImport(const std::string& texte, bool rogner, std::string& valeur) {
  std::string travail;
  const int resultat = RognerDomaine(texte, rogner, travail);
  TypeDomaineHebdomadaire semaines;
  // The text is parsed only to see whether it gives at least one week. The brackets are added
  // here, so the cell holds just what stands between them. The user's numbering preference and the
  // first date of the base decide which weeks the numbers mean.
  TMethodesDomaine::TexteCalendaireEnDomaine("[" + travail + "]",
                                             ParametresUtilisateur()->Valeurs().NumerosSemainesCalendaires, semaines,
                                             PremiereDateBase());
  // The text is stored, not the weeks, and this happens even when the answer is 3.
  valeur = travail;
  return semaines.EstVide() ? 3 : resultat;
}

// Looks the period up with PeriodeDeCalendrier. The weeks it is given to fill are dropped, as only
// its answer counts here.
int LirePeriodeCalendrierImport(const std::string& texte, bool rogner, std::string& valeur) {
  return LirePeriodeCalendrierImport(texte, rogner, valeur, [](const std::string& calendrier, const std::string& periode) {
    TypeDomaineHebdomadaire semaines;
    return PeriodeDeCalendrier(calendrier, periode, semaines);
  });
}

int LirePeriodeCalendrierImport(
    const std::string& texte, bool rogner, std::string& valeur,
    const std::function<bool(const std::string& calendrier, const std::string& periode)>& periodeExiste) {
  std::string travail;
  const int resultat = RognerDomaine(texte, rogner, travail);
  // Stored before any check: on 3, `valeur` holds the refused text.
  valeur = travail;
  std::string calendrier, periode;
  // The order matters: the names are split before they are looked up, and an empty function
  // answers 3 instead of being called, which would throw.
  if (!SeparerCalendrierPeriode(travail, calendrier, periode) || !periodeExiste ||
      !periodeExiste(calendrier, periode))
    return 3;
  return resultat;
}

// ---------------------------------------------------------------- checks

std::string MasqueMotDePasseImport(const std::string& texte) { return texte.empty() ? "" : "********"; }

void VerifierImportCodeMatiere(TOWKFichierImportExport& aFichier, int aCol, int, int, int, bool& aContinuer,
                               std::string& aTexte, bool&) {
  VerifierTexte(aFichier, aCol, aContinuer, aTexte, 0, 16, ValeursLigneImport.CodeMatiere, aTexte);
}

void VerifierImportMotDePasseProfesseur(TOWKFichierImportExport& aFichier, int aCol, int, int, int,
                                        bool& aContinuer, std::string& aTexte, bool&) {
  // The import pass reads passwords for an administrator only; for another user it goes on without
  // one. The check pass has no such condition and logs the column for all users, with the mask in
  // place of the text.
  if (!PasseDeVerification(aFichier) && !EstAdministrateurBaseCourante()) {
    aContinuer = true;
    return;
  }
  VerifierTexte(aFichier, aCol, aContinuer, aTexte, 0, 255, ValeursLigneImport.MotDePasse,
                MasqueMotDePasseImport(aTexte));
}

void VerifierImportMemoCours(TOWKFichierImportExport& aFichier, int aCol, int, int, int, bool& aContinuer,
                             std::string& aTexte, bool&) {
  VerifierTexte(aFichier, aCol, aContinuer, aTexte, 0, 255, ValeursLigneImport.MemoCours, aTexte);
  if (PasseDeVerification(aFichier)) return;
  // Each section sign (A7 in CP1252) becomes CR LF. The limit of 255 was applied before this, so
  // the memo can end up longer: a sign between "A" and "B" turns 3 characters into 4.
  std::string memo;
  for (char c : ValeursLigneImport.MemoCours) memo += c == '\xA7' ? std::string("\r\n") : std::string(1, c);
  ValeursLigneImport.MemoCours = memo;
}

// The macro takes the maximum before the minimum, the reverse of VerifierTexte. The checks it
// makes differ only in the field they fill and in these two lengths.
#define Q_CONTROLE_TEXTE(nom, valeur, maximum, minimum)                                                     \
  void nom(TOWKFichierImportExport& aFichier, int aCol, int, int, int, bool& aContinuer, std::string& aTexte, \
           bool&) {                                                                                          \
    VerifierTexte(aFichier, aCol, aContinuer, aTexte, minimum, maximum, ValeursLigneImport.valeur, aTexte);  \
  }
// With a minimum of 0 an empty cell empties the field; with 1 it leaves the default there. Two
// checks may fill the same field under different limits: CodeRessource takes at most 16 characters
// from one and 255 from the other.
Q_CONTROLE_TEXTE(VerifierImportIdentMatiere, IdentMatiere, 80, 0)
Q_CONTROLE_TEXTE(VerifierImportLibelleMatiere, LibelleMatiere, 30, 1)
Q_CONTROLE_TEXTE(VerifierImportFamilleMatiere, FamilleMatiere, 28, 0)
Q_CONTROLE_TEXTE(VerifierImportLibelleLongMatiere, LibelleLongMatiere, 65, 0)
Q_CONTROLE_TEXTE(VerifierImportIdentRessource, IdentRessource, 80, 0)
Q_CONTROLE_TEXTE(VerifierImportCodeRessource, CodeRessource, 16, 0)
Q_CONTROLE_TEXTE(VerifierImportCodeDiplome, CodeRessource, 255, 0)
Q_CONTROLE_TEXTE(VerifierImportNomRessource, NomRessource, 30, 1)
Q_CONTROLE_TEXTE(VerifierImportNomDiplome, NomRessource, 255, 1)
Q_CONTROLE_TEXTE(VerifierImportNomJeuneFilleProfesseur, NomJeuneFille, 30, 1)
Q_CONTROLE_TEXTE(VerifierImportFamilleRessource, FamilleRessource, 28, 0)
Q_CONTROLE_TEXTE(VerifierImportCiviliteProfesseur, Civilite, 5, 0)
Q_CONTROLE_TEXTE(VerifierImportPrenomProfesseur, Prenom, 30, 0)
Q_CONTROLE_TEXTE(VerifierImportAdresse1Professeur, Adresse1, 60, 0)
Q_CONTROLE_TEXTE(VerifierImportAdresse2Professeur, Adresse2, 60, 0)
Q_CONTROLE_TEXTE(VerifierImportCodePostalProfesseur, CodePostal, 5, 0)
Q_CONTROLE_TEXTE(VerifierImportVilleProfesseur, Ville, 30, 0)
Q_CONTROLE_TEXTE(VerifierImportTelFixeProfesseur, TelFixe, 20, 0)
Q_CONTROLE_TEXTE(VerifierImportTelPortableProfesseur, TelPortable, 20, 0)
Q_CONTROLE_TEXTE(VerifierImportMatieresProfesseur, MatieresProfesseur, 255, 0)
Q_CONTROLE_TEXTE(VerifierImportCodesMatieresProfesseur, CodesMatieresProfesseur, 255, 0)
Q_CONTROLE_TEXTE(VerifierImportIdentsMatieresProfesseur, IdentsMatieresProfesseur, 255, 0)
Q_CONTROLE_TEXTE(VerifierImportLibelleLongDiplome, LibelleLongDiplome, 73, 0)
Q_CONTROLE_TEXTE(VerifierImportIdentEtudiant, IdentEtudiant, 80, 0)
Q_CONTROLE_TEXTE(VerifierImportIdentDiplomeEtudiant, IdentDiplomeEtudiant, 255, 0)
Q_CONTROLE_TEXTE(VerifierImportNomEtudiant, NomEtudiant, 25, 0)
Q_CONTROLE_TEXTE(VerifierImportNomJeuneFilleEtudiant, NomJeuneFilleEtudiant, 25, 0)
Q_CONTROLE_TEXTE(VerifierImportPrenomEtudiant, PrenomEtudiant, 25, 0)
Q_CONTROLE_TEXTE(VerifierImportSexeEtudiant, SexeEtudiant, 1, 0)
Q_CONTROLE_TEXTE(VerifierImportNumeroNationalEtudiant, NumeroNationalEtudiant, 16, 0)
Q_CONTROLE_TEXTE(VerifierImportEMailEtudiant, EMailEtudiant, 60, 0)
Q_CONTROLE_TEXTE(VerifierImportRedoublantEtudiant, RedoublantEtudiant, 1, 0)
Q_CONTROLE_TEXTE(VerifierImportNationaliteEtudiant, NationaliteEtudiant, 30, 0)
Q_CONTROLE_TEXTE(VerifierImportLieuNaissanceEtudiant, LieuNaissanceEtudiant, 30, 0)
Q_CONTROLE_TEXTE(VerifierImportDiplomeEtudiant, DiplomeEtudiant, 255, 0)
Q_CONTROLE_TEXTE(VerifierImportCodeDiplomeEtudiant, CodeDiplomeEtudiant, 255, 0)
Q_CONTROLE_TEXTE(VerifierImportAdresse1Etudiant, Adresse1Etudiant, 60, 0)
Q_CONTROLE_TEXTE(VerifierImportAdresse2Etudiant, Adresse2Etudiant, 60, 0)
Q_CONTROLE_TEXTE(VerifierImportCodePostalEtudiant, CodePostalEtudiant, 5, 0)
Q_CONTROLE_TEXTE(VerifierImportVilleEtudiant, VilleEtudiant, 30, 0)
Q_CONTROLE_TEXTE(VerifierImportTelFixeEtudiant, TelFixeEtudiant, 20, 0)
Q_CONTROLE_TEXTE(VerifierImportTelPortableEtudiant, TelPortableEtudiant, 20, 0)
Q_CONTROLE_TEXTE(VerifierImportCursusEtudiant, CursusEtudiant, 60, 0)
Q_CONTROLE_TEXTE(VerifierImportModaliteAdmissionEtudiant, ModaliteAdmissionEtudiant, 60, 0)
Q_CONTROLE_TEXTE(VerifierImportFamilleEtudiant, FamilleEtudiant, 28, 0)
Q_CONTROLE_TEXTE(VerifierImportLibelleLongSalle, LibelleLongSalle, 73, 0)
Q_CONTROLE_TEXTE(VerifierImportSiteSalle, SiteSalle, 30, 0)
Q_CONTROLE_TEXTE(VerifierImportTypologieCours, TypologieCours, 13, 0)
Q_CONTROLE_TEXTE(VerifierImportCodeEnseignantCours, CodesEnseignantsCours, 255, 0)
Q_CONTROLE_TEXTE(VerifierImportNomEnseignantCours, NomsEnseignantsCours, 255, 0)
Q_CONTROLE_TEXTE(VerifierImportPrenomEnseignantCours, PrenomsEnseignantsCours, 255, 0)
Q_CONTROLE_TEXTE(VerifierImportCodeSalleCours, CodesSallesCours, 255, 0)
Q_CONTROLE_TEXTE(VerifierImportCodeDiplomeCours, CodesDiplomesCours, 255, 0)
Q_CONTROLE_TEXTE(VerifierImportLibelleDiplomeCours, LibellesDiplomesCours, 255, 0)
Q_CONTROLE_TEXTE(VerifierImportSalleCours, SallesCours, 255, 0)
Q_CONTROLE_TEXTE(VerifierImportIdentMatiereCours, IdentMatiereCours, 80, 0)
Q_CONTROLE_TEXTE(VerifierImportIdentProfesseurCours, IdentsProfesseursCours, 80, 0)
Q_CONTROLE_TEXTE(VerifierImportIdentDiplomeCours, IdentsDiplomesCours, 80, 0)
Q_CONTROLE_TEXTE(VerifierImportIdentSalleCours, IdentsSallesCours, 80, 0)
Q_CONTROLE_TEXTE(VerifierImportSiteCours, SiteCours, 30, 0)
Q_CONTROLE_TEXTE(VerifierImportNomPartition1, NomPartition1, 30, 0)
Q_CONTROLE_TEXTE(VerifierImportCodePartie1, CodePartie1, 16, 0)
Q_CONTROLE_TEXTE(VerifierImportNomPartie1, NomPartie1, 30, 1)
Q_CONTROLE_TEXTE(VerifierImportNomPartition2, NomPartition2, 30, 0)
Q_CONTROLE_TEXTE(VerifierImportCodePartie2, CodePartie2, 16, 0)
Q_CONTROLE_TEXTE(VerifierImportNomPartie2, NomPartie2, 30, 1)
Q_CONTROLE_TEXTE(VerifierImportIdentDiplomeLien, IdentDiplomeLien, 80, 1)
Q_CONTROLE_TEXTE(VerifierImportIdentPartie1, IdentPartie1, 80, 1)
Q_CONTROLE_TEXTE(VerifierImportIdentPartie2, IdentPartie2, 80, 1)
Q_CONTROLE_TEXTE(VerifierImportCodeCursus, CodeCursus, 20, 1)
Q_CONTROLE_TEXTE(VerifierImportNomCursus, NomCursus, 30, 1)
Q_CONTROLE_TEXTE(VerifierImportCodeModule, CodeModule, 20, 1)
Q_CONTROLE_TEXTE(VerifierImportNomModule, NomModule, 30, 1)
Q_CONTROLE_TEXTE(VerifierImportTypeModule, TypeModule, 13, 1)
#undef Q_CONTROLE_TEXTE

void NoterColonneNonDefinie(TOWKFichierImportExport& aFichier, int aCol, int, int, int, bool&, std::string& aTexte,
                            bool&) {
  // A column without a field matters only to the log: the import pass leaves everything as it was,
  // aContinuer included.
  if (!PasseDeVerification(aFichier)) return;
  PreparerEntreeErreur(aTexte, NumeroLigneImport, aCol, true);
  AjouterEntreeErreur();
}

// All the cells past the last allowed column share one entry that gives their number. It sits one
// column beyond the maximum, so it cannot clash with the entry of a real cell.
void NoterCellulesEnTrop(std::int32_t nombre) {
  if (nombre <= 0) return;
  PreparerEntreeErreur(TraduireCleFormat("EcrImportCellulesEnTrop_D", {Integer(nombre)}), NumeroLigneImport,
                       ColonnesImportMax + 1, true);
  AjouterEntreeErreur();
}

void VerifierImportApportProfesseur(TOWKFichierImportExport& aFichier, int aCol, int, int, int, bool& aContinuer,
                                    std::string& aTexte, bool&) {
  const Integer placesParHeure = BlocPreferencesBase.PlacesParHeure();
  const bool annuel = ParametresEtablissement.ApportProfesseurAnnuel;
  // The limit is in minutes: with 4 places an hour and 200 places a week, 15 * 200 = 3000, that is
  // 50 hours; an annual figure is allowed 52 times as much.
  std::int64_t seuil = std::int64_t{placesParHeure > 0 ? 60 / placesParHeure : 60} * BlocPreferencesBase.PlacesSemaine();
  if (annuel) seuil *= 52;
  const bool verification = PasseDeVerification(aFichier);
  if (!verification && LigneImportIgnoree == 1) return;
  // Both passes read minutes, so that the check reports what the import
  // will store.
  std::int64_t& apport = ValeursLigneImport.Apport;
  if (verification) PreparerEntreeErreur(aTexte, NumeroLigneImport, aCol, false);
  const int resultat = LireDureeImport(aTexte, DureeEnMinutes, 0, apport, seuil);
  // From minutes to hundredths of an hour: "18h30" is 1110 minutes, stored as 1850. It must follow
  // the reading, whose limit is in minutes. It runs for an empty cell too, so the field must then
  // hold its starting value for the line, not an earlier result.
  apport = apport * 100 / 60;
  if (!verification) {
    aContinuer = true;
    return;
  }
  const std::string corrige = TraduireCle("SupImportErreurChampCorrige");
  if (resultat == 1) SignalerErreurChamp(corrige, TraduireCle("SupImportErreurValeurNegative"));
  if (resultat == 2)
    SignalerErreurChamp(corrige, annuel ? TraduireCle("SupImportErreurSeuilAnnuelDepasse")
                                        : TraduireCle("SupImportErreurSeuilHebdoDepasse"));
  if (resultat == 3) SignalerErreurChamp(corrige, TraduireCle("SupImportErreurChampMalFormeDefaut"));
  AjouterEntreeErreur();
}

void VerifierImportMaxJournalierMatiere(TOWKFichierImportExport& aFichier, int aCol, int, int, int, bool& aContinuer,
                                        std::string& aTexte, bool&) {
  VerifierMaximum(aFichier, aCol, aContinuer, aTexte, ValeursLigneImport.MaxJournalierMatiere, PlacesDuJour(),
                  Q_MOTIF("SupImportErreurSeuilJourDepasse"));
}

void VerifierImportMaxHebdomadaireMatiere(TOWKFichierImportExport& aFichier, int aCol, int, int, int,
                                          bool& aContinuer, std::string& aTexte, bool&) {
  VerifierMaximum(aFichier, aCol, aContinuer, aTexte, ValeursLigneImport.MaxHebdomadaireMatiere, PlacesDeLaSemaine(),
                  Q_MOTIF("SupImportErreurSeuilHebdoDepasse"));
}

void VerifierImportMaxJournalierRessource(TOWKFichierImportExport& aFichier, int aCol, int, int, int,
                                          bool& aContinuer, std::string& aTexte, bool&) {
  VerifierMaximum(aFichier, aCol, aContinuer, aTexte, ValeursLigneImport.MaxJournalierRessource, PlacesDuJour(),
                  Q_MOTIF("SupImportErreurSeuilJourDepasse"));
}

void VerifierImportMaxHebdomadaireRessource(TOWKFichierImportExport& aFichier, int aCol, int, int, int,
                                            bool& aContinuer, std::string& aTexte, bool&) {
  VerifierMaximum(aFichier, aCol, aContinuer, aTexte, ValeursLigneImport.MaxHebdomadaireRessource,
                  PlacesDeLaSemaine(), Q_MOTIF("SupImportErreurSeuilHebdoDepasse"));
}

void VerifierImportEffectif(TOWKFichierImportExport& aFichier, int aCol, int, int, int, bool& aContinuer,
                            std::string& aTexte, bool&) {
  VerifierEffectif(aFichier, aCol, aContinuer, aTexte, ValeursLigneImport.Effectif, 999);
}

void VerifierImportEffectifCours(TOWKFichierImportExport& aFichier, int aCol, int, int, int, bool& aContinuer,
                                 std::string& aTexte, bool&) {
  VerifierEffectif(aFichier, aCol, aContinuer, aTexte, ValeursLigneImport.EffectifCours, 99999);
}

void VerifierImportNombreOccurrencesSalle(TOWKFichierImportExport& aFichier, int aCol, int, int, int,
                                          bool& aContinuer, std::string& aTexte, bool&) {
  VerifierNombre(aFichier, aCol, aContinuer, aTexte, ValeursLigneImport.NombreOccurrences, 99);
}

void VerifierImportNombreSeancesCours(TOWKFichierImportExport& aFichier, int aCol, int, int, int, bool& aContinuer,
                                      std::string& aTexte, bool&) {
  VerifierNombre(aFichier, aCol, aContinuer, aTexte, ValeursLigneImport.NombreSeances, 999);
}

void VerifierImportEMailProfesseur(TOWKFichierImportExport& aFichier, int aCol, int, int, int, bool& aContinuer,
                                   std::string& aTexte, bool&) {
  // The former address stays when the new one lacks an "@" or a ".", which is why 3 is reported as
  // ignored while a cut or a trimming is a correction.
  Verifier(aFichier, aCol, aContinuer, aTexte, [&] { return LireEMailImport(aTexte, 0, ValeursLigneImport.EMail, 50); },
           {{2, false, Q_MOTIF("SupImportErreurChampTropLong")},
            {3, true, Q_MOTIF("SupImportErreurEMailMalForme")},
            {5, false, Q_MOTIF("SupImportErreurBlancsEnBoutDeChaine")}});
}

// A birth date after today is reported as too long, as the stored texts say.
void VerifierImportDateNaissanceProfesseur(TOWKFichierImportExport& aFichier, int aCol, int, int, int,
                                           bool& aContinuer, std::string& aTexte, bool&) {
  // Today is still accepted. The two zeros are the lowest date and the value stored for a text
  // that is no date.
  Verifier(aFichier, aCol, aContinuer, aTexte,
           [&] { return LireDateImport(aTexte, ValeursLigneImport.DateNaissance, 0, Date(), 0); },
           {{2, false, Q_MOTIF("SupImportErreurChampTropLong")}, {3, true, Q_MOTIF("SupImportErreurChampMalForme")}});
}

void VerifierImportDateNaissanceEtudiant(TOWKFichierImportExport& aFichier, int aCol, int, int, int,
                                         bool& aContinuer, std::string& aTexte, bool&) {
  // Reads as for a teacher but reports more: a date below the minimum has its own message, and a
  // text that is no date counts as corrected, the field then holding 0.
  Verifier(aFichier, aCol, aContinuer, aTexte,
           [&] { return LireDateImport(aTexte, ValeursLigneImport.DateNaissanceEtudiant, 0, Date(), 0); },
           {{1, false, Q_MOTIF("SupImportErreurValeurHorsLimites")},
            {2, false, Q_MOTIF("SupImportErreurChampTropLong")},
            {3, false, Q_MOTIF("SupImportErreurChampMalForme")}});
}

void VerifierImportDureeCours(TOWKFichierImportExport& aFichier, int aCol, int, int, int, bool& aContinuer,
                              std::string& aTexte, bool&) {
  Verifier(aFichier, aCol, aContinuer, aTexte,
           [&] {
             // A course lasts at least one place. With 4 places an hour, "0h10" makes 0 places
             // with 10 minutes left over; it is raised to 1, and the answer 1 replaces the 4 of
             // the remainder.
             return LireDureeImport(aTexte, DureeEnPlaces, 1, ValeursLigneImport.DureeCours, PlacesDuJour(),
                                    PlacesDeLHeure());
           },
           {{1, false, Q_MOTIF("SupImportErreurValeurNegativeOuNulle")},
            {2, false, Q_MOTIF("SupImportErreurSeuilJourDepasse")},
            {3, false, Q_MOTIF("SupImportErreurChampMalFormeDefaut")},
            {4, false, Q_MOTIF("SupImportErreurValeurNonMultiplePasHoraire")}});
}

// The cumulated duration is checked, never imported.
void VerifierImportDureeCumuleeCours(TOWKFichierImportExport& aFichier, int aCol, int, int, int, bool& aContinuer,
                                     std::string& aTexte, bool&) {
  // Gives the reader somewhere to write without touching ValeursLigneImport. The last argument of
  // Verifier marks the entry as not imported, even when the value is right.
  std::int64_t local = 0;
  Verifier(aFichier, aCol, aContinuer, aTexte,
           [&] { return LireDureeImport(aTexte, DureeEnPlaces, 0, local, 52 * PlacesDeLaSemaine(), PlacesDeLHeure()); },
           {{1, false, Q_MOTIF("SupImportErreurValeurNegative")},
            {2, false, Q_MOTIF("SupImportErreurSeuilAnnuelDepasse")},
            {3, true, Q_MOTIF("SupImportErreurChampMalForme")},
            {4, false, Q_MOTIF("SupImportErreurValeurNonMultiplePasHoraire")}},
           true);
}

void VerifierImportDureeModule(TOWKFichierImportExport& aFichier, int aCol, int, int, int, bool& aContinuer,
                               std::string& aTexte, bool&) {
  Verifier(aFichier, aCol, aContinuer, aTexte,
           [&] {
             // The conversion is part of `lire`, so both passes make it. "2h15" is 135 minutes,
             // stored as 225 hundredths of an hour; the limit of 30000000 minutes becomes
             // 50000000.
             std::int64_t& duree = ValeursLigneImport.DureeModule;
             const int resultat = LireDureeImport(aTexte, DureeEnMinutes, 0, duree, 30000000);
             duree = duree * 100 / 60;
             return resultat;
           },
           {{1, false, Q_MOTIF("SupImportErreurValeurNegative")},
            {2, false, Q_MOTIF("SupImportErreurSeuilMaxDepasse")},
            {3, false, Q_MOTIF("SupImportErreurChampMalFormeDefaut")}});
}

// To be called before the cells of each line: a reader may leave its field alone, and the value of
// an earlier line would otherwise pass into this one. The reset comes first because it wipes the
// whole structure; the values set after it are those of a line whose cells give none.
void InitialiserValeursLigneImport() {
  ValeursLigneImport = TypeValeursLigneImport{};
  ValeursLigneImport.SexeEtudiant = "M";
  ValeursLigneImport.ProprietaireSalle = CodeUtilisateurConnecte;
  ValeursLigneImport.ProprietaireCours = CodeUtilisateurConnecte;
  ValeursLigneImport.DureeCours = DureeTypologieCours();
  LigneImportIgnoree = 0;
}

void VerifierImportProprietaireSalle(TOWKFichierImportExport& aFichier, int aCol, int, int, int, bool& aContinuer,
                                     std::string& aTexte, bool&) {
  VerifierProprietaire(aFichier, aCol, aContinuer, aTexte, ValeursLigneImport.ProprietaireSalle);
}

void VerifierImportProprietaireCours(TOWKFichierImportExport& aFichier, int aCol, int, int, int, bool& aContinuer,
                                     std::string& aTexte, bool&) {
  VerifierProprietaire(aFichier, aCol, aContinuer, aTexte, ValeursLigneImport.ProprietaireCours);
}

void VerifierImportPonderationCours(TOWKFichierImportExport& aFichier, int aCol, int, int, int, bool& aContinuer,
                                    std::string& aTexte, bool&) {
  VerifierPonderation(aFichier, aCol, aContinuer, aTexte, ValeursLigneImport.Ponderation);
}

void VerifierImportPonderationT2Cours(TOWKFichierImportExport& aFichier, int aCol, int, int, int, bool& aContinuer,
                                      std::string& aTexte, bool&) {
  VerifierPonderation(aFichier, aCol, aContinuer, aTexte, ValeursLigneImport.PonderationT2);
}

namespace {

// A diploma's curriculum or calendar: a name of at most 30 characters; the
// check pass looks up a name read without correction.
void VerifierNomDiplome(TOWKFichierImportExport& f, int col, bool& continuer, const std::string& texte,
                        std::string& valeur, const std::function<bool()>& signalerInconnu) {
  if (!PasseDeVerification(f)) {
    // The import pass makes no lookup: an unknown name is stored like any other.
    if (LigneImportIgnoree != 1) LireTexteImport(texte, true, 0, valeur, 30);
    continuer = true;
    return;
  }
  PreparerEntreeErreur(texte, NumeroLigneImport, col, false);
  const int resultat = LireTexteImport(texte, true, 0, valeur, 30);
  Rapporter(resultat, {{2, false, Q_MOTIF("SupImportErreurChampTropLong")},
                       {5, false, Q_MOTIF("SupImportErreurBlancsEnBoutDeChaine")}});
  // Looked up only when nothing was corrected, so that its message cannot replace that of a cut or
  // a trimming. The callback reports into the entry being built and must therefore run before it
  // is added; its return value is not used.
  if (resultat == 0) signalerInconnu();
  AjouterEntreeErreur();
}

}  // namespace

void VerifierImportCursusDiplome(TOWKFichierImportExport& aFichier, int aCol, int, int, int, bool& aContinuer,
                                 std::string& aTexte, bool&) {
  std::string& valeur = ValeursLigneImport.CursusDiplome;
  // The lambda holds `valeur` by reference because the name is read later, inside
  // VerifierNomDiplome, just before the lambda is called.
  VerifierNomDiplome(aFichier, aCol, aContinuer, aTexte, valeur, [&valeur] {
    TGardePosition garde(UniteCursus);
    // An empty name is not reported here, unlike for the calendar of a diploma.
    if (!AllerCursusParNom(valeur.substr(0, 30)) && !valeur.empty())
      SignalerErreurChamp(TraduireCle("SupImportErreurChampIgnore"), TraduireCle("SupImportErreurCursusInconnu"));
    return true;
  });
}

// The default calendar is known by its shown name; an empty name is not.
void VerifierImportCalendrierDiplome(TOWKFichierImportExport& aFichier, int aCol, int, int, int, bool& aContinuer,
                                     std::string& aTexte, bool&) {
  std::string& valeur = ValeursLigneImport.CalendrierDiplome;
  VerifierNomDiplome(aFichier, aCol, aContinuer, aTexte, valeur, [&valeur] {
    TGardePosition garde(UniteCalendriers);
    // Emptiness is tested first, so no lookup is made for an empty name. The default calendar is
    // then recognised by its translated text, which must match exactly, case included.
    const bool connu = !valeur.empty() && AllerCalendrierParNom(valeur.substr(0, 30));
    if (!connu && valeur != TraduireCle("SupConstDéfaut2"))
      SignalerErreurChamp(TraduireCle("SupImportErreurChampCorrige"), TraduireCle("SupImportErreurCalendrierInconnu"));
    return true;
  });
}

void VerifierImportDomaineCours(TOWKFichierImportExport& aFichier, int aCol, int, int, int, bool& aContinuer,
                                std::string& aTexte, bool&) {
  // Only a text that gives no week is reported. Spaces removed at the ends pass without a message,
  // as the answer 5 has no row.
  Verifier(aFichier, aCol, aContinuer, aTexte,
           [&] { return LireDomaineImport(aTexte, true, ValeursLigneImport.DomaineCours); },
           {{3, true, Q_MOTIF("SupImportErreurFormatDomaine")}});
}

void VerifierImportPeriodeCalendrierCours(TOWKFichierImportExport& aFichier, int aCol, int, int, int,
                                          bool& aContinuer, std::string& aTexte, bool&) {
  // A missing ">", an empty name and an unknown period all answer 3 and so share one message; here
  // too, trimming is silent.
  Verifier(aFichier, aCol, aContinuer, aTexte,
           [&] { return LirePeriodeCalendrierImport(aTexte, true, ValeursLigneImport.PeriodeCalendrierCours); },
           {{3, true, Q_MOTIF("SupImportErreurFormatDomaineCalendrier")}});
}
