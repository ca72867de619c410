/*
 * Works out what the students list shows and where typing goes next, from the resources, students
 * and columns tables and from the shared filter state. Building the filter entries also sets the
 * filter kind and fills RessourcesFiltreEleves; the title reads that kind later, so the entries
 * come first after a change of kind. The row count and the move after an entry follow
 * TableLignesEleves, the rows in display order. Column widths and positions are written straight
 * to the catalogue record.
 */
#include "viewmodel/lists/ListeElevesRegles.h"

#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "viewmodel/lists/ColonnesEleves.h"
#include "viewmodel/lists/SupAffEleve.h"
#include "viewmodel/lists/SupColon.h"

std::vector<std::string> EntreesFiltreEleves(Byte genre) {
  // Emptied before the table is tested, so that without a resources table no old record number
  // stays behind the three fixed entries.
  RessourcesFiltreEleves.clear();
  ParametresEleves.GenreFiltreEleves = genre == 0 ? 0 : 1;
  std::vector<std::string> entrees;
  if (genre == 0)
    entrees = {TraduireCle("SupAffEleveTousLesEleves"), TraduireCle("SupAffEleveToutesLesClasses"),
               TraduireCle("SupAffEleveLesElevesSansClasses")};
  else
    entrees = {TraduireCle("SupAffEleveTousLesEleves"), TraduireCle("SupAffEleveTousLesGroupes"),
               TraduireCle("SupAffEleveLesElevesSansGroupes")};
  if (!Ressources()) return entrees;
  const Byte genreRessource = genre == 0 ? GenreClasse : GenreGroupe;
  TGardePosition garde(UniteRessources);
  for (bool ok = XiPremier(Ressources(), IndexRessources::Nom); ok; ok = XiSuivant(Ressources(), IndexRessources::Nom)) {
    // A skipped resource must miss both lists: the entry at index 3 + i is the resource at
    // RessourcesFiltreEleves[i].
    if (Ressources()->Genre != genreRessource || EstRessourceSansNom()) continue;
    RessourcesFiltreEleves.push_back(XiNumeroCourant(Ressources()));
    entrees.push_back(NomRessourceCourante());
  }
  return entrees;
}

std::string TitreListeEleves() {
  const Integer entree = FiltreEleves();
  const bool classes = ParametresEleves.GenreFiltreEleves == 0;
  // A resource entry whose record cannot be read takes the general title and does not reach the
  // switch on the fixed entries.
  if (entree >= FiltrePremiereRessource) {
    const Cardinal ressource = RessourceDuFiltreEleves();
    if (ressource != 0 && Ressources()) {
      TGardePosition garde(UniteRessources);
      if (XiLire(Ressources(), ressource))
        return TraduireCle(classes ? Q_CLE_TRADUCTION("EcrListeEleveConstElevesDeLaClasse")
                                   : Q_CLE_TRADUCTION("EcrListeEleveConstElevesDuGroupe")) +
               " " + NomRessourceCourante();
    }
    return TraduireCle("EcrListeEleveConstEleves");
  }
  switch (entree) {
    case FiltreAvecRessource:
      return TraduireCle(classes ? Q_CLE_TRADUCTION("EcrListeEleveToutesLesClasses")
                                 : Q_CLE_TRADUCTION("EcrListeEleveTousLesGroupes"));
    case FiltreSansRessource:
      return TraduireCle(classes ? Q_CLE_TRADUCTION("EcrListeEleveElevesSansClasse")
                                 : Q_CLE_TRADUCTION("EcrListeEleveElevesSansGroupe"));
    default: return TraduireCle("EcrListeEleveConstEleves");
  }
}

std::string TexteExtractionEleves() {
  if (!TableLignesEleves || !Eleves()) return {};
  return std::to_string(TableLignesEleves->Nombre()) + " / " + std::to_string(NombreEleves(1));
}

Byte CritereColonneEleves(Byte colonne, bool presence) {
  return presence && colonne == ColElevePresents ? Byte(ColEleveNbJoursPresent) : colonne;
}

namespace {

// The student of the row lacks the value the column enters.
bool ManqueValeur(Byte colonne, Cardinal eleve) {
  TFicheEleve f{};
  // A student that cannot be read counts as lacking nothing, so the search for the next cell
  // passes over the row.
  if (!XiCopierFiche(Eleves(), eleve, &f)) return false;
  switch (colonne) {
    case ColEleveNom: return LireChaineCourte(f.Nom, 25).empty();
    case ColElevePrenom: return LireChaineCourte(f.Prenom, 25).empty();
    case ColEleveNaissance: return !(f.DateNaissance > 0);
    case ColEleveClasse: {
      bool classe = false;
      // The flag is set by the first class met; a student without any leaves it false.
      PourChaqueClasseDeEleve(eleve, [&] { return classe = true; });
      return !classe;
    }
    default: return false;
  }
}

}  // namespace

Integer DecalageLigneApresSaisie(Byte colonne, Cardinal position) {
  const Cardinal nombre = TableLignesEleves ? TableLignesEleves->Nombre() : 0;
  // One past the last row: with 10 rows and position 4 the offset is 7, which leads to row 11.
  const Integer auBout = Integer(nombre) + 1 - Integer(position);
  switch (colonne) {
    case ColEleveFamille:
    case ColEleveProprietaire: return 1;
    case ColEleveNom:
    case ColElevePrenom:
    case ColEleveNaissance:
    case ColEleveClasse:
      if (!Eleves()) return auBout;
      // Looks only below the current row, without wrapping: from position 4, if row 7 is the first
      // one lacking the value, the answer is 3.
      for (Cardinal p = position + 1; p <= nombre; ++p)
        if (ManqueValeur(colonne, TableLignesEleves->EleveALaPosition(p))) return Integer(p - position);
      return auBout;
    default: return auBout;
  }
}

void MemoriserLargeurColonneEleve(const std::string& cle, Byte indice, Integer largeur) {
  // TrouverColonne comes last because it makes the column's record current, the one written below;
  // indice runs from 0 to 6.
  if (!TableColonnes || indice >= 7 || !TrouverColonne(12, cle)) return;
  TableColonnes->Largeurs[indice] = largeur;
  XiModifier(TableColonnes);
}

void MemoriserPositionColonneEleve(const std::string& cle, Cardinal position) {
  if (!TableColonnes || !TrouverColonne(12, cle)) return;
  TableColonnes->Position = position;
  XiModifier(TableColonnes);
}
