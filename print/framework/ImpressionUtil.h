// What the print screens share besides the report engine: setting a check
// box, radio button or memo without running its handler, the preparation of
// a list report from the shared print options, and the texts that count
// resources by kind for the print-settings panel.
//
//   CocherSansEvenement(ChkNoirEtBlanc, options.NoirEtBlanc);  // OnClick not run
//   InitialiserRapportListe(QRVCLImprimante1, QRVCLReport1);
//   ...
//   MemoriserDossierPDF(QRVCLReport1);  // after a PDF export
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"

class TEtatListe;
class TMemo;
class TQSCustomCheckBox;
class TQSCustomRadioButton;
class TQSSkinImprimante;

// The handler (OnClick, for memos OnChange) is detached while the state or
// text is set, and put back also when setting raised.
void CocherSansEvenement(TQSCustomCheckBox* caseACocher, bool coche);
// A radio button that becomes checked unchecks the others of its group,
// whose handlers do not run either.
void CocherBoutonRadioSansEvenement(TQSCustomRadioButton* bouton, bool coche);
bool EstCoche(const TQSCustomCheckBox* caseACocher);
// The memo is cleared, then filled with the lines or the one text.
void RemplirMemoSansEvenement(TMemo* memo, const std::vector<std::string>& lignes);
void TexteMemoSansEvenement(TMemo* memo, const std::string& texte);

// The product name put before list reports' document titles.
extern const char* const PrefixeTitreRapportListe;  // "Zendrovalique"
// Before the first use of a list report: the panel's establishment name
// (the user's name for printing), the report's title prefix, page-count
// alert and PDF folder (the shared print options of the program's print
// definitions, when there are some).
void InitialiserRapportListe(TQSSkinImprimante& panneau, TEtatListe& rapport);
// After a PDF export: the report's folder back into the shared options.
void MemoriserDossierPDF(const TEtatListe& rapport);

// The detail line's texts of the print-settings panel, when it shows them
// (B_DetailRessources): for each resource choice, the groups (only
// `avecGroupes`), classes, TD parts and option parts it covers, as
// "2 groups - 3 classes - 1 TD". The lists are the groups' one with
// groups, else the classes' one: the selection counts the selected rows by
// kind; the extraction and all count the list's relations by kind, the
// listed and extracted ones, and the listed ones.
void CalculerDetailRessources(TQSSkinImprimante& panneau, bool avecGroupes);
// One of those texts from the counts of kinds 1 to 4 (`nombres[genre]`).
std::string TexteDetailRessources(const Integer (&nombres)[5], bool avecGroupes);

// The resource relations around a treatment that rewrites them: a copy of
// every relation in record order (replacing an earlier copy), then each
// relation written back from the copy of its position (positions without
// one are skipped) and the copy freed. The guard saves when made and
// restores when its scope ends, on every path.
void SauverRelationsRessources();
void RestaurerRelationsRessources();
class TGardeRelationsRessources {
 public:
  TGardeRelationsRessources() { SauverRelationsRessources(); }
  ~TGardeRelationsRessources() { RestaurerRelationsRessources(); }
  TGardeRelationsRessources(const TGardeRelationsRessources&) = delete;
  TGardeRelationsRessources& operator=(const TGardeRelationsRessources&) = delete;
};

// Resource kinds 1 groups, 2 classes, 3 tutorial-group parts, 4 option
// parts: the kind's name, singular for a count of 1; other kinds "".
std::string LibelleGenreRessource(Integer genre, Integer nombre);
// "" for 0, else the count, a blank and the kind's name.
std::string TexteNombreGenre(Integer nombre, Integer genre);
// The trimmed non-empty texts among a, b, c, d, joined by " - ".
void JoindreTextes(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                   std::string& resultat);
