/*
 * Turns typed text, sets of allowed changes and dialog requests into the values, answers and
 * control states of the course dialogs. The number readers share one parser and write their output
 * only when they accept the text, so a refused entry leaves the caller's value as it was. The
 * placement model keeps its boxes and two remembered ticks from click to click, and a separate
 * function copies them into a view. For the week domain, the view function first settles whether
 * the cumulable tick counts, then asks for the button states. The rest works out room occurrences
 * and lays out the pick lists.
 */
#include "viewmodel/courses/SupDialoguesCours.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "framework/Traduction.h"

namespace {

// Drops spaces and tabs inside the text as well as around it, so "1 200" reads as 1200.
std::string SansBlancs(const std::string& texte) {
  std::string r;
  for (char c : texte)
    if (c != ' ' && c != '\t') r += c;
  return r;
}

// A whole number of at most 9 digits (and a sign); false otherwise.
bool Entier(const std::string& texte, Integer& n) {
  const std::string t = SansBlancs(texte);
  // Ten characters leave room for a sign and nine digits; the loop still has to refuse ten
  // significant digits.
  if (t.empty() || t.size() > 10) return false;
  size_t i = t[0] == '-' || t[0] == '+' ? 1 : 0;
  // A lone sign is not a number. This also makes the "-" shown for a zero headcount unreadable
  // here, which LireEffectifSaisi turns back into 0.
  if (i == t.size()) return false;
  Integer v = 0;
  for (; i < t.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
    // Tested before the multiplication, so v never exceeds 999999999 and cannot overflow 32 bits.
    // With "1234567890", v is 123456789 when the tenth digit comes, and the text is refused.
    if (v > 99999999) return false;
    v = v * 10 + (t[i] - '0');
  }
  n = t[0] == '-' ? -v : v;
  return true;
}

}  // namespace

Integer MinimumSaisieNombre(TypeSaisieNombre genre) { return genre == SN_Effectif ? 0 : 1; }

// The format is judged before the bounds: "abc" gives LN_FormatNonValide, while "0" gives
// LN_HorsBornes for copies but is accepted for a headcount.
TLectureNombre LireNombreSaisi(TypeSaisieNombre genre, const std::string& texte, Integer& valeur) {
  Integer n = 0;
  if (!Entier(texte, n)) return LN_FormatNonValide;
  if (n < MinimumSaisieNombre(genre)) return LN_HorsBornes;
  valeur = n;
  return LN_Accepte;
}

bool LireEffectifSaisi(const std::string& texte, Integer& effectif) {
  Integer n = 0;
  // An empty text, or one with too many digits, also counts as 0 and is accepted; a well-formed
  // negative such as "-5" is what gets refused.
  if (!Entier(texte, n)) n = 0;
  if (n < 0) return false;
  effectif = n;
  return true;
}

std::string TexteEffectifSaisi(Integer effectif) { return effectif == 0 ? "-" : std::to_string(effectif); }

// The order of the list is the priority, so moving an entry changes which action is preselected.
// The fallback for an empty set looks like a real choice; callers must test the set themselves, as
// VueEtatCours does.
TypeModificationEtatCours ActionPreselectionnee(TypeEnsembleModificationsEtat autorisees) {
  for (TypeModificationEtatCours m : {MEC_Depositionner, MEC_VerrouillerSouple, MEC_Verrouiller, MEC_Deverrouiller,
                                      MEC_RendreNonPlacable, MEC_RendrePlacable})
    if (autorisees & ModificationEtat(m)) return m;
  return MEC_Depositionner;
}

TVueEtatCours VueEtatCours(TypeEnsembleModificationsEtat autorisees) {
  TVueEtatCours v;
  // The position in this array is the numeric value of the change, so it must follow the order of
  // TypeModificationEtatCours.
  TEtatControle* boutons[] = {&v.Bouton0, &v.Bouton1, &v.Bouton2, &v.Bouton3, &v.Bouton4, &v.Bouton5};
  const TypeModificationEtatCours choisie = ActionPreselectionnee(autorisees);
  for (Integer m = 0; m < 6; ++m) {
    TEtatControle& b = *boutons[m];
    b.Actif = (autorisees & ModificationEtat(TypeModificationEtatCours(m))) != 0;
    b.Coche = autorisees != 0 && m == choisie;
  }
  return v;
}

