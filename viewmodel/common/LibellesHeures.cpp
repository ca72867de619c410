/*
 * Builds, shifts and stores the hour labels on the rows of a day's grid, and keeps the lunch
 * window, all directly in BlocPreferencesBase. Texts go through one pair of helpers: LireHeure
 * splits a label into hours and minutes, FormaterHeure writes it back, both around the translated
 * separator. The recalculating and default routines change memory only, while the Modifier
 * functions pass through Enregistrer, which also writes the parameters and marks the session
 * modified. The label setters check the user's rights first; the lunch setters only compare
 * values. Pointers from EntreeLibelleHeure point into vectors that may grow, so they are
 * short-lived.
 */
#include "viewmodel/common/LibellesHeures.h"

#include <algorithm>
#include <cctype>

#include "data/resources/AffichageHooks.h"
#include "data/resources/CodesCommandes.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupSite.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"

TPositionGrille& TPositionGrille::Reinitialiser() {
  X = 0;
  Y = 0;
  Genre = 0;
  EtatTouches = 0;
  return *this;
}

void TPositionGrille::Affecter(Integer x, Integer y, Byte genre, Byte etatTouches) {
  X = x;
  Y = y;
  Genre = genre;
  EtatTouches = etatTouches;
}

// The shift state counts too, so the same cell met with another key held is a different position.
bool TPositionGrille::Egal(const TPositionGrille& a, const TPositionGrille& b) {
  return a.X == b.X && a.Y == b.Y && a.Genre == b.Genre && a.EtatTouches == b.EtatTouches;
}

// --- the table ----------------------------------------------------------------------------------

TLibelleHeure* EntreeLibelleHeure(Integer ligne, Integer place) {
  if (place < 0 || place >= MaxPlacesParJour) return nullptr;
  std::vector<TLibelleHeure>* l = ligne == LigneLibellesDebut ? &BlocPreferencesBase.LibellesDebut
                                  : ligne == LigneLibellesFin ? &BlocPreferencesBase.LibellesFin
                                                              : nullptr;
  if (!l) return nullptr;
  // Growing may reallocate the line and invalidate pointers obtained earlier on that same line;
  // the other line is a separate vector and is not touched.
  if (l->size() <= size_t(place)) l->resize(size_t(place) + 1);
  return &(*l)[size_t(place)];
}

// Reads without growing the line, unlike EntreeLibelleHeure. For an unknown line number the
// reference falls on the end labels, but the test on `ligne` below then answers an empty text.
std::string TexteLibelleHeure(Integer ligne, Integer place) {
  const std::vector<TLibelleHeure>& l =
      ligne == LigneLibellesDebut ? BlocPreferencesBase.LibellesDebut : BlocPreferencesBase.LibellesFin;
  return (ligne == LigneLibellesDebut || ligne == LigneLibellesFin) && place >= 0 && size_t(place) < l.size()
             ? l[size_t(place)].Texte
             : std::string();
}

namespace {

Integer PlacesDuJour() { return BlocPreferencesBase.PlacesParJour; }
Integer PlacesDeLHeure() { return BlocPreferencesBase.PlacesParHeure(); }

std::string Couper(const std::string& texte) { return texte.substr(0, LongueurLibelleHeure); }

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// Hours and minutes as a number of minutes.
Integer EnMinutes(const std::string& texte) {
  Integer h = 0, m = 0;
  LireHeure(texte, h, m);
  return h * 60 + m;
}

// Moves a label by t minutes.
void Decaler(TLibelleHeure& entree, Integer t) {
  Integer h = 0, n = 0;
  LireHeure(entree.Texte, h, n);
  // The division and remainder truncate towards zero, so a backward move can leave negative
  // minutes, which FormaterHeure corrects. For 09h00 and t = -15 it receives 9 and -15, and gives
  // 08h45.
  entree.Texte = FormaterHeure(h + (n + t) / 60, (n + t) % 60, '0');
}

// Only the base's administrator changes the labels, and never in
// consultation mode (the grid and the planning asked for different rules;
// the one kept is the stricter).
bool EditionLibellesPermise() { return ModeTravail != 2 && ConnecteEstAdministrateurNet(); }

// A recorded change: the code pushed around the store, the parameters
// written, the session marked modified.
template <class F>
bool Enregistrer(CodeCommandeModification code, F&& stocker) {
  // `stocker` must run before the write, or the file would receive the former value. The code
  // stays on the treatment stack during both and is popped last.
  EmpilerTraitement(code);
  stocker();
  ServicesSites.EcrireParametresFichier();
  SignalerModificationDonnees();
  DepilerTraitement();
  return true;
}

}  // namespace

