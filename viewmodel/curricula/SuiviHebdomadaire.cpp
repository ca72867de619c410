// The weekly follow-up of apprentice-centre teachers without widgets.
#include "viewmodel/curricula/SuiviHebdomadaire.h"

#include <algorithm>
#include <array>

#include "data/courses/SupControleCFA.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupQuotites.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupStatuts.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "framework/Temps.h"
#include "framework/Traduction.h"
#include "viewmodel/common/ContenuOuMessage.h"

namespace {

using Semaines = TypeDomaineHebdomadaire;
// Weeks are numbered from 1 to NS; the loops and range tests below rely on it.
constexpr Integer NS = TFixedArrayOfValeurHebdomadaire::NombreSemaines;

Semaines Annee() { return Semaines::Intervalle(1, NS); }
// The product of two sets is their intersection: weeks outside 1 to NS are dropped before a domain
// is counted or summed.
Semaines Masque(const Semaines& s) { return s * Annee(); }

// The current resource is the teacher, read through its record number.
bool AllerEnseignant(Cardinal enseignant) {
  // The kind is tested last because it is read from the record XiLire has just made current. The
  // position moves and is not put back here, so each caller holds a TGardePosition.
  return Ressources() && enseignant != 0 && XiLire(Ressources(), enseignant) &&
         Ressources()->Genre == GenreProfesseur;
}

// The current teacher's weekly quotas, 0 on every week without a record.
void QuotitesEnseignantCourant(TFixedArrayOfValeurHebdomadaire& valeurs) {
  // Zeroed first because the caller reuses the same array for each teacher: one without a quota
  // record would otherwise show the values of the teacher before.
  valeurs.AffecterSurDomaine(0, Annee());
  if (!Quotites()) return;
  TGardePosition garde(UniteQuotites);
  // The quota is looked up by the current resource, so AllerEnseignant must have succeeded before
  // this call.
  if (AllerQuotite(UniteRessources.Courant())) ValeursQuotiteCourante(valeurs);
}

// Cle is compared byte for byte by ColonneSuiviParCle, so a change of its bytes or encoding breaks
// the match. Titre is a translation key, and SousFamille is empty for the columns without one.
struct TDescriptionColonne {
  TColonneSuivi Colonne;
  const char* Cle;
  const char* Titre;
  const char* SousFamille;
};
// The week column's key holds the byte 0xDD.
const std::array<TDescriptionColonne, 14> Colonnes{{
    {TColonneSuivi::Semaine, "NÝ Semaine", "SupConstSem.2", ""},
    {TColonneSuivi::Quotite, "Quotité", "SupConstApport1", ""},
    {TColonneSuivi::T1, "T1", "SupConstT12", "T1"},
    {TColonneSuivi::T2Theorique, "T2 Théorique", "SupConstT2_conv.5", ""},
    {TColonneSuivi::T2, "T2", "SupConstT2_prog.5", "T2"},
    {TColonneSuivi::T2Realise, "T2 Réalisé", "SupConstT2_réal.6", ""},
    {TColonneSuivi::EcartT2, "Ecart T2", "SupConstEcart_t24", ""},
    {TColonneSuivi::T3, "T3", "SupConstT32", "T3"},
    {TColonneSuivi::A1, "A1", "SupConstA12", "A1"},
    {TColonneSuivi::Total1, "Total 1", "SupConstTotal12", ""},
    {TColonneSuivi::HSS, "HSS", "SupConstHs/s4", ""},
    {TColonneSuivi::A2, "A2", "SupConstA22", "A2"},
    {TColonneSuivi::Total2, "Total 2", "EcrQuotiteCFATotal2", ""},
    {TColonneSuivi::HCM, "HCM", "SupConstHc/m4", ""},
}};

// The enum value is the index, so the rows of Colonnes have to stay in the order of TColonneSuivi.
const TDescriptionColonne& Description(TColonneSuivi c) { return Colonnes[std::size_t(c)]; }

// The weekly counter array of a column (minutes); nullptr for the columns
// without one.
const TFixedArrayOfValeurHebdomadaire* Compteur(TColonneSuivi c) {
  // The pointer leads into the shared counters, not to a copy. Nothing in this code computes them,
  // so they must already be those of the selected teacher when a cell is asked for.
  const TCompteursCFA& e = CompteursCFA();
  switch (c) {
    case TColonneSuivi::T1: return &e.T1Semaine;
    case TColonneSuivi::T2Theorique: return &e.T2ConvSemaine;
    case TColonneSuivi::T2: return &e.T2ProgrammeSemaine;
    case TColonneSuivi::T2Realise: return &e.T2RealiseSemaine;
    case TColonneSuivi::EcartT2: return &e.EcartT2Semaine;
    case TColonneSuivi::T3: return &e.T3Semaine;
    case TColonneSuivi::A1: return &e.A1Semaine;
    case TColonneSuivi::Total1: return &e.TotalSemaine;
    case TColonneSuivi::HSS: return &e.HeuresSupSemaine;
    case TColonneSuivi::A2: return &e.A2Semaine;
    case TColonneSuivi::Total2: return &e.TotalA2Semaine;
    default: return nullptr;
  }
}

// These two columns write their weekly value even when it is zero or negative; the others leave
// the cell blank.
bool ToujoursEcrit(TColonneSuivi c) { return c == TColonneSuivi::T2Realise || c == TColonneSuivi::EcartT2; }

std::string MinutesTexte(Integer minutes) { return TCustomTime::MinutesEnTexte(minutes); }
std::string CentiemesTexte(Integer centiemes) { return TCustomTime::CentiemesEnTexte(centiemes, false, true); }
// Quotas are kept in hundredths of an hour and counters in minutes, so a quota is converted before
// the two are compared: 150 hundredths are 90 minutes.
Integer Minutes(Integer centiemes) { return TCustomTime::CentiemesEnMinutes(centiemes); }

// Tells whether a week of the set carries the ApportsDifferents mark. The mark is no duration, so
// it has to be looked for before the weeks are summed.
bool Differents(const TSuiviHebdomadaire& suivi, const Semaines& s) {
  for (Integer w = 1; w <= NS; ++w)
    if (s.Contient(w) && suivi.Apports.Valeur(Byte(w)) == ApportsDifferents) return true;
  return false;
}

}  // namespace

