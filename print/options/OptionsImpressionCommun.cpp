/*
 * Holds the settings shared by the print screens, such as the PDF folder, the print alert and the
 * mail texts with their recipients, and moves them to and from a property tree.
 * TOptionsImpressionCommun hands the OptionsEmail subtree to TOptionsEmailCommun, which passes it
 * on to the recipient table. Absent keys leave simple fields as they are, while recipients read
 * from the tree are added to those already in the table.
 */
#include "print/options/OptionsImpressionCommun.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Paths.h"
#include "print/options/ProprietesImpression.h"

using namespace props_imp;

namespace {

// The position here is the index taken by Objet, Contenu and their setters, and the text is the
// stored path. Reordering would attach saved texts to the wrong mail; a fourth entry also needs
// the bound of 3 raised in IndiceMail and in both loops.
const char* const kContenus[3] = {"ContenuMailCommun.ListeEtudiant", "ContenuMailCommun.ListeEnseignant",
                                  "ContenuMailCommun.FicheCours"};

bool IndiceMail(Integer indice) { return indice >= 0 && indice < 3; }

// The number of a child named No<digits>, or -1.
long NumeroEntree(const std::string& nom) {
  // The length test comes first, which makes the two character tests valid, and allows one to ten
  // digits after the prefix. "No12" gives 12; "Nom" fails the digit test and gives -1.
  if (nom.size() < 3 || nom.size() > 12 || (nom[0] != 'N' && nom[0] != 'n') || (nom[1] != 'o' && nom[1] != 'O'))
    return -1;
  if (!std::all_of(nom.begin() + 2, nom.end(), [](char c) { return c >= '0' && c <= '9'; })) return -1;
  return std::strtol(nom.c_str() + 2, nullptr, 10);
}

}  // namespace

std::string DossierPDFParDefaut() {
  // Trailing slashes are dropped so that "/home/data/" and "/home/data" both give
  // "/home/data/PDF".
  std::string dossier = UserDataFolder();
  while (dossier.size() > 1 && dossier.back() == '/') dossier.pop_back();
  return dossier + "/PDF";
}

// The address is the unique key and the first name given for it stays. Comparison is exact, so two
// spellings that differ in case count as two recipients; names may repeat.
bool TTableEmailDestinataires::Ajouter(const std::string& nom, const std::string& email) {
  if (email.empty() || Contient(email)) return false;
  entrees_.push_back({nom, email});
  return true;
}

bool TTableEmailDestinataires::Contient(const std::string& email) const {
  return std::any_of(entrees_.begin(), entrees_.end(), [&](const Entree& e) { return e.Email == email; });
}

std::string TTableEmailDestinataires::NomDeEmail(const std::string& email) const {
  for (const Entree& e : entrees_)
    if (e.Email == email) return e.Nom;
  // An empty answer can also mean a recipient stored without a name; Contient tells the two apart.
  return "";
}

void TTableEmailDestinataires::Lire(const TProprietes& p) {
  const TProprietes* table = SousArbreLu(p, "EmailsDestinataires");
  if (!table) return;
  std::vector<std::pair<long, const TProprietes*>> lues;
  for (Integer i = 0; i < table->Nombre(); ++i) {
    std::string nom;
    TypeValeurProp v;
    table->LireParIndice(i, nom, v);
    const long numero = NumeroEntree(nom);
    if (numero >= 0 && v.Genre == tvProprietes) lues.emplace_back(numero, ValeurPropEnProprietes(v));
  }
  // Sorting by number restores the saved order, with No2 before No10, which a text sort would
  // reverse. Equal numbers such as No1 and No01 keep their order in the tree.
  std::stable_sort(lues.begin(), lues.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [numero, entree] : lues) {
    std::string nom, email;
    // The namespace is spelled out because the member function Lire hides the helper of the same
    // name.
    props_imp::Lire(*entree, "Nom", nom);
    props_imp::Lire(*entree, "Email", email);
    // Ajouter drops entries without an address and those already present, so reading the same tree
    // twice does not double the list.
    Ajouter(nom, email);
  }
}

void TTableEmailDestinataires::Enregistrer(TProprietes& p) const {
  // Without an empty start, a shorter list would leave the higher No entries of an earlier save,
  // and they would come back as recipients.
  TProprietes& table = SousArbreVide(p, "EmailsDestinataires");
  for (std::size_t i = 0; i < entrees_.size(); ++i) {
    TProprietes& entree = SousArbre(table, "No" + std::to_string(i));
    Ecrire(entree, "Nom", entrees_[i].Nom);
    Ecrire(entree, "Email", entrees_[i].Email);
  }
}

