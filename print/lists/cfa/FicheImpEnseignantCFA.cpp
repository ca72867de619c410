/*
 * Describes two teacher tables by their columns and fills one row at a time for the current
 * teacher. Colonnes gives each column a cell index, and LigneCourante writes its text at that same
 * index, so the two methods of a class must change together. Cells hold 14 texts in both tables,
 * and leaving early keeps the row at full size with empty texts. The second table also ties some
 * columns to red flags, and takes its headings from the user's preferences through the two title
 * functions below.
 */
#include "print/lists/cfa/FicheImpEnseignantCFA.h"

#include "data/courses/SupControleCFA.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "framework/Semaines.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/SysUtils.h"

namespace {

// Absent base parameters count as management off.
bool GestionCFA() { return ParametresBase() && ParametresBase()->CFA(); }

}  // namespace

// --- annual statutory base -------------------------------------------------------------------------

std::vector<TColonneTableauEnseignants> TFicheImpEnseignantBaseAnnuStat::Colonnes() const {
  using C = TColonneTableauEnseignants;
  // EnteteBas receives the catalogue key itself, untranslated, and CatalogueBas flags it as a key.
  // Groupe 0 leaves the column under the heading of the group opened before it.
  auto catalogue = [](Integer poids, const char* cle, Integer cellule, bool droite) {
    C c;
    c.Poids = poids;
    c.Groupe = 0;
    c.EnteteBas = cle;
    c.CatalogueBas = true;
    c.Cellule = cellule;
    c.Droite = droite;
    return c;
  };
  // The key goes into the upper heading and EnteteBas is not set, unlike the columns made by the
  // other helper.
  auto surDeuxRangees = [](Integer poids, const char* cle, Integer cellule) {
    C c;
    c.Poids = poids;
    c.Entete = cle;
    c.CatalogueHaut = true;
    c.Cellule = cellule;
    c.Droite = false;
    return c;
  };
  // The name is shown before the first name although their cells are 2 and 1: the cell index links
  // a column to its text, not its position in the vector.
  std::vector<C> v = {surDeuxRangees(90, "ColProfCivilite", 0), surDeuxRangees(240, "ColProfNom", 2),
                      surDeuxRangees(240, "ColProfPrenom", 1)};
  C base = catalogue(160, "ColProfApportAnnuel", 3, true);
  base.Entete = TraduireCle("SupConstBase_annuelle_statutaire3");
  // The group spans this column and the ten pushed after it, cells 3 to 13. Adding or removing one
  // of them means changing this number.
  base.Groupe = 11;
  v.push_back(base);
  v.push_back(catalogue(80, "ColProfNbMois", 4, true));
  v.push_back(catalogue(130, "ColProfQuotiteMensuelle", 5, true));
  v.push_back(catalogue(120, "ColProfModeCalcul", 6, false));
  v.push_back(catalogue(130, "ColProfT1", 7, true));
  v.push_back(catalogue(220, "ColProfStatut", 8, false));
  v.push_back(catalogue(100, "ColProfCoefficient", 9, true));
  v.push_back(catalogue(130, "ColProfT2Th", 10, true));
  v.push_back(catalogue(130, "ColProfT3", 11, true));
  v.push_back(catalogue(130, "ColProfT1MaxHebdo", 12, true));
  v.push_back(catalogue(130, "ColProfT1MaxCycle", 13, true));
  return v;
}

