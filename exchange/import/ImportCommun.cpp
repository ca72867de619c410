/*
 * Frames a pass over an import source, builds the end-of-import report and reads compound line
 * values. Brancher hooks a kind's handler to the file component; the start event then clears the
 * shared counters, each line is reset, checked and, in the import pass, handed to the kind's
 * ImporterLigne, and the end event turns the counters into the report. The counters and the
 * ignored-line state are globals, so two passes must not overlap, and the report must be built
 * before another pass starts. The value readers split family, list and diploma texts, and the
 * subject lookups use the name index to narrow the candidates before comparing names themselves.
 */
#include "exchange/import/ImportCommun.h"

#include <algorithm>
#include <cstring>

#include "data/courses/SupMatiere.h"
#include "data/resources/SupFamilles.h"
#include "database/ComparaisonsCles.h"
#include "exchange/import/ControlesImport.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"

// Cleared by DebutImport in the check pass as well as the import pass, so figures needed after an
// import have to be read, or already be in the report, before the next check.
TCompteursImport CompteursImport;

// ---------------------------------------------------------------- the report

namespace {

// One report wording: two message numbers, each with its own translation key. Handlers refer to
// wordings by number in their triples, so renumbering a row changes what those triples print.
struct TMessageFin {
  Integer singulier, pluriel;
  const char* cleS;
  const char* cleP;
};

// The numbers run in pairs but skip 57, which therefore gives the empty text. The rows whose keys
// contain FormatMessageFin serve the created and modified lines, where the count goes through
// Format; the other rows are bare nouns printed after a count.
constexpr TMessageFin MessagesFin[] = {
    {1, 2, Q_CLE_TRADUCTION("EcrImportFormatMessageFinMatieresS"), Q_CLE_TRADUCTION("EcrImportFormatMessageFinMatieresP")},
    {3, 4, Q_CLE_TRADUCTION("EcrImportSousFamillesS"), Q_CLE_TRADUCTION("EcrImportSousFamillesP")},
    {5, 6, Q_CLE_TRADUCTION("EcrImportFormatMessageFinProfesseursS"), Q_CLE_TRADUCTION("EcrImportFormatMessageFinProfesseursP")},
    {7, 8, Q_CLE_TRADUCTION("EcrImportCivilitesS"), Q_CLE_TRADUCTION("EcrImportCivilitesP")},
    {9, 10, Q_CLE_TRADUCTION("EcrImportFormatMessageFinGroupesS"), Q_CLE_TRADUCTION("EcrImportFormatMessageFinGroupesP")},
    {11, 12, Q_CLE_TRADUCTION("EcrImportFormatMessageFinClassesS"), Q_CLE_TRADUCTION("EcrImportFormatMessageFinClassesP")},
    {13, 14, Q_CLE_TRADUCTION("EcrImportFormatMessageFinSallesS"), Q_CLE_TRADUCTION("EcrImportFormatMessageFinSallesP")},
    {15, 16, Q_CLE_TRADUCTION("EcrImportFormatMessageFinCoursS"), Q_CLE_TRADUCTION("EcrImportFormatMessageFinCoursP")},
    {17, 18, Q_CLE_TRADUCTION("EcrImportMatieresS"), Q_CLE_TRADUCTION("EcrImportMatieresP")},
    {19, 20, Q_CLE_TRADUCTION("EcrImportProfesseursS"), Q_CLE_TRADUCTION("EcrImportProfesseursP")},
    {21, 22, Q_CLE_TRADUCTION("EcrImportClassesS"), Q_CLE_TRADUCTION("EcrImportClassesP")},
    {23, 24, Q_CLE_TRADUCTION("EcrImportOptionsS"), Q_CLE_TRADUCTION("EcrImportOptionsP")},
    {25, 26, Q_CLE_TRADUCTION("EcrImportTDsS"), Q_CLE_TRADUCTION("EcrImportTDsP")},
    {27, 28, Q_CLE_TRADUCTION("EcrImportPartitionsS"), Q_CLE_TRADUCTION("EcrImportPartitionsP")},
    {29, 30, Q_CLE_TRADUCTION("EcrImportSallesS"), Q_CLE_TRADUCTION("EcrImportSallesP")},
    {31, 32, Q_CLE_TRADUCTION("EcrImportTypologiesS"), Q_CLE_TRADUCTION("EcrImportTypologiesP")},
    {33, 34, Q_CLE_TRADUCTION("EcrImportPonderationsS"), Q_CLE_TRADUCTION("EcrImportPonderationsP")},
    {35, 36, Q_CLE_TRADUCTION("EcrImportFormatMessageFinLiensPartiesS"), Q_CLE_TRADUCTION("EcrImportFormatMessageFinLiensPartiesP")},
    {37, 38, Q_CLE_TRADUCTION("EcrImportFormatMessageFinCursusS"), Q_CLE_TRADUCTION("EcrImportFormatMessageFinCursusP")},
    {39, 40, Q_CLE_TRADUCTION("EcrImportFormatMessageFinElevesS"), Q_CLE_TRADUCTION("EcrImportFormatMessageFinElevesP")},
    {41, 42, Q_CLE_TRADUCTION("EcrImportElevesS"), Q_CLE_TRADUCTION("EcrImportElevesP")},
    {43, 44, Q_CLE_TRADUCTION("EcrImportPaysS"), Q_CLE_TRADUCTION("EcrImportPaysS")},
    {45, 46, Q_CLE_TRADUCTION("EcrImportLieuxS"), Q_CLE_TRADUCTION("EcrImportLieuxP")},
    {47, 48, Q_CLE_TRADUCTION("EcrImportFormatMessageFinMatieresModS"), Q_CLE_TRADUCTION("EcrImportFormatMessageFinMatieresModP")},
    {49, 50, Q_CLE_TRADUCTION("EcrImportFormatMessageFinElevesModS"), Q_CLE_TRADUCTION("EcrImportFormatMessageFinElevesModP")},
    {51, 52, Q_CLE_TRADUCTION("EcrImportFormatMessageFinProfesseursModS"), Q_CLE_TRADUCTION("EcrImportFormatMessageFinProfesseursModP")},
    {53, 54, Q_CLE_TRADUCTION("EcrImportFormatMessageFinClassesModS"), Q_CLE_TRADUCTION("EcrImportFormatMessageFinClassesModP")},
    {55, 56, Q_CLE_TRADUCTION("EcrImportFormatMessageFinSallesModS"), Q_CLE_TRADUCTION("EcrImportFormatMessageFinSallesModP")},
    {58, 59, Q_CLE_TRADUCTION("EcrImportFamillesS"), Q_CLE_TRADUCTION("EcrImportFamillesP")},
    {60, 61, Q_CLE_TRADUCTION("EcrImportModaliteAdmissionS"), Q_CLE_TRADUCTION("EcrImportModaliteAdmissionP")},
    {62, 63, Q_CLE_TRADUCTION("EcrImportFormatMessageFinGroupesModS"), Q_CLE_TRADUCTION("EcrImportFormatMessageFinGroupesModP")},
    {64, 65, Q_CLE_TRADUCTION("EcrImportFormatMessageFinCursusModS"), Q_CLE_TRADUCTION("EcrImportFormatMessageFinCursusModP")},
    {66, 67, Q_CLE_TRADUCTION("EcrImportSitesS"), Q_CLE_TRADUCTION("EcrImportSitesP")},
};

// Inside TImportGenre's methods this name designates the line-end event instead, so the constant
// is usable only in the free functions here.
const std::string FinDeLigne = "\r\n";

std::string Nombre(Integer n) { return std::to_string(n); }

// The text of a message number formatted with one integer.
std::string TexteFormate(Integer numero, Integer n) {
  return Format(TexteMessageFinImport(numero), {TVarRec(n)});
}

// The wording when nothing was modified, chosen by the singular number of the "modified" triple,
// which thereby also identifies the kind. A number without a case, such as 62, gets the general
// wording.
const char* CleAucunModifie(Integer numero) {
  switch (numero) {
    case 47: return Q_CLE_TRADUCTION("EcrImportAucuneMatiereMAJ");
    case 49: return Q_CLE_TRADUCTION("EcrImportAucunEleveMAJ");
    case 51: return Q_CLE_TRADUCTION("EcrImportAucunProfMAJ");
    case 53: return Q_CLE_TRADUCTION("EcrImportAucuneClasseMAJ");
    case 55: return Q_CLE_TRADUCTION("EcrImportAucuneSalleMAJ");
    case 64: return Q_CLE_TRADUCTION("EcrImportAucunModuleMAJ");
    default: return Q_CLE_TRADUCTION("EcrImportAucuneDonneeMAJ");
  }
}

// Same principle for the "created" triple: its singular number selects the wording even though its
// count is 0, so a handler has to fill in the numbers of an empty triple too.
const char* CleAucunCree(Integer numero) {
  switch (numero) {
    case 1: return Q_CLE_TRADUCTION("EcrImportAucuneMatiere");
    case 5: return Q_CLE_TRADUCTION("EcrImportAucunProf");
    case 9: return Q_CLE_TRADUCTION("EcrImportAucunGroupe");
    case 11: return Q_CLE_TRADUCTION("EcrImportAucuneClasse");
    case 13: return Q_CLE_TRADUCTION("EcrImportAucuneSalle");
    case 15: return Q_CLE_TRADUCTION("EcrImportAucunCours");
    case 35: return Q_CLE_TRADUCTION("EcrImportAucunLienPartie");
    case 37: return Q_CLE_TRADUCTION("EcrImportAucunCursus");
    case 39: return Q_CLE_TRADUCTION("EcrImportAucunEleve");
    default: return Q_CLE_TRADUCTION("EcrImportAucuneDonnee");
  }
}

}  // namespace

