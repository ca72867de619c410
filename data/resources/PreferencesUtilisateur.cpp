/*
 * Builds, changes and replaces the one global preferences object, which joins a plain values
 * record, a property tree and a modified flag. Most setters normalise or check their input, then
 * pass it to Changer, which stores it and raises the flag only on a difference. Construction reads
 * the base's parameters, so the base's working days must be set before the first request.
 * Replacing the object also renews the treatment's weeks and connects the calendar, visibility,
 * relations and headcount units, which read preferences through hooks.
 */
#include "data/resources/PreferencesUtilisateur.h"

#include <algorithm>

#include "data/resources/EffectifsRessources.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/Sites.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupVisibilite.h"
#include "database/SauvegardeurTLV.h"

namespace {

// Fallback scheme that needs no hook, so a look can be given a valid index whatever the
// application answers.
Integer JeuDuLook(Integer look) { return look == 0 ? JeuCouleursAzur : JeuCouleursSouris; }

}  // namespace

THook<Integer(Integer look)> JeuCouleursParDefautHook{JeuDuLook};
THook<void(Integer look, const TJeuxCouleurs& jeu)> AppliquerJeuCouleursHook;

namespace {

TParametresUtilisateur* Instance = nullptr;

// The rank of a look in the preferences' scheme names, -1 for another look.
Integer RangLook(Integer look) {
  for (Integer i = 0; i < 3; ++i)
    if (LooksJeuxCouleurs[i] == look) return i;
  // Look and rank differ: look 3 has rank 2, and look 2 has none. Use the rank, not the look, to
  // index JeuxCouleurs.
  return -1;
}

// A scheme the application names outside the list counts as none.
Integer JeuParDefaut(Integer look) {
  const Integer i = JeuCouleursParDefautHook(look);
  return i >= 0 && i < NombreJeuxCouleurs ? i : JeuDuLook(look);
}

// Working days of the base between two days, both included.
Integer JoursOuvresEntre(Integer premier, Integer dernier) {
  // Stays 0 when the first day comes after the last.
  Integer n = 0;
  for (Integer j = premier; j <= dernier; ++j)
    if (ParametresBase()->EstJourOuvre(j)) ++n;
  return n;
}

std::string Limiter(const std::string& texte) { return texte.substr(0, 255); }

}  // namespace

// The scheme hook runs in here, before Instance is assigned. On first use, a hook that asked for
// ParametresUtilisateur() would therefore start another construction without end.
TParametresUtilisateur::TParametresUtilisateur() : proprietes_(std::make_unique<TProprietes>()) {
  const TParametresBase* base = ParametresBase();
  v_.PremierJourAffiche = base->PremierJourOuvre();
  v_.DernierJourAffiche = base->DernierJourOuvre();
  v_.NombreJoursAffiches = JoursOuvresEntre(v_.PremierJourAffiche, v_.DernierJourAffiche);
  // The :: picks the free function, which takes a scheme index; the member of the same name takes
  // a look and would hide it.
  for (Integer i = 0; i < 3; ++i) v_.JeuxCouleurs[i] = ::NomJeuCouleurs(JeuParDefaut(LooksJeuxCouleurs[i]));
}

TParametresUtilisateur::~TParametresUtilisateur() = default;

// Only the three length-limited texts are adjusted. Days, weeks and scheme names are taken as
// given, without the checks the setters make.
void TParametresUtilisateur::Charger(const TValeursParametresUtilisateur& valeurs) {
  v_ = valeurs;
  v_.NomEtablissementImpression = Limiter(v_.NomEtablissementImpression);
  v_.OngletPrincipal = Limiter(v_.OngletPrincipal);
  v_.AffichagePrincipal = Limiter(v_.AffichagePrincipal);
}

void TParametresUtilisateur::EcrireProprietes(TStream& flux) const { TSauvegardeurTLV::Ecrire(proprietes_.get(), flux); }

void TParametresUtilisateur::LireProprietes(TStream& flux) { TSauvegardeurTLV::Lire(*proprietes_, flux); }

