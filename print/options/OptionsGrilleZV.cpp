/*
 * Adds the product's own fields to the grid options, builds and shows two warnings for the print
 * screens, and works out month bounds and the base name for printed pages. Reading and writing go
 * through the base class, then the course rendering, then the fields of this class. Both warning
 * methods return the text they showed, or an empty string without showing anything when there is
 * nothing to report.
 */
#include "print/options/OptionsGrilleZV.h"

#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "framework/MessagesSkin.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "print/options/ProprietesImpression.h"

using namespace props_imp;

// The base class must be given a TRenduCoursZV, because RenduCoursZV() reaches it through an
// unchecked static_cast; another type would make that cast undefined behaviour.
TOptionsImprimableGrilleZV::TOptionsImprimableGrilleZV()
    : TOptionsImprimableGrille(std::make_unique<TRenduCoursZV>()) {
  const TBlocPreferencesBase& b = BlocPreferencesBase;
  TRenduGrille& r = RenduGrille;
  r.HeureDebut = 0;
  // HeureFin is the index of the last slot, so 40 slots give 39. The test keeps a day of 0 slots
  // from turning -1 into a huge cardinal.
  r.HeureFin = b.PlacesParJour > 0 ? Cardinal(b.PlacesParJour - 1) : 0;
  r.JoursUtiles = {0, 1, 2, 3, 4, 5, 6};
  r.DebutDemiPension = b.DemiPension.PremierePlace;
  r.FinDemiPension = b.DemiPension.DernierePlace;
  r.CreneauxParHeure = Cardinal(std::max<Integer>(b.PlacesParHeure(), 0));
  r.AvecSecondesLignes = false;
}

void TOptionsImprimableGrilleZV::LireProprietes(const TProprietes& p) {
  TOptionsImprimableGrille::LireProprietes(p);
  // The rendering reads from the same tree level as this class, not from a subtree, so its key
  // names and the ones below must stay distinct.
  RenduCoursZV().Lire(p);
  Byte filtre[2] = {0, 0};
  // The low byte comes first, whatever the machine's byte order: 0x0181 is stored as 81 01. The
  // filter changes only when the block could be read.
  if (p.LireDonnees("FiltreCours", filtre, 2)) FiltreCours = Word(filtre[0] | (filtre[1] << 8));
  Integer couleur = CouleurCours;
  props_imp::Lire(p, "CouleurCours", couleur);
  CouleurCours = Byte(couleur);
  props_imp::Lire(p, "AvecLibelleSemaineEnNumero", AvecLibelleSemaineEnNumero);
  props_imp::Lire(p, "NbLignesParGrille", NbLignesParGrille);
  props_imp::Lire(p, "OptimiserNbLignesParPage", OptimiserNbLignesParPage);
}

void TOptionsImprimableGrilleZV::EcrireProprietes(TProprietes& p) const {
  TOptionsImprimableGrille::EcrireProprietes(p);
  RenduCoursZV().Enregistrer(p);
  const Byte filtre[2] = {Byte(FiltreCours & 0xFF), Byte(FiltreCours >> 8)};
  p.Ranger("FiltreCours", TValeurProp::CreerDonnees(filtre, 2), true);
  Ecrire(p, "CouleurCours", Integer(CouleurCours));
  Ecrire(p, "AvecLibelleSemaineEnNumero", AvecLibelleSemaineEnNumero);
  Ecrire(p, "NbLignesParGrille", NbLignesParGrille);
  Ecrire(p, "OptimiserNbLignesParPage", OptimiserNbLignesParPage);
}

std::string TMessageGrille::AvertirReinitialisationParametres(TOptionsImpressionCommun& options) {
  const bool emplois = options.RemonterExceptions, planning = options.ParametresPlanningPerdus;
  if (!emplois && !planning) return "";
  const char* cle = emplois && planning ? Q_CLE_TRADUCTION("SupConstImpressionReinitParamsEmplois")
                    : emplois            ? Q_CLE_TRADUCTION("SupImpressionCommunGrilleZVReinitParamsOWK")
                                         : Q_CLE_TRADUCTION("SupImpressionCommunGrilleZVReinitParamsPlanning");
  const std::string texte = TraduireCle(cle);
  AfficherMessageSkin(true, texte, TraduireCle(Q_CLE_TRADUCTION("SupConstAttentionExclamation")), 0, 0x08, nullptr);
  // The flags are cleared after the message call has returned, so an exception from it leaves the
  // warning pending, while a second call after a normal one shows nothing.
  options.RemonterExceptions = false;
  options.ParametresPlanningPerdus = false;
  return texte;
}