// The number itself carries the singular or plural choice; the caller has already made it from the
// count. The text comes back with any placeholder still unfilled.
std::string TexteMessageFinImport(Integer numero) {
  for (const TMessageFin& m : MessagesFin) {
    if (numero == m.singulier) return TraduireCle(m.cleS);
    if (numero == m.pluriel) return TraduireCle(m.cleP);
  }
  return "";
}

// The text is built from the bottom up: the other things created come first, then each later step
// puts its line in front, ending with the created line on top. Moving a step therefore moves its
// line in the report. With {2, 1, 2, 0, 47, 48, 1, 3, 4} the result is message 2 formatted with 2,
// the "no subject updated" line, a blank line, the heading, then " - 1 " and message 3.
std::string ConstruireMessageFinImport(const std::vector<Integer>& valeurs) {
  // A list shorter than two triples reads as zeros, which leads to the general "nothing created"
  // and "nothing updated" wordings instead of an access past the end.
  auto valeur = [&](std::size_t i) { return i < valeurs.size() ? valeurs[i] : 0; };
  const TCompteursImport& c = CompteursImport;
  std::string texte;
  // The first two triples, indexes 0 to 5, are handled further down. An incomplete triple at the
  // end is skipped: with 8 values, i = 6 fails the test because 6 + 2 is not below 8.
  for (std::size_t i = 6; i + 2 < valeurs.size(); i += 3) {
    const Integer n = valeurs[i];
    if (n == 0) continue;
    texte += FinDeLigne + " - " + Nombre(n) + " " + TexteMessageFinImport(n == 1 ? valeurs[i + 1] : valeurs[i + 2]);
  }
  // The heading appears only if at least one extra count was not zero. Its leading line end makes
  // the blank line after the modified line.
  if (!texte.empty()) texte = FinDeLigne + TraduireCle("EcrImportSuiteMessageFin") + texte;
  // For the kind whose modified message is 53, the count of updated parts goes directly under the
  // modified line, which is put in front afterwards. A zero count adds no line.
  if (valeur(4) == 53 && c.NbPartiesMisesAJour != 0)
    texte = " - " + Nombre(c.NbPartiesMisesAJour) + " " +
            TraduireCle(c.NbPartiesMisesAJour == 1 ? Q_CLE_TRADUCTION("EcrImportPartieMAJ") : Q_CLE_TRADUCTION("EcrImportPartiesMAJ")) + FinDeLigne + texte;
  // The count is the size of a set of record numbers, so a record updated by several source lines
  // counts once. Unlike the parts above, this line is printed for zero too, with its own wording.
  if (valeur(4) == 64) {
    const Integer n = Integer(c.CursusMisAJour.size());
    texte = (n != 0 ? " - " + Nombre(n) + " " + TraduireCle("EcrImportCursusMAJ")
                    : " - " + TraduireCle("EcrImportCursusAucunMAJ")) +
            FinDeLigne + texte;
  }
  // Zero takes the "nothing updated" wording, 1 the singular message and any other count the
  // plural one.
  const Integer m = valeur(3);
  texte = " - " + (m != 0 ? TexteFormate(m == 1 ? valeur(4) : valeur(5), m) : TraduireCle(CleAucunModifie(valeur(4)))) +
          FinDeLigne + texte;
  // This goes in before the created line is put on top, so it ends up just below it.
  if (valeur(1) == 37) {
    const Integer n = c.NbCursusCrees;
    const std::string ligne = n == 0   ? TraduireCle("EcrImportCursusAucunCree")
                              : n == 1 ? Nombre(n) + " " + TraduireCle("EcrImportCursus1Cree")
                                       : Nombre(n) + " " + TraduireCle("EcrImportCursusCrees");
    texte = " - " + ligne + FinDeLigne + texte;
  }
  // The homonyms are a remark in brackets on the created line, so they are shown only when the
  // created count is not zero.
  std::string homonymes;
  if (const Integer h = c.NbHomonymesCrees; h != 0)
    homonymes = " (" + TraduireCle("EcrFicheCoursDont") + " " + Nombre(h) + " " +
                TraduireCle(h == 1 ? Q_CLE_TRADUCTION("EcrImportProfesseurHomonyme") : Q_CLE_TRADUCTION("EcrImportProfesseursHomonymes")) + ")";
  const Integer n = valeur(0);
  texte = " - " +
          (n != 0 ? TexteFormate(n == 1 ? valeur(1) : valeur(2), n) + homonymes
                  : TraduireCle(CleAucunCree(valeur(1)))) +
          FinDeLigne + texte;
  // From here on blocks are appended, each after a blank line, so they follow everything built
  // above.
  if (const Integer r = c.NbNumerosNationauxIgnores; r != 0)
    texte += FinDeLigne + FinDeLigne + TraduireCle("EcrImportNumNationalIgnore1") + Nombre(r) + " " +
             TraduireCle(r == 1 ? Q_CLE_TRADUCTION("EcrImportElevesS") : Q_CLE_TRADUCTION("EcrImportElevesP")) + TraduireCle("EcrImportNumNationalIgnore4");
  // The total comes from the counter while the details come from the list, which FinDeLigne fills
  // in the import pass only.
  if (NbLignesIgnorees != 0) {
    texte += FinDeLigne + FinDeLigne + Nombre(NbLignesIgnorees) + " " +
             TraduireCle(NbLignesIgnorees == 1 ? Q_CLE_TRADUCTION("EcrImportLigneIgnoreeS") : Q_CLE_TRADUCTION("EcrImportLignesIgnoreesP"));
    // Which lines, and why: the preview shows only the first ones read.
    const std::size_t n = std::min(LignesIgnoreesImport.size(), MaxLignesIgnoreesRapport);
    for (std::size_t i = 0; i < n; ++i)
      texte += FinDeLigne + " - " + TraduireCleFormat("EcrImportLigneIgnoreeNumero_D", {LignesIgnoreesImport[i].Ligne}) +
               " " + LignesIgnoreesImport[i].Motif;
    // The remainder is summed up in one line: with 14 lines recorded, 10 are detailed and this one
    // says 4.
    if (LignesIgnoreesImport.size() > n)
      texte += FinDeLigne + " - " +
               TraduireCleFormat("EcrImportAutresLignesIgnorees_D", {Integer(LignesIgnoreesImport.size() - n)});
  }
  return texte;
}

