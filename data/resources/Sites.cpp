/*
 * Keeps the site parameters in memory and gives one entry point to the site and travel tables,
 * whose work is done by global functions of the same or similar names. Parameter setters check
 * their arguments, then pass a pair of apply and undo actions to `Changer`, which writes the base
 * file and signals the change only if that write succeeds. Site edits go through `SurSite`, which
 * makes the site current for the time of the change. Travel values are one signed number: zero or
 * more is a duration in minutes, a negative one is a delay in days or a named period, and the
 * static functions convert between that number, its text and the choice indexes.
 */
#include "data/resources/Sites.h"

#include <algorithm>

#include "data/resources/AffichageHooks.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupRessource.h"
#include "framework/Traceur.h"
#include "framework/Traduction.h"
#include "platform/ByteOrder.h"
#include "platform/SysUtils.h"

namespace {

TSites* instance = nullptr;

}  // namespace

TSites* SitesInstance() {
  if (!instance) instance = new TSites();
  return instance;
}

void LibererSitesInstance() {
  // The destructor frees both tables as well, so pointers into them end here. Deleting a null
  // instance does nothing, and the reset to null lets the next `SitesInstance()` start again.
  delete instance;
  instance = nullptr;
}

TSites::~TSites() { LibererTables(); }

// --- tables --------------------------------------------------------------------------------

void TSites::CreerTables() {
  CreerTableSites();
  CreerTableTrajets();
}

void TSites::LibererTables() {
  LibererTableTrajets();
  LibererTableSites();
}

void TSites::DeclarerTables() {
  DeclarerTableSites();
  DeclarerTableTrajets();
}

void TSites::SauverPointeurs() {
  SauverPointeurSite();
  SauverPointeurTrajet();
}

void TSites::RestaurerPointeurs() {
  RestaurerPointeurTrajet();
  RestaurerPointeurSite();
}

// The leading `::` picks the global function; without it the method would call itself without end.
void TSites::CreerSitesParDefaut() { ::CreerSitesParDefaut(); }

// --- parameters ------------------------------------------------------------------------------

void TSites::InitialiserParametres() {
  parametres_ = TParametresSites{};
  const Integer parJour = ::NombrePlacesParJour();
  // With 10 places in a day, h is 5 and the pauses stand at 1, 5 and 9. The floor of 3 and the h +
  // 3 term keep the three positions in increasing order on a very short day too: a day of 0 places
  // gives 1, 3 and 5.
  const Integer h = std::max(parJour / 2, 3);
  parametres_.PositionPause = {1, h, std::max(h + 3, parJour) - 1};
  parametres_.MaxChangementsProfesseurs = 3;
  parametres_.MaxChangementsEleves = 3;
}

// Offsets: 0 mode, 4/12/20 pause active bytes, 8/16/24 pause places, 28 and
// 32 the maxima; padding bytes are zero.
void TSites::LireParametres(const Byte* b) {
  // The caller must supply all 36 bytes: the last field takes bytes 32 to 35. Values are taken as
  // stored, without a range check.
  parametres_.Mode = b[0];
  for (std::size_t i = 0; i < 3; ++i) {
    parametres_.PauseActive[i] = b[4 + 8 * i];
    parametres_.PositionPause[i] = GetLEInt32(b + 8 + 8 * i);
  }
  parametres_.MaxChangementsProfesseurs = GetLEInt32(b + 28);
  parametres_.MaxChangementsEleves = GetLEInt32(b + 32);
}

void TSites::EcrireParametres(Byte* b) const {
  // Clearing comes first because the stream overload passes an uninitialised buffer; otherwise the
  // padding would carry stray memory into the stream.
  std::fill(b, b + TailleParametresSites, Byte(0));
  b[0] = parametres_.Mode;
  for (std::size_t i = 0; i < 3; ++i) {
    b[4 + 8 * i] = parametres_.PauseActive[i];
    PutLEInt32(b + 8 + 8 * i, parametres_.PositionPause[i]);
  }
  PutLEInt32(b + 28, parametres_.MaxChangementsProfesseurs);
  PutLEInt32(b + 32, parametres_.MaxChangementsEleves);
}