char SeparateurHeure() {
  const std::string s = TraduireCle("SupConstH");
  return s.empty() ? 'h' : s[0];
}

// Corrects minutes by one hour at most, so callers with larger amounts divide by 60 first, as
// Decaler does. Hours wrap round midnight: 23 and 75 become 24h15, then 00h15. Minutes are padded
// with a zero whatever `remplissage` is.
std::string FormaterHeure(Integer heures, Integer minutes, char remplissage) {
  if (minutes < 0) {
    minutes += 60;
    --heures;
  } else if (minutes >= 60) {
    minutes -= 60;
    ++heures;
  }
  if (heures < 0) heures += 24;
  heures %= 24;
  std::string h = IntToStr(heures);
  while (h.size() < 2) h.insert(h.begin(), remplissage);
  const std::string m = (minutes < 10 ? "0" : "") + IntToStr(minutes);
  return Couper(h + SeparateurHeure() + m);
}

void LireHeure(const std::string& texte, Integer& heures, Integer& minutes) {
  const std::string t = Couper(texte);
  // Without a separator the whole text is taken as hours and the minutes read 0.
  const size_t sep = t.find(SeparateurHeure());
  const std::string h = sep == std::string::npos ? t : t.substr(0, sep);
  const std::string m = sep == std::string::npos ? std::string() : t.substr(sep + 1);
  heures = StrToIntDef(Trim(h), 0);
  minutes = StrToIntDef(Trim(m), 0);
}

// The length test comes first so that the indexing stays within the text. " 8h00" passes, but
// "8h00" does not, since its separator is the second character.
bool LibelleHeureValide(const TLibelleHeure& entree) {
  const std::string& t = entree.Texte;
  return t.size() >= 5 && t[2] == SeparateurHeure() && (EstChiffre(t[0]) || t[0] == ' ') && EstChiffre(t[1]) &&
         EstChiffre(t[3]) && EstChiffre(t[4]);
}