// Merges the weekly quotas of the teachers into one array. Numbers that are not teachers are
// skipped and not counted, and an empty selection leaves the zeros and the empty name set at the
// start.
void CalculerQuotitesSelection(const std::vector<Cardinal>& enseignants, TSuiviHebdomadaire& suivi) {
  suivi.NomSelection.clear();
  suivi.Apports.AffecterSurDomaine(0, Annee());
  suivi.NombreEnseignants = 0;
  suivi.MaxT1Hebdo = suivi.QuotaMensuel = 0;
  if (!Ressources()) return;
  TGardePosition garde(UniteRessources);
  TFixedArrayOfValeurHebdomadaire valeurs;
  for (Cardinal e : enseignants) {
    if (!AllerEnseignant(e)) continue;
    QuotitesEnseignantCourant(valeurs);
    // The first teacher found gives the name, the limits and the starting quotas; the later ones
    // are only compared with it. MaxT1Hebdo therefore stays the first teacher's, but the cells use
    // it for a single teacher only.
    if (suivi.NombreEnseignants++ == 0) {
      suivi.NomSelection = NomCompletProfesseur(true, true);
      suivi.MaxT1Hebdo = Ressources()->MaxT1Semaine;
      suivi.QuotaMensuel = Ressources()->QuotaMensuel;
      suivi.Apports.Copier(valeurs);
      continue;
    }
    // With 1800, 1800 and 2000 for a week, the third teacher sets the mark. A marked week stays
    // marked, since a later value either differs from the mark and sets it again or changes
    // nothing.
    for (Integer w = 1; w <= NS; ++w)
      if (suivi.Apports.Valeur(Byte(w)) != valeurs.Valeur(Byte(w))) suivi.Apports.SetValeur(w, ApportsDifferents);
  }
  // With several teachers, the first one's name gives way to the count and the word for teachers.
  if (suivi.NombreEnseignants > 1)
    suivi.NomSelection = std::to_string(suivi.NombreEnseignants) + " " + TraduireCle("SupConstEnseignants");
}

