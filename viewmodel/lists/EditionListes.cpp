/*
 * Applies what the user enters in the lists of teachers, classes, groups, rooms and subjects,
 * either to the resource under the cursor or to a whole selection. Cell edits go through the
 * Valider and Basculer functions, which work on the shared current record and answer a
 * TIssueSaisie. Selection edits first collect resource numbers into a sorted table, set aside what
 * may not be changed, then call a bulk operation. After a change the code marks the session as
 * modified, re-sorts a list if it is sorted on the edited criterion, and refreshes the display.
 * RessourceEnSaisie holds the values being typed, so a refused edit must put the stored value back
 * there.
 */
#include "viewmodel/lists/EditionListes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupLibelles.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupQuotites.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "data/resources/SupVisibilite.h"
#include "data/resources/SupVisibiliteMatieres.h"
#include "database/RecordStore.h"
#include "viewmodel/lists/ColonnesRessources.h"
#include "framework/Temps.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/Collation.h"
#include "platform/SysUtils.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/settings/GroupesDeSalles.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/SaisiesListes.h"
#include "viewmodel/lists/SupTriListes.h"

// The subject dialogue functions below read subjects and change teacher links through this object,
// not by calling the database helpers directly.
TServicesMatieresEnseignants ServicesMatieresEnseignants;
TServicesEditionListesDonnees ServicesEditionListesDonnees;

namespace {

// One buffer is shared by the whole resource unit: its fields describe whichever record was read
// last, so a search or a reread changes what callers see here.
TFicheRessource* R() { return Ressources(); }
// Both tests matter: the buffer can exist while no record is current, which the number 0 denotes.
bool ResourceCourante() { return R() && UniteRessources.Courant() != 0; }

// The message kinds of the message form.
constexpr Integer GenreInformation = 3;
constexpr Integer GenreAlerte = 5;

void Alerter(const std::string& texte) { AfficherMessage(GenreAlerte, texte, "", MB_Ok); }
void Informer(const std::string& cle) { AfficherMessage(GenreInformation, TraduireCle(cle), "", MB_Ok); }

// After a change: the session is modified and the list shown again with its selection.
void SignalerEtRafraichir() {
  SignalerModificationDonnees();
  ServicesHotesAffichage.RafraichirAffichageCourant(true, true, true, 0);
}

// Removes inner spaces too, so "1 200" becomes "1200"; other blanks such as tabs are kept.
std::string SansEspaces(const std::string& texte) {
  std::string r;
  for (char c : texte)
    if (c != ' ') r += c;
  return r;
}

// A whole number, else false.
bool Nombre(const std::string& texte, Integer& valeur) {
  const std::string t = SansEspaces(texte);
  // Nine characters at most, sign included, keep the value within 999999999, so the conversion to
  // Integer cannot overflow.
  if (t.empty() || t.size() > 9) return false;
  char* fin = nullptr;
  const long v = std::strtol(t.c_str(), &fin, 10);
  // The whole text must have been consumed: "12a" stops at the "a" and is rejected.
  if (!fin || *fin != '\0') return false;
  valeur = Integer(v);
  return true;
}

// Turns the result of a write into a cell outcome; the session is marked modified only on success,
// and no refresh is done here.
TIssueSaisie Issue(bool reussi) {
  if (!reussi) return TIssueSaisie::Inchangee;
  SignalerModificationDonnees();
  return TIssueSaisie::Modifiee;
}

// The refusal of an operation that may already have said why.
TIssueSaisie Refus(const std::string& cle) {
  // The flag is consumed here: left set, it would silence the message of the next, unrelated
  // refusal.
  if (RefusModificationRessourceSignale) {
    RefusModificationRessourceSignale = false;
    return TIssueSaisie::RefusSignale;
  }
  Alerter(TraduireCle(cle));
  return TIssueSaisie::Refusee;
}

// The current record read again (a refused write leaves the new values in the buffer).
void RelireRessource() {
  if (ResourceCourante()) XiLire(R(), UniteRessources.Courant());
}

// The code entered for the current resource is another's of its kind.
bool CodePrisParAutre(const std::string& code) {
  if (!ResourceCourante()) return false;
  // The current resource's own number is excluded, so entering its existing code again is not a
  // clash.
  return CodeRessourcePris(R()->Genre, R()->Partition, code, UniteRessources.Courant());
}

}  // namespace

// --- the lists' checks -------------------------------------------------------------------

bool CodeRessourcePris(Byte genre, Integer partition, const std::string& code, Cardinal sauf) {
  // An empty code is never considered taken, so several resources may go without one.
  if (code.empty() || !R()) return false;
  // The walk moves the current record and writes its search key into the shared buffer, so the
  // caller's position has to be held for the duration.
  TGardePosition garde(UniteRessources);
  bool pris = false;
  // Three steps: write the starting key, continue while kind, partition and code still match, and
  // visit each match until the visitor answers true.
  UniteRessources.ParcourirDepuis(
      IndexRessources::GenrePartitionCode,
      [&] {
        R()->Genre = genre;
        R()->Partition = partition;
        EcrireChaineCourte(R()->Code, 16, code);
      },
      [&] {
        // The index is ordered by kind, partition, then code, so the first record that differs on
        // one of them ends the run of candidates.
        return R()->Genre == genre && R()->Partition == partition &&
               CollateStringCI(CodeRessourceCourante(), code) == 0;
      },
      [&] {
        // A match on the excluded number does not end the walk. With sauf 12 and the code held by
        // 12 and 15, record 12 leaves pris false and record 15 sets it.
        pris = pris || UniteRessources.Courant() != sauf;
        return pris;
      });
  return pris;
}

