/*
 * Builds the columns of the rooms list and supplies the drawing, entry, hint and sorting of its
 * cells. Construire makes the list and its hint routine, then DefinirColonnes gives the columns
 * shared routines or the local functions above the class methods. Those local functions take no
 * room as argument: they work on the resource that is current when the list calls them. An entry
 * routine reports through `continuer` whether entry may go on and through `touche` the key that
 * ended it. After a change it signals the data, refreshes the display and leaves the new sort to
 * the end of the entry.
 */
#include "display/lists/FicheListeSalle.h"

#include <charconv>
#include <iterator>

#include "data/resources/CommandesVisibilite.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/Sites.h"
#include "data/resources/SupLibelles.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupRessource.h"
#include "display/Composition.h"
#include "viewmodel/lists/ColonnesRessources.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "viewmodel/lists/EditionListes.h"
#include "display/lists/SupTriListesAttente.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/settings/GroupesDeSalles.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/SupTriListes.h"
#include "viewmodel/lists/ListesRelations.h"
#include "viewmodel/lists/SaisiesListes.h"

namespace {

constexpr Byte CatalogueSalles = 10;

// The key table of the rooms list: a sort criterion is a key's number.
const char* const ClesSalles[] = {"ColSalleBidon",       "ColSalleCode",    "ColSalleNom",     "ColSalleSite",
                                  "ColSalleLibelleLong", "ColSalleFamille", "ColSalleEff",     "ColSalleNb",
                                  "ColSalleOcc",         "ColSalleAcces",   "ColSalleVisible", "ColSallePubliable",
                                  "ColSalleIdentifiant"};

// The columns in their order, with their width at creation.
struct TColonneSalle {
  const char* cle;
  Integer largeur;
};
// ColSalleSite is absent from this table because it depends on the sites being in use;
// DefinirColonnes inserts it after the long label.
constexpr TColonneSalle ColonnesSalles[] = {
    {"ColSalleCode", 62},    {"ColSalleNom", 92}, {"ColSalleIdentifiant", 62}, {"ColSalleLibelleLong", 250},
    {"ColSalleFamille", 92},
    {"ColSalleEff", 42},     {"ColSalleNb", 42},  {"ColSalleOcc", 42},         {"ColSalleAcces", 45},
    {"ColSalleVisible", 42}, {"ColSallePubliable", 42}};

// A capacity of 0 is shown as an empty cell, so 30 gives "30" and 0 gives "".
std::string TexteCapacite() {
  const Integer effectif = EffectifRessource();
  return effectif == 0 ? std::string() : IntToStr(effectif);
}

// The tests run from left to right, so the label is read only once the labels unit and a current
// room are there. A failed read gives an empty text.
std::string LibelleLong() {
  std::string libelle;
  return UniteLibellesSalle.Existe() && Ressources() && LibelleSalleDe(UniteRessources.Courant(), libelle)
             ? libelle
             : std::string();
}

// False as soon as the last entry raised the cancel flag or the leave flag; both bits are tested
// at once.
bool Continuer() { return !(DrapeauxSaisie & (DS_Annule | DS_Sortie)); }

// On the creation line there is no room to change yet: the cell answers as if Enter had been
// pressed and entry moves on. A caller that gets true must return at once.
bool PasserCreation(TOWKCustomList* l, TypeToucheDeValidation& touche) {
  if (l->ModeInteraction != ModeListeCreation) return false;
  touche = tvRetour;
  return true;
}

// While entry goes down the column the sort waits, since moving rows would change which room comes
// next. It is asked for when entry stops or on the last row: with a RowCount of 12, row 11 sorts,
// row 5 does not unless `continuer` is false.
void RetrierFin(TOWKCustomList* l, Integer row, bool continuer, Byte critere) {
  if (!continuer || row >= l->RowCount() - 1) RetrierSiTrieSur(TypeListeSalles, critere);
}

// The long label, with the right to change rooms, typed from the present one.
void EditerLibelleLong(TOWKCustomList* l, Integer col, Integer row, bool& continuer, TypeToucheDeValidation& touche) {
  if (PasserCreation(l, touche)) return;
  // Setting `continuer` to false stops the entry here; the label is left as it was.
  if (!DroitModifierSalle() || !Ressources()) {
    continuer = false;
    return;
  }
  std::string texte = LibelleLong();
  const bool valide =
      EditerCelluleListe(l, edtText, col, row, 73, true, false, ValiderSurTabulationOuRetour, touche, texte);
  // The flags describe how the entry just ended, so they are read after EditerCelluleListe and not
  // before.
  continuer = Continuer();
  // The text is cut to the 73 characters the entry allows, then its trailing spaces are dropped;
  // leading spaces stay. Data is signalled as changed only when the label was really stored.
  if (valide && AffecterLibelleSalle(UniteRessources.Courant(), TrimRight(texte.substr(0, 73)))) {
    SignalerModificationDonnees();
    RafraichirAffichageCourant(true, true, true, 0);
  }
  // 4 is the place of ColSalleLibelleLong in ClesSalles, counted from 0.
  RetrierFin(l, row, continuer, 4);
}

bool SitesUtilises() {
  const TSites* sites = SitesInstance();
  return sites && sites->SitesUtilises();
}

// The site cell: nothing for a room of a room group (on the line colour
// unless selected); else the site's colour square and its name, or "<<>>"
// in red when the room has no single site.
void DessinerSite(TOWKCustomList* l, Integer, Integer, TListOWKDrawState etat, TRect& rect) {
  if (!Ressources()) return;
  // The group is tested before any site is asked for, so a room of a group gets an empty cell
  // whatever its site.
  if (GroupeDeSalleCourante() != 0) {
    TCelluleRessource c;
    c.Colorer = !etat.Contains(gdSelected);
    PeindreCelluleRessource(l, rect, c);
    return;
  }
  const TSites* sites = SitesInstance();
  Cardinal site = 0;
  // A missing sites object and a room without a single site end in the same red mark.
  if (!sites || !sites->SiteDe(1, site, TypeDomaineHebdomadaire{}, nullptr)) {
    TCelluleRessource c;
    c.Texte = "<<>>";
    c.Rouge = true;
    PeindreCelluleRessource(l, rect, c);
    return;
  }
  TCanvas* c = l->Canvas();
  // The call succeeded but gave no site: the cell is just filled with its background, without the
  // mark.
  if (site == 0) {
    c->FillRect(rect);
    return;
  }
  sites->DessinerCelluleSite(c, rect.Left, rect.Top, rect.Right, rect.Bottom, sites->NomSite(site), true, site, true);
}

// The site's text of a hint: its name, "<<>>" without a single site, ""
// for a room of a room group.
std::string TexteSite() {
  // The cases follow those of DessinerSite, so that the hint and the cell say the same thing.
  const TSites* sites = SitesInstance();
  if (!Ressources() || GroupeDeSalleCourante() != 0) return {};
  Cardinal site = 0;
  if (!sites || !sites->SiteDe(1, site, TypeDomaineHebdomadaire{}, nullptr)) return "<<>>";
  return site == 0 ? std::string() : sites->NomSite(site);
}

// The site picked in the site list; not for a room of a room group nor a
// protected room.
void EditerSite(TOWKCustomList* l, Integer, Integer row, bool& continuer, TypeToucheDeValidation& touche) {
  if (PasserCreation(l, touche)) return;
  // The protected room test comes last, so it is reached only for a present room outside a group.
  if (!Ressources() || GroupeDeSalleCourante() != 0 || SalleProtegeeRefusee(true)) {
    continuer = false;
    return;
  }
  Integer site = 0;
  // A dialog left without a choice ends the entry. Picking the site the room already has changes
  // nothing and signals nothing.
  if (!ServicesEditionListes.ChoisirSite(site)) {
    continuer = false;
  } else if (site != Ressources()->Site() && ModifierSiteSalle(site)) {
    SignalerModificationDonnees();
    RafraichirAffichageCourant(true, false, false, 0);
  }
  RetrierFin(l, row, continuer, 3);
}

// The number of rooms typed (two characters, spaces dropped): a text that is
// no number keeps the present one; 0 or less is refused.
void EditerNombreSalles(TOWKCustomList* l, Integer col, Integer row, bool& continuer, TypeToucheDeValidation& touche) {
  if (PasserCreation(l, touche)) return;
  if (SalleProtegeeRefusee(true) || !Ressources()) {
    continuer = false;
    return;
  }
  // The entry opens on the present number, which is also what the typed one is compared with
  // below.
  std::string texte = IntToStr(Ressources()->Occurrences());
  const bool valide =
      EditerCelluleListe(l, edtText, col, row, 2, true, false, ValiderSurTabulationOuRetour, touche, texte);
  continuer = Continuer();
  if (valide) {
    std::erase(texte, ' ');
    Integer nombre = 0;
    // The whole text must be read as a number: "12" gives 12, while "3a" stops at the letter,
    // leaves `fin` short of the end and is ignored without a message. "-1" is a number and reaches
    // the refusal below.
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), nombre);
    if (erreur == std::errc() && fin == texte.data() + texte.size() && !texte.empty()) {
      if (nombre <= 0) {
        continuer = false;
        AfficherMessage(true, TraduireCle("EcrSalleValeurSaisieSupZero"), "", GMS_Information, BMS_Ok);
      } else if (nombre != Ressources()->Occurrences() && VerifierNombreSalles(nombre) &&
                 ModifierNombreSalles(nombre)) {
        // Reached when the number differs, VerifierNombreSalles accepted it and the change was
        // made, in that order.
        SignalerModificationDonnees();
        RafraichirAffichageCourant(true, false, false, 0);
      }
    }
  }
  // Same end condition as RetrierFin, but for two criteria: 7 is ColSalleNb and 8 is ColSalleOcc
  // in ClesSalles.
  if (!continuer || row >= l->RowCount() - 1) {
    RetrierSiTrieSur(TypeListeSalles, 7);
    RetrierSiTrieSur(TypeListeSalles, 8);
  }
}

}  // namespace

