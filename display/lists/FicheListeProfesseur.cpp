/*
 * Builds and runs the teachers list, either as an editable list or, when the presence display is
 * current, as a list without entry. DefinirColonnes asks the list rules for the column keys, takes
 * the shared routines of each key, then lays the teachers' own drawing and entry routines over
 * them. Those routines receive no teacher: they read the current resource or the record under
 * entry, so a row must be made current before its texts are read. The entry routines report
 * through continuer and touche how the walk over the cells goes on.
 */
#include "display/lists/FicheListeProfesseur.h"

#include <map>

#include "data/resources/CommandesVisibilite.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "display/Composition.h"
#include "viewmodel/lists/ColonnesRessources.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "viewmodel/lists/EditionListes.h"
#include "display/lists/SupTriListesAttente.h"
#include "framework/Temps.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "netlib/Droits.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Controls.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/SaisieDuree.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/DomainesPresence.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/ListesRelations.h"
#include "viewmodel/lists/ListeProfesseursRegles.h"
#include "viewmodel/lists/SaisiesListes.h"
#include "viewmodel/lists/SupTriListes.h"
#include "viewmodel/lists/TablesColonnes.h"

namespace {

// The same number goes to the base class, the criterion table and the presence routines, so these
// uses must stay in step.
constexpr Byte CatalogueProfesseurs = 4;

// The width of a column at creation (the catalogue then gives its own).
Integer LargeurInitiale(const std::string& cle) {
  static const std::map<std::string, Integer> largeurs = {
      {"ColProfCode", 62},     {"ColProfNom", 92},        {"ColProfPrenom", 92},     {"ColProfIdentifiant", 62},
      {"ColProfMotDePasse", 92}, {"ColProfEmail", 92},    {"ColProfFamille", 92},    {"ColProfProprietaire", 50},
      {"ColProfMatiere", 50},  {"ColProfPresents", 480}};
  auto it = largeurs.find(cle);
  // A key missing from the table is accepted: ColProfMHJ, for example, starts 42 wide.
  return it == largeurs.end() ? 42 : it->second;
}

// Without a current teacher the text is empty. The limit of 50 is the one EditerEmail applies when
// it writes.
std::string Email() { return Ressources() ? LireChaineCourte(Ressources()->EMail, 50) : std::string(); }
// The service columns in the hours and minutes of the occupation columns.
std::string Apport() { return TexteHeuresProfesseur("ColProfApportAnnuel"); }
std::string HeuresPlacees() { return TexteHeuresProfesseur("ColProfOccPond"); }
std::string Ecart() { return TexteHeuresProfesseur("ColProfEcartAnnuel"); }
std::string Ponderation() { return TexteHeuresProfesseur("ColProfPond"); }
std::string Civilite() { return LibelleCiviliteProfesseur(); }
std::string Prenom() { return PrenomProfesseur(); }
std::string NomSeul() { return Ressources() ? LireChaineCourte(Ressources()->Nom, 30) : std::string(); }

// The flags are global and describe the entry that has just ended, so the editors read them right
// after it, before writing or sorting.
bool Continuer() { return !(DrapeauxSaisie & (DS_Annule | DS_Sortie)); }

// The cells below are not on the creation line: its walk goes on.
bool PasserCreation(TOWKCustomList* l, TypeToucheDeValidation& touche) {
  // On the creation line the key is reported as tvRetour and the caller leaves at once, with
  // continuer untouched and no editor opened.
  if (l->ModeInteraction != ModeListeCreation) return false;
  touche = tvRetour;
  return true;
}

// A changed cell: the session modified and the cell drawn again.
void CelluleModifiee(TOWKCustomList* l, Integer col, Integer row) {
  SignalerModificationDonnees();
  l->RedessinerCellule(col, row);
}

// The re-sort rule once the walk stops or leaves the last row.
void RetrierFin(TOWKCustomList* l, Integer row, bool continuer, Byte critere) {
  // Sorting in the middle of a walk would move the rows under it, so it waits for the end. With 12
  // rows, an entry on row 10 that continues does not ask for a sort; row 11, or a stopped walk,
  // does.
  if (!continuer || row >= l->RowCount() - 1) RetrierSiTrieSur(TypeListeProfesseurs, critere);
}

// The civility picked in the selection dialog (its first row: none); a
// protected teacher is refused with the protection alert.
void EditerCivilite(TOWKCustomList* l, Integer, Integer row, bool& continuer, TypeToucheDeValidation& touche) {
  if (PasserCreation(l, touche)) return;
  if (SalleProtegeeRefusee(true)) {
    continuer = false;
    return;
  }
  Integer ligne = 0;
  if (!ServicesEditionListes.ChoisirLigne(TraduireCle("SupConstCivilités2"), 140, DessinerLigneCivilite,
                                          NombreCivilites(), ligne)) {
    // A dialog closed without a choice stops the walk, yet control still reaches the sort check at
    // the end.
    continuer = false;
  } else if (ligne >= 1 && ModifierCiviliteProfesseur(CiviliteDeLigne(ligne - 1))) {
    SignalerModificationDonnees();
    RafraichirAffichageCourant(true, true, true, 0);
  }
  RetrierFin(l, row, continuer, 1);
}

void EditerEmail(TOWKCustomList* l, Integer col, Integer row, bool& continuer, TypeToucheDeValidation& touche) {
  if (PasserCreation(l, touche)) return;
  std::string texte = Email();
  const bool valide =
      EditerCelluleListe(l, edtText, col, row, 50, true, false, ValiderSurTabulationOuRetour, touche, texte);
  continuer = Continuer();
  // Blanks are trimmed before the cut, so leading ones do not use up the 50 characters. The
  // session is marked modified when the write reports success, not merely because the entry was
  // validated.
  if (valide && ModifierEmailProfesseur(Trim(texte).substr(0, 50))) CelluleModifiee(l, col, row);
  RetrierFin(l, row, continuer, 5);
}

// The password typed in a masked field that starts empty: the stored one is
// never put into a widget, and an empty entry leaves it as it is (the menu
// command of the selection clears it).
void EditerMotDePasse(TOWKCustomList* l, Integer col, Integer row, bool& continuer, TypeToucheDeValidation& touche) {
  if (PasserCreation(l, touche)) return;
  std::string texte;
  const bool valide =
      EditerCelluleListeMasquee(l, edtText, col, row, 30, false, ValiderSurTabulationOuRetour, touche, texte);
  continuer = Continuer();
  // Unlike the email and the first name, the password is not trimmed: blanks typed at either end
  // are part of it. Anything after 30 characters is dropped.
  if (valide && !texte.empty() && ModifierMotDePasseProfesseur(texte.substr(0, 30))) CelluleModifiee(l, col, row);
  // Replaces the characters of this local string with zeros, keeping its length. Every path that
  // opened the entry passes here, whether it was cancelled, empty or accepted, so the text must
  // not be used after this line.
  texte.assign(texte.size(), '\0');
  RetrierFin(l, row, continuer, 55);
}

// The service contribution typed as a duration from the stored hundredths;
// minutes whose hundredths do not fit the stored field are refused (a beep,
// nothing written, the walk stops).
void EditerApport(TOWKCustomList* l, Integer col, Integer row, bool& continuer, TypeToucheDeValidation& touche) {
  if (PasserCreation(l, touche)) return;
  // The protection test comes first so that its alert is shown. The null test is needed because
  // the stored contribution is read through the pointer just below.
  if (SalleProtegeeRefusee(true) || !Ressources()) {
    continuer = false;
    return;
  }
  Integer minutes = TCustomTime::CentiemesEnMinutes(Ressources()->QuotiteService());
  const bool valide = SaisieDureeEnPlace(l, l->RectangleCellule(col, row), true, false, 0, 0, 2147483647, minutes);
  continuer = Continuer();
  if (valide) {
    // Held in 64 bits because a negative value marks a refused duration. Any other result is at
    // most 2147483647, so the cast to Integer below loses nothing.
    const Int64 centiemes = CentiemesApportDeMinutes(minutes);
    if (centiemes < 0) {
      MessageBeep(MB_OK);
      continuer = false;
    } else if (ModifierQuotiteService(Integer(centiemes))) {
      CelluleModifiee(l, col, row);
    }
  }
  RetrierFin(l, row, continuer, 47);
}

// The first name typed on the creation line, on white.
void DessinerPrenomCreation(TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& rect) {
  TCelluleRessource c;
  // Reads the record under entry, not the current teacher: the teacher being created has no row
  // yet, and EditerPrenomProfesseur stores the typed name there.
  c.Texte = LireChaineCourte(RessourceEnSaisie.Prenom, 30);
  c.Fond = true;
  PeindreCelluleRessource(l, rect, c);
}

// The texts the frame draws itself (the others are the resource lists' routines).
void CellulesPropres(const std::string& cle, TRoutinesColonne& r) {
  using F = TFicheListeRessource;
  // The routines arrive already filled with the shared ones, and a matching key replaces just the
  // members assigned here. A column without a match keeps its shared drawing and entry.
  if (cle == "ColProfCivilite") r.Donnee = F::DessinTexte(LibelleCiviliteProfesseur, false);
  if (cle == "ColProfPrenom") {
    r.Donnee = F::DessinTexte(PrenomProfesseur, false);
    r.Creation = DessinerPrenomCreation;
    r.Edition = EditerPrenomProfesseur;
  }
  if (cle == "ColProfCivilite") r.Edition = EditerCivilite;
  if (cle == "ColProfEmail") {
    r.Donnee = F::DessinTexte(Email, false);
    r.Edition = EditerEmail;
  }
  if (cle == "ColProfMotDePasse") r.Edition = EditerMotDePasse;
  if (cle == "ColProfApportAnnuel") {
    r.Donnee = F::DessinTexte(Apport, true);
    r.Edition = EditerApport;
  }
  if (cle == "ColProfOccPond") r.Donnee = F::DessinTexte(HeuresPlacees, true);
  if (cle == "ColProfPond") r.Donnee = F::DessinTexte(Ponderation, true);
  // The gap in red while the teacher has more hours than due.
  if (cle == "ColProfEcartAnnuel")
    r.Donnee = [](TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& rect) {
      TCelluleRessource c;
      c.Texte = Ecart();
      c.Alignement = TAlignementCellule::Droite;
      // The hint applies the same test to add its explanation, so the colour and the explanation
      // must keep the same condition.
      c.Rouge = EcartProfesseurEnRouge();
      PeindreCelluleRessource(liste, rect, c);
    };
  if (cle == "ColProfNbJoursPresent") r.Donnee = F::DessinTexte(TexteNombreJoursDePresence, true);
}

// The texts of the hints, by column key (the cell types of the resource
// lists, or the frame's own texts).
struct TBulleProfesseur {
  const char* Cle;
  // Left as {} in the rows that have their own text function, where it is not read.
  TypeCelluleRessource Type;
  // When set, this function gives the hint and Type is ignored; when null, CelluleRessource
  // supplies the text for Type.
  std::string (*Texte)();
};
// A key absent from this table gets an empty hint. ColProfMotDePasse is absent, so hovering over
// that column does not reveal the password.
const TBulleProfesseur BullesProfesseurs[] = {
    {"ColProfCivilite", {}, Civilite},
    {"ColProfCode", TypeCelluleRessource::Code, nullptr},
    {"ColProfNom", {}, NomSeul},
    {"ColProfPrenom", {}, Prenom},
    {"ColProfEmail", {}, Email},
    {"ColProfFamille", TypeCelluleRessource::Famille, nullptr},
    {"ColProfT1Periode", TypeCelluleRessource::T1Periode, nullptr},
    {"ColProfT2ThPeriode", TypeCelluleRessource::T2ThPeriode, nullptr},
    {"ColProfT2ThRealisePeriode", TypeCelluleRessource::T2ThRealisePeriode, nullptr},
    {"ColProfT3RealisePeriode", TypeCelluleRessource::T3RealisePeriode, nullptr},
    {"ColProfMHJ", TypeCelluleRessource::MHJ, nullptr},
    {"ColProfMHH", TypeCelluleRessource::MHH, nullptr},
    {"ColProfApportAnnuel", {}, Apport},
    {"ColProfOccAnnuel", TypeCelluleRessource::OccAnnuel, nullptr},
    {"ColProfPond", {}, Ponderation},
    {"ColProfOccPond", {}, HeuresPlacees},
    {"ColProfEcartAnnuel", {}, Ecart},
    {"ColProfOccPeriode", TypeCelluleRessource::OccPeriode, nullptr},
    {"ColProfNbJoursPresent", {}, TexteNombreJoursDePresence},
    {"ColProfIdentifiant", TypeCelluleRessource::Identifiant, nullptr},
    {"ColProfMatiere", TypeCelluleRessource::Matieres, nullptr},
};

}  // namespace