void RecalculerLibellesHeures(Integer place, Integer ligne, bool visible, const std::string& texte, bool decalage) {
  TLibelleHeure* edite = EntreeLibelleHeure(ligne, place);
  if (!edite) return;
  // An empty side leaves no difference to compute and a hidden label moves no other, so only this
  // text is stored, even if it is not a valid hour.
  if (decalage && (texte.empty() || edite->Texte.empty() || !visible)) {
    edite->Texte = Couper(texte);
    return;
  }
  const Integer pph = PlacesDeLHeure();
  // Needed before the division and the remainders by `pph` below.
  if (pph <= 0) return;
  const Integer dernier = std::min(PlacesDuJour(), MaxPlacesParJour - 1);
  if (!decalage) {
    const Integer parPlace = 60 / pph;
    Integer h = 0, m = 0;
    LireHeure(texte, h, m);
    // `k` counts places from the starting one, while the flags use the absolute place `i`. With 2
    // places per hour, from place 0 at 8h: place 0 runs 08h00 to 08h30 with its start shown, place
    // 1 runs 08h30 to 09h00 with its end shown.
    for (Integer i = place, k = 0; i <= dernier; ++i, ++k) {
      TLibelleHeure& debut = *EntreeLibelleHeure(LigneLibellesDebut, i);
      TLibelleHeure& fin = *EntreeLibelleHeure(LigneLibellesFin, i);
      debut.Ecran = debut.Impression = i % pph == 0;
      fin.Ecran = fin.Impression = (i + 1) % pph == 0;
      debut.Texte = FormaterHeure(h + (k * parPlace + m) / 60, (k * parPlace + m) % 60, '0');
      fin.Texte = FormaterHeure(h + ((k + 1) * parPlace + m) / 60, ((k + 1) * parPlace + m) % 60, '0');
    }
    return;
  }
  // Taken before the loop, because the loop rewrites the edited label itself. Changing 09h00 to
  // 09h15 gives 15, which is then added to the later labels.
  const Integer t = EnMinutes(texte) - EnMinutes(edite->Texte);
  if (t == 0) return;
  for (Integer i = place; i <= dernier; ++i) {
    TLibelleHeure& debut = *EntreeLibelleHeure(LigneLibellesDebut, i);
    TLibelleHeure& fin = *EntreeLibelleHeure(LigneLibellesFin, i);
    if (!LibelleHeureValide(debut)) debut.Texte.clear();
    if (!LibelleHeureValide(fin)) fin.Texte.clear();
    // When the end label was edited, the start of the same place lies before the change and keeps
    // its hour; the end moves in both cases.
    if (!debut.Texte.empty() && (i > place || ligne == LigneLibellesDebut)) Decaler(debut, t);
    if (!fin.Texte.empty()) Decaler(fin, t);
  }
}

void VisibilitesParDefaut() {
  // With no place in the day this is -1: EntreeLibelleHeure answers nullptr and the loop does not
  // run.
  const Integer derniere = PlacesDuJour() - 1;
  if (TLibelleHeure* e = EntreeLibelleHeure(LigneLibellesDebut, 0)) e->Ecran = e->Impression = true;
  if (TLibelleHeure* e = EntreeLibelleHeure(LigneLibellesFin, derniere)) e->Ecran = e->Impression = true;
  // Copies flags from the start labels, so those must already be set. Both pointers can be held
  // together because they belong to different lines.
  for (Integer a = 0; a < derniere; ++a) {
    TLibelleHeure* fin = EntreeLibelleHeure(LigneLibellesFin, a);
    const TLibelleHeure* suivant = EntreeLibelleHeure(LigneLibellesDebut, a + 1);
    if (!fin || !suivant) break;
    fin->Ecran = suivant->Ecran;
    fin->Impression = suivant->Impression;
  }
}

// The hour is built with the current separator so that LireHeure can split it; `visible` plays no
// part when `decalage` is false.
void LibellesHeuresParDefaut() { RecalculerLibellesHeures(0, LigneLibellesDebut, false, std::string("8") + SeparateurHeure(), false); }

bool ModifierLibelleHeure(Integer ligne, Integer place, const std::string& texte) {
  TLibelleHeure* e = EntreeLibelleHeure(ligne, place);
  const std::string nouveau = Couper(texte);
  if (!e || e->Texte == nouveau || !EditionLibellesPermise()) return false;
  return Enregistrer(CM_MODIFIER_HORAIRELIBELLEHEURE, [&] { e->Texte = nouveau; });
}

bool ModifierVisibleEcranLibelleHeure(Integer ligne, Integer place, bool visible) {
  TLibelleHeure* e = EntreeLibelleHeure(ligne, place);
  if (!e || e->Ecran == visible || !EditionLibellesPermise()) return false;
  return Enregistrer(CM_MODIFIER_VISIBLEECRANLIBELLEHEURE, [&] { e->Ecran = visible; });
}

bool ModifierVisibleImpressionLibelleHeure(Integer ligne, Integer place, bool visible) {
  TLibelleHeure* e = EntreeLibelleHeure(ligne, place);
  if (!e || e->Impression == visible || !EditionLibellesPermise()) return false;
  return Enregistrer(CM_MODIFIER_VISIBLEIMPRESSIONLIBELLEHEURE, [&] { e->Impression = visible; });
}