bool TParametresUtilisateur::ModifierDomaineTravail(const TypeDomaineHebdomadaire& semaines) {
  // The intersection drops any week outside 1 to 52, so the comparison and the scan below see only
  // valid weeks.
  const TypeDomaineHebdomadaire d = semaines * TypeDomaineHebdomadaire::Intervalle(1, 52);
  // The answer and the flag concern the weeks alone; the periods are realigned below even when the
  // weeks are unchanged.
  const bool change = Changer(v_.DomaineTravail, d);
  // Only the outer bounds matter: weeks 5, 6 and 10 give 5 and 10, and the gap is ignored. Week
  // numbers start at 1, so 0 can mean that the set is empty.
  Integer premiere = 0, derniere = 0;
  for (Integer s = 1; s <= 52; ++s) {
    if (!d.Contient(s)) continue;
    if (premiere == 0) premiere = s;
    derniere = s;
  }
  const TParametresBase* base = ParametresBase();
  for (TPeriodeTravail& p : v_.PeriodesTravail) {
    if (premiere == 0) {
      p = {};
      continue;
    }
    // Each date keeps its weekday; an unset date takes the base's first
    // (or last) working day.
    const Integer jourDebut = p.Debut != 0 ? JourDeDate(p.Debut) : base->PremierJourOuvre();
    const Integer jourFin = p.Fin != 0 ? JourDeDate(p.Fin) : base->DernierJourOuvre();
    // With weeks 5 to 10, a period starting on a Tuesday and ending on a Thursday now runs from
    // the Tuesday of week 5 to the Thursday of week 10. The weekdays are read from the old dates
    // first, because these assignments overwrite them.
    p.Debut = DateDuJourDeSemaineNumero(jourDebut, premiere, base->PremiereDate());
    p.Fin = DateDuJourDeSemaineNumero(jourFin, derniere, base->PremiereDate());
  }
  return change;
}

// False means either a refused day or the day already stored; callers can't tell them apart from
// the answer.
bool TParametresUtilisateur::ModifierPremierJourAffiche(Integer jour) {
  if (!ParametresBase()->EstJourOuvre(jour)) return false;
  return Changer(v_.PremierJourAffiche, jour);
}

bool TParametresUtilisateur::ModifierDernierJourAffiche(Integer jour) {
  if (!ParametresBase()->EstJourOuvre(jour)) return false;
  return Changer(v_.DernierJourAffiche, jour);
}

bool TParametresUtilisateur::ModifierNombreJoursAffiches(Integer nombre) {
  // The lower bound of 1 keeps the range valid for std::clamp, which is undefined when the maximum
  // is below the minimum. With 5 working days, 9 becomes 5 and 0 becomes 1.
  const Integer maximum = std::max<Integer>(1, ParametresBase()->NombreJoursOuvres());
  return Changer(v_.NombreJoursAffiches, std::clamp<Integer>(nombre, 1, maximum));
}

void TParametresUtilisateur::ModifierPeriodeTravail(Integer indice, const TPeriodeTravail& periode) {
  // An index out of range is ignored and leaves the flag alone.
  if (indice < 0 || indice >= NombrePeriodesTravail) return;
  v_.PeriodesTravail[indice] = periode;
  modifie_ = true;
}

void TParametresUtilisateur::ModifierCouleurPersonnalisee(Integer indice, TColor couleur) {
  if (indice < 0 || indice >= NombreCouleursPersonnalisees) return;
  v_.CouleursPersonnalisees[indice] = couleur;
  modifie_ = true;
}

void TParametresUtilisateur::ModifierCouleurPeriodes(TColor couleur) {
  v_.CouleurPeriodes = couleur;
  modifie_ = true;
}

void TParametresUtilisateur::ModifierChoixAffichageDonneesGrille(Byte choix) {
  v_.ChoixAffichageDonneesGrille = choix;
  modifie_ = true;
}

void TParametresUtilisateur::ModifierAfficherBullesGrilles(bool valeur) {
  v_.AfficherBullesGrilles = valeur;
  modifie_ = true;
}

bool TParametresUtilisateur::ModifierPoidsPlacement(const std::array<Integer, NombrePoidsPlacement>& poids) {
  return Changer(v_.PoidsPlacement, poids);
}

const std::array<Integer, NombrePoidsPlacement>& TParametresUtilisateur::PoidsPlacementParDefaut() {
  // Copied once from a default record, so the weights offered as defaults stay those a new
  // preferences object starts with.
  static const std::array<Integer, NombrePoidsPlacement> defaut = TValeursParametresUtilisateur{}.PoidsPlacement;
  return defaut;
}