void EditerPrenomProfesseur(TOWKCustomList* l, Integer col, Integer row, bool& continuer,
                            TypeToucheDeValidation& touche) {
  const bool creation = l->ModeInteraction == ModeListeCreation;
  // The starting text comes from the record under entry in both modes, so that record must already
  // hold the row's first name when the editor opens on an existing teacher.
  std::string texte = LireChaineCourte(RessourceEnSaisie.Prenom, 30);
  const bool valide =
      EditerCelluleListe(l, edtText, col, row, 30, true, false, ValiderSurTabulationOuRetour, touche, texte);
  continuer = !(DrapeauxSaisie & (DS_Annule | DS_Sortie));
  // Continuer is already set at this point, so a refused entry still tells the walk whether to go
  // on, while the record keeps its old text.
  if (!valide) return;
  texte = Trim(texte).substr(0, 30);
  // The record is updated in both modes. On the creation line this is the whole effect; on an
  // existing teacher the name is also written to the teacher, and the cell is redrawn if that
  // succeeds.
  EcrireChaineCourte(RessourceEnSaisie.Prenom, 30, texte);
  if (!creation && ModifierPrenomProfesseur(texte)) {
    SignalerModificationDonnees();
    l->RedessinerCellule(col, row);
  }
}

Int64 CentiemesApportDeMinutes(Integer minutes) {
  // Negative durations share the -1 result used for those that are too large, so the caller has
  // one test to make.
  if (minutes < 0) return -1;
  // Widened before the multiplication: 2147483647 minutes would give 3579139412 hundredths, beyond
  // 32 bits.
  const Int64 m = minutes;
  // Whole hours and remaining minutes are converted apart, and adding 30 before dividing by 60
  // rounds to the nearest hundredth. 90 minutes give 100 + 3030 / 60 = 150, and 20 minutes give
  // 2030 / 60 = 33. The minutes part peaks at 98, for 59 minutes, so it cannot spill into the next
  // hour.
  const Int64 c = m / 60 * 100 + (m % 60 * 100 + 30) / 60;
  return c > 2147483647 ? -1 : c;
}