bool CreerRessourceDeLaListe(Byte genre) {
  const std::string code = LireChaineCourte(RessourceEnSaisie.Code, 16);
  const std::string nom = LireChaineCourte(RessourceEnSaisie.Nom, 30);
  // The name is mandatory but the code is not. Nothing is excluded from the duplicate test (0),
  // since the new resource has no number yet.
  if (nom.empty() || CodeRessourcePris(genre, 0, code, 0)) return false;
  return CreerRessource(TGenreRessource(genre), code, nom, 0, false, 0, LireChaineCourte(RessourceEnSaisie.Prenom, 30));
}

// Answers true when the edit must be blocked. The message is optional and does not alter the
// answer, so callers can test silently.
bool SalleProtegeeRefusee(bool message) {
  if (!ResourceCourante() || !RessourceInaccessible()) return false;
  if (message)
    Alerter(TraduireCle("SupConstLaccès_à_la_salle6") + " " + NomRessourceCourante() + " " +
            TraduireCle("SupConstEst_protégé._seul_lutilisateur7") + " " + LireChaineCourte(R()->Proprietaire, 3) +
            " " + TraduireCle("SupConstPeut_léditer_!4"));
  return true;
}

// True means refused. Parts depend on one right and classes on another; other kinds are never
// refused here.
bool DroitsPartiesEtClassesRefuses() {
  if (!ResourceCourante()) return false;
  const Byte genre = R()->Genre;
  if (genre == GenrePartieTD || genre == GenrePartieOption) return !DroitModifierTD();
  if (genre == GenreClasse) return !DroitModifierDiplome();
  return false;
}

bool LigneComposanteRefusee() {
  if (TypeListeCourante != TypeListeGroupes || !RelationsRessources() || UniteRelationsRessources.Courant() == 0)
    return false;
  // In the groups list, a line whose relation joins two different kinds is a component of the
  // group and is refused; a relation between equal kinds is accepted.
  return RelationsRessources()->Genre1 != RelationsRessources()->Genre2;
}

// --- cell values -------------------------------------------------------------------------

TIssueSaisie ValiderCodeSaisi(const std::string& texte) {
  if (!ResourceCourante()) return TIssueSaisie::Inchangee;
  // Cut to 16 first, then trimmed on the right only: leading spaces count as part of the code.
  const std::string code = TrimRight(texte.substr(0, 16));
  // The entry buffer takes the new code before any check, which is why the refusal path has to
  // restore it.
  EcrireChaineCourte(RessourceEnSaisie.Code, 16, code);
  // The write is attempted only when the code is free; a clash and a failed write share the
  // refusal below.
  if (!CodePrisParAutre(code) && ModifierCodeRessource(code)) return Issue(true);
  const TIssueSaisie refus = Refus("EcrRessoCodeDejaDansListe");
  // The outcome is kept before the reread, because Refus also clears the flag saying that a
  // message was already shown.
  RelireRessource();
  // Must follow the reread: before it, the current record could still give the refused code.
  EcrireChaineCourte(RessourceEnSaisie.Code, 16, CodeRessourceCourante());
  return refus;
}

TIssueSaisie ValiderNomSaisi(const std::string& texte, bool creation) {
  const std::string nom = Trim(texte.substr(0, 30));
  if (nom.empty()) {
    // An empty or blank name gives a beep and no message, and the entry buffer keeps its former
    // name.
    ServicesHotesAffichage.Bip(0);
    return TIssueSaisie::Inchangee;
  }
  EcrireChaineCourte(RessourceEnSaisie.Nom, 30, nom);
  // While a resource is being created there is no record to write: the name just waits in the
  // entry buffer for CreerRessourceDeLaListe.
  if (creation) return TIssueSaisie::Modifiee;
  if (!ResourceCourante()) return TIssueSaisie::Inchangee;
  if (ModifierNomRessource(nom)) return Issue(true);
  const TIssueSaisie refus = Refus("SupConstCe_nom_est_déjà_dans_la_liste.10");
  // Same order as for the code: read the stored record again, then copy its name back into the
  // entry buffer.
  RelireRessource();
  EcrireChaineCourte(RessourceEnSaisie.Nom, 30, NomRessourceCourante());
  return refus;
}

TIssueSaisie ValiderNombreMoisSaisi(const std::string& texte) {
  Integer mois = 0;
  // Text that is not a whole number is dropped without a message, whereas a number outside 1 to
  // 12, such as 13, is reported.
  if (!ResourceCourante() || !Nombre(texte, mois)) return TIssueSaisie::Inchangee;
  if (mois < 1 || mois > 12) {
    Alerter(TraduireCle("EcrRessoNBMoisDeTravail"));
    return TIssueSaisie::Inchangee;
  }
  return Issue(ModifierNombreMois(mois));
}

Integer EffectifEnSaisie() { return RessourceEnSaisie.EffectifSaisi; }

std::string CodeEnSaisie() { return LireChaineCourte(RessourceEnSaisie.Code, 16); }
std::string NomEnSaisie() { return LireChaineCourte(RessourceEnSaisie.Nom, 30); }
std::string NombreMoisCourant() { return ResourceCourante() ? std::to_string(R()->NombreMois) : ""; }

// Picks the headcount a cell editor starts from. For a part shown as a component in the classes or
// groups tab it is the record's own figure; otherwise it is the one in the entry buffer.
Integer EffectifDepartSaisie() {
  const std::string onglet = ServicesHotesAffichage.CleOngletCourant();
  if (ResourceCourante() && (R()->Genre == GenrePartieTD || R()->Genre == GenrePartieOption) &&
      (onglet == "CLASSES" || onglet == "GROUPES") && ServicesHotesAffichage.CleAffichageCourant() == "COMPOSANTE")
    return R()->EffectifSaisi;
  return RessourceEnSaisie.EffectifSaisi;
}