std::string TParametresUtilisateur::NomEtablissementImpression() const {
  if (!v_.NomEtablissementImpression.empty()) return v_.NomEtablissementImpression;
  return ParametresEtablissement.NomEtablissement;
}

bool TParametresUtilisateur::ModifierNomEtablissementImpression(const std::string& nom) {
  // Cutting before comparing matters: a 300-character name whose first 255 match the stored text
  // counts as no change.
  return Changer(v_.NomEtablissementImpression, Limiter(nom));
}

Byte TParametresUtilisateur::ModeCouleurCours() const {
  // The stored mode is left at 2, so colouring by site comes back by itself once sites are used.
  if (v_.ModeCouleurCours == 2 && !SitesInstance()->SitesUtilises()) return 0;
  return v_.ModeCouleurCours;
}

Byte TParametresUtilisateur::VerrouillageSouple(bool monoselection) const {
  return monoselection ? v_.VerrouillageSoupleMono : v_.VerrouillageSoupleMulti;
}

void TParametresUtilisateur::OptionsVerrouillage(bool& toutAutoriser, bool& monoselectionUniquement) const {
  // The main option looks at the whole single-selection set, the sub-option at bit 0x20 of the
  // multiple one. The defaults, 0 and 34 (0x22), therefore read as both options ticked.
  toutAutoriser = v_.VerrouillageSoupleMono == 0;
  monoselectionUniquement = toutAutoriser && (v_.VerrouillageSoupleMulti & 0x20) != 0;
}

// Only the bits of BitsVerrouillageSouple move; the others keep their stored value. From the
// defaults 0 and 0x22, unticking the main option gives 0x22 and 0x22, and ticking both again
// restores 0 and 0x22. Without the main option, the sub-option's value has no effect.
void TParametresUtilisateur::ModifierOptionsVerrouillage(bool toutAutoriser, bool monoselectionUniquement) {
  Byte mono = v_.VerrouillageSoupleMono;
  Byte multi = v_.VerrouillageSoupleMulti;
  if (toutAutoriser) {
    mono &= Byte(~BitsVerrouillageSouple);
    // The sub-option keeps the actions forbidden on a multiple selection.
    if (monoselectionUniquement)
      multi |= BitsVerrouillageSouple;
    else
      multi &= Byte(~BitsVerrouillageSouple);
  } else {
    mono |= BitsVerrouillageSouple;
    multi |= BitsVerrouillageSouple;
  }
  Changer(v_.VerrouillageSoupleMono, mono);
  Changer(v_.VerrouillageSoupleMulti, multi);
}

std::string TParametresUtilisateur::NomJeuCouleurs(Integer look) const {
  const Integer rang = RangLook(look);
  return rang < 0 ? std::string() : v_.JeuxCouleurs[rang];
}

TJeuxCouleurs TParametresUtilisateur::JeuCouleursDuLook(Integer look) const {
  const Integer indice = IndiceJeuCouleurs(NomJeuCouleurs(look));
  // A stored name that matches no scheme falls back on the look's default, so the index passed on
  // is valid.
  return JeuCouleurs(indice >= 0 ? indice : JeuParDefaut(look));
}

bool TParametresUtilisateur::ModifierJeuCouleurs(Integer look, const std::string& nom) {
  const Integer rang = RangLook(look);
  const Integer indice = IndiceJeuCouleurs(nom);
  if (rang < 0 || indice < 0) return false;
  // Choosing the scheme already in place stops here, which spares the skins a needless
  // recolouring. The name is stored before the hook runs, so a hook that reads the preferences
  // sees the new one.
  if (!Changer(v_.JeuxCouleurs[rang], nom)) return false;
  AppliquerJeuCouleursHook(look, JeuCouleurs(indice));
  return true;
}

bool TParametresUtilisateur::ModifierOptionsCoursDeRessource(Byte niveau, Byte typeAffichage, Byte colonnes) {
  // Each result is kept in its own variable because chaining the calls with || would stop at the
  // first change and leave the later fields unwritten.
  const bool a = Changer(v_.NiveauCoursDeRessource, niveau);
  const bool b = Changer(v_.TypeAffichageCoursDeRessource, typeAffichage);
  const bool c = Changer(v_.ColonnesCoursDeRessource, colonnes);
  return a || b || c;
}