TFicheListeProfesseur::TFicheListeProfesseur(TComponent* owner)
    : TFicheListeRessource(owner, TypeListeProfesseurs, CatalogueProfesseurs, GenreProfesseur,
                           "EcrProfesseurRessourceExistante") {
  // Decided once, from the display current at construction. Columns, title, creation, modification
  // and sort key then follow this field, not the display key.
  presence_ = ServicesHotesAffichage.CleAffichageCourant() == "PRESENCE";
}

bool TFicheListeProfesseur::Construire() {
  // Has to come first: the list it prepares is what ListeRessources is read for on the next line,
  // and everything after works on that list.
  ConstruireListe(TraduireCle("SupConstNouveau1"), TraduireCle("EcrListeProfesseurCliquez"), 16);
  ListeProfesseurs = ListeRessources;
  AvecTitreFamille("ColProfFamille", GF_Professeur);
  ColonnesRetaillablesEtDeplacables(ListeProfesseurs);
  ListeProfesseurs->Liste()->SetShowHint(true);
  ListeProfesseurs->SurAccederHint = [this](TObject*, Cardinal colonne, Cardinal ligne, std::string& nom,
                                            Integer& largeurSup) {
    // Columns can be moved, so a position does not identify one. The position is turned into the
    // column key, which also serves to look up the hint.
    nom = ListeProfesseurs->NomColonneAffichee(Integer(colonne)).substr(0, 30);
    return TexteBulleProfesseur(nom, Integer(ligne), largeurSup);
  };
  ListeProfesseurs->OnMouseMove = [this](TObject*, TShiftState, Integer x, Integer y) { SourisDeplacee(x, y); };
  // Comes after ListeProfesseurs is assigned, since DefinirColonnes returns without doing anything
  // while that pointer is null.
  DefinirColonnes();
  return true;
}