std::string LibelleLongCourant() {
  // Absence of a current resource, of the label table or of a label for this resource all give an
  // empty text.
  if (!ResourceCourante() || !UniteLibellesClasse.Existe()) return "";
  std::string libelle;
  return LibelleClasseDe(UniteRessources.Courant(), libelle) ? libelle : "";
}

TIssueSaisie ValiderEffectifSaisi(const std::string& texte) {
  Integer effectif = 0;
  if (!ResourceCourante()) return TIssueSaisie::Inchangee;
  // An empty cell cancels quietly, while an unreadable one beeps and reports a refusal; only a
  // valid reading goes on to the write.
  switch (LireEffectifEnCellule(texte, effectif)) {
    case TLectureEffectif::Vide: return TIssueSaisie::Inchangee;
    case TLectureEffectif::Invalide: ServicesHotesAffichage.Bip(0); return Refus("EcrRessoEffectifInvalide");
    case TLectureEffectif::Valide: break;
  }
  if (!ModifierEffectifSaisiRessource(UniteRessources.Courant(), effectif)) return TIssueSaisie::Inchangee;
  // The entry buffer follows only once the write has succeeded, so after a failure it still shows
  // the former headcount.
  RessourceEnSaisie.EffectifSaisi = effectif;
  SignalerEtRafraichir();
  return TIssueSaisie::Modifiee;
}

TIssueSaisie ValiderLibelleLongSaisi(const std::string& texte) {
  if (!ResourceCourante()) return TIssueSaisie::Inchangee;
  // The label is limited to 73 before trimming on the right, so the stored text can be shorter
  // than that but not longer.
  if (!AffecterLibelleClasse(UniteRessources.Courant(), TrimRight(texte.substr(0, 73))))
    return TIssueSaisie::Inchangee;
  SignalerEtRafraichir();
  return TIssueSaisie::Modifiee;
}

namespace {

// The entry fields hold hundredths; MinutesQuotiteEnSaisie converts them for display and
// ValiderQuotiteSaisie converts back the other way.
Integer QuotiteEnSaisie(TQuotiteCFA quotite) {
  switch (quotite) {
    case TQuotiteCFA::Mensuelle: return RessourceEnSaisie.QuotaMensuel;
    case TQuotiteCFA::T1: return RessourceEnSaisie.QuotaT1;
    case TQuotiteCFA::T1MaxHebdo: return RessourceEnSaisie.MaxT1Semaine;
    case TQuotiteCFA::T1MaxCycle: return RessourceEnSaisie.MaxT1Cycle;
    case TQuotiteCFA::T3: return RessourceEnSaisie.QuotaT3;
  }
  return 0;
}

}  // namespace

Integer MinutesQuotiteEnSaisie(TQuotiteCFA quotite) { return TCustomTime::CentiemesEnMinutes(QuotiteEnSaisie(quotite)); }

TIssueSaisie ValiderQuotiteSaisie(TQuotiteCFA quotite, Integer minutes) {
  if (!ResourceCourante()) return TIssueSaisie::Inchangee;
  const Integer centiemes = TCustomTime::MinutesEnCentiemes(minutes);
  bool reussi = false;
  switch (quotite) {
    // Leaves at once through Issue, so a failed monthly write does not mark the session modified,
    // and the common signal after the switch is not reached.
    case TQuotiteCFA::Mensuelle: return Issue(ModifierQuotiteMensuelle(centiemes));
    case TQuotiteCFA::T1: reussi = ModifierQuotiteT1(centiemes); break;
    case TQuotiteCFA::T1MaxHebdo: reussi = ModifierQuotiteT1MaxHebdo(centiemes); break;
    case TQuotiteCFA::T1MaxCycle: reussi = ModifierQuotiteT1MaxCycle(centiemes); break;
    case TQuotiteCFA::T3: reussi = ModifierQuotiteT3(centiemes); break;
  }
  // These four signal every validated entry.
  SignalerModificationDonnees();
  return reussi ? TIssueSaisie::Modifiee : TIssueSaisie::Inchangee;
}

TIssueSaisie ValiderMaxHeuresJour(Integer r) {
  // The choices are numbered from 1 and the first means zero: r = 1 stores 0, r = 5 stores 4.
  if (!ResourceCourante() || r < 1 || !ModifierMaxHeuresJour(r - 1)) return TIssueSaisie::Inchangee;
  SignalerEtRafraichir();
  return TIssueSaisie::Modifiee;
}

TIssueSaisie ValiderMaxHeuresSemaine(Integer r) {
  // The weekly limit is stored in places, not hours. With 2 places per hour, choice 11 stores (11
  // - 1) * 2 = 20.
  if (!ResourceCourante() || r < 1 || !ModifierMaxHeuresHebdo((r - 1) * NombrePlacesParHeure()))
    return TIssueSaisie::Inchangee;
  SignalerEtRafraichir();
  return TIssueSaisie::Modifiee;
}

TIssueSaisie BasculerVisibiliteCourante() {
  // The visibility record must be reached first, because the value toggled next is read from the
  // current one.
  if (!ResourceCourante() || !AllerVisibiliteRessourceCourante()) return TIssueSaisie::Inchangee;
  // The exclusive or flips the lowest bit and leaves the others alone: 0 becomes 1, 3 becomes 2.
  return ModifierVisibiliteRessource(Byte(VisibiliteRessourceCourante() ^ 1)) ? TIssueSaisie::Modifiee
                                                                              : TIssueSaisie::Inchangee;
}

TIssueSaisie BasculerPublicationCourante() {
  if (!ResourceCourante()) return TIssueSaisie::Inchangee;
  return ModifierPublicationRessource(R()->Publiee ? 0 : 1) ? TIssueSaisie::Modifiee : TIssueSaisie::Inchangee;
}

TIssueSaisie BasculerModeCalculCourant() {
  if (!ResourceCourante()) return TIssueSaisie::Inchangee;
  // Mode 0 becomes 1, and whatever else is stored goes back to 0.
  return Issue(ModifierModeCalculHS(R()->ModeHeuresSup == 0 ? 1 : 0));
}