Integer NombreLignesSuivi(Cardinal options, const Semaines& domaineTravail) {
  return (options & OptionSuiviPeriode) ? TMethodesDomaine::NombreSemaines(Masque(domaineTravail)) : NS;
}

// Turns a row into its week, with the same choice of weeks as NombreLignesSuivi. With the period
// option and a work domain of weeks 36, 37 and 40, row 3 is week 40; without it, row 3 is week 3.
Integer SemaineDeLigneSuivi(Integer ligne, Cardinal options, const Semaines& domaineTravail) {
  if (ligne < 1) return 0;
  if (options & OptionSuiviPeriode) return TMethodesDomaine::NiemeSemaine(Masque(domaineTravail), ligne);
  return ligne <= NS ? ligne : 0;
}

Semaines SemainesDesLignesSuivi(const std::vector<Integer>& lignes, Cardinal options, const Semaines& domaineTravail) {
  Semaines s;
  for (Integer ligne : lignes) {
    const Integer w = SemaineDeLigneSuivi(ligne, options, domaineTravail);
    // A row that leads to no week of the year is dropped, and a row given twice counts once since
    // the result is a set.
    if (w >= 1 && w <= NS) s.Inclure(w);
  }
  return s;
}

// The numbers are the kinds DomaineLigneTotalSuivi understands, so the two must change together;
// their order here is the order of the total rows.
std::vector<Integer> LignesTotauxSuivi(Cardinal options) {
  std::vector<Integer> genres;
  if (options & OptionSuiviTotalRealise) genres.push_back(1);
  if (options & OptionSuiviTotalSelection) genres.push_back(2);
  if (options & OptionSuiviTotalAnnee) genres.push_back(3);
  return genres;
}

Semaines DomaineLigneTotalSuivi(Integer genre, const Semaines& realisees, const Semaines& selection) {
  switch (genre) {
    case 1: return Masque(realisees);
    case 2: return Masque(selection);
    case 3: return Annee();
    // An unknown kind gives the empty set, which the total cells show as blanks.
    default: return {};
  }
}

std::vector<TColonneSuivi> ColonnesSuivi(Cardinal options, bool avecHCM) {
  // Nine columns are always there: these three and the six of the loop below. LargeursSuivi starts
  // its count from the same nine, so a column added here must be counted there too.
  std::vector<TColonneSuivi> c{TColonneSuivi::Semaine, TColonneSuivi::Quotite, TColonneSuivi::T1};
  if (options & OptionSuiviT2Theorique) c.push_back(TColonneSuivi::T2Theorique);
  if (options & OptionSuiviT2Programme) c.push_back(TColonneSuivi::T2);
  if (options & OptionSuiviT2Realise) c.push_back(TColonneSuivi::T2Realise);
  if (options & OptionSuiviEcartT2) c.push_back(TColonneSuivi::EcartT2);
  for (TColonneSuivi t : {TColonneSuivi::T3, TColonneSuivi::A1, TColonneSuivi::Total1, TColonneSuivi::HSS,
                          TColonneSuivi::A2, TColonneSuivi::Total2})
    c.push_back(t);
  if (avecHCM) c.push_back(TColonneSuivi::HCM);
  return c;
}

std::string CleColonneSuivi(TColonneSuivi colonne) { return Description(colonne).Cle; }
std::string CleTitreColonneSuivi(TColonneSuivi colonne) { return Description(colonne).Titre; }
std::string SousFamilleColonneSuivi(TColonneSuivi colonne) { return Description(colonne).SousFamille; }

bool ColonneSuiviParCle(const std::string& cle, TColonneSuivi& colonne) {
  // When no key matches, `colonne` keeps the value the caller gave it.
  for (const TDescriptionColonne& d : Colonnes)
    if (cle == d.Cle) {
      colonne = d.Colonne;
      return true;
    }
  return false;
}

std::string TexteQuotiteSemaine(const TSuiviHebdomadaire& suivi, Integer semaine) {
  // The week must lie between 1 and NS, which CelluleSemaineSuivi checks beforehand. A negative
  // value is the mark of teachers who differ.
  const Integer v = suivi.Apports.Valeur(Byte(semaine));
  return v < 0 ? "xx" : CentiemesTexte(v);
}

