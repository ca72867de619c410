/*
 * Builds the names, kind conversions, course rendering settings and mail tags shared by the print
 * screens. The mail part works in steps: a resource kind selects a tag number, Libelle gives its
 * wording, Balise wraps it, and RemplacerBalise puts the resource's name in its place;
 * RemplacerBalises repeats this over a table of resources. The rendering settings go through the
 * same two member tables for reading and writing, which keeps both sides on the same keys.
 */
#include "print/options/ImpressionCommunZV.h"

#include "data/resources/NomsRessources.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "print/options/ProprietesImpression.h"

using namespace props_imp;

// --- designations ---------------------------------------------------------------------------

std::string TCleUnique::DesignationEtudiant(Cardinal eleve, const std::string& separateur) {
  // Both texts are trimmed before use, so a date made only of blanks adds neither itself nor a
  // separator.
  std::string s = Trim(NomPrenomEleve(eleve));
  const std::string date = Trim(TexteDateEleve(eleve));
  if (!date.empty()) s += separateur + date;
  return s;
}

// Only teachers and rooms have their own naming; every other kind falls to the class naming.
std::string TCleUnique::DesignationRessource(Cardinal ressource, const std::string& separateur) {
  switch (GenreDeRessource(ressource)) {
    case GenreProfesseur: return Trim(NomAfficheProfesseurNumero(ressource, true, false, true, separateur, false));
    case GenreSalle: return Trim(NomAfficheSalleNumero(ressource, true, true, false, separateur, false));
    default: return Trim(NomAfficheClasseNumero(ressource, true, true, false, separateur, false, false));
  }
}

// --- kinds ----------------------------------------------------------------------------------

Byte TConvertisseurGenreImp::GenreImpDeGenreRessource(Integer genre) {
  // Kinds 1 to 5 keep their number and all others become 0, so 6 gives 0.
  return genre >= 1 && genre <= 5 ? Byte(genre) : Byte(0);
}

Byte TConvertisseurGenreImp::GenreRessourceDeGenreImp(Integer genreImp) {
  switch (genreImp) {
    case GenreImpDiplomes: return 2;
    case GenreImpEtudiants: return 6;
    case GenreImpRegroupements: return 1;
    case GenreImpSalles: return 5;
    case GenreImpCours:
      return Ressources() && XiNumeroCourant(Ressources()) ? GenreImpDeGenreRessource(Ressources()->Genre) : Byte(0);
  }
  return 0;
}

// An unlisted kind also gives 0, so a caller cannot tell it from GenreImpEnseignants.
Integer TConvertisseurGenreImp::IndexGenrePlanning(Integer genreImp) {
  switch (genreImp) {
    case GenreImpEnseignants: return 0;
    case GenreImpDiplomes: return 1;
    case GenreImpSalles: return 2;
    case GenreImpCours: return 3;
  }
  return 0;
}

Byte TConvertisseurGenreImp::GenreDeCleOnglet(const std::string& cle) {
  static const std::pair<const char*, Byte> kOnglets[] = {
      {"MATIERES", GenreImpMatieres}, {"PROFESSEURS", GenreImpEnseignants}, {"CLASSES", GenreImpDiplomes},
      {"ETUDIANTS", GenreImpEtudiants}, {"SALLES", GenreImpSalles},          {"GROUPES", GenreImpRegroupements},
      {"COURS", GenreImpCours}};
  // The whole key must match, case included: "SALLES" gives GenreImpSalles, but a dotted path such
  // as "SALLES.OCCUPATION" gives GenreImpAucun.
  for (const auto& [nom, genre] : kOnglets)
    if (cle == nom) return genre;
  return GenreImpAucun;
}

// --- tables ---------------------------------------------------------------------------------

void TTableRessourcesImp::Ajouter(Cardinal ressource, Byte genre) {
  // Room is added by pas_ elements each time the table is full, ahead of the vector's own growth.
  // References to elements do not survive such a step.
  if (elements_.size() == elements_.capacity()) elements_.reserve(elements_.capacity() + std::size_t(pas_));
  elements_.push_back({ressource, genre});
}

// --- course rendering -----------------------------------------------------------------------