TIssueSaisie BasculerLiensEleveCourant() {
  // The choice exists for classes alone; another kind of resource is left unchanged.
  if (!ResourceCourante() || R()->Genre != GenreClasse) return TIssueSaisie::Inchangee;
  if (!ModifierLiensSelonEleves(R()->LiensSelonEleves() ? 0 : 1)) return TIssueSaisie::Inchangee;
  ServicesHotesAffichage.RafraichirAffichageCourant(true, true, true, 0);
  SignalerModificationDonnees();
  return TIssueSaisie::Modifiee;
}

// --- re-sorting --------------------------------------------------------------------------

namespace {

// Answers false and leaves `tri` untouched for a list that has no entry here, such as subjects or
// students.
bool TypeTri(Byte typeListe, TypeListeTri& tri) {
  switch (typeListe) {
    case TypeListeProfesseurs: tri = TypeListeTri::Professeurs; return true;
    case TypeListeClasses: tri = TypeListeTri::Classes; return true;
    case TypeListeGroupes: tri = TypeListeTri::Groupes; return true;
    case TypeListeSalles: tri = TypeListeTri::Salles; return true;
    default: return false;
  }
}

void Trier(Byte typeListe) {
  switch (typeListe) {
    case TypeListeProfesseurs: TrierListeProfesseurs(0); break;
    case TypeListeGroupes: TrierListeGroupes(0); break;
    case TypeListeSalles: TrierListeSalles(0); break;
    case TypeListeClasses:
      // The class sort is reached through a hook; as long as none is installed, the request does
      // nothing.
      if (TrierListeClassesHook) TrierListeClassesHook(0, 0, false);
      break;
    default: break;
  }
}

Byte CritereListe(Byte typeListe) {
  // Bit 7 is masked off so that only the criterion number is compared: 0x85 gives 5, which matches
  // the 5 passed after a headcount change.
  if (typeListe == TypeListeClasses) return Byte(CriteresTriClasses[0] & 0x7F);
  TypeListeTri tri{};
  // A list without a sort type answers 0. Trier ignores such a list as well, so a match on 0 sorts
  // nothing.
  return TypeTri(typeListe, tri) ? CritereEcran(tri) : 0;
}

}  // namespace

void RetrierListeOngletCourant() {
  // The tab's key decides, not TypeListeCourante; a tab with another key leaves the lists in their
  // present order.
  const std::string onglet = ServicesHotesAffichage.CleOngletCourant();
  if (onglet == "PROFESSEURS") Trier(TypeListeProfesseurs);
  else if (onglet == "CLASSES") Trier(TypeListeClasses);
  else if (onglet == "SALLES") Trier(TypeListeSalles);
  else if (onglet == "GROUPES") Trier(TypeListeGroupes);
}

void RetrierListe(Byte typeListe) { Trier(typeListe); }

void RetrierSiTrieSur(Byte typeListe, Byte critere) {
  // Avoids reordering lines for nothing: an edit moves a line only if the list is sorted on the
  // edited column.
  if (CritereListe(typeListe) == critere) Trier(typeListe);
}

// --- the selected resources --------------------------------------------------------------

void RessourcesSelectionnees(TypeTableIndices& ressources) {
  // The table is emptied first because the next call adds to it.
  TableIndVider(ressources);
  // The displayed selection is expanded to the resources attached to it. The modulo keeps the
  // index inside InfosListes whatever the current list type.
  AjouterRessourcesRattachees(InfosListes[TypeListeCourante % NombreTypesListe].SelectionAffichee, ressources);
}

namespace {

// Numbers go in by sorted insertion, so the caller's order does not matter.
TEnsembleNumeros EnTable(const std::vector<Cardinal>& v) {
  TEnsembleNumeros t;
  for (Cardinal c : v) TableIndInsererTrie(c, t);
  return t;
}

// `champ`: a data member or a const accessor of the record.
template <class Champ>
Integer ChampPremiereSelection(Champ champ) {
  TEnsembleNumeros s;
  RessourcesSelectionnees(s);
  const std::vector<Cardinal> v = NumerosDe(s);
  // The record is copied into a local one, so looking at the first selected resource does not
  // replace the contents of the shared buffer.
  TFicheRessource f{};
  // std::invoke lets one body serve both a plain field (EffectifSaisi) and an accessor method
  // (Occurrences). An empty selection or a failed copy gives 0.
  return !v.empty() && R() && XiCopierFiche(R(), v.front(), &f) ? Integer(std::invoke(champ, f)) : 0;
}

}  // namespace

Integer NombreSelectionneesInaccessibles() {
  TEnsembleNumeros s;
  RessourcesSelectionnees(s);
  return NombreRessourcesInaccessibles(s);
}

Integer EffectifPremiereSelection() { return ChampPremiereSelection(&TFicheRessource::EffectifSaisi); }
Integer NombreSallesPremiereSelection() { return ChampPremiereSelection(&TFicheRessource::Occurrences); }

bool ModifierMotDePasseSelection(const std::string& motDePasse) {
  TEnsembleNumeros s;
  RessourcesSelectionnees(s);
  // An empty selection counts as a failure, so the caller can tell that nothing was changed.
  if (s.NombreElements == 0) return false;
  const bool reussi = ModifierMotDePasseTableau(s, motDePasse.substr(0, 30));
  if (!reussi) return false;
  SignalerModificationDonnees();
  // Concerns the teachers list alone, and only while it is sorted on criterion 55.
  RetrierSiTrieSur(TypeListeProfesseurs, 55);
  return true;
}