TLigneTableauEnseignants TFicheImpEnseignantBaseAnnuStat::LigneCourante() {
  TLigneTableauEnseignants l;
  l.Cellules.assign(14, std::string());
  l.Cellules[0] = CelluleTexte(LibelleCiviliteProfesseur(), 13);
  l.Cellules[1] = CelluleTexte(PrenomProfesseur(), 30);
  l.Cellules[2] = CelluleTexte(NomRessourceCourante(), 30);
  // Without the right, cells 3 to 13 stay empty while civility, first name and name still print.
  if (!DroitConsulterEnseignants()) return l;
  l.Cellules[3] = CelluleTexte(TexteHeuresAnnuelles(false), 15);
  l.Cellules[4] = CelluleTexte(TexteNombreMoisDeTravail(), 10);
  l.Cellules[5] = CelluleTexte(TexteQuotiteMensuelle(), 15);
  l.Cellules[6] = CelluleTexte(LibelleColonneT3(), 30);
  l.Cellules[7] = CelluleTexte(TexteQuotaT1(false), 15);
  l.Cellules[8] = CelluleTexte(LibelleStatutProfesseur(), 30);
  l.Cellules[9] = CelluleTexte(TexteRatioT2T1Statut(), 10);
  l.Cellules[10] = CelluleTexte(TexteQuotaT2(false), 15);
  l.Cellules[11] = CelluleTexte(TexteQuotaT3(false), 15);
  l.Cellules[12] = CelluleTexte(TexteMaxT1Semaine(), 15);
  l.Cellules[13] = CelluleTexte(TexteMaxT1Cycle(), 15);
  return l;
}

// --- unused time --------------------------------------------------------------------------------------

std::string TitrePeriodeRealisee(Byte semaine) {
  switch (semaine) {
    case 0: return TraduireCle("SupConstR\xE9" "alis\xE9_\xE0_la_fin_de_la_semaine_derni\xE8re12");
    case 1: return TraduireCle("SupConstR\xE9" "alis\xE9_\xE0_la_fin_de_cette_semaine10");
    case 2: {
      const TypeDomaineHebdomadaire filtre =
          ParametresUtilisateur() ? ParametresUtilisateur()->Valeurs().DomaineTravail : TypeDomaineHebdomadaire{};
      // The last week of the working filter; a result below 1 means there is no such week, and the
      // heading is then empty.
      const Integer derniere = TMethodesDomaine::DerniereSemaine(filtre);
      if (derniere < 1) return {};
      // The last day of a week is its first day plus 6: for week 3 the offset from the base date
      // is 7 * 3 - 1 = 20 days, week 3 starting at offset 14.
      return TraduireCle("EcrListeEcartsT3ProfesseurCFARealiseSemaineFiltre") + " " +
             FormatDateTime("dd/mm/yyyy", PremiereDateBase() + 7 * derniere - 1);
    }
    default: return {};
  }
}

std::string TitreVolumeRestant(Byte type) {
  switch (type) {
    case 0: return TraduireCle("EcrListeEcartsT3ProfesseurCFAVolumeHoraireProgrammeRestant");
    case 1: return TraduireCle("EcrListeEcartsT3ProfesseurCFAVolumeHoraireTheoriqueRestant");
    case 2: return TraduireCle("EcrListeEcartsT3ProfesseurCFAVolumeHoraireTheoriqueNonProgrammeRestant");
    default: return {};
  }
}