// ---------------------------------------------------------------- a kind's handlers

void TImportGenre::Brancher(TOWKFichierImport& fichier) {
  // The lambdas keep a raw pointer to this handler, so it must still exist whenever the component
  // raises an event. The downcast is unchecked but holds because the events are set on a
  // TOWKFichierImport.
  fichier.SurDebutImport = [this](TOWKFichierImportExport& f) { DebutImport(static_cast<TOWKFichierImport&>(f)); };
  fichier.SurDebutDeLigne = [this](TOWKFichierImportExport& f) { DebutDeLigne(static_cast<TOWKFichierImport&>(f)); };
  fichier.SurFinDeLigne = [this](TOWKFichierImportExport& f) { FinDeLigne(static_cast<TOWKFichierImport&>(f)); };
  fichier.SurFinImport = [this](TOWKFichierImportExport& f) { FinImport(static_cast<TOWKFichierImport&>(f)); };
}

void TImportGenre::DebutImport(TOWKFichierImport& fichier) {
  CompteursImport = TCompteursImport{};
  NbLignesIgnorees = 0;
  LignesIgnoreesImport.clear();
  NumeroLigneImport = 1;
  // Only the check pass restarts the preview's column count; an import pass leaves the preview's
  // value as it was.
  if (!PasseImport(fichier)) NbColonnesApercu = 0;
  rapport_.clear();
}