void TFicheListeProfesseur::DefinirColonnes() {
  TQSSkinListe* l = ListeProfesseurs;
  if (!l) return;
  // The existing columns are dropped first, so a repeated call rebuilds the set instead of adding
  // to it.
  l->SupprimerColonnes();
  TContexteListeProfesseurs contexte;
  contexte.Presence = presence_;
  // Without base parameters the mode counts as off, so the list can still be built.
  contexte.ModeCFA = ParametresBase() && ParametresBase()->CFA();
  contexte.DroitOccupation = DroitConsulterOccupationEnseignants();
  contexte.Administrateur = ConnecteEstAdministrateurNet();
  for (const std::string& cle : ColonnesListeProfesseurs(contexte)) {
    TRoutinesColonne r = cle == "ColProfPresents" ? RoutinesPresence(CatalogueProfesseurs, cle)
                                                  : RoutinesColonneRessource(cle);
    // Must follow the choice of the shared routines, which it overrides, and precede the presence
    // block, which would otherwise have its cleared entry routines set again.
    CellulesPropres(cle, r);
    // On the presence display nothing is entered and the titles span both
    // heading rows (the presence column's second one holds the months).
    if (presence_) {
      r.Edition = nullptr;
      r.Creation = nullptr;
      if (cle != "ColProfPresents") r.Entete = TitreSurDeuxLignes(CatalogueProfesseurs, cle);
    }
    AjouterColonne(cle, LargeurInitiale(cle), r);
  }
  TOWKOptions options = l->OWKOptions();
  if (presence_) {
    options.Exclude(AvecCreation);
    options.Exclude(AvecModification);
  } else {
    options.Include(AvecCreation);
  }
  l->SetOWKOptions(options);
  l->SetFixedRows(2);
  // The creation line enters the name, then the first name, and ends there.
  l->SetOrdreEditionColonne(l->NumeroColonne("ColProfNom"), 1);
  l->SetOrdreEditionColonne(l->NumeroColonne("ColProfPrenom"), 2);
  l->SetOrdreEditionColonne(0, 3);
  PreparerEdition();
  AppliquerColonnes(false);
}