// --- placement properties -----------------------------------------------------------------

TModeleProprietesPlacement::TModeleProprietesPlacement(bool typeModifiable, Byte mobilitesAutorisees, bool variable,
                                                       Byte mobilite)
    : mobilites_(Byte(mobilitesAutorisees | (1u << std::min<Byte>(mobilite, 2)))) {
  // The current mobility is added to the allowed ones, so the dialog can always show the state it
  // opens on: allowed bits 1 with mobility 2 give 1 | 4 = 5. The place is clicked before a
  // mobility box is ticked, because the click resets the boxes.
  if (variable) {
    CliquerPlaceVariable();
    if (mobilite == 2)
      CocherCumulables(true);
    else if (mobilite == 1)
      CocherMobilesVariable(true);
  } else {
    CliquerPlaceFixe();
    if (mobilite == 1) CocherMobilesFixe(true);
  }
  PlaceFixe.Actif = PlaceVariable.Actif = typeModifiable;
  MettreAJourBoutonsPlaceVariable();
}

void TModeleProprietesPlacement::CliquerPlaceFixe() {
  PlaceFixe.Coche = true;
  PlaceVariable.Coche = false;
  // Both ticks are remembered before the boxes are cleared; either one carries over as the fixed
  // place's mobile tick.
  memoCumulable_ = Cumulables.Coche;
  memoMobile_ = MobilesVariable.Coche;
  Cumulables = {false, false};
  MobilesVariable = {false, false};
  MobilesFixe.Actif = Autorisee(0) && Autorisee(1);
  CocherMobilesFixe(memoCumulable_ || memoMobile_);
}

void TModeleProprietesPlacement::CliquerPlaceVariable() {
  PlaceVariable.Coche = true;
  PlaceFixe.Coche = false;
  // Brings back what the fixed place replaced. From variable and cumulable, a click on fixed
  // remembers cumulable and ticks the fixed mobile box; a click on variable then ticks cumulable
  // again. If the fixed mobile box was unticked in between, both variable boxes stay clear.
  memoMobile_ = MobilesFixe.Coche;
  MobilesFixe = {false, false};
  CocherMobilesVariable(memoMobile_ && !memoCumulable_);
  CocherCumulables(memoMobile_ && memoCumulable_);
  MettreAJourBoutonsPlaceVariable();
}

void TModeleProprietesPlacement::CocherMobilesFixe(bool coche) { MobilesFixe.Coche = coche; }

// Mobile and cumulable exclude each other: ticking one clears the other, while unticking leaves
// the other alone. The enabled states depend on the ticks, so they are recomputed last.
void TModeleProprietesPlacement::CocherMobilesVariable(bool coche) {
  MobilesVariable.Coche = coche;
  if (coche) Cumulables.Coche = false;
  MettreAJourBoutonsPlaceVariable();
}

void TModeleProprietesPlacement::CocherCumulables(bool coche) {
  Cumulables.Coche = coche;
  if (coche) MobilesVariable.Coche = false;
  MettreAJourBoutonsPlaceVariable();
}

void TModeleProprietesPlacement::MettreAJourBoutonsPlaceVariable() {
  if (!PlaceVariable.Coche) {
    MobilesVariable.Actif = Cumulables.Actif = false;
    return;
  }
  // A ticked box can be changed if mobility 0 is allowed, since unticking leads there; an unticked
  // one needs mobility 1. With bit 0 missing, a ticked box is therefore locked on.
  for (Case* c : {&MobilesVariable, &Cumulables}) c->Actif = c->Coche ? Autorisee(0) : Autorisee(1);
}

Byte TModeleProprietesPlacement::Mobilite() const {
  if (!PlaceVariable.Coche) return MobilesFixe.Coche ? 1 : 0;
  return Cumulables.Coche ? 2 : MobilesVariable.Coche ? 1 : 0;
}

TVuePlacement VuePlacement(const TModeleProprietesPlacement& m) {
  TVuePlacement v;
  const std::pair<TEtatControle*, const TModeleProprietesPlacement::Case*> paires[] = {
      {&v.BtnPlaceFixe, &m.PlaceFixe},
      {&v.BtnPlaceVariable, &m.PlaceVariable},
      {&v.CheckBoxMobilesFixe, &m.MobilesFixe},
      {&v.CheckBoxMobilesVariable, &m.MobilesVariable},
      {&v.CheckBoxCumulables, &m.Cumulables}};
  for (const auto& [etat, c] : paires) {
    etat->Coche = c->Coche;
    etat->Actif = c->Actif;
  }
  return v;
}