void TImportGenre::DebutDeLigne(TOWKFichierImport&) {
  // Without this reset, a column missing from this line would keep the value, or the ignored mark,
  // of the line before.
  InitialiserValeursLigneImport();
  MotifLigneIgnoree.clear();
}

void TImportGenre::FinDeLigne(TOWKFichierImport& fichier) {
  // Completeness is tested before the character check so that its reason wins: IgnorerLigneImport
  // does nothing on a line already marked. An incomplete line that also holds a forbidden
  // character is counted once, as incomplete.
  const std::string cle = LigneIncomplete();
  if (!cle.empty()) {
    LigneImportIgnoree = 1;
    MotifLigneIgnoree = TraduireCle(cle);
    ++NbLignesIgnorees;
  }
  if (fichier.CaractereNonAnsi) IgnorerLigneImport(MotifCaractereNonAnsi);
  // The check pass stops at reporting the line for the preview; ImporterLigne is not reached, so
  // this frame writes no record in that pass.
  if (!PasseImport(fichier)) {
    if (LigneImportIgnoree == 1) SignalerLigneIgnoree(NumeroLigneImport, MotifLigneIgnoree);
  } else {
    if (LigneImportIgnoree != 1) ImporterLigne();
    // The mark is tested a second time because ImporterLigne may itself call Ignorer, for instance
    // when a creation is refused. Such a line must reach the report as well.
    if (LigneImportIgnoree == 1) LignesIgnoreesImport.push_back({fichier.NbLignesLues, MotifLigneIgnoree});
  }
  PasserLigneSuivante(&fichier);
  // The user may stop an import pass between two lines: the lines imported
  // stay, and the report tells what they did.
  if (PasseImport(fichier) && InterruptionDemandee()) fichier.Arreter();
}