std::string TOptionsEmailCommun::Objet(Integer indice) const { return IndiceMail(indice) ? objets_[indice] : ""; }
std::string TOptionsEmailCommun::Contenu(Integer indice) const { return IndiceMail(indice) ? contenus_[indice] : ""; }
void TOptionsEmailCommun::DefinirObjet(Integer indice, const std::string& texte) {
  if (IndiceMail(indice)) objets_[indice] = texte;
}
void TOptionsEmailCommun::DefinirContenu(Integer indice, const std::string& texte) {
  if (IndiceMail(indice)) contenus_[indice] = texte;
}

void TOptionsEmailCommun::Lire(const TProprietes& p) {
  Destinataires.Lire(p);
  for (Integer i = 0; i < 3; ++i) {
    props_imp::Lire(p, std::string(kContenus[i]) + ".Objet", objets_[i]);
    props_imp::Lire(p, std::string(kContenus[i]) + ".Contenu", contenus_[i]);
  }
}

void TOptionsEmailCommun::Enregistrer(TProprietes& p) const {
  Destinataires.Enregistrer(p);
  // Nothing is emptied here: Enregistrer of TOptionsImpressionCommun passes in an OptionsEmail
  // subtree that it has just cleared.
  SousArbre(p, "ContenuMailCommun");
  for (Integer i = 0; i < 3; ++i) {
    SousArbre(p, kContenus[i]);
    Ecrire(p, std::string(kContenus[i]) + ".Objet", objets_[i]);
    Ecrire(p, std::string(kContenus[i]) + ".Contenu", contenus_[i]);
  }
}

TOptionsImpressionCommun::TOptionsImpressionCommun() : Repertoire(DossierPDFParDefaut()) {
  choixRessourceCours_.fill(true);
}

// A kind out of range answers true, like the initial value of the others, so false comes only from
// DefinirChoixRessourceCours or from a stored value.
bool TOptionsImpressionCommun::AfficherChoixRessourceCours(Integer genre) const {
  return genre < 0 || genre >= NombreGenresImpression || choixRessourceCours_[genre];
}

void TOptionsImpressionCommun::DefinirChoixRessourceCours(Integer genre, bool afficher) {
  if (genre >= 0 && genre < NombreGenresImpression) choixRessourceCours_[genre] = afficher;
}

void TOptionsImpressionCommun::Lire(const TProprietes& p) {
  if (const TProprietes* email = SousArbreLu(p, "OptionsEmail")) OptionsEmail.Lire(*email);
  props_imp::Lire(p, "RemonterExceptions", RemonterExceptions);
  props_imp::Lire(p, "ParametresPlanningPerdus", ParametresPlanningPerdus);
  for (Integer g = 0; g < NombreGenresImpression; ++g) {
    // The local starts from the current setting, so a kind whose key is absent keeps it.
    bool afficher = choixRessourceCours_[g];
    props_imp::Lire(p, "ImpCoursDeRessource.ChoixRessourceCours." + std::to_string(g), afficher);
    choixRessourceCours_[g] = afficher;
  }
  props_imp::Lire(p, "AlerteImpression.Declencher", AlerteDeclencher);
  props_imp::Lire(p, "AlerteImpression.Limite", AlerteLimite);
  props_imp::Lire(p, "Repertoire", Repertoire);
  props_imp::Lire(p, "OptimiserBloc", OptimiserBloc);
}

void TOptionsImpressionCommun::Enregistrer(TProprietes& p) const {
  OptionsEmail.Enregistrer(SousArbreVide(p, "OptionsEmail"));
  Ecrire(p, "RemonterExceptions", RemonterExceptions);
  Ecrire(p, "ParametresPlanningPerdus", ParametresPlanningPerdus);
  SousArbreVide(p, "ImpCoursDeRessource");
  SousArbre(p, "ImpCoursDeRessource.ChoixRessourceCours");
  for (Integer g = 0; g < NombreGenresImpression; ++g)
    Ecrire(p, "ImpCoursDeRessource.ChoixRessourceCours." + std::to_string(g), bool(choixRessourceCours_[g]));
  SousArbreVide(p, "AlerteImpression");
  Ecrire(p, "AlerteImpression.Declencher", AlerteDeclencher);
  Ecrire(p, "AlerteImpression.Limite", AlerteLimite);
  Ecrire(p, "Repertoire", Repertoire);
  Ecrire(p, "OptimiserBloc", OptimiserBloc);
}
