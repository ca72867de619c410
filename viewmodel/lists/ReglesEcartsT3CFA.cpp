/*
 * Builds what the T3 deviations list displays: its columns, the bands over its header, counter
 * cells, widths and the header cursor. The functions share no state; column numbers tie them
 * together, since the band and two-row tests hard-code positions in the vector that
 * ColonnesEcartsT3 returns. Adding or moving a column there means changing those numbers too.
 * Hints and band texts come back translated, while column titles come back as keys.
 */
#include "viewmodel/lists/ReglesEcartsT3CFA.h"

#include <algorithm>
#include <array>

#include "framework/Traduction.h"
#include "platform/SysUtils.h"

namespace {

constexpr std::array<Integer, 7> LargeursNoms{95, 105, 115, 135, 200, 250, 250};
constexpr std::array<Integer, 7> LargeursTotaux{45, 50, 50, 59, 59, 59, 59};

// A step past the table takes the last width: step 9 reads entry 6.
Integer Pas(const std::array<Integer, 7>& t, Byte index) { return t[std::min<std::size_t>(index, t.size() - 1)]; }

// Hundredths of an hour as "35h00".
std::string Duree(Integer centiemes) {
  // Multiplying before dividing keeps the part-hours: 3550 gives 2130 minutes, shown as "35h30".
  const Integer minutes = centiemes * 60 / 100;
  const std::string m = std::to_string(minutes % 60);
  return std::to_string(minutes / 60) + "h" + (m.size() < 2 ? "0" + m : m);
}

}  // namespace

std::vector<TColonneEcartsT3> ColonnesEcartsT3(Byte volumeRestant, Integer maximumHebdomadaire) {
  const std::string bulleT2 = TraduireCle("SupConstSi_(t1_+_t2_programm\xE9_+_t3_+_a1)_>25") + " " +
                              Duree(maximumHebdomadaire) + "\n" + TraduireCle("EcrQuotiteCFAHintT2RealiseHebdo2") +
                              "\n" + TraduireCle("EcrQuotiteCFAHintT2RealiseHebdo3");
  // The realised T2 key is cut in two after \xE9 because a hex escape takes in the hex digits that
  // follow it, and the "a" of "al" is one. Rows that omit the last field keep RougeSiNegatif
  // false.
  return {
      {"ColProfNom", "SupConstNomProf", {}},
      {"ColProfPrenom", "SupConstPr\xE9nom2", {}},
      {"ColProfT1Realise", "SupConstT12", {}},
      {"ColProfT2ThRealise", "SupConstT2_r\xE9" "al.6", bulleT2},
      {"ColProfT3Realise", "SupConstT32", {}},
      {"ColProfA1Realise", "SupConstA12", {}},
      {"ColProfTotal1Realise", "SupConstTotal12", TraduireCle("EcrQuotiteCFAHintTotal1Hebdo")},
      {"ColProfA2Realise", "SupConstA22", {}},
      {"ColProfTempDisponible", "EcrListeEcartsT3ProfesseurT2RealMoinsT2Conv", {}},
      {"ColProfT1Restant", "SupConstT12", {}, true},
      {"ColProfT2ThRestant", volumeRestant == 1 ? "SupConstT2_conv.5" : "SupConstT22",
       TraduireCle("SupConstT2_conventionnel_=_t1_*_coeff._du_statut15"), true},
      {"ColProfT3Restant", "SupConstT32", {}, true},
      {"ColProfA1Restant", "SupConstA12", {}, true},
      {"ColProfA2Restant", "SupConstA22", {}, true},
  };
}

bool ColonneEcartsT3SurDeuxRangs(Integer colonne) { return colonne == 0 || colonne == 1 || colonne == 8; }

// The outputs are written only when the result is true. False also covers numbers outside the
// list, such as 14.
bool BandeEcartsT3(Integer colonne, Integer& premiere, Integer& derniere) {
  if (colonne >= 2 && colonne <= 7) {
    premiere = 2;
    derniere = 7;
    return true;
  }
  if (colonne >= 9 && colonne <= 13) {
    premiere = 9;
    derniere = 13;
    return true;
  }
  return false;
}

std::string BandeRealiseEcartsT3(Byte semaine, const TypeDomaineHebdomadaire& travail, TDateTime premiereDate) {
  switch (semaine) {
    case 0: return TraduireCle("SupConstR\xE9" "alis\xE9_\xE0_la_fin_de_la_semaine_derni\xE8re12");
    case 1: return TraduireCle("SupConstR\xE9" "alis\xE9_\xE0_la_fin_de_cette_semaine10");
    case 2: {
      const Integer derniere = TMethodesDomaine::DerniereSemaine(travail);
      // No working week gives no text. Otherwise, with 3 as the last week, the date is
      // premiereDate + 20, the 21st day counting premiereDate itself.
      if (derniere < 1) return {};
      // The end of that week, as the unused-time print dates it.
      return TraduireCle("EcrListeEcartsT3ProfesseurCFARealiseSemaineFiltre") + " " +
             FormatDateTime("dd/mm/yyyy", premiereDate + 7 * derniere - 1);
    }
    default: return {};
  }
}

std::string BandeRestantEcartsT3(Byte volumeRestant) {
  switch (volumeRestant) {
    case 0: return TraduireCle("EcrListeEcartsT3ProfesseurCFAVolumeHoraireProgrammeRestant");
    case 1: return TraduireCle("EcrListeEcartsT3ProfesseurCFAVolumeHoraireTheoriqueRestant");
    case 2: return TraduireCle("EcrListeEcartsT3ProfesseurCFAVolumeHoraireTheoriqueNonProgrammeRestant");
    default: return {};
  }
}

TCelluleRessource CelluleCompteurEcartsT3(const std::string& texte, bool rougeSiNegatif, Integer compteur,
                                          bool couleurLigne) {
  TCelluleRessource c;
  c.Texte = texte;
  c.Alignement = TAlignementCellule::Droite;
  c.Colorer = couleurLigne;
  // The sign comes from the counter, not from the text, and zero is not red.
  c.Rouge = rougeSiNegatif && compteur < 0;
  return c;
}

Integer LargeurNomsCFA(Byte indexPas) { return Pas(LargeursNoms, indexPas); }
Integer LargeurTotauxCFA(Byte indexPas) { return Pas(LargeursTotaux, indexPas); }

Integer ElargissementNomsEcartsT3(Integer largeurTitre, Integer largeurListe) {
  // A title band of 700 over a list of 600 gives 50, so 46 each. A difference of 8 gives 4, below
  // the threshold, so 0; a list wider than the band also ends at 0.
  const Integer moitie = std::min<Integer>((largeurTitre - largeurListe) / 2, 350);
  return moitie >= 5 ? moitie - 4 : 0;
}

bool CurseurDefautEcartsT3(Integer rang, const std::string& cle, bool avecTitre) {
  // The first name is treated as a one-row column here, unlike in ColonneEcartsT3SurDeuxRangs, so
  // row 0 over it returns true whatever its title.
  const bool deuxRangs = cle == "ColProfNom" || cle == "ColProfTempDisponible";
  if (rang == 0 && !deuxRangs) return true;
  if (avecTitre) return false;
  return deuxRangs ? rang == 0 || rang == 1 : rang == 1;
}