// --- grouping -----------------------------------------------------------------------------

std::string NomGroupementSaisi(const std::string& texte) { return texte.substr(0, LongueurNomGroupement); }

// The comparison uses the shortened name: "GROUPE123" becomes "GROUPE12", which is no change for
// one course that already has that name. With several courses the same name is still an answer.
// Because nom is cleared first, it must not be the same string as initial or saisi.
bool ReponseSaisieGroupement(bool ok, const std::string& initial, const std::string& saisi, Integer nombreCours,
                             std::string& nom) {
  nom.clear();
  if (!ok) return false;
  const std::string n = NomGroupementSaisi(saisi);
  if (n == initial && nombreCours <= 1) return false;
  nom = n;
  return true;
}

// --- week domain --------------------------------------------------------------------------

TBoutonsSaisieDomaine BoutonsSaisieDomaine(Integer mode, const TypeDomaineHebdomadaire& semaines, bool cumulable,
                                           const std::function<Integer()>& niveau) {
  TBoutonsSaisieDomaine b;
  const bool vide = semaines.EstVide();
  b.Enlever = vide;
  // Without weeks, modes 2 and 3 can only remove, so this comes before the cumulable shortcut,
  // which would otherwise enable validation.
  if ((mode == 2 || mode == 3) && vide) return b;
  if (cumulable) {
    b.Valider = true;
    return b;
  }
  if (mode == 4) {
    b.Valider = !vide;
    return b;
  }
  // Reached only when no earlier rule decides, so niveau must hold a callable function here.
  b.Valider = niveau() < 2;
  return b;
}

bool EnlevementOffert(const TSaisiePeriode& saisie) { return saisie.Mode != 4 || saisie.RessourceRetirable; }

void ReglerVueSaisieDomaine(const TSaisiePeriode& saisie, const TypeDomaineHebdomadaire& semaines,
                            bool cumulableCoche, const std::function<Integer()>& niveau, TVueSaisieDomaine& v) {
  // Mode 3 looks at the weeks held by the request, not at the current semaines, so clearing the
  // row does not hide the box.
  const bool cumulable = saisie.Mode == 2 || (saisie.Mode == 3 && !saisie.Semaines.EstVide());
  v.CheckBoxRendreCumulable.Visible = cumulable;
  v.CheckBoxRendreCumulable.Coche = cumulableCoche;
  const TBoutonsSaisieDomaine b = BoutonsSaisieDomaine(saisie.Mode, semaines, cumulable && cumulableCoche, niveau);
  v.BoutonValider.Actif = b.Valider;
  v.BtnEnlever.Visible = EnlevementOffert(saisie);
  v.BtnEnlever.Actif = b.Enlever;
}

TBornesValeurDomaine BornesValeurSaisieDomaine(const TSaisiePeriode& saisie) {
  if (!saisie.CoursPlace) return {saisie.MinimumSource, saisie.MaximumSource};
  const Integer minimum = saisie.SeancesCours;
  // In mode 2 with no value given, both bounds meet and the count is fixed: 3 sessions give 3 to
  // 3.
  return {minimum, saisie.Mode == 2 && !saisie.ValeurDonnee ? minimum : saisie.MaximumSource};
}

std::string MessageValeurHorsBornes(const TSaisiePeriode& saisie, Integer valeurTenue, Integer minimum) {
  if (!saisie.CoursPlace || valeurTenue <= minimum) return "";
  return TraduireCle("EcrSaisieDomainePasDeValeurInférieureA") + " " + std::to_string(minimum) + ".";
}

// --- shared rooms -------------------------------------------------------------------------

Integer OccurrencesDisponiblesSalle(Integer occurrences, bool avecCours,
                                    const std::function<TypeDomaineHebdomadaire(Integer)>& semainesLibres,
                                    const std::function<Integer(Integer)>& utilisees) {
  // A room with a single occurrence is not shared, so neither callback is called.
  if (occurrences <= 1) return 0;
  if (avecCours) {
    // Zero is tried too, so a result of 0 still means some week is free, unlike -1. If 3
    // occurrences have no free week but 2 have one, the result is 2.
    for (Integer n = occurrences; n >= 0; --n)
      if (!semainesLibres(n).EstVide()) return n;
    return -1;
  }
  Integer plus = 0;
  // The busiest week decides: with 4 occurrences and at most 3 used in one week, 1 is left.
  for (Integer s = 1; s <= 52; ++s) plus = std::max(plus, utilisees(s));
  return occurrences - plus;
}