void TImportGenre::FinImport(TOWKFichierImport& fichier) {
  // The progress window is closed after either pass, whereas the report is built for the import
  // pass alone and stays empty after a check, DebutImport having cleared it.
  FermerFenetreProgression();
  if (PasseImport(fichier)) rapport_ = ConstruireMessageFinImport(ValeursRapport());
}

void TImportGenre::Ignorer(const char* motif) { IgnorerLigneImport(motif); }

// These constants hold translation keys, not texts. IgnorerLigneImport translates them when a line
// is left out, so a handler passes them on as they are.
const char* const MotifIdentifiantAutreElement = Q_CLE_TRADUCTION("EcrImportMotifIdentifiantAutreElement");
const char* const MotifIdentifiantInconnuSansNom = Q_CLE_TRADUCTION("EcrImportMotifIdentifiantInconnuSansNom");
const char* const MotifIdentifiantDejaAttribue = Q_CLE_TRADUCTION("EcrImportMotifIdentifiantDejaAttribue");
const char* const MotifPartitionDifferente = Q_CLE_TRADUCTION("EcrImportMotifPartitionDifferente");
const char* const MotifCreationRefusee = Q_CLE_TRADUCTION("EcrImportMotifCreationRefusee");
const char* const MotifPartiesLienIntrouvables = Q_CLE_TRADUCTION("EcrImportMotifPartiesLienIntrouvables");
const char* const MotifCaractereNonAnsi = Q_CLE_TRADUCTION("EcrImportMotifCaractereNonAnsi");