void TSites::LireParametres(TStream& flux) {
  Byte b[TailleParametresSites];
  flux.ReadBuffer(b, TailleParametresSites);
  LireParametres(b);
}

void TSites::EcrireParametres(TStream& flux) const {
  Byte b[TailleParametresSites];
  EcrireParametres(b);
  flux.WriteBuffer(b, TailleParametresSites);
}

bool TSites::Changer(Cardinal code, const std::function<void()>& appliquer, const std::function<void()>& annuler) {
  // Stays alive until the function returns, so applying, writing, undoing and signalling all
  // happen under this treatment code.
  TEmpilementTraitement traitement(code);
  // The write below receives no value, so the new one must already be in memory when it starts.
  // Both actions refer to locals of the setter, which is valid because they run before `Changer`
  // returns.
  appliquer();
  const bool ecrit = ServicesSites.EcrireParametresFichier();
  if (!ecrit) {
    // The base file still holds the former value: memory keeps it too, and
    // the caller learns that the change was not made.
    annuler();
    TracerLigne(nullptr, "TSites : les paramètres des sites n'ont pas pu être écrits dans la base");
    return false;
  }
  SignalerModificationDonnees();
  return true;
}

bool TSites::SetModeSites(Byte mode) {
  const Byte avant = parametres_.Mode;
  if (mode == avant) return false;
  return Changer(
      CM_MODIFIER_ACTIVATIONSITE, [&] { parametres_.Mode = mode; }, [&] { parametres_.Mode = avant; });
}

bool TSites::PauseActive(Integer pause) const {
  return pause >= 1 && pause <= 3 && parametres_.PauseActive[std::size_t(pause - 1)] != 0;
}

bool TSites::SetPauseActive(Integer pause, bool active) {
  if (pause < 1 || pause > 3) return false;
  Byte& champ = parametres_.PauseActive[std::size_t(pause - 1)];
  const Byte avant = champ;
  // The stored byte is compared with exactly 0 or 1. A byte of 2 read from a file counts as
  // active, yet setting the pause active still rewrites it as 1.
  if (Byte(active ? 1 : 0) == avant) return false;
  // The code is the first pause's code plus an offset, 2 for pause 3, so the three codes must stay
  // consecutive.
  return Changer(
      CM_MODIFIER_ACTIVATIONPAUSESITE1 + Cardinal(pause - 1), [&] { champ = active ? 1 : 0; },
      [&] { champ = avant; });
}

Integer TSites::PositionPause(Integer pause) const {
  // A pause number outside 1 to 3 answers the last place of the day, counted from 0.
  if (pause < 1 || pause > 3) return ::NombrePlacesParJour() - 1;
  return parametres_.PositionPause[std::size_t(pause - 1)];
}

bool TSites::SetPositionPause(Integer pause, Integer position) {
  if (pause < 1 || pause > 3) return false;
  Integer& champ = parametres_.PositionPause[std::size_t(pause - 1)];
  const Integer avant = champ;
  if (position == avant) return false;
  return Changer(
      CM_MODIFIER_POSITIONPAUSESITE1 + Cardinal(pause - 1), [&] { champ = position; }, [&] { champ = avant; });
}

Integer TSites::MaxChangements(Integer genre) const {
  if (genre == GenreProfesseur) return parametres_.MaxChangementsProfesseurs;
  // The range test relies on the student kinds having consecutive values, from `GenreGroupe` to
  // `GenrePartieOption`; one maximum serves them all.
  if (genre >= GenreGroupe && genre <= GenrePartieOption) return parametres_.MaxChangementsEleves;
  // Other kinds have no stored maximum. They get the number of places in a day, which in effect
  // sets no limit, and `SetMaxChangements` refuses them.
  return ::NombrePlacesParJour();
}

