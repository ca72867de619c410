/*
 * Decides what the teachers list shows in each display, from the column keys to titles, hints,
 * header bands, widths and cursor. A display key becomes a TAffichageCFA, which selects an ordered
 * list of column keys; titles, hints and widths are then looked up by key, while the header
 * functions work on the column's position in that list. Changing the order in
 * ColonnesProfesseursCFA therefore affects the band limits and the widths of the summary's last
 * columns. The functions keep no state between calls apart from a constant title table.
 */
#include "viewmodel/lists/ReglesProfesseursCFA.h"

#include <algorithm>
#include <array>
#include <map>

#include "framework/Traduction.h"

namespace {

using TPas = std::array<Integer, 7>;
// Each table holds one width per size step, 0 to 6, and the values stop growing at step 3, or at
// step 5 for the names.
constexpr TPas Civilite{27, 35, 35, 38, 38, 38, 38};
constexpr TPas Noms{95, 105, 115, 135, 200, 250, 250};
constexpr TPas Heures{32, 40, 50, 59, 59, 59, 59};
constexpr TPas Mode{32, 36, 38, 45, 45, 45, 45};
constexpr TPas Statut{95, 105, 105, 120, 120, 120, 120};
constexpr TPas MaximaHebdo{22, 30, 40, 49, 49, 49, 49};
constexpr TPas Totaux{45, 50, 50, 59, 59, 59, 59};
constexpr TPas A1{32, 36, 42, 50, 50, 50, 50};

// Clamping keeps a step of 7 or more inside the table by giving it the last width.
Integer Pas(const TPas& t, Byte index) { return t[std::min<std::size_t>(index, t.size() - 1)]; }

std::string Duree(Integer centiemes) {
  // The product comes first so that part-hours survive the integer division: 150 gives 90 minutes,
  // "1h30", where dividing first would give one hour.
  const Integer minutes = centiemes * 60 / 100;
  const std::string m = std::to_string(minutes % 60);
  return std::to_string(minutes / 60) + "h" + (m.size() < 2 ? "0" + m : m);
}

bool Recap(const TContexteProfesseursCFA& c) { return c.Affichage == TAffichageCFA::RecapitulatifAnnuel; }

}  // namespace

TAffichageCFA AffichageCFADeCle(const std::string& cle) {
  if (cle == "CFABASESTATUTAIRE") return TAffichageCFA::BaseStatutaire;
  if (cle == "CFARECAPANNUEL") return TAffichageCFA::RecapitulatifAnnuel;
  return TAffichageCFA::SuiviHebdomadaire;
}

std::vector<std::string> ColonnesProfesseursCFA(TAffichageCFA affichage, bool droit, Cardinal options) {
  using A = TAffichageCFA;
  // The weekly display returns here, so neither the right nor the options change its three
  // columns.
  if (affichage == A::SuiviHebdomadaire) return {"ColProfCivilite", "ColProfNom", "ColProfPrenom"};
  std::vector<std::string> c;
  if (affichage == A::BaseStatutaire) c.push_back("ColProfCivilite");
  c.insert(c.end(), {"ColProfNom", "ColProfPrenom"});
  // With the right, the statutory base has 14 columns, 0 to 13. The summary gains four here, at
  // positions 2 to 5, which BandeProfesseursCFA puts under its first band.
  if (droit) {
    if (affichage == A::BaseStatutaire)
      c.insert(c.end(), {"ColProfApportAnnuel", "ColProfNbMois", "ColProfQuotiteMensuelle", "ColProfModeCalcul",
                         "ColProfT1", "ColProfStatut", "ColProfCoefficient", "ColProfT2Th", "ColProfT3",
                         "ColProfT1MaxHebdo", "ColProfT1MaxCycle"});
    else
      c.insert(c.end(), {"ColProfApportAnnuel", "ColProfT1", "ColProfT2Th", "ColProfT3"});
  }
  if (affichage == A::RecapitulatifAnnuel) {
    // These six are present whatever the right or options. LargeursProfesseursCFA switches to
    // widths by position after "ColProfT3Disponible", so it must stay the last of them, just
    // before the optional columns.
    c.insert(c.end(), {"ColProfT1Annuel", "ColProfT2ThAnnuel", "ColProfT3AnnuelPourHS", "ColProfA1",
                       "ColProfT1Disponible", "ColProfT3Disponible"});
    // "ColProfA2" does not depend on an option but sits between optional columns, so its position
    // varies. With the right and all three options the summary reaches 16 columns, 0 to 15.
    if (options & ColonneBilanHSS) c.push_back("ColProfHSS");
    if (options & ColonneBilanHSA) c.push_back("ColProfHSA");
    c.push_back("ColProfA2");
    if (options & ColonneBilanHC) c.push_back("ColProfHC");
  }
  return c;
}