void IgnorerLigneImport(const char* motif) {
  // A line is counted once, with its first reason.
  if (LigneImportIgnoree == 1) return;
  LigneImportIgnoree = 1;
  ++NbLignesIgnorees;
  // A null reason falls back to the general "line refused" wording.
  MotifLigneIgnoree = TraduireCle(motif ? motif : Q_CLE_TRADUCTION("EcrImportMotifLigneRefusee"));
}

// ---------------------------------------------------------------- line values

namespace {

// Works on single bytes and only on a to z, independently of the locale; accented letters are left
// alone, so two names differing by the case of an accent do not match.
char Majuscule(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

}  // namespace

bool MemeNomImport(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Majuscule(a[i]) != Majuscule(b[i])) return false;
  return true;
}

void SeparerFamilleSousFamille(const std::string& texte, std::string& famille, std::string& sousFamille) {
  const std::string t = Trim(texte);
  const std::size_t chevron = t.find('>');
  // The "<" must come first after trimming. "<Langues> Anglais" gives "Langues" and "Anglais",
  // while "<Langues" without ">" is kept whole as the sub-family. As "<" sits at position 0, the
  // ">" found is at 1 or later and the length below cannot go under zero.
  if (!t.empty() && t.front() == '<' && chevron != std::string::npos) {
    famille = Trim(t.substr(1, chevron - 1));
    sousFamille = Trim(t.substr(chevron + 1)).substr(0, 255);
    return;
  }
  famille.clear();
  sousFamille = texte;
}

std::string TexteFamilleNonDesignee() { return TraduireCle("EcrImportFamilleNonDesigne"); }

bool AppliquerFamilleImport(Byte genreFamille, Cardinal element, const std::string& valeur, bool miseAJour) {
  if (valeur.empty()) return false;
  std::string nomFamille, nomSousFamille;
  SeparerFamilleSousFamille(valeur, nomFamille, nomSousFamille);
  if (nomFamille.empty()) nomFamille = TexteFamilleNonDesignee();
  // Both names are cut before the search, not just before the creation. Otherwise a longer name
  // would be looked up in full, missing the record that an earlier line created under its
  // shortened form.
  nomFamille = nomFamille.substr(0, 13);
  nomSousFamille = nomSousFamille.substr(0, 13);
  TGardePosition gardeFamille(UniteFamilles);
  TGardePosition gardeSousFamille(UniteSousFamilles);
  if (!AllerFamille(nomFamille, genreFamille)) {
    if (!CreerFamille(genreFamille, nomFamille)) return false;
    ++CompteursImport.FamillesCreees;
  }
  const Cardinal famille = UniteFamilles.Courant();
  // A value such as "<Langues>" stops here: its family may have been created and counted, but
  // without a sub-family the element is not moved and the answer is false.
  if (famille == 0 || GenreFamilleNumero(famille) != genreFamille || nomSousFamille.empty()) return false;
  if (!AllerSousFamille(nomSousFamille, famille)) {
    if (!CreerSousFamille(nomSousFamille, famille)) return false;
    ++CompteursImport.SousFamillesCreees;
  }
  const Cardinal sousFamille = UniteSousFamilles.Courant();
  if (sousFamille == 0) return false;
  // This test has to come before the removal below, so that importing the same file again neither
  // rewrites the relation nor counts as a change.
  if (SousFamilleDElement(famille, element) == sousFamille) return false;  // already there: no change
  // The former relation goes first, so that the element does not end up in two sub-families of one
  // family. For a new element the step is left out.
  if (miseAJour) SupprimerRelationFamilleDe(famille, element);
  return CreerRelationFamille(sousFamille, element);
}