std::string TexteOccurrences(Integer choisies, Integer disponibles) {
  return std::to_string(choisies) + "/" + std::to_string(disponibles);
}

bool LireOccurrencesSaisies(const std::string& texte, Integer disponibles, Integer& valeur) {
  Integer n = 0;
  if (!Entier(texte, n)) n = 1;
  // The default of 1 is checked as well, so even an empty text is refused when disponibles is 0 or
  // -1.
  if (n < 1 || n > disponibles) return false;
  valeur = n;
  return true;
}

// --- resource pick lists for courses -------------------------------------------------------

TPlanChoixRessources PlanChoixRessourcesCours(Byte genre, bool extraction, bool sites) {
  TPlanChoixRessources p;
  switch (genre) {
    case 5:  // rooms
      p.OptionsGrille = 15;
      p.Entete = EC_Colonnes;
      p.Colonnes.push_back({"1", 220, CC_Nom, Q_CLE_TRADUCTION("EcrLibreNom")});
      // The keys stay tied to their content: without sites the rooms have columns 1, 3, 4 and 5,
      // with no renumbering.
      if (sites) p.Colonnes.push_back({"2", 80, CC_Site, Q_CLE_TRADUCTION("EcrLibreSite")});
      p.Colonnes.push_back({"3", 60, CC_Capacite, Q_CLE_TRADUCTION("EcrLibreGroupe/Capac")});
      p.Colonnes.push_back({"4", 40, CC_Occurrences, Q_CLE_TRADUCTION("EcrLibreNb")});
      p.Colonnes.push_back({"5", 45, CC_Occupation, Q_CLE_TRADUCTION("EcrLibreOcc")});
      break;
    case 2:  // classes
    case 3:  // TD parts
    case 4:  // option parts
      p.Entete = EC_Volume;
      p.Colonnes.push_back({"1", genre == 2 ? 360 : 400, CC_Nom, Q_CLE_TRADUCTION("EcrLibreNom")});
      if (!extraction) {
        p.OptionsGrille = 15;
        p.Colonnes.push_back({"2", 140, CC_HeuresMatiere, ""});
      }
      break;
    case 0:  // teachers
      p.Entete = EC_OccupationRessource;
      p.Colonnes.push_back({"1", 360, CC_Nom, Q_CLE_TRADUCTION("EcrLibreNom")});
      if (!extraction) {
        p.OptionsGrille = 15;
        p.Colonnes.push_back({"2", 140, CC_HeuresEnseignant, ""});
      }
      break;
    default:  // groups
      p.Entete = EC_OccupationRessource;
      p.Colonnes.push_back({"1", 360, CC_Nom, Q_CLE_TRADUCTION("EcrLibreNom")});
      break;
  }
  return p;
}

// Keys are local to a plan: "2" is the capacity here but the site in the course plan, so Contenu
// tells what a column shows.
TPlanChoixRessources PlanChoixRessourcesPlanning(Byte genre) {
  TPlanChoixRessources p;
  switch (genre) {
    case 5:
      p.Colonnes = {{"1", 260, CC_Nom, ""}, {"2", 70, CC_Capacite, ""}};
      break;
    case 2:
      p.Colonnes = {{"1", 360, CC_Nom, ""}};
      break;
    case 3:
    case 4:
      p.Colonnes = {{"1", 400, CC_Nom, ""}};
      break;
    default:
      p.Colonnes = {{"1", 260, CC_Nom, ""}};
      break;
  }
  return p;
}

std::string TexteCapaciteChoix(Integer occurrences, Integer capacite, bool creationOuverte) {
  // An open creation dialog takes precedence over the occurrence count: a room with 3 occurrences
  // then shows its capacity, and otherwise the mark followed by " (3)".
  if (occurrences < 2 || creationOuverte) return capacite == 0 ? " - " : std::to_string(capacite);
  return TraduireCle("SupConstGr.2") + " (" + std::to_string(occurrences) + ")";
}