std::string CleTitreProfesseursCFA(const std::string& cle) {
  // Built once, on the first call, then shared by later ones. Several columns share a title key:
  // "ColProfT1" and "ColProfT1Annuel" both give "SupConstT12".
  static const std::map<std::string, std::string> titres = {
      {"ColProfCivilite", "SupConstCiv.2"},       {"ColProfNom", "SupConstNomProf"},
      {"ColProfPrenom", "SupConstPr\xE9nom2"},    {"ColProfApportAnnuel", "SupConstTotal1"},
      {"ColProfNbMois", "SupConstNb_mois2"},      {"ColProfQuotiteMensuelle", "EcrProfesseurQuotiteMensuelle"},
      {"ColProfModeCalcul", "SupConstMode1"},     {"ColProfT1", "SupConstT12"},
      {"ColProfStatut", "SupConstStatut1"},       {"ColProfCoefficient", "SupConstCoeff.2"},
      {"ColProfT2Th", "SupConstT22"},             {"ColProfT3", "SupConstT32"},
      {"ColProfT1MaxHebdo", "SupConstT1mx/s4"},   {"ColProfT1MaxCycle", "SupConstT1mx/c4"},
      {"ColProfT1Annuel", "SupConstT12"},         {"ColProfT2ThAnnuel", "SupConstT2_conv.5"},
      {"ColProfT3AnnuelPourHS", "SupConstT32"},   {"ColProfA1", "SupConstA12"},
      {"ColProfT1Disponible", "SupConstT1_dispo.5"}, {"ColProfT3Disponible", "EcrProfesseurT3Dispo"},
      {"ColProfHSS", "SupConstHs/s4"},            {"ColProfHSA", "SupConstHs/a4"},
      {"ColProfA2", "SupConstA22"},               {"ColProfHC", "SupConstHc2"},
  };
  // An unknown key gives an empty title instead of an error.
  auto it = titres.find(cle);
  return it == titres.end() ? std::string() : it->second;
}

std::string BulleProfesseursCFA(const std::string& cle, const TContexteProfesseursCFA& c) {
  // BaseActualisee counts only on the summary; on the other displays the hints stay those of the
  // statutory base even when it is set.
  const bool actualisee = Recap(c) && c.BaseActualisee;
  const std::string reference = Duree(c.ReferenceAnnuelle);
  // Quotes the annual reference twice, around the translated middle part: 160700 appears as
  // "1607h00" in both places. Without the updated base the result is empty, so T1 and T3 then have
  // no hint.
  auto proratise = [&](const char* debut) {
    return actualisee ? TraduireCle(debut) + " " + reference + " " + TraduireCle("SupConst-_a1_-_a2)_/12") + " " +
                            reference
                      : std::string();
  };
  if (cle == "ColProfApportAnnuel")
    return TraduireCle(actualisee ? "EcrProfesseurHintQuotite1" : "EcrProfesseurHintQuotite2");
  if (cle == "ColProfNbMois") return TraduireCle("EcrProfesseurHintNBMois");
  if (cle == "ColProfQuotiteMensuelle") return TraduireCle("EcrProfesseurHintQuotiteMensuelle");
  if (cle == "ColProfModeCalcul") return TraduireCle("EcrProfesseurHintModeCalculHS");
  if (cle == "ColProfT1") return proratise("EcrProfesseurHintQuotiteT1");
  if (cle == "ColProfT3") return proratise("EcrProfesseurHintQuotiteT3");
  if (cle == "ColProfStatut") return TraduireCle("EcrProfesseurHintStatut");
  if (cle == "ColProfCoefficient") return TraduireCle("EcrProfesseurHintCoeffFAF");
  if (cle == "ColProfT2Th") return TraduireCle(actualisee ? "EcrProfesseurHintQuotiteT2-1" : "EcrProfesseurHintQuotiteT2-2");
  if (cle == "ColProfT1MaxHebdo") return TraduireCle("EcrProfesseurHintQuotiteT1Max");
  // Only exactly 1 takes the singular; 0 weeks would read as a plural.
  if (cle == "ColProfT1MaxCycle")
    return TraduireCle("EcrProfesseurHintQuotiteT1MaxCycle") + " " + std::to_string(c.SemainesCycleT1) + " " +
           TraduireCle(c.SemainesCycleT1 == 1 ? "EcrProfesseurSemaineSansS" : "SupConstSemaines");
  if (cle == "ColProfT1Annuel") return TraduireCle("EcrProfesseurHintT1Annuel");
  if (cle == "ColProfT2ThAnnuel") return TraduireCle("SupConstT2_conventionnel_=_t1_*_coeff._du_statut15");
  if (cle == "ColProfT3AnnuelPourHS") return TraduireCle("EcrProfesseurHintT3AnnuelPourHS");
  if (cle == "ColProfT1Disponible") return TraduireCle("EcrProfesseurHintT1DisponibleAnnuel");
  if (cle == "ColProfT3Disponible") return TraduireCle("EcrProfesseurHintT3DisponibleAnnuel");
  if (cle == "ColProfHSS") return TraduireCle("EcrProfesseurHintHSSAnnuel");
  if (cle == "ColProfHSA")
    return TraduireCle("EcrProfesseurHintHSA") + " " + reference + " [" + TraduireCle("EcrListeprofesseurCfaMax") +
           " = " + Duree(c.MaximumHeuresSup) + "]";
  if (cle == "ColProfHC") return TraduireCle("EcrProfesseurHintHCA") + "\n" + TraduireCle("EcrProfesseurHintHCASuite");
  // Civility, name, first name, A1 and A2 end here without a hint, as does an unknown key.
  return {};
}