namespace {

// What becomes of a selected room.
enum class TSortSalle { Ignoree, Modifiee, Laissee };

// The selected rooms that `sort` keeps for the change; answers how many it
// leaves (reported by the caller).
Integer SallesSelectionnees(std::vector<Cardinal>& aModifier,
                            const std::function<TSortSalle(const TFicheRessource&, Cardinal)>& sort) {
  TEnsembleNumeros s;
  RessourcesSelectionnees(s);
  const std::vector<Cardinal> selection = NumerosDe(s);
  Integer laissees = 0;
  for (Cardinal salle : selection) {
    TFicheRessource f{};
    // A selected item that cannot be read or is not a room is passed over and not counted as left,
    // so it causes no message.
    if (!R() || !XiCopierFiche(R(), salle, &f) || f.Genre != GenreSalle) continue;
    switch (sort(f, salle)) {
      case TSortSalle::Modifiee: aModifier.push_back(salle); break;
      case TSortSalle::Laissee: ++laissees; break;
      case TSortSalle::Ignoree: break;
    }
  }
  return laissees;
}

// The rooms changed by `operation` (signal and re-sort on `critere` when any).
bool ModifierSalles(const std::vector<Cardinal>& salles, Byte critere,
                    const std::function<void(TypeTableIndices&)>& operation) {
  // With no room to change, the session stays unmodified and no sort is run; AffecterSiteSelection
  // relies on this answer to decide whether to refresh.
  if (salles.empty()) return false;
  // The table needs a name of its own because the operation takes it by non-const reference.
  TEnsembleNumeros t = EnTable(salles);
  operation(t);
  SignalerModificationDonnees();
  RetrierSiTrieSur(TypeListeSalles, critere);
  return true;
}

}  // namespace

void AffecterNbSallesSelection(Integer nombre) {
  // Zero and negative counts are turned away before the selection is even read.
  if (nombre <= 0) {
    Informer("EcrRessoValeurSaisieSupZero");
    return;
  }
  std::vector<Cardinal> aModifier;
  const Integer laissees = SallesSelectionnees(aModifier, [nombre](const TFicheRessource&, Cardinal salle) {
    // The count is checked only for rooms the user may change; an answer of 5 or more puts the
    // room among those left.
    return !RessourceInaccessibleNumero(salle) && VerifierNombreSalles(salle, nombre) < 5 ? TSortSalle::Modifiee
                                                                                         : TSortSalle::Laissee;
  });
  // Criterion 7 is the one compared for a re-sort once the number of rooms has changed.
  ModifierSalles(aModifier, 7, [nombre](TypeTableIndices& t) { ModifierNombreSallesTableau(t, nombre); });
  ServicesHotesAffichage.RafraichirAffichageCourant(true, true, true, 0);
  // One message covers the whole selection, however many rooms were left, and comes after the
  // refresh so that the list already shows the changes.
  if (laissees > 0) Informer("EcrRessoSalleNonModifiable");
}

void AffecterEffectifSelection(Integer effectif) {
  TEnsembleNumeros s;
  RessourcesSelectionnees(s);
  std::vector<Cardinal> selection = NumerosDe(s);
  // The groups list can also select resources that are not groups. They are dropped before the
  // count, so they are neither changed nor reported as left.
  if (TypeListeCourante == TypeListeGroupes)
    std::erase_if(selection, [](Cardinal r) {
      TFicheRessource f{};
      return !R() || !XiCopierFiche(R(), r, &f) || f.Genre != GenreGroupe;
    });
  if (selection.empty()) return;
  std::vector<Cardinal> aModifier;
  Integer laissees = 0;
  for (Cardinal r : selection) {
    // Inaccessible resources are only counted; the accessible ones are still changed, so a mixed
    // selection is partly applied.
    if (RessourceInaccessibleNumero(r))
      ++laissees;
    else
      aModifier.push_back(r);
  }
  if (!aModifier.empty()) {
    ModifierEffectifTableau(aModifier, effectif);
    SignalerModificationDonnees();
    // Each list has its own number for the headcount criterion (6, 5 and 4), and each call sorts
    // only if its list currently uses it.
    RetrierSiTrieSur(TypeListeSalles, 6);
    RetrierSiTrieSur(TypeListeClasses, 5);
    RetrierSiTrieSur(TypeListeGroupes, 4);
  }
  ServicesHotesAffichage.RafraichirAffichageCourant(true, true, true, 0);
  if (laissees > 0) Informer("EcrRessoSalleNonModifiable");
}

namespace {

// The rights message when the current resource is a part or class the user
// may not change.
void InformerDroitsPartiesEtClasses() {
  if (DroitsPartiesEtClassesRefuses())
    AfficherMessage(GenreInformation, TraduireCle("SupRessourceSuppressionImpossibleDroitUtilisateur"),
                    TraduireCle("SupRessourceModificationImpossible"), MB_Ok);
}

// Runs an operation over the selected resources, then signals and refreshes.
void SurSelection(const std::function<bool(TypeTableIndices&)>& operation) {
  // Only the session signal is sent here; redrawing the list is left to the callers, which do it
  // after this returns.
  TEnsembleNumeros s;
  RessourcesSelectionnees(s);
  if (s.NombreElements == 0) return;
  // An operation that answers false changed nothing worth signalling, so the session keeps its
  // state.
  if (!operation(s)) return;
  SignalerModificationDonnees();
}

}  // namespace

void AffecterCiviliteSelection(Integer ligne) {
  if (ligne < 1) return;
  const Cardinal civilite = CiviliteDeLigne(ligne - 1);
  SurSelection([civilite](TypeTableIndices& s) { return ModifierCiviliteTableau(s, civilite); });
  RetrierSiTrieSur(TypeListeProfesseurs, 1);
  ServicesHotesAffichage.RafraichirAffichageCourant(true, true, true, 0);
}