TRenduCoursZV::TRenduCoursZV() {
  // The initial order is the identity, 0 to NombreContenus - 1. Its size matters later: Lire
  // accepts a stored order only when it has as many entries.
  for (Integer i = 0; i < NombreContenus; ++i) OrdreContenu.push_back(i);
}

// Bits outside 0..7 are ignored, as they do not fit in a Byte. From 5 (bits 0 and 2), setting bit
// 1 gives 7 and clearing bit 0 gives 4.
void TRenduCoursZV::DefinirBit(Byte& ensemble, Integer bit, bool actif) {
  if (bit < 0 || bit > 7) return;
  if (actif)
    ensemble = Byte(ensemble | (1u << bit));
  else
    ensemble = Byte(ensemble & ~(1u << bit));
}

namespace {

// Links a stored name to two members through member pointers, so one loop serves all pieces. The
// name is part of the saved keys ("Matiere.Actif", "Matiere.Rendu"), and changing it would orphan
// settings already saved.
struct Piece {
  const char* nom;
  TypeRenduInfoCours TRenduCoursZV::*info;
  Byte TRenduCoursZV::*rendu;
};
constexpr Piece kPieces[] = {
    {"Matiere", &TRenduCoursZV::Matiere, &TRenduCoursZV::RenduMatiere},
    {"Enseignant", &TRenduCoursZV::Enseignant, &TRenduCoursZV::RenduEnseignant},
    {"Regroupement", &TRenduCoursZV::Regroupement, &TRenduCoursZV::RenduRegroupement},
    {"Salle", &TRenduCoursZV::Salle, &TRenduCoursZV::RenduSalle},
    {"Diplome", &TRenduCoursZV::Diplome, &TRenduCoursZV::RenduDiplome},
    {"Option", &TRenduCoursZV::Option, &TRenduCoursZV::RenduOption},
    {"TD", &TRenduCoursZV::TD, &TRenduCoursZV::RenduTD},
};
// These entries have no rendering byte: their active flag is stored directly under the name,
// without an ".Actif" level.
struct Drapeau {
  const char* nom;
  TypeRenduInfoCours TRenduCoursZV::*info;
};
constexpr Drapeau kDrapeaux[] = {{"Site", &TRenduCoursZV::Site},
                                 {"DateSeance", &TRenduCoursZV::DateSeance},
                                 {"Typologie", &TRenduCoursZV::Typologie},
                                 {"Ponderation", &TRenduCoursZV::Ponderation},
                                 {"Memo", &TRenduCoursZV::Memo}};

std::string CleOrdre(Integer n) { return "OrdreContenu.Elt_" + std::to_string(n); }

}  // namespace

void TRenduCoursZV::Lire(const TProprietes& p) {
  for (const Piece& piece : kPieces) {
    // The qualification is required: inside this class, the member Lire hides the namespace
    // function of the same name.
    props_imp::Lire(p, std::string(piece.nom) + ".Actif", (this->*piece.info).Actif);
    LireOctet(p, std::string(piece.nom) + ".Rendu", this->*piece.rendu);
  }
  for (const Drapeau& d : kDrapeaux) props_imp::Lire(p, d.nom, (this->*d.info).Actif);
  const TProprietes* ordre = SousArbreLu(p, "OrdreContenu");
  // The order is taken whole or not at all. A different count, as when the number of contents has
  // changed, keeps the present order.
  if (!ordre || ordre->Nombre() != Integer(OrdreContenu.size())) return;
  std::vector<Integer> lu;
  for (Integer n = 0; n < Integer(OrdreContenu.size()); ++n) {
    // The count alone does not prove that the keys run from Elt_0 without a gap, so each is
    // checked. Values gather in lu, and an early return leaves OrdreContenu untouched.
    if (!p.Existe(CleOrdre(n))) return;
    Integer v = 0;
    props_imp::Lire(p, CleOrdre(n), v);
    lu.push_back(v);
  }
  OrdreContenu = lu;
}