bool ColonneCFAToujoursEditable(const std::string& cle) {
  return cle == "ColProfT1Annuel" || cle == "ColProfA1" || cle == "ColProfA2";
}

bool EditionBaseSeulement(const std::string& cle) {
  return cle == "ColProfApportAnnuel" || cle == "ColProfQuotiteMensuelle" || cle == "ColProfModeCalcul" ||
         cle == "ColProfT1" || cle == "ColProfT3";
}

// The limits are positions, not keys: the statutory base starts with civility, name and first
// name, whereas the summary has no civility column and so stops at 1.
bool ColonneCFASurDeuxRangs(TAffichageCFA affichage, Integer colonne) {
  switch (affichage) {
    case TAffichageCFA::SuiviHebdomadaire: return true;
    case TAffichageCFA::BaseStatutaire: return colonne <= 2;
    case TAffichageCFA::RecapitulatifAnnuel: return colonne <= 1;
  }
  // Reached only by a value that is none of the three enumerators, which the enum's Byte type can
  // hold.
  return true;
}

bool BandeProfesseursCFA(const TContexteProfesseursCFA& c, Integer colonne, Integer nombre, Integer& premiere,
                         Integer& derniere, std::string& cleTexte) {
  // On false the three outputs keep whatever the caller had in them. This test also removes the
  // weekly display, where each column spans both rows.
  if (colonne < 0 || colonne >= nombre || ColonneCFASurDeuxRangs(c.Affichage, colonne)) return false;
  if (c.Affichage == TAffichageCFA::BaseStatutaire) {
    premiere = 3;
    // One band runs to the end of the list: with 14 columns it covers 3 to 13.
    derniere = nombre - 1;
    cleTexte = "SupConstBase_annuelle_statutaire3";
    return true;
  }
  if (colonne <= 5) {
    premiere = 2;
    derniere = std::min<Integer>(5, nombre - 1);
    cleTexte = c.BaseActualisee ? "EcrProfesseurBaseAnnuelleActualisee" : "SupConstBase_annuelle_statutaire3";
    return true;
  }
  if (colonne > 15) return false;
  premiere = 6;
  // The minimum keeps the band inside the list when options are off: with the right and no option
  // there are 13 columns, so it ends at 12.
  derniere = std::min<Integer>(15, nombre - 1);
  cleTexte = "SupConstR\xE9" "capitulatif_annuel3";
  return true;
}