std::vector<TColonneTableauEnseignants> TFicheImpEnseignantVisualisationTempsNonUtilise::Colonnes() const {
  using C = TColonneTableauEnseignants;
  // Null without user preferences; the headings then fall back to the current week (1) and the
  // programmed volume (0).
  const TValeursParametresUtilisateur* p = ParametresUtilisateur() ? &ParametresUtilisateur()->Valeurs() : nullptr;
  // The key is translated here, so EnteteBas holds finished text. The last argument is the index
  // of the column's flag in Rouges, -1 for a column without one.
  auto valeur = [](Integer poids, const char* cle, Integer cellule, Integer rouge = -1) {
    C c;
    c.Poids = poids;
    c.Groupe = 0;
    c.EnteteBas = TraduireCle(cle);
    c.Cellule = cellule;
    c.Rouge = rouge;
    return c;
  };
  std::vector<C> v;
  C nom;
  nom.Poids = 220, nom.Entete = TraduireCle("SupConstNomProf"), nom.Cellule = 1, nom.Droite = false;
  C prenom;
  prenom.Poids = 200, prenom.Entete = TraduireCle("SupConstPr\xE9nom2"), prenom.Cellule = 0, prenom.Droite = false;
  v = {nom, prenom};
  C t1 = valeur(130, "SupConstT12", 2);
  t1.Entete = TitrePeriodeRealisee(p ? p->SemaineCumulRealise : 1);
  // Covers cells 2 to 7, six columns; the remaining volumes below likewise form a group of five,
  // cells 9 to 13.
  t1.Groupe = 6;
  v.push_back(t1);
  v.push_back(valeur(130, "SupConstT2_r\xE9" "al.6", 3));
  v.push_back(valeur(130, "SupConstT32", 4));
  v.push_back(valeur(130, "SupConstA12", 5));
  v.push_back(valeur(150, "SupConstTotal12", 6));
  v.push_back(valeur(130, "SupConstA22", 7));
  C ecart = valeur(160, "EcrImpEnseignantVisualisationTempsNonUtiliseT2Conv", 8);
  // The prefix can be joined because the helper has already translated the text.
  ecart.EnteteBas = "- " + ecart.EnteteBas;
  ecart.Entete = TraduireCle("EcrImpEnseignantVisualisationTempsNonUtiliseT2Real");
  ecart.Groupe = 1;
  ecart.Boite = true;
  v.push_back(ecart);
  C reste = valeur(130, "SupConstT12", 9, 0);
  reste.Entete = TitreVolumeRestant(p ? p->AffichageEcartsT3 : 0);
  reste.Groupe = 5;
  v.push_back(reste);
  v.push_back(valeur(130, "SupConstT2_conv.5", 10, 1));
  v.push_back(valeur(130, "SupConstT32", 11, 2));
  v.push_back(valeur(130, "SupConstA12", 12, 3));
  v.push_back(valeur(130, "SupConstA22", 13, 4));
  return v;
}

TLigneTableauEnseignants TFicheImpEnseignantVisualisationTempsNonUtilise::LigneCourante() {
  TLigneTableauEnseignants l;
  l.Cellules.assign(14, std::string());
  // Sized before the early return, so the five flag indices used by Colonnes exist even when no
  // counter is computed.
  l.Rouges.assign(5, false);
  l.Cellules[0] = CelluleTexte(PrenomProfesseur(), 30);
  l.Cellules[1] = CelluleTexte(NomRessourceCourante(), 30);
  // Without the management no counter is computed: those left by another
  // teacher are never printed as this one's.
  if (!GestionCFA()) return l;
  // Has to come before the texts and counters below, which would otherwise show the previous
  // teacher's figures.
  CalculerCompteursCFA(true);
  // The same preference, with the same fallback 0, picks the heading of the remaining volumes in
  // Colonnes, so the red test and the heading speak of the same volume.
  const Integer type = ParametresUtilisateur() ? ParametresUtilisateur()->Valeurs().AffichageEcartsT3 : 0;
  const std::string textes[] = {TexteT1Periode(),   TexteT2ConvPeriode(),     TexteT3Periode(),   TexteA1Periode(),
                                TexteTotalPeriode(), TexteA2Periode(),        TexteEcartT2Periode(), TexteCompteurT1(),
                                TexteCompteurT2Realise(), TexteCompteurT3(), TexteCompteurA1(),  TexteCompteurA2()};
  // The order of the array is the order of the cells: textes[0] goes to cell 2 and textes[11] to
  // cell 13.
  for (std::size_t i = 0; i < std::size(textes); ++i) l.Cellules[i + 2] = CelluleTexte(textes[i], 15);
  // Same order as the flag indices 0 to 4 in Colonnes. A volume of exactly 0 is not red.
  l.Rouges = {CompteurT1(type) < 0, CompteurT2Realise(type) < 0, CompteurT3(type) < 0, CompteurA1(type) < 0,
              CompteurA2(type) < 0};
  return l;
}
