/*
 * Supplies the columns and the rows of the teachers' annual summary to the table form it derives
 * from. The two sides meet through indexes: Colonnes gives each column a cell number and possibly
 * a red-mark number, and LigneCourante fills the cells and marks at those numbers. LigneCourante
 * works on the current teacher and must compute the counters before any of them is read. It stops
 * early when the right, the management or the display is lacking, leaving the remaining cells
 * empty.
 */
#include "print/resources/enseignants/FicheImpEnseignantRecapitulatifAnnuel.h"

#include "data/courses/SupControleCFA.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "framework/Semaines.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "viewmodel/common/HotesAffichage.h"

namespace {

bool GestionCFA() { return ParametresBase() && ParametresBase()->CFA(); }
bool BaseActualisee() { return ParametresUtilisateur() && ParametresUtilisateur()->Valeurs().AffichageCFA; }
// A set of bits tested in Colonnes: 1 for weekly overtime, 2 for yearly overtime, 4 for
// complementary hours. Without user settings, 7 = 1 + 2 + 4 shows all three.
Cardinal Options() { return ParametresUtilisateur() ? ParametresUtilisateur()->Valeurs().ColonnesBilanCFA : 7; }
// False as well when no display callback has been installed.
bool AffichageRecapitulatif() {
  return ServicesHotesAffichage.CleAffichageCourant && ServicesHotesAffichage.CleAffichageCourant() == "CFARECAPANNUEL";
}

// Cells and red marks by index.
enum : Integer { CPrenom, CNom, CHeures, CQuotaT1, CQuotaT2, CQuotaT3, CT1, CT2, CT3, CA1, CResteT1, CResteT3,
                 // NombreCellules must stay last: it is the size of each row's cell vector, 16 at
                 // present. The order of the indexes is independent of the printed order.
                 CHSS, CHSA, CA2, CHC, NombreCellules };

}  // namespace

// Quotas and the maximum are in hundredths of an hour, totals in minutes: a quota of 60000 is 600
// hours, so a total of 36060 minutes (601 hours) is marked. A remainder of exactly 0 is not red.
TRougesRecapitulatif RougesRecapitulatif(Int64 totalT1, Int64 quotaT1, Int64 resteT1, Int64 resteT3, Int64 heuresSup,
                                         Int64 maxHeuresSup) {
  return {MinutesAuDessus(totalT1, quotaT1), resteT1 < 0, resteT3 < 0, MinutesAuDessus(heuresSup, maxHeuresSup)};
}

std::vector<TColonneTableauEnseignants> TFicheImpEnseignantRecapitulatifAnnuel::Colonnes() const {
  using C = TColonneTableauEnseignants;
  // Groupe 0 places the column under the heading of the group opened before it; a column that
  // opens a group overrides it with the number of columns covered. Rouge -1 means the value is
  // never marked.
  auto valeur = [](const char* cle, Integer cellule, Integer rouge = -1, Integer poids = 130) {
    C c;
    c.Poids = poids;
    c.Groupe = 0;
    c.EnteteBas = TraduireCle(cle);
    c.Cellule = cellule;
    c.Rouge = rouge;
    return c;
  };
  const Cardinal options = Options();
  C nom;
  nom.Poids = 220, nom.Entete = TraduireCle("SupConstNomProf"), nom.Cellule = CNom, nom.Droite = false;
  C prenom;
  prenom.Poids = 220, prenom.Entete = TraduireCle("SupConstPr\xE9nom2"), prenom.Cellule = CPrenom, prenom.Droite = false;
  std::vector<C> v = {nom, prenom};
  C heures = valeur("SupConstTotal1", CHeures, -1, 160);
  heures.Entete = TraduireCle(BaseActualisee() ? "EcrProfesseurBaseAnnuelleActualisee" : "SupConstBase_annuelle_statutaire3");
  // Covers the annual hours and the three quota columns that follow. Adding a column to this block
  // means raising the number.
  heures.Groupe = 4;
  v.push_back(heures);
  v.push_back(valeur("SupConstT12", CQuotaT1));
  v.push_back(valeur("SupConstT22", CQuotaT2));
  v.push_back(valeur("SupConstT32", CQuotaT3));
  std::vector<C> annee = {valeur("SupConstT12", CT1, 0),
                          valeur("SupConstT2_conv.5", CT2),
                          valeur("SupConstT32", CT3),
                          valeur("SupConstA12", CA1),
                          valeur("SupConstT1_dispo.5", CResteT1, 1),
                          valeur("EcrProfesseurT3Dispo", CResteT3, 2)};
  // An unticked option removes only the column; LigneCourante still fills its cell, so the indexes
  // do not shift.
  if (options & 1) annee.push_back(valeur("SupConstHs/s4", CHSS));
  if (options & 2) annee.push_back(valeur("SupConstHs/a4", CHSA, 3));
  annee.push_back(valeur("SupConstA22", CA2));
  if (options & 4) annee.push_back(valeur("SupConstHc2", CHC));
  // The literal is cut after \xE9 because "c" and "a" are hexadecimal digits and would otherwise
  // be read as part of the escape.
  annee.front().Entete = TraduireCle("SupConstR\xE9" "capitulatif_annuel3");
  // Taken once all the columns are in: 7 without options, 10 with all three.
  annee.front().Groupe = Integer(annee.size());
  v.insert(v.end(), annee.begin(), annee.end());
  return v;
}