TFicheListeSalle::TFicheListeSalle(TComponent* owner)
    : TFicheListeRessource(owner, TypeListeSalles, CatalogueSalles, GenreSalle, "EcrSalleRessourceExistante") {}

// The order matters: ConstruireListe makes the list, AvecTitreFamille must come before the
// columns, and DefinirColonnes does nothing while ListeSalles is null.
bool TFicheListeSalle::Construire() {
  ConstruireListe(TraduireCle("SupConstNouvelle1"), TraduireCle("EcrListeSalleCliquez"), 19);
  // A second name for the list of the base class, not another list.
  ListeSalles = ListeRessources;
  AvecTitreFamille("ColSalleFamille", GF_Salle);
  ColonnesRetaillablesEtDeplacables(ListeSalles);
  ListeSalles->Liste()->SetShowHint(true);
  ListeSalles->SurAccederHint = [this](TObject*, Cardinal colonne, Cardinal ligne, std::string& nom,
                                       Integer& largeurSup) {
    // The column key is given back through `nom` and also chooses the hint. The cut at 30 loses
    // nothing, the longest key of this list having 19 characters.
    nom = ListeSalles->NomColonneAffichee(Integer(colonne)).substr(0, 30);
    return TexteBulleSalle(nom, Integer(ligne), largeurSup);
  };
  DefinirColonnes();
  return true;
}