bool TFicheListeProfesseur::DroitSuppression() const { return DroitSupprimerProf(); }

std::string TFicheListeProfesseur::CleDeCritere(Byte critere) const {
  const auto table = TableCleColonnes(CatalogueProfesseurs);
  // The criterion is the index in the column table. One past its end, or an entry without a key,
  // gives an empty string.
  return critere < table.size() && table[critere].Cle ? table[critere].Cle : std::string();
}

void TFicheListeProfesseur::Trier() { TrierListeProfesseurs(Criteres[0], true, false); }

void TFicheListeProfesseur::TrierSurCritere(Byte critere) {
  // The sort below is passed 0, not the criterion, so the choice has to be stored as the screen's
  // criterion before sorting.
  FixerCritereEcran(TypeListeTri::Professeurs, critere);
  TrierListeProfesseurs(0, true, true);
}

std::string TFicheListeProfesseur::Titre() const {
  return TraduireCle(presence_ ? "SupConstSemaines_de_présence4" : "SupConstEnseignants1");
}

bool TFicheListeProfesseur::CreationPermise() const { return !presence_ && !EnConsultation() && DroitCreerProf(); }

bool TFicheListeProfesseur::ModificationPermise(Integer colonne, Integer ligne) const {
  // The presence display refuses before the shared rule is consulted, whatever that rule would
  // answer for the cell.
  return !presence_ && TFicheListeRessource::ModificationPermise(colonne, ligne);
}