TLigneTableauEnseignants TFicheImpEnseignantRecapitulatifAnnuel::LigneCourante() {
  TLigneTableauEnseignants l;
  // Sized in full at once, so that every early return still gives a row in which each column's
  // indexes are valid.
  l.Cellules.assign(NombreCellules, std::string());
  l.Rouges.assign(4, false);
  l.Cellules[CPrenom] = CelluleTexte(PrenomProfesseur(), 30);
  l.Cellules[CNom] = CelluleTexte(NomRessourceCourante(), 30);
  if (!DroitConsulterEnseignants()) return l;
  // The counters exist only once computed for this teacher, which the
  // management allows; the prorated base is one of them.
  const bool calcules = GestionCFA();
  // Has to come before the texts and values below, which read the counters of the current teacher.
  if (calcules) CalculerCompteursCFA(true);
  const bool recapitulatif = AffichageRecapitulatif();
  const bool a = calcules && BaseActualisee() && recapitulatif;
  const bool q = calcules && BaseActualisee() && recapitulatif;
  l.Cellules[CHeures] = CelluleTexte(TexteHeuresAnnuelles(a), 15);
  l.Cellules[CQuotaT1] = CelluleTexte(TexteQuotaT1(q), 15);
  l.Cellules[CQuotaT2] = CelluleTexte(TexteQuotaT2(q), 15);
  l.Cellules[CQuotaT3] = CelluleTexte(TexteQuotaT3(q), 15);
  if (!calcules || !recapitulatif) return l;
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, kDerniereSemaine);
  l.Cellules[CT1] = CelluleTexte(TexteTotalT1(), 15);
  l.Cellules[CT2] = CelluleTexte(TexteTotalT2Realise(), 15);
  l.Cellules[CT3] = CelluleTexte(TexteT3Retenu(), 15);
  l.Cellules[CA1] = CelluleTexte(TexteTotalA1(), 15);
  l.Cellules[CResteT1] = CelluleTexte(TexteResteT1(), 15);
  l.Cellules[CResteT3] = CelluleTexte(TexteResteT3(), 15);
  l.Cellules[CHSS] = CelluleTexte(TexteHeuresSupSemaines(annee), 15);
  l.Cellules[CHSA] = CelluleTexte(TexteTotalHeuresSup(), 15);
  l.Cellules[CA2] = CelluleTexte(TexteA2Semaines(annee), 15);
  l.Cellules[CHC] = CelluleTexte(TexteTotalHeuresComplementaires(), 15);
  // Uses the same q as the printed quota, so the T1 mark is judged against the figure the reader
  // sees.
  const TRougesRecapitulatif r =
      RougesRecapitulatif(LireTotalT1(), QuotaT1CFA(q), LireResteT1(), LireResteT3(), LireTotalHeuresSup(),
                          ParametresEtablissement.MaxHSAProfesseur);
  // This order is the one the red numbers 0 to 3 in Colonnes refer to.
  l.Rouges = {r.T1, r.ResteT1, r.ResteT3, r.HeuresSup};
  return l;
}