std::string TexteQuotiteDomaine(const TSuiviHebdomadaire& suivi, const Semaines& semaines) {
  const Semaines s = Masque(semaines);
  if (s.EstVide()) return "";
  // Tested before the sum, which the negative mark would falsify. One marked week is enough to
  // make the whole total "xx".
  if (Differents(suivi, s)) return "xx";
  const Integer somme = suivi.Apports.SommeSurDomaine(s);
  return somme > 0 ? CentiemesTexte(somme) : "";
}

TCelluleSuivi CelluleSemaineSuivi(const TSuiviHebdomadaire& suivi, TColonneSuivi colonne, Integer semaine) {
  TCelluleSuivi c;
  if (semaine < 1 || semaine > NS) return c;
  // Handled before the test on the number of teachers: a quota can be shown for several, the
  // counters only for one.
  if (colonne == TColonneSuivi::Quotite) {
    c.Texte = TexteQuotiteSemaine(suivi, semaine);
    return c;
  }
  const TFixedArrayOfValeurHebdomadaire* a = Compteur(colonne);
  if (!a || suivi.NombreEnseignants != 1) return c;
  const Integer minutes = a->Valeur(Byte(semaine));
  if (minutes > 0 || ToujoursEcrit(colonne)) c.Texte = MinutesTexte(minutes);
  // A limit of 0 means none. With 1200 hundredths, that is 720 minutes, a week of 725 is red and
  // one of 720 is not.
  if (colonne == TColonneSuivi::T1) c.Rouge = suivi.MaxT1Hebdo > 0 && Minutes(suivi.MaxT1Hebdo) < minutes;
  // The two are compared as displayed, since one is kept in minutes and the other in hundredths.
  if (colonne == TColonneSuivi::Total2) c.Rouge = c.Texte != TexteQuotiteSemaine(suivi, semaine);
  return c;
}

std::string TexteHCMMois(Integer rang) {
  if (rang < 1 || rang > 13) return "";
  const Integer minutes = CompteursCFA().HeuresComplementairesMois.Valeur(Byte(rang));
  return minutes > 0 ? MinutesTexte(minutes) : "";
}

std::string TexteHCMDomaine(const Semaines& semaines) {
  const Semaines s = Masque(semaines);
  if (s.EstVide()) return "";
  // The counters are monthly and cannot be split by week, so a month touched by the weeks counts
  // in full. Weeks falling in months 2 and 3, with 60 and 90 minutes, give 150.
  const TypeEnsembleMois mois = TMethodesDomaine::MoisDuDomaine(s, PremiereDateBase());
  Integer minutes = 0;
  for (Integer rang = 1; rang <= 13; ++rang)
    if (mois.Contient(rang)) minutes += CompteursCFA().HeuresComplementairesMois.Valeur(Byte(rang));
  return minutes > 0 ? MinutesTexte(minutes) : "";
}

bool CelluleTotalSuiviVide(const TSuiviHebdomadaire& suivi, TColonneSuivi colonne, const Semaines& semaines) {
  // The week column is never blank, even without weeks or with several teachers.
  if (colonne == TColonneSuivi::Semaine) return false;
  return Masque(semaines).EstVide() || suivi.NombreEnseignants != 1;
}