void TFicheListeSalle::DefinirColonnes() {
  TQSSkinListe* l = ListeSalles;
  if (!l) return;
  // The old columns are removed first, so the method can run again without doubling them.
  l->SupprimerColonnes();
  for (const TColonneSalle& c : ColonnesSalles) {
    const std::string cle = c.cle;
    // The shared routines of the key come first; the tests below replace the drawing, and in two
    // cases the entry, for this list's own columns.
    TRoutinesColonne r = RoutinesColonneRessource(cle);
    if (cle == "ColSalleEff") r.Donnee = DessinTexte(TexteCapacite, true);
    if (cle == "ColSalleNb") {
      r.Donnee = DessinTexte(TexteNombreOccurrencesSalle, true);
      r.Edition = EditerNombreSalles;
    }
    if (cle == "ColSalleLibelleLong") {
      r.Donnee = DessinTexte(LibelleLong, false);
      r.Edition = EditerLibelleLong;
    }
    AjouterColonne(cle, c.largeur, r);
    // The site column, only while sites are in use.
    if (cle == "ColSalleLibelleLong" && SitesUtilises()) {
      TRoutinesColonne site;
      site.Donnee = DessinerSite;
      site.Edition = EditerSite;
      AjouterColonne("ColSalleSite", 92, site);
    }
  }
  // The creation line enters the name, then the code, and ends there.
  l->SetOrdreEditionColonne(l->NumeroColonne("ColSalleNom"), 1);
  l->SetOrdreEditionColonne(l->NumeroColonne("ColSalleCode"), 2);
  l->SetOrdreEditionColonne(0, 3);
  PreparerEdition();
  AppliquerColonnes(false);
}