void AffecterMaxHeuresSelection(bool parJour, Integer ligne) {
  InformerDroitsPartiesEtClasses();
  if (ligne < 1) return;
  SurSelection([parJour, ligne](TypeTableIndices& s) {
    return parJour ? ModifierMaxHeuresJourTableau(s, ligne - 1)
                   : ModifierMaxHeuresHebdoTableau(s, (ligne - 1) * NombrePlacesParHeure());
  });
  const std::string onglet = ServicesHotesAffichage.CleOngletCourant();
  // The criterion differs by tab and by period: 45 or 46 for teachers, 8 or 9 for classes.
  if (onglet == "PROFESSEURS") RetrierSiTrieSur(TypeListeProfesseurs, parJour ? 45 : 46);
  if (onglet == "CLASSES") RetrierSiTrieSur(TypeListeClasses, parJour ? 8 : 9);
  ServicesHotesAffichage.RafraichirAffichageCourant(true, true, true, 0);
}

void AffecterCursusSelection(Integer ligne) {
  InformerDroitsPartiesEtClasses();
  if (ligne < 1) return;
  const Cardinal cursus = ligne == 1 ? 0 : CursusDeLigne(ligne - 1);
  SurSelection([cursus](TypeTableIndices& s) { return ModifierCursusTableau(s, cursus); });
  ServicesHotesAffichage.RafraichirAffichageCourant(true, true, true, 0);
}

void AffecterCalendrierSelection(Integer ligne) {
  InformerDroitsPartiesEtClasses();
  const Cardinal calendrier = CalendrierDeLigne(ligne - 1);
  // Unlike the cursus menu there is no "none" line: a calendar number of 0 means the line matches
  // no calendar, and nothing is changed.
  if (ligne < 1 || calendrier == 0) return;
  SurSelection([calendrier](TypeTableIndices& s) { return ModifierCalendrierTableau(s, calendrier); });
  InfosListes[TypeListeCourante % NombreTypesListe].Liste->Actualiser(true);
}

void PrendreEnCompteElevesSelection(Byte valeur) {
  SurSelection([valeur](TypeTableIndices& s) { return ModifierLiensSelonElevesTableau(s, valeur); });
  InfosListes[TypeListeCourante % NombreTypesListe].Liste->Actualiser(true);
}

void ActualiserApresPublication() {
  ServicesHotesAffichage.RafraichirAffichageCourant(true, true, true, 0);
  // Publication is sorted under a different criterion number in each list, hence one case per list
  // type.
  switch (TypeListeCourante) {
    case TypeListeMatieres:
      if (CritereEcran(TypeListeTri::Matieres) == 12) TrierListeMatieres(0);
      break;
    case TypeListeProfesseurs: RetrierSiTrieSur(TypeListeProfesseurs, 63); break;
    case TypeListeClasses: RetrierSiTrieSur(TypeListeClasses, 20); break;
    case TypeListeSalles: RetrierSiTrieSur(TypeListeSalles, 11); break;
    case TypeListeEtudiants: {
      const std::array<Byte, 2> criteres = CriteresEcranEtudiants();
      // The student list sorts on two criteria at once, so it is sorted again if either of them is
      // 16.
      if (criteres[0] == 16 || criteres[1] == 16) ServicesEditionListesDonnees.TrierEtudiants();
      break;
    }
    default: break;
  }
}

TIssueSaisie ValiderCursusChoisi(Integer ligne) {
  if (!ResourceCourante() || ligne < 1) return TIssueSaisie::Inchangee;
  if (!ModifierCursusRessource(ligne == 1 ? 0 : CursusDeLigne(ligne - 1))) return TIssueSaisie::Inchangee;
  SignalerEtRafraichir();
  return TIssueSaisie::Modifiee;
}

TIssueSaisie ValiderCalendrierChoisi(Integer ligne) {
  const Cardinal calendrier = CalendrierDeLigne(ligne - 1);
  if (!ResourceCourante() || ligne < 1 || calendrier == 0) return TIssueSaisie::Inchangee;
  if (!ModifierCalendrierRessource(calendrier)) return TIssueSaisie::Inchangee;
  SignalerEtRafraichir();
  // Comes after the successful write, so the course form is told to select a calendar only when
  // the resource really has a new one.
  ServicesEditionListesDonnees.SelectionnerCalendrierFicheCours();
  return TIssueSaisie::Modifiee;
}

void AffecterSiteSelection(Integer site) {
  if (TypeListeCourante != TypeListeSalles) return;
  std::vector<Cardinal> aModifier;
  const Integer laissees = SallesSelectionnees(aModifier, [](const TFicheRessource& f, Cardinal salle) {
    // Ignored rooms differ from those left: they are not counted, so they do not bring up the
    // closing message.
    if (f.Occurrences() <= 1 && GroupeDeSalle(salle) != 0) return TSortSalle::Ignoree;  // follows its group
    return RessourceInaccessibleNumero(salle) ? TSortSalle::Laissee : TSortSalle::Modifiee;
  });
  if (ModifierSalles(aModifier, 3, [site](TypeTableIndices& t) { ModifierSiteSallesTableau(t, site); }))
    ServicesHotesAffichage.RafraichirAffichageCourant(true, true, true, 0);
  if (laissees > 0) Informer("EcrRessoSalleNonModifiable");
}

