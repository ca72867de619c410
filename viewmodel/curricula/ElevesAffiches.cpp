/*
 * Builds the list of students behind a choice of resources and orders it. Remplir gathers record
 * numbers and leaves the sort texts empty; Trier then fills the texts from the student table and
 * reorders the same rows. LigneDeEleve therefore gives a rank that holds only until the next
 * Remplir or Trier.
 */
#include "viewmodel/curricula/ElevesAffiches.h"

#include <algorithm>

#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "platform/Collation.h"
#include "platform/SysUtils.h"
#include "viewmodel/common/ContenuOuMessage.h"
#include "viewmodel/lists/ColonnesEleves.h"
#include "viewmodel/lists/SupAffEleve.h"
#include "viewmodel/lists/SupColon.h"

namespace {

constexpr std::size_t LongueurTexteTri = 40;
const char* const TexteApresTout = "zzzz";

// The range test relies on the kinds from GenreClasse to GenrePartieOption being consecutive
// values. Anything outside it adds nothing, including a group met as a member of another group.
void AjouterEleves(Cardinal ressource, std::vector<Cardinal>& eleves) {
  const Byte genre = GenreDeRessource(ressource);
  if (genre < GenreClasse || genre > GenrePartieOption) return;
  PourChaqueEleveDeRessource(genre, ressource, [&eleves] {
    if (Eleves()->Visible) eleves.push_back(UniteEleves.Courant());
    return false;
  });
}

}  // namespace

// Works on the current student, so the caller positions the table first, as Trier does. The
// year-first date makes text order chronological: "20051231" comes before "20060101".
std::string TexteTriEleve(const std::string& cle) {
  std::string texte = TexteApresTout;
  if (cle == "44") {
    texte = TexteTDEleve();
  } else if (cle == "55") {
    texte = TexteOptionsEleve();
  } else if (!cle.empty() && Eleves()) {
    switch (NumeroColonneEtudiant(cle)) {
      case ColEleveNom: texte = LireChaineCourte(Eleves()->Nom, 25); break;
      case ColEleveNaissance:
        if (Eleves()->DateNaissance > 0) texte = FormatDateTime("yyyymmdd", Eleves()->DateNaissance);
        break;
      case ColEleveClasse: texte = TexteRessourcesEleve(); break;
      default: break;
    }
  }
  return texte.size() > LongueurTexteTri ? texte.substr(0, LongueurTexteTri) : texte;
}

void TElevesAffiches::Remplir(const std::vector<Cardinal>& ressources) {
  lignes_.clear();
  if (!Ressources() || !Eleves()) return;
  TGardePosition gardeRessources(UniteRessources);
  std::vector<Cardinal> eleves;
  for (Cardinal r : ressources) {
    if (GenreDeRessource(r) == GenreGroupe) {
      // The members are collected before any of their students are read, so the walk over the
      // group is over when AjouterEleves starts its own.
      std::vector<Cardinal> membres;
      PourChaqueMembreDuGroupe(r, [&membres] {
        membres.push_back(UniteRessources.Courant());
        return false;
      });
      for (Cardinal m : membres) AjouterEleves(m, eleves);
    } else {
      AjouterEleves(r, eleves);
    }
  }
  // Sorting brings duplicates side by side for unique to drop: 7, 3, 7 becomes 3, 7.
  std::sort(eleves.begin(), eleves.end());
  eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
  for (Cardinal e : eleves) lignes_.push_back({e, ""});
}

// A row whose student cannot be read keeps its previous text. Equal texts fall back on the record
// number, so the order does not depend on how the rows stood before.
void TElevesAffiches::Trier(const std::string& cle) {
  if (!Eleves()) return;
  TGardePosition garde(UniteEleves);
  for (TLigne& l : lignes_)
    if (XiLire(Eleves(), l.Eleve)) l.Tri = TexteTriEleve(cle);
  std::stable_sort(lignes_.begin(), lignes_.end(), [](const TLigne& a, const TLigne& b) {
    const int c = CollateWordCI(a.Tri, b.Tri);
    return c != 0 ? c < 0 : a.Eleve < b.Eleve;
  });
}

Cardinal TElevesAffiches::LigneDeEleve(Cardinal eleve) const {
  for (std::size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i].Eleve == eleve) return Cardinal(i + 1);
  return 0;
}

TVueAffEleves VueAffEleves(bool ressourcesChoisies) {
  TVueAffEleves v;
  MontrerContenuOuMessage(ressourcesChoisies, v.LabelMessageAucuneSelection, {&v.PanelTitreEleve, &v.ListeEleve});
  return v;
}