bool TFicheListeSalle::DroitSuppression() const { return DroitSupprimerSalle(); }

std::string TFicheListeSalle::CleDeCritere(Byte critere) const {
  // The 13 keys answer to criteria 0 to 12; a number beyond them gives an empty key instead of
  // reading past the table.
  return critere < std::size(ClesSalles) ? ClesSalles[critere] : std::string();
}

void TFicheListeSalle::Trier() { TrierListeSalles(Criteres[0], true, false); }

void TFicheListeSalle::TrierSurCritere(Byte critere) {
  // The criterion must be recorded before the sort, which is called with 0 and not with the number
  // itself.
  FixerCritereEcran(TypeListeTri::Salles, critere);
  TrierListeSalles(0, true, true);
}

std::string TFicheListeSalle::Titre() const { return TraduireCle("SupConstSalles1"); }

bool TFicheListeSalle::CreationPermise() const { return !EnConsultation() && DroitCreerSalle(); }

bool TFicheListeSalle::ColonneToujoursEditable(const std::string& cle) const {
  return cle == "ColSalleVisible" || cle == "ColSallePubliable";
}

bool TFicheListeSalle::DroitModification() const { return DroitModifierSalle(); }

void TFicheListeSalle::RendreCourant(Cardinal element) {
  TFicheListeRessource::RendreCourant(element);
  // Both values are reset before the early return, so nothing of the previous room remains when no
  // room becomes current.
  OccurrencesSalleCourante = 0;
  SalleCourantePartagee = false;
  if (element == 0 || !DonneesPresentes() || RessourceEnSaisie.Genre != GenreSalle) return;
  OccurrencesSalleCourante = RessourceEnSaisie.Occurrences();
  // The rows selected on screen count first, the memorised selection when there are none. One
  // selected room of 3 occurrences sets the flag; two selected rooms, or one of a single
  // occurrence, leave it false.
  const Integer lignes = ListeSalles ? ListeSalles->NombreLignesSelectionnees() : 0;
  const Integer choisies =
      lignes > 0 ? lignes : Integer(InfosListes[TypeListeSalles].SelectionAffichee.NombreElements);
  SalleCourantePartagee = choisies == 1 && OccurrencesSalleCourante > 1;
}

std::string TFicheListeSalle::TexteBulleSalle(const std::string& cle, Integer ligne, Integer& largeurSup) const {
  using T = TypeCelluleRessource;
  // A line gives either a cell type or a text routine. The visibility and publication columns are
  // left out, so they have no hint.
  static const TBulleColonne bulles[] = {
      {"ColSalleCode", T::Code},          {"ColSalleNom", {}, NomRessourceCourante},
      {"ColSalleLibelleLong", {}, LibelleLong},    {"ColSalleFamille", T::Famille},
      {"ColSalleEff", {}, TexteCapacite},          {"ColSalleNb", {}, TexteNombreOccurrencesSalle},
      {"ColSalleOcc", T::OccAnnuel},      {"ColSalleAcces", T::Proprietaire},
      {"ColSalleSite", {}, TexteSite},             {"ColSalleIdentifiant", T::Identifiant},
  };
  // `largeurSup` is changed only for the site column on a data row; otherwise it keeps the value
  // the caller gave.
  const std::string texte = TexteBulleLigne(cle, ligne, GenreSalle, bulles);
  // The site's mark takes room beside its name.
  if (cle == "ColSalleSite" && DonneesPresentes() && ligne > 0) largeurSup = 16;
  return texte;
}