TCelluleSuivi CelluleTotalSuivi(const TSuiviHebdomadaire& suivi, TColonneSuivi colonne, const Semaines& semaines) {
  TCelluleSuivi c;
  // Both tests are needed: CelluleTotalSuiviVide answers false for the week column, which has no
  // total to compute here.
  if (colonne == TColonneSuivi::Semaine || CelluleTotalSuiviVide(suivi, colonne, semaines)) return c;
  const Semaines s = Masque(semaines);
  const TCompteursCFA& e = CompteursCFA();
  const Integer quotas = Minutes(e.QuotaT1Proratise) + Minutes(e.QuotaT2Proratise) + Minutes(e.QuotaT3Proratise);
  if (colonne == TColonneSuivi::Quotite) {
    c.Texte = TexteQuotiteDomaine(suivi, s);
    // Compared without conversion, unlike the limits below: the sum is in hundredths, so
    // HeuresAnnuellesHorsA has to be in the same unit.
    c.Rouge = !Differents(suivi, s) && suivi.Apports.SommeSurDomaine(s) > e.HeuresAnnuellesHorsA;
    return c;
  }
  if (colonne == TColonneSuivi::HCM) {
    c.Texte = TexteHCMDomaine(s);
    return c;
  }
  const TFixedArrayOfValeurHebdomadaire* a = Compteur(colonne);
  if (!a) return c;
  const Integer somme = a->SommeSurDomaine(s);
  // A gap is written even at zero or below, as in the weekly cells; a realised T2 of zero, written
  // there, is blank here.
  if (somme > 0 || colonne == TColonneSuivi::EcartT2) c.Texte = MinutesTexte(somme);
  // Only T2Realise is measured against the same weeks; the other limits are taken as they stand,
  // whatever weeks `s` holds. A sum equal to its limit is not red.
  switch (colonne) {
    case TColonneSuivi::T1: c.Rouge = somme > Minutes(e.QuotaT1Proratise); break;
    case TColonneSuivi::T2Realise: c.Rouge = somme > e.T2ConvSemaine.SommeSurDomaine(s); break;
    case TColonneSuivi::T3: c.Rouge = somme > Minutes(e.QuotaT3Proratise); break;
    case TColonneSuivi::Total1: c.Rouge = somme > quotas + e.TotalA1; break;
    case TColonneSuivi::Total2: c.Rouge = somme > quotas + e.TotalA2; break;
    default: break;
  }
  return c;
}

// Rounds n / d to the nearest integer, an exact half going to the even one: 45 / 10 gives 4 and 55
// / 10 gives 6. The divisor must be positive.
Integer ArrondiPairSuivi(Integer n, Integer d) {
  Integer q = n / d, r = n % d;
  // C++ division truncates towards zero, so a negative remainder is brought back to 0..d-1: -45 /
  // 10 passes from -4 and -5 to -5 and 5, then rounds to -4.
  if (r < 0) {
    r += d;
    --q;
  }
  if (2 * r > d || (2 * r == d && (q & 1))) ++q;
  return q;
}

// Shares the width of the hidden columns among those shown. At step 1 with only HCM hidden, 13
// columns are shown and HCM's 55 gives each round(55 / 13) = 4 more: the week column gets 54 and
// the others 49.
TLargeursSuivi LargeursSuivi(Integer pasLargeur, const std::vector<TColonneSuivi>& colonnes) {
  static constexpr std::array<Integer, 7> listes{400, 540, 700, 850, 950, 950, 950};
  static constexpr std::array<Integer, 7> semaines{50, 55, 60, 70, 70, 70, 70};
  static constexpr std::array<Integer, 7> autres{45, 45, 45, 55, 55, 55, 55};
  // Clamped before it becomes an index, as each table has seven entries.
  const Integer pas = std::clamp<Integer>(pasLargeur, 1, 7);
  const std::size_t i = std::size_t(pas - 1);
  auto montre = [&](TColonneSuivi c) { return std::find(colonnes.begin(), colonnes.end(), c) != colonnes.end(); };
  Integer n = 9;
  for (TColonneSuivi c : {TColonneSuivi::T2Theorique, TColonneSuivi::T2, TColonneSuivi::T2Realise,
                          TColonneSuivi::EcartT2, TColonneSuivi::HCM})
    if (montre(c)) ++n;
  const Integer autre = autres[i], hcm = autres[i] + 10 * pas;
  // Each hidden column's share is rounded by itself, so the widths may not add up exactly to what
  // was hidden.
  Integer extra = 0;
  for (TColonneSuivi c :
       {TColonneSuivi::T2Theorique, TColonneSuivi::T2, TColonneSuivi::T2Realise, TColonneSuivi::EcartT2})
    if (!montre(c)) extra += ArrondiPairSuivi(autre, n);
  if (!montre(TColonneSuivi::HCM)) extra += ArrondiPairSuivi(hcm, n);
  TLargeursSuivi l;
  l.Liste = listes[i];
  l.Semaine = semaines[i] + extra;
  l.Autre = autre + extra;
  l.HCM = hcm + extra;
  return l;
}