std::string TMessageGrille::AfficherOptionsIncompatibles(Byte raisons) {
  if (!raisons) return "";
  // The position in this table is the bit number in raisons, so the order must not change: 0x05
  // lists entries 0 and 2.
  static const char* const kCles[8] = {
      Q_CLE_TRADUCTION("SupImpressionMsgOptionsIncompatiblesSuspendTitreNoSemaine"),
      Q_CLE_TRADUCTION("SupImpressionMsgOptionsIncompatiblesSuspendPeriodeCalendrier"),
      Q_CLE_TRADUCTION("SupImpressionMsgOptionsIncompatiblesSuspendRenvoisAgencer"),
      Q_CLE_TRADUCTION("SupImpressionMsgOptionsIncompatiblesSuspendRenvoisSsGrille"),
      Q_CLE_TRADUCTION("SupImpressionMsgOptionsIncompatiblesSuspendGroupementKMWA"),
      Q_CLE_TRADUCTION("SupImpressionMsgOptionsIncompatiblesSuspendGroupementParties"),
      Q_CLE_TRADUCTION("SupImpressionMsgOptionsIncompatiblesSuspendGroupementCours"),
      Q_CLE_TRADUCTION("SupImpressionMsgOptionsIncompatiblesSuspendGroupementRappel")};
  std::string lignes;
  for (Integer bit = 0; bit < 8; ++bit)
    if (raisons & (1u << bit)) lignes += (lignes.empty() ? "" : "\r\n") + std::string("  - ") + TraduireCle(kCles[bit]);
  const std::string texte = TraduireCle(Q_CLE_TRADUCTION("SupImpressionMsgOptionsIncompatiblesCorps1")) + "\r\n" + lignes;
  AfficherMessageSkin(true, texte, TraduireCle(Q_CLE_TRADUCTION("SupImpressionMsgOptionsIncompatiblesTitre")), 0, 0x08,
                      nullptr);
  return texte;
}

bool BornesMoisImpression(Integer m, TDateTime premiereDate, Word& annee, Word& mois, Word& premierJour,
                          Word& dernierJour) {
  if (m < 1 || m > 13) return false;
  Word jour;
  DecodeDate(premiereDate, annee, mois, jour);
  // For a year starting on 15 September 2024, month 5 gives 9 + 5 - 1 = 13, hence January 2025,
  // days 1 to 31. Month 13 gives 21, hence September 2025, days 1 to 14.
  Integer moisTotal = Integer(mois) + m - 1;
  while (moisTotal > 12) {
    moisTotal -= 12;
    ++annee;
  }
  mois = Word(moisTotal);
  // The year must already be advanced here for February to get the right length: month 6 of a year
  // starting in September 2023 is February 2024, with 29 days.
  dernierJour = m == 13 ? Word(jour - 1) : DaysInAMonth(annee, mois);
  premierJour = m == 1 ? jour : Word(1);
  return true;
}

bool BornesMoisImpression(Integer m, Word& annee, Word& mois, Word& premierJour, Word& dernierJour) {
  return BornesMoisImpression(m, PremiereDateBase(), annee, mois, premierJour, dernierJour);
}

// The folder goes first so that a full stop in its name cannot cut the result:
// "/data.old/Base.v2.dat" gives "Base". A file name that begins with a full stop gives an empty
// string.
std::string NomBaseImpression(const std::string& fichier) {
  const std::size_t barre = fichier.find_last_of('/');
  std::string nom = barre == std::string::npos ? fichier : fichier.substr(barre + 1);
  const std::size_t point = nom.find('.');
  return point == std::string::npos ? nom : nom.substr(0, point);
}