void DetailCoursRubrique(const std::string& valeur) {
  if (!UniteFamilles.Existe()) return;
  {
    TGardePosition garde(UniteFamilles);
    TGardePosition gardeValeurs(UniteSousFamilles);
    // The family must be reached first, since the value is searched under the number of the family
    // that has just become current. The inner block ends both guards before anything is displayed.
    if (!AllerFamille(NomFamilleCFA, 0) || !AllerSousFamille(valeur, UniteFamilles.Courant())) return;
  }
  TypeDomaineHebdomadaire semaines;
  const TypeDomaineHebdomadaire travail = ServicesEffectifs.SemainesTravail();
  if (const Integer ligne = ServicesEditionListesDonnees.LigneSuiviCFA(); ligne > 0) {
    const Integer semaine = ServicesEditionListesDonnees.SuiviParSemainesTravaillees()
                                ? TMethodesDomaine::NiemeSemaine(travail, ligne)
                                : ligne;
    // First and last are the same, so the details cover just the week of the selected line.
    semaines = TypeDomaineHebdomadaire::Intervalle(semaine, semaine);
  } else if (ServicesHotesAffichage.CleAffichageCourant() == "CFARECAPANNUEL") {
    semaines = TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, kDerniereSemaine);
  } else {
    // With no line selected and outside the annual summary, the details cover the working weeks.
    semaines = travail;
  }
  const Cardinal element = InfosListes[TypeListeDuGenre(GenreListeCourante)].ElementCourant;
  // Element 0 means that nothing is selected in the list, so there are no details to show.
  if (element != 0) ServicesEditionListesDonnees.AfficherDetailCoursRubrique(valeur, semaines, element);
}

// --- texts --------------------------------------------------------------------------------

std::string TexteTitreFamille() {
  const Integer rang = Integer(FamilleAfficheeParGenre[1]);
  if (UniteFamilles.Existe() && NombreFamillesDeGenre(1) > 0) {
    TGardePosition garde(UniteFamilles);
    // The returned name is built before the guard is destroyed, so it is read while the wanted
    // family is still current.
    if (AllerFamilleDeRang(rang, 1)) return NomFamille();
  }
  return TraduireCle("SupConstFamille1");
}

std::string TexteHeuresRessource(bool nombre, bool second, const std::string& separateur) {
  // Widened before the multiplication, so a long period cannot overflow a 32-bit product.
  const Int64 secondes = Int64(ServicesTriListes.MinutesPeriode()) * 60;
  // The numeric form takes precedence over `second`, which then only changes the format of the
  // figure.
  if (nombre) return TCustomTime::SecondesEnTexte(2, ",", "00", "", second ? "#0" : "0", secondes);
  if (second) return TCustomTime::DureeEnTexte("", false, true, "", false, secondes);
  return TCustomTime::SecondesEnTexte(1, separateur.empty() ? TCustomTime::SeparateurHeures : separateur, "", "00",
                                      "", secondes);
}

std::string TexteQuotiteRessourceSemaines(const TypeDomaineHebdomadaire& semaines) {
  // Summed in 64 bits because the week values together may exceed an Integer; the result is
  // clamped before it is converted to text.
  Int64 somme = 0;
  if (ResourceCourante() && UniteQuotites.Existe()) {
    const Cardinal professeur = UniteRessources.Courant();
    TGardePosition garde(UniteQuotites);
    if (UniteQuotites.Chercher(IndexQuotites::Professeur, [professeur] { Quotites()->Professeur = professeur; }))
      for (Integer w = 1; w <= NombreSemainesQuotite; ++w)
        if (semaines.Contient(w)) somme += Quotites()->Valeurs[w - 1];
  }
  return TCustomTime::CentiemesEnTexte(Integer(std::clamp<Int64>(somme, -2147483647, 2147483647)), true, true);
}

void ViderCiviliteCourante() {
  // Clears the whole record in the buffer, whichever title it held.
  if (UniteCivilites.Existe()) std::memset(static_cast<void*>(UniteCivilites.Fiche()), 0, sizeof(TFicheCivilite));
}

// --- subjects of teachers ----------------------------------------------------------------

std::vector<TLigneMatiereEnseignants> RemplirMatieresEnseignants(const std::vector<Cardinal>& enseignants,
                                                                 bool extraitesSeules) {
  std::vector<TLigneMatiereEnseignants> lignes;
  // Without this test both the count and the size would be 0, and every subject would come out
  // ticked.
  if (enseignants.empty()) return lignes;
  const std::vector<Cardinal> matieres = ServicesMatieresEnseignants.Matieres();
  for (Cardinal matiere : matieres) {
    TLigneMatiereEnseignants l;
    l.Matiere = matiere;
    l.Texte = ServicesMatieresEnseignants.Texte(matiere);
    const std::size_t q = std::size_t(std::count_if(enseignants.begin(), enseignants.end(), [matiere](Cardinal e) {
      return ServicesMatieresEnseignants.RessourceAMatiere(e, matiere);
    }));
    // With three teachers, a subject taught by all three is ticked, by one or two is partial, and
    // by none is neither.
    l.Coche = q == enseignants.size();
    l.Partiel = q != 0 && q != enseignants.size();
    // A filtered subject is hidden, not removed: the returned lines still contain it, so their
    // number says nothing about how many are visible.
    l.Montre = !extraitesSeules || ServicesMatieresEnseignants.Extraite(matiere);
    lignes.push_back(std::move(l));
  }
  return lignes;
}

void BasculerLigneMatiereEnseignant(TLigneMatiereEnseignants& ligne) {
  if (ligne.Matiere == 0) return;
  // A partial line is first cleared for everyone: partial gives unticked, the next click ticked,
  // the next unticked. The partial state does not come back.
  ligne.Coche = !ligne.Coche && !ligne.Partiel;
  ligne.Partiel = false;
  // Stays set even if a later click restores the first state, so the line's final state is applied
  // again on validation.
  ligne.Change = true;
}

void ValiderMatieresEnseignants(const std::vector<TLigneMatiereEnseignants>& lignes,
                                const std::vector<Cardinal>& enseignants) {
  std::vector<Cardinal> retirees;
  for (const TLigneMatiereEnseignants& l : lignes) {
    // Untouched lines are skipped, which is what preserves a partial line: teachers who had the
    // subject keep it and the others do not gain it.
    if (!l.Change || l.Matiere == 0) continue;
    if (l.Coche)
      ServicesMatieresEnseignants.AjouterMatiere(enseignants, l.Matiere);
    else if (!l.Partiel)
      retirees.push_back(l.Matiere);
  }
  // Additions are made one subject at a time, but removals are gathered into a single call
  // covering all the subjects and teachers.
  if (!retirees.empty() && !enseignants.empty()) ServicesMatieresEnseignants.SupprimerMatieres(enseignants, retirees);
}