// --- the lunch window ------------------------------------------------------------------------

namespace {
// Returned by reference, so the setters below write into the preferences block itself.
TDemiPensionBase& DemiPension() { return BlocPreferencesBase.DemiPension; }

bool ModifierMot(Word& champ, Integer valeur, CodeCommandeModification code) {
  if (Integer(champ) == valeur) return false;
  return Enregistrer(code, [&] { champ = Word(valeur); });
}
}  // namespace

bool ModifierDebutDemiPension(Integer place) {
  return ModifierMot(DemiPension().PremierePlace, place, CM_MODIFIER_DEBUTDEMIPENSION);
}

bool ModifierFinDemiPension(Integer place) {
  return ModifierMot(DemiPension().DernierePlace, place, CM_MODIFIER_FINDEMIPENSION);
}

bool ModifierDureeServiceDemiPension(Integer places) {
  return ModifierMot(DemiPension().DureeService, places, CM_MODIFIER_DUREESERVICEDEMIPENSION);
}

bool ModifierGenresRessourcesDemiPension(Byte genres) {
  if (DemiPension().GenresRessources == genres) return false;
  return Enregistrer(CM_MODIFIER_GENRESRESSOURCES_DEMIPENSION, [&] {
    DemiPension().GenresRessources = genres;
    // The window's switch follows the kinds: an empty set turns it off, any other turns it on.
    DemiPension().Active = genres != 0;
  });
}

// Fixes start, end and length in that order, as each depends on the one before. With 20 places a
// day, 2 per hour and `tout` false: midday is 10, the start 8, the end 12, the length 2. With 4
// places a day and 4 per hour: start 2, end 3 and length 1.
void NormaliserDemiPension(bool tout) {
  TDemiPensionBase& d = DemiPension();
  const Integer ppj = PlacesDuJour();
  const Integer pph = PlacesDeLHeure();
  const Integer midi = ppj / 2;
  if (!tout) d.Active = false;
  // The start: an hour before midday (midday when an hour is half the morning).
  if (!tout || d.PremierePlace == 0 || Cardinal(d.PremierePlace) > Cardinal(ppj - 2))
    d.PremierePlace = Word(pph < midi ? midi - pph : midi);
  // The end: an hour after midday, else an hour after the start, else the next place.
  Integer debut = d.PremierePlace;
  if (!tout || debut >= d.DernierePlace || d.DernierePlace >= ppj) {
    Integer fin = midi + pph;
    if (debut >= fin) fin = debut + pph;
    if (fin >= ppj) fin = debut + 1;
    d.DernierePlace = Word(fin);
  }
  // The length: an hour, or half the window when that is shorter, at least 1.
  const Integer fenetre = Integer(d.DernierePlace) - debut;
  if (!(tout && d.DureeService != 0 && fenetre >= d.DureeService)) {
    Integer duree = fenetre < pph ? fenetre / 2 : pph;
    if (duree <= 0) duree = 1;
    d.DureeService = Word(duree);
  }
  // Written directly rather than through the setter, so Active stays false although the kinds are
  // not empty.
  if (!tout) d.GenresRessources = 29;
}

std::string LibellePlaceGrille(Integer place, Integer pas) {
  // At least 1, since it divides below. With 20 places a day, place 23 over 2 steps takes the
  // start label of place 3 and the end label of place 4.
  const Integer parJour = std::max<Integer>(1, NombrePlacesParJour());
  std::string texte =
      ServicesSites.NomDuJour(ServicesSites.JourDePlace(place)) + " " + ServicesAffichage.LibelleDebutPlace(place % parJour);
  if (pas > 1) texte += "-" + ServicesAffichage.LibelleFinPlace((place + pas - 1) % parJour);
  return texte;
}