bool TSites::SetMaxChangements(Integer genre, Integer maximum) {
  Integer* champ = nullptr;
  Cardinal code = 0;
  if (genre == GenreProfesseur) {
    champ = &parametres_.MaxChangementsProfesseurs;
    code = CM_MODIFIER_MAXCHANGEMENTSPROFSSITE;
  } else if (genre >= GenreGroupe && genre <= GenrePartieOption) {
    champ = &parametres_.MaxChangementsEleves;
    code = CM_MODIFIER_MAXCHANGEMENTSELEVESSITE;
  } else {
    return false;
  }
  const Integer avant = *champ;
  if (maximum == avant) return false;
  return Changer(code, [&] { *champ = maximum; }, [&] { *champ = avant; });
}

// --- sites -----------------------------------------------------------------------------------------

Cardinal TSites::SiteALaPosition(Integer position) const {
  if (!::TableSites() || position < 1) return 0;
  // Index 3 gives the name order and must be the same one as in `RangDuSite`, or the two would no
  // longer be inverses.
  return XiFicheALaPosition(::TableSites(), Cardinal(position), 3);
}

Cardinal TSites::SiteDeRang(Integer rang) const { return SiteALaPosition(rang + 1); }

std::string TSites::NomSiteDeRang(Integer rang) const { return NomDeSite(SiteDeRang(rang)); }

Integer TSites::RangDuSite(Cardinal site) const {
  // The answer is 1-based and pairs with `SiteALaPosition`, not with the 0-based `SiteDeRang`.
  // Position 0 stands for not found.
  const Cardinal p = site != 0 && ::TableSites() ? XiPositionDeFiche(::TableSites(), site, 3) : 0;
  return p != 0 ? Integer(p) : NombreDeSites() + 1;
}

bool TSites::SiteDIdentifiant(Cardinal identifiant, Cardinal& site, Integer mode) const {
  site = ::SiteDIdentifiant(identifiant);
  if (site != 0) return true;
  // A false answer still fills `site`, so the caller can go on with the fallback and use the
  // result only to know that the identifier was unknown.
  site = SiteParDefaut(mode);
  return false;
}

Cardinal TSites::SiteParDefaut(Integer mode) const { return mode == 1 ? SiteIndefini() : NumeroSiteDefaut(); }

bool TSites::EstSiteDefaut(Cardinal site) const { return ExisteSite(site) && EstNomSiteDefaut(NomDeSite(site)); }

// A name longer than 30 bytes is cut there; a shorter one passes whole.
bool TSites::CreerSite(const std::string& nom, TColor couleur) { return ::CreerSite(nom.substr(0, 30), couleur); }

namespace {

// Runs a change on a site made current, the current record kept.
bool SurSite(Cardinal site, const std::function<bool()>& changer) {
  return UniteSites.SurNumero(site, false, changer);
}

}  // namespace

bool TSites::RenommerSite(Cardinal site, const std::string& nom) {
  return SurSite(site, [&] { return RenommerSiteCourant(nom); });
}

bool TSites::ModifierCouleurSite(Cardinal site, TColor couleur) {
  return SurSite(site, [&] { return ModifierCouleurSiteCourant(couleur); });
}

bool TSites::SupprimerSite(Cardinal site) {
  return SurSite(site, [] { return SupprimerSiteCourant(false); });
}

bool TSites::SiteUtilise(Cardinal site) const {
  // Courses are asked first, which spares the walk through the rooms when one of them carries the
  // site.
  if (ServicesSites.CoursPorteSite(site)) return true;
  bool utilise = false;
  PourChaqueRessourceDeGenre(GenreSalle, [&utilise, site] {
    // Each room overwrites `utilise`, so the result relies on the walk ending at the first true
    // answer. With no room it stays false.
    utilise = Cardinal(Ressources()->Site()) == site;
    return utilise;
  });
  return utilise;
}

Integer TSites::ListeTrajets(std::vector<Integer>& trajets) const {
  trajets.clear();
  if (NombreDeTrajets() == 0) return 0;
  std::vector<Cardinal> sites;
  // The sites are collected once in name order, and the two loops below keep that order. Sites A,
  // B, C give AB, AC, BA, BC, CA, CB: n sites make n × (n - 1) entries.
  for (Integer p = 1; p <= NombreDeSites(); ++p) sites.push_back(SiteALaPosition(p));
  for (Cardinal depart : sites) {
    for (Cardinal arrivee : sites) {
      if (arrivee != depart) trajets.push_back(Integer(TrajetEntre(depart, arrivee)));
    }
  }
  return Integer(trajets.size());
}