std::vector<Cardinal> MatieresOffertes() {
  std::vector<Cardinal> matieres;
  if (!UniteMatieres.Existe()) return matieres;
  const bool filtrer = ParametresUtilisateur() && ParametresUtilisateur()->FiltrageVisibilite();
  TGardePosition garde(UniteMatieres);
  bool premiere = true;
  UniteMatieres.PourChaque(
      [&] {
        // The first record in name and code order is left out whatever its visibility; the ones
        // after it must be visible only when the user's filter is on.
        if (!premiere && (!filtrer || VisibiliteMatiereCoursCourant() != 0))
          matieres.push_back(UniteMatieres.Courant());
        premiere = false;
        // Answering false keeps the walk going to the last subject.
        return false;
      },
      IndexMatieres::NomCode);
  return matieres;
}

std::string TexteMatiereOfferte(Cardinal matiere) {
  return UniteMatieres.SurNumero(matiere, std::string(), [] {
    return LireChaineCourte(TableMatieres()->Nom, 30) + " " + LireChaineCourte(TableMatieres()->Code, 16);
  });
}

bool MatiereExtraite(Cardinal matiere) {
  return UniteMatieres.SurNumero(matiere, false,
                                 [] { return TableMatieres()->Listee == 1 && TableMatieres()->Extraite == 1; });
}

bool ProfesseurAMatiere(Cardinal ressource, Cardinal matiere) {
  // The lookup takes the subject before the teacher, the reverse of this function's own
  // parameters.
  return UniteRelationsRessourceMatiere.Existe() && ExisteRelationProfesseurMatiere(matiere, ressource);
}

void AjouterMatiereProfesseurs(const std::vector<Cardinal>& ressources, Cardinal matiere) {
  TEnsembleNumeros t = EnTable(ressources);
  ModifierRessourcesMatiere(t, matiere);
}

void SupprimerMatieresProfesseurs(const std::vector<Cardinal>& ressources, const std::vector<Cardinal>& matieres) {
  // Nothing is removed in consultation mode or when the relation table does not exist.
  if (EnConsultation() || !UniteRelationsRessourceMatiere.Existe()) return;
  // One treatment over every teacher, under one wait window.
  TEnsembleNumeros enseignants = EnTable(ressources);
  SupprimerRelationsTableaux(EnTable(matieres), enseignants);
}

bool ModifierMatieresEnseignants(const std::vector<Cardinal>& relations, bool extraitesSeules) {
  if (relations.empty() || !RelationsRessources()) return false;
  std::vector<Cardinal> enseignants;
  for (Cardinal relation : relations) {
    TFicheRelationRessource f{};
    // The callers pass relation numbers, not teacher numbers: the teacher is the second end of the
    // relation. An unreadable relation is skipped.
    if (XiCopierFiche(RelationsRessources(), relation, &f)) enseignants.push_back(f.Ressource2);
  }
  std::vector<TLigneMatiereEnseignants> lignes = RemplirMatieresEnseignants(enseignants, extraitesSeules);
  // Empty either because no teacher could be read or because there is no subject at all; hidden
  // subjects still count as lines.
  if (lignes.empty()) {
    Informer("EcrSelecPasElementCorrespondantSelection");
    return false;
  }
  // The dialogue edits these lines in place, and a false answer leaves before anything is written.
  if (!ServicesMatieresEnseignants.Dialogue(lignes)) return false;
  ValiderMatieresEnseignants(lignes, enseignants);
  SignalerModificationDonnees();
  return true;
}

void EditerMatieresLigneCourante() {
  if (!ResourceCourante() || !RelationsRessources()) return;
  const Byte genre = R()->Genre;
  const Cardinal ressource = UniteRessources.Courant();
  Cardinal relation = 0;
  {
    TGardePosition garde(UniteRelationsRessources);
    // Looks for the relation that joins the resource to itself: for resource 42, both ends carry
    // 42 and the same kind. ModifierMatieresEnseignants needs this relation's number, not 42.
    if (UniteRelationsRessources.Chercher(IndexRelationsRessources::Ressource1Ressource2, [&] {
          RelationsRessources()->Genre1 = genre;
          RelationsRessources()->Ressource1 = ressource;
          RelationsRessources()->Genre2 = genre;
          RelationsRessources()->Ressource2 = ressource;
        }))
      relation = UniteRelationsRessources.Courant();
  }
  // If no such relation was found the dialogue is not opened, but the list is still brought up to
  // date below.
  if (relation != 0) ModifierMatieresEnseignants({relation}, false);
  InfosListes[TypeListeCourante % NombreTypesListe].Liste->Actualiser(false);
  ServicesHotesAffichage.RafraichirAffichageCourant(false, false, false, 1);
}

void ModifierMatieresSelection() {
  const TypeTableIndices& s = InfosListes[TypeListeProfesseurs].Selection;
  // This selection holds relation numbers, as ModifierMatieresEnseignants expects, unlike the
  // resource tables built by RessourcesSelectionnees.
  ModifierMatieresEnseignants(NumerosDe(s), false);
  IAffichageListe* liste = InfosListes[TypeListeCourante % NombreTypesListe].Liste;
  // The default list stands in when no real one is attached, so there is nothing to redraw in that
  // case.
  if (liste != ListeParDefaut()) {
    liste->Actualiser(false);
    ServicesHotesAffichage.RafraichirAffichageCourant(false, false, false, 1);
  }
}