bool TParametresUtilisateur::ModifierOngletEtAffichagePrincipal(const std::string& onglet,
                                                                const std::string& affichage) {
  const bool a = Changer(v_.OngletPrincipal, Limiter(onglet));
  const bool b = Changer(v_.AffichagePrincipal, Limiter(affichage));
  return a || b;
}

std::string TParametresUtilisateur::NomLargeurListe(const std::string& libelleOnglet,
                                                    const std::string& libelleAffichage) {
  std::string nom = libelleOnglet + libelleAffichage;
  // The prefix is added after this loop, so its dot survives as the level separator. "Cours.T1"
  // and "Liste" give "LargeursListes.Cours T1Liste".
  for (char& c : nom)
    if (c == '.') c = ' ';
  return "LargeursListes." + nom;
}

Integer TParametresUtilisateur::LargeurListe(const std::string& libelleOnglet,
                                            const std::string& libelleAffichage) const {
  return Proprietes().LireEntier(NomLargeurListe(libelleOnglet, libelleAffichage), 0);
}

// The width goes into the property tree and not the values record, so EstModifie() does not react
// to it.
void TParametresUtilisateur::EcrireLargeurListe(const std::string& libelleOnglet, const std::string& libelleAffichage,
                                                Integer largeur) {
  TypeValeurProp valeur;
  EntierEnValeurProp(largeur, valeur);
  Proprietes().EcrireValeur(NomLargeurListe(libelleOnglet, libelleAffichage), valeur);
}

bool TParametresUtilisateur::ModifierOptionPublicationWeb(Integer indice, bool v) {
  // The range test must stay first: && then skips the array access for a bad index and the answer
  // is false. The three setters below rely on the same order.
  return indice >= 0 && indice < 2 && Changer(v_.OptionsPublicationWeb[indice], v);
}

bool TParametresUtilisateur::ModifierNommageClasses(Integer indice, Byte v) {
  return indice >= 0 && indice < 2 && Changer(v_.NommageClasses[indice], v);
}

bool TParametresUtilisateur::ModifierOptionAffichageCursus(Integer indice, Integer v) {
  return indice >= 0 && indice < 2 && Changer(v_.OptionsAffichageCursus[indice], v);
}

bool TParametresUtilisateur::ModifierOptionAffichageTauxOccupation(Integer indice, Byte v) {
  return indice >= 0 && indice < 2 && Changer(v_.OptionsAffichageTauxOccupation[indice], v);
}

// --- the global instance ---------------------------------------------------------------------

namespace {

// The units that ask the preferences through their own hooks.
void BrancherServices() {
  // Each lambda asks for the instance when called instead of capturing a pointer, which would
  // dangle once the preferences are replaced.
  CalendrierUtilisateurHook = [] { return ParametresUtilisateur()->Valeurs().CalendrierUtilisateur; };
  ModifierCalendrierUtilisateurHook = [](Cardinal c) { ParametresUtilisateur()->ModifierCalendrierUtilisateur(c); };
  FiltrageVisibiliteHook = [] { return ParametresUtilisateur()->FiltrageVisibilite(); };
  ServicesRelations.FiltrageVisibilite = [] { return ParametresUtilisateur()->FiltrageVisibilite(); };
  ServicesEffectifs.SemainesTravail = [] { return ParametresUtilisateur()->Valeurs().DomaineTravail; };
}

}  // namespace

TParametresUtilisateur* ParametresUtilisateur() {
  if (!Instance) NouveauxParametresUtilisateur();
  return Instance;
}

// Pointers and references taken from the previous object are invalid after this, including those
// from Valeurs() and Proprietes(). Unsaved changes are lost with it, and the weeks set for a
// treatment are emptied.
void NouveauxParametresUtilisateur() {
  delete Instance;
  Instance = new TParametresUtilisateur();
  NouveauxParametresTraitement();
  BrancherServices();
}

// The hooks stay connected, so a later call through one of them makes a new default instance.
void LibererParametresUtilisateur() {
  delete Instance;
  Instance = nullptr;
  LibererParametresTraitement();
}