// --- travel values ------------------------------------------------------------------------------------

std::string TSites::TexteTrajet(Integer valeur) {
  switch (valeur) {
    case 0: return TraduireCle("SupTrajetSiteDelaiAucun");
    case TrajetPasAvantDemain: return TraduireCle("SupTrajetSitePasAvantDemain");
    case TrajetPasAvantApresDemain: return TraduireCle("SupTrajetSitePasAvantApresDemain");
    case TrajetPasAvantSemaine: return TraduireCle("SupTrajetSitePasAvantSemaineProchaine");
    case TrajetPasAvantQuinzaine: return TraduireCle("SupTrajetSitePasAvantQuinzaineProchaine");
    case TrajetPasAvantMois: return TraduireCle("SupTrajetSitePasAvantMoisProchain");
    default: break;
  }
  // Widening before the negation matters, since the smallest Integer has no positive counterpart.
  // The named delays were caught by the switch, so the remaining negative values are plain day
  // counts.
  if (valeur < 0) return Format(TraduireCle("SupTrajetSitePasAvantNJours"), {Int64(-Int64(valeur))});
  // `TexteHeure` receives twice the number of places: 90 minutes at 2 places per hour is 3 places,
  // so 2 * 2 * 90 / 60 = 6. The product is computed in 64 bits.
  return TexteHeure(Integer(Int64(2) * NombrePlacesParHeure() * valeur / 60));
}

Integer TSites::AnalyserTrajet(Integer valeur, Integer& index) {
  switch (valeur) {
    // Zero belongs to no list of choices, hence the index -1.
    case 0: index = -1; return 0;
    case TrajetPasAvantSemaine: index = 0; return 3;
    case TrajetPasAvantQuinzaine: index = 1; return 3;
    case TrajetPasAvantMois: index = 2; return 3;
    default: break;
  }
  if (valeur > 0) {
    // Inverse of `DureeDeRang` when the places per hour divide 60: 90 minutes at 2 places per hour
    // gives 3 - 1 = 2. A duration shorter than one place gives -1.
    index = Integer(Int64(valeur) * NombrePlacesParHeure() / 60) - 1;
    return 1;
  }
  index = Integer(-Int64(valeur) - 1);  // -1 gives 0, -2 gives 1, -N gives N - 1
  return 2;
}

Integer TSites::DureeDeRang(Integer index) {
  const Integer parHeure = NombrePlacesParHeure();
  if (parHeure <= 0) return 0;  // no grid yet: no duration
  // Index 0 is one place, not zero: at 4 places per hour, index 0 gives 15 minutes and index 2
  // gives 180 / 4 = 45.
  return (index * 60 + 60) / parHeure;
}

Integer TSites::DelaiJours(Integer index) {
  if (index == 0) return TrajetPasAvantDemain;
  if (index == 1) return TrajetPasAvantApresDemain;
  // Index 2 gives -3, three days written as a negative number.
  return -(index + 1);
}

Integer TSites::DelaiPeriode(Integer index) {
  switch (index) {
    case 0: return TrajetPasAvantSemaine;
    case 1: return TrajetPasAvantQuinzaine;
    case 2: return TrajetPasAvantMois;
    // An index outside the three periods falls back to a day count: 3 gives -4.
    default: return -(index + 1);
  }
}

void TSites::DessinerCelluleSite(void* canevas, Integer gauche, Integer haut, Integer droite, Integer bas,
                                 const std::string& texte, bool avecMarque, Cardinal site, bool marqueDAbord) const {
  // The colour is looked up here, so the drawing hook receives a colour and not a site number.
  ServicesAffichage.DessinerCelluleSite(canevas, gauche, haut, droite, bas, texte, avecMarque, CouleurDeSite(site),
                                        marqueDAbord);
}