void TFicheListeProfesseur::Actualiser(bool suivre) {
  // The presence domain is rebuilt before the base class refreshes the rows, so that they are not
  // drawn from the previous one.
  if (presence_) ReconstruireAffichageDomaineDePresence();
  TFicheListeRessource::Actualiser(suivre);
}

void TFicheListeProfesseur::RendreCourant(Cardinal element) {
  // Global state, cleared before the base class makes the teacher current so that code run by that
  // call already sees it false.
  SalleCourantePartagee = false;
  TFicheListeRessource::RendreCourant(element);
}

std::string TFicheListeProfesseur::TexteBulleProfesseur(const std::string& cle, Integer ligne,
                                                        Integer& largeurSup) const {
  if (!DonneesPresentes() || ligne <= 0 || !ListeProfesseurs) return {};
  const TBulleProfesseur* bulle = nullptr;
  for (const TBulleProfesseur& b : BullesProfesseurs)
    if (cle == b.Cle) bulle = &b;
  if (!bulle) return {};
  // Building a hint makes another row current. These two guards put the resource and relation
  // positions back on leaving, so hovering does not change the current teacher.
  TGardePosition gardeRessources(UniteRessources);
  TGardePosition gardeRelations(UniteRelationsRessources);
  const Byte genre = GenreListeCourante;
  // The genre is global and, unlike the positions, is restored by hand at the end. No return may
  // be added between here and that line.
  GenreListeCourante = GenreProfesseur;
  std::string texte;
  // If the row cannot be reached, the text stays empty and the genre is still restored.
  if (AccederLigneRessource(RangDeLigne(ligne))) {
    texte = bulle->Texte ? bulle->Texte() : CelluleRessource(bulle->Type, ligne).Texte;
    if (cle == "ColProfEcartAnnuel" && EcartProfesseurEnRouge()) {
      const std::string rouge = TraduireCle("EcrListeProfesseurHintRougeEcart");
      // Decides whether the hint must repeat the value. In a column 60 wide, 56 are usable: a text
      // 50 wide is readable in the cell, so the hint holds the explanation alone, while one 70
      // wide is given in full before it.
      const bool tient =
          ListeProfesseurs->LargeurColonneParNom(cle) - 4 >= ListeProfesseurs->Canevas()->TextWidth(texte);
      texte = tient ? rouge : texte + " - " + rouge;
      // Shown even when it fits: it tells why the cell is red.
      largeurSup = 100000;
    }
  }
  GenreListeCourante = genre;
  return texte;
}

void TFicheListeProfesseur::SourisDeplacee(Integer x, Integer y) {
  TQSSkinListe* l = ListeProfesseurs;
  if (!l) return;
  const TListCoord cellule = l->CelluleEnPosition(x, y, l->CalculerDimensions());
  // A negative coordinate means the mouse is over no cell; the cursor is then left as it was.
  if (cellule.X < 0 || cellule.Y < 0) return;
  // Cell positions start at 0 and the column lookups at 1, hence the + 1: cell 0 asks for the name
  // and title of column 1. Row 0 is reported to the rule as the heading.
  switch (CurseurListeProfesseurs(cellule.Y == 0, l->NomColonneAffichee(cellule.X + 1),
                                  l->Liste()->ColonneAvecTitre(cellule.X + 1))) {
    case TCurseurListeProfesseurs::Defaut: l->SetCursor(crDefault); break;
    case TCurseurListeProfesseurs::DoubleClic: l->SetCursor(TCursor(1)); break;
    case TCurseurListeProfesseurs::Inchange: break;
  }
}

bool TFicheListeProfesseur::ColonneToujoursEditable(const std::string& cle) const {
  return ColonneProfesseurEditable(cle, true, false);
}

bool TFicheListeProfesseur::DroitModification() const { return DroitModifierProf(); }

Byte TFicheListeProfesseur::CritereDeCle(const std::string& cle) const {
  // On the presence display, the weeks column takes the sort criterion of the number of days
  // present. Other keys, and this one outside that display, go through unchanged.
  return TFicheListeRessource::CritereDeCle(presence_ && cle == "ColProfPresents" ? "ColProfNbJoursPresent" : cle);
}