void TRenduCoursZV::Enregistrer(TProprietes& p) const {
  for (const Piece& piece : kPieces) {
    SousArbreVide(p, piece.nom);
    Ecrire(p, std::string(piece.nom) + ".Actif", (this->*piece.info).Actif);
    EcrireOctet(p, std::string(piece.nom) + ".Rendu", this->*piece.rendu);
  }
  for (const Drapeau& d : kDrapeaux) Ecrire(p, d.nom, (this->*d.info).Actif);
  if (OrdreContenu.empty()) return;
  SousArbreVide(p, "OrdreContenu");
  for (std::size_t n = 0; n < OrdreContenu.size(); ++n) Ecrire(p, CleOrdre(Integer(n)), OrdreContenu[n]);
}

// --- mail tags ------------------------------------------------------------------------------

std::string TBaliseImp::Libelle(Integer genreBalise) {
  switch (genreBalise) {
    case 0: return "Nom étudiant";
    case 1: return "Nom enseignant";
    case 2: return "Nom diplôme/TD/option";
    case 3: return TraduireCle(Q_CLE_TRADUCTION("SupImpressionCommunZVNomSalle"));
    case 4: return TraduireCle(Q_CLE_TRADUCTION("SupImpressionCommunZVNomRegroupement"));
  }
  return "";
}

// Tag 1 gives "<<Nom enseignant>>"; a number without a label gives an empty string and no
// brackets.
std::string TBaliseImp::Balise(Integer genreBalise) {
  const std::string l = Libelle(genreBalise);
  return l.empty() ? "" : "<<" + l + ">>";
}

// The resource kind is not the tag number: kind 1 uses tag 4 and kind 5 uses tag 3, while kinds 2,
// 3 and 4 share tag 2 and differ only in the phrase put before the name. An unknown kind returns
// the text unchanged.
std::string TBaliseImp::RemplacerBalise(const std::string& texte, Cardinal ressource, Integer genre) {
  Integer balise = -1;
  std::string nom;
  auto emploi = [&](const char* cle) {
    return TraduireCle(Q_CLE_TRADUCTION("SupImpressionEmploiDuTempsDu")) + " " + TraduireCle(cle) + " " +
           NomRessourceNumero(ressource);
  };
  switch (genre) {
    case 0:
      balise = 1;
      nom = NomAfficheProfesseurNumero(ressource, false, false, true, "", false);
      break;
    case 1:
      balise = 4;
      nom = NomRessourceNumero(ressource);
      break;
    case 2:
      balise = 2;
      nom = emploi(Q_CLE_TRADUCTION("SupConstDiplome1"));
      break;
    case 3:
      balise = 2;
      nom = emploi(Q_CLE_TRADUCTION("SupConstTd2"));
      break;
    case 4:
      balise = 2;
      nom = TraduireCle(Q_CLE_TRADUCTION("SupImpressionCommunZVDeLOption")) + " " + NomRessourceNumero(ressource);
      break;
    case 5:
      balise = 3;
      nom = NomRessourceNumero(ressource);
      break;
    case GenreBaliseEtudiant:
      balise = 0;
      nom = NomPrenomEleve(ressource);
      break;
    default: return texte;
  }
  const std::string cherche = Balise(balise);
  // An empty search string would be found at once at every step without moving debut forward, and
  // the loop below would never end.
  if (cherche.empty()) return texte;
  std::string resultat;
  std::size_t debut = 0;
  // The search resumes after the tag in the original text, so an inserted name is not searched
  // again in this call. With "A<<Nom enseignant>>B" the loop adds "A" and the name, and the final
  // return adds "B".
  for (std::size_t trouve; (trouve = texte.find(cherche, debut)) != std::string::npos; debut = trouve + cherche.size())
    resultat += texte.substr(debut, trouve - debut) + nom;
  return resultat + texte.substr(debut);
}

std::string TBaliseImp::RemplacerBalises(const std::string& texte, const TTableRessourcesImp* table) {
  if (!table) return texte;
  std::string s = texte;
  // Each element works on the result of the previous one. When two elements share a tag, the first
  // replaces all its occurrences and the second finds none left in the text, so table order
  // decides which name appears.
  for (Integer i = 0; i < table->Nombre(); ++i) s = RemplacerBalise(s, (*table)[i].Ressource, (*table)[i].Genre);
  return s;
}