// Meant to be called until the list is empty; each call on a non-empty list shortens it, so such a
// loop ends. An empty answer is not the end: ";b" gives "" first and then "b".
std::string ExtraireElementListe(std::string& liste) {
  const std::size_t separateur = liste.find_first_of(";,+&");
  std::string element;
  if (separateur == std::string::npos) {
    element = liste;
    liste.clear();
  } else {
    element = liste.substr(0, separateur);
    liste.erase(0, separateur + 1);
  }
  return Trim(element);
}

TDesignationDiplome LireDesignationDiplome(const std::string& texte) {
  TDesignationDiplome d;
  const std::string t = Trim(texte);
  const std::size_t chevron = t.find('>');
  // Without a complete "<...>" in front, the whole trimmed text is the class and Genre keeps its
  // default of 2.
  if (t.empty() || t.front() != '<' || chevron == std::string::npos) {
    d.Classe = t;
    return d;
  }
  d.Classe = Trim(t.substr(1, chevron - 1));
  const std::string reste = Trim(t.substr(chevron + 1));
  // "<3A>" alone names just the class, so Genre stays 2.
  if (reste.empty()) return d;
  const std::size_t chevron2 = reste.find('>');
  // "<3A><Labo>G1" gives Genre 3 with partition "Labo" and part "G1"; "<3A>Latin" gives Genre 4
  // with part "Latin". A second "<" that is not closed also falls to Genre 4, with the bracket
  // kept in the part.
  if (reste.front() == '<' && chevron2 != std::string::npos) {
    d.Genre = 3;
    d.Partition = Trim(reste.substr(1, chevron2 - 1));
    d.Partie = Trim(reste.substr(chevron2 + 1));
  } else {
    d.Genre = 4;
    d.Partie = reste;
  }
  return d;
}

// The subjects' name index compares names by the French collation with case
// ignored: every name MemeNomImport accepts is among the names it finds
// equal, and those are together in the index.
bool ExisteMatiereDeMemeNom(const std::string& nom) {
  if (!TableMatieres()) return false;
  Byte cle[31];
  std::memset(cle, 0, sizeof cle);
  // The index key holds at most 30 characters of the name; the final comparison below still uses
  // the full text.
  EcrireChaineCourte(cle, 30, nom);
  const Cardinal sansNom = NumeroMatiereSansNom();
  // The first function sets the key to start from, the second keeps the walk within the names the
  // index finds equal, and the third accepts a subject. The subject without a name is excluded, so
  // it cannot count as a match.
  return UniteMatieres.PourChaqueDepuis(
      IndexMatieres::NomCode, [&] { std::memcpy(TableMatieres()->Nom, cle, sizeof cle); },
      [&] { return ComparerChaineCourte(TableMatieres()->Nom, cle, 31) == 0; },
      [&] { return MatiereCourante() != sansNom && MemeNomImport(LibelleMatiereCourante(), nom); });
}

bool TrouverMatiereParNomImport(const std::string& nom) {
  if (!TableMatieres() || nom.empty()) return false;
  Byte cle[31];
  std::memset(cle, 0, sizeof cle);
  EcrireChaineCourte(cle, 30, nom);
  Cardinal trouvee = 0;
  UniteMatieres.PourChaqueDepuis(
      IndexMatieres::NomCode, [&] { std::memcpy(TableMatieres()->Nom, cle, sizeof cle); },
      [&] { return ComparerChaineCourte(TableMatieres()->Nom, cle, 31) == 0; },
      [&] {
        // The index ignores case, so its equal names may include "Maths" when "MATHS" is sought;
        // this strict comparison passes over them and goes on to the next.
        if (LibelleMatiereCourante() != nom) return false;
        trouvee = MatiereCourante();
        return true;
      });
  // The subject is read again by its number after the walk, which is what makes it current for the
  // caller. A failed read answers false, like a name not found.
  return trouvee != 0 && LireMatiere(trouvee);
}

Integer CompterMatieresDeMemeNomParcours(const std::string& nom) {
  Integer n = 0;
  TGardeMatiere garde;
  ParcourirMatieres([&] {
    if (MemeNomImport(LibelleMatiereCourante(), nom)) ++n;
    // Answering false keeps the walk going, so that every match is counted and not just the first.
    return false;
  });
  return n;
}