Integer ApportHebdomadaireParDefaut(Cardinal enseignant) {
  if (!Statuts() || !UniteStatuts.Existe()) return 0;
  TGardePosition garde(UniteRessources);
  if (!AllerEnseignant(enseignant)) return 0;
  // Read while the teacher is still the current resource; the status record is then reached by
  // this number.
  const Cardinal statut = Cardinal(Ressources()->Statut());
  TGardePosition gardeStatut(UniteStatuts);
  if (statut == 0 || !XiLire(Statuts(), statut)) return 0;
  // A status without weeks gives 0 instead of a division by zero. The division drops the
  // remainder: 50000 over 36 weeks gives 1388.
  const Integer n = TMethodesDomaine::NombreSemaines(Statuts()->Semaines);
  return n > 0 ? Statuts()->Quotite / n : 0;
}

Integer QuotiteInitiale(const TSuiviHebdomadaire& suivi, const Semaines& semaines,
                        const std::vector<Cardinal>& enseignants) {
  const Semaines s = Masque(semaines);
  // A single week proposes its own quota, 0 included. When its teachers differ, or for several
  // weeks, the first teacher's default is proposed.
  if (TMethodesDomaine::NombreSemaines(s) == 1) {
    const Integer v = suivi.Apports.Valeur(Byte(TMethodesDomaine::PremiereSemaine(s)));
    if (v >= 0) return v;
  }
  return enseignants.empty() ? 0 : ApportHebdomadaireParDefaut(enseignants.front());
}

bool AffecterQuotiteSemaines(const std::vector<Cardinal>& enseignants, const Semaines& semaines, Integer valeur) {
  const Semaines s = Masque(semaines);
  if (enseignants.empty() || s.EstVide() || !Ressources()) return false;
  TGardePosition garde(UniteRessources);
  // A teacher who fails does not stop the others, so false can also mean that some of the quotas
  // were changed.
  bool tous = true;
  for (Cardinal e : enseignants) {
    // ModifierQuotiteHebdomadaire is given no teacher: it works on the one AllerEnseignant has
    // just made current, hence the order of the two tests.
    if (!AllerEnseignant(e) || !ModifierQuotiteHebdomadaire(valeur, s)) tous = false;
  }
  return tous;
}

// Ties each option box to its bit through a pointer to member, so that VueParamSuiviHebdomadaire
// ticks them all in one loop; an option added here needs no other code there.
const TCaseOptionSuivi CasesOptionsSuivi[8] = {
    {&TVueParamSuiviHebdomadaire::CheckBoxPeriode, OptionSuiviPeriode},
    {&TVueParamSuiviHebdomadaire::CheckBoxT2Th, OptionSuiviT2Theorique},
    {&TVueParamSuiviHebdomadaire::CheckBoxT2Programme, OptionSuiviT2Programme},
    {&TVueParamSuiviHebdomadaire::CheckBoxT2Realise, OptionSuiviT2Realise},
    {&TVueParamSuiviHebdomadaire::CheckBoxEcartT2, OptionSuiviEcartT2},
    {&TVueParamSuiviHebdomadaire::CheckBoxRealise, OptionSuiviTotalRealise},
    {&TVueParamSuiviHebdomadaire::CheckBoxSelection, OptionSuiviTotalSelection},
    {&TVueParamSuiviHebdomadaire::CheckBoxTotal, OptionSuiviTotalAnnee},
};

TVueParamSuiviHebdomadaire VueParamSuiviHebdomadaire(Cardinal options, Byte semaineCumul) {
  TVueParamSuiviHebdomadaire v;
  for (const auto& [boite, bit] : CasesOptionsSuivi) (v.*boite).Coche = (options & bit) != 0;
  TEtatControle* semaines[] = {&v.RBSemaine0, &v.RBSemaine1, &v.RBSemaine2};
  // Exactly one button is ticked for 0, 1 or 2, and none for a larger value.
  for (Byte tag = 0; tag < 3; ++tag) semaines[tag]->Coche = tag == semaineCumul;
  return v;
}

TVueSuiviHebdomadaire VueSuiviHebdomadaire(bool enseignants) {
  TVueSuiviHebdomadaire v;
  MontrerContenuOuMessage(enseignants, v.LabelMessageAucuneSelection,
                          {&v.PanelTitreSuiviHebdomadaireCFA, &v.ListeSuiviHebdomadaireCFA,
                           &v.ListeTotauxSuiviHebdomadaireCFA});
  return v;
}