std::vector<Integer> LargeursProfesseursCFA(TAffichageCFA affichage, bool, const std::vector<std::string>& colonnes,
                                            Byte pas) {
  const bool recap = affichage == TAffichageCFA::RecapitulatifAnnuel;
  // Names are narrower on the summary: at step 0, 95 becomes 63 there and 80 on the other
  // displays.
  const Integer noms = Pas(Noms, pas) - (recap ? 32 : 15);
  std::vector<Integer> l;
  // After the two remainders: "ColProfHSS" (when shown) the A1 width, then
  // by position two columns the A1 width and the next the totals' width.
  bool parPosition = false, hssVu = false;
  std::size_t rang = 0;
  for (const std::string& cle : colonnes) {
    if (parPosition) {
      // "ColProfHSS" takes its width without advancing the rank, so the columns after it are sized
      // the same whether it is shown or not.
      if (cle == "ColProfHSS" && !hssVu && rang == 0) {
        hssVu = true;
        l.push_back(Pas(A1, pas));
        continue;
      }
      // With all options at step 0, HSS, HSA and A2 get 32 and HC gets 45. Without HSA, HC moves
      // up to rank 1 and gets 32.
      l.push_back(rang < 2 ? Pas(A1, pas) : Pas(Totaux, pas));
      ++rang;
      continue;
    }
    if (cle == "ColProfCivilite") l.push_back(Pas(Civilite, pas));
    else if (cle == "ColProfNom" || cle == "ColProfPrenom") l.push_back(noms);
    else if (cle == "ColProfApportAnnuel" || cle == "ColProfNbMois" || cle == "ColProfQuotiteMensuelle" ||
             cle == "ColProfT1" || cle == "ColProfT2Th" || cle == "ColProfT3")
      l.push_back(Pas(Heures, pas));
    else if (cle == "ColProfModeCalcul" || cle == "ColProfCoefficient") l.push_back(Pas(Mode, pas));
    else if (cle == "ColProfStatut") l.push_back(Pas(Statut, pas));
    else if (cle == "ColProfT1MaxHebdo" || cle == "ColProfT1MaxCycle") l.push_back(Pas(MaximaHebdo, pas));
    else if (cle == "ColProfA1") l.push_back(Pas(A1, pas));
    else {
      // The summary's annual and remaining T columns arrive here, as would an unknown key, so the
      // result has one width per key, in the same order.
      l.push_back(Pas(Totaux, pas));
      if (cle == "ColProfT3Disponible") parPosition = true;
    }
  }
  return l;
}

Integer ElargissementNomsProfesseursCFA(TAffichageCFA affichage, Integer largeurTitre, Integer largeurListe) {
  if (affichage == TAffichageCFA::SuiviHebdomadaire) return 0;
  // A difference of 200 gives 100 to each name column, and one of 1000 is capped at 350. A
  // difference of 1 halves to 0, and a list wider than the band gives nothing.
  const Integer moitie = std::min<Integer>((largeurTitre - largeurListe) / 2, 350);
  return moitie >= 1 ? moitie : 0;
}

TCurseurListeCFA CurseurProfesseursCFA(TAffichageCFA affichage, bool entete, const std::string& cle, bool avecTitre) {
  if (affichage == TAffichageCFA::SuiviHebdomadaire) return TCurseurListeCFA::Inchange;
  // Header rows are settled before the key is looked at, so the double-click cursor appears on
  // data rows only.
  if (entete) return avecTitre ? TCurseurListeCFA::Inchange : TCurseurListeCFA::Defaut;
  return ColonneCFAToujoursEditable(cle) ? TCurseurListeCFA::DoubleClic : TCurseurListeCFA::Defaut;
}

// Options of 5 tick HSS and HC and clear HSA; each box is written either way, so no earlier tick
// survives.
void ReglerVueRecapitulatifAnnuelCFA(Cardinal options, TVueRecapitulatifAnnuelCFA& v) {
  v.CheckBoxHSS.Coche = (options & ColonneBilanHSS) != 0;
  v.CheckBoxHSA.Coche = (options & ColonneBilanHSA) != 0;
  v.CheckBoxHC.Coche = (options & ColonneBilanHC) != 0;
}

Cardinal OptionsBilanCFACochees(Cardinal options, Cardinal bit, bool coche) {
  // The other bits are kept: ticking bit 2 on 5 gives 7, and clearing bit 4 on 7 gives 3.
  // Repeating the same click changes nothing.
  return coche ? (options | bit) : (options & ~bit);
}
